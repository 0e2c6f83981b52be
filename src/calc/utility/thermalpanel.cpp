// Edit116 device resistance, Edit117 device power → Edit119 junction; Edit121 heatsink resistance, Edit124 power → Edit123 junction
// "Thermal Management": junction temperatures of a device alone and on a heat
// sink, above the shared ambient temperature.
#include "app/form1.h"
#include "app/globals.h"
#include "calc/utility/thermal.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"

void TForm1::SetUpThermalPanel()
{
    Ui::ThermalPanel::setupUi(GroupBox27);
    MarkResults({Edit119, Edit123});
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit116, Edit117, Edit121, Edit124});
}

void TForm1::SolveThermalManagement()
{
    // The ambient box as it stands after the cycle's own check.
    CheckAmbientTemp();
    const double devicePower = StrToFloat(Edit117->Text());
    const double deviceResistance = StrToFloat(Edit116->Text());
    Edit119->SetText(FormatResult("%.3f °C", thermal::JunctionTemperature(devicePower, deviceResistance, AmbientTemp)));
    const double sinkPower = StrToFloat(Edit124->Text());
    const double sinkResistance = StrToFloat(Edit121->Text());
    Edit123->SetText(FormatResult("%.3f °C", thermal::JunctionTemperature(sinkPower, sinkResistance, AmbientTemp)));
}
