// Start-up from seeded stores: what the program restores and shows first.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include "app/calculators.h"
#include "app/entry.h"
#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "gui/application.h"
#include "gui/registry.h"
#include "settings/options.h"
#include "settings/settingsstore.h"
#include "settings/splash.h"

namespace {

class StartupTest : public ProgramTest {
protected:
    static void Seed(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, text] : values) StoreSetting(name, text);
    }
};

TEST_F(StartupTest, NoStoreGivesEveryDefault)
{
    StartProgram(".");
    EXPECT_EQ(CurrentCalculator, Calculator::ViaProperties);
    EXPECT_EQ(Form1->TabControl1->TabIndex(), TabOf(Calculator::ViaProperties));
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 0);
    EXPECT_FALSE(Form1->Label301->Visible());
    EXPECT_EQ(Form1->Edit1->Text(), "20");
    EXPECT_EQ(Form1->Edit2->Text(), "22");
    EXPECT_DOUBLE_EQ(ConductorTemperature, 42);
    EXPECT_EQ(Form1->Label27->Caption(), "107.6F");
    EXPECT_EQ(Form1->Edit136->Text(), "0.7");
    EXPECT_EQ(Form1->Edit138->Text(), "1.4");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(Form1->Edit7->Text(), "4.6");
    EXPECT_EQ(Form6->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Form6->RadioGroup2->ItemIndex(), 1);
    EXPECT_FALSE(Form6->CheckBox1->Checked());
    EXPECT_FALSE(Form6->CheckBox3->Checked());
    EXPECT_EQ(Form4->ProgressBar1->Position(), 0);
    EXPECT_FALSE(Form4->isVisible()) << "the splash window is gone before the main window shows";
    EXPECT_TRUE(TakeErrors().isEmpty());
    const auto stored = ReadSettings({"Program", "Temperature_R", "Temperature_A", "Substrate"});
    EXPECT_EQ(stored.value("Program"), "16");
    EXPECT_EQ(stored.value("Temperature_R"), "20");
    EXPECT_EQ(stored.value("Substrate"), "0");
}

TEST_F(StartupTest, AStoreHoldingEveryDefaultStartsLikeAFirstStart)
{
    for (const StoredValue& v : StoredValues()) StoreSetting(v.name, v.defaultText);
    StartProgram(".");
    EXPECT_FALSE(Form1->Label301->Visible());
    EXPECT_EQ(CurrentCalculator, Calculator::ViaProperties);
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 0);
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(Form6->RadioGroup2->ItemIndex(), 1);
    EXPECT_EQ(Form6->Edit1->Text(), "10");
    EXPECT_EQ(Form6->Edit2->Text(), "1");
    EXPECT_EQ(Form1->Edit1->Text(), "20");
    EXPECT_EQ(Form1->Edit2->Text(), "22");
    EXPECT_EQ(Form1->Label27->Caption(), "107.6F");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(StartupTest, AKeyWithoutTheInstallersStatusShowsTheRegistryLabel)
{
    Seed({{"Program", "2"}});
    StartProgram(".");
    EXPECT_TRUE(Form1->Label301->Visible());
    EXPECT_EQ(CurrentCalculator, Calculator::ConductorProperties);
}

TEST_F(StartupTest, StoredOptionsCalculatorAndTemperatures)
{
    Seed({{"Registry_Status", "0"},
          {"Program", "7"},
          {"IPC_Version", "1"},
          {"Derating", "2"},
          {"TH_Via_AR_Setting", "12"},
          {"UVia_AR_Setting", "0.8"},
          {"Manual_Copper_Weight", "1"},
          {"Via_Height_Enable", "0"},
          {"Temperature_R", "35"},
          {"Temperature_A", "40"},
          {"Substrate", "3"}});
    StartProgram(".");
    EXPECT_FALSE(Form1->Label301->Visible());
    EXPECT_EQ(CurrentCalculator, Calculator::FusingCurrent);
    EXPECT_EQ(Form6->RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(Form6->RadioGroup2->ItemIndex(), 2);
    EXPECT_EQ(Form6->Edit1->Text(), "12");
    EXPECT_EQ(Form6->Edit2->Text(), "0.8");
    EXPECT_TRUE(Form6->CheckBox1->Checked());
    EXPECT_TRUE(Form6->CheckBox2->Checked());
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 3);
    EXPECT_EQ(Form1->Edit1->Text(), "35");
    EXPECT_EQ(Form1->Edit2->Text(), "40");
    EXPECT_DOUBLE_EQ(ConductorTemperature, 75);
}

TEST_F(StartupTest, MetricWithMicrometresConvertsAndRestoresTheCopperChoices)
{
    Seed({{"Units", "1"}, {"Microns", "1"}, {"Base_Weight", "3"}, {"Plate_Weight", "0"}, {"Program", "10"}});
    StartProgram(".");
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 1);
    EXPECT_TRUE(Form6->CheckBox3->Checked());
    EXPECT_EQ(Form1->RadioGroup4->Item(Form1->RadioGroup4->ItemIndex()), "53um");
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Form1->Edit137->Text(), "um");
    EXPECT_EQ(Form1->Edit82->Text(), "mm");
    EXPECT_EQ(Form1->Edit80->Text(), "0.254");
    EXPECT_EQ(Form1->Label27->Caption(), "N/A");
}

TEST_F(StartupTest, ImperialStartRestoresTheStoredCopperChoices)
{
    Seed({{"Base_Weight", "2"}, {"Plate_Weight", "4"}});
    StartProgram(".");
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 2);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 4);
}

TEST_F(StartupTest, DecimalCommaStartUsesCommaListsAndTexts)
{
    StartProgram(",");
    EXPECT_EQ(Form1->Label165->Caption(), "1");
    EXPECT_EQ(Form1->Edit136->Text(), "0,7");
    EXPECT_EQ(Form1->Edit138->Text(), "1,4");
    EXPECT_EQ(Form1->RadioGroup4->Item(1), "0,5oz");
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(Form1->Edit7->Text(), "4,6");
    EXPECT_EQ(Form1->Label27->Caption(), "107,6F");
    const auto stored = ReadSettings({"Base_Weight", "Plate_Weight"});
    EXPECT_EQ(stored.value("Base_Weight"), "1");
    EXPECT_EQ(stored.value("Plate_Weight"), "2");
}

TEST_F(StartupTest, DamagedValuesTakeTheirDefaultsAndTheRestLoads)
{
    Seed({{"Units", "x"},
          {"Program", "99"},
          {"Substrate", "abc"},
          {"Derating", "0"},
          {"TH_Via_AR_Setting", "ten"},
          {"Temperature_R", "hot"},
          {"Temperature_A", "30"}});
    StartProgram(".");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 0);
    EXPECT_EQ(CurrentCalculator, Calculator::ViaProperties);
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(Form6->RadioGroup2->ItemIndex(), 0) << "a sound value after damaged ones still loads";
    EXPECT_EQ(Form6->Edit1->Text(), "10");
    EXPECT_EQ(Form1->Edit1->Text(), "20");
    EXPECT_EQ(Form1->Edit2->Text(), "30");
}

TEST_F(StartupTest, ATemperatureWithAFractionIsRestoredAsStored)
{
    Seed({{"Temperature_R", "20.5"}});
    StartProgram(".");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Form1->Edit1->Text(), "20.5");
    EXPECT_DOUBLE_EQ(TempRise, 20.5);
    EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), "20.5");
}

// The loader, the handlers it runs and the first solve store several values; the
// file is rewritten once for all of them, and a later write is immediate again.
TEST_F(StartupTest, StartUpWritesTheFileOnceAndLaterWritesAreImmediate)
{
    Seed({{"Base_Weight", "42"}, {"Temperature_R", "25"}});  // a damaged index is stored back at start-up
    const quint64 before = TRegistry::WriteCount();
    StartProgram(".");
    EXPECT_EQ(TRegistry::WriteCount() - before, 1u);
    EXPECT_TRUE(TakeErrors().isEmpty());
    const QSettings file(ConfigFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Base_Weight").toString(), "1");
    EXPECT_EQ(file.value("Temperature_R").toString(), "25");
    EXPECT_EQ(file.value("Program").toString(), "16");

    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorImpedance));
    EXPECT_EQ(TRegistry::WriteCount() - before, 2u);
    EXPECT_EQ(QSettings(ConfigFile(), QSettings::IniFormat).value("Program").toString(), "1");
}

// A process that has ended: a child that ends at once, waited for.
qint64 EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    EXPECT_GT(child, 0) << std::strerror(errno);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child) << std::strerror(errno);
    return child;
}

// A process that has ended and that nobody has waited for yet: it still answers a signal.
// Waited for when this ends.
class EndedUnwaited {
public:
    EndedUnwaited() : pid_(::fork())
    {
        if (pid_ == 0) ::_exit(0);
        EXPECT_GT(pid_, 0) << std::strerror(errno);
        // Until it has ended, leaving it to be waited for.
        siginfo_t info{};
        EXPECT_EQ(::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT), 0) << std::strerror(errno);
        EXPECT_EQ(::kill(pid_, 0), 0) << "ended and already waited for";
    }
    ~EndedUnwaited()
    {
        int status = 0;
        EXPECT_EQ(::waitpid(pid_, &status, 0), pid_) << std::strerror(errno);
    }
    EndedUnwaited(const EndedUnwaited&) = delete;
    EndedUnwaited& operator=(const EndedUnwaited&) = delete;
    pid_t Pid() const { return pid_; }

private:
    const pid_t pid_;
};

// A settings write killed before its rename leaves its copy beside the file; the next start
// removes every such copy whose process has ended, waited for or not, and leaves the settings
// file, the copy of a process still running (its write may be going on) and every other name
// alone.
TEST_F(StartupTest, CopiesLeftByKilledWritesAreRemovedAtStartAndTheSettingsKept)
{
    StartProgram(".");
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorImpedance));
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    StartProgram(".");  // a start as every later one: it stores what a first run leaves out
    ExpectOnlyMessages();
    QStringList names;
    for (const StoredValue& v : StoredValues()) names << v.name;
    const QMap<QString, QString> stored = ReadSettings(names);
    ASSERT_EQ(stored.value("Units"), "1");
    Restart();

    const QString file = ConfigFile();
    const QByteArray settings = ReadFile(file);
    const QByteArray copy(100 * 1024, 'x');
    const QString ended = file + ".new-" + QString::number(EndedProcess());
    const EndedUnwaited unwaited;
    const QString endedUnwaited = file + ".new-" + QString::number(unwaited.Pid());
    const QString ownEarlier = file + ".new-" + QString::number(::getpid());  // a pid used again
    const QStringList kept = {
        file + ".new-" + QString::number(::getppid()),  // a process still running
        file + ".new-" + QString::number(EndedProcess()) + "x",
        file + ".new-0" + QString::number(EndedProcess()),
        file + ".new-",
        file + ".damaged",
        QFileInfo(file).absolutePath() + "/Other.ini.new-" + QString::number(EndedProcess()),
    };
    for (const QString& path : QStringList{ended, endedUnwaited, ownEarlier} + kept) WriteFile(path, copy);

    StartProgram(".");
    ExpectOnlyMessages();
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_FALSE(QFileInfo::exists(endedUnwaited)) << "a writer that ended, not yet waited for";
    EXPECT_FALSE(QFileInfo::exists(ownEarlier));
    for (const QString& path : kept) EXPECT_EQ(ReadFile(path), copy) << path.toStdString();
    EXPECT_EQ(ReadSettings(names), stored);
    EXPECT_EQ(ReadFile(file), settings);
    EXPECT_EQ(CurrentCalculator, Calculator::ConductorImpedance);
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 1);
}

// The disk sync of the start-up write and the splash's clean-up do not keep the main
// window waiting: both follow its first paint on screen.
TEST_F(StartupTest, TheStartUpWriteFollowsTheMainWindowOnScreen)
{
    Seed({{"Temperature_R", "25"}});
    const quint64 before = TRegistry::WriteCount();
    StartProgram(".", /*show=*/false);
    Form1->Show();
    EXPECT_EQ(TRegistry::WriteCount(), before) << "nothing written before the window is seen";
    EXPECT_NE(Form4->windowHandle(), nullptr);
    FinishStart();
    EXPECT_EQ(TRegistry::WriteCount() - before, 1u);
    EXPECT_EQ(QSettings(ConfigFile(), QSettings::IniFormat).value("Temperature_R").toString(), "25");
    EXPECT_EQ(Form4->windowHandle(), nullptr);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// A write between the start-up's end and the window's first paint (an assistive tool can
// act on a window not yet drawn) is immediate, and the start-up's values never overwrite it.
TEST_F(StartupTest, AWriteBeforeTheFirstPaintIsImmediateAndKeepsItsValue)
{
    Seed({{"Temperature_R", "25"}});
    const quint64 before = TRegistry::WriteCount();
    StartProgram(".", /*show=*/false);
    Form1->Show();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorImpedance));
    EXPECT_EQ(TRegistry::WriteCount() - before, 2u) << "the start-up's write, then the switch's";
    FinishStart();
    EXPECT_EQ(TRegistry::WriteCount() - before, 2u) << "nothing left to write after the paint";
    const QSettings file(ConfigFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Program").toString(), "1");
    EXPECT_EQ(file.value("Temperature_R").toString(), "25");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// A window that is never painted (the program ended at once) still leaves the start-up's values.
TEST_F(StartupTest, AStartEndedBeforeTheWindowIsSeenStillWritesItsValues)
{
    Seed({{"Base_Weight", "42"}});
    StartProgram(".", /*show=*/false);
    Form1->Show();
    Restart();
    EXPECT_EQ(QSettings(ConfigFile(), QSettings::IniFormat).value("Base_Weight").toString(), "1");
}

TEST_F(StartupTest, AStoreThatCannotBeWrittenIsReportedOnceAtStartUp)
{
    ASSERT_TRUE(QDir().mkpath(ConfigFile()));  // a folder where the file belongs
    StartProgram(".");
    const QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1) << errors.join(" | ").toStdString();
    EXPECT_TRUE(errors.first().startsWith("Failed to set data for '")) << errors.first().toStdString();
    EXPECT_EQ(Form1->Edit1->Text(), "20");
}

// Rewrites in quick succession that keep the file's size must still read back new.
TEST_F(StartupTest, QuickRewritesOfTheSameSizeReadBackNew)
{
    for (int i = 0; i < 20; ++i) {
        StoreSetting("Program", QString::number(i % 10));
        EXPECT_EQ(ReadSettings({"Program"}).value("Program"), QString::number(i % 10));
        EXPECT_EQ(QSettings(ConfigFile(), QSettings::IniFormat).value("Program").toString(), QString::number(i % 10));
    }
    // Texts the plain writer leaves to QSettings round-trip too.
    StoreSetting("Program", "a, b; \\c \"d\" ");
    StoreSetting("Units", "@1");
    const auto stored = ReadSettings({"Program", "Units"});
    EXPECT_EQ(stored.value("Program"), "a, b; \\c \"d\" ");
    EXPECT_EQ(stored.value("Units"), "@1");
    StoreSetting("Units", "0");
    EXPECT_EQ(ReadSettings({"Program", "Units"}).value("Program"), "a, b; \\c \"d\" ");
}

TEST_F(StartupTest, SplashShownEarlyLoadsTheStoreOnlyOnceTheMainWindowShows)
{
    Seed({{"Program", "2"}, {"Units", "1"}});
    ShowSplashFirst();
    ASSERT_NE(Form4, nullptr);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_TRUE(Form4->StartupSettings.isEmpty()) << "the loader waits for the windows it fills";
    TForm4* const splash = Form4;
    CreateForms();
    EXPECT_EQ(Form4, splash) << "the splash on screen is kept";
    // Building the windows took longer than the pauses, so every step is already due.
    SplashStepMilliseconds = 1;
    int steps = 0;
    QObject::connect(Form4->ProgressBar1, &QProgressBar::valueChanged, [&steps](int) { ++steps; });
    Form1->Show();
    SplashStepMilliseconds = 0;
    FinishStart();
    EXPECT_EQ(steps, 101) << "the whole animation, once";
    EXPECT_EQ(Form4->StartupSettings.value("Program"), "2");
    EXPECT_EQ(CurrentCalculator, Calculator::ConductorProperties);
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 1);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_EQ(Form4->windowHandle(), nullptr) << "the closed splash gives its window back";
    EXPECT_FALSE(Form4->Image1->Rendered());
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// A user who takes longer to answer a message than the whole splash animation lasts.
class SlowReader : public ScriptedDialogService {
public:
    explicit SlowReader(const QElapsedTimer& clock) : clock_(clock) {}
    void ShowMessage(const QString& text) override
    {
        QThread::msleep(400);
        ScriptedDialogService::ShowMessage(text);
        answeredAt = clock_.elapsed();
    }
    void ShowError(const QString& text) override
    {
        QThread::msleep(400);
        ScriptedDialogService::ShowError(text);
        answeredAt = clock_.elapsed();
    }
    qint64 answeredAt = -1;

private:
    const QElapsedTimer& clock_;
};

class SplashAfterAMessageTest : public StartupTest {
protected:
    // Starts with the splash shown early and the steps 3 ms apart (303 ms in all); returns
    // how long the animation ran on after the message was answered.
    qint64 AnimationAfterTheMessage(const std::function<void()>& beforeShow)
    {
        QElapsedTimer clock;
        clock.start();
        auto reader = std::make_unique<SlowReader>(clock);
        SlowReader* slow = reader.get();
        auto previous = Application->SetDialogs(std::move(reader));
        ShowSplashFirst();
        CreateForms();
        beforeShow();
        SplashStepMilliseconds = 3;
        qint64 lastStep = -1;
        QObject::connect(Form4->ProgressBar1, &QProgressBar::valueChanged, [&](int position) {
            if (position == 100) lastStep = clock.elapsed();
        });
        Form1->Show();
        SplashStepMilliseconds = 0;
        shown = slow->Texts();
        const qint64 answeredAt = slow->answeredAt;
        Application->SetDialogs(std::move(previous));
        return lastStep - answeredAt;
    }
    QStringList shown;
};

TEST_F(SplashAfterAMessageTest, TheDamagedStoreNoticeDoesNotUseUpTheAnimation)
{
    QDir().mkpath(QFileInfo(ConfigFile()).path());
    QFile file(ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nProgram=7\nnot a value\n");
    file.close();
    const qint64 after = AnimationAfterTheMessage([] {});
    EXPECT_EQ(shown.size(), 1);
    EXPECT_GE(after, 290) << "the steps after the message still take their pauses";
}

TEST_F(SplashAfterAMessageTest, TheLoadersErrorDoesNotUseUpTheAnimation)
{
    const qint64 after = AnimationAfterTheMessage(
        [] { Form1->StartupDefaults.push_back([] { throw Exception("The panel could not be set up."); }); });
    EXPECT_EQ(shown, QStringList{"The panel could not be set up."});
    EXPECT_GE(after, 290) << "the steps after the message still take their pauses";
}

TEST_F(StartupTest, SplashStatusTextsFollowTheProgress)
{
    StartProgram(".", false);
    // The caption as each new position arrives is the one the previous step left.
    QStringList captions;
    QObject::connect(Form4->ProgressBar1, &QProgressBar::valueChanged,
                     [&captions](int) { captions << Form4->Label3->Caption(); });
    Form1->Show();
    // The bar starts at 0, so the first change is to 1; the last is back to 0 after 100.
    ASSERT_EQ(captions.size(), 101);
    auto after = [&captions](int p) { return captions.at(p); };
    struct Case {
        int position;
        const char* text;
    };
    // Where each text starts and ends; on the bounds themselves the text is left as it was.
    const Case cases[] = {
        {0, "Loading."},
        {9, "Loading."},
        {10, "Loading."},
        {11, "Loading.."},
        {19, "Loading.."},
        {20, "Loading.."},
        {21, "Loading..."},
        {29, "Loading..."},
        {30, "Loading..."},
        {31, "Loading...."},
        {39, "Loading...."},
        {40, "Loading...."},
        {41, "Reading registry keys."},
        {49, "Reading registry keys."},
        {50, "Reading registry keys."},
        {51, "Reading registry keys.."},
        {59, "Reading registry keys.."},
        {60, "Reading registry keys.."},
        {61, "Reading registry keys..."},
        {69, "Reading registry keys..."},
        {70, "Reading registry keys..."},
        {71, "Reading registry keys..."},
        {79, "Reading registry keys..."},
        {80, "Reading registry keys..."},
        {81, "Starting program."},
        {84, "Starting program."},
        {85, "Starting program."},
        {86, "Starting program.."},
        {89, "Starting program.."},
        {90, "Starting program.."},
        {91, "Starting program..."},
        {94, "Starting program..."},
        {95, "Starting program..."},
        {96, "Starting program...."},
        {99, "Starting program...."},
        {100, "Starting program...."},
    };
    for (const Case& c : cases) EXPECT_EQ(after(c.position), c.text) << "at " << c.position;
    EXPECT_EQ(Form4->Label3->Caption(), "Starting program....");
}

// A stored copper index outside its list takes the list's default item and is stored back.
TEST_F(StartupTest, DamagedCopperIndexesTakeTheirDefaultsAndAreStoredBack)
{
    const struct {
        const char* name;
        const char* units;
        const char* base;
        const char* plate;
    } cases[] = {
        {"imperial, below the lists", "0", "-1", "-1"}, {"imperial, past the lists", "0", "12", "12"},
        {"metric, below the lists", "1", "-1", "-1"},   {"metric, past the lists", "1", "12", "12"},
        {"metric, not numbers", "1", "x", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreSetting("Units", c.units);
        StoreSetting("Base_Weight", c.base);
        StoreSetting("Plate_Weight", c.plate);
        StartProgram();
        EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 1);
        EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
        const auto stored = ReadSettings({"Base_Weight", "Plate_Weight"});
        EXPECT_EQ(stored.value("Base_Weight"), "1");
        EXPECT_EQ(stored.value("Plate_Weight"), "2");
        EXPECT_TRUE(TakeErrors().isEmpty());
        Restart();
    }
}

}  // namespace
