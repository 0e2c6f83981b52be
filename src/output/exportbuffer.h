#pragma once
// Buffer window holding the export and import lines.

#include "gui/controls.h"
#include "ui_exportbuffer.h"

class TForm10 : public TForm, public Ui::TForm10Def {
    Q_OBJECT
public:
    explicit TForm10(QWidget* owner = nullptr);
};

extern TForm10* Form10;
