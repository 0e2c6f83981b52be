#pragma once
// Crosstalk calculator window.

#include "gui/controls.h"
#include "ui_crosstalk.h"

class TForm12 : public TForm, public Ui::TForm12Def {
    Q_OBJECT
public:
    explicit TForm12(QWidget* owner = nullptr);
};

extern TForm12* Form12;
