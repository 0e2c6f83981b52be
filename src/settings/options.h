#pragma once
// Program options window.

#include "gui/controls.h"
#include "ui_options.h"

class TForm6 : public TForm, public Ui::TForm6Def {
    Q_OBJECT
public:
    explicit TForm6(QWidget* owner = nullptr);
};

extern TForm6* Form6;
