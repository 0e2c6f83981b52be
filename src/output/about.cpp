/*
 * Builds a fixed dialog whose buttons and images open web and mail addresses. A click on one of
 * them reaches LinkClick, which looks up the sender's object name in kLinks and hands the address
 * found to the shell. Closing the window enables Form1 again.
 */
#include "output/about.h"

#include "app/form1.h"
#include "gui/shell.h"

TForm2* Form2 = nullptr;

namespace {

// Control name and the address it opens ("/..." is a page of the maker's site).
struct Link {
    const char* control;
    const char* target;
};

constexpr Link kLinks[] = {
    {"Button2", "/pcb-trellan/feedback"},
    {"Button3", "/about/developer"},
    {"Button4", "mailto:sales@quillonpcbdesign.com"},
    {"Button5", "/"},
    {"Image2", "/follow/facebook"},
    {"Image3", "/follow/linkedin"},
    {"Image55", "/follow/x"},
    {"Image7", "/follow/youtube"},
    {"Image77", "/follow/instagram"},
    {"Image4", "https://www.paypal.com/donate?business=sales%40quillonpcbdesign.com"},
};

}  // namespace

TForm2::TForm2(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    // A white window whatever the theme; the text on it stays dark to match.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel2->setFrameShape(QFrame::HLine);
    StaticText1->SetFontColor(QColor(0, 0, 128));
    Loaded();

    // Component, event, handler.
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    // Each control wired here needs a row in kLinks under its object name; without one its click
    // does nothing.
    for (TButton* b : {Button2, Button3, Button4, Button5}) b->OnClick = [this](TObject* s) { LinkClick(s); };
    for (TImage* i : {Image2, Image3, Image55, Image7, Image77, Image4})
        i->OnClick = [this](TObject* s) { LinkClick(s); };
}

QString TForm2::LinkAddress(const QString& controlName)
{
    for (const Link& l : kLinks) {
        if (controlName != QLatin1String(l.control)) continue;
        const QString target = QString::fromLatin1(l.target);
        return target.startsWith(QLatin1Char('/')) ? QStringLiteral("https://") + MakerWebAddress + target : target;
    }
    return QString();
}

void TForm2::LinkClick(TObject* Sender)
{
    // The window stays open; a link nothing can open reports nothing.
    const QString address = Sender ? LinkAddress(Sender->objectName()) : QString();
    if (!address.isEmpty()) Shell().Open(address);
}

void TForm2::Button1Click(TObject*)
{
    Close();
    if (Form1) Form1->SetEnabled(true);
}

// Never refuses a close. Form1 can be null, so it is checked before it is enabled.
void TForm2::FormCloseQuery(TObject*, bool& CanClose)
{
    if (Form1) Form1->SetEnabled(true);
    CanClose = true;
}
