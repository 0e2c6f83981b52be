/*
 * Exercises the settings store directly, without starting the program, against an INI file in a
 * configuration folder belonging to the test. Texts go in through the Store functions and come
 * back through ReadSettings, while a scripted dialog service catches the messages a failed write
 * would show. Besides the file, the store has a memory for the run, which holds values it could
 * not write and whether a failure has been reported. ForgetSettingsRun clears that memory, so
 * tests call it where a read must come from the file or where a new run is to begin.
 */
#include "gui/application.h"
#include "gui/events.h"
#include "gui/registry.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <functional>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fixture.h"

namespace {

class SettingsStore : public ConfigFolderTest {
protected:
    void SetUp() override
    {
        ConfigFolderTest::SetUp();
        auto scripted = std::make_unique<ScriptedDialogService>();
        // The plain pointer is taken before ownership moves to the application, as the unique_ptr
        // is empty afterwards.
        dialogs = scripted.get();
        saved_ = Application->SetDialogs(std::move(scripted));
    }
    void TearDown() override
    {
        // Gives the application its former service back and ends the scripted one's life, so
        // dialogs must not be used after this line.
        Application->SetDialogs(std::move(saved_));
        // Values kept in memory and the note that an error was shown would otherwise carry over
        // into the next test of the same process.
        ForgetSettingsRun();
        ConfigFolderTest::TearDown();
    }
    QStringList Errors() const { return dialogs->Texts(DialogKind::Error); }

    ScriptedDialogService* dialogs = nullptr;
    QString CompanyDir() const { return Config() + "/Quillon PCB Design, Inc."; }
    QString IniPath() const { return CompanyDir() + "/PCB Trellan.ini"; }

    static QStringList AllNames()
    {
        QStringList names;
        for (const StoredValue& v : StoredValues()) names << v.name;
        return names;
    }
    // Runs the body and compares the full message of the exception. A body that returns normally
    // is recorded as a failure without stopping the test, and exceptions of other types pass
    // through.
    template <class Body>
    static void ExpectFailure(Body body, const QString& message)
    {
        try {
            body();
            ADD_FAILURE() << "no exception, expected " << message.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }

private:
    std::unique_ptr<DialogService> saved_;
};

TEST_F(SettingsStore, EighteenValuesInInstallerOrderWithDefaults)
{
    const std::pair<const char*, const char*> expected[] = {
        {"Conductor_Reduction", "100"}, {"IPC_Version", "0"},        {"Derating", "1"},
        {"Manual_Copper_Weight", "0"},  {"Program", "16"},           {"Units", "0"},
        {"Via_Height_Enable", "1"},     {"Registry_Status", "0"},    {"Base_Weight", "1"},
        {"Plate_Weight", "2"},          {"TH_Via_AR_Setting", "10"}, {"UVia_AR_Setting", "1"},
        {"Trellan_Theme", "2"},         {"File_Index", "1"},         {"Microns", "0"},
        {"Temperature_R", "20"},        {"Temperature_A", "22"},     {"Substrate", "0"},
    };
    const auto& values = StoredValues();
    ASSERT_EQ(values.size(), std::size(expected));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(values[i].name, expected[i].first) << i;
        EXPECT_STREQ(values[i].defaultText, expected[i].second) << i;
        EXPECT_EQ(DefaultFor(expected[i].first), QString(expected[i].second));
    }
    EXPECT_EQ(DefaultFor("Nonexistent"), "");
    // Names are case-sensitive here: "units" is as unknown as "Nonexistent", and both give an
    // empty default.
    EXPECT_EQ(DefaultFor("units"), "");
    EXPECT_EQ(SettingsKey, "Software\\Quillon PCB Design, Inc.\\PCB Trellan");
}

TEST_F(SettingsStore, WrittenValuesReadBackInOneOpening)
{
    QMap<QString, QString> written;
    int k = 0;
    for (const QString& name : AllNames()) {
        // Every third text holds a comma, "0,5", "3,5" and so on, and the others are whole numbers
        // such as 7 and 14. The comma matters because an unquoted one in an INI file separates
        // list items, so the store has to bring such a text back as one string.
        const QString text = k % 3 == 0 ? QString("%1,5").arg(k) : QString::number(k * 7);
        StoreSetting(name, text);
        written.insert(name, text);
        ++k;
    }
    EXPECT_TRUE(QFileInfo(IniPath()).isFile());
    // Nothing but the file itself: no lock files or probe copies left behind.
    EXPECT_EQ(QDir(CompanyDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"PCB Trellan.ini"});
    EXPECT_EQ(ReadSettings(AllNames()), written);
    // Stored again with other texts: the last write wins.
    StoreSetting("Units", "1");
    EXPECT_EQ(ReadSettings({"Units", "Program"}).value("Units"), "1");
    EXPECT_EQ(ReadSettings({"Units", "Program"}).value("Program"), written.value("Program"));
}

TEST_F(SettingsStore, MissingKeyReadsEmptyWithoutCreatingAnything)
{
    const QMap<QString, QString> read = ReadSettings(AllNames());
    ASSERT_EQ(read.size(), 18);
    // The fallback "absent" would appear if the map had no entry for the name, so this proves that
    // a missing value is returned as an entry with empty text.
    for (const QString& name : AllNames()) EXPECT_EQ(read.value(name, "absent"), "") << name.toStdString();
    QDirIterator it(Config(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext());
}

TEST_F(SettingsStore, EmptyAndMissingValuesBothReadEmpty)
{
    StoreSetting("Units", "");
    StoreSetting("Program", "16");
    const QMap<QString, QString> read = ReadSettings({"Units", "Substrate", "Program"});
    EXPECT_EQ(read.value("Units", "absent"), "");
    EXPECT_EQ(read.value("Substrate", "absent"), "");
    EXPECT_EQ(read.value("Program"), "16");
}

TEST_F(SettingsStore, TwoValuesAreWrittenFirstThenSecond)
{
    StoreSettings("Temperature_R", "30", "Temperature_A", "25");
    auto read = ReadSettings({"Temperature_R", "Temperature_A"});
    EXPECT_EQ(read.value("Temperature_R"), "30");
    EXPECT_EQ(read.value("Temperature_A"), "25");
    // Same name twice: the second text is the one that stays.
    StoreSettings("Temperature_R", "1", "Temperature_R", "2");
    EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), "2");
}

// A store that cannot be written: the first failed write of the run is shown, the
// later ones keep their values in memory without a word, and leaving the program
// still hears of it.
TEST_F(SettingsStore, AnUnwritableStoreIsReportedOnceAndKeepsValuesInMemory)
{
    // Three ways to make the file unwritable through the shape of the folder tree and not through
    // permissions, which a privileged user could pass.
    const struct {
        const char* name;
        std::function<void()> breakIt;
    } cases[] = {
        {"a folder in the file's place", [this] { QDir().mkpath(IniPath()); }},
        {"a file in the company folder's place", [this] { WriteFile(CompanyDir(), "keep"); }},
        {"a link to nowhere in the file's place",
         [this] {
             QDir().mkpath(CompanyDir());
             QFile::link(Config() + "/missing/folder/PCB Trellan.ini", IniPath());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The obstacle of the case before may be a folder or a plain file, and each of these two
        // calls removes one kind. The one that does not apply does nothing harmful.
        QDir(CompanyDir()).removeRecursively();
        QFile::remove(CompanyDir());
        // Starts a new run for the case; otherwise the error already shown in the first case would
        // keep the later ones silent.
        ForgetSettingsRun();
        dialogs->Clear();
        c.breakIt();
        StoreSetting("Program", "12");
        StoreSettings("Temperature_R", "30", "Temperature_A", "25");
        StoreSetting("Units", "1");
        // Three calls fail, but only the first is reported, under the name it was storing.
        EXPECT_EQ(Errors(), QStringList{"Failed to set data for 'Program'"});
        const auto read = ReadSettings({"Program", "Temperature_R", "Units", "Substrate"});
        EXPECT_EQ(read.value("Program"), "12");
        EXPECT_EQ(read.value("Temperature_R"), "30");
        EXPECT_EQ(read.value("Units"), "1");
        EXPECT_EQ(read.value("Substrate"), "");
        // The throwing form reports even though the run has already shown its one message. It
        // fails on the first of its two names, and the new text 31 is still kept in memory, as the
        // read below shows.
        ExpectFailure([] { StoreSettingsOrThrow("Temperature_R", "31", "Temperature_A", "25"); },
                      "Failed to set data for 'Temperature_R'");
        EXPECT_EQ(Errors().size(), 1) << "leaving reports by its exception, not by another message";
        EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), "31");
        EXPECT_FALSE(QFileInfo(IniPath()).isFile());
    }
}

TEST_F(SettingsStore, LeavingStoresWhatTheRunKeptInMemoryOnceTheStoreWorksAgain)
{
    QDir().mkpath(IniPath());
    StoreSetting("Program", "12");
    StoreSetting("Units", "1");
    ASSERT_EQ(Errors().size(), 1);
    // Removes the obstacle, so the next write can succeed. Program and Units exist only in memory
    // at this point.
    QDir(IniPath()).removeRecursively();
    StoreSettingsOrThrow("Temperature_R", "30", "Temperature_A", "25");
    // Without this the values could be answered from memory, and the test would not show that
    // leaving had written all four to the file.
    ForgetSettingsRun();
    const auto read = ReadSettings({"Program", "Units", "Temperature_R", "Temperature_A"});
    EXPECT_EQ(read.value("Program"), "12");
    EXPECT_EQ(read.value("Units"), "1");
    EXPECT_EQ(read.value("Temperature_R"), "30");
    EXPECT_EQ(read.value("Temperature_A"), "25");
}

TEST_F(SettingsStore, ADamagedFileIsSetAsideAtTheFirstOpeningAndTheStoreStartsAfresh)
{
    // The third line opens a section header and does not close it. Units=1 comes before the damage
    // and could be read, yet it must not be used, because the file is set aside as a whole.
    const QByteArray bytes = "[General]\nUnits=1\n[Half a header\nProgram=16\n; hand-written note\n";
    WriteFile(IniPath(), bytes);
    EXPECT_EQ(ReadSettings({"Units"}).value("Units"), "") << "the damaged file's values are not used";
    EXPECT_EQ(ReadFile(IniPath() + ".damaged"), bytes);
    EXPECT_FALSE(QFileInfo::exists(IniPath()));
    const QString notice = TakeSettingsNotice();
    // The closing quote is part of the search because the file's path is also the beginning of the
    // copy's path. Without the quote, a notice naming only the copy would satisfy both conditions.
    EXPECT_TRUE(notice.contains(IniPath() + "\"") && notice.contains(IniPath() + ".damaged\"")) << notice.toStdString();
    EXPECT_EQ(TakeSettingsNotice(), "") << "told once";

    StoreSetting("Program", "12");
    EXPECT_EQ(ReadSettings({"Program"}).value("Program"), "12");
    EXPECT_TRUE(Errors().isEmpty());
    // The new store is written beside the copy and leaves it untouched.
    EXPECT_EQ(ReadFile(IniPath() + ".damaged"), bytes);
}

TEST_F(SettingsStore, NonTextValueFailsTheRead)
{
    // The unquoted comma makes QSettings read Units as a list of two items and not as a text.
    WriteFile(IniPath(), "[General]\nProgram=16\nUnits=0, 1\n");
    ExpectFailure([] { ReadSettings({"Program", "Units"}); }, "Invalid data type for 'Units'");
    // The failure belongs to the value and not to the file: asking for Program alone still works
    // on the same file.
    EXPECT_EQ(ReadSettings({"Program"}).value("Program"), "16");
}

}  // namespace
