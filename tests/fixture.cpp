#include "fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include "app/entry.h"
#include "app/form1.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "gui/registry.h"
#include "gui/tabcontrol.h"
#include "settings/options.h"
#include "settings/settingsstore.h"
#include "settings/splash.h"

void ConfigFolderTest::SetUp()
{
    ASSERT_TRUE(configDir.isValid());
    hadXdg_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    savedXdg_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    QStandardPaths::setTestModeEnabled(false);
}

void ConfigFolderTest::TearDown()
{
    if (hadXdg_) {
        qputenv("XDG_CONFIG_HOME", savedXdg_);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

void ProgramTest::SetUp()
{
    ConfigFolderTest::SetUp();
    auto scripted = std::make_unique<ScriptedDialogService>();
    dialogs = scripted.get();
    savedDialogs_ = Application->SetDialogs(std::move(scripted));
    // No test reaches the desktop: links and outside programs are only recorded.
    auto recording = std::make_unique<RecordingShell>();
    shell_ = recording.get();
    savedShell_ = SetShell(std::move(recording));
    Application->SetTitle(QString::fromLatin1(ApplicationTitle));
}

void ProgramTest::TearDown()
{
    if (dialogs) ExpectAllTaken(*dialogs);
    if (started_) DestroyForms();
    SetSystemDecimalSeparatorOverride(std::nullopt);
    InitFormatSettings();
    Application->SetDialogs(std::move(savedDialogs_));
    SetShell(std::move(savedShell_));
    shell_ = nullptr;
    dialogs = nullptr;
    ConfigFolderTest::TearDown();
}

void ProgramTest::PrepareStart(const QString& separator)
{
    SetSystemDecimalSeparatorOverride(separator);
    InitFormatSettings();
    SplashStepMilliseconds = 0;
    started_ = true;
}

void ProgramTest::StartProgram(const QString& separator, bool show)
{
    // A second start in one test ends the program before, keeping the settings folder as a
    // user's restart does: its windows would otherwise live on, and what they registered
    // (the other windows' solves) with them.
    if (Form1) DestroyForms();
    PrepareStart(separator);
    CreateForms();
    if (show) {
        Form1->Show();
        QApplication::setActiveWindow(Form1);
        // As for a user, the start ends with the main window drawn on screen: what waits
        // for that (the start-up's one settings write) has run.
        FinishStart();
    }
}

void ProgramTest::StartOn(const QString& calculatorItem, const QString& separator, LengthUnit unit,
                          const QStringList& expected)
{
    StartProgram(separator);
    if (!calculatorItem.isEmpty()) User::ChooseMenu(calculatorItem);
    if (IsMetric(unit)) User::ClickRadioItem(Form1->RadioGroup6, 1);
    if (unit == LengthUnit::Micrometres && !Form6->CheckBox3->Checked()) User::Click(Form6->CheckBox3);
    ExpectOnlyMessages(expected);
}

namespace {

// A dialog whose text the user reads; the file and print dialogs only ask and are scripted.
bool IsSaid(DialogKind kind)
{
    return kind == DialogKind::Error || kind == DialogKind::Message || kind == DialogKind::Question ||
           kind == DialogKind::Choice;
}

}  // namespace

void ProgramTest::ExpectOnlyMessages(const QStringList& expected)
{
    QStringList missing = expected;
    std::string faults;
    for (const DialogRecord& r : dialogs->records) {
        if (!IsSaid(r.kind) || missing.removeOne(r.text)) continue;
        faults += (r.kind == DialogKind::Error ? "\nan error nobody expected: \"" : "\na message nobody expected: \"") +
                  r.text.toStdString() + '"';
    }
    for (const QString& text : missing) faults += "\nan expected message not shown: \"" + text.toStdString() + '"';
    dialogs->Clear();
    if (!faults.empty()) ADD_FAILURE() << "What the program said differs from what the test expected:" << faults;
}

void ProgramTest::FinishStart()
{
    if (!Form1 || !Form1->isVisible()) return;
    if (QTest::qWaitForWindowExposed(Form1)) Form1->repaint();
    QCoreApplication::processEvents();
}

void ProgramTest::ShowSplashFirst(const QString& separator)
{
    PrepareStart(separator);
    ShowSplashEarly();
}

QString ProgramTest::ConfigFile() const { return TRegistry::FileForKey(SettingsKey); }

namespace {

// The texts of the records taken, in order; the others stay for their own look.
QStringList Take(ScriptedDialogService& dialogs, bool errors)
{
    QStringList out;
    std::vector<DialogRecord> left;
    for (DialogRecord& r : dialogs.records) {
        if ((r.kind == DialogKind::Error) == errors) {
            out << r.text;
        } else {
            left.push_back(std::move(r));
        }
    }
    dialogs.records = std::move(left);
    return out;
}

}  // namespace

QStringList ProgramTest::TakeMessages() { return Take(*dialogs, false); }

QStringList ProgramTest::TakeErrors() { return Take(*dialogs, true); }

void ExpectAllTaken(ScriptedDialogService& dialogs)
{
    std::string unread;
    for (const DialogRecord& r : dialogs.records) {
        if (!IsSaid(r.kind)) continue;
        unread += (r.kind == DialogKind::Error ? "\nan error nobody took: \"" : "\na message nobody took: \"") +
                  r.text.toStdString() + '"';
    }
    dialogs.Clear();
    if (!unread.empty()) ADD_FAILURE() << "The case ended with what the program said unread:" << unread;
}

void ProgramTest::ExpectRefused(const RefusedInput& c, const std::function<QStringList()>& results)
{
    for (const auto& [other, text] : c.before) (Form1->*other)->SetText(QString::fromUtf8(text));
    TEdit* box = Form1->*c.box;
    EXPECT_EQ(EnterCycles(box, QString::fromUtf8(c.typed)), c.cycles);
    EXPECT_EQ(TakeMessages(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    EXPECT_EQ(box->Text(), QString::fromUtf8(c.reset));
    if (c.result) {
        EXPECT_EQ((Form1->*c.result)->Text(), QString::fromUtf8(c.shows));
    }
    const QStringList refusedRun = results ? results() : QStringList();
    User::PressEnter(box);
    EXPECT_EQ(TakeMessages(), QStringList()) << "the text put back passes its check";
    if (results) {
        EXPECT_EQ(results(), refusedRun) << "the refused solve computed with the value put back";
    }
    EXPECT_EQ(TakeErrors(), QStringList()) << "no solve failed";
}

namespace User {

void TypeInto(TEdit* box, const QString& text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // A key outside ASCII (an Arabic keyboard's decimal separator) has no key code of its
        // own: it arrives as its text, as from a keyboard layout.
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void TypeAndEnter(TEdit* box, const QString& text)
{
    TypeInto(box, text);
    PressEnter(box);
}

void PressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

void ClickRadioItem(TRadioGroup* group, int item)
{
    QRadioButton* b = group->Button(item);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void ChooseComboItem(TComboBox* box, int item)
{
    // What the list does when the user picks an entry.
    box->setCurrentIndex(item);
    emit box->activated(item);
}

void ChooseTab(TTabControl* tabs, int index)
{
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(index).center());
}

void ChooseMenu(const QString& itemName)
{
    TMenuItem* item = Form1->MainMenu1->Find(itemName);
    if (!item) {
        ADD_FAILURE() << "no menu item " << itemName.toStdString();
        return;
    }
    EXPECT_TRUE(item->isEnabled()) << itemName.toStdString();
    if (item->isEnabled()) item->trigger();
}

}  // namespace User

void WriteFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        << path.toStdString() << ": " << f.errorString().toStdString();
    EXPECT_EQ(f.write(bytes), bytes.size()) << path.toStdString() << ": " << f.errorString().toStdString();
    EXPECT_TRUE(f.flush()) << path.toStdString();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString() << ": " << f.errorString().toStdString();
        return {};
    }
    return f.readAll();
}

QByteArray Seed(const char* name)
{
    return ReadFile(QStringLiteral(TRELLAN_FUZZ_SEEDS "/") + QString::fromLatin1(name));
}

double ValueOf(const QString& text)
{
    QString number = text.trimmed().section(QLatin1Char(' '), 0, 0);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = number.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

bool Covered(const QWidget* w)
{
    for (const QWidget* a = w; a && !a->isWindow(); a = a->parentWidget()) {
        const QObjectList& siblings = a->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(a)) + 1; i < siblings.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(siblings[i]);
            if (s && !s->isWindow() && s->isVisible() && s->geometry().contains(a->geometry())) return true;
        }
    }
    return false;
}

int EnterCycles(TEdit* box, const QString& text)
{
    const int before = Form1->SolveCycles;
    User::TypeAndEnter(box, text);
    return Form1->SolveCycles - before;
}

void WidgetTest::SetUp()
{
    auto scripted = std::make_unique<ScriptedDialogService>();
    dialogs = scripted.get();
    saved_ = Application->SetDialogs(std::move(scripted));
}

QStringList WidgetTest::TakeMessages() { return Take(*dialogs, false); }

QStringList WidgetTest::TakeErrors() { return Take(*dialogs, true); }

void WidgetTest::TearDown()
{
    if (dialogs) ExpectAllTaken(*dialogs);
    Application->SetDialogs(std::move(saved_));
    dialogs = nullptr;
}
