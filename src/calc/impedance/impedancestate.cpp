/*
 * Holds the working values that the impedance solvers overwrite on each run, and zeroes them
 * together on request.
 */
#include "calc/impedance/impedancestate.h"

// ConductorWidth is the program-wide conductor width of app/globals.
double ConductorSpacing = 0;
double ConductorHeight = 0;
double DielectricHeightH1 = 0;
double DielectricHeightH2 = 0;
double DielectricConstant = 0;
double EffectiveEr = 0;
double CharacteristicImpedance = 0;
double WidthHeightRatio = 0;
double SpacingHeightRatio = 0;

namespace impedancestate {

void Reset()
{
    // ConductorWidth keeps its value here, since it belongs to app/globals.
    ConductorSpacing = ConductorHeight = DielectricHeightH1 = DielectricHeightH2 = 0;
    DielectricConstant = EffectiveEr = CharacteristicImpedance = 0;
    WidthHeightRatio = SpacingHeightRatio = 0;
}

}  // namespace impedancestate
