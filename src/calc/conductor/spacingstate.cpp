/*
 * Keeps the last above-500 V solve's numbers; fixed voltage classes leave them unchanged.
 */
#include "calc/conductor/spacingstate.h"

double VoltageBetweenConductors = 0;
double HighVoltageSpacing = 0;

namespace spacingstate {

void Reset() { VoltageBetweenConductors = HighVoltageSpacing = 0; }

}  // namespace spacingstate
