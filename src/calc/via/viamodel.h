#pragma once
// A single plated via: barrel cross-section, current capacity, resistance, power,
// thermal resistance, aspect ratio and its parasitic electrical model; and a
// differential via pair's impedance, effective Er, longest stub and insertion loss.
// Numbers in, numbers out. Lengths are mils in imperial units and millimetres in
// metric units unless a name says inches.

#include "calc/roundedpi.h"

namespace viamodel {

constexpr double Pi = RoundedPi;
constexpr double TwoPi = RoundedTwoPi;

enum LayerSet : int { TwoLayer = 0, MultiLayer = 1, Microvia = 2 };

// Cross-section of the plated barrel: the ring between d and d + 2t.
double BarrelCrossSection(double hole, double plating);

struct CurrentInputs {
    double crossSection = 0;  // square mils (imperial) or square millimetres (metric)
    double length = 0;        // via height, mils or millimetres
    bool metric = false;
    double tempRise = 0;       // degrees C
    double conductorTemp = 0;  // degrees C, ambient + rise
    int ipcVersion = 0;        // the Options window's current model
    bool heightDisabled = false;
    double substrateModifier = 1.0;
};

struct CurrentResults {
    double areaSqMils = 0;  // the cross-section in square mils
    double areaFactor = 0;
    double thicknessModifier = 0;
    double current = 0;  // A
    double bandResistivity = 0;
    double resistivity = 0;
    double resistance = 0;  // ohms
    double power = 0;       // W
    double powerDbm = 0;
    double thermalResistance = 0;  // degrees C per W, one via
    double voltageDrop = 0;        // mV
    double currentDensity = 0;     // A per square mil, or per square millimetre in metric
};

CurrentResults SingleVia(const CurrentInputs& in);
// The thermal resistance of a group of vias side by side (fractions of a via count too).
double GroupThermalResistance(double thermalResistance, double viaCount);

// Height over hole: both in the same unit.
double AspectRatio(double length, double hole);

struct ElectricalInputs {
    LayerSet layerSet = MultiLayer;
    double holeIn = 0;  // all four in inches
    double padIn = 0;
    double openingIn = 0;
    double lengthIn = 0;
    double er = 1;
    double previousCapacitance = 0;  // what a microvia keeps, pF
};

struct ElectricalResults {
    double capacitance = 0;   // pF
    double inductance = 0;    // nH
    double resonance = 0;     // MHz
    double impedance = 0;     // ohms
    double stepResponse = 0;  // ps, T10-90
};

ElectricalResults Electrical(const ElectricalInputs& in);

struct StubInputs {
    double hole = 0;      // d
    double spacing = 0;   // S, centre to centre
    double openingH = 0;  // H
    double openingW = 0;  // W
    double er = 1;
    double anisotropy = 0;  // percent
    double baudRate = 1;    // GBaud
};

struct StubResults {
    double averageEr = 0;
    double oddModeImpedance = 0;
    double pairImpedance = 0;  // of the via pair, twice the odd mode
    double effectiveEr = 0;
    double maxStubInches = 0;
};

StubResults Stub(const StubInputs& in);
// Loss in dB of the two transitions between the connected pair and the via pair (0 when matched).
double InsertionLoss(double connectedPair, double viaPair);

}  // namespace viamodel
