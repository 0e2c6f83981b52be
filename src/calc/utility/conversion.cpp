// Conversion Calculator panel.
#include "app/form1.h"

void TForm1::SetUpConversionPanel()
{
    Ui::ConversionPanel::setupUi(GroupBox7);
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit80, Edit85});
    AddUnitRows({LengthBox(UnitOrder::DistanceToConvert, Edit80, Edit82, LengthRule::M, "mils", "mm", "mm")});
}
