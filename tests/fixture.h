#pragma once
// Builds the program's windows as the entry routine does, offscreen, with
// scripted dialogs, a temporary settings folder and a chosen decimal separator;
// and acts on them as a user would.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "calc/lengthunit.h"
#include "gui/controls.h"
#include "gui/dialogs.h"
#include "gui/shell.h"

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

class QAction;
class TForm1;
class TTabControl;

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name(QColor::HexArgb).toStdString(); }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
class TMenuItem;

// A user's actions.
namespace User {
void TypeInto(TEdit* box, const QString& text);      // replaces the text by typing
void TypeAndEnter(TEdit* box, const QString& text);  // ... and presses Enter
void PressEnter(QWidget* w);
void Click(QWidget* w);
void ClickRadioItem(TRadioGroup* group, int item);
void ChooseComboItem(TComboBox* box, int item);
void ChooseTab(TTabControl* tabs, int index);
// An item of the main window's menu, by name, reached as the user reaches it: on the menu
// bar, through the menus it opens, each shown and enabled; then triggered as a click does.
void ChooseMenu(const QString& itemName);
}  // namespace User

// The action a user reaches on the main window's menu bar by the item's name, through the
// shown menus the bar opens; null (and a failure) when the bar does not lead to it.
QAction* MenuBarItem(const QString& itemName);
// What a menu shows, in order: each shown item's text, "-" for a divider.
QStringList ShownItems(const QList<QAction*>& actions);
// The colour a control's text is painted in, its window the active one as the user's window
// is while the user works in it: read from the control's pixels, painted without smoothing.
// Invalid (and a failure) when it shows more than one colour for it. A control with no text
// to read, or one its window does not show, gives the colour its palette paints text in, the
// same in the active window and in an inactive one (a failure where they differ).
QColor PaintedTextColour(QWidget* w);
// Whether a painted colour is the given one as the theme's style paints it: the colour itself,
// or a shade of it chosen to read on its surface (the same hue, still saturated; black and
// greys without colour). A text that lost its colour (painted in the plain text colour) is not.
bool PaintedAs(const QColor& painted, const QColor& given);

// The bytes written to the file, its folder made first; a write that fails fails the test.
void WriteFile(const QString& path, const QByteArray& bytes);
// The file's bytes; a file that cannot be read fails the test.
QByteArray ReadFile(const QString& path);
// The bytes of one of the sample data files kept with the tests (tests/fuzz/seeds).
QByteArray Seed(const char* name);

// Sees every opening of a path from its making on, by anyone: a file's own, or those of a
// folder's entries. A watch that cannot be set up fails the test.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Whether the path, or an entry of the folder, was opened since the last look.
    bool Opened() const { return !Openings().isEmpty(); }
    // The names of a folder's entries opened since the last look, each once (the folder itself not).
    QStringList EntriesOpened() const;

private:
    QStringList Openings() const;  // an entry's name, or "" for the watched path itself
    const int fd_;
};

// How many pixels of the image have each colour.
QHash<QRgb, int> ColourCounts(const QImage& image);
// The colour most pixels have: the surface a text or picture lies on.
QRgb MostCommonColour(const QHash<QRgb, int>& counts);

// The number at the start of a result text, in either decimal mode ("3,5021 Amps").
double ValueOf(const QString& text);
// Solve cycles that typing the text into the box and pressing Enter start.
int EnterCycles(TEdit* box, const QString& text);
// Whether a later sibling (drawn above) of the widget or of one of its containers lies over it whole.
bool Covered(const QWidget* w);

// A value a calculator's check refuses: typed into its box with Enter, it shows its one
// message, the box is put back, and the solve goes on with what was put back. A table of
// these checks a panel's refusals; an empty message makes a row of a value that passes.
struct RefusedInput {
    const char* name;  // the case's name in the test list
    TEdit* TForm1::*box;
    const char* typed;
    const char* message;  // "": the value passes as typed
    const char* reset;    // the box's text afterwards
    int cycles;           // solve cycles Enter starts: 2 where the refusal solves once more
    // How the panel is set up first; each panel's test applies the separator, units and sub-type.
    const char* separator = ".";
    int units = 0;    // 0 imperial, 1 metric, 2 micrometres
    int subtype = 0;  // the item of the calculator's own selector (structure, mode, topology)
    std::vector<std::pair<TEdit * TForm1::*, const char*>> before = {};  // other boxes' texts, no Enter
    // A result box and the text it shows afterwards.
    TEdit* TForm1::*result = nullptr;
    const char* shows = "";

    RefusedInput Shows(TEdit* TForm1::*resultBox, const char* text) const
    {
        RefusedInput c = *this;
        c.result = resultBox;
        c.shows = text;
        return c;
    }
};
inline void PrintTo(const RefusedInput& c, std::ostream* os) { *os << c.name; }
inline std::string NameOf(const ::testing::TestParamInfo<RefusedInput>& info) { return info.param.name; }

// Points the user's configuration folder (where the settings file lives) at a fresh temporary folder.
class ConfigFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString Config() const { return configDir.path(); }
    QTemporaryDir configDir;

private:
    bool hadXdg_ = false;
    QByteArray savedXdg_;
};

// Fails the test on every error and every message the dialogs showed that nobody took, then
// forgets them: the end of every case, so what a case never looked at cannot pass unseen.
// `when` names the moment in the failure ("" for the case's own end).
void ExpectAllTaken(ScriptedDialogService& dialogs, const char* when = "");
// The same for what the program asked of the desktop: pages and files opened, programs
// started, endings, beeps.
void ExpectAllTaken(RecordingShell& shell, const char* when = "");

class ProgramTest : public ConfigFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the ten windows under the given decimal separator; with show, the main
    // window is shown too, which runs its start-up.
    void StartProgram(const QString& separator = QStringLiteral("."), bool show = true);

    // The program started under the separator and left on a calculator (its item of
    // "&Program Function"; empty: the one the program opens with) in the length unit, as a
    // user gets there. Every message the way shows must be one of the expected ones, and every
    // error one of the expected errors: a start that hides a failing solve fails the test.
    void StartOn(const QString& calculatorItem, const QString& separator = QStringLiteral("."),
                 LengthUnit unit = LengthUnit::Mils, const QStringList& expected = {},
                 const QStringList& expectedErrors = {});
    // Fails the test on every text shown since the last look that is not one of the expected
    // ones of its kind (each expected text taken once): `messages` the messages, questions and
    // choices, `errors` the errors (the exception display). An error where a message was
    // expected fails, and the other way round; so does every expected text not shown. Then
    // forgets them, and the file and print dialogs asked on the way.
    void ExpectOnlyMessages(const QStringList& messages = {}, const QStringList& errors = {});

    // Ends the program and starts the test afresh, keeping what the settings folder holds.
    void Restart()
    {
        TearDown();
        SetUp();
    }

    // The texts shown by dialogs since the last look, errors left out, and forgets them; the
    // errors stay for TakeErrors. For tests that assert what was said; a start goes through StartOn.
    QStringList TakeMessages();
    // The errors shown since the last look, and forgets them; the other messages stay.
    QStringList TakeErrors();

    ScriptedDialogService* dialogs = nullptr;
    QString ConfigFile() const;
    // The shell stand-in every test runs with: what the program asked of the desktop. A case
    // takes what it asked (below); anything left at the case's end fails it.
    RecordingShell& Recorded() { return *shell_; }
    // What the program asked of the desktop since the last look, each then forgotten.
    QStringList TakeOpened();
    QStringList TakeStarted();
    std::vector<int> TakeEndings();
    int TakeBeeps();

    // Sets c.before, types c.typed into its box with Enter and checks the message, the text
    // put back, the solve cycles and c.result; then Enter on the text put back: it passes, and
    // results() reads as before (the refused solve computed with the value put back).
    void ExpectRefused(const RefusedInput& c, const std::function<QStringList()>& results = {});

    // The program's own start up to the splash on screen, the other windows not yet
    // built (CreateForms and Form1->Show() go on from there).
    void ShowSplashFirst(const QString& separator = QStringLiteral("."));
    // Lets the main window, once shown, paint on screen and run what waits for that.
    void FinishStart();

private:
    void PrepareStart(const QString& separator);
    std::unique_ptr<DialogService> savedDialogs_;
    std::unique_ptr<ShellService> savedShell_;
    RecordingShell* shell_ = nullptr;
    bool started_ = false;
};

// A widget test without the program's windows: scripted dialogs only.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ScriptedDialogService* dialogs = nullptr;
    // As ProgramTest's: what was said, errors apart; the case fails on anything left at its end.
    QStringList TakeMessages();
    QStringList TakeErrors();

private:
    std::unique_ptr<DialogService> saved_;
};
