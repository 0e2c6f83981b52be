#pragma once
// The main window: the frame with its tab strip, shared panels, menu and
// status bar. Each calculator adds its own members in its own source files.

#include "gui/controls.h"
#include "gui/tabcontrol.h"
#include "ui_form1.h"

class TForm1 : public TForm, public Ui::TForm1Frame {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);

    TMainMenu* MainMenu1 = nullptr;
    TTimer* Timer1 = nullptr;

    // The nineteen calculator group boxes in tab order.
    TGroupBox* CalculatorBox(int index) const;
    static constexpr int CalculatorCount = 19;

    // Handlers of the frame.
    void Button3Click(TObject* Sender);   // show handler: the start-up sequence
    void Timer1Timer(TObject* Sender);    // status clock

    // The clock text of the status bar: long time, two blanks, short date.
    static QString ClockText();

private:
    void BuildMainMenu();
    void BindFrameEvents();
};

extern TForm1* Form1;

// The program's web address, shown in the caption.
extern const QString MakerWebAddress;
