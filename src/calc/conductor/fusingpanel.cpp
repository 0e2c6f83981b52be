#include "app/form1.h"

void TForm1::SetUpFusingPanel()
{
    Ui::FusingPanel::setupUi(GroupBox33);
}

void TForm1::SolveFusingCurrent() {}
