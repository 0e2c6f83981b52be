#include "settings/installer.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, false);
    Loaded();
}
