/*
 * Defines the fusing calculation's shared values and zeroes them together on request.
 */
#include "calc/conductor/fusingstate.h"

double FuseTime = 0;
double FusingMultiplier = 0;
double CrossSectionCircularMils = 0;

namespace fusingstate {

void Reset() { FuseTime = FusingMultiplier = CrossSectionCircularMils = 0; }

}  // namespace fusingstate
