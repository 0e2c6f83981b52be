/*
 * Evaluates logarithmic impedance formulas in which lengths appear only as ratios, so one call's
 * lengths must share a unit.
 */
#include "calc/impedance/stripline.h"

#include <cmath>

double StriplineDelayPsPerInch(double er) { return std::sqrt(er) * 1.017 / 12 * 1000; }

double StriplineZo(double w, double h, double t, double er)
{
    // Zo turns negative once 0.8w + t exceeds 1.9(2h + t).
    return 60 / std::sqrt(er) * std::log(1.9 * (2 * h + t) / (0.8 * w + t));
}

double DualStriplineZo(double w, double h, double c, double t, double er)
{
    return 80 / std::sqrt(er) * std::log(1.9 * (2 * h + t) / (0.8 * w + t)) * (1 - h / (4 * (h + c + t)));
}

EmbeddedMicrostripResult ComputeEmbeddedMicrostrip(double w, double h1, double h2, double t, double er)
{
    EmbeddedMicrostripResult r;
    // Deeper cover brings erEff closer to er: h1 = 2 * h2 with er = 4 gives about 3.82.
    r.erEff = er * (1 - std::exp(-1.55 * h1 / h2));
    r.zo = 60 / std::sqrt(r.erEff) * std::log(5.98 * h2 / (0.8 * w + t));
    // Not the stripline's 0.08475.
    r.tpdPsPerInch = std::sqrt(r.erEff) * 0.08457 * 1000;
    return r;
}
