// Edit270 frequency, Edit271 capacitance, Edit272 inductance → Edit273 Xc, Edit274 Xl, Edit275 resonance
// "XL-XC Reactance": capacitive and inductive reactance at one frequency and the
// resonant frequency of the pair, each input in the unit of its own selector.
#include "app/form1.h"
#include "calc/utility/reactance.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"

namespace {

struct UnitPlace {
    const char* text;
    int left, width;  // -1: the box stays where it is
};
constexpr UnitPlace kFrequencyUnits[] = {{"GHz", 124, 42}, {"MHz", 124, 42}, {"KHz", 127, 42}, {"Hz", 139, 28}};
constexpr UnitPlace kCapacitanceUnits[] = {{"uF", -1, -1}, {"nF", -1, -1}, {"pF", -1, -1}};
constexpr UnitPlace kInductanceUnits[] = {{"mH", 134, 32}, {"uH", 139, 30}, {"nH", 139, 30}};

template <size_t N>
void ShowUnit(TEdit* box, const UnitPlace (&places)[N], int item)
{
    if (item < 0 || item >= static_cast<int>(N)) return;
    const UnitPlace& p = places[item];
    box->SetText(QString::fromLatin1(p.text));
    if (p.left >= 0) {
        box->SetLeft(p.left);
        box->SetWidth(p.width);
    }
}

}  // namespace

void TForm1::SetUpReactancePanel()
{
    Ui::ReactancePanel::setupUi(GroupBox48);
    MarkResults({Edit273, Edit274, Edit275});

    // Component, event, handler.
    RadioGroup19->OnClick = [this](TObject* s) { RadioGroup19Click(s); };
    RadioGroup17->OnClick = [this](TObject* s) { RadioGroup17Click(s); };
    RadioGroup18->OnClick = [this](TObject* s) { RadioGroup18Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit270, Edit271, Edit272});
}

// The typed number is kept: it is read again in the new unit.
void TForm1::RadioGroup19Click(TObject* Sender)
{
    ShowUnit(Edit278, kFrequencyUnits, RadioGroup19->ItemIndex());
    Solve(Sender);
}

void TForm1::RadioGroup17Click(TObject* Sender)
{
    ShowUnit(Edit276, kCapacitanceUnits, RadioGroup17->ItemIndex());
    Solve(Sender);
}

void TForm1::RadioGroup18Click(TObject* Sender)
{
    ShowUnit(Edit277, kInductanceUnits, RadioGroup18->ItemIndex());
    Solve(Sender);
}

void TForm1::SolveReactance()
{
    const double hertz = reactance::Hertz(StrToFloat(Edit270->Text()), RadioGroup19->ItemIndex());
    const double farads = reactance::Farads(StrToFloat(Edit271->Text()), RadioGroup17->ItemIndex());
    Edit273->SetText(FormatResult("%.4f Ohms", reactance::CapacitiveReactance(hertz, farads)));
    const double henries = reactance::Henries(StrToFloat(Edit272->Text()), RadioGroup18->ItemIndex());
    Edit274->SetText(FormatResult("%.4f Ohms", reactance::InductiveReactance(hertz, henries)));
    Edit275->SetText(FormatResult("%.4f Hz", reactance::ResonantFrequency(farads, henries)));
}
