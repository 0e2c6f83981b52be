#include "calc/diffpair/crosstalk.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}

void TForm12::Button1Click(TObject*)
{
    // The crosstalk calculation arrives with its calculator; until then there is nothing to recompute.
}
