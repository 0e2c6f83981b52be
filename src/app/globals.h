#pragma once
// Program-wide calculation state shared by the main window's calculators.
// Every number starts at 0 and every text empty, as the program starts.

#include "app/calculatorid.h"

// The calculator shown; the first tab's until a switch.
extern Calculator CurrentCalculator;

// Temperatures of the solve cycle (degrees C unless named F).
extern double TempRise;
extern double AmbientTemp;
extern double AmbientTempF;
extern double ConductorTemperature;

// Material limits and the loaded conductor temperature.
extern double MaterialTg;
extern double MaterialTgF;
extern double MaterialTgC;
extern double LoadedTemperatureF;
extern double LoadedTemperatureC;

// Copper stack in the working length unit.
extern double BaseCopperThickness;
extern double PlatingThickness;
extern double TotalCopperThickness;

extern double SubstrateModifier;

// The conductor width and current of the last conductor, fusing or impedance calculation.
extern double ConductorWidth;
extern double ConductorCurrent;

// Current model state.
extern double CurrentFormulaConstants[3];
extern double AreaFactor;
extern double CrossSection;
extern double CrossSectionSqMils;
extern double ThicknessModifier;

// While an import applies a checked file, the solves its handlers start are held back:
// each would see the file half applied, and one that failed would stop the import
// halfway. The import ends with one solve of each window. A unit conversion on the way
// passes over a box that holds no number, as the file's own text replaces it. Held for
// the guard's lifetime, so an apply that throws leaves nothing held.
class SolvesHeld {
public:
    SolvesHeld() { ++depth_; }
    ~SolvesHeld() { --depth_; }
    SolvesHeld(const SolvesHeld&) = delete;
    SolvesHeld& operator=(const SolvesHeld&) = delete;
    static bool Now() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

// Puts every value back to its program-start state (tests build the program many times).
void ResetProgramState();
