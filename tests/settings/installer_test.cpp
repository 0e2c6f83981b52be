// The registry key installer: the file it writes, its hand-over to the shell and the end of the program.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/form1.h"
#include "fixture.h"
#include "gui/shell.h"
#include "settings/installer.h"
#include "settings/settingsstore.h"

namespace {

// Each test runs with a fresh temporary folder as the working folder, because the installer
// derives the path of its file from there. The folder is deleted when workDir is destroyed, which
// happens after TearDown has moved the process back out of it.
class InstallerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Read before the assertion below: a fatal failure in SetUp skips the test body but still
        // runs TearDown, which needs a folder to go back to.
        savedDir_ = QDir::currentPath();
        ASSERT_TRUE(workDir.isValid());
        // The installer writes into the working folder of the program's start.
        QDir::setCurrent(workDir.path());
    }
    void TearDown() override
    {
        // The program is taken down first, while the working folder is still the one it was
        // started in; the old folder comes back afterwards.
        ProgramTest::TearDown();
        QDir::setCurrent(savedDir_);
    }
    QString RegFile() const { return workDir.filePath(QStringLiteral("QWIRV_Reg.reg")); }

    QTemporaryDir workDir;

private:
    QString savedDir_;
};

TEST_F(InstallerTest, RunWritesTheFileShownInThePreview)
{
    StartProgram();
    EXPECT_EQ(Form8->Edit1->Text(), RegFile());
    User::ChooseMenu(QStringLiteral("ReinstallRegistryKeys1"));
    User::Click(Form8->Button1);

    const QByteArray bytes = ReadFile(RegFile());
    // Checked before the split because removeLast relies on it: a text ending in a line end splits
    // into one extra, empty element, and dropping that element must not lose a real line.
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();  // after the last line end
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], QStringLiteral("Windows Registry Editor Version 5.00"));
    EXPECT_EQ(lines[2], QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Quillon PCB Design, Inc.]"));
    EXPECT_EQ(lines[4], QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Quillon PCB Design, Inc.\\PCB Trellan]"));
    EXPECT_EQ(lines[5], QStringLiteral("\"Conductor_Reduction\"=\"100\""));
    EXPECT_EQ(lines[12], QStringLiteral("\"Registry_Status\"=\"0\""));
    EXPECT_EQ(lines[22], QStringLiteral("\"Substrate\"=\"0\""));
    // Text that already holds "\r\n" gains a second "\r" when it is written through a device that
    // translates "\n" itself.
    EXPECT_FALSE(bytes.contains("\r\r")) << "a line end doubled";
    EXPECT_EQ(Form8->RichEdit1->toPlainText().split(QLatin1Char('\n')), lines);
    // Run hands the file to the desktop and ends the program.
    EXPECT_EQ(TakeOpened(), QStringList{RegFile()});
    // The end of the program is recorded instead of carried out, so the test can go on and look at
    // it. One entry of 0 means it was asked to end once, with code 0.
    EXPECT_EQ(TakeEndings(), std::vector<int>{0});
}

TEST_F(InstallerTest, RunImportsTheEighteenDefaultsAndEndsTheProgram)
{
    StartProgram();
    // Both texts differ from the defaults, 35 against 20 and 4 against 16, so the comparison at
    // the end can succeed only if the import has really overwritten them.
    StoreSettings(QStringLiteral("Temperature_R"), QStringLiteral("35"), QStringLiteral("Program"),
                  QStringLiteral("4"));
    // The recorded desktop now carries out the import of the file it is handed. The single mrYes
    // answers the import's question; the second message only reports the outcome.
    Recorded().importRegFiles = true;
    dialogs->answers = {mrYes};
    // The working folder changing later (a file dialog) must not move the file.
    QTemporaryDir elsewhere;
    // The path was fixed when the program started, so RegFile() still names the expected place
    // although the process now stands in another folder.
    QDir::setCurrent(elsewhere.path());
    Form8->Show();
    User::Click(Form8->Button1);

    EXPECT_EQ(TakeOpened(), QStringList{RegFile()});
    const QStringList said = TakeMessages();
    ASSERT_EQ(said.size(), 2) << "the import asks, then says it is done";
    EXPECT_TRUE(said[0].startsWith("Importing \"" + RegFile() + '"')) << said[0].toStdString();
    EXPECT_EQ(said[1],
              "The keys and values contained in \"" + RegFile() + "\" have been added to the stored settings.");
    EXPECT_EQ(TakeEndings(), std::vector<int>{0});
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_TRUE(Form1->isVisible()) << "no window is closed first";

    QStringList names;
    for (const StoredValue& v : StoredValues()) names << QString::fromLatin1(v.name);
    const auto stored = ReadSettings(names);
    for (const StoredValue& v : StoredValues())
        EXPECT_EQ(stored.value(QString::fromLatin1(v.name)), QString::fromLatin1(v.defaultText)) << v.name;
}

// A store damaged while the program ran: the import sets it aside and writes the defaults.
TEST_F(InstallerTest, RunReplacesADamagedStoreAndKeepsItsBytes)
{
    StartProgram();
    // The third line has no equals sign, which makes the file damaged. Program=4 is readable and
    // differs from the default 16, so a value carried over from the damaged file would show up in
    // the last loop.
    const QByteArray damaged = "[General]\nProgram=4\nthis line has no equals sign\n";
    {
        QFile f(ConfigFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }
    ExpectOnlyMessages();
    Recorded().importRegFiles = true;
    dialogs->answers = {mrYes};
    Form8->Show();
    User::Click(Form8->Button1);

    // The copy must match byte for byte, since it is all that remains of the user's values once
    // the defaults are written.
    EXPECT_EQ(ReadFile(ConfigFile() + ".damaged"), damaged);
    EXPECT_EQ(TakeOpened(), QStringList{RegFile()});
    EXPECT_EQ(TakeEndings(), std::vector<int>{0});
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2) << "the confirmation and the outcome";
    EXPECT_TRUE(messages[1].contains("\"" + ConfigFile() + ".damaged\"")) << messages[1].toStdString();
    QStringList names;
    for (const StoredValue& v : StoredValues()) names << QString::fromLatin1(v.name);
    const auto stored = ReadSettings(names);
    for (const StoredValue& v : StoredValues())
        EXPECT_EQ(stored.value(QString::fromLatin1(v.name)), QString::fromLatin1(v.defaultText)) << v.name;
}

TEST_F(InstallerTest, CancelLeavesEverythingAsItWas)
{
    StartProgram();
    // Taken after the start, so that anything the start itself writes to the store is not mistaken
    // for an effect of Cancel.
    const QByteArray before = ReadFile(ConfigFile());
    User::ChooseMenu(QStringLiteral("ReinstallRegistryKeys1"));
    User::Click(Form8->Button2);
    EXPECT_FALSE(Form8->isVisible());
    EXPECT_FALSE(QFile::exists(RegFile()));
    EXPECT_TRUE(Recorded().opened.isEmpty());
    EXPECT_TRUE(Recorded().endings.empty());
    EXPECT_EQ(ReadFile(ConfigFile()), before);
    // It can be opened again.
    User::ChooseMenu(QStringLiteral("ReinstallRegistryKeys1"));
    EXPECT_TRUE(Form8->isVisible());
}

TEST_F(InstallerTest, AFileThatCannotBeWrittenIsReportedAndTheProgramGoesOn)
{
    // Opening a path for writing fails when a folder has that name. This makes the write fail
    // without depending on file permissions, which do not stop a privileged user.
    ASSERT_TRUE(QDir().mkpath(RegFile()));  // a folder in the file's place
    StartOn(QString());
    Form8->Show();
    User::Click(Form8->Button1);
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].startsWith(QStringLiteral("The registry key file \"%1\" could not be written").arg(RegFile())))
        << messages[0].toStdString();
    EXPECT_TRUE(Recorded().opened.isEmpty());
    EXPECT_TRUE(Recorded().endings.empty());
    // After a failed write the installer stays open, nothing reaches the desktop and no end is
    // requested, so the user can try again or cancel.
    EXPECT_TRUE(Form8->isVisible());
}

TEST_F(InstallerTest, TheErrorLabelExplainsThenShowsTheInstaller)
{
    StartOn(QString());
    Form1->Label301->SetVisible(true);  // as the start-up shows it for a damaged store
    User::Click(Form1->Label301);
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral(
                                  "For whatever reason, the registry keys were not installed. This is usually "
                                  "due to insufficient admin rights. Please run the registry key installer now.")});
    EXPECT_TRUE(Form8->isVisible());
    // Opening the installer does not count as a repair: the label stays, and the main window stays
    // enabled because the installer is not shown as a modal window.
    EXPECT_TRUE(Form1->Label301->Visible());
    EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(InstallerTest, WindowLooksAsDesigned)
{
    StartProgram();
    EXPECT_EQ(Form8->Caption(), QStringLiteral("Registry Key Install..."));
    EXPECT_EQ(Form8->ClientWidth(), 477);
    EXPECT_EQ(Form8->ClientHeight(), 293);
    // Without this flag the title bar asks for no close box.
    EXPECT_FALSE(Form8->windowFlags() & Qt::WindowCloseButtonHint);
    // The caption ends in a blank while the hint does not, so the two texts are compared
    // separately.
    EXPECT_EQ(Form8->Button1->Caption(), QStringLiteral("Run "));
    EXPECT_EQ(Form8->Button1->Hint(), QStringLiteral("Run"));
    EXPECT_EQ(Form8->Button2->Caption(), QStringLiteral("Cancel"));
    EXPECT_TRUE(Form8->RichEdit1->isReadOnly());
    EXPECT_TRUE(Form8->Edit1->ReadOnly());
}

}  // namespace
