#include "output/references.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}
