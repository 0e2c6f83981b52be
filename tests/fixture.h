#pragma once
// Builds the program's windows as the entry routine does, offscreen, with
// scripted dialogs, a temporary settings folder and a chosen decimal separator;
// and acts on them as a user would.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gui/controls.h"
#include "gui/dialogs.h"
#include "gui/shell.h"

#include <ostream>

class TTabControl;

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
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
void ChooseMenu(const QString& itemName);  // an item of the main window's menu, by name
}  // namespace User

// The number at the start of a result text, in either decimal mode ("3,5021 Amps").
double ValueOf(const QString& text);
// Solve cycles that typing the text into the box and pressing Enter start.
int EnterCycles(TEdit* box, const QString& text);
// Whether a later sibling (drawn above) of the widget or of one of its containers lies over it whole.
bool Covered(const QWidget* w);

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

class ProgramTest : public ConfigFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the ten windows under the given decimal separator; with show, the main
    // window is shown too, which runs its start-up.
    void StartProgram(const QString& separator = QStringLiteral("."), bool show = true);

    // Ends the program and starts the test afresh, keeping what the settings folder holds.
    void Restart()
    {
        TearDown();
        SetUp();
    }

    // The texts shown by dialogs since the last call, then forgets them.
    QStringList TakeMessages();
    QStringList TakeErrors();

    ScriptedDialogService* dialogs = nullptr;
    QString ConfigFile() const;

    // The program's own start up to the splash on screen, the other windows not yet
    // built (CreateForms and Form1->Show() go on from there).
    void ShowSplashFirst(const QString& separator = QStringLiteral("."));
    // Lets the main window, once shown, paint on screen and run what waits for that.
    void FinishStart();

private:
    void PrepareStart(const QString& separator);
    std::unique_ptr<DialogService> savedDialogs_;
    std::unique_ptr<ShellService> savedShell_;
    bool started_ = false;
};

// A widget test without the program's windows: scripted dialogs only.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ScriptedDialogService* dialogs = nullptr;

private:
    std::unique_ptr<DialogService> saved_;
};
