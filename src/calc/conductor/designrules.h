#pragma once
// Minimum conductor width chart window: eight copper weights and their minimum
// Gerber width, in the main window's units at the moment it is shown.

#include "gui/controls.h"
#include "ui_designrules.h"

class TForm11 : public TForm, public Ui::TForm11Def {
    Q_OBJECT
public:
    explicit TForm11(QWidget* owner = nullptr);

    void FormShow(TObject* Sender);
    void Button1Click(TObject* Sender);  // "Close"
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    // The weight and width boxes of a row (0 .. 7).
    TEdit* WeightBox(int row) const;
    TEdit* WidthBox(int row) const;
};

extern TForm11* Form11;
