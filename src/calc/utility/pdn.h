#pragma once
// Power delivery network: the target impedance of a supply rail, and the
// capacitance of two parallel planes with its reactance.

#include "calc/lengthunit.h"

namespace pdn {

// Ohms from the rail voltage, the allowed ripple (percent), the maximum current
// (amperes) and the transient share of it (percent).
double TargetImpedance(double voltage, double ripplePercent, double current, double transientPercent);

struct PlaneInches {
    double area = 0;        // square inches
    double separation = 0;  // inches
};
// Area in square inches, square millimetres or square micrometres and separation in mils,
// millimetres or micrometres, to inches.
PlaneInches PlaneGeometry(double area, double separation, LengthUnit unit);

// Picofarads between two planes.
double PlaneCapacitancePf(double er, const PlaneInches& plane);

// Ohms of a capacitance in picofarads at a frequency in megahertz.
double CapacitiveReactance(double megahertz, double picofarads);

}  // namespace pdn
