#include "app/form1.h"

void TForm1::SetUpWavelengthPanel()
{
    Ui::WavelengthPanel::setupUi(GroupBox22);
}

void TForm1::SolveWavelength() {}
