/*
 * Computes a via's figures from plain numbers, with no shared state. The area from
 * BarrelCrossSection is what SingleVia takes as its cross-section, and the pair impedance from
 * Stub is what InsertionLoss compares with the connected pair. Inputs are not checked here: areas,
 * lengths and holes must be above zero, and Stub needs a spacing larger than the hole.
 */
#include "calc/via/viamodel.h"

#include <cmath>

#include "calc/conductor/conductorelectrical.h"
#include "calc/conductor/currentmodel.h"
#include "calc/lengthunit.h"

namespace viamodel {

namespace {

// Thermal conductance of copper per square mil of barrel and inch of length, scaled.
constexpr double BarrelThermalFactor = 10.008;
constexpr double CapacitanceFactor = 1.41;    // pF per inch
constexpr double InductanceFactor = 5.08;     // nH per inch
constexpr double TwoLayerCapacitance = 1.0;   // pF
constexpr double StubResonanceFactor = 0.84;  // inches x GBaud
constexpr double OddModeFactor = 60;

}  // namespace

double BarrelCrossSection(double hole, double plating)
{
    const double outer = 2 * plating + hole;
    return outer * outer * Pi / 4 - hole * hole * Pi / 4;
}

CurrentResults SingleVia(const CurrentInputs& in)
{
    CurrentResults r;
    r.areaSqMils = in.metric ? in.crossSection * currentmodel::SqMmToSqMilsRounded : in.crossSection;
    r.areaFactor = in.metric ? currentmodel::AreaFactorMetric(in.tempRise, in.crossSection)
                             : currentmodel::AreaFactor(in.tempRise, in.crossSection);
    r.thicknessModifier = currentmodel::ThicknessModifier(in.length, in.metric);

    r.current = currentmodel::BareCurrent(currentmodel::ViaConstants(), in.tempRise, r.areaSqMils);
    // Both modifiers are reported in any version but change the current in this one alone.
    if (in.ipcVersion == currentmodel::WithModifiers) {
        r.current *= r.areaFactor * in.substrateModifier;
        if (!in.heightDisabled) r.current *= r.thicknessModifier;
    }

    // The length stays in mils or millimetres while the area is in square mils, so the metric flag
    // has to reach the resistivity.
    r.bandResistivity = conductorelectrical::BandResistivity(in.conductorTemp, in.metric);
    r.resistivity = conductorelectrical::ResistivityAt(r.bandResistivity, in.conductorTemp);
    r.resistance = r.resistivity * in.length / r.areaSqMils;
    r.power = r.current * r.current * r.resistance;
    r.powerDbm = 10 * std::log10(r.power / conductorelectrical::DbmReference);

    const double lengthIn = in.length / (in.metric ? kMmPerInch : kMilsPerInch);
    // A 62 mil via of 34.56 square mils gives 0.062 / (0.03456 x 10.008) x 1000, about 179 degrees
    // C per W.
    r.thermalResistance = lengthIn / (r.areaSqMils / 1000 * BarrelThermalFactor) * 1000;
    r.voltageDrop = r.current * r.resistance * 1000;
    r.currentDensity =
        in.metric ? r.current / (r.areaSqMils * conductorelectrical::SqMilsToSqMm) : r.current / in.crossSection;
    return r;
}

double GroupThermalResistance(double thermalResistance, double viaCount) { return thermalResistance / viaCount; }

double AspectRatio(double length, double hole) { return length / hole; }

ElectricalResults Electrical(const ElectricalInputs& in)
{
    ElectricalResults r;
    switch (in.layerSet) {
    case TwoLayer: r.capacitance = TwoLayerCapacitance; break;
    case MultiLayer:
        // The opening must differ from the pad, or this divides by zero; a smaller opening turns
        // the result negative and is cut to 0.
        r.capacitance = CapacitanceFactor * in.er * in.lengthIn * in.padIn / (in.openingIn - in.padIn);
        if (r.capacitance < 0) r.capacitance = 0;
        break;
    case Microvia: r.capacitance = in.previousCapacitance; break;
    }
    r.inductance = InductanceFactor * in.lengthIn * (std::log(4 * in.lengthIn / in.holeIn) + 1);
    if (r.inductance < 0) r.inductance = 0;
    // Converts nH and pF to henries and farads, then hertz to MHz.
    r.resonance = 1 / (std::sqrt(r.inductance * 1e-9 * r.capacitance * 1e-12) * TwoPi) / 1000000;
    r.impedance = std::sqrt(r.inductance / (r.capacitance * 0.001));
    // Picofarads times ohms give picoseconds.
    r.stepResponse = 2.2 * r.capacitance * (r.impedance / 2);
    return r;
}

StubResults Stub(const StubInputs& in)
{
    StubResults r;
    r.averageEr = (in.er + in.er * (1 + in.anisotropy / 100)) / 2;
    const double ratio = in.spacing / in.hole;
    const double x = std::log(ratio + std::sqrt(ratio * ratio - 1));  // acosh(S/d)
    // Must not be 0, since effectiveEr divides by it: H + W has to exceed twice the hole. H = W =
    // 30 with hole 10 gives ln 3, about 1.10.
    const double y = std::log((in.openingH + in.openingW) / (2 * in.hole));
    r.oddModeImpedance = OddModeFactor / std::sqrt(r.averageEr) * std::sqrt(y * x);
    r.pairImpedance = 2 * r.oddModeImpedance;
    r.effectiveEr = x / y * r.averageEr;
    r.maxStubInches = StubResonanceFactor / (std::sqrt(r.effectiveEr) * in.baudRate);
    return r;
}

double InsertionLoss(double connectedPair, double viaPair)
{
    const double gamma = (connectedPair - viaPair) / (connectedPair + viaPair);
    // Zero or negative: 100 against 80 ohms gives gamma 0.111 and about -2.05 dB for both
    // transitions.
    return 2 * (20 * std::log10(1 - std::fabs(gamma)));
}

}  // namespace viamodel
