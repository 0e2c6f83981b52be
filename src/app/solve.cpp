// The solve cycle: temperature checks, conductor temperature, wire voltage
// drop, the current calculator's routine, and the store of the temperatures.
#include "app/calculators.h"
#include "app/globals.h"
#include "app/form1.h"
#include "gui/application.h"
#include "settings/decimalcomma.h"
#include "settings/settingsstore.h"

namespace {

void Inform(const QString& text) { ShowMessage(text); }

// A temperature truncated toward zero as a bar's position; a value beyond the bar's range (the
// checks that follow put it back) stops at the bar's end instead of overflowing the cast.
int BarPosition(const TProgressBar& bar, double value)
{
    // Both tests are written negated so that a NaN, which fails every ordered comparison, returns
    // here instead of reaching the cast.
    if (!(value >= bar.Min())) return bar.Min();
    if (!(value <= bar.Max())) return bar.Max();
    return static_cast<int>(value);
}

}  // namespace

// UpDown1 and UpDown6 share the temperature rise handlers, while UpDown2 drives the ambient
// temperature.
void TForm1::BindSolveCycleEvents()
{
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    UpDown1->OnClick = [this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); };
    UpDown6->OnClick = [this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); };
    UpDown2->OnClick = [this](TObject* s, TUDBtnType b) { UpDown2Click(s, b); };
    UpDown1->OnChanging = [this](TObject* s, bool& a) { UpDown1Changing(s, a); };
    UpDown6->OnChanging = [this](TObject* s, bool& a) { UpDown1Changing(s, a); };
    UpDown2->OnChanging = [this](TObject* s, bool& a) { UpDown2Changing(s, a); };
    Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
    Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
    UpDown2->OnExit = [this](TObject* s) { UpDown2Exit(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit1, Edit2, Edit227});
}

// The order matters: the two checks set TempRise and AmbientTemp, their sum needs both, and the
// calculator's routine runs once all three are current.
void TForm1::Solve(TObject*)
{
    // A held solve is dropped, not queued: it leaves the counter, the boxes and the settings
    // untouched.
    if (SolvesHeld::Now()) return;
    ++SolveCycles;
    if (Edit85->Text().isEmpty()) Edit85->SetText(QStringLiteral("0"));
    if (Edit80->Text().isEmpty()) Edit80->SetText(QStringLiteral("0"));
    CheckTempRise();
    CheckAmbientTemp();
    UpdateConductorTemperature();
    UpdateWireVoltageDrop();
    Dispatch(CurrentCalculator);
    // Read after the checks, which may have rewritten the boxes: an entry of 250 is stored as 200.
    TempRiseSetting = Edit1->Text();
    AmbientTempSetting = Edit2->Text();
    StoreSettings(QStringLiteral("Temperature_R"), TempRiseSetting, QStringLiteral("Temperature_A"),
                  AmbientTempSetting);
}

// The routine of the calculator shown; a calculator without a row runs none.
void TForm1::Dispatch(Calculator c)
{
    for (const CalculatorRow& row : CalculatorTable())
        if (row.calculator == c) (this->*row.solve)();
}

// Leaves TempRise above 0 and at most 200, with the box rewritten to match. An entry of 0 or less
// becomes 1, while 0.5 stays.
void TForm1::CheckTempRise()
{
    TempRise = StrToFloat(Edit1->Text());
    if (TempRise > 200) {
        Inform(QStringLiteral("Maximum temperature rise can't be greater than 200C"));
        Edit1->SetText(QStringLiteral("200"));
        TempRise = 200;
    }
    if (TempRise <= 0) {
        Inform(QStringLiteral("Minimum temperature rise can't be less than 0C"));
        Edit1->SetText(QStringLiteral("1"));
        TempRise = 1;
    }
    ProgressBar1->SetPosition(BarPosition(*ProgressBar1, TempRise));
    // A rise is a difference between temperatures, so it is scaled without the offset of 32: 20C
    // shows as 36.0.
    Label2->SetCaption(FormatResult("%0.1f", TempRise * 1.8));
}

void TForm1::CheckAmbientTemp()
{
    AmbientTemp = StrToFloat(Edit2->Text());
    if (AmbientTemp > 200) {
        Inform(QStringLiteral("Maximum ambient temperature can't be greater than 200C"));
        Edit2->SetText(QStringLiteral("200"));
        AmbientTemp = 200;
    }
    // The low limit is tested only afterwards, so a value such as -500 can still arrive here;
    // BarPosition then holds it at the bar's Min.
    ProgressBar2->SetPosition(BarPosition(*ProgressBar2, AmbientTemp));
    if (AmbientTemp < -80) {
        Inform(QStringLiteral("Minimum ambient temperature can't be less than -80C"));
        Edit2->SetText(QStringLiteral("-80"));
        AmbientTemp = -80;
    }
    // A reading, unlike the rise, takes the offset too: 25C gives 77F.
    AmbientTempF = AmbientTemp * 1.8 + 32;
    Label4->SetCaption(FormatResult("%0.1f", AmbientTempF));
}

// Relies on both checks having run. A rise of 20 over an ambient of 25 gives 45.0C, or 113.0F.
void TForm1::UpdateConductorTemperature()
{
    ConductorTemperature = AmbientTemp + TempRise;
    const QString celsius = FormatResult("%0.1fC", ConductorTemperature);
    const QString fahrenheit = FormatResult("%0.1fF", ConductorTemperature * 1.8 + 32);
    // Goes by the selected tab, not by CurrentCalculator. An empty result equals neither
    // calculator, so the label then shows N/A.
    const std::optional<Calculator> shown = CalculatorAt(TabControl1->TabIndex());
    if (shown == Calculator::ConductorProperties || shown == Calculator::ViaProperties) {
        Label27->SetCaption(!Units::Current().metric ? fahrenheit : celsius);
    } else {
        Label27->SetCaption(QStringLiteral("N/A"));
    }
}

// Stores the text before it is checked; Solve stores it again once the limits are applied. While
// solves are held, this first store is the only one.
void TForm1::UpDown1Click(TObject* Sender, TUDBtnType)
{
    TempRiseSetting = Edit1->Text();
    StoreSetting(QStringLiteral("Temperature_R"), TempRiseSetting);
    Solve(Sender);
}

void TForm1::UpDown2Click(TObject* Sender, TUDBtnType)
{
    AmbientTempSetting = Edit2->Text();
    StoreSetting(QStringLiteral("Temperature_A"), AmbientTempSetting);
    Solve(Sender);
}

// The step is granted without looking at the value, as the limits are kept by the checks inside
// Solve.
void TForm1::UpDown1Changing(TObject* Sender, bool& AllowChange)
{
    Solve(Sender);
    AllowChange = true;
}

void TForm1::UpDown2Changing(TObject* Sender, bool& AllowChange)
{
    Solve(Sender);
    AllowChange = true;
}

// Leaving a control reruns just its check, which updates the limits, bar and Fahrenheit label.
// ConductorTemperature and the calculator's results wait for the next Solve.
void TForm1::Edit1Exit(TObject*) { CheckTempRise(); }
void TForm1::Edit2Exit(TObject*) { CheckAmbientTemp(); }
void TForm1::UpDown2Exit(TObject*) { CheckAmbientTemp(); }
