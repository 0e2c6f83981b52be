#pragma once
// About window.

#include "gui/controls.h"
#include "ui_about.h"

class TForm2 : public TForm, public Ui::TForm2Def {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner = nullptr);
};

extern TForm2* Form2;
