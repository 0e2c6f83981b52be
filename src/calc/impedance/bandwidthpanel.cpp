#include "app/form1.h"

void TForm1::SetUpBandwidthPanel()
{
    Ui::BandwidthPanel::setupUi(GroupBox6);
}

void TForm1::SolveBandwidth() {}
