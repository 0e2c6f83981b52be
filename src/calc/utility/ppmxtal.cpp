/*
 * Converts a crystal's frequency tolerance between ppm and hertz, and relates its load to the two
 * capacitors.
 */
#include "calc/utility/ppmxtal.h"

namespace ppmxtal {

Tolerance PpmToHertz(double centre, double ppm)
{
    // 20 ppm of 10,000,000 Hz is 200 Hz either way.
    const double variation = centre * ppm / 1000000;
    return {variation, centre + variation, centre - variation};
}

Deviation HertzToPpm(double centre, double maximum)
{
    const double variation = maximum - centre;
    return {variation, 1000000 * variation / centre};
}

double LoadOfCapacitors(double c1, double c2, double stray) { return c1 * c2 / (c1 + c2) + stray; }

// LoadOfCapacitors solved for c1 equal to c2, where load = c / 2 + stray.
double RuleOfThumb(double load, double stray) { return 2 * load - 2 * stray; }

}  // namespace ppmxtal
