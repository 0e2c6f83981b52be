#include "calc/utility/embeddedresistor.h"

#include <cmath>

#include "calc/roundedpi.h"

namespace embeddedresistor {

double Inches(double value, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Mils: return value * 0.001;
    case LengthUnit::Millimetres: return value / 25.4;
    case LengthUnit::Micrometres: return value / 1000 / 25.4;
    }
    return value;
}

double FromInches(double inches, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Mils: return inches * 1000;
    case LengthUnit::Millimetres: return inches * 25.4;
    case LengthUnit::Micrometres: return inches * 25.4 * 1000;
    }
    return inches;
}

double OhmsPerSquareInch(double entered, bool metric) { return metric ? entered * 645.16 : entered; }

double RectangleOhms(double lengthIn, double widthIn, double ohmsPerSquareInch)
{
    return lengthIn / widthIn * ohmsPerSquareInch;
}

double RectangleArea(double lengthIn, double widthIn, LengthUnit unit)
{
    const double squareMils = 1000.0 * 1000.0 * lengthIn * widthIn;
    switch (unit) {
    case LengthUnit::Mils: return squareMils;
    case LengthUnit::Millimetres: return squareMils / 1550;
    case LengthUnit::Micrometres: return squareMils / 1550 * 1000000;
    }
    return squareMils;
}

double RingOuterDiameter(double innerDiameter, double targetOhms, double ohmsPerSquareInch)
{
    return innerDiameter * std::exp(targetOhms / ohmsPerSquareInch * RoundedTwoPi);
}

double RingArea(double innerDiameter, double outerDiameter, LengthUnit unit)
{
    if (unit == LengthUnit::Micrometres) {
        const double innerMm = innerDiameter / 1000, outerMm = outerDiameter / 1000;
        return RingArea(innerMm, outerMm, LengthUnit::Millimetres) * 1000000;
    }
    return RoundedPi / 4 * (outerDiameter * outerDiameter - innerDiameter * innerDiameter);
}

}  // namespace embeddedresistor
