/*
 * Runs the program inside the test process: it builds the windows against a temporary settings
 * folder, plays keys and clicks into them, and reads back texts, pixels and files. SetUp swaps the
 * dialog and shell services for recording ones and keeps raw pointers to look at their records.
 * TearDown fails the test on records left untaken, closes the windows, looks once more and only
 * then puts the saved services back. Taking or checking records also removes them, so a later look
 * covers what came since. Helpers that reach through Form1 need a started program.
 */
#include "fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStandardPaths>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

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
    // A variable set to nothing and one not set both read as empty, so this flag tells TearDown
    // whether to write the old value back or remove the variable.
    hadXdg_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    savedXdg_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toUtf8());
    // In Qt's test mode the standard paths lead to a folder of their own and pass over
    // XDG_CONFIG_HOME, which would make the line above useless.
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
    // The base comes first, so the configuration folder is already the temporary one before
    // anything of the program is touched.
    ConfigFolderTest::SetUp();
    auto scripted = std::make_unique<ScriptedDialogService>();
    // The raw pointer is taken before the move, which empties the unique_ptr. The application owns
    // the service from then on; this pointer is good until TearDown swaps the service out.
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
    // Looked at before the windows close, so leftovers of the case are told apart from what
    // closing adds. The check empties the records, and the second look below does not report them
    // again.
    if (dialogs) ExpectAllTaken(*dialogs);
    if (shell_) ExpectAllTaken(*shell_);
    if (started_) {
        // What the program says or asks while it closes is as much the user's as the rest.
        DestroyForms();
        started_ = false;
        if (dialogs) ExpectAllTaken(*dialogs, "while the program closed");
        if (shell_) ExpectAllTaken(*shell_, "while the program closed");
    }
    // The separator is global to the process. The override is dropped before the format settings
    // are set up again, the same order as in PrepareStart; otherwise the next test would inherit
    // this one's separator.
    SetSystemDecimalSeparatorOverride(std::nullopt);
    InitFormatSettings();
    // Done after the last look at the records: the recording services give way to the saved ones
    // here, and the raw pointers are nulled because they no longer have anything to point at.
    Application->SetDialogs(std::move(savedDialogs_));
    SetShell(std::move(savedShell_));
    shell_ = nullptr;
    dialogs = nullptr;
    // The environment goes back last, so whatever the windows do to settings while closing still
    // lands in the temporary folder. configDir itself outlives this call, which is how Restart
    // keeps its files.
    ConfigFolderTest::TearDown();
}

void ProgramTest::PrepareStart(const QString& separator)
{
    SetSystemDecimalSeparatorOverride(separator);
    InitFormatSettings();
    SplashStepMilliseconds = 0;
    // Set before any window is built, so TearDown also closes a program that got no further than
    // the splash.
    started_ = true;
}

void ProgramTest::StartProgram(const QString& separator, bool show)
{
    // A second start in one test ends the program before, keeping the settings folder as a
    // user's restart does: its windows would otherwise live on, and what they registered
    // (the other windows' solves) with them.
    if (Form1) DestroyForms();
    // What the earlier program said while closing is not checked here: it stays in the records and
    // counts in the next look.
    PrepareStart(separator);
    CreateForms();
    if (show) {
        Form1->Show();
        // Qt gives keyboard focus only within the active window, and no user is there to click
        // this one.
        QApplication::setActiveWindow(Form1);
        // As for a user, the start ends with the main window drawn on screen: what waits
        // for that (the start-up's one settings write) has run.
        FinishStart();
    }
}

void ProgramTest::StartOn(const QString& calculatorItem, const QString& separator, LengthUnit unit,
                          const QStringList& expected, const QStringList& expectedErrors)
{
    // Ordered as a user would go: start, pick the calculator, then the units. The messages of all
    // the steps pile up and are judged together at the end.
    StartProgram(separator);
    if (!calculatorItem.isEmpty()) User::ChooseMenu(calculatorItem);
    if (IsMetric(unit)) User::ClickRadioItem(Form1->RadioGroup6, 1);
    // A click toggles, so a box that is already checked must be left alone or it would be cleared.
    if (unit == LengthUnit::Micrometres && !Form6->CheckBox3->Checked()) User::Click(Form6->CheckBox3);
    ExpectOnlyMessages(expected, expectedErrors);
}

namespace {

// A dialog whose text the user reads; the file and print dialogs only ask and are scripted.
bool IsSaid(DialogKind kind)
{
    return kind == DialogKind::Error || kind == DialogKind::Message || kind == DialogKind::Question ||
           kind == DialogKind::Choice;
}

}  // namespace

void ProgramTest::ExpectOnlyMessages(const QStringList& messages, const QStringList& errors)
{
    // Copies that are crossed off as records match, so order does not matter but number does: a
    // text expected twice and shown once leaves one entry, reported as not shown.
    QStringList missingMessages = messages;
    QStringList missingErrors = errors;
    std::string faults;
    for (const DialogRecord& r : dialogs->records) {
        if (!IsSaid(r.kind)) continue;
        const bool error = r.kind == DialogKind::Error;
        // Both arms are named lists, so the choice yields the list itself and not a copy;
        // removeOne takes one occurrence out of it and says whether there was one.
        if ((error ? missingErrors : missingMessages).removeOne(r.text)) continue;
        const std::string text = '"' + r.text.toStdString() + '"';
        // A text shown as the wrong kind is also crossed off the other list, so one mix-up gives
        // one fault and not a second one for a text not shown.
        if (error && missingMessages.contains(r.text)) {
            faults += "\nan error where a message was expected: " + text;
            missingMessages.removeOne(r.text);
        } else if (!error && missingErrors.contains(r.text)) {
            faults += "\na message where an error was expected: " + text;
            missingErrors.removeOne(r.text);
        } else {
            faults += (error ? "\nan error nobody expected: " : "\na message nobody expected: ") + text;
        }
    }
    for (const QString& text : missingMessages)
        faults += "\nan expected message not shown: \"" + text.toStdString() + '"';
    for (const QString& text : missingErrors) faults += "\nan expected error not shown: \"" + text.toStdString() + '"';
    dialogs->Clear();
    if (!faults.empty()) ADD_FAILURE() << "What the program said differs from what the test expected:" << faults;
}

void ProgramTest::FinishStart()
{
    // Without a visible main window there is nothing to wait for, and the exposure wait would run
    // into its timeout.
    if (!Form1 || !Form1->isVisible()) return;
    // repaint draws at once, where update would only queue it; the events processed next then
    // include those the drawing posted.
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
    // Splits the records in one pass. With errors false it takes everything that is not an error,
    // the file and print dialogs included, though ExpectAllTaken passes those over.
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

void ExpectAllTaken(ScriptedDialogService& dialogs, const char* when)
{
    std::string unread;
    for (const DialogRecord& r : dialogs.records) {
        if (!IsSaid(r.kind)) continue;
        unread += (r.kind == DialogKind::Error ? "\nan error nobody took: \"" : "\na message nobody took: \"") +
                  r.text.toStdString() + '"';
    }
    // Emptied whether or not something was unread, so the file and print dialogs skipped above go
    // too.
    dialogs.Clear();
    if (!unread.empty()) {
        // An empty `when` drops both the words and the space after them. It is dereferenced, so it
        // must not be null.
        ADD_FAILURE() << "The case ended with what the program said " << (*when ? when : "") << (*when ? " " : "")
                      << "unread:" << unread;
    }
}

void ExpectAllTaken(RecordingShell& shell, const char* when)
{
    std::string unread;
    for (const QString& target : shell.opened) unread += "\nopened: \"" + target.toStdString() + '"';
    for (const QString& program : shell.started) unread += "\nstarted: \"" + program.toStdString() + '"';
    for (int status : shell.endings) unread += "\nthe program's end, status " + std::to_string(status);
    if (shell.beeps) unread += "\n" + std::to_string(shell.beeps) + " beep(s)";
    shell.opened.clear();
    shell.started.clear();
    shell.endings.clear();
    shell.beeps = 0;
    if (!unread.empty()) {
        ADD_FAILURE() << "The case ended with what the program asked of the desktop " << (*when ? when : "")
                      << (*when ? " " : "") << "untaken:" << unread;
    }
}

// exchange hands out the old list and leaves an empty one, so a second take straight after returns
// nothing. The three below work alike.
QStringList ProgramTest::TakeOpened() { return std::exchange(shell_->opened, {}); }

QStringList ProgramTest::TakeStarted() { return std::exchange(shell_->started, {}); }

std::vector<int> ProgramTest::TakeEndings() { return std::exchange(shell_->endings, {}); }

int ProgramTest::TakeBeeps() { return std::exchange(shell_->beeps, 0); }

void ProgramTest::ExpectRefused(const RefusedInput& c, const std::function<QStringList()>& results)
{
    // Set directly, without Enter, so these boxes are in place before the one Enter whose cycles
    // are counted.
    for (const auto& [other, text] : c.before) (Form1->*other)->SetText(QString::fromUtf8(text));
    TEdit* box = Form1->*c.box;
    EXPECT_EQ(EnterCycles(box, QString::fromUtf8(c.typed)), c.cycles);
    // Whole lists are compared, so a second message fails as well; an empty c.message asks for no
    // message at all.
    EXPECT_EQ(TakeMessages(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    EXPECT_EQ(box->Text(), QString::fromUtf8(c.reset));
    if (c.result) {
        EXPECT_EQ((Form1->*c.result)->Text(), QString::fromUtf8(c.shows));
    }
    // Read before the second Enter. If the refused solve had computed with the typed value while
    // the box showed the one put back, solving again from the box would change these results.
    const QStringList refusedRun = results ? results() : QStringList();
    User::PressEnter(box);
    EXPECT_EQ(TakeMessages(), QStringList()) << "the text put back passes its check";
    if (results) {
        EXPECT_EQ(results(), refusedRun) << "the refused solve computed with the value put back";
    }
    // Covers both Enters, since TakeMessages leaves the errors in the records.
    EXPECT_EQ(TakeErrors(), QStringList()) << "no solve failed";
}

namespace User {

void TypeInto(TEdit* box, const QString& text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // One Delete on the full selection empties the box through the key path, so the box sees an
    // edit by the user, which setText would not be. With an empty text the box stays empty.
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
    // Aims at the indicator near the left edge, for a button 20 high at (6, 10). The centre of a
    // wide button may lie beyond a short label, where a click can miss.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void ChooseComboItem(TComboBox* box, int item)
{
    // What the list does when the user picks an entry.
    box->setCurrentIndex(item);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice. It is
    // sent after the change, so its handlers read the new index.
    emit box->activated(item);
}

void ChooseTab(TTabControl* tabs, int index)
{
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(index).center());
}

void ChooseMenu(const QString& itemName)
{
    QAction* item = MenuBarItem(itemName);
    // The missing item has already been reported as a failure.
    if (!item) return;
    EXPECT_TRUE(item->isEnabled()) << itemName.toStdString();
    if (item->isEnabled()) item->trigger();
}

}  // namespace User

namespace {

// The way from the bar's actions down to the named one: every action on it shown, the last one
// the item. Empty when the shown menus do not hold it.
QList<QAction*> WayTo(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* a : actions) {
        // Tested before the name, so a hidden item is not found and a hidden menu hides its whole
        // branch.
        if (!a->isVisible() || a->isSeparator()) continue;
        if (a->objectName() == name) return {a};
        if (!a->menu()) continue;
        // Depth first: an empty way means "not in this branch" and the search moves on to the next
        // action. Each level puts its own action in front on the way back, so {item} becomes
        // {menu, item}.
        QList<QAction*> way = WayTo(a->menu()->actions(), name);
        if (!way.isEmpty()) {
            way.prepend(a);
            return way;
        }
    }
    return {};
}

}  // namespace

QAction* MenuBarItem(const QString& itemName)
{
    const QList<QAction*> way = WayTo(Form1->MainMenu1->actions(), itemName);
    if (way.isEmpty()) {
        ADD_FAILURE() << "the menu bar leads to no item " << itemName.toStdString();
        return nullptr;
    }
    // A menu that does not open hides what it holds.
    for (qsizetype i = 0; i + 1 < way.size(); ++i)
        EXPECT_TRUE(way[i]->isEnabled()) << way[i]->objectName().toStdString() << " on the way to "
                                         << itemName.toStdString();
    // The loop above stops one short of the end: the item itself may be disabled, and ChooseMenu
    // makes its own check of that.
    return way.back();
}

QStringList ShownItems(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions)
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QColor PaintedTextColour(QWidget* w)
{
    QWidget* window = w->window();
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    const auto* label = qobject_cast<const QLabel*>(w);
    // A widget that is neither a line edit nor a label counts as having no text, and so gets its
    // palette's colour.
    const QString text = edit ? edit->text() : label ? label->text() : QString();
    if (text.trimmed().isEmpty() || !w->isVisibleTo(window)) {
        // Nothing on screen to read: the colour its palette paints the text in, the same in the
        // active window and in an inactive one.
        const QPalette::ColorRole role = edit ? QPalette::Text : QPalette::WindowText;
        const QColor active = w->palette().color(QPalette::Active, role);
        const QColor inactive = w->palette().color(QPalette::Inactive, role);
        if (active != inactive) {
            ADD_FAILURE() << w->objectName().toStdString() << ": its text is painted in " << active.name().toStdString()
                          << " in the active window, in " << inactive.name().toStdString() << " in an inactive one";
            return {};
        }
        return active;
    }
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(window->isActiveWindow()) << w->objectName().toStdString();
    // Without smoothing every pixel of the text has the one colour it is painted in.
    const QFont font = w->font();
    // Remembers whether the font was the widget's own. Setting an inherited font back explicitly
    // would cut the widget off from later font changes of its parent, so an empty QFont is set
    // instead.
    const bool ownFont = w->testAttribute(Qt::WA_SetFont);
    QFont plain = font;
    plain.setStyleStrategy(QFont::NoAntialias);
    w->setFont(plain);
    // A box's text lies inside its frame.
    const bool box = qobject_cast<QLineEdit*>(w);
    // Three pixels go from each side of a box: one of 100 by 20 is read as 94 by 14.
    const QRect area = box ? w->rect().adjusted(3, 3, -3, -3) : w->rect();
    const QImage image = w->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    w->setFont(ownFont ? font : QFont());
    // The surface is the colour most of the area has; the text is all the rest.
    QHash<QRgb, int> counts = ColourCounts(image);
    const QRgb surface = MostCommonColour(counts);
    // The text cursor of a focused box, a line of its own colour through most of the height, is no text.
    if (box && w->hasFocus()) {
        for (int x = 0; x < image.width(); ++x) {
            QHash<QRgb, int> column;
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != surface) ++column[image.pixel(x, y)];
            // A cursor column has one colour besides the surface, over at least three quarters of
            // the height. At 14 pixels high, 11 are enough (44 against 42) and 10 are not (40).
            if (column.size() != 1 || 4 * column.constBegin().value() < 3 * image.height()) continue;
            // Only this column's pixels are subtracted, so text in the cursor's colour still
            // counts; a colour that falls to zero is removed, or it would count as a second colour
            // below.
            if ((counts[column.constBegin().key()] -= column.constBegin().value()) == 0)
                counts.remove(column.constBegin().key());
        }
    }
    counts.remove(surface);
    // None left means the text cannot be told from its surface; more than one means it is not
    // painted in a single colour.
    if (counts.size() != 1) {
        QStringList colours;
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) colours << QColor(it.key()).name();
        ADD_FAILURE() << w->objectName().toStdString() << ": its text \"" << text.toStdString() << "\" is painted in "
                      << (colours.isEmpty() ? std::string("no colour") : colours.join(' ').toStdString()) << " on "
                      << QColor(surface).name().toStdString();
        return {};
    }
    return QColor(counts.constBegin().key());
}

bool PaintedAs(const QColor& painted, const QColor& given)
{
    if (!painted.isValid()) return false;
    if (painted == given) return true;
    // Black and greys stay without colour; a colour keeps its hue and most of its saturation.
    if (given.hsvSaturation() == 0) return painted.hsvSaturation() == 0;
    // Brightness is left out on purpose of the comparison. The half is a whole number: for a given
    // saturation of 255, 127 passes and 126 does not. A painted grey has hue -1 and so fails
    // against a colour.
    return painted.hsvHue() == given.hsvHue() && painted.hsvSaturation() >= given.hsvSaturation() / 2;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        << path.toStdString() << ": " << f.errorString().toStdString();
    EXPECT_EQ(f.write(bytes), bytes.size()) << path.toStdString() << ": " << f.errorString().toStdString();
    // QFile buffers, so a write can succeed and the disk still refuse the bytes; flush brings that
    // out here.
    EXPECT_TRUE(f.flush()) << path.toStdString();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // A function that returns a value cannot use ASSERT, so the failure is added by hand and
        // the caller goes on with no bytes. An empty file returns the same, but without a failure.
        ADD_FAILURE() << "cannot read " << path.toStdString() << ": " << f.errorString().toStdString();
        return {};
    }
    return f.readAll();
}

QByteArray Seed(const char* name)
{
    return ReadFile(QStringLiteral(TRELLAN_FUZZ_SEEDS "/") + QString::fromLatin1(name));
}

// Non-blocking, so that Openings can read until nothing is left and then stop instead of waiting
// for the next opening.
OpenWatch::OpenWatch(const QString& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    EXPECT_GE(fd_, 0) << "inotify: " << std::strerror(errno);
    if (fd_ >= 0) {
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN), 0)
            << path.toStdString() << ": " << std::strerror(errno);
    }
}

OpenWatch::~OpenWatch()
{
    if (fd_ >= 0) ::close(fd_);
}

QStringList OpenWatch::Openings() const
{
    // Reading takes the events out of the kernel's queue, even though the method is const. Opened
    // and EntriesOpened both draw on it, so after a call to one the other sees just what came
    // later.
    QStringList openings;
    if (fd_ < 0) return openings;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0) {
            // EAGAIN is the normal end: the queue is empty.
            EXPECT_EQ(errno, EAGAIN) << "inotify: " << std::strerror(errno);
            break;
        }
        for (ssize_t at = 0; at < n;) {
            inotify_event event{};
            std::memcpy(&event, buffer + at, sizeof event);
            if (event.mask & IN_OPEN)
                openings << (event.len > 0 ? QFile::decodeName(buffer + at + sizeof event) : QString());
            // Events vary in length: a 16-byte header, then len bytes of name padded with nulls.
            // With len 16 the next event starts 32 bytes on.
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    return openings;
}

QStringList OpenWatch::EntriesOpened() const
{
    QStringList names;
    for (const QString& name : Openings())
        if (!name.isEmpty() && !names.contains(name)) names << name;
    return names;
}

QHash<QRgb, int> ColourCounts(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return counts;
}

QRgb MostCommonColour(const QHash<QRgb, int>& counts)
{
    // A colour not in the table counts as 0, so the first entry replaces this start value. An
    // empty table returns 0, and a tie goes to whichever colour the hash gives first.
    QRgb most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(most)) most = it.key();
    return most;
}

double ValueOf(const QString& text)
{
    // "3,5021 Amps" becomes "3,5021", then "3.5021", and reads as 3.5021. A grouped number such as
    // "1,234.5" turns into "1.234.5", which fails the test.
    QString number = text.trimmed().section(QLatin1Char(' '), 0, 0);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = number.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

bool Covered(const QWidget* w)
{
    // Climbs from the widget to its window, since a sibling over a container hides what is inside.
    // Qt draws later children above earlier ones, and siblings share their parent's coordinates,
    // so their geometries compare directly. Two siblings covering half each do not count.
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
    // The counter runs on, so the difference is what counts: 5 before and 7 after give 2. Cycles
    // started by the typing itself are included.
    const int before = Form1->SolveCycles;
    User::TypeAndEnter(box, text);
    return Form1->SolveCycles - before;
}

void WidgetTest::SetUp()
{
    // The same handover as in ProgramTest, without shell, settings folder or windows.
    auto scripted = std::make_unique<ScriptedDialogService>();
    dialogs = scripted.get();
    saved_ = Application->SetDialogs(std::move(scripted));
}

QStringList WidgetTest::TakeMessages() { return Take(*dialogs, false); }

QStringList WidgetTest::TakeErrors() { return Take(*dialogs, true); }

void WidgetTest::TearDown()
{
    // Must come before the swap below, which takes the scripted service and its records away.
    if (dialogs) ExpectAllTaken(*dialogs);
    Application->SetDialogs(std::move(saved_));
    dialogs = nullptr;
}
