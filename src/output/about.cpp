#include "output/about.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}
