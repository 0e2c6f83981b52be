#include "gui/events.h"
#include "gui/registry.h"
#include "settings/settingsstore.h"

#include <QDir>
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
    QString CompanyDir() const { return Config() + "/Quillon PCB Design, Inc."; }
    QString IniPath() const { return CompanyDir() + "/PCB Trellan.ini"; }

    static QStringList AllNames()
    {
        QStringList names;
        for (const StoredValue& v : StoredValues()) names << v.name;
        return names;
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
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
};

TEST_F(SettingsStore, EighteenValuesInInstallerOrderWithDefaults)
{
    const std::pair<const char*, const char*> expected[] = {
        {"Conductor_Reduction", "100"}, {"IPC_Version", "0"},       {"Derating", "1"},
        {"Manual_Copper_Weight", "0"},  {"Program", "16"},          {"Units", "0"},
        {"Via_Height_Enable", "1"},     {"Registry_Status", "0"},   {"Base_Weight", "1"},
        {"Plate_Weight", "2"},          {"TH_Via_AR_Setting", "10"}, {"UVia_AR_Setting", "1"},
        {"Trellan_Theme", "2"},         {"File_Index", "1"},        {"Microns", "0"},
        {"Temperature_R", "20"},        {"Temperature_A", "22"},    {"Substrate", "0"},
    };
    const auto& values = StoredValues();
    ASSERT_EQ(values.size(), std::size(expected));
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_STREQ(values[i].name, expected[i].first) << i;
        EXPECT_STREQ(values[i].defaultText, expected[i].second) << i;
        EXPECT_EQ(DefaultFor(expected[i].first), QString(expected[i].second));
    }
    EXPECT_EQ(DefaultFor("Nonexistent"), "");
    EXPECT_EQ(DefaultFor("units"), "");
    EXPECT_EQ(SettingsKey, "Software\\Quillon PCB Design, Inc.\\PCB Trellan");
}

TEST_F(SettingsStore, WrittenValuesReadBackInOneOpening)
{
    QMap<QString, QString> written;
    int k = 0;
    for (const QString& name : AllNames()) {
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

TEST_F(SettingsStore, FailingLocationsReportTheValueName)
{
    const QString message = "Failed to set data for 'Program'";
    // A folder where the file should be.
    QDir().mkpath(IniPath());
    ExpectFailure([] { StoreSetting("Program", "16"); }, message);
    ExpectFailure([] { StoreSettings("Program", "16", "Units", "0"); }, message);
    EXPECT_TRUE(QFileInfo(IniPath()).isDir());
    EXPECT_EQ(ReadSettings({"Program"}).value("Program"), "");
    // A regular file where the company folder should be.
    QDir(CompanyDir()).removeRecursively();
    WriteFile(CompanyDir(), "keep");
    ExpectFailure([] { StoreSetting("Program", "16"); }, message);
    EXPECT_EQ(ReadFile(CompanyDir()), "keep");
    EXPECT_EQ(ReadSettings({"Program"}).value("Program"), "");
}

TEST_F(SettingsStore, DamagedFileIsLeftUntouched)
{
    const QByteArray bytes = "[General]\nUnits=1\n[Half a header\nProgram=16\n; hand-written note\n";
    WriteFile(IniPath(), bytes);
    ExpectFailure([] { StoreSetting("Program", "12"); }, "Failed to set data for 'Program'");
    ExpectFailure([] { StoreSettings("Temperature_R", "30", "Temperature_A", "25"); },
                  "Failed to set data for 'Temperature_R'");
    EXPECT_EQ(ReadFile(IniPath()), bytes);
    EXPECT_EQ(ReadSettings({"Units"}).value("Units"), "1");
    EXPECT_EQ(ReadFile(IniPath()), bytes);
}

TEST_F(SettingsStore, NonTextValueFailsTheRead)
{
    WriteFile(IniPath(), "[General]\nProgram=16\nUnits=0, 1\n");
    ExpectFailure([] { ReadSettings({"Program", "Units"}); }, "Invalid data type for 'Units'");
    EXPECT_EQ(ReadSettings({"Program"}).value("Program"), "16");
}

}  // namespace
