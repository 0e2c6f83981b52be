/*
 * Defines the calculation values that the solve cycle and the calculators share, and puts them
 * back to their starting state. The definitions and ResetProgramState each spell out the start
 * values, so a new global or a changed start value has to be entered in both. The reset also
 * empties the setting texts and calls the calculator families' own resets.
 */
#include "app/globals.h"

#include "app/calculators.h"
#include "calc/conductor/conductorstate.h"
#include "calc/conductor/fusingstate.h"
#include "calc/conductor/spacingstate.h"
#include "calc/impedance/impedancestate.h"
#include "calc/utility/wiredropstate.h"
#include "settings/settingsstore.h"

// Reordering the table's rows changes which calculator is current at the start. The table must
// hold at least one row, since front() needs an element.
Calculator CurrentCalculator = CalculatorTable().front().calculator;
double TempRise = 0, AmbientTemp = 0, AmbientTempF = 0, ConductorTemperature = 0;
double MaterialTg = 0, MaterialTgF = 0, MaterialTgC = 0, LoadedTemperatureF = 0, LoadedTemperatureC = 0;
double BaseCopperThickness = 0, PlatingThickness = 0, TotalCopperThickness = 0;
double SubstrateModifier = 1.0;
double ConductorWidth = 0, ConductorCurrent = 0;
double CurrentFormulaConstants[3] = {0, 0, 0};
double AreaFactor = 0, CrossSection = 0, CrossSectionSqMils = 0, ThicknessModifier = 0;

void ResetProgramState()
{
    CurrentCalculator = CalculatorTable().front().calculator;
    TempRise = AmbientTemp = AmbientTempF = ConductorTemperature = 0;
    MaterialTg = MaterialTgF = MaterialTgC = LoadedTemperatureF = LoadedTemperatureC = 0;
    BaseCopperThickness = PlatingThickness = TotalCopperThickness = 0;
    SubstrateModifier = 1.0;
    ConductorWidth = ConductorCurrent = 0;  // a material factor of 0 would zero every current
    CurrentFormulaConstants[0] = CurrentFormulaConstants[1] = CurrentFormulaConstants[2] = 0;
    AreaFactor = CrossSection = CrossSectionSqMils = ThicknessModifier = 0;
    UnitsSetting.clear();
    ProgramSetting.clear();
    BaseWeightSetting.clear();
    PlateWeightSetting.clear();
    TempRiseSetting.clear();
    AmbientTempSetting.clear();
    SubstrateSetting.clear();
    ForgetSettingsRun();
    // Each calculator family's own program-wide values.
    conductorprops::Reset();
    fusingstate::Reset();
    spacingstate::Reset();
    impedancestate::Reset();
    wiredropstate::Reset();
}
