/*
 * Computes the impedance of a strip between two planes by one of three formulas.
 * ComputeAsymStripline turns the two heights into a plane spacing and a height difference for the
 * Default routine, which picks NarrowZo or WideZo by the strip's width ratio. The other two
 * choices go through OffsetFormulaZo, which combines several in-air symmetric results and brings
 * in Er only at the end. No state is kept between calls and no argument is range-checked, so
 * impossible dimensions can surface as a Zo that is not a number.
 */
#include "calc/impedance/asymstripline.h"

#include <cmath>

#include "calc/roundedpi.h"

namespace {

constexpr double kFreeSpaceZ = 376.9908;
constexpr double kWideThreshold = 0.35;
constexpr double kFreeSpacePermittivityPerMil = 2.25e-16;

double NarrowZo(double w, double b, double hc, double x, double er)
{
    // The factor on W runs from 0.5008 for a vanishingly thin strip (x = 0) to 1.1828 for a square
    // one (x = 1).
    const double deq = w * (0.5008 + 1.0235 * x - 1.023 * x * x + 1.1564 * x * x * x - 0.4749 * x * x * x * x);
    const double s = std::sin(RoundedPi * hc / b);
    const double a = RoundedPi * deq / (2 * b);
    const double coth = (std::exp(a) + std::exp(-a)) / (std::exp(a) - std::exp(-a));
    const double y = s * coth;
    // The logarithm is arcosh(y) written out, so it is defined only for y of at least 1.
    return kFreeSpaceZ / (RoundedTwoPi * std::sqrt(er)) * std::log(y + std::sqrt(y * y - 1));
}

double WideZo(double w, double t, double b, double hc, double c, double k, double x, double er)
{
    // Cancels out: cf is multiplied by er * eps and the return divides by the same product, so
    // this value does not set the impedance.
    const double eps = kFreeSpacePermittivityPerMil;
    // (1 - x) ln(1 - x) tends to 0 as x reaches 1 (W equal to T), where ln 0 would make it undefined.
    const double oneLess = 1 - x;
    const double edgeTerm = oneLess > 0 ? oneLess * std::log(oneLess) : 0.0;
    const double v = (edgeTerm - x * std::log(x)) * (1 - 2 * x);
    const double fi = 1 / (c * (k - c));
    const double cf = ((t / (2 * b) * v - hc / b * v) * fi + 2 * std::log(fi)) * er * eps / RoundedPi;
    // b * c and b * (k - c) are the gaps to the nearer and the farther plane: H1 = 5, H2 = 14, T =
    // 1 give c = 0.25, k = 0.95 and gaps of 5 and 14.
    return (kFreeSpaceZ / std::sqrt(er)) * 1 / (w / (b * c) + w / (b * (k - c)) + 2 * cf / (eps * er));
}

// Symmetric stripline of plane spacing s in air, with the effective width we.
double SymmetricZoInAir(double s, double we)
{
    constexpr double kCoefficient = 376.991 / (2 * RoundedTwoPi);  // 30 ohms
    const double n = 8 * s / (RoundedPi * we);
    return kCoefficient * std::log(1 + (4 * s / (RoundedPi * we)) * (n + std::sqrt(n * n + 6.27)));
}

// IPC-2141 and Wadell differ only in the effective width.
double OffsetFormulaZo(AsymFormula formula, double w, double h1, double h2, double t, double er)
{
    const double b = h1 + h2 + t;
    double we = 0;
    if (formula == AsymFormula::Ipc2141) {
        const double hs = (h1 + h2) / 2;
        const double m = 6 * hs / (3 * hs + t);
        const double q = t / (4 * hs + t);
        we = w +
             (t / RoundedPi) * std::log(2.71828 / std::sqrt(q * q + std::pow(RoundedPi * t / (4 * (w + 1.1 * t)), m)));
    } else {
        const double m = 6 / (3 + 2 * t / (b - t));
        const double q = (t + 1) / (2 * (b - t));
        we = w +
             t * (1 - 0.5 * std::log(q * q + std::pow(0.07957753876221914 * (t + 1.1) / w, m))) * 0.31831015504887655;
    }
    const double zs = SymmetricZoInAir(h1 + h2, we);
    // Each height is doubled to stand for a centred strip with that height on both sides; zp is
    // the harmonic mean of the two.
    const double z1 = SymmetricZoInAir(2 * h1, we);
    const double z2 = SymmetricZoInAir(2 * h2, we);
    const double zp = 2 * z1 * z2 / (z1 + z2);
    // fabs is needed because a negative base with the exponent 2.2 gives no number. A centred
    // strip (H1 = H2) makes this factor 0, so no correction is subtracted.
    const double p = zp * zp * std::pow(std::fabs(0.5 - (h1 + t / 2) / b), 2.2) * std::pow((t + w) / b, 2.9);
    const double dz = 0.102101675 * p;
    return (zs - dz) / std::sqrt(er);
}

}  // namespace

AsymStriplineResult ComputeAsymStriplineZo(double w, double t, double b, double d, double er, double conductorGap)
{
    const double hc = (b - d) / 2;
    const double c = hc / b - t / (2 * b);
    const double k = 1 - t / b;
    const double x = w >= t ? t / w : w / t;
    const double r = w / conductorGap;

    AsymStriplineResult result;
    // Both comparisons are written out so that a NaN ratio, such as 0 / 0, fails both and leaves
    // mode None; a plain else would send it to WideZo. A ratio of exactly 0.35 is wide.
    if (r < kWideThreshold) {
        result.mode = AsymMode::Narrow;
        result.zo = NarrowZo(w, b, hc, x, er);
    } else if (r >= kWideThreshold) {
        result.mode = AsymMode::Wide;
        result.zo = WideZo(w, t, b, hc, c, k, x, er);
    }
    return result;
}

AsymStriplineResult ComputeAsymStriplineZo(double w, double t, double b, double d, double er)
{
    // Rounding in b - t can move a ratio close to the threshold to the other side, which is why
    // callers holding the exact gap pass it themselves.
    return ComputeAsymStriplineZo(w, t, b, d, er, b - t);
}

AsymStriplineResult ComputeAsymStripline(AsymFormula formula, double w, double h1, double h2, double t, double er)
{
    if (formula == AsymFormula::Default)
        return ComputeAsymStriplineZo(w, t, h1 + h2 + t, std::fabs(h1 - h2), er, h1 + h2);
    AsymStriplineResult result;
    result.zo = OffsetFormulaZo(formula, w, h1, h2, t, er);
    return result;
}
