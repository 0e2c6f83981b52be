#include "settings/options.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}
