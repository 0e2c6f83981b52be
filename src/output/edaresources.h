#pragma once
// Resources window (its menu is hidden).

#include "gui/controls.h"
#include "ui_edaresources.h"

class TForm9 : public TForm, public Ui::TForm9Def {
    Q_OBJECT
public:
    explicit TForm9(QWidget* owner = nullptr);
};

extern TForm9* Form9;
