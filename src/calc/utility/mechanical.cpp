// Mechanical Information: the wire voltage drop that every solve cycle refreshes.
#include "app/form1.h"
#include "app/globals.h"
#include "calc/utility/mechanical.h"
#include "settings/decimalcomma.h"

double WireOhmsPer1000 = 0;
double WireLoadCurrent = 0;
double WireLength = 0;
double WireVoltageDrop = 0;

void TForm1::SetUpMechanicalPanel()
{
    Ui::MechanicalPanel::setupUi(GroupBox11);
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit146, Edit148});
}

void TForm1::UpdateWireVoltageDrop()
{
    // A text that is no number stops the cycle only where the user can see the box;
    // elsewhere the drop is skipped and the solve goes on.
    double load = 0, length = 0;
    if (CurrentCalculator == MechanicalInformation) {
        load = StrToFloat(Edit146->Text());
        length = StrToFloat(Edit148->Text());
    } else if (!TryStrToFloat(Edit146->Text(), load) || !TryStrToFloat(Edit148->Text(), length)) {
        return;
    }
    WireLoadCurrent = load;
    WireLength = length;
    WireVoltageDrop = WireLoadCurrent * (WireOhmsPer1000 / 1000.0) * WireLength;
    Edit147->SetText(FormatResult("%.4f V", WireVoltageDrop));
}
