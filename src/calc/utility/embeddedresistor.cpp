/*
 * Computes resistance and area for rectangles of resistive film, and outer diameter and area for
 * rings. Callers bring lengths to inches and the film figure to its per-inch form before asking
 * for a resistance or a ring diameter. RingArea differs: it takes diameters in the shown unit.
 */
#include "calc/utility/embeddedresistor.h"

#include <cmath>

#include "calc/roundedpi.h"

namespace embeddedresistor {

double Inches(double value, LengthUnit unit)
{
    return unit == LengthUnit::Mils ? value * 0.001 : ToInches(value, unit);
}

double OhmsPerSquareInch(double entered, bool metric) { return metric ? entered * 645.16 : entered; }

double RectangleOhms(double lengthIn, double widthIn, double ohmsPerSquareInch)
{
    // A zero width gives infinity, or NaN if the length is zero too.
    return lengthIn / widthIn * ohmsPerSquareInch;
}

double RectangleArea(double lengthIn, double widthIn, LengthUnit unit)
{
    const double squareMils = 1000.0 * 1000.0 * lengthIn * widthIn;
    return ByUnit(unit, squareMils, squareMils / 1550, squareMils / 1550 * 1000000);
}

double RingOuterDiameter(double innerDiameter, double targetOhms, double ohmsPerSquareInch)
{
    // Inverts R = rs / (2 pi) * ln(outer / inner), so the diameter grows exponentially with the
    // target; a target of 0 returns the inner diameter.
    return innerDiameter * std::exp(targetOhms / ohmsPerSquareInch * RoundedTwoPi);
}

double RingArea(double innerDiameter, double outerDiameter, LengthUnit unit)
{
    if (unit == LengthUnit::Micrometres) {
        const double innerMm = innerDiameter / 1000, outerMm = outerDiameter / 1000;
        // Calls itself just once, as the millimetre case goes straight to the formula below.
        return RingArea(innerMm, outerMm, LengthUnit::Millimetres) * 1000000;
    }
    return RoundedPi / 4 * (outerDiameter * outerDiameter - innerDiameter * innerDiameter);
}

}  // namespace embeddedresistor
