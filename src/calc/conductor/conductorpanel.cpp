#include "app/form1.h"

void TForm1::SetUpConductorPanel()
{
    Ui::ConductorPanel::setupUi(GroupBox5);
}

void TForm1::SolveConductorProperties() {}
