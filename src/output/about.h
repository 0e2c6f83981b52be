#pragma once
// About window: the program's name and version, the maker's contact and web links.

#include "gui/controls.h"
#include "ui_about.h"

class TForm2 : public TForm, public Ui::TForm2Def {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner = nullptr);

    void Button1Click(TObject* Sender);  // "Close"
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // Each link control opens its own address.
    void LinkClick(TObject* Sender);
    static QString LinkAddress(const QString& controlName);
};

extern TForm2* Form2;
