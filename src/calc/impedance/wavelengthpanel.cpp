// Edit103 period or frequency, Edit150 Er effective → Edit104 wavelength part
// "Wavelength Calculator": a fraction of the wavelength of a signal in a
// medium, and the two buttons that hand values to and from "Er Effective".
#include <algorithm>
#include <cmath>

#include "app/form1.h"
#include "calc/impedance/referencepages.h"
#include "calc/impedance/wavelength.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"

namespace {

struct UnitPlace {
    const char* text;
    int left, width;
};
constexpr UnitPlace kPeriodUnits[] = {{"ns", 138, 23}, {"ps", 138, 23}};
constexpr UnitPlace kFrequencyUnits[] = {{"GHz", 122, 42}, {"MHz", 122, 42}, {"KHz", 125, 42}, {"Hz", 137, 28}};

constexpr const char* kFractionCaptions[] = {"Full Wave Length", "3/4 Wave Length",  "5/8 Wave Length",
                                             "1/2 Wave Length",  "1/4 Wave Length",  "1/10 Wave Length",
                                             "1/15 Wave Length", "1/16 Wave Length", "1/20 Wave Length"};

wavelength::InputMethod MethodOf(const TRadioGroup* group)
{
    return group->ItemIndex() == 1 ? wavelength::InputMethod::Frequency : wavelength::InputMethod::Period;
}

}  // namespace

// The same page as the Er Effective panel's button.
const QString TForm1::ErEffectivePage = QString::fromLatin1(ErEffectiveInformationPage);
const QString TForm1::WavelengthPage = QStringLiteral("https://www.quillonpcbdesign.com/references/wavelength");

void TForm1::SetUpWavelengthPanel()
{
    Ui::WavelengthPanel::setupUi(GroupBox22);
    MarkResults({Edit104});

    // Component, event, handler.
    RadioGroup22->OnClick = [this](TObject* s) { RadioGroup22Click(s); };
    RadioGroup21->OnClick = [this](TObject* s) { RadioGroup21Click(s); };
    TrackBar4->OnChange = [this](TObject* s) { TrackBar4Change(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };  // on the Er Effective panel
    Button7->OnClick = [this](TObject* s) { Button7Click(s); };
    Button8->OnClick = [this](TObject* s) { Button8Click(s); };
    Button9->OnClick = [this](TObject* s) { Button9Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit103, Edit150});
}

void TForm1::RadioGroup22Click(TObject* Sender)
{
    // Each method has its own unit list; the typed number is not converted.
    if (RadioGroup22->ItemIndex() == 0) {
        Label220->SetCaption(QStringLiteral("Period"));
        RadioGroup21->SetItems({QStringLiteral("ns"), QStringLiteral("ps")});
        RadioGroup21->SetItemIndex(0);
        RadioGroup21->SetHint(QStringLiteral("Select units for time."));
        Edit103->SetHint(QStringLiteral("Enter the signal period."));
    } else if (RadioGroup22->ItemIndex() == 1) {
        Label220->SetCaption(QStringLiteral("Frequency"));
        RadioGroup21->SetItems(
            {QStringLiteral("GHz"), QStringLiteral("MHz"), QStringLiteral("KHz"), QStringLiteral("Hz")});
        RadioGroup21->SetItemIndex(1);
        RadioGroup21->SetHint(QStringLiteral("Select units for frequency."));
        Edit103->SetHint(QStringLiteral("Enter the signal frequency."));
    }
    if (!WavelengthHandOff) Solve(Sender);
}

void TForm1::RadioGroup21Click(TObject* Sender)
{
    const int item = RadioGroup21->ItemIndex();
    const bool frequency = MethodOf(RadioGroup22) == wavelength::InputMethod::Frequency;
    if (item >= 0 && item < (frequency ? 4 : 2)) {
        const UnitPlace& u = frequency ? kFrequencyUnits[item] : kPeriodUnits[item];
        Edit280->SetText(QString::fromLatin1(u.text));
        Edit280->SetLeft(u.left);
        Edit280->SetWidth(u.width);
    }
    if (!WavelengthHandOff) Solve(Sender);
}

void TForm1::TrackBar4Change(TObject* Sender)
{
    Label222->SetCaption(QString::fromLatin1(kFractionCaptions[std::clamp(TrackBar4->Position(), 0, 8)]));
    Solve(Sender);
}

void TForm1::SolveWavelength()
{
    const double k = wavelength::Fraction(TrackBar4->Position());
    const double typed = StrToFloat(Edit103->Text());
    const double f = wavelength::SignalMHz(typed, MethodOf(RadioGroup22), RadioGroup21->ItemIndex());
    const double ee = StrToFloat(Edit150->Text());
    const bool metric = Units::Current().metric;
    // A period or frequency of zero or less, or an Er of zero or less, has no wavelength.
    if (!(typed > 0) || !(ee > 0)) {
        Edit104->SetText(QStringLiteral("N/A"));
        return;
    }
    Edit104->SetText(FormatResult(metric ? "%.5f cm" : "%.5f Inches", wavelength::WavelengthPart(f, ee, k, metric)));
}

void TForm1::Button4Click(TObject* Sender)
{
    // The Er Effective box takes MHz: a period or another unit is converted first. A text that
    // gives no frequency (not a number, a zero period) goes over as typed, for that tab's own
    // solve to judge, rather than as an "INF" no box can read back.
    QString text = Edit103->Text();
    const wavelength::InputMethod method = MethodOf(RadioGroup22);
    const int unit = RadioGroup21->ItemIndex();
    double typed = 0;
    if ((method == wavelength::InputMethod::Period || unit != 1) && TryStrToFloat(text, typed)) {
        const double mhz = wavelength::SignalMHz(typed, method, unit);
        if (std::isfinite(mhz)) text = FloatToStr(mhz);
    }
    Edit224->SetText(text);
    ErEffective1Click(Sender);
}

void TForm1::Button5Click(TObject* Sender)
{
    // The frequency handed over is read as MHz: put the method and unit in place without solving here.
    WavelengthHandOff = true;
    RadioGroup22->SetItemIndex(1);
    RadioGroup21->SetItemIndex(1);
    WavelengthHandOff = false;
    Edit103->SetText(Edit224->Text());
    // The box reads it back: the user's own form (a comma-mode result has no point left to change).
    Edit150->SetText(DecimalText(Edit221->Text()));
    WavelengthCalculator1Click(Sender);
}

void TForm1::Button7Click(TObject*) { Shell().Open(WavelengthPage); }
void TForm1::Button8Click(TObject*) { Shell().Open(ErEffectivePage); }
void TForm1::Button9Click(TObject*) { Shell().Open(SpeedOfLightPage); }
