#pragma once
// Program-wide calculation state shared by the main window's calculators.
// Every number starts at 0 and every text empty, as the program starts.

extern int CurrentCalculator;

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

// Puts every value back to its program-start state (tests build the program many times).
void ResetProgramState();
