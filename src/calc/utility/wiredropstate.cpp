/*
 * Holds the wire calculator's shared globals, which start at zero and return there through Reset.
 */
#include "calc/utility/wiredropstate.h"

double WireDiameter = 0;
double WireOhmsPer1000 = 0;
double WirePowerAmps = 0;
double WireLoadCurrent = 0;
double WireLength = 0;
double WireVoltageDrop = 0;

namespace wiredropstate {

// A global added above must join this chain, or its value survives a reset.
void Reset() { WireDiameter = WireOhmsPer1000 = WirePowerAmps = WireLoadCurrent = WireLength = WireVoltageDrop = 0; }

}  // namespace wiredropstate
