// Edit19 rise time, Edit43 propagation speed → Edit22 bandwidth, Edit44 Sr, Edit24 maximum length, Edit23 wavelength, Edit47 fraction, Edit45 maximum length
// "Bandwidth && Max Conductor Length": from a rise time or a frequency to the
// bandwidth, the wavelength in air and the longest conductor that needs no
// transmission-line treatment.
#include <algorithm>

#include "app/form1.h"
#include "calc/impedance/bandwidth.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"

namespace {

// Shown in place of results that have no meaning for the typed value, so that infinities or
// negative lengths never reach the boxes.
const QString kNotApplicable = QStringLiteral("N/A");

struct UnitPlace {
    const char* text;
    int left, width;
};
// " f Units " items: the unit box's text and place.
constexpr UnitPlace kFrequencyUnits[] = {{"GHz", 131, 42}, {"MHz", 131, 42}, {"KHz", 134, 42}, {"Hz", 146, 28}};

struct FactorText {
    const char* point;
    const char* comma;
};
// Row order must match the rise factors in bandwidth.cpp: the slider position indexes both tables,
// one for the text and one for the number.
constexpr FactorText kRiseFactorTexts[] = {{"0.2Sr", "0,2Sr"},   {"0.25Sr", "0,25Sr"}, {"0.3Sr", "0,3Sr"},
                                           {"0.35Sr", "0,35Sr"}, {"0.4Sr", "0,4Sr"},   {"0.45Sr", "0,45Sr"},
                                           {"0.5Sr", "0,5Sr"}};
// Same order as the wavelength fractions in bandwidth.cpp. These texts hold no decimal separator,
// so they need no comma form.
constexpr const char* kFractionTexts[] = {"1/4", "1/7", "1/10", "1/20"};

}  // namespace

const QString TForm1::SpeedOfLightPage = QStringLiteral("https://www.quillonpcbdesign.com/references/speed-of-light");

void TForm1::SetUpBandwidthPanel()
{
    // Has to come first, since the lines below use the widgets it sets up.
    Ui::BandwidthPanel::setupUi(GroupBox6);
    MarkResults({Edit22, Edit43, Edit24, Edit23, Edit45});

    // Component, event, handler.
    RadioGroup12->OnClick = [this](TObject* s) { RadioGroup12Click(s); };
    RadioGroup20->OnClick = [this](TObject* s) { RadioGroup20Click(s); };
    TrackBar2->OnChange = [this](TObject* s) { TrackBar2Change(s); };
    TrackBar3->OnChange = [this](TObject* s) { TrackBar3Change(s); };
    Button10->OnClick = [this](TObject* s) { Button10Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit19});
    BindEnterKeys(EnterKey::SwallowOnly, {Edit22});
}

// Switches the panel between rise time (item 0) and frequency (item 1). Edit19 serves as the input
// for both, so its default, caption, unit and hint change together before the closing Solve reads
// it.
void TForm1::RadioGroup12Click(TObject* Sender)
{
    // Each method starts from its own default number; the typed one is not converted.
    if (RadioGroup12->ItemIndex() == 0) {
        Edit19->SetText(QStringLiteral("1"));
        RadioGroup20->Hide();
        Label30->SetCaption(QStringLiteral("Signal Risetime"));
        Edit279->SetText(QStringLiteral("ns"));
        Edit279->SetLeft(146);
        Edit279->SetWidth(28);
        GroupBox41->Show();
        // The microstrip or stripline choice matters only here, since the rise distance depends on
        // it; the frequency method uses no dielectric constant and disables it.
        RadioGroup3->SetEnabled(true);
        Edit19->SetHint(QStringLiteral("Enter the signal risetime."));
    } else if (RadioGroup12->ItemIndex() == 1) {
        Edit19->SetText(QStringLiteral("100"));
        RadioGroup20->Show();
        // Keeps the unit selection in step with the default of 100 and the MHz text set below;
        // SolveBandwidth scales the number by this index, not by the text in Edit279.
        RadioGroup20->SetItemIndex(1);
        Label30->SetCaption(QStringLiteral("Frequency"));
        Edit279->SetText(QStringLiteral("MHz"));
        Edit279->SetLeft(132);
        Edit279->SetWidth(42);
        GroupBox41->Hide();
        RadioGroup3->SetEnabled(false);
        Edit19->SetHint(QStringLiteral("Enter the signal frequency."));
    }
    Solve(Sender);
}

// Changing the unit reinterprets the typed number instead of converting it: 100 under MHz becomes
// 100 GHz when GHz is picked.
void TForm1::RadioGroup20Click(TObject* Sender)
{
    const int item = RadioGroup20->ItemIndex();
    // With no item selected (-1) the unit box keeps its text and place, though the solve still
    // runs.
    if (item >= 0 && item < 4) {
        const UnitPlace& u = kFrequencyUnits[item];
        Edit279->SetText(QString::fromLatin1(u.text));
        Edit279->SetLeft(u.left);
        Edit279->SetWidth(u.width);
    }
    Solve(Sender);
}

void TForm1::TrackBar2Change(TObject* Sender)
{
    // Clamped like RiseDistanceFactor, so text and number agree even outside the range: position 7
    // shows 0.5Sr and calculates with 0.5.
    const FactorText& t = kRiseFactorTexts[std::clamp(TrackBar2->Position(), 0, 6)];
    // Edit44 only displays the factor; SolveBandwidth takes it from the slider position, so this
    // text is never parsed there.
    Edit44->SetText(Twin(QString::fromLatin1(t.point), QString::fromLatin1(t.comma)));
    Solve(Sender);
}

void TForm1::TrackBar3Change(TObject* Sender)
{
    Edit47->SetText(QString::fromLatin1(kFractionTexts[std::clamp(TrackBar3->Position(), 0, 3)]));
    Solve(Sender);
}

void TForm1::Button10Click(TObject*) { Shell().Open(SpeedOfLightPage); }

// Reads the controls, lets the bandwidth functions calculate and writes the formatted results. The
// frequency method fills only Edit23 and Edit45; Edit22, Edit24 and Edit43 keep what the last
// rise-time solve wrote.
void TForm1::SolveBandwidth()
{
    const double riseFactor = bandwidth::RiseDistanceFactor(TrackBar2->Position());
    const double fraction = bandwidth::WavelengthFraction(TrackBar3->Position());
    const bool metric = Units::Current().metric;
    // Chosen from the same flag that is passed to the calculation, so the printed unit matches the
    // one the lengths were computed in.
    const char* lengthFormat = metric ? "%.5f cm" : "%.5f Inches";

    if (RadioGroup12->ItemIndex() == 0) {
        const double risetime = StrToFloat(Edit19->Text());
        double er = StrToFloat(Edit7->Text());
        // An Er of 0.5, for instance, is reported, replaced by 1 in the box and then calculated as
        // 1.
        if (er < 1) {
            ShowMessage(QStringLiteral("Minimum dielectric constant value can't be less than 1"));
            // Written before Solve, so that a solve reading Edit7 again finds 1 and does not
            // repeat the message.
            Edit7->SetText(QStringLiteral("1"));
            Solve(nullptr);
            // The local copy was read before the box was corrected, so it needs the same change
            // for the rest of this pass.
            er = 1;
        }
        // Item 1 alone means stripline; every other index, including no selection, counts as
        // microstrip.
        const auto circuit = RadioGroup3->ItemIndex() == 1 ? bandwidth::PassiveCircuit::Stripline
                                                           : bandwidth::PassiveCircuit::Microstrip;
        const bandwidth::RiseTimeResult r =
            bandwidth::FromRiseTime(risetime, er, circuit, riseFactor, fraction, metric);
        // A rise time of zero or less has no bandwidth and no lengths; the speed depends on Er alone.
        const bool timed = risetime > 0;
        Edit22->SetText(timed ? FormatResult("%.5f MHz", r.bandwidthMHz) : kNotApplicable);
        Edit23->SetText(timed ? FormatResult(lengthFormat, r.wavelength) : kNotApplicable);
        Edit24->SetText(timed ? FormatResult(lengthFormat, r.riseLength) : kNotApplicable);
        Edit43->SetText(FormatResult("%.3f m/s", r.speed));
        Edit45->SetText(timed ? FormatResult(lengthFormat, r.wavelengthLength) : kNotApplicable);
    } else if (RadioGroup12->ItemIndex() == 1) {
        // Scaled to MHz first, so one calculation serves all units: 2 with GHz selected becomes
        // 2000.
        const double f = bandwidth::FrequencyMHz(StrToFloat(Edit19->Text()), RadioGroup20->ItemIndex());
        const bandwidth::FrequencyResult r = bandwidth::FromFrequency(f, fraction, metric);
        // Nor has a frequency of zero or less a wavelength.
        Edit23->SetText(f > 0 ? FormatResult(lengthFormat, r.wavelength) : kNotApplicable);
        Edit45->SetText(f > 0 ? FormatResult(lengthFormat, r.wavelengthLength) : kNotApplicable);
    }
}
