#pragma once
// Splash window shown during start-up.

#include "gui/controls.h"
#include "ui_splash.h"

class TForm4 : public TForm, public Ui::TForm4Def {
    Q_OBJECT
public:
    explicit TForm4(QWidget* owner = nullptr);

    // Decides the decimal-comma mode from the user's decimal separator.
    void ReadDecimalSeparator();
};

extern TForm4* Form4;
