// Edit85 temperature → Edit84; distance, gain and power, complex and angle inputs → Edit81, Edit142, Edit143, Edit175, Edit166, Edit177, Edit217, Edit218, Edit220
// Conversion Calculator: temperature, distance, gain and power, complex numbers and angles.
#include "app/form1.h"
#include "app/globals.h"
#include "calc/utility/conversionpages.h"
#include "settings/decimalcomma.h"
#include "calc/utility/unitconverters.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"

using namespace unitconverters;

namespace {

// Captions and hints of the complex-number group: rectangular to polar, then polar to rectangular.
struct ComplexTexts {
    // The tables below fill these fields by position, so their order is fixed: in1 and in2 caption
    // the two entries, out1 and out2 the two results, and hint1 to hint4 follow that same
    // sequence.
    const char *group, *in1, *in2, *out1, *out2, *hint1, *hint2, *hint3, *hint4;
};
// Row 0 serves while CheckBox3 is clear and row 1 while it is checked, matching the branch that
// SolveConversions takes.
constexpr ComplexTexts kComplex[2] = {
    {" Rectangular to Polar Conversion ", "Real Value", "j Value", "Magnitude", "Angle (Degrees)",
     "Enter the real value of the complex number.", "Enter the j vlaue of the complex number.",
     "Converted magnitude in Polar form.", "Converted angle, in degrees, in Polar form."},
    {" Polar to Rectangular Conversion ", "Magnitude", "Angle (Degrees)", "Real Value", "j Value",
     "Enter the magnitude to be converted.", "Enter the angle, in degrees, to be converted.",
     "Converted real value in rectangular form.", "Converted j value in rectangular form."},
};

struct AngleTexts {
    const char *in, *out, *hintIn, *hintOut;
};
// The row number is the checked state of CheckBox2, which also picks the factor in
// SolveConversions.
constexpr AngleTexts kAngle[2] = {
    {"Degrees", "Radians", "Enter the degrees value to be converted to radians.",
     "Converted angle in radians from degrees."},
    {"Radians", "Degrees", "Enter the radian value to be converted to degrees.",
     "Converted angle in degrees from radians."},
};

QString Q(const char* s) { return QString::fromUtf8(s); }

// Ties a unit caption to the unit setting with no entry box, so the row swaps a text and converts
// no number. The metric caption is passed twice because both metric units show the same text.
UnitRow Relabel(TEdit* unitBox, const char* imperial, const char* metric)
{
    // Rule M keeps the micrometre option away from these boxes.
    return LengthBox(UnitOrder::DistanceToConvert, nullptr, unitBox, LengthRule::M, imperial, metric, metric);
}

}  // namespace

void TForm1::SetUpConversionPanel()
{
    // This has to come first, since it creates the boxes and buttons that the rest of the function
    // uses.
    Ui::ConversionPanel::setupUi(GroupBox7);
    // Starting values for the angle that BitBtn4Click copies; SolveConversions replaces one or the
    // other, depending on CheckBox3.
    PolarAngleText.clear();
    PolarInputAngle = 0;
    MarkResults({Edit84, Edit81, Edit142, Edit143, Edit175, Edit166, Edit177, Edit217, Edit218, Edit220});

    // Component, event, handler.
    CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
    Button6->OnClick = [this](TObject* s) { Button6Click(s); };
    Button12->OnClick = [this](TObject* s) { Button12Click(s); };
    Button13->OnClick = [this](TObject* s) { Button13Click(s); };
    Button14->OnClick = [this](TObject* s) { Button14Click(s); };
    Button19->OnClick = [this](TObject* s) { Button19Click(s); };
    // These nine are exactly the boxes SolveConversions reads, so a new entry box has to be added
    // here too.
    BindEnterKeys(EnterKey::SolveAndSwallow,
                  {Edit80, Edit85, Edit167, Edit174, Edit176, Edit215, Edit216, Edit219, Edit402});

    // Only Edit80 has its number converted when the units change. The temperature entry, Edit85,
    // is in no row: a typed 25 stays 25 and is then read as °C instead of °F. Result captions run
    // opposite to the entry's, so an entry in mils has a result in mm.
    AddUnitRows({
        LengthBox(UnitOrder::DistanceToConvert, Edit80, Edit82, LengthRule::M, "mils", "mm", "mm"),
        Relabel(Edit83, "mm", "mils"),
        Relabel(Edit144, "in", "um"),
        Relabel(Edit145, "um", "in"),
        Relabel(Edit86, "°F", "°C"),
        Relabel(Edit87, "°C", "°F"),
    });
}

// Works out all groups in one pass. The direction of the temperature and distance groups comes
// from the unit setting, that of the complex and angle groups from their check boxes, and not from
// any caption.
void TForm1::SolveConversions()
{
    const bool metric = Units::Current().metric;

    const double t = StrToFloat(Edit85->Text());
    Edit84->SetText(FormatResult("%0.2f", metric ? FahrenheitFromCelsius(t) : CelsiusFromFahrenheit(t)));

    const Distances d = ConvertDistance(StrToFloat(Edit80->Text()), metric);
    Edit81->SetText(FormatResult(metric ? "%.2f" : "%.4f", d.first));
    Edit142->SetText(FormatResult("%.4f", d.second));
    Edit143->SetText(FormatResult("%.4f", d.third));

    const double gain = StrToFloat(Edit167->Text());
    const double attenuator = StrToFloat(Edit402->Text());
    // Kept unrounded because it is used twice: shown here, and multiplied by the voltage entry
    // Edit176 further down.
    const double voltageGain = VoltageGain(gain);
    Edit166->SetText(FormatResult("%.4f", voltageGain));
    const double level = OutputLevelDbm(StrToFloat(Edit174->Text()), gain, attenuator);
    Edit175->SetText(FormatResult("%.2f", level));
    // The power is derived from the unrounded level, not from the two decimals shown in Edit175.
    // Its format comes back with the value, so the two must be used together.
    const Power power = PowerOfLevel(level);
    Label56->SetCaption(FormatResult(power.format, power.value));
    Edit177->SetText(FormatResult("%.4f", StrToFloat(Edit176->Text()) * voltageGain));

    if (!CheckBox3->Checked()) {
        const double re = StrToFloat(Edit215->Text());
        const double im = StrToFloat(Edit216->Text());
        const Polar p = ToPolar(re, im);
        Edit217->SetText(FormatResult("%.4f", p.magnitude));
        // Kept with a decimal point, apart from the shown text, which follows the decimal-comma
        // rule; BitBtn4Click applies that rule itself. Entries 3 and 4 give magnitude 5.0000 and
        // the text 53.1301.
        PolarAngleText = Format("%.4f", p.degrees);
        Edit218->SetText(FormatResult("%.4f", p.degrees));
    } else {
        const double magnitude = StrToFloat(Edit215->Text());
        // Here the angle is an entry, so the number itself is kept for BitBtn4Click, without
        // rounding to four decimals. Magnitude 10 at 30 degrees gives 8.6603 and 5.0000.
        PolarInputAngle = StrToFloat(Edit216->Text());
        const Rectangular r = ToRectangular(magnitude, PolarInputAngle);
        Edit217->SetText(FormatResult("%.4f", r.re));
        Edit218->SetText(FormatResult("%.4f", r.im));
    }

    const double angle = StrToFloat(Edit219->Text());
    // With CheckBox2 clear, 180 gives 3.1416; with it checked, 1 gives 57.2958.
    Edit220->SetText(FormatResult("%.4f", angle * (CheckBox2->Checked() ? RadiansToDegrees : DegreesToRadians)));
}

// Switches the captions and hints, then solves. The entries are left as typed and only change
// meaning: 3 and 4 as real and j values become magnitude 3 at 4 degrees.
void TForm1::CheckBox3Click(TObject* Sender)
{
    const ComplexTexts& t = kComplex[CheckBox3->Checked() ? 1 : 0];
    GroupBox21->SetCaption(Q(t.group));
    Label178->SetCaption(Q(t.in1));
    Label179->SetCaption(Q(t.in2));
    Label180->SetCaption(Q(t.out1));
    Label181->SetCaption(Q(t.out2));
    Edit215->SetHint(Q(t.hint1));
    Edit216->SetHint(Q(t.hint2));
    Edit217->SetHint(Q(t.hint3));
    Edit218->SetHint(Q(t.hint4));
    Solve(Sender);
}

void TForm1::CheckBox2Click(TObject* Sender)
{
    const AngleTexts& t = kAngle[CheckBox2->Checked() ? 1 : 0];
    Label184->SetCaption(Q(t.in));
    Label185->SetCaption(Q(t.out));
    Edit219->SetHint(Q(t.hintIn));
    Edit220->SetHint(Q(t.hintOut));
    Solve(Sender);
}

// Hands the complex group's angle to the angle converter. It takes the angle stored by the latest
// solve in the current mode: the computed one for rectangular to polar, the entered one for polar
// to rectangular.
void TForm1::BitBtn4Click(TObject* Sender)
{
    // The angle always arrives in degrees: a checked swap is undone first (its handler solves).
    CheckBox2->SetChecked(false);
    // The box reads it back: the user's own form (the general number text has the user's separator).
    Edit219->SetText(CheckBox3->Checked() ? FloatToStr(PolarInputAngle) : DecimalText(PolarAngleText));
    // The solve caused by clearing the check box ran before the new angle was in place, so the
    // radians have to be worked out again.
    Solve(Sender);
}

// This button and the four below only open a reference page; they read no entry and start no
// solve.
void TForm1::Button6Click(TObject*) { Shell().Open(QString::fromLatin1(SiPrefixesPage)); }
void TForm1::Button12Click(TObject*) { Shell().Open(QString::fromLatin1(DbmChartPage)); }
void TForm1::Button13Click(TObject*) { Shell().Open(QString::fromLatin1(OhmsLawPage)); }
void TForm1::Button14Click(TObject*) { Shell().Open(QString::fromLatin1(CapacitorChartPage)); }
void TForm1::Button19Click(TObject*) { Shell().Open(QString::fromLatin1(ParallelResistorPage)); }
