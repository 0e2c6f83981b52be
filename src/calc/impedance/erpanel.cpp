#include "app/form1.h"

void TForm1::SetUpErEffectivePanel()
{
    Ui::ErEffectivePanel::setupUi(GroupBox43);
}

void TForm1::SolveErEffective() {}
