/*
 * Turns a conductor pair's geometry and signal into crosstalk figures: Compute picks the coupling
 * formula by structure, scales it by delay over rise time, and derives decibels and volts from
 * that one scaled coefficient. The functions keep no state and check no input, so the caller
 * settles Er and the stripline heights first.
 */
#include "calc/diffpair/crosstalkmodel.h"

#include <cmath>

namespace crosstalk {

double RoundTripDelayNs(double lengthInches, double er)
{
    // Dividing by 12 turns inches into feet: 0.25 in at Er 4.6 gives about 0.072 ns.
    return 2 * lengthInches * 1.017 / 12 * std::sqrt(0.475 * er + 0.67);
}

double MicrostripCoupling(double s, double h)
{
    // Only the ratio counts: s 0.01 and h 0.03 give 1 / (1 + 1/9) = 0.9.
    const double r = s / h;
    return 1 / (1 + r * r);
}

double StriplineCoupling(double s, double h, double h1, double h2)
{
    const double d2 = s * s + (h1 - h2) * (h1 - h2);
    // Each conductor's distances to both planes combine like parallel resistors; at a plane the
    // term is zero, which the division below can't take.
    const double a1 = h1 * (h - h1) / h;
    const double a2 = h2 * (h - h2) / h;
    return 1 / (d2 / (a1 * a2) + 1);
}

// A height equal to h is refused too.
bool StriplineHeightsFit(double h, double h1, double h2) { return !(h <= h1 || h <= h2); }

double ShortLineScaled(double coupling, double delayNs, double riseNs)
{
    // Delay 0.072 ns against a 1 ns rise cuts 0.9 to about 0.064.
    const double ratio = delayNs / riseNs;
    // A ratio that is not a number leaves the coupling as it is.
    return ratio <= 1 ? coupling * ratio : coupling;
}

// Zero coupling gives minus infinity; 0.1 gives -20 dB.
double CoefficientDb(double coupling) { return 20 * std::log10(coupling); }

Result Compute(const Inputs& in)
{
    Result r;
    r.delayNs = RoundTripDelayNs(in.length, in.er);
    const double k = in.structure == Structure::Microstrip
                         ? MicrostripCoupling(in.spacing, in.height)
                         : StriplineCoupling(in.spacing, in.height, in.height1, in.height2);
    r.coupling = ShortLineScaled(k, r.delayNs, in.riseNs);
    r.db = CoefficientDb(r.coupling);
    r.volts = r.coupling * in.signalVolts;
    return r;
}

// Each dielectric constant is spelled once, with a point; DecimalText writes it in the user's form.
// clang-format off
const std::array<Material, MaterialCount> Materials = {{
    {"FR-4 STD", "4.6"},
    {"FR-5", "4.3"},
    {"FR406", "4.6"},
    {"FR408", "3.8"},
    {"Getek ML200C", "3.8"},
    {"Getek ML200D", "3.9"},
    {"Getek ML200M", "3.8"},
    {"Getek RG200D", "4.2"},
    {"Isola P95", "3.78"},
    {"Isola P96", "3.78"},
    {"Isola P26N", "3.9"},
    {"RO2800", "2.94"},
    {"RO3003", "3.0"},
    {"RO3006", "6.15"},
    {"RO3010", "10.2"},
    {"RO4003", "3.38"},
    {"RO4350", "3.66"},
    {"RT5500", "2.5"},
    {"RT5870", "2.35"},
    {"RT5880", "2.2"},
    {"RT6002", "2.94"},
    {"RT6006", "6.15"},
    {"RT6010", "10.2"},
    {"Teflon PTFE", "2.1"},
    {"Arlon 25N", "3.38"},
    {"Arlon 33N", "4.25"},
    {"Arlon 85N", "4.2"},
    {"PCL-FR-226", "4.5"},
    {"PCL-FR-240", "4.5"},
    {"PCL-FR-370", "4.5"},
    {"PCL-FR-370HR", "4.6"},
    {"N4000-7 EF", "4.1"},
    {"N4000-13", "3.7"},
    {"N4000-13SI", "3.4"},
    {"N4000-13 EP", "3.7"},
    {"N4000-13 EPSI", "3.4"},
    {"N4000-29", "4.5"},
    {"N7000-1", "3.9"},
    {"Ventec VT-47", "4.6"},
    {"Ventec VT-901", "4.15"},
    {"Ventec VT-90H", "4.15"},
    {"Megtron6", "3.4"},
    {"Kappa 438", "4.38"},
    {"Kapton", "3.4"},
    {"Air", "1"},
    {"Custom", nullptr},
}};

}  // namespace crosstalk
