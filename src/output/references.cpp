/*
 * Shows a fixed list of sources in a memo and gives the main window back when the dialog closes.
 * The constructor does its work once: it builds the controls, fills the memo from the table and
 * connects the handlers. After that the code runs for two events, the close query that enables
 * Form1 again and the key press that drops Enter.
 */
#include "output/references.h"

#include "app/form1.h"

TForm5* Form5 = nullptr;

namespace {

// Each entry becomes one line of the memo, in this order, and an empty string shows as a blank
// line. A source may span several entries, so a new one needs an empty entry after it to stay
// apart from the next.
const char* const kReferences[] = {
    "IPC",
    "www.ipc.org",
    "IPC-2221",
    "IPC-2251",
    "IPC-2152",
    "IPC-2141",
    "",
    "",
    "\"Analytical Calculation for DC Inductances of Rectangular Spiral Inductors \"",
    "\"With Finite Metal Thickness in the PEEC Formulation\"",
    "",
    "\"DC Line Resistance and Current Carrying Capacity\"",
    "Merix Corporation",
    "www.merix.com",
    "",
    "\"Power Delivery Network (PDN) Tool for Stratix IV Devices\"",
    "Altera",
    "",
    "AAVID Thermalloy",
    "",
    "\"Width and Effective Dielectric Constant Equations for\"",
    "\"Design of Microstrip Transmission Lines\"",
    "Rogers Corp.",
    "",
    "\"Fusing Current, When Traces Melt Without a Trace\"",
    "D. Brooks",
    "",
    "\"Embedded Microstrip, Impedance Formula\"",
    "D. Brooks",
    "",
    "B. C. Wadell, \"Transmission Line Design Handbook\", Artech House, Norwood MA, 1991",
    "",
    "J. Halvorsen",
    "",
    "Northfield Signal Laboratories",
    "",
    "\"Simple Accurate Expressions for Planar Spiral Inductances\"",
    "S. S. Mohan, M. del Mar Hershenson, S. P. Boyd, T. H. Lee",
    "IEEE JOURNAL OF SOLID-STATE CIRCUITS, VOL. 34, NO. 10, OCTOBER ",
    "1999",
    "",
    "E. Hammerstad, O. Jensen,",
    "\"Accurate Models for Microstrip Computer-Aided Design\",",
    "IEEE MTT-S, International Symposium Digest, Washington D.C., May 1980, pp. 407-409.",
    "",
    "\"Choosing the Right Crystal and Caps for your Design\"",
    "www.quillonpcbdesign.com/references/crystal-caps",
    "",
    "Special thanks to:",
    "A. Lindqvist, for the Ohm's law pie chart",
    "www.quillonpcbdesign.com/references/ohms-law-chart",
    "M. Okafor, for the method of modelling differential vias and dispelling via stub anxieties",
    "www.quillonpcbdesign.com/references/via-stubs",
    "www.quillonpcbdesign.com/references/crystal-caps",
    "Everyone who has helped via the program feedback form, thank you all :)",
};

}  // namespace

TForm5::TForm5(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    QPalette white = Memo1->palette();
    white.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(white);
    QStringList lines;
    for (const char* line : kReferences) lines << QString::fromUtf8(line);
    Memo1->SetLines(lines);
    Loaded();

    // Component, event, handler.
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    Memo1->OnKeyPress = [this](TObject* s, QChar& k) { Memo1KeyPress(s, k); };
}

void TForm5::FormCloseQuery(TObject*, bool& CanClose)
{
    // Form1 may be null, hence the test. A main window disabled while this dialog is open would
    // otherwise stay unusable after it closes.
    if (Form1) Form1->SetEnabled(true);
    CanClose = true;
}

// Key is a reference: setting it to the null character discards the key press, while other keys
// pass unchanged.
void TForm5::Memo1KeyPress(TObject*, QChar& Key)
{
    // A read-only box would beep at Enter.
    if (Key == QChar(u'\r')) Key = QChar();
}
