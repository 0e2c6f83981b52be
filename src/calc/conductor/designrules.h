#pragma once
// Minimum conductor width chart window.

#include "gui/controls.h"
#include "ui_designrules.h"

class TForm11 : public TForm, public Ui::TForm11Def {
    Q_OBJECT
public:
    explicit TForm11(QWidget* owner = nullptr);
};

extern TForm11* Form11;
