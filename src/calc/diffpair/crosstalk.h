#pragma once
// Crosstalk calculator window: coupling coefficient and coupled voltage of two
// parallel conductors, with its own material list and Er box.

#include "gui/controls.h"
#include "ui_crosstalk.h"

class TForm12 : public TForm, public Ui::TForm12Def {
    Q_OBJECT
public:
    explicit TForm12(QWidget* owner = nullptr);

    // The window's solve; a conversion error is shown here and the caller goes on.
    void Button1Click(TObject* Sender);
    // Reads the inputs and writes the two results; throws the conversion error of a box that holds no number.
    void CalculateCrosstalk();

    void FormShow(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void Edit7Click(TObject* Sender);
    void Edit7Exit(TObject* Sender);
    void InputKeyDown(TObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void InputKeyPress(TObject* Sender, QChar& Key);
};

extern TForm12* Form12;
