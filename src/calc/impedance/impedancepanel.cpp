#include "app/form1.h"

void TForm1::SetUpImpedancePanel()
{
    Ui::ImpedancePanel::setupUi(GroupBox15);
}

void TForm1::SolveConductorImpedance() {}
