#pragma once
// Resistors formed inside the board: a printed rectangle of resistive film, or a ring
// of it around a via. Lengths are worked in inches.

#include "calc/lengthunit.h"

namespace embeddedresistor {

// An entered length in inches (mils times 0.001 here, which is not always the same
// double as mils / 1000).
double Inches(double value, LengthUnit unit);
// Resistance per square inch from the entered figure (per square mm in metric units).
double OhmsPerSquareInch(double entered, bool metric);

// A rectangle: L / W squares of the film.
double RectangleOhms(double lengthIn, double widthIn, double ohmsPerSquareInch);
// Its area in the unit's square (square mils, mm or um).
double RectangleArea(double lengthIn, double widthIn, LengthUnit unit);

// A ring: the outer diameter that gives the target resistance around the inner one.
double RingOuterDiameter(double innerDiameter, double targetOhms, double ohmsPerSquareInch);
// The ring's area from its two diameters in the shown length unit (square micrometres
// are reckoned from millimetres, as the shown figure is).
double RingArea(double innerDiameter, double outerDiameter, LengthUnit unit);

}  // namespace embeddedresistor
