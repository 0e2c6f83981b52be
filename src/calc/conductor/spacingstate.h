#pragma once
// Program-wide values of the Minimum Conductor Spacing calculation.

extern double VoltageBetweenConductors;  // volts, the text of Edit79 at each run
extern double HighVoltageSpacing;        // mils or millimetres; only for "> 500V"

namespace spacingstate {
// Back to the program-start state.
void Reset();
}  // namespace spacingstate
