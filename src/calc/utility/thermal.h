#pragma once
// Junction temperature of a device above the ambient, degrees Celsius.

namespace thermal {

// power (watts) x thermal resistance (degrees per watt) + ambient.
double JunctionTemperature(double power, double thermalResistance, double ambient);

}  // namespace thermal
