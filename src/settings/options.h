#pragma once
// The Options window: its controls are the program's live calculation options,
// read by the calculators at every solve; each handler stores its value at once.

#include "gui/controls.h"
#include "ui_options.h"

class TForm6 : public TForm, public Ui::TForm6Def {
    Q_OBJECT
public:
    explicit TForm6(QWidget* owner = nullptr);

    // Fills the theme list and applies the stored theme.
    void FormCreate(TObject* Sender);
    // Shows the etch picture of the current etch choice.
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

    void RadioGroup1Click(TObject* Sender);    // IPC version
    void RadioGroup2Click(TObject* Sender);    // etch factor
    void CheckBox1Click(TObject* Sender);      // manual copper weight (manualcopper.cpp)
    void CheckBox2Click(TObject* Sender);      // via height
    void CheckBox3Click(TObject* Sender);      // micrometres
    void Edit1Change(TObject* Sender);         // through-hole aspect-ratio limit
    void Edit2Change(TObject* Sender);         // microvia aspect-ratio limit
    void cbxVclStylesChange(TObject* Sender);  // colour theme
    void Button1Click(TObject* Sender);        // "Close"
    void BitBtn1Click(TObject* Sender);        // help

    // Enter is swallowed; other keys pass.
    void Edit1KeyPress(TObject* Sender, QChar& Key);
    void Edit2KeyPress(TObject* Sender, QChar& Key);
    void CheckBox1KeyPress(TObject* Sender, QChar& Key);
    void CheckBox3KeyPress(TObject* Sender, QChar& Key);

    // The maker's help page for the options.
    static QString HelpAddress();

private:
    void BindEvents();
    void ShowEtchPicture(int item);
    // Applies the chosen theme, stores its index and closes; at creation only into an existing key.
    void ApplyChosenTheme(bool createKey);
    void StoreAspectRatioLimit(const TEdit* box, const QString& name, TObject* Sender);
};

extern TForm6* Form6;
