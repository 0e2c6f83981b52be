/*
 * Brings selector-dependent inputs to base units, which the three formulas at the end require.
 */
#include "calc/utility/reactance.h"

#include <cmath>

#include "calc/roundedpi.h"

namespace reactance {

namespace {
}

double Hertz(double value, int unitItem)
{
    switch (unitItem) {
    case 0: return value * 1e9;
    case 1: return value * 1e6;
    case 2: return value * 1e3;
    default: return value;
    }
}

double Farads(double value, int unitItem)
{
    switch (unitItem) {
    case 1: return value / 1e9;
    case 2: return value / 1e12;
    // Item 0 shares the default with any unlisted index, so -1 also reads as microfarads.
    default: return value / 1e6;
    }
}

double Henries(double value, int unitItem)
{
    switch (unitItem) {
    case 1: return value / 1e6;
    case 2: return value / 1e9;
    default: return value / 1e3;
    }
}

// Zero hertz or farads gives infinity, not an exception, under IEEE arithmetic.
double CapacitiveReactance(double hertz, double farads) { return 1 / (RoundedTwoPi * hertz * farads); }

double InductiveReactance(double hertz, double henries) { return RoundedTwoPi * hertz * henries; }

// 1 uF with 1 mH resonates at about 5.03 kHz.
double ResonantFrequency(double farads, double henries) { return 1 / (std::sqrt(farads * henries) * RoundedTwoPi); }

}  // namespace reactance
