/*
 * Adds the temperature rise to the ambient: 2 W at 30 degrees per watt over 25 gives 85.
 */
#include "calc/utility/thermal.h"

namespace thermal {

double JunctionTemperature(double power, double thermalResistance, double ambient)
{
    return power * thermalResistance + ambient;
}

}  // namespace thermal
