#pragma once
// Fusing current of a bare copper conductor by Onderdonk's equation:
// I = Acm * sqrt(log10((Tm - Ta) / (234 + Ta) + 1) / (33 * t)) * m,
// Acm the cross-section in circular mils, Ta the ambient temperature (degrees C),
// t the time to fuse (seconds), m the user's multiplier.
// Numbers in, numbers out.

namespace fusing {

// Melting temperature of copper, degrees C.
constexpr double CopperMeltingC = 1084.62;
// Onderdonk's constants.
constexpr double OnderdonkOffset = 234.0;
constexpr double OnderdonkDivisor = 33.0;
constexpr double SqMilsToCircularMils = 1.2732;
// Square millimetres to square mils exactly (1 / 0.0254²): the fusing formula is a physical
// one with no chart behind it, so it takes the true conversion.
constexpr double SqMmToSqMilsExact = 1550.0031000062;
// A refused width comes back as this many copper thicknesses.
constexpr double WidthResetFactor = 1.5;

// Cross-section of the etched conductor in the square of the length unit, by the
// Options window's etch factor (0 "1:1", 1 "2:1", 2 "None").
double CrossSection(int etchFactor, double width, double thickness);

inline double CircularMils(double areaSqMils) { return areaSqMils * SqMilsToCircularMils; }

// Amperes that fuse a conductor of the given cross-section (square mils) in `seconds`.
double FusingCurrent(double areaSqMils, double ambientC, double seconds, double multiplier);

}  // namespace fusing
