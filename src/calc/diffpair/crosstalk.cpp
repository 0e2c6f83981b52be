// ComboBox1 material, the geometry and signal boxes → Edit146, Edit148, Edit195, Edit203, Edit197, Edit199, Edit201, Edit7, Edit205, Edit207
#include "calc/diffpair/crosstalk.h"

#include "app/form1.h"
#include "app/globals.h"
#include "calc/diffpair/crosstalkmodel.h"
#include "calc/lengthunit.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/otherwindows.h"
#include "settings/unitswitch.h"

TForm12* Form12 = nullptr;

namespace {

QString Fr4Er() { return DecimalText(crosstalk::Materials[crosstalk::MaterialFr4].er); }

UnitRow CrosstalkLength(TEdit* input, TEdit* unitBox)
{
    UnitRow r = LengthBox(UnitOrder::Crosstalk, input, unitBox, LengthRule::L);
    r.crosstalk = true;
    return r;
}

}  // namespace

TForm12::TForm12(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    for (const crosstalk::Material& m : crosstalk::Materials) ComboBox1->AddItem(QString::fromLatin1(m.name));
    ComboBox1->SetItemIndex(crosstalk::MaterialFr4);
    MarkResults({Edit146, Edit148, Edit195, Edit203, Edit197, Edit199, Edit201, Edit7, Edit205, Edit207});
    Loaded();

    // Component, event, handler.
    OnShow = [this](TObject* s) { FormShow(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    Edit7->OnClick = [this](TObject* s) { Edit7Click(s); };
    Edit7->OnExit = [this](TObject* s) { Edit7Exit(s); };
    const TKeyEvent down = [this](TObject* s, int& k, Qt::KeyboardModifiers m) { InputKeyDown(s, k, m); };
    const TKeyPressEvent press = [this](TObject* s, QChar& k) { InputKeyPress(s, k); };
    for (TEdit* e : {Edit146, Edit148, Edit195, Edit203, Edit197, Edit199, Edit201, Edit7}) {
        e->OnKeyDown = down;
        e->OnKeyPress = press;
    }
    ComboBox1->OnKeyPress = press;  // Enter in the list only keeps quiet

    // Converted by the unit switch and the micrometre option, and solved after the main window
    // by them and by an import.
    AddOtherWindowSolve(this, [this](TObject* s) { Button1Click(s); });
    if (Form1) {
        // The dielectric constant's default in the user's decimal form, once the start-up knows it.
        Form1->StartupDefaults.push_back([this] { Edit7->SetText(Fr4Er()); });
        Form1->AddUnitRows({
            CrosstalkLength(Edit195, Edit196),
            CrosstalkLength(Edit203, Edit204),
            CrosstalkLength(Edit197, Edit198),
            CrosstalkLength(Edit199, Edit200),
            CrosstalkLength(Edit201, Edit202),
        });
    }
}

void TForm12::Button1Click(TObject*)
{
    if (SolvesHeld::Now()) return;
    // The outside callers (unit switch, micrometre option, material list) go on after a failed
    // solve here, so the error is shown where it happens.
    try {
        CalculateCrosstalk();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

void TForm12::CalculateCrosstalk()
{
    crosstalk::Inputs in;
    in.er = StrToFloat(Edit7->Text());
    if (in.er < 1) {
        ShowMessage(QStringLiteral("Minimum dielectric constant value can't be less than 1"));
        Edit7->SetText(QStringLiteral("1"));
        in.er = 1;  // below 1 the delay has no value
    }
    in.riseNs = StrToFloat(Edit146->Text());
    in.signalVolts = StrToFloat(Edit148->Text());

    const LengthUnit unit = Units::Current().Length();
    auto inches = [unit](const TEdit* box) { return ToInches(StrToFloat(box->Text()), unit); };
    in.length = inches(Edit195);
    in.height = inches(Edit197);
    in.height1 = inches(Edit199);
    in.height2 = inches(Edit201);
    in.spacing = inches(Edit203);

    if (RadioGroup1->ItemIndex() == 1) {
        in.structure = crosstalk::Structure::Stripline;
        if (!crosstalk::StriplineHeightsFit(in.height, in.height1, in.height2)) {
            ShowMessage(QStringLiteral("Conductor height (H) can't be less than others (H1 or H2)"));
            Edit197->SetText(FloatToStr(StrToFloat(Edit199->Text()) + StrToFloat(Edit201->Text())));
        }
        in.height = inches(Edit197);
    }

    const crosstalk::Result r = crosstalk::Compute(in);
    Edit205->SetText(FormatResult("%.5f dB", r.db));
    Edit207->SetText(FormatResult("%.5f Volts", r.volts));
}

void TForm12::FormShow(TObject* Sender) { Button1Click(Sender); }

void TForm12::RadioGroup1Click(TObject* Sender)
{
    const bool stripline = RadioGroup1->ItemIndex() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Label152, Label153, Edit199, Edit201, Edit200, Edit202})
        w->setVisible(stripline);
    Image29->SetVisible(!stripline);
    Image30->SetVisible(stripline);
    Button1Click(Sender);
}

void TForm12::ComboBox1Change(TObject*)
{
    // Every decimal mode fills the box: the list shows the material the solve computes with.
    const int i = ComboBox1->ItemIndex();
    if (i >= 0 && i < crosstalk::MaterialCount) {
        const crosstalk::Material& m = crosstalk::Materials[static_cast<std::size_t>(i)];
        if (m.er) Edit7->SetText(DecimalText(m.er));
    }
    // Solved twice, as the list always has; a box that holds no number ends the handler at the first.
    CalculateCrosstalk();
    CalculateCrosstalk();
}

void TForm12::Edit7Click(TObject*)
{
    Edit7->SetText(QString());
    ComboBox1->SetItemIndex(crosstalk::MaterialCustom);
}

void TForm12::Edit7Exit(TObject*)
{
    // An empty box would fail every solve; FR-4 comes back in the user's own form.
    if (!Edit7->Text().isEmpty()) return;
    ComboBox1->SetItemIndex(crosstalk::MaterialFr4);
    Edit7->SetText(Fr4Er());
}

void TForm12::InputKeyDown(TObject* Sender, int& Key, Qt::KeyboardModifiers)
{
    if (Key == VK_RETURN) Button1Click(Sender);
}

void TForm12::InputKeyPress(TObject*, QChar& Key)
{
    if (Key == QChar(u'\r')) Key = QChar();
}
