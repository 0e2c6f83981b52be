#include "calc/conductor/fusing.h"

#include <cmath>

#include "calc/conductor/currentmodel.h"

namespace fusing {

double CrossSection(int etchFactor, double width, double thickness)
{
    // The same etched shape the current model uses for one conductor.
    return currentmodel::EtchedCrossSection(etchFactor, width, thickness);
}

double FusingCurrent(double areaSqMils, double ambientC, double seconds, double multiplier)
{
    const double heating = std::log10((CopperMeltingC - ambientC) / (OnderdonkOffset + ambientC) + 1);
    return CircularMils(areaSqMils) * std::sqrt(heating / (OnderdonkDivisor * seconds)) * multiplier;
}

}  // namespace fusing
