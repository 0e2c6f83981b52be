// Start-up with a settings store that is damaged or cannot be written: the
// program always reaches a usable main window, says so at most once, keeps the
// damaged bytes, and starts cleanly the next time.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <random>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "gui/shell.h"
#include "settings/settingsstore.h"
#include "settings/splash.h"

namespace {

enum class Outcome {
    SetAside,    // the file is renamed to ".damaged" and the run starts from a fresh store
    Kept,        // the file is sound and stays
    Unwritable,  // nothing can be stored: the first failed write is reported
};

struct BrokenStore {
    const char* name;
    Outcome outcome;
    QByteArray bytes;       // the settings file's content (SetAside, Kept)
    Calculator calculator;  // shown after the start
    const char* rise;
    const char* ambient;
};

// Failures name the case, not its bytes.
void PrintTo(const BrokenStore& c, std::ostream* os) { *os << c.name; }

QByteArray RandomBytes(std::size_t n)
{
    std::mt19937 random(9);
    QByteArray out;
    for (std::size_t i = 0; i < n; ++i) out.append(static_cast<char>(random() & 0xFF));
    out[7] = '\xFF';  // never part of UTF-8, whatever the generator gives
    return out;
}

QByteArray TenMegabyteStore()
{
    QByteArray out = "[General]\nRegistry_Status=0\nProgram=7\nTemperature_R=35\nTemperature_A=30\nPadding=";
    out.append(QByteArray(10 * 1024 * 1024, 'x'));
    out.append('\n');
    return out;
}

const BrokenStore kCases[] = {
    {"LineWithoutEquals", Outcome::SetAside, "[General]\nProgram=7\nTemperature_R=35\nnot a value\n",
     Calculator::ViaProperties, "20", "22"},
    {"Latin1Byte", Outcome::SetAside, "[General]\nProgram=7\nName=caf\xe9\n", Calculator::ViaProperties, "20", "22"},
    {"RandomBinary", Outcome::SetAside, RandomBytes(4096), Calculator::ViaProperties, "20", "22"},
    {"EmptyFile", Outcome::Kept, "", Calculator::ViaProperties, "20", "22"},
    {"TenMegabytes", Outcome::Kept, TenMegabyteStore(), Calculator::FusingCurrent, "35", "30"},
    {"FolderInFilesPlace", Outcome::Unwritable, "", Calculator::ViaProperties, "20", "22"},
    {"LinkToNowhereInFilesPlace", Outcome::Unwritable, "", Calculator::ViaProperties, "20", "22"},
    {"ConfigHomeIsARegularFile", Outcome::Unwritable, "keep these bytes", Calculator::ViaProperties, "20", "22"},
};

class BrokenStoreTest : public ProgramTest, public ::testing::WithParamInterface<BrokenStore> {
protected:
    QString Ini() const { return Config() + "/Quillon PCB Design, Inc./PCB Trellan.ini"; }
    QString ConfigHomeFile() const { return Config() + "/not-a-folder"; }

    // Puts the broken store in place; the configuration folder variable is set
    // again for every start, since the fixture points it at the folder.
    void Break(bool firstTime)
    {
        const BrokenStore& c = GetParam();
        if (QByteArray(c.name) == "ConfigHomeIsARegularFile") {
            if (firstTime) WriteFile(ConfigHomeFile(), c.bytes);
            qputenv("XDG_CONFIG_HOME", ConfigHomeFile().toUtf8());
            return;
        }
        if (!firstTime) return;
        QDir().mkpath(QFileInfo(Ini()).absolutePath());
        if (c.outcome != Outcome::Unwritable) {
            WriteFile(Ini(), c.bytes);
        } else if (QByteArray(c.name) == "FolderInFilesPlace") {
            ASSERT_TRUE(QDir().mkpath(Ini()));
        } else {
            ASSERT_TRUE(QFile::link(Config() + "/gone/PCB Trellan.ini", Ini()));
        }
    }

    QStringList AllMessages()
    {
        QStringList all;
        for (const auto& r : dialogs->records) all << r.text;
        dialogs->Clear();
        return all;
    }
    // Every entry below the configuration folder, by name.
    QStringList ConfigEntries() const
    {
        QStringList names;
        QDirIterator it(Config(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) names << QFileInfo(it.next()).fileName();
        names.sort();
        return names;
    }

    void ExpectUsableMainWindow(Calculator calculator, const char* rise, const char* ambient)
    {
        EXPECT_FALSE(Form4->isVisible()) << "the splash window is closed";
        EXPECT_EQ(Form4->ProgressBar1->Position(), 0);
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_EQ(CurrentCalculator, calculator);
        EXPECT_EQ(Form1->TabControl1->TabIndex(), TabOf(calculator));
        EXPECT_TRUE(Form1->CalculatorBox(calculator)->isVisible());
        EXPECT_EQ(Form1->Edit1->Text(), rise);
        EXPECT_EQ(Form1->Edit2->Text(), ambient);
        EXPECT_DOUBLE_EQ(ConductorTemperature, QString(rise).toDouble() + QString(ambient).toDouble());
        EXPECT_FALSE(Form1->Label27->Caption().isEmpty());
    }
};

TEST_P(BrokenStoreTest, StartsToAUsableWindowKeepsTheBytesAndStartsCleanlyNextTime)
{
    const BrokenStore& c = GetParam();
    Break(true);
    StartProgram(".");
    ExpectUsableMainWindow(c.calculator, c.rise, c.ambient);
    const QStringList messages = AllMessages();

    switch (c.outcome) {
    case Outcome::SetAside: {
        ASSERT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
        EXPECT_TRUE(messages[0].contains("\"" + Ini() + "\"") && messages[0].contains("\"" + Ini() + ".damaged\""))
            << messages[0].toStdString();
        EXPECT_EQ(ReadFile(Ini() + ".damaged"), c.bytes) << "kept byte for byte";
        EXPECT_FALSE(Form1->Label301->Visible()) << "as on a first start";
        EXPECT_EQ(ConfigEntries(),
                  QStringList({"PCB Trellan.ini", "PCB Trellan.ini.damaged", "Quillon PCB Design, Inc."}));
        break;
    }
    case Outcome::Kept:
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
        EXPECT_FALSE(QFileInfo::exists(Ini() + ".damaged"));
        EXPECT_EQ(ConfigEntries(), QStringList({"PCB Trellan.ini", "Quillon PCB Design, Inc."}));
        break;
    case Outcome::Unwritable:
        ASSERT_EQ(messages.size(), 1) << "the first failed write, once";
        EXPECT_TRUE(messages[0].startsWith("Failed to set data for '")) << messages[0].toStdString();
        // Later writes of the run keep their values and say nothing.
        User::TypeAndEnter(Form1->Edit1, "30");
        User::ChooseTab(Form1->TabControl1, TabOf(Calculator::FusingCurrent));
        EXPECT_TRUE(AllMessages().isEmpty());
        EXPECT_EQ(ReadSettings({"Program"}).value("Program"), "7");
        // Leaving still tells that the settings were not saved.
        User::ChooseMenu("Exit1");
        EXPECT_EQ(AllMessages(), QStringList{"Failed to set data for 'Temperature_R'"});
        EXPECT_EQ(TakeEndings(), std::vector<int>{0}) << "and the program ends";
        if (QByteArray(c.name) == "ConfigHomeIsARegularFile") {
            EXPECT_EQ(ReadFile(ConfigHomeFile()), c.bytes);
        } else {
            EXPECT_FALSE(QFileInfo(Ini()).isFile());
        }
        break;
    }

    // The next start: a store that works again remembers this run.
    if (c.outcome != Outcome::Unwritable) User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ErEffective));
    Restart();
    Break(false);
    StartProgram(".");
    const QStringList again = AllMessages();
    if (c.outcome == Outcome::Unwritable) {
        EXPECT_EQ(again.size(), 1) << again.join(" | ").toStdString();
        ExpectUsableMainWindow(c.calculator, c.rise, c.ambient);
    } else {
        EXPECT_TRUE(again.isEmpty()) << again.join(" | ").toStdString();
        ExpectUsableMainWindow(Calculator::ErEffective, c.rise, c.ambient);
    }
    if (c.outcome == Outcome::SetAside) {
        EXPECT_EQ(ReadFile(Ini() + ".damaged"), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(Ini() + ".damaged-2")) << "a sound store is not set aside";
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, BrokenStoreTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BrokenStore>& c) { return std::string(c.param.name); });

class LoaderErrorTest : public ProgramTest {};

// An error raised while the loader runs stops the loader at that step; the rest of
// the start-up still runs and the error is shown once.
TEST_F(LoaderErrorTest, StopsOnlyTheLoaderAndTheStartUpGoesOn)
{
    StoreSettings("Temperature_R", "35", "Temperature_A", "30");
    StoreSetting("Program", "7");
    StartProgram(".", /*show=*/false);
    // A panel's default step that fails: after the temperatures are read, before the calculator is switched.
    Form1->StartupDefaults.push_back([] { throw Exception("The panel could not be set up."); });
    Form1->Show();
    EXPECT_EQ(TakeErrors(), QStringList{"The panel could not be set up."});
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_EQ(Form4->ProgressBar1->Position(), 0);
    EXPECT_EQ(CurrentCalculator, Calculator::Bandwidth) << "the loader stopped before the stored calculator";
    EXPECT_EQ(Form1->Edit1->Text(), "35");
    EXPECT_EQ(Form1->Edit2->Text(), "30");
    EXPECT_DOUBLE_EQ(ConductorTemperature, 65) << "the first solve ran";
}

}  // namespace
