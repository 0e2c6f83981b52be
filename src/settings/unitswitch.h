#pragma once
// The length boxes that the unit switch and the micrometre option convert.
// Each panel contributes its rows; one routine applies them.

#include <functional>

#include "calc/lengthunit.h"

class TEdit;

enum class LengthRule {
    L,  // length in millimetres, or micrometres in the micrometre mode
    M,  // length in millimetres only
    U,  // length in micrometres always
    A,  // area in square millimetres, or square micrometres
    R,  // resistance per square
};

enum class UnitChange { ToImperial, ToMetric, ToMicrons, ToMillimetres };

// Places in the switch's conversion sequence, in the order the boxes are converted.
namespace UnitOrder {
enum : int {
    ViaHole = 10,
    ViaPad = 20,
    ViaPlaneOpening = 30,
    ViaLength = 40,
    ViaSpacing = 50,
    ViaPlating = 60,
    ConductorWidth = 70,
    ResistancePerSquareMetric = 75,
    ManualBase = 80,
    ManualPlating = 90,
    ConductorLength = 100,
    PairWidth = 110,
    PairSpacing = 120,
    PairHeight = 130,
    PairHeight2 = 140,
    PairCoupledLength = 150,
    PadDrill = 160,
    PadRing = 170,
    PadIsolation = 180,
    PadDrill2 = 190,
    PadRing2 = 200,
    ImpedanceWidth = 210,
    ImpedanceHeight = 220,
    ImpedanceHeight2 = 230,
    DistanceToConvert = 240,
    BoardThickness = 250,
    PlaneDistance = 260,
    FusingWidth = 270,
    PlaneArea = 280,
    PlaneSeparation = 290,
    InductorWidth = 300,
    InductorSpacing = 310,
    InductorDiameter = 320,
    ErWidth = 330,
    ErHeight = 340,
    CrosstalkMetric = 345,  // the crosstalk window's boxes come here on the way to metric units
    ResistorLength = 350,
    ResistorWidth = 360,
    Crosstalk = 370,
    ResistancePerSquare = 420,
};
}

struct UnitRow {
    int order = 0;
    TEdit* input = nullptr;  // the number converted; null for a unit box alone
    TEdit* unitBox = nullptr;
    LengthRule rule = LengthRule::L;
    const char* imperialUnit = "mils";
    const char* metricUnit = "mm";
    const char* micronUnit = "um";
    bool crosstalk = false;     // a box of the crosstalk window
    bool pointOrComma = false;  // read with one "." or "," as the decimal separator
    // When the value or the unit box takes part (null: always).
    std::function<bool(UnitChange)> convertIf;
    std::function<bool(UnitChange)> relabelIf;
    // A box whose change is not a conversion (set to a default instead); runs at its place.
    std::function<void(UnitChange)> custom;
};

// A plain row: the box, its unit box, the rule and the unit texts (imperial / metric / micrometres).
inline UnitRow LengthBox(int order, TEdit* input, TEdit* unitBox, LengthRule rule, const char* imperial = "mils",
                         const char* metric = "mm", const char* micron = "um")
{
    UnitRow r;
    r.order = order;
    r.input = input;
    r.unitBox = unitBox;
    r.rule = rule;
    r.imperialUnit = imperial;
    r.metricUnit = metric;
    r.micronUnit = micron;
    return r;
}

// The text of a length box's unit box.
constexpr const char* UnitName(LengthUnit unit) { return ByUnit(unit, "mils", "mm", "um"); }
// A conductor's cross-section in the square of the length boxes' unit (conductor and fusing panels).
constexpr const char* CrossSectionFormat(LengthUnit unit)
{
    return ByUnit(unit, "%.2f Sq.mils", "%.4f Sq.mm", "%.2f Sq.um");
}

// The unit mode a panel works in and its conversions: the one way a panel asks which units
// the user chose (never by reading the unit radio group or the micrometre check box itself).
// The conversions are the ones of calc/lengthunit.h, between the box's unit and the working one.
struct Units {
    bool metric = false;   // metric units chosen
    bool microns = false;  // the micrometre option ticked (it counts in metric units only)
    // The mode chosen now.
    static Units Current();
    // Metric lengths typed in micrometres.
    bool Micrometres() const { return metric && microns; }
    // The unit the length boxes show, as the models take it.
    LengthUnit Length() const
    {
        return !metric ? LengthUnit::Mils : microns ? LengthUnit::Micrometres : LengthUnit::Millimetres;
    }
    // The unit the formulas work in: mils, or millimetres.
    LengthUnit Work() const { return WorkingUnit(Length()); }
    // Typed number to the working unit (mils, or millimetres).
    double Working(double typed) const { return typed / ShownPerWorking(Length()); }
    // Working unit to mils.
    double Mils(double working) const { return metric ? working / kMmPerInch * kMilsPerInch : working; }
    // Working unit to the box's unit.
    double Typed(double working) const { return working * ShownPerWorking(Length()); }
    // Inches to the working unit.
    double FromInches(double inches) const { return ::FromInches(inches, Work()); }
    // Working unit to millimetres.
    double Mm(double working) const { return metric ? working : MilsToMm(working); }
    // 1 mil in the working unit.
    double OneMil() const { return metric ? MilsToMm(1) : 1.0; }
    // Per-inch results shown per centimetre in metric units.
    double PerLength(double perInch) const { return metric ? perInch / kCmPerInch : perInch; }
};

// x rounded half away from zero to the given number of decimals.
double RoundHalfAway(double x, int decimals);
