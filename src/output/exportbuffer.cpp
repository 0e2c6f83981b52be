/*
 * Sets up a dialog from its form definition and adds no handlers.
 */
#include "output/exportbuffer.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
}
