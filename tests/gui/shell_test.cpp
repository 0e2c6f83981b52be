// The shell layer: the search for an outside program to start, and the import of
// registry-editor files into the settings store.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fixture.h"
#include "gui/events.h"
#include "gui/registry.h"
#include "gui/shell.h"
#include "settings/settingsstore.h"

namespace {

// Only the end of the question is pinned, because the text before it carries the path of the file,
// and that path lies in a temporary folder with a new name for each test.
const QString kConfirmEnd = QStringLiteral("Are you sure you want to continue?");

// Adds a temporary folder to the base fixture. QTemporaryDir creates it with the fixture and
// removes it, with the files in it, when the test ends, so tests leave nothing behind for one
// another.
class ShellTest : public ProgramTest {
protected:
    // Uses one fixed name and truncates, so a second call within a test replaces the first file.
    // The QFile destructor closes and flushes on return, so a reader given the path sees all the
    // bytes. The check is an EXPECT because a googletest ASSERT returns void and cannot stand in a
    // function that returns a value.
    QString WriteFile(const QByteArray& bytes)
    {
        const QString path = files.filePath(QStringLiteral("import.reg"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    QTemporaryDir files;
};

const QByteArray kScript =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "; a comment\r\n"
    "[HKEY_CURRENT_USER\\SOFTWARE\\Quillon PCB Design, Inc.]\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\SOFTWARE\\Quillon PCB Design, Inc.\\PCB Trellan]\r\n"
    "\"Program\"=\"3\"\r\n"
    "\"Temperature_R\"=\"a \\\"quoted\\\" C:\\\\path\"\r\n";

TEST_F(ShellTest, ValueLinesReadBackWithTheirEscapes)
{
    // The fourth text is a backslash followed directly by a quote, written as \\\" in the file,
    // which goes wrong if the two escapes are undone in separate passes. The empty text must still
    // come back as one value.
    const QStringList texts{QStringLiteral("plain"), QStringLiteral("C:\\dir\\file"), QStringLiteral("say \"hi\""),
                            QStringLiteral("\\\""), QString()};
    for (const QString& text : texts) {
        // The name holds a quote and a backslash too, so names need the same escaping as texts.
        // Lines end here in a bare line feed, while kScript uses carriage return and line feed, so
        // the parser has to take both.
        const QString script = RegistryEditorHeader + QStringLiteral("\n[HKEY_CURRENT_USER\\Software\\A]\n") +
                               RegistryValueLine(QStringLiteral("N\"a\\me"), text) + QLatin1Char('\n');
        const RegistryScript parsed = ParseRegistryScript(script);
        ASSERT_EQ(parsed.values.size(), 1u) << text.toStdString();
        // The root name is dropped from the key, which is given relative to HKEY_CURRENT_USER.
        EXPECT_EQ(parsed.values[0].key, QStringLiteral("Software\\A"));
        EXPECT_EQ(parsed.values[0].name, QStringLiteral("N\"a\\me"));
        EXPECT_EQ(parsed.values[0].text, text);
    }
    EXPECT_EQ(RegistryValueLine(QStringLiteral("Units"), QStringLiteral("0")), QStringLiteral("\"Units\"=\"0\""));
}

TEST_F(ShellTest, ValuesBelongToTheKeyAboveThem)
{
    const RegistryScript parsed = ParseRegistryScript(QString::fromLatin1(kScript));
    // A key is listed even when no value follows it, in file order and with its letter case kept.
    // The comment and the blank lines add nothing.
    EXPECT_EQ(parsed.keys, (QStringList{QStringLiteral("SOFTWARE\\Quillon PCB Design, Inc."),
                                        QStringLiteral("SOFTWARE\\Quillon PCB Design, Inc.\\PCB Trellan")}));
    ASSERT_EQ(parsed.values.size(), 2u);
    EXPECT_EQ(parsed.values[0].key, parsed.keys[1]);
    EXPECT_EQ(parsed.values[1].text, QStringLiteral("a \"quoted\" C:\\path"));
}

TEST_F(ShellTest, RefusesWhatTheStoreCannotHold)
{
    const QString head = RegistryEditorHeader + QStringLiteral("\n[HKEY_CURRENT_USER\\Software\\A]\n");
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("[HKEY_CURRENT_USER\\Software\\A]\n\"X\"=\"1\"\n"), QStringLiteral("line 1: ")},
        {RegistryEditorHeader + QStringLiteral("\n[HKEY_LOCAL_MACHINE\\Software\\A]\n"), QStringLiteral("line 2: ")},
        {RegistryEditorHeader + QStringLiteral("\n[-HKEY_CURRENT_USER\\Software\\A]\n"), QStringLiteral("line 2: ")},
        {RegistryEditorHeader + QStringLiteral("\n\"X\"=\"1\"\n"), QStringLiteral("line 2: ")},
        {head + QStringLiteral("\"X\"=dword:0000000a\n"), QStringLiteral("line 3: ")},
        {head + QStringLiteral("\"X\"=-\n"), QStringLiteral("line 3: ")},
        {head + QStringLiteral("@=\"x\"\n"), QStringLiteral("line 3: ")},
        {head + QStringLiteral("\"X\"=\"open\n"), QStringLiteral("line 3: ")},
        {head + QStringLiteral("\"X\"\"1\"\n"), QStringLiteral("line 3: ")},
        {QString(), QStringLiteral("line 1: ")},
    };
    for (const auto& c : cases) {
        try {
            ParseRegistryScript(c.text);
            ADD_FAILURE() << "accepted: " << c.text.toStdString();
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(c.expected)) << e.Message().toStdString();
        }
    }
}

TEST_F(ShellTest, ConfirmedImportWritesTheValuesAndSaysSo)
{
    const QString path = WriteFile(kScript);
    // The answer has to be queued before the call, because the import asks its question while it
    // runs.
    dialogs->answers = {mrYes};
    EXPECT_TRUE(ImportRegistryFile(path));
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(path) && messages[0].endsWith(kConfirmEnd)) << messages[0].toStdString();
    EXPECT_EQ(messages[1], QStringLiteral("The keys and values contained in \"%1\" have been added to the stored "
                                          "settings.")
                               .arg(path));
    // The parent key holds no values and leaves no file of its own.
    EXPECT_FALSE(TRegistry().KeyExists(QStringLiteral("Software\\Quillon PCB Design, Inc.")));
    const auto stored = ReadSettings({QStringLiteral("Program"), QStringLiteral("Temperature_R")});
    EXPECT_EQ(stored.value(QStringLiteral("Program")), QStringLiteral("3"));
    EXPECT_EQ(stored.value(QStringLiteral("Temperature_R")), QStringLiteral("a \"quoted\" C:\\path"));
}

TEST_F(ShellTest, DeclinedOrDamagedImportChangesNothing)
{
    // The script would set Program to 3, so a stored 7 afterwards shows that nothing was written.
    // Neither case may change it, which also gives the second case the same start as the first.
    StoreSetting(QStringLiteral("Program"), QStringLiteral("7"));
    // The damaged script has its bad line last, after two good values. An import that wrote values
    // while still reading would have replaced the 7 before it reached the error.
    const struct {
        QByteArray bytes;
        int answer;
        QString lastMessageStart;
    } cases[] = {
        {kScript, mrNo, QString()},
        {kScript + "\"Units\"=hex:01\r\n", mrYes, QStringLiteral("Cannot import \"")},
    };
    for (const auto& c : cases) {
        const QString path = WriteFile(c.bytes);
        dialogs->answers = {c.answer};
        EXPECT_FALSE(ImportRegistryFile(path));
        const QStringList messages = TakeMessages();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages[0].endsWith(kConfirmEnd));
        // An empty start stands for the declined import, where the question is the only message.
        // After a yes, the error follows as the second one.
        if (c.lastMessageStart.isEmpty()) {
            EXPECT_EQ(messages.size(), 1);
        } else {
            ASSERT_EQ(messages.size(), 2);
            EXPECT_TRUE(messages[1].startsWith(c.lastMessageStart) && messages[1].contains(QStringLiteral("line 9")))
                << messages[1].toStdString();
        }
        EXPECT_EQ(ReadSettings({QStringLiteral("Program")}).value(QStringLiteral("Program")), QStringLiteral("7"));
    }
}

TEST_F(ShellTest, AStoreThatCannotBeWrittenIsReported)
{
    // A folder where the key's file belongs cannot become the key.
    ASSERT_TRUE(QDir().mkpath(ConfigFile()));
    dialogs->answers = {mrYes};
    EXPECT_FALSE(ImportRegistryFile(WriteFile(kScript)));
    const QStringList messages = TakeMessages();
    // The question still comes first, since the failure shows only once the user has agreed and
    // the values are to be written.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Cannot import \""))) << messages[1].toStdString();
}

TEST_F(ShellTest, TheDesktopShellImportsRegFilesAndHandsNothingOutOffscreen)
{
    DesktopShell desktop;
    dialogs->answers = {mrYes};
    const QString path = WriteFile(kScript);
    desktop.Open(path);
    EXPECT_EQ(ReadSettings({QStringLiteral("Program")}).value(QStringLiteral("Program")), QStringLiteral("3"));
    const QStringList said = TakeMessages();
    ASSERT_EQ(said.size(), 2) << "the import asks, then says it is done";
    EXPECT_TRUE(said[0].startsWith("Importing \"" + path + '"')) << said[0].toStdString();
    EXPECT_EQ(said[1], "The keys and values contained in \"" + path + "\" have been added to the stored settings.");
    // No browser and no outside program may start from a test run.
    EXPECT_FALSE(desktop.StartProgram(DesktopCalculators()));
}

// ---------------------------------------------------------------- outside programs

// How a candidate answers the try to start it.
enum class Try { Missing, Fails, Starts };

struct SearchCase {
    const char* name;
    std::vector<Try> candidates;  // named "p0", "p1", ... in order
    bool started;
    QStringList tried;  // what the search tried, in order
};

TEST_F(ShellTest, TheProgramSearchStartsTheFirstThatStartsElseSaysNoneDid)
{
    const SearchCase cases[] = {
        {"NothingFound", {Try::Missing, Try::Missing, Try::Missing}, false, {"p0", "p1", "p2"}},
        {"OnlyTheSecondFound", {Try::Missing, Try::Starts, Try::Missing}, true, {"p0", "p1"}},
        {"TheFirstFailsTheNextStarts", {Try::Fails, Try::Starts, Try::Starts}, true, {"p0", "p1"}},
        {"EveryOneFails", {Try::Fails, Try::Fails, Try::Fails}, false, {"p0", "p1", "p2"}},
        {"NoCandidates", {}, false, {}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList names;
        // The number in a name is its position in candidates, which lets the starter below find
        // its answer through indexOf.
        for (size_t i = 0; i < c.candidates.size(); ++i) names << QStringLiteral("p%1").arg(i);
        QStringList tried;
        QStringList started;
        const bool result = StartFirstProgram(names, [&](const QString& name) {
            tried << name;
            // Missing and Fails look the same to the search: both return false and send it on to
            // the next name.
            if (c.candidates[static_cast<size_t>(names.indexOf(name))] != Try::Starts) return false;
            started << name;
            return true;
        });
        EXPECT_EQ(result, c.started);
        EXPECT_EQ(tried, c.tried);
        // The search stops at the first success, so the program started is the last one tried:
        // with p0 failing and p1 starting, tried is p0, p1 and started is p1. The last() call is
        // reached only when a start is expected, so the empty list of NoCandidates never gets
        // there.
        EXPECT_EQ(started, c.started ? QStringList{c.tried.last()} : QStringList());
    }
}

// The desktop's own try: a program that is not there, one that is found but whose start
// fails (its interpreter does not exist), and the system's "true", found on the search path,
// which starts and ends at once.
TEST_F(ShellTest, TheDesktopTryTellsAFailedStartFromAStartedOne)
{
    const QString missing = files.filePath(QStringLiteral("missing"));
    const QString failing = files.filePath(QStringLiteral("failing"));
    {
        QFile f(failing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("#!/nonexistent/interpreter\n"), 27);
        // Closed before the start is tried, so the script is complete on disk and no open write
        // handle can be the cause of the failure.
        f.close();
        // Without an execute permission findExecutable would not return the file, and this case
        // would only repeat the missing one.
        ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
    }
    ASSERT_FALSE(QStandardPaths::findExecutable(failing).isEmpty()) << "found, so its start is tried";
    const QString starting = QStringLiteral("true");

    EXPECT_FALSE(StartDetachedProgram(missing));
    EXPECT_FALSE(StartDetachedProgram(failing));
    EXPECT_TRUE(StartDetachedProgram(starting));
    // The same two failures now go through the search with the real starter. Adding a program that
    // starts as the third name must turn the result to true.
    EXPECT_FALSE(StartFirstProgram({missing, failing}, StartDetachedProgram));
    EXPECT_TRUE(StartFirstProgram({missing, failing, starting}, StartDetachedProgram));
}

}  // namespace
