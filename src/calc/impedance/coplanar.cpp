/*
 * Finds the impedance of a grounded coplanar waveguide from ratios of elliptic integrals, one
 * modulus for the strip and gaps alone and one that also involves the dielectric height.
 */
#include "calc/impedance/coplanar.h"

#include <cmath>

#include "calc/roundedpi.h"

namespace {
constexpr int kMeanSteps = 7;
}  // namespace

double CompleteEllipticK(double k)
{
    double a = 1;
    double b = std::sqrt(1 - k * k);
    for (int i = 0; i < kMeanSteps; ++i) {
        // Held apart because the new b still needs the old a.
        const double nextA = (a + b) / 2;
        b = std::sqrt(a * b);
        a = nextA;
    }
    // At k = 1 b stays 0 and a halves to 1/128, so the result is large but finite.
    return RoundedPi / (2 * a);
}

CoplanarResult ComputeCoplanarWaveguide(double w, double h, double g, double er)
{
    const double k1 = w / (w + 2 * g);
    const double k1p = std::sqrt(1 - k1 * k1);
    const double k2 = std::tanh(RoundedPi * w / (4 * h)) / std::tanh(RoundedPi * (w + 2 * g) / (4 * h));
    const double k2p = std::sqrt(1 - k2 * k2);

    const double K1 = CompleteEllipticK(k1);
    const double K1p = CompleteEllipticK(k1p);
    const double K2 = CompleteEllipticK(k2);
    const double K2p = CompleteEllipticK(k2p);

    CoplanarResult r;
    const double q = K1p * K2 / (K1 * K2p);
    // A mean of air (1) and Er weighted by q: q = 1 and Er = 4 give 2.5.
    r.erEff = (1 + er * q) / (1 + q);
    r.zo = 188.4954 / std::sqrt(r.erEff) * 1 / (K1 / K1p + K2 / K2p);
    return r;
}
