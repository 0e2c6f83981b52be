#pragma once
// Program references window.

#include "gui/controls.h"
#include "ui_references.h"

class TForm5 : public TForm, public Ui::TForm5Def {
    Q_OBJECT
public:
    explicit TForm5(QWidget* owner = nullptr);
};

extern TForm5* Form5;
