#include "app/form1.h"

void TForm1::SetUpSpacingPanel()
{
    Ui::SpacingPanel::setupUi(GroupBox13);
}

void TForm1::SolveConductorSpacing() {}
