#pragma once
// The converters of the conversion panel: temperature, distance, gain and power,
// complex numbers and angles. Angles use the formulas' rounded pi.

#include "calc/roundedpi.h"

namespace unitconverters {

inline constexpr double DegreesToRadians = RoundedPi / 180;
inline constexpr double RadiansToDegrees = 180 / RoundedPi;

double CelsiusFromFahrenheit(double f);
double FahrenheitFromCelsius(double c);

// The three converted distances, in the order of the panel's result boxes.
struct Distances {
    double first, second, third;
};
// Imperial: mils to millimetres, inches, micrometres. Metric: millimetres to mils, micrometres, inches.
Distances ConvertDistance(double x, bool metric);

double VoltageGain(double gainDb);
double OutputLevelDbm(double inputDbm, double gainDb, double attenuatorDb);

// The power of a dBm level in the range that reads best, with its printf format.
struct Power {
    double value;
    const char* format;
};
Power PowerOfLevel(double dbm);

// Rectangular to polar; the angle in degrees keeps the number's quadrant.
struct Polar {
    double magnitude, degrees;
};
Polar ToPolar(double re, double im);
struct Rectangular {
    double re, im;
};
Rectangular ToRectangular(double magnitude, double degrees);

}  // namespace unitconverters
