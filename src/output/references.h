#pragma once
// "Program References": the sources the calculators are built on.

#include "gui/controls.h"
#include "ui_references.h"

class TForm5 : public TForm, public Ui::TForm5Def {
    Q_OBJECT
public:
    explicit TForm5(QWidget* owner = nullptr);

    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void Memo1KeyPress(TObject* Sender, QChar& Key);
};

extern TForm5* Form5;
