#pragma once
// Crosstalk calculator window.

#include "gui/controls.h"
#include "ui_crosstalk.h"

class TForm12 : public TForm, public Ui::TForm12Def {
    Q_OBJECT
public:
    explicit TForm12(QWidget* owner = nullptr);

    // Recomputes the crosstalk results from the window's own inputs.
    void Button1Click(TObject* Sender);
};

extern TForm12* Form12;
