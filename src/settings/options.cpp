#include "settings/options.h"

#include <QDesktopServices>
#include <QIcon>
#include <QUrl>
#include <algorithm>

#include "app/form1.h"
#include "gui/numconv.h"
#include "gui/registry.h"
#include "settings/otherwindows.h"
#include "settings/settingsstore.h"
#include "settings/themes.h"

TForm6* Form6 = nullptr;

namespace {

void SwallowEnter(QChar& Key)
{
    if (Key == QChar(u'\r')) Key = QChar();
}

}  // namespace

TForm6::TForm6(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);

    // A white window whatever the theme; the text on it stays dark to match.
    QPalette white = ClientArea->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    ClientArea->setPalette(white);
    ClientArea->setAutoFillBackground(true);
    Panel1->SetColor(QColor(0x1b, 0x2f, 0x55));
    BitBtn1->setIcon(QIcon(QStringLiteral(":/images/help-button.svg")));
    // A check box answers clicks on its mark and caption only; it is no wider than they are.
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3})
        box->SetWidth(std::min(box->Width(), box->sizeHint().width()));

    Loaded();
    BindEvents();
    RunHandler([this] { FormCreate(this); });
}

// Component, event, handler.
void TForm6::BindEvents()
{
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    RadioGroup2->OnClick = [this](TObject* s) { RadioGroup2Click(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
    cbxVclStyles->OnChange = [this](TObject* s) { cbxVclStylesChange(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    Edit1->OnKeyPress = [this](TObject* s, QChar& k) { Edit1KeyPress(s, k); };
    Edit2->OnKeyPress = [this](TObject* s, QChar& k) { Edit2KeyPress(s, k); };
    CheckBox1->OnKeyPress = [this](TObject* s, QChar& k) { CheckBox1KeyPress(s, k); };
    CheckBox3->OnKeyPress = [this](TObject* s, QChar& k) { CheckBox3KeyPress(s, k); };
}

void TForm6::FormCreate(TObject*)
{
    cbxVclStyles->SetItems(ThemeNames());
    cbxVclStyles->SetItemIndex(static_cast<int>(ThemeNames().indexOf(ActiveThemeName())));
    QString stored;
    try {
        stored = ReadSettings({QStringLiteral("Trellan_Theme")}).value(QStringLiteral("Trellan_Theme"));
    } catch (const Exception&) {
        // A value of another type takes the default like a missing one: the window must be built.
    }
    if (stored.isEmpty()) stored = QStringLiteral("2");
    int index = 2;
    if (!TryStrToInt(stored, index)) index = 2;
    if (index >= 0 && index < cbxVclStyles->ItemCount()) cbxVclStyles->SetItemIndex(index);
    ApplyChosenTheme(false);
}

void TForm6::FormShow(TObject*) { ShowEtchPicture(RadioGroup2->ItemIndex()); }

void TForm6::FormCloseQuery(TObject*, bool& CanClose)
{
    if (Form1) Form1->SetEnabled(true);
    CanClose = true;
}

void TForm6::ShowEtchPicture(int item)
{
    Image68->SetVisible(item == 0);
    Image73->SetVisible(item == 1);
    Image69->SetVisible(item == 2);
}

void TForm6::RadioGroup1Click(TObject* Sender)
{
    const int item = RadioGroup1->ItemIndex();
    if (item < 0 || item > 2) return;
    // The conductor panel's mode text, modifier inputs and selectors follow the version;
    // relabelling its width/current row ends with a solve.
    Form1->ShowCurrentModel(item);
    Form1->ShowViaCurrentModel(item);
    Form1->swap_current_width_labels(Sender);
    StoreSetting(QStringLiteral("IPC_Version"), IntToStr(item));
}

void TForm6::RadioGroup2Click(TObject* Sender)
{
    const int item = RadioGroup2->ItemIndex();
    if (item < 0 || item > 2) return;
    Form1->ShowEtchFactor(item);
    Form1->ShowFusingEtchFactor(item);
    ShowEtchPicture(item);
    // Hiding and showing the group repaints it with the new picture at once.
    RadioGroup2->Hide();
    RadioGroup2->Show();
    StoreSetting(QStringLiteral("Derating"), IntToStr(item));
    Form1->Solve(Sender);
}

void TForm6::CheckBox2Click(TObject* Sender)
{
    // The stored sense is the opposite of the box: "1" means the via height counts.
    StoreSetting(QStringLiteral("Via_Height_Enable"), CheckBox2->Checked() ? QStringLiteral("0") : QStringLiteral("1"));
    Form1->Solve(Sender);
}

void TForm6::CheckBox3Click(TObject* Sender)
{
    // The option only means something in metric units; in imperial units it takes
    // effect at the next switch to metric.
    if (Form1->RadioGroup6->ItemIndex() == 1) {
        const bool microns = CheckBox3->Checked();
        try {
            Form1->ConvertMicrometres(microns);
        } catch (...) {
            // No box was converted: the option goes back to the unit they all still hold.
            const TNotifyEvent handler = std::move(CheckBox3->OnClick);
            CheckBox3->OnClick = nullptr;
            CheckBox3->SetChecked(!microns);
            CheckBox3->OnClick = handler;
            throw;
        }
        StoreSetting(QStringLiteral("Microns"), microns ? QStringLiteral("1") : QStringLiteral("0"));
    }
    Form1->Solve(Sender);
    SolveOtherWindows(Sender);
}

void TForm6::StoreAspectRatioLimit(const TEdit* box, const QString& name, TObject* Sender)
{
    // Stored as the general number text of the value read ("010" is stored as "10").
    StoreSetting(name, FloatToStr(StrToFloat(box->Text())));
    Form1->Solve(Sender);
}

void TForm6::Edit1Change(TObject* Sender) { StoreAspectRatioLimit(Edit1, QStringLiteral("TH_Via_AR_Setting"), Sender); }

void TForm6::Edit2Change(TObject* Sender) { StoreAspectRatioLimit(Edit2, QStringLiteral("UVia_AR_Setting"), Sender); }

void TForm6::cbxVclStylesChange(TObject*) { ApplyChosenTheme(true); }

void TForm6::ApplyChosenTheme(bool createKey)
{
    const int index = cbxVclStyles->ItemIndex();
    ApplyTheme(cbxVclStyles->Text());
    if (Form1) Form1->Label363->SetCaption(IntToStr(index));  // the main window's hidden copy
    // At creation a missing key stays missing, so a start without any settings
    // still finds no key when it checks the store's state; the choice it would
    // hold is the default one.
    if (createKey || TRegistry().KeyExists(SettingsKey)) StoreSetting(QStringLiteral("Trellan_Theme"), IntToStr(index));
    Close();
}

void TForm6::Button1Click(TObject* Sender)
{
    Close();
    Form1->SetEnabled(true);
    Form1->Solve(Sender);
}

QString TForm6::HelpAddress()
{
    return QStringLiteral("https://") + MakerWebAddress + QStringLiteral("/pcb-trellan/help/program-options");
}

void TForm6::BitBtn1Click(TObject*) { QDesktopServices::openUrl(QUrl(HelpAddress())); }

void TForm6::Edit1KeyPress(TObject*, QChar& Key) { SwallowEnter(Key); }
void TForm6::Edit2KeyPress(TObject*, QChar& Key) { SwallowEnter(Key); }
void TForm6::CheckBox1KeyPress(TObject*, QChar& Key) { SwallowEnter(Key); }
void TForm6::CheckBox3KeyPress(TObject*, QChar& Key) { SwallowEnter(Key); }
