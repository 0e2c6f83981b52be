#include "calc/conductor/designrules.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}
