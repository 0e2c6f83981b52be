/*
 * Stateless formulas for a supply rail and a plane pair; PlaneGeometry brings the dimensions to
 * inches first, because the constant in PlaneCapacitancePf expects them.
 */
#include "calc/utility/pdn.h"

#include "calc/roundedpi.h"

namespace pdn {

double TargetImpedance(double voltage, double ripplePercent, double current, double transientPercent)
{
    const double ripple = ripplePercent / 100;
    const double transient = transientPercent / 100;
    // 5 V with 5 % ripple and 2 A with 50 % transient: 0.25 / 1 = 0.25 ohms.
    return voltage * ripple / (current * transient);
}

PlaneInches PlaneGeometry(double area, double separation, LengthUnit unit)
{
    const double squareInches = ByUnit(unit, area, area * 0.00155, area / 1000000 * 0.00155);
    return {squareInches, ToInches(separation, unit)};
}

double PlaneCapacitancePf(double er, const PlaneInches& plane) { return 0.225 * er * plane.area / plane.separation; }

double CapacitiveReactance(double megahertz, double picofarads)
{
    return 1 / (megahertz * 1000000 * RoundedTwoPi * picofarads / 1e12);
}

}  // namespace pdn
