/*
 * Builds a dialog from its form definition, without handlers of its own.
 */
#include "output/edaresources.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}
