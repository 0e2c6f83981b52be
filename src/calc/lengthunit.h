#pragma once
// The unit a length box shows: mils (imperial), millimetres (metric) or micrometres
// (metric with the micrometre option). The models take it as a number in; the panels
// get it from the unit switch (Units::Length()).
//
// A micrometre box holds the millimetre value times 1000, so the models that work in
// mils or millimetres read it as millimetres.

enum class LengthUnit { Mils, Millimetres, Micrometres };

inline constexpr double kMilsPerInch = 1000;
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kUmPerMm = 1000;
inline constexpr double kCmPerInch = 2.54;

// Tables with one entry per unit keep this order: mils, millimetres, micrometres.
constexpr int UnitIndex(LengthUnit unit) { return static_cast<int>(unit); }

// The one of three that belongs to the unit.
template <typename T>
constexpr T ByUnit(LengthUnit unit, T mils, T millimetres, T micrometres)
{
    return unit == LengthUnit::Mils ? mils : unit == LengthUnit::Millimetres ? millimetres : micrometres;
}

constexpr bool IsMetric(LengthUnit unit) { return unit != LengthUnit::Mils; }

// The unit the formulas work in for a box in this unit: mils, or millimetres for both
// metric units.
constexpr LengthUnit WorkingUnit(LengthUnit unit)
{
    return IsMetric(unit) ? LengthUnit::Millimetres : LengthUnit::Mils;
}

// What a box in this unit shows for one working unit (mil or millimetre), and for one
// square working unit.
constexpr double ShownPerWorking(LengthUnit unit) { return unit == LengthUnit::Micrometres ? kUmPerMm : 1.0; }
constexpr double ShownAreaPerWorking(LengthUnit unit) { return ShownPerWorking(unit) * ShownPerWorking(unit); }

// A length as its box shows it, in inches: mils / 1000, millimetres / 25.4, micrometres
// / 1000 / 25.4 (in that order, as the formulas work it).
constexpr double ToInches(double shown, LengthUnit unit)
{
    return ByUnit(unit, shown / kMilsPerInch, shown / kMmPerInch, shown / kUmPerMm / kMmPerInch);
}

// Inches as a box in this unit shows them: x 1000, x 25.4, x 25.4 x 1000.
constexpr double FromInches(double inches, LengthUnit unit)
{
    return ByUnit(unit, inches * kMilsPerInch, inches * kMmPerInch, inches * kMmPerInch * kUmPerMm);
}

// Mils in millimetres as the formulas write it: x 25.4, then per thousand.
constexpr double MilsToMm(double mils) { return mils * kMmPerInch / kMilsPerInch; }
static_assert(MilsToMm(1) == 0.0254, "one mil is 0.0254 mm to the last digit");
inline constexpr double kUmPerMil = 25.4;
static_assert(kUmPerMil == MilsToMm(1) * kUmPerMm, "one mil is 25.4 um to the last digit");

// A box's number carried into another unit, as the unit switch converts a length: into mils
// through inches (/ 1000 / 25.4 x 1000 from micrometres, / 25.4 x 1000 from millimetres),
// out of mils x 25.4 into micrometres and x 25.4 / 1000 into millimetres, and between the
// metric units x or / 1000.
constexpr double ConvertLength(double x, LengthUnit from, LengthUnit to)
{
    if (from == to) return x;
    if (to == LengthUnit::Mils) return FromInches(ToInches(x, from), LengthUnit::Mils);
    if (from == LengthUnit::Mils) return to == LengthUnit::Micrometres ? x * kUmPerMil : MilsToMm(x);
    return to == LengthUnit::Micrometres ? x * kUmPerMm : x / kUmPerMm;
}

// Mils per micrometre as the skin depth multiplies it: written to 16 digits, so it lies one
// step of a double above 1 / 25.4; x * kMilsPerUm is not always x / kUmPerMil.
inline constexpr double kMilsPerUm = 0.03937007874015749;

// Areas and per-area figures. Square millimetres per square inch is exact; square inches per
// square millimetre is the rounded 0.00155 (not 1 / 645.16), multiplied or divided by as it stands.
inline constexpr double kSqMmPerSqInch = kMmPerInch * kMmPerInch;
static_assert(kSqMmPerSqInch == 645.16, "25.4 squared is 645.16 to the last digit");
inline constexpr double kSqInchPerSqMm = 0.00155;
inline constexpr double kSqMmPerSqUm = 1 / (kUmPerMm * kUmPerMm);
static_assert(kSqMmPerSqUm == 0.000001, "one square micrometre is 0.000001 square mm to the last digit");
inline constexpr double kSqInchPerSqUm = kSqInchPerSqMm / (kUmPerMm * kUmPerMm);
static_assert(kSqInchPerSqUm == 1.55e-09, "one square micrometre is 1.55e-9 square inches to the last digit");

// A metric area box's number (square millimetres or micrometres) in square inches: one factor,
// x 0.00155 or x 1.55e-9, not a division by a million first.
constexpr double AreaToSqInches(double shown, LengthUnit unit)
{
    return shown * (unit == LengthUnit::Micrometres ? kSqInchPerSqUm : kSqInchPerSqMm);
}
// Square inches as a metric area box shows them: / 0.00155, then x 1000000 for square micrometres.
constexpr double AreaFromSqInches(double sqInches, LengthUnit unit)
{
    return sqInches / kSqInchPerSqMm * ShownAreaPerWorking(unit);
}

// Metres as the bandwidth's lengths show them: x 100 in centimetres; in inches through mils,
// / 0.0000254 / 1000 (not x 39.37..., and not / 0.0254).
inline constexpr double kCmPerMetre = 100;
inline constexpr double kMetresPerMil = 0.0000254;  // as written: 25.4 / 1e6 is not the same double
constexpr double MetresToCm(double metres) { return metres * kCmPerMetre; }
constexpr double MetresToInches(double metres) { return metres / kMetresPerMil / kMilsPerInch; }
// A wavelength worked in micrometres (c / f with f in MHz) in centimetres: x 0.0001, not / 10000.
inline constexpr double kCmPerUm = 0.0001;
