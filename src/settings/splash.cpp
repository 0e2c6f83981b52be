/*
 * Sets up the borderless splash window, whose showing starts the settings loader.
 */
#include "settings/splash.h"

TForm4* Form4 = nullptr;
int SplashStepMilliseconds = 30;

namespace {
// The window's background colour ("silver").
void SetColorOf(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
}  // namespace

TForm4::TForm4(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsNone, false, false);
    SetColorOf(this, QColor(192, 192, 192));
    Loaded();
    // The loader writes into Form1 and Form6, so both must exist before this window is shown.
    OnShow = [this](TObject* s) { FormShow(s); };
}
