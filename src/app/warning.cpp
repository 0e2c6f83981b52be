// The status clock, refreshed by the main window's timer.
#include "app/form1.h"

void TForm1::Timer1Timer(TObject*)
{
    StatusBar1->PanelLabel(1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1->SetPanelText(1, ClockText());
}
