/*
 * Holds the conductor calculator's shared results and inputs as plain namespace-level doubles that
 * start at zero.
 */
#include "calc/conductor/conductorstate.h"

namespace conductorprops {

double ConductorLength = 0, BoardThickness = 0, ParallelConductorCount = 0, PlaneDistance = 0, PlaneModifier = 0;
double HalfCopperThickness = 0, LoadCurrent = 0;
double BandResistivity = 0, BandResistivityMetric = 0, CopperResistivity = 0, ConductorResistance = 0;
double PowerDissipation = 0, PowerDissipationDbm = 0, VoltageDrop = 0, LoadedVoltageDrop = 0;
double SkinDepth = 0, SkinDepthPercentage = 0, CurrentDensity = 0;

// Each variable defined above is listed here by hand, so a new one must join these chains or its
// old value outlives a reset.
void Reset()
{
    ConductorLength = BoardThickness = ParallelConductorCount = PlaneDistance = PlaneModifier = 0;
    HalfCopperThickness = LoadCurrent = 0;
    BandResistivity = BandResistivityMetric = CopperResistivity = ConductorResistance = 0;
    PowerDissipation = PowerDissipationDbm = VoltageDrop = LoadedVoltageDrop = 0;
    SkinDepth = SkinDepthPercentage = CurrentDensity = 0;
}

}  // namespace conductorprops
