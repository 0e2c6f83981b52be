#pragma once
// Settings key installer window.

#include "gui/controls.h"
#include "ui_installer.h"

class TForm8 : public TForm, public Ui::TForm8Def {
    Q_OBJECT
public:
    explicit TForm8(QWidget* owner = nullptr);
};

extern TForm8* Form8;
