// Start-up: the main window's show handler shows the splash window, whose
// own show handler loads the stored settings and applies them; the splash
// animation plays; then the start-up defaults and the stored temperatures
// are put in place and the first solve runs, before the main window is seen.
#include <QApplication>
#include <QThread>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "gui/registry.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/settingsstore.h"
#include "settings/splash.h"

namespace {

// Values the loader reads, in its order (Base_Weight and Plate_Weight belong to the copper lists).
const char* const kLoaded[] = {
    "Units",      "Program",           "Manual_Copper_Weight", "IPC_Version",     "Conductor_Reduction",
    "Derating",   "Via_Height_Enable", "TH_Via_AR_Setting",    "UVia_AR_Setting", "Trellan_Theme",
    "File_Index", "Microns",           "Temperature_R",        "Temperature_A",   "Substrate",
};

// A whole number from a stored text; a damaged text takes the value's default.
int StoredInt(const QMap<QString, QString>& s, const char* name, int low, int high)
{
    int v = 0;
    if (TryStrToInt(s.value(QString::fromLatin1(name)), v) && v >= low && v <= high) return v;
    int fallback = 0;
    TryStrToInt(DefaultFor(QString::fromLatin1(name)), fallback);
    return fallback;
}

QString StoredNumberText(const QMap<QString, QString>& s, const char* name)
{
    double v = 0;
    if (!TryStrToFloat(s.value(QString::fromLatin1(name)), v)) TryStrToFloat(DefaultFor(QString::fromLatin1(name)), v);
    return FloatToStr(v);
}

// The splash status text for a progress position; the bounds themselves keep the text.
const char* StatusText(int p)
{
    if (p < 10) return "Loading.";
    if (p > 10 && p < 20) return "Loading..";
    if (p > 20 && p < 30) return "Loading...";
    if (p > 30 && p < 40) return "Loading....";
    if (p > 40 && p < 50) return "Reading registry keys.";
    if (p > 50 && p < 60) return "Reading registry keys..";
    if ((p > 60 && p < 70) || (p > 70 && p < 80)) return "Reading registry keys...";
    if (p > 80 && p < 85) return "Starting program.";
    if (p > 85 && p < 90) return "Starting program..";
    if (p > 90 && p < 95) return "Starting program...";
    if (p > 95 && p < 100) return "Starting program....";
    return nullptr;
}

// A stored temperature as its box shows it: whole numbers as numbers, a fraction as stored,
// anything else the default.
QString TemperatureText(const QString& stored, const QString& fallback)
{
    int whole = 0;
    if (TryStrToInt(stored, whole)) return IntToStr(whole);
    double v = 0;
    if (TryStrToFloat(stored, v)) return stored.trimmed();
    return fallback;
}

}  // namespace

void TForm4::FormShow(TObject* Sender)
{
    // An error stops the loading at its step; what was applied stays, and the
    // start-up sequence goes on from there.
    try {
        LoadSettings(Sender);
    } catch (...) {
        LoaderStopped = true;
        Application->HandleException(std::current_exception());
    }
}

void TForm4::LoadSettings(TObject* Sender)
{
    // The key's status: a key made by the installer says "0"; no key at all is no error.
    QString status = QStringLiteral("0");
    {
        TRegistry reg;
        if (reg.OpenKeyReadOnly(SettingsKey)) {
            try {
                status = reg.ReadString(QStringLiteral("Registry_Status"));
            } catch (const Exception&) {
                status.clear();
            }
            reg.CloseKey();
        }
    }
    if (status != QLatin1String("0")) Form1->Label301->Show();

    StartupSettings.clear();
    for (const char* name : kLoaded) {
        const QString key = QString::fromLatin1(name);
        QString text;
        try {
            text = ReadSettings({key}).value(key);
        } catch (const Exception&) {
            text.clear();  // a value of another type takes its default like a missing one
        }
        StartupSettings[key] = text.isEmpty() ? DefaultFor(key) : text;
    }
    const auto& s = StartupSettings;

    Form1->ComboBox1->SetItemIndex(StoredInt(s, "Substrate", 0, Form1->ComboBox1->ItemCount() - 1));
    Label4->SetCaption(s.value(QStringLiteral("Temperature_R")));
    Label5->SetCaption(s.value(QStringLiteral("Temperature_A")));
    ReadDecimalSeparator();
    for (const auto& defaults : Form1->StartupDefaults) defaults();
    Form1->ComboBox1Change(Sender);
    Form1->RadioGroup6->SetItemIndex(StoredInt(s, "Units", 0, 1));
    // The stored number names the calculator; its tab is wherever the table puts it.
    const std::optional<Calculator> program = CalculatorNumbered(StoredInt(s, "Program", 0, CalculatorCount - 1));
    Form1->TabControl1->SetTabIndex(TabOf(program.value_or(FirstStartCalculator)));
    Form1->TabControl1Change(Sender);
    Form6->RadioGroup2->SetItemIndex(StoredInt(s, "Derating", 0, 2));
    Form6->Edit1->SetText(StoredNumberText(s, "TH_Via_AR_Setting"));
    Form6->Edit2->SetText(StoredNumberText(s, "UVia_AR_Setting"));
    Form6->CheckBox1->SetChecked(StoredInt(s, "Manual_Copper_Weight", 0, 1) == 1);
    const int ipc = StoredInt(s, "IPC_Version", 0, 2);
    Form6->RadioGroup1->SetItemIndex(ipc);
    for (const auto& step : Form1->StartupIpcVersion) step(ipc);
    Form6->CheckBox2->SetChecked(StoredInt(s, "Via_Height_Enable", 0, 1) == 0);
    Form6->CheckBox3->SetChecked(StoredInt(s, "Microns", 0, 1) == 1);
}

void TForm1::Button3Click(TObject* Sender)
{
    // What the windows and the start-up stored goes to the file in one write at its end,
    // once the main window is on screen: its disk sync need not keep the window waiting.
    // Writes after the start-up are immediate again.
    struct WriteOnceAtEnd {
        ~WriteOnceAtEnd()
        {
            StopCollectingSettingWrites();
            Form1->AfterFirstPaint(WriteCollectedSettings);
        }
    } writeOnce;
    // A damaged settings file was set aside when the store was first opened: say so first.
    const QString notice = TakeSettingsNotice();
    if (!notice.isEmpty()) ShowMessage(notice);
    Form4->Show();
    // The animation counts from when the splash was first seen, but not across a message
    // the user had to answer.
    if (!Form4->AnimationClock.isValid() || !notice.isEmpty() || Form4->LoaderStopped) Form4->AnimationClock.start();
    QApplication::processEvents();
    for (int i = 0; i <= 100; ++i) {
        QApplication::processEvents();
        Form4->ProgressBar1->SetPosition(i);
        // While the splash plays, the main window is drawn once off screen, so its pictures,
        // fonts and glyphs are ready when it appears.
        if (i == 0 && SplashStepMilliseconds > 0) DrawAhead();
        // Each step is due one pause after the one before, counted from when the splash was
        // first seen: the time spent building the windows behind it does not lengthen the animation.
        if (SplashStepMilliseconds > 0) {
            const qint64 left = qint64(i + 1) * SplashStepMilliseconds - Form4->AnimationClock.elapsed();
            if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
        }
        if (const char* text = StatusText(i)) Form4->Label3->SetCaption(QString::fromLatin1(text));
    }
    Form4->ProgressBar1->SetPosition(0);
    Form4->Close();
    AfterFirstPaint([] {
        if (Form4) Form4->ReleaseWindow();
    });

    if (RadioGroup6->ItemIndex() == 0) {
        // An imperial start restores the stored copper choices as a metric start does.
        const auto stored = ReadSettings({QStringLiteral("Base_Weight"), QStringLiteral("Plate_Weight")});
        // The manual thicknesses in the user's own decimal form; the lists' captions change
        // in the comma mode only.
        Edit136->SetText(DecimalText("0.7"));
        Edit138->SetText(DecimalText("1.4"));
        if (DecimalCommaOn()) {
            RadioGroup4->SetItems(BaseCopperItems(false));
            RadioGroup1->SetItems(PlatingItems(false));
        }
        // A stored index that names no item takes the default item and is stored back as such.
        bool baseDamaged = false, plateDamaged = false;
        const int base =
            StoredIndex(stored.value(QStringLiteral("Base_Weight")), RadioGroup4->ItemCount(), 1, &baseDamaged);
        const int plate =
            StoredIndex(stored.value(QStringLiteral("Plate_Weight")), RadioGroup1->ItemCount(), 2, &plateDamaged);
        RadioGroup4->SetItemIndex(base);
        RadioGroup1->SetItemIndex(plate);
        if (baseDamaged) StoreSetting(QStringLiteral("Base_Weight"), BaseWeightSetting = IntToStr(base));
        if (plateDamaged) StoreSetting(QStringLiteral("Plate_Weight"), PlateWeightSetting = IntToStr(plate));
    }
    if (TabControl1->TabIndex() == TabOf(Calculator::ConductorProperties)) {
        RadioGroup5->SetItems(RadioGroup6->ItemIndex() == 0
                                  ? QStringList{QStringLiteral("1oz"), QStringLiteral("2oz")}
                                  : QStringList{QStringLiteral("35um"), QStringLiteral("70um")});
        RadioGroup5->SetItemIndex(0);
    }
    Edit1->SetText(TemperatureText(Form4->Label4->Caption(), QStringLiteral("20")));
    Edit2->SetText(TemperatureText(Form4->Label5->Caption(), QStringLiteral("22")));
    Solve(Sender);
}
