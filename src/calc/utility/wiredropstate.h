#pragma once
// State of the Mechanical Information calculator shared with the solve cycle.

extern double WireDiameter;     // inches (imperial) or millimetres (metric) of the chosen gauge
extern double WireOhmsPer1000;  // ohms per 1000 ft (imperial) or per km (metric) of the chosen gauge
extern double WirePowerAmps;    // the 700-circular-mil current of the chosen gauge
extern double WireLoadCurrent;
extern double WireLength;
extern double WireVoltageDrop;

namespace wiredropstate {
// Back to the program-start state.
void Reset();
}  // namespace wiredropstate
