#include "calc/diffpair/crosstalk.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}
