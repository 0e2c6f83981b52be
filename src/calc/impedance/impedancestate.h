#pragma once
// Values shared by name by the Conductor Impedance and Differential Pairs
// calculations. Each routine writes those it uses before it reads them; a
// nested solve leaves its own values here for the interrupted run to go on with.

#include "app/globals.h"  // ConductorWidth

extern double ConductorSpacing;
extern double ConductorHeight;
extern double DielectricHeightH1;
extern double DielectricHeightH2;
extern double DielectricConstant;
extern double EffectiveEr;
extern double CharacteristicImpedance;
extern double WidthHeightRatio;
extern double SpacingHeightRatio;

namespace impedancestate {
// Back to the program-start state.
void Reset();
}  // namespace impedancestate
