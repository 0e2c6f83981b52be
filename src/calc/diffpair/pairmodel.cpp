#include "calc/diffpair/pairmodel.h"

#include <cmath>

namespace diffpair {

double SaturationLengthInches(double er, double riseNs) { return 11.8 / std::sqrt(er) * (riseNs / 2); }

ExternalPair ExternalPairImpedance(double w, double s, double h, double t, double er)
{
    ExternalPair r;
    // The narrow-strip correction is added to the whole expression; W = H uses the wide form.
    r.erEff = (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 12 * h / w, -0.5);
    if (!(h / w <= 1)) r.erEff += 0.04 * (1 - w / h) * (1 - w / h);
    r.zo = 87 / std::sqrt(er + 1.41) * std::log(5.98 * h / (0.8 * w + t));
    r.zdiff = 2 * r.zo * (1 - 0.48 * std::exp(-0.96 * s / h));
    return r;
}

PairImpedance SymmetricPairImpedance(double w, double s, double b, double t, double er, bool metric)
{
    PairImpedance r;
    if (metric)
        r.zo = 60 / std::sqrt(er) * std::log(1.9 * b / (0.8 * w + t));
    else
        r.zo = 60 / std::sqrt(er) * std::log(4 * b / (2.1048653 * (0.8 * w + t)));
    r.zdiff = 2 * r.zo * (1 - 0.374 * std::exp(-2.9 * s / b));
    return r;
}

AsymmetricPair AsymmetricPairImpedance(double w, double s, double h1, double h2, double t, double er)
{
    AsymmetricPair r;
    r.planeSpacing = h1 + h2 + t;
    // The routine works on ratios of lengths only, so any one unit gives the same Zo.
    const AsymStriplineResult zo = ComputeAsymStriplineZo(w, t, r.planeSpacing, std::fabs(h1 - h2), er, h1 + h2);
    r.mode = zo.mode;
    if (zo.mode == AsymMode::None) {
        r.zo = r.zdiff = std::nan("");
        return r;
    }
    r.zo = zo.zo;
    r.zdiff = 2 * r.zo * (1 - 0.374 * std::exp(-2.9 * s / r.planeSpacing));
    return r;
}

EmbeddedPair EmbeddedPairImpedance(double w, double s, double h1, double h2, double t, double er)
{
    EmbeddedPair r;
    r.erEff = er * (1 - std::exp(-1.55 * h2 / h1));
    r.zo = 60 / std::sqrt(r.erEff) * std::log(5.98 * h1 / (0.8 * w + t));
    r.zdiff = 2 * r.zo * (1 - 0.48 * std::exp(-0.96 * s / h2));
    return r;
}

double BroadsideZdiff(double w, double s, double t, double er)
{
    return 82.2 / std::sqrt(er) * std::log(5.98 * s / (0.8 * w + t));
}

double BroadsideDielectricHeight(double b, double s, double t) { return (b - 2 * t - s) / 2; }

double ShieldedBroadsideZdiff(double w, double s, double t, double er, double hMils)
{
    return BroadsideZdiff(w, s, t, er) * (1 - std::exp(-0.6 * hMils));
}

bool BroadsideDoesNotFit(double b, double s, double t) { return b <= 2 * t + s; }

double OddModeImpedance(double zdiff) { return zdiff / 2; }

Coupling CouplingOf(double zo, double zdiff, double length, double lsat, double volts)
{
    Coupling c;
    c.zodd = OddModeImpedance(zdiff);
    // Zo^2 / Zodd, taken as Zo x (Zo / Zodd) so that a pair too far apart to couple (Zodd equal
    // to Zo) gets exactly Zo back: Kb is then 0, not a signed rounding remainder.
    c.zeven = zo * (zo / c.zodd);
    c.kb = (c.zeven - c.zodd) / (c.zeven + c.zodd + 2 * c.zeven * c.zodd / zo);
    c.kbUnterminated = (c.zeven - c.zodd) / (c.zeven + c.zodd);
    c.kbDb = 20 * std::log10(c.kb);
    c.kbUnterminatedDb = 20 * std::log10(c.kbUnterminated);
    // Below the saturation length the voltage grows with the coupled length.
    const double share = length < lsat ? length / lsat : 1;
    c.next = share * c.kb * volts;
    c.nextUnterminated = share * c.kbUnterminated * volts;
    return c;
}

bool ToleranceOf(int position, ToleranceBand& band)
{
    // Fixed values, not 1 +/- 0.025 (p + 1) computed: the band edges must be these doubles.
    static constexpr ToleranceBand kBands[] = {
        {1.025, 0.975}, {1.05, 0.95},   {1.075, 0.925}, {1.1, 0.9},     {1.125, 0.875},
        {1.15, 0.85},   {1.175, 0.825}, {1.2, 0.8},     {1.225, 0.775}, {1.25, 0.75},
    };
    if (position < 0 || position > 9) return false;
    band = kBands[position];
    return true;
}

bool WithinBand(double zdiff, double lower, double upper) { return lower <= zdiff && zdiff <= upper; }

}  // namespace diffpair
