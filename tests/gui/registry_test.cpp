/*
 * Checks TRegistry, which keeps registry-style keys as INI files below a configuration folder and
 * reads and writes their values as text. A key is opened first, for reading or with leave to
 * create it, and values are then read or written through the same object. Reading is lenient and
 * leaves the disk alone, while a write that cannot be done without loss throws and leaves the file
 * as it was. The static calls work on a key's file without opening the key: they map its path,
 * judge its condition and move it aside. The tests build files by hand below Config() and compare
 * the bytes or values afterwards.
 */
#include "gui/events.h"
#include "gui/registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fixture.h"

namespace {

// The leading "Software" is not part of the path; the next part becomes a folder and the last one
// the name of the INI file.
const QString kKey = QStringLiteral("Software\\Quillon PCB Design, Inc.\\PCB Trellan");

class Registry : public ConfigFolderTest {
protected:
    // Spelled out here instead of calling FileForKey, so a change in the mapping shows up as
    // failing tests.
    QString IniPath() const { return Config() + "/Quillon PCB Design, Inc./PCB Trellan.ini"; }

    QStringList ConfigEntries() const
    {
        // Collects folders and hidden entries as well as files, so a leftover empty folder or
        // hidden helper file also counts as something created.
        QStringList all;
        QDirIterator it(Config(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) all << it.next();
        return all;
    }
    static void ExpectWriteFails(TRegistry& reg, const QString& name)
    {
        // The same message is expected whether the key is closed, read-only, damaged or blocked by
        // a folder, so callers cannot tell these causes apart by the text.
        try {
            reg.WriteString(name, "1");
            ADD_FAILURE() << "write succeeded";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Failed to set data for '" + name + "'");
        }
    }

private:
};

TEST_F(Registry, KeysMapToIniFilesBelowTheConfigFolder)
{
    // "Software" is dropped in any letter case but just once, so "Software\\Software" still yields
    // Software.ini. Backslashes at either end are ignored, and a '/' inside a name becomes '_' so
    // that it cannot add a folder level.
    const std::pair<QString, QString> cases[] = {
        {kKey, "/Quillon PCB Design, Inc./PCB Trellan.ini"},
        {"\\Software\\Quillon PCB Design, Inc.\\PCB Trellan\\", "/Quillon PCB Design, Inc./PCB Trellan.ini"},
        {"software\\A\\B", "/A/B.ini"},
        {"A\\B\\C", "/A/B/C.ini"},
        {"Software\\Software", "/Software.ini"},
        {"Vendor\\Odd/Name", "/Vendor/Odd_Name.ini"},
    };
    for (const auto& [key, tail] : cases) EXPECT_EQ(TRegistry::FileForKey(key), Config() + tail) << key.toStdString();
    // A key with no name left after "Software" has no file, and the empty path says so.
    EXPECT_EQ(TRegistry::FileForKey(""), "");
    EXPECT_EQ(TRegistry::FileForKey("Software\\"), "");
}

TEST_F(Registry, ReadingAMissingKeyCreatesNothing)
{
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(kKey));
    EXPECT_FALSE(reg.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(reg.ValueExists("Units"));
    EXPECT_EQ(reg.ReadString("Units"), "");
    // With false, OpenKey does not create the key, so it fails here just as OpenKeyReadOnly does.
    // Closing after a failed open is allowed.
    EXPECT_FALSE(reg.OpenKey(kKey, false));
    reg.CloseKey();
    EXPECT_TRUE(ConfigEntries().isEmpty()) << ConfigEntries().join(", ").toStdString();
}

TEST_F(Registry, OpenKeyWithCreateMakesTheFoldersAndFile)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    // The file is there as soon as the key is opened for creation, before a value is written, and
    // that alone makes KeyExists true.
    EXPECT_TRUE(QFileInfo(IniPath()).isFile());
    EXPECT_TRUE(reg.KeyExists(kKey));
    EXPECT_FALSE(reg.ValueExists("Units"));
    reg.CloseKey();
    TRegistry reader;
    EXPECT_TRUE(reader.OpenKeyReadOnly(kKey));
    EXPECT_EQ(reader.ReadString("Units"), "");
}

TEST_F(Registry, AnyTextRoundTripsExactly)
{
    // Many of these texts mean something special in an INI file: a comma makes a list, a leading
    // '@' a typed value, ';' a comment and '%' an escape, and spaces at the ends are normally
    // trimmed. They have to be escaped or quoted on writing to come back unchanged.
    const QString texts[] = {
        "20,5",
        "a, b",
        "@x",
        "@ByteArray(x)",
        "@Variant(x)",
        "  lead",
        "trail  ",
        " ",
        "",
        QString::fromUtf8("µm ±5 Ω"),
        QString::fromUtf8("日本語"),
        "a;b",
        ";c",
        "#c",
        "x\ny",
        "tab\there",
        "\"q\"",
        "back\\slash",
        "=eq",
        "[sec]",
        "100",
        "a,b,c",
        "true",
        "1e5",
        "%41",
        "cr\r",
    };
    {
        // The writer goes out of scope before a second object opens the key. Both loops number the
        // names in the same order, so V0 is "20,5" and V1 is "a, b".
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        int k = 0;
        for (const QString& t : texts) reg.WriteString(QString("V%1").arg(k++), t);
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    int k = 0;
    for (const QString& t : texts) {
        const QString name = QString("V%1").arg(k++);
        // Needed for the empty text: ReadString also returns "" for a missing value, so
        // ValueExists is what tells the two apart.
        EXPECT_TRUE(reg.ValueExists(name)) << name.toStdString();
        EXPECT_EQ(reg.ReadString(name), t) << name.toStdString();
    }
}

TEST_F(Registry, ValuesSitAtTheTopLevelAndOverwritingKeepsOthers)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.WriteString("Units", "0");
    reg.WriteString("Program", "16");
    reg.WriteString("Units", "1");
    reg.CloseKey();
    // QSettings stores keys without a group under [General]. The file is read after CloseKey, when
    // the values have been written out.
    EXPECT_TRUE(ReadFile(IniPath()).startsWith("[General]\n")) << ReadFile(IniPath()).toStdString();
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    EXPECT_EQ(reg.ReadString("Units"), "1");
    EXPECT_EQ(reg.ReadString("Program"), "16");
}

TEST_F(Registry, ValuesThatAreNotTextRefuseToReadAsText)
{
    // QSettings turns an unquoted comma into a string list and the '@' forms into typed values.
    // Quotes keep "a, b" a single text, and a name with nothing after '=' is an empty text.
    WriteFile(
        IniPath(),
        "[General]\nList=a, b\nBytes=@ByteArray(xy)\nNothing=@Invalid()\nNum=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
        "Quoted=\"a, b\"\nEmpty=\nPlain=20\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    for (const char* name : {"List", "Bytes", "Nothing", "Num"}) {
        // The value does exist, so the failure below is about its type. Even @Invalid() counts as
        // present.
        EXPECT_TRUE(reg.ValueExists(name)) << name;
        try {
            reg.ReadString(name);
            ADD_FAILURE() << name << " read as text";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString("Invalid data type for '%1'").arg(name));
        }
    }
    EXPECT_EQ(reg.ReadString("Quoted"), "a, b");
    EXPECT_EQ(reg.ReadString("Empty"), "");
    EXPECT_EQ(reg.ReadString("Plain"), "20");
}

// Files QSettings cannot read cleanly: a section header without its ']', a
// line without '=' (including '#' lines), and bytes that are not UTF-8. A
// rewrite would drop or replace those parts.
TEST_F(Registry, DamagedFileSurvivesWriteAttemptsByteForByte)
{
    // Contains a NUL byte, so the QByteArray below is given an explicit length; the -1 leaves out
    // the literal's terminator.
    static const char binary[] = "Units=1\n[\x01\xff\xfe garbage\nX=\x00\x02\n";
    const QByteArray damaged[] = {
        "[General]\nUnits=1\n[Broken\nProgram=16\n; a note\n",
        "Units=1\n[",
        "[General\r\nUnits=1\r\n",
        "[General]\nUnits=1\nno equals sign here\n",
        "[Other]\nstray\n[General]\nUnits=1\n",
        "[General]\nUnits=1\n# hash comment\n",
        "[General]\nUnits=1\nName=caf\xe9\n",
        QByteArray(binary, sizeof binary - 1),
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        WriteFile(IniPath(), bytes);
        {
            TRegistry reader;
            // Damage does not stop reading: Units still comes back as "1" from these files.
            ASSERT_TRUE(reader.OpenKeyReadOnly(kKey));
            EXPECT_EQ(reader.ReadString("Units"), "1");
        }
        // Twice: the second attempt meets the file already parsed once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            TRegistry reg;
            // Opening for writing succeeds even on a damaged file; it is WriteString that refuses.
            ASSERT_TRUE(reg.OpenKey(kKey, true));
            ExpectWriteFails(reg, "Program");
            EXPECT_EQ(reg.ReadString("Units"), "1");
        }
        // Compared after both writers are gone, so a write put off until destruction would show up
        // too.
        EXPECT_EQ(ReadFile(IniPath()), bytes);
    }
}

// The file check of a run: what QSettings wrote itself is sound, whatever the texts;
// what a rewrite would lose parts of is damaged; a place that is no file is unusable.
TEST_F(Registry, CheckingAKeyFileTellsMissingSoundDamagedAndUnusable)
{
    using State = TRegistry::FileState;
    EXPECT_EQ(TRegistry::CheckKeyFile(kKey), State::Missing);
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        int k = 0;
        for (const char* t : {"a;b", "x\ny", "\"q\"", "back\\slash", " lead", "20,5", "cr\r", "\xc2\xb5m"})
            reg.WriteString(QString("V%1").arg(k++), QString::fromUtf8(t));
    }
    TRegistry::ForgetCheckedFiles();
    EXPECT_EQ(TRegistry::CheckKeyFile(kKey), State::Sound) << ReadFile(IniPath()).toStdString();

    // An empty file is sound, and so are lists and typed values, although ReadString refuses to
    // return those as text.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", ""},
        {"lists and variants", "[General]\nList=a, b\nBytes=@ByteArray(xy)\nQuoted=\"a;b\"\n[Other]\nK=v\n"},
    };
    for (const auto& [name, bytes] : files) {
        WriteFile(IniPath(), bytes);
        EXPECT_EQ(TRegistry::CheckKeyFile(kKey), State::Sound) << name;
    }
    // Comments count as damage because a rewrite would lose them. The NUL case passes its length,
    // since the text would otherwise end at the NUL: 10 bytes for the header line, 7 for
    // "Units=1", the NUL and the newline make 19.
    const std::pair<const char*, QByteArray> damaged[] = {
        {"line without '='", "[General]\nUnits=1\nstray\n"},
        {"comment", "[General]\n; note\nUnits=1\n"},
        {"comment after a value", "[General]\nUnits=1 ; note\n"},
        {"open quote", "[General]\nUnits=\"1\nProgram=2\n"},
        {"header without ']'", "[General\nUnits=1\n"},
        {"line joined to the next", "[General]\nUnits=1\\\nProgram=2\n"},
        {"Latin-1 byte", "[General]\nName=caf\xe9\n"},
        {"NUL byte", QByteArray("[General]\nUnits=1\0\n", 19)},
        {"empty name", "[General]\n=1\n"},
        {"byte-order mark, which QSettings does not skip", "\xEF\xBB\xBF[General]\nUnits=1\n"},
    };
    for (const auto& [name, bytes] : damaged) {
        WriteFile(IniPath(), bytes);
        EXPECT_EQ(TRegistry::CheckKeyFile(kKey), State::Damaged) << name;
    }
    // The file has to go first, because mkpath cannot make a folder where a file stands.
    QFile::remove(IniPath());
    QDir().mkpath(IniPath());
    EXPECT_EQ(TRegistry::CheckKeyFile(kKey), State::Unusable) << "a folder";
    QDir(IniPath()).removeRecursively();
    // The link's target does not exist, so a plain existence test would call the file missing. It
    // must be Unusable instead, or opening the key could create a file somewhere else.
    ASSERT_TRUE(QFile::link(Config() + "/nowhere/x.ini", IniPath()));
    EXPECT_EQ(TRegistry::CheckKeyFile(kKey), State::Unusable) << "a link to nowhere";
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kKey, true)) << "nothing is created through it";
    EXPECT_FALSE(QFileInfo::exists(Config() + "/nowhere"));
}

TEST_F(Registry, SettingAsideTakesTheNextFreeNameAndKeepsTheBytes)
{
    const QByteArray versions[] = {"first\n", "second\n", "third\n"};
    const char* names[] = {".damaged", ".damaged-2", ".damaged-3"};
    for (std::size_t i = 0; i < std::size(versions); ++i) {
        WriteFile(IniPath(), versions[i]);
        // The first free suffix is taken: ".damaged", then "-2", then "-3". The returned path is
        // the new place of the file, and the old name is free for the next round.
        EXPECT_EQ(TRegistry::SetAsideKeyFile(kKey), IniPath() + names[i]);
        EXPECT_FALSE(QFileInfo::exists(IniPath()));
    }
    // Read back after the last round, so an earlier copy overwritten by a later one would be
    // noticed.
    for (std::size_t i = 0; i < std::size(versions); ++i) EXPECT_EQ(ReadFile(IniPath() + names[i]), versions[i]);
    EXPECT_EQ(TRegistry::SetAsideKeyFile(kKey), "") << "no file to set aside";
}

TEST_F(Registry, WritingKeepsEverythingElseInAParsableFile)
{
    WriteFile(IniPath(), "[General]\nUnits=1\nList=a, b\nBytes=@ByteArray(xy)\nText=\"a, b\"\n[Other]\nK=v\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    // One write adds a new name and the next replaces an existing one; neither may disturb the
    // list, the byte array or the other section.
    reg.WriteString("Program", "16");
    reg.WriteString("Units", "2");
    EXPECT_EQ(reg.ReadString("Program"), "16");
    EXPECT_EQ(reg.ReadString("Units"), "2");
    EXPECT_EQ(reg.ReadString("Text"), "a, b");
    // Plain QSettings is used here because ReadString throws for lists and byte arrays. "Other/K"
    // means K in section [Other].
    const QSettings settings(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("List").toStringList(), QStringList({"a", "b"}));
    EXPECT_EQ(settings.value("Bytes").toByteArray(), "xy");
    EXPECT_EQ(settings.value("Other/K").toString(), "v");
}

TEST_F(Registry, UnwritableLocationsFailCleanly)
{
    // A folder where the file should be.
    {
        QDir().mkpath(IniPath());
        TRegistry reg;
        EXPECT_FALSE(reg.KeyExists(kKey));
        EXPECT_FALSE(reg.OpenKey(kKey, true));
        EXPECT_FALSE(reg.OpenKeyReadOnly(kKey));
        // No open has succeeded on this object, so this also covers writing without an open key.
        ExpectWriteFails(reg, "Program");
        QDir(IniPath()).removeRecursively();
    }
    // The key was open when its file turned into a folder.
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        // Swaps the file for a folder while the key stays open. The write must then throw and the
        // read give "", not a value remembered from before.
        QFile::remove(IniPath());
        QDir().mkpath(IniPath());
        ExpectWriteFails(reg, "Program");
        EXPECT_EQ(reg.ReadString("Program"), "");
        QDir(IniPath()).removeRecursively();
    }
    // A regular file where the company folder should be.
    {
        // Clears what the blocks above left, so that a regular file can take the folder's name.
        // The INI file's folder then cannot be made, and the file in the way must keep its
        // content.
        QDir(Config() + "/Quillon PCB Design, Inc.").removeRecursively();
        WriteFile(Config() + "/Quillon PCB Design, Inc.", "not a folder");
        TRegistry reg;
        EXPECT_FALSE(reg.OpenKey(kKey, true));
        ExpectWriteFails(reg, "Program");
        EXPECT_EQ(ReadFile(Config() + "/Quillon PCB Design, Inc."), "not a folder");
    }
}

TEST_F(Registry, ReadOnlyKeysRefuseWrites)
{
    WriteFile(IniPath(), "[General]\nUnits=1\n");
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    // The value exists and the file itself is writable, so the refusal comes from the way the key
    // was opened.
    ExpectWriteFails(reg, "Units");
    EXPECT_EQ(ReadFile(IniPath()), "[General]\nUnits=1\n");
}

}  // namespace
