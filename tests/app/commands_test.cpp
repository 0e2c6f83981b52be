// Menu and button commands of the main window.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QWindow>

#include "app/form1.h"
#include "calc/conductor/designrules.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/shell.h"
#include "output/about.h"
#include "output/edaresources.h"
#include "output/exportbuffer.h"
#include "output/references.h"
#include "settings/installer.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

// A window by name, for readable failures; a platform window by the widget it shows.
QString WindowName(const QWidget* window) { return window ? window->objectName() : QStringLiteral("(none)"); }
// Widget windows are matched by their platform handle. A null handle gives "(none)", and a handle
// that belongs to no top-level widget gives "(another window)", so a failed comparison still
// prints something useful.
QString WindowName(const QWindow* handle)
{
    // The null check on the handle matters: windowHandle() is null for a widget that has no
    // platform window yet, so a null handle would otherwise match such a widget and return its
    // name.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (handle && window->windowHandle() == handle) return WindowName(window);
    return handle ? QStringLiteral("(another window)") : QStringLiteral("(none)");
}

class CommandsTest : public ProgramTest {
protected:
    // Reads both texts back from the settings store, not from the edit boxes, so a test sees what
    // was really written.
    QMap<QString, QString> StoredTemperatures() const
    {
        return ReadSettings({QStringLiteral("Temperature_R"), QStringLiteral("Temperature_A")});
    }
    // Makes every later write of the store fail: a folder where its file belongs.
    void BreakStore()
    {
        // The file has to go first: mkpath cannot make a folder at a path that a plain file
        // already holds.
        QFile::remove(ConfigFile());
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void.
        ASSERT_TRUE(QDir().mkpath(ConfigFile()));
    }
};

TEST_F(CommandsTest, ExitStoresTheTemperatureTextsUncheckedAndEnds)
{
    StartOn(QString());
    // Values the solve cycle would refuse: exit stores them as they stand.
    Form1->Edit1->SetText(QStringLiteral("250.5"));
    // Both texts must come back from the store character for character, so "250.5" stays "250.5"
    // and is neither clamped nor reformatted.
    Form1->Edit2->SetText(QStringLiteral("-100"));
    User::ChooseMenu(QStringLiteral("Exit1"));
    EXPECT_EQ(StoredTemperatures().value(QStringLiteral("Temperature_R")), QStringLiteral("250.5"));
    EXPECT_EQ(StoredTemperatures().value(QStringLiteral("Temperature_A")), QStringLiteral("-100"));
    // The ending is recorded with its exit code, here a single 0, and the test process lives on,
    // which is what lets the checks below it run.
    EXPECT_EQ(TakeEndings(), std::vector<int>{0});
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(Form1->isVisible()) << "the program ends without closing its window";
}

// The second way out of the program: closing the window must store the same two settings as the
// Exit command does.
TEST_F(CommandsTest, ClosingTheWindowStoresTheTemperatureTexts)
{
    StartProgram();
    Form1->Edit1->SetText(QStringLiteral("20.5"));
    Form1->Edit2->SetText(QStringLiteral("-10"));
    EXPECT_TRUE(Form1->close());
    EXPECT_EQ(StoredTemperatures().value(QStringLiteral("Temperature_R")), QStringLiteral("20.5"));
    EXPECT_EQ(StoredTemperatures().value(QStringLiteral("Temperature_A")), QStringLiteral("-10"));
}

TEST_F(CommandsTest, AFailingStoreIsReportedAndTheProgramStillEnds)
{
    StartProgram();
    BreakStore();
    ExpectOnlyMessages();
    // Two texts are to be stored, yet each attempt is expected to report one error, naming the
    // first setting. The same list serves for closing and for Exit.
    const QStringList failure{QStringLiteral("Failed to set data for 'Temperature_R'")};
    // close() returns true when the window accepted the close, so the failed write must not keep
    // the window open.
    EXPECT_TRUE(Form1->close());
    EXPECT_EQ(TakeErrors(), failure);
    // The command is chosen after the window has been closed: Exit must try the store again,
    // report the same error and still end the program with code 0.
    User::ChooseMenu(QStringLiteral("Exit1"));
    EXPECT_EQ(TakeErrors(), failure);
    EXPECT_EQ(TakeEndings(), std::vector<int>{0});
}

TEST_F(CommandsTest, SomeWindowsDisableTheMainWindowUntilTheyClose)
{
    StartProgram();
    // The menu that holds "Resources2" is hidden on the bar: its handler stands for it.
    const struct {
        // An empty string, not a null pointer, marks a row without a menu item, because the loop
        // reads the first character to choose between menu and handler.
        const char* item;  // empty: the handler, a button's whose panel comes later or a hidden item's
        TForm* window;
        bool disables;
        void (TForm1::*handler)(TObject*) = nullptr;
    } cases[] = {
        {"About1", Form2, true},
        {"References1", Form5, true},
        {"", Form11, true, &TForm1::Button23Click},
        {"CopperWeight1", Form6, false},
        {"Crosstalk1", Form12, false},
        {"ReinstallRegistryKeys1", Form8, false},
        {"", Form9, false, &TForm1::Resources2Click},
    };
    // Each window is opened, checked and closed before the next one, so the enabled state seen for
    // one row cannot come from the window of another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        if (*c.item) {
            User::ChooseMenu(QString::fromLatin1(c.item));
        } else {
            (Form1->*c.handler)(nullptr);
        }
        EXPECT_TRUE(c.window->isVisible());
        // For About1 the row says true, so the main window must be disabled; for Crosstalk1 it
        // says false, so the main window must stay enabled beside it.
        EXPECT_EQ(Form1->isEnabled(), !c.disables);
        c.window->close();
        // Holds for both kinds of row: a window that disabled the main window gives it back on
        // closing, and one that did not leaves it enabled.
        EXPECT_TRUE(Form1->isEnabled());
    }
    // For this button the test checks that its window appears, and says nothing about whether the
    // main window is disabled.
    Form1->Button24Click(nullptr);
    EXPECT_TRUE(Form10->isVisible());
}

// The windows the menu shows beside the main window: chosen again while they stand open
// behind it, they come to the front and take the keyboard, as on the first time; else the
// user's typing would go on into the main window.
TEST_F(CommandsTest, AWindowChosenAgainComesInFrontAndTakesTheKeys)
{
    StartProgram();
    // Counts the requests to bring the window in front of the others.
    struct RaiseCounter : QObject {
        int raised = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Qt sends this event to a widget when raise() is called on it, so counting it shows a
            // raise request even where no window manager restacks anything. Returning false lets
            // the event go on to the window.
            if (e->type() == QEvent::ZOrderChange) ++raised;
            return false;
        }
    };
    const struct {
        const char* item;
        TForm* window;
    } cases[] = {
        {"Crosstalk1", Form12},
        {"CopperWeight1", Form6},
        {"Resources2", Form9},
        {"ReinstallRegistryKeys1", Form8},
    };
    for (const auto& c : cases) {
        RaiseCounter counter;
        c.window->installEventFilter(&counter);
        // The first pass opens a hidden window. The second finds it still open behind the main
        // window, which is why the window is closed after this loop and not inside it.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(testing::Message() << c.item << ", time " << time);
            // The user clicks the main window: it has the keyboard.
            Form1->activateWindow();
            // Activation reaches the application as an event, so pending events are handled before
            // the active window is read.
            QCoreApplication::processEvents();
            // A precondition for the rest of the pass: if the main window had not taken the
            // keyboard, the later focus checks could succeed without the command doing anything.
            ASSERT_EQ(WindowName(QApplication::activeWindow()), Form1->objectName());
            EXPECT_EQ(c.window->isVisible(), time == 2);
            // Reset just before the command, so that raises from the first showing or from the
            // click on the main window are not counted.
            counter.raised = 0;
            // The menu that holds "Resources2" is hidden on the bar: its handler stands for it.
            if (QByteArray(c.item) == "Resources2") {
                Form1->Resources2Click(nullptr);
            } else {
                User::ChooseMenu(QString::fromLatin1(c.item));
            }
            QCoreApplication::processEvents();
            ASSERT_TRUE(c.window->isVisible());
            // Two views of the same fact: the active widget window as the application knows it,
            // and the platform window that receives typed keys. Both must be the chosen window.
            EXPECT_EQ(WindowName(QApplication::activeWindow()), c.window->objectName());
            EXPECT_EQ(WindowName(QGuiApplication::focusWindow()), c.window->objectName()) << "where typed keys go";
            // A window shown anew comes in front by itself; one already shown is raised.
            if (time == 2) {
                EXPECT_GE(counter.raised, 1);
            }
        }
        // The filter lives on the stack of this iteration, so it is taken off the longer-lived
        // window before it goes out of scope.
        c.window->removeEventFilter(&counter);
        c.window->close();
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(CommandsTest, TheMainWindowTakesNoClicksWhileAboutIsOpen)
{
    StartProgram();
    int ownHideRuns = 0;
    Form2->OnHide = [&](TObject*) { ++ownHideRuns; };  // the window's own handling stays
    // The second round shows that About blocks the main window again after it has been closed
    // once, and that closing it gives the clicks back again.
    for (int round = 0; round < 2; ++round) {
        User::ChooseMenu(QStringLiteral("About1"));
        User::Click(Form1->Image6);
        // Looks at the record without taking it: the click on the image while About is open must
        // have opened no page.
        EXPECT_TRUE(Recorded().opened.isEmpty());
        Form2->close();
        User::Click(Form1->Image6);
        EXPECT_EQ(TakeOpened(), QStringList{QStringLiteral("https://www.quillonpcbdesign.com/")});
    }
    EXPECT_EQ(ownHideRuns, 2);
}

TEST_F(CommandsTest, OutsideToolsStartTheInstalledProgramElseSayWhatIsMissing)
{
    StartOn(QString());
    const struct {
        const char* item;
        QString installed;
        QString message;
    } cases[] = {
        {"Calculator1", QStringLiteral("xcalc"), QString()},
        {"Calculator1", QString(),
         QStringLiteral("No desktop calculator is installed. Install one of these programs to use this command: "
                        "gnome-calculator, kcalc, galculator, qalculate-gtk, mate-calc, xcalc.")},
        {"ASCIIEditor1", QStringLiteral("mousepad"), QString()},
        {"ASCIIEditor1", QString(),
         QStringLiteral("No text editor is installed. Install one of these programs to use this command: gedit, "
                        "gnome-text-editor, kate, kwrite, mousepad, pluma, xed, leafpad, featherpad.")},
    };
    // In each row exactly one of the two results is filled: a started program and no message, or a
    // message and nothing started. xcalc stands last and mousepad in the middle of the names
    // listed, so the search must get past programs that are not installed.
    for (const auto& c : cases) {
        Recorded().installed = {c.installed};
        User::ChooseMenu(QString::fromLatin1(c.item));
        EXPECT_EQ(TakeStarted(), c.installed.isEmpty() ? QStringList() : QStringList{c.installed}) << c.item;
        EXPECT_EQ(TakeMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.item;
    }
}

TEST_F(CommandsTest, PageLinksOpenTheMakersPagesWithoutSolving)
{
    StartOn(QString());
    // Taken after the start, so the solving done while starting does not count. The equality at
    // the end then proves that none of the page commands solved.
    const int cycles = Form1->SolveCycles;
    const QString site = QStringLiteral("https://www.quillonpcbdesign.com/");

    QStringList menuPages;
    QAction* contact = MenuBarItem(QStringLiteral("Feedback1"));
    // Both pointers are used in the loop header below, so a missing item or submenu must end the
    // test here.
    ASSERT_TRUE(contact && contact->menu());
    for (QAction* item : contact->menu()->actions()) {
        if (item->isSeparator()) continue;
        User::ChooseMenu(item->objectName());
        const QStringList opened = TakeOpened();
        // Fatal because the next line reads the first element, which an empty list does not have.
        ASSERT_EQ(opened.size(), 1) << item->objectName().toStdString();
        menuPages << opened[0];
    }
    QStringList imagePages;
    for (TImage* image :
         {Form1->Image6, Form1->Image43, Form1->Image77, Form1->Image44, Form1->Image55, Form1->Image57}) {
        User::Click(image);
        const QStringList opened = TakeOpened();
        ASSERT_EQ(opened.size(), 1) << image->objectName().toStdString();
        imagePages << opened[0];
    }
    User::ChooseMenu(QStringLiteral("HelpTopics1"));
    const QStringList help = TakeOpened();

    for (const QString& page : menuPages + imagePages + help) EXPECT_TRUE(page.startsWith(site)) << page.toStdString();
    // A set drops duplicates, so equal sizes mean that no two commands of the group open the same
    // page. Menu and image pages are compared separately and may overlap.
    EXPECT_EQ(QSet<QString>(menuPages.begin(), menuPages.end()).size(), menuPages.size());
    EXPECT_EQ(QSet<QString>(imagePages.begin(), imagePages.end()).size(), imagePages.size());
    EXPECT_EQ(help.size(), 1);
    EXPECT_EQ(Form1->SolveCycles, cycles);
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(CommandsTest, DisclaimerAndPrinterSetup)
{
    StartOn(QString());
    User::ChooseMenu(QStringLiteral("Disclaimer1"));
    User::ChooseMenu(QStringLiteral("PrinterSetup1"));
    // Fatal because the next line indexes the second record. The records stand in the order of the
    // commands, so index 1 belongs to the printer setup.
    ASSERT_EQ(dialogs->records.size(), 2u);
    EXPECT_EQ(dialogs->records[1].kind, DialogKind::PrinterSetup);
    // The printer dialog carries no message text and so adds an empty string to the list, after
    // the disclaimer's text.
    EXPECT_EQ(TakeMessages(), (QStringList{"The calculations performed in this program are for reference only.", ""}));
}

TEST_F(CommandsTest, TheLicenceIsHandedToTheShellFromTheProgramsFolderEvenWhenMissing)
{
    const QString eula = QCoreApplication::applicationDirPath() + QStringLiteral("/EULA.pdf");
    // The test is about a missing file, so it does not apply where a real one is present.
    if (QFile::exists(eula)) GTEST_SKIP() << "a real EULA.pdf stands beside the tests";
    StartOn(QString());
    User::ChooseMenu(QStringLiteral("EULA1"));
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(TakeOpened(), QStringList{eula});
}

TEST_F(CommandsTest, FileCommandsAndPrintAreAvailable)
{
    StartProgram();
    for (const char* item : {"Print1", "Export1", "Import1", "PrinterSetup1", "Exit1"}) {
        const QAction* action = MenuBarItem(QString::fromLatin1(item));
        // The null check turns an item that does not exist into a failed expectation that names
        // it, where a direct call would crash.
        EXPECT_TRUE(action && action->isEnabled()) << item;
    }
    EXPECT_TRUE(Form1->Button2->isEnabled()) << "Print";
}

}  // namespace
