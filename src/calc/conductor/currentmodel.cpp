/*
 * Evaluates the power-law current formula and solves it backwards for area or for temperature
 * rise. Stepped tables supply the board and plane modifiers, and a pair of etch functions converts
 * between conductor width and cross-section. The functions keep no state; an unknown etch factor
 * or an unusable load comes back as NaN, which callers must expect.
 */
#include "calc/conductor/currentmodel.h"

#include <cmath>
#include <limits>

namespace currentmodel {

namespace {

// A band of a modifier table: the value from its lower edge up (the first row has no upper edge).
struct Band {
    double milsFrom;
    double mmFrom;
    double value;
};

// Rows must stay in descending order, because the lookup returns the first edge the value reaches.
// 65 mils passes over 100 to 70 and stops at 60, giving 0.95; in ascending order it would stop at
// 10 and give 0.48.
constexpr Band kThickness[] = {
    {100, 2.54, 1.3}, {90, 2.286, 1.2},  {80, 2.032, 1.1},  {70, 1.778, 1.0},  {60, 1.524, 0.95},
    {50, 1.27, 0.85}, {40, 1.016, 0.75}, {30, 0.762, 0.67}, {20, 0.508, 0.58}, {10, 0.254, 0.48},
};
constexpr double kThinBoard = 0.4;

struct PlaneBand {
    double milsFrom;
    double mmFrom;
    double oneOunce;
    double twoOunce;
};

constexpr PlaneBand kPlane[] = {
    {100, 2.54, 1.2, 1.24},  {90, 2.286, 1.3, 1.34},  {80, 2.032, 1.33, 1.37}, {70, 1.778, 1.37, 1.41},
    {60, 1.524, 1.39, 1.43}, {50, 1.27, 1.42, 1.46},  {40, 1.016, 1.45, 1.49}, {30, 0.762, 1.48, 1.52},
    {20, 0.508, 1.52, 1.56}, {10, 0.254, 1.55, 1.59},
};
constexpr double kNearPlaneOneOunce = 1.59;
constexpr double kNearPlaneTwoOunce = 1.63;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

FormulaConstants ConductorConstants(int ipcMode, bool externalLayer)
{
    FormulaConstants c;
    c.k = ipcMode == Ipc2221A && externalLayer ? KExternal2221A : KInternal;
    return c;
}

FormulaConstants ViaConstants() { return FormulaConstants{}; }

double BareCurrent(const FormulaConstants& c, double tempRise, double areaSqMils)
{
    // A rise of 10 over 100 square mils with k = 0.024 gives 0.024 * 2.754 * 28.18, about 1.86 A.
    return c.k * std::pow(tempRise, c.riseExponent) * std::pow(areaSqMils, c.areaExponent);
}

double AreaForCurrent(const FormulaConstants& c, double tempRise, double current)
{
    // Divides k and the rise term out of the current, then undoes the area exponent with its
    // reciprocal. The rise must be above zero, since it ends up in the divisor.
    return std::pow(current / (c.k * std::pow(tempRise, c.riseExponent)), 1 / c.areaExponent);
}

AreaBand AreaFactorBand(double tempRise)
{
    // A rise of exactly 20 stays in this lower band, while exactly 60 or 100 moves to the band
    // above.
    if (tempRise <= 20) return {3.0364, -0.145};
    if (tempRise < 60) return {2.9143, -0.129};
    if (tempRise < 100) return {2.7877, -0.114};
    return {2.801, -0.111};
}

double AreaFactor(double tempRise, double areaSqMils)
{
    const AreaBand b = AreaFactorBand(tempRise);
    return b.kA * std::pow(areaSqMils, b.e);
}

double AreaFactorMetric(double tempRise, double areaSqMm)
{
    return AreaFactor(tempRise, areaSqMm * SqMmToSqMilsRounded);
}

double ThicknessModifier(double boardThickness, bool metric)
{
    // The edges are stored in both units, so the typed number is compared directly, without a
    // conversion that could push a value off its edge.
    for (const Band& b : kThickness)
        if (boardThickness >= (metric ? b.mmFrom : b.milsFrom)) return b.value;
    return kThinBoard;
}

double PlaneModifier(double distance, bool metric, bool twoOunce)
{
    for (const PlaneBand& b : kPlane)
        if (distance >= (metric ? b.mmFrom : b.milsFrom)) return twoOunce ? b.twoOunce : b.oneOunce;
    return twoOunce ? kNearPlaneTwoOunce : kNearPlaneOneOunce;
}

double EtchedCrossSection(int etchFactor, double width, double thickness, double count)
{
    switch (etchFactor) {
    // Width 10 and thickness 1.4 give (10 - 1.4) * 1.4 = 12.04 for one conductor. A width below
    // the thickness makes the area negative, so callers check that first.
    case Etch1to1: return (width - thickness) * count * thickness;
    case Etch2to1: return (width - thickness / 2) * count * thickness;
    case EtchNone: return width * thickness * count;
    default: return NaN;
    }
}

double WidthForCrossSection(int etchFactor, double area, double thickness)
{
    switch (etchFactor) {
    // Solves A = (W - T) * T for W: (1.96 + 12.04) / 1.4 returns the width 10. Thickness must not
    // be zero.
    case Etch1to1: return (thickness * thickness + area) / thickness;
    case Etch2to1: return (thickness * thickness / 2 + area) / thickness;
    case EtchNone: return area / thickness;
    default: return NaN;
    }
}

double LoadedRise(const FormulaConstants& c, double loadCurrent, double areaSqMils, double modifiers)
{
    if (loadCurrent < 0) return NaN;
    const double capacity = c.k * std::pow(areaSqMils, c.areaExponent) * modifiers;
    // Written as a negated comparison so that a NaN capacity is refused along with zero and
    // negative ones.
    if (!(capacity > 0) || !std::isfinite(capacity)) return NaN;
    // Capacity is the current at a rise of one degree, so the ratio needs only the rise exponent
    // undone. A zero load gives a zero rise.
    const double rise = std::pow(loadCurrent / capacity, 1 / c.riseExponent);
    return std::isfinite(rise) ? rise : NaN;
}

}  // namespace currentmodel
