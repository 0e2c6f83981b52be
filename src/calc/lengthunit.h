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
