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
