/*
 * Stateless conversions for the panel; PowerOfLevel returns a scaled value whose unit exists only
 * in the accompanying format, so the two must stay together.
 */
#include "calc/utility/unitconverters.h"

#include <cmath>

namespace unitconverters {

// The factor is 5/9 cut to eleven digits, so 212 comes out a hair under 100.
double CelsiusFromFahrenheit(double f) { return (f - 32) * 0.55555555555; }

double FahrenheitFromCelsius(double c) { return c * 1.8 + 32; }

Distances ConvertDistance(double x, bool metric)
{
    if (metric) return {x / 25.4 * 1000, x * 1000, x / 25.4};
    // 10 mils give 0.254 mm, 0.01 inch and 254 um.
    return {x * 0.001 * 25.4, x / 1000, x * 0.001 * 25.4 * 1000};
}

// A voltage ratio divides by 20 where the power in PowerOfLevel divides by 10: 20 dB is a gain of
// 10.
double VoltageGain(double gainDb) { return std::pow(10.0, gainDb / 20); }

double OutputLevelDbm(double inputDbm, double gainDb, double attenuatorDb) { return inputDbm + gainDb - attenuatorDb; }

Power PowerOfLevel(double dbm)
{
    // Each test looks at the value as scaled so far, so at most one scaling applies.
    Power p{std::pow(10.0, dbm / 10) / 1000, "%.4f Watts"};
    if (p.value >= 0.001 && p.value < 1) p = {p.value * 1000, "%.4f mWatts"};
    if (p.value >= 0.000001 && p.value < 0.001) p = {p.value * 1000000, "%.4f uWatts"};
    // -40 dBm is 1e-7 W, so it skips both ranges above and becomes 100 nW.
    if (p.value < 0.000001) p = {p.value * 1000000000, "%.6f nWatts"};
    return p;
}

// atan2 takes im first and sees both signs: -1 + 1i gives about 135 degrees, not -45.
Polar ToPolar(double re, double im) { return {std::sqrt(re * re + im * im), std::atan2(im, re) * RadiansToDegrees}; }

Rectangular ToRectangular(double magnitude, double degrees)
{
    return {magnitude * std::cos(degrees * DegreesToRadians), magnitude * std::sin(degrees * DegreesToRadians)};
}

}  // namespace unitconverters
