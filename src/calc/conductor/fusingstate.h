#pragma once
// Program-wide values the Fusing Current calculation writes (nothing reads them
// across calculators; they are kept as the calculation state of the main window).

#include "app/globals.h"  // ConductorWidth, ConductorCurrent

extern double FuseTime;  // seconds
extern double FusingMultiplier;
extern double CrossSectionCircularMils;

namespace fusingstate {
// Back to the program-start state.
void Reset();
}  // namespace fusingstate
