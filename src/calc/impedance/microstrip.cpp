#include "calc/impedance/microstrip.h"

#include <cmath>

#include "calc/roundedpi.h"

namespace {

constexpr double kE = 2.7182818;  // every exponential of the model is a power of this
constexpr double kFourE = 10.8731272;
constexpr double kFreeSpaceZ = 376.9908;

double E(double x) { return std::pow(kE, x); }

// Impedance of the strip in air at the normalised width x.
double Z01(double x)
{
    const double f = 6 + (RoundedTwoPi - 6) * E(-std::pow(30.666 / x, 0.7528));
    return kFreeSpaceZ / RoundedTwoPi * std::log(f / x + std::sqrt(1 + 4 / (x * x)));
}

}  // namespace

MicrostripResult ComputeMicrostrip(double widthMm, double heightMm, double thicknessMm, double er, double frequencyGHz)
{
    const double u = widthMm / heightMm;
    const double t = thicknessMm / heightMm;

    // A strip without thickness needs no correction (the formula's limit; as written it gives 0 x infinity).
    const double th = std::tanh(std::sqrt(6.517 * u));
    const double du1 = t == 0 ? 0.0 : t / RoundedPi * std::log(1 + (kFourE / t) * th * th);
    const double u1 = u + du1;
    const double ur = u + du1 * (1 + 1 / std::cosh(std::sqrt(er - 1))) / 2;

    const double ur2 = ur * ur;
    const double ur4 = ur2 * ur2;
    const double a =
        1 + std::log((ur4 + ur2 / 2704) / (ur4 + 0.432)) / 49 + std::log(1 + std::pow(ur / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    const double ee = (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / ur, -a * b);

    const double z01r = Z01(ur);
    const double ratio = Z01(u1) / z01r;

    MicrostripResult r;
    r.staticZo = z01r / std::sqrt(ee);
    r.staticErEff = ee * ratio * ratio;

    // Dispersion: fn in GHz x mm; P1 and P3 take the uncorrected u.
    const double fn = frequencyGHz * heightMm;
    const double p1 = 0.27488 + (0.6315 + 0.525 / std::pow(1 + 0.0157 * fn, 20)) * u - 0.065683 * E(-8.7513 * u);
    const double p2 = 0.33622 * (1 - E(-0.03442 * er));
    const double p3 = 0.0363 * E(-4.6 * u) * (1 - E(-std::pow(fn / 38.7, 4.97)));
    const double p4 = 1 + 2.751 * (1 - E(-std::pow(er / 15.916, 8)));
    const double p = p1 * p2 * std::pow((0.1844 + p3 * p4) * fn, 1.5763);
    r.erEff = er - (er - r.staticErEff) / (1 + p);

    r.zo = r.staticZo * std::sqrt(r.staticErEff / r.erEff) * (r.erEff - 1) / (r.staticErEff - 1);
    return r;
}

double MicrostripDelayPsPerInch(double erEff) { return 1000 / (11.8 / std::sqrt(erEff)); }
