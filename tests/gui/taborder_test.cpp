// The keyboard on every calculator and window: Tab follows the form and passes read-only
// boxes by (yet a click on one selects its text for copying); a radio group is one Tab
// stop, its checked item; Return presses a focused button; Ctrl+PageDown and Ctrl+PageUp
// turn the calculators.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/conductor/designrules.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/about.h"
#include "output/edaresources.h"
#include "output/exportbuffer.h"
#include "output/references.h"
#include "settings/installer.h"
#include "settings/options.h"

namespace {

bool IsReadOnlyBox(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return memo->isReadOnly();
    return false;
}

QString Name(const QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); }

// The container's first input in the tab order: its first editable box, else its first
// control with a tab stop.
QWidget* FirstInput(QWidget* container)
{
    QWidget* control = nullptr;
    for (QWidget* w = container->window()->nextInFocusChain(); w != container->window(); w = w->nextInFocusChain()) {
        if (!container->isAncestorOf(w) || !w->isVisible() || !w->isEnabled()) continue;
        const auto* edit = qobject_cast<const TEdit*>(w);
        if (edit && !edit->ReadOnly()) return w;
        if (!control && (w->focusPolicy() & Qt::TabFocus)) control = w;
    }
    return control;
}

// The controls that Tab key presses visit from the given one until the focus comes back to it.
struct TabWalk {
    QList<QWidget*> visited;
    bool closed = false;  // came back to the start
};

TabWalk WalkTabChain(QWidget* from)
{
    TabWalk walk;
    from->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 500 && !walk.closed; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        walk.closed = next == from;
        if (!walk.closed) walk.visited << next;
    }
    return walk;
}

// A radio item stands for its group, which keeps its name when its items are made anew.
QWidget* Stop(QWidget* w)
{
    if (qobject_cast<QRadioButton*>(w) && w->parentWidget()) return w->parentWidget();
    return w;
}

QStringList Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets) names << Name(Stop(w));
    return names;
}

// Each push button of a window counts its clicks in place of its handler, while this lives.
class ClickCounts {
public:
    explicit ClickCounts(QWidget* window)
    {
        for (TButton* b : window->findChildren<TButton*>()) {
            saved_.emplace_back(b, b->OnClick);
            b->OnClick = [this, b](TObject*) { ++counts_[b]; };
        }
    }
    ~ClickCounts()
    {
        for (auto& [button, handler] : saved_)
            if (button) button->OnClick = handler;
    }
    ClickCounts(const ClickCounts&) = delete;
    ClickCounts& operator=(const ClickCounts&) = delete;
    void Reset() { counts_.clear(); }
    // "Button1 x1" for each button clicked.
    QStringList Clicked() const
    {
        QStringList out;
        for (const auto& [button, n] : counts_) out << QString("%1 x%2").arg(Name(button)).arg(n);
        return out;
    }

private:
    std::vector<std::pair<QPointer<TButton>, TNotifyEvent>> saved_;
    std::map<TButton*, int> counts_;
};

// The program's windows, built once for the whole suite: the cases read them or put back
// what they change, so each case starts from the windows as a user's start leaves them.
class SharedProgram : public ProgramTest {
public:
    void Start()
    {
        SetUp();
        StartProgram();
    }
    void Stop() { TearDown(); }
    using ProgramTest::ExpectOnlyMessages;
    using ProgramTest::TakeErrors;
    using ProgramTest::TakeMessages;

private:
    void TestBody() override {}
};

// What the checks of a case found, kept for the case to report: a visit that serves several
// cases runs each case's check once and each case reports its own findings.
using Findings = std::vector<testing::TestPartResult>;

template <class Check>
Findings Capture(Check&& check)
{
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    Findings findings;
    for (int i = 0; i < results.size(); ++i) findings.push_back(results.GetTestPartResult(i));
    return findings;
}

void Report(const Findings& findings)
{
    for (const testing::TestPartResult& r : findings)
        ADD_FAILURE_AT(r.file_name() ? r.file_name() : "?", r.line_number()) << r.message();
}

// What a Tab walk from the calculator strip shows of one calculator.
struct CalculatorTabs {
    bool closed = false;     // the walk came back to the strip
    QStringList stops;       // each stop by name, a radio item by its group's
    qsizetype ownStops = 0;  // how many stops at the start lie on the calculator
    QStringList ownLater;    // stops on the calculator after the first stop off it
    QStringList readOnly;    // read-only boxes with a tab stop
    QStringList unseen;      // stops the user cannot see
};

// One visit to a calculator, for every case that looks at it: the Tab walk, then what the
// user's clicks and keys find there. What the keys change is put back before the next visit.
struct CalculatorVisit {
    CalculatorTabs tabs;
    Findings shown;          // the calculator is shown and has an input
    Findings readOnlyBoxes;  // a click selects a read-only box's text for copying
    Findings returnKeys;     // Return and Enter press each focused button once
    Findings radioGroups;    // Tab and Shift+Tab land on a radio group's checked item
};

class TabOrderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        program_ = new SharedProgram;
        program_->Start();
    }
    static void TearDownTestSuite()
    {
        program_->Stop();
        delete program_;
        program_ = nullptr;
        visits_.clear();
        triedGroups_.clear();
    }
    void SetUp() override
    {
        QApplication::setActiveWindow(Form1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        ExpectOnlyMessages();
    }
    // The program outlives the case: what it said and nobody took fails this case, not a later one.
    void TearDown() override { ExpectOnlyMessages(); }

    static QStringList TakeMessages() { return program_->TakeMessages(); }
    static void ExpectOnlyMessages(const QStringList& messages = {}, const QStringList& errors = {})
    {
        program_->ExpectOnlyMessages(messages, errors);
    }

    static void ChooseCalculator(int calculator)
    {
        User::ChooseTab(Form1->TabControl1, calculator);
        ExpectOnlyMessages();
    }

    // Each calculator is visited once for the suite, in tab order, by the first case that
    // asks: the cases that only read the windows share the visit.
    static const CalculatorVisit& VisitOf(int calculator)
    {
        while (int(visits_.size()) <= calculator) Visit(int(visits_.size()));
        return visits_[size_t(calculator)];
    }
    static const CalculatorTabs& TabsOf(int calculator) { return VisitOf(calculator).tabs; }

    static void Visit(int calculator)
    {
        CalculatorVisit visit;
        const auto captured = [calculator](auto&& check) {
            return Capture([&] {
                SCOPED_TRACE(Form1->TabControl1->Tabs().at(calculator).toStdString());
                check();
                EXPECT_EQ(program_->TakeErrors(), QStringList());
            });
        };
        ChooseCalculator(calculator);
        TGroupBox* box = Form1->CalculatorBox(*CalculatorAt(calculator));
        visit.shown = captured([&] {
            EXPECT_TRUE(box->isVisible());
            EXPECT_NE(FirstInput(box), nullptr);
        });

        const TabWalk walk = WalkTabChain(Form1->TabControl1);
        ExpectOnlyMessages();
        CalculatorTabs& tabs = visit.tabs;
        tabs.closed = walk.closed;
        tabs.stops = Names(walk.visited);
        tabs.ownStops = 0;
        while (tabs.ownStops < walk.visited.size() && box->isAncestorOf(walk.visited[tabs.ownStops])) ++tabs.ownStops;
        for (qsizetype i = tabs.ownStops; i < walk.visited.size(); ++i)
            if (box->isAncestorOf(walk.visited[i])) tabs.ownLater << Name(Stop(walk.visited[i]));
        for (QWidget* w : walk.visited) {
            if (IsReadOnlyBox(w)) tabs.readOnly << Name(w);
            if (!w || !w->isVisible() || Covered(w)) tabs.unseen << Name(w);
        }

        visit.readOnlyBoxes = captured([&] { CheckReadOnlyBoxesCopy(box); });
        visit.returnKeys = captured([&] { CheckReturnPressesEachButton(Form1); });
        visit.radioGroups = captured([&] {
            // Ohm's Law holds its groups on pages of its own.
            TTabControl* pages = calculator == TabOf(Calculator::OhmsLaw) ? Form1->TabControl3 : nullptr;
            const int start = pages ? pages->TabIndex() : 0;
            for (int page = 0; page < (pages ? int(pages->Tabs().size()) : 1); ++page) {
                if (pages) User::ChooseTab(pages, page);
                ExpectOnlyMessages();
                SCOPED_TRACE(pages ? pages->Tabs().at(page).toStdString() : std::string());
                CheckRadioGroups(box, triedGroups_);
            }
            if (pages) User::ChooseTab(pages, start);
            // The Options column's groups, and any other the window shows.
            CheckRadioGroups(Form1, triedGroups_);
        });
        ExpectOnlyMessages();
        visits_.push_back(std::move(visit));
    }

    // Presses Return and keypad Enter on each shown button of the window, focused; each
    // press clicks that button once and no other.
    static void CheckReturnPressesEachButton(QWidget* window)
    {
        ClickCounts counts(window);
        int pressed = 0;
        for (TButton* button : window->findChildren<TButton*>()) {
            if (!button->isVisible() || !button->isEnabled()) continue;
            for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                                                 std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
                SCOPED_TRACE(testing::Message() << Name(button).toStdString() << " \""
                                                << button->Caption().toStdString() << "\", key " << key);
                counts.Reset();
                button->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(button->hasFocus());
                QTest::keyClick(button, key, modifiers);
                EXPECT_EQ(counts.Clicked(), QStringList{Name(button) + " x1"});
                ++pressed;
            }
        }
        EXPECT_GT(pressed, 0) << "the window shows buttons";
        EXPECT_EQ(TakeMessages(), QStringList());
    }

    // No read-only box of the walk takes Tab focus, and no control the user cannot see.
    static void CheckWalk(const CalculatorTabs& tabs)
    {
        EXPECT_TRUE(tabs.closed) << "Tab never comes back";
        EXPECT_EQ(tabs.readOnly, QStringList()) << "read-only boxes with a tab stop";
        EXPECT_EQ(tabs.unseen, QStringList()) << "controls reached that the user cannot see";
    }

    // Each shown read-only box of the container takes focus on a click and copies its text.
    static void CheckReadOnlyBoxesCopy(QWidget* container)
    {
        int shown = 0;
        for (TEdit* box : container->findChildren<TEdit*>()) {
            if (!box->ReadOnly() || !box->isVisible() || !box->isEnabled()) continue;
            ++shown;
            SCOPED_TRACE(box->objectName().toStdString());
            User::Click(box);
            EXPECT_TRUE(box->hasFocus()) << "a click focuses the box";
            if (box->Text().isEmpty()) continue;
            QApplication::clipboard()->setText(QStringLiteral("-"));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text(), box->Text());
        }
        EXPECT_GT(shown, 0) << "the window shows results";
        ExpectOnlyMessages();
    }

    // The walk from the container's first input, for a window without a calculator strip.
    static void CheckWindow(QWidget* container)
    {
        QWidget* first = FirstInput(container);
        ASSERT_NE(first, nullptr);
        const TabWalk walk = WalkTabChain(first);
        CalculatorTabs tabs;
        tabs.closed = walk.closed;
        for (QWidget* w : walk.visited) {
            if (IsReadOnlyBox(w)) tabs.readOnly << Name(w);
            if (!w || !w->isVisible() || Covered(w)) tabs.unseen << Name(w);
        }
        CheckWalk(tabs);
        CheckReadOnlyBoxesCopy(container);
    }

    // The first control that Tab (forward) or Shift+Tab reaches from the radio group's place
    // in the window's chain, found without entering the group.
    static QWidget* StopBeside(TRadioGroup* group, bool forward)
    {
        QWidget* w = group->Button(forward ? group->ItemCount() - 1 : 0);
        for (QWidget* start = w;;) {
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w == start) return nullptr;
            if (!group->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
                w->isEnabled())
                return w;
        }
    }

    // Tab from the control before a radio group and Shift+Tab from the control after it land
    // on its checked item (its first when none is checked), which a screen reader reads as
    // checked, and Space there changes nothing. (Shift+Tab looks through the whole window,
    // so a case may try one way only.)
    static void CheckTabLandsOnTheCheckedItem(TRadioGroup* group, bool forwards = true, bool backwards = true)
    {
        const int index = group->ItemIndex();
        QRadioButton* checked = group->Button(std::max(index, 0));
        // The keyboard comes from outside: the group has not had the focus on the way.
        QWidget* before = StopBeside(group, false);
        QWidget* after = StopBeside(group, true);
        ASSERT_TRUE(before && after);
        // Space runs nothing of the program here: a change would only be counted.
        const TNotifyEvent handler = group->OnClick;
        int clicks = 0;
        group->OnClick = [&clicks](TObject*) { ++clicks; };
        for (const auto& [from, key, how] :
             {std::tuple{before, Qt::Key_Tab, "Tab"}, std::tuple{after, Qt::Key_Backtab, "Shift+Tab"}}) {
            if (!(key == Qt::Key_Tab ? forwards : backwards)) continue;
            from->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* landed = QApplication::focusWidget();
            auto* item = qobject_cast<QRadioButton*>(landed);
            EXPECT_EQ(landed, checked) << how << " lands on \"" << (item ? item->text() : Name(landed)).toStdString()
                                       << "\", not on \"" << checked->text().toStdString() << "\"";
            if (!item || !group->isAncestorOf(item)) continue;
            if (index >= 0) {
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(item);
                EXPECT_TRUE(read && read->state().checked) << how << ": a screen reader says \"not checked\"";
            }
            QTest::keyClick(item, Qt::Key_Space);
            EXPECT_EQ(group->ItemIndex(), index) << how << ", then Space";
        }
        group->OnClick = handler;
        EXPECT_EQ(clicks, 0);
        if (group->ItemIndex() != index) group->SetItemIndex(index);
        ExpectOnlyMessages();
    }

    // Each shown radio group of the container not tried yet, as it is, and with another item
    // checked: its last from before the group, or, when the last is checked, its first from
    // after it (the way in that would not land there by chance). The group is put back.
    static void CheckRadioGroups(QWidget* container, QSet<const TRadioGroup*>& tried)
    {
        for (TRadioGroup* group : container->findChildren<TRadioGroup*>()) {
            if (tried.contains(group) || !group->isVisible() || !group->isEnabled() || group->ItemCount() < 2) continue;
            tried << group;
            SCOPED_TRACE(testing::Message()
                         << Name(group).toStdString() << " " << group->Items().join('|').toStdString() << ", item "
                         << group->ItemIndex());
            CheckTabLandsOnTheCheckedItem(group);
            const int original = group->ItemIndex();
            int other = group->ItemCount() - 1;
            while (other > 0 && !group->Button(other)->isEnabled()) --other;
            if (other == original) other = 0;
            SCOPED_TRACE(testing::Message() << "with item " << other << " checked");
            group->SetItemIndex(other);
            ExpectOnlyMessages();
            if (group->isVisible() && group->isEnabled()) CheckTabLandsOnTheCheckedItem(group, other > 0, other == 0);
            group->SetItemIndex(original);
            ExpectOnlyMessages();
        }
    }

    static SharedProgram* program_;
    static std::vector<CalculatorVisit> visits_;
    static QSet<const TRadioGroup*> triedGroups_;  // each radio group is tried once
};

SharedProgram* TabOrderTest::program_ = nullptr;
std::vector<CalculatorVisit> TabOrderTest::visits_;
QSet<const TRadioGroup*> TabOrderTest::triedGroups_;

TEST_F(TabOrderTest, ReadOnlyBoxesStayOutOfTheTabOrderOnEveryCalculator)
{
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator) {
        SCOPED_TRACE(Form1->TabControl1->Tabs().at(calculator).toStdString());
        const CalculatorVisit& visit = VisitOf(calculator);
        Report(visit.shown);
        CheckWalk(visit.tabs);
        Report(visit.readOnlyBoxes);
    }
}

TEST_F(TabOrderTest, ReadOnlyBoxesStayOutOfTheTabOrderOfTheCrosstalkWindow)
{
    Form12->Show();
    QApplication::setActiveWindow(Form12);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form12));
    ExpectOnlyMessages();
    CheckWindow(Form12);
    Form12->Hide();
}

// The rule belongs to the box: setting read-only in any way, and back, moves it out of the
// tab order and into it again.
class BoxTabStopTest : public WidgetTest {};

TEST_F(BoxTabStopTest, ReadOnlyFromCodeTakesTheBoxOutOfTheTabOrderAndBack)
{
    QWidget window;
    window.resize(300, 300);
    TEdit input(&window), edit(&window);
    TMemo memo(&window);
    TEdit after(&window);
    edit.move(0, 30);
    memo.setGeometry(0, 60, 200, 80);
    after.move(0, 150);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* name;
        QWidget* box;
        std::function<void(bool)> setReadOnly;
    } cases[] = {
        {"edit, SetReadOnly", &edit, [&](bool b) { edit.SetReadOnly(b); }},
        {"edit, as a window definition sets it", &edit, [&](bool b) { edit.setReadOnly(b); }},
        {"edit, through the Qt class", &edit, [&](bool b) { static_cast<QLineEdit&>(edit).setReadOnly(b); }},
        {"memo, SetReadOnly", &memo, [&](bool b) { memo.SetReadOnly(b); }},
        {"memo, through the Qt class", &memo, [&](bool b) { static_cast<QPlainTextEdit&>(memo).setReadOnly(b); }},
    };
    auto tabFromInput = [&] {
        input.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&input, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit.SetReadOnly(true);
        memo.SetReadOnly(true);
        c.setReadOnly(false);
        EXPECT_EQ(tabFromInput(), c.box) << "an editable box has a tab stop";
        c.setReadOnly(true);
        EXPECT_EQ(tabFromInput(), &after) << "a read-only box is passed by";
        EXPECT_EQ(c.box->focusPolicy(), Qt::ClickFocus);
        User::Click(c.box);
        EXPECT_TRUE(c.box->hasFocus()) << "a click still focuses it";
        c.setReadOnly(false);
        EXPECT_EQ(c.box->focusPolicy(), Qt::StrongFocus);
    }

    // A box given no tab stop keeps none when it becomes editable.
    edit.setFocusPolicy(Qt::NoFocus);
    edit.SetReadOnly(true);
    edit.SetReadOnly(false);
    EXPECT_EQ(edit.focusPolicy(), Qt::ClickFocus);
}

// Tab leaves an editable memo instead of typing into it, so the keyboard is never held there.
TEST_F(BoxTabStopTest, TabMovesOutOfAnEditableMemo)
{
    QWidget window;
    window.resize(300, 200);
    TEdit before(&window);
    TMemo memo(&window);
    TEdit after(&window);
    memo.setGeometry(0, 30, 200, 80);
    after.move(0, 120);
    memo.SetLines({"M1.6", "M1.8"});
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    memo.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&memo, Qt::Key_Tab);
    EXPECT_TRUE(after.hasFocus());
    memo.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&memo, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
    EXPECT_EQ(memo.Lines(), QStringList({"M1.6", "M1.8"}));
    QTest::keyClicks(&memo, "x");
    EXPECT_EQ(memo.Text(), "xM1.6\nM1.8") << "other keys still type";
}

}  // namespace

namespace {

// Tab from the calculator strip visits the calculator's own controls first, then the
// Options column with Solve! and Print, as the window shows them from left to right.
TEST_F(TabOrderTest, TabVisitsEachCalculatorBeforeTheOptionsColumn)
{
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator) {
        SCOPED_TRACE(Form1->TabControl1->Tabs().at(calculator).toStdString());
        const CalculatorTabs& tabs = TabsOf(calculator);
        ASSERT_TRUE(tabs.closed);
        EXPECT_GT(tabs.ownStops, 0) << tabs.stops.join(' ').toStdString();
        EXPECT_EQ(tabs.ownLater, QStringList()) << "after the Options column: " << tabs.stops.join(' ').toStdString();
        EXPECT_TRUE(tabs.stops.contains(QStringLiteral("Button1")));
    }
}

TEST_F(TabOrderTest, TabFollowsTheFormOnConductorProperties)
{
    const CalculatorTabs& tabs = TabsOf(TabOf(Calculator::ConductorProperties));
    EXPECT_TRUE(tabs.closed);
    // The row of Help and the two Yes/No groups, the inputs top down (DC stands left of
    // the frequency), then the Options column: its left half (whose sub-type items are
    // made anew on each switch), its right half from Units down to Solve! and Print.
    EXPECT_EQ(tabs.stops, QStringList({"BitBtn1", "RadioGroup15", "RadioGroup2", "Edit15", "Edit18", "Edit126",
                                       "Edit69", "CheckBox1", "Edit130", "RadioGroup4", "RadioGroup1", "RadioGroup3",
                                       "RadioGroup6", "ComboBox1", "Edit66", "Edit1", "Edit2", "Button1", "Button2"}));
}

// The Options column in the order the window shows it, top to bottom, its left half then
// its right half, and the Information panel's via count below it. Every calculator's walk
// visits what it leaves of the column in this order.
TEST_F(TabOrderTest, TabGoesDownTheOptionsColumnLeftHalfThenRightHalf)
{
    const QStringList column = {"RadioGroup4", "Edit136",     "Edit137",     "RadioGroup1", "Edit138",
                                "Edit139",     "RadioGroup5", "RadioGroup3", "RadioGroup6", "ComboBox1",
                                "Edit7",       "Edit66",      "Edit1",       "UpDown1",     "Edit2",
                                "UpDown2",     "Button1",     "Button2",     "Edit227",     "UpDown6"};
    QSet<QString> seen;
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator) {
        SCOPED_TRACE(Form1->TabControl1->Tabs().at(calculator).toStdString());
        const CalculatorTabs& tabs = TabsOf(calculator);
        const QStringList afterOwn = tabs.stops.mid(tabs.ownStops);
        QStringList expected;
        for (const QString& name : column)
            if (afterOwn.contains(name)) expected << name;
        EXPECT_EQ(afterOwn, expected) << tabs.stops.join(' ').toStdString();
        for (const QString& name : afterOwn) seen << name;
    }
    EXPECT_TRUE(seen.contains("RadioGroup6") && seen.contains("Edit227") && seen.contains("RadioGroup3"));
    // Via Properties shows the via count below the column: after Print, not before Units.
    const CalculatorTabs& via = TabsOf(TabOf(Calculator::ViaProperties));
    EXPECT_EQ(via.stops.mid(via.ownStops),
              QStringList({"RadioGroup5", "RadioGroup3", "RadioGroup6", "ComboBox1", "Edit7", "Edit66", "Edit1",
                           "Edit2", "Button1", "Button2", "Edit227"}));
}

// Controls side by side on a row are visited from left to right.
TEST_F(TabOrderTest, TabGoesLeftToRightAlongARow)
{
    const struct {
        int calculator;
        const char* left;
        const char* right;
    } rows[] = {
        {TabOf(Calculator::ConductorProperties), "CheckBox1", "Edit130"},         // DC, then the frequency
        {TabOf(Calculator::DifferentialPairs), "Button18", "BitBtn8"},            // Send to Via Calculator, then Help
        {TabOf(Calculator::ConductorProperties), "RadioGroup15", "RadioGroup2"},  // the two Yes/No groups
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << Form1->TabControl1->Tabs().at(row.calculator).toStdString() << ": "
                                        << row.left << " " << row.right);
        const CalculatorTabs& tabs = TabsOf(row.calculator);
        const qsizetype left = tabs.stops.indexOf(row.left);
        ASSERT_GE(left, 0) << tabs.stops.join(' ').toStdString();
        EXPECT_EQ(tabs.stops.value(left + 1), row.right) << tabs.stops.join(' ').toStdString();
    }
}

// A radio group is one Tab stop, its checked item: Tab and Shift+Tab land there whatever
// item is checked, so Space never changes the choice on the way (on Conductor Properties,
// Tab onto Base Copper Weight lands on the checked "0.5oz", not on "0.25oz").
TEST_F(TabOrderTest, TabAndShiftTabLandOnTheCheckedItemOfEveryRadioGroup)
{
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator)
        Report(VisitOf(calculator).radioGroups);
    QSet<const TRadioGroup*>& tried = triedGroups_;
    int windows = 0;
    for (TForm* window : std::initializer_list<TForm*>{Form2, Form5, Form6, Form8, Form9, Form10, Form11, Form12}) {
        if (window->findChildren<TRadioGroup*>().isEmpty()) continue;
        ++windows;
        SCOPED_TRACE(window->Caption().toStdString());
        window->Show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ExpectOnlyMessages();
        CheckRadioGroups(window, tried);
        window->Hide();
    }
    EXPECT_EQ(windows, 2) << "Options and crosstalk windows";
    for (const TRadioGroup* column :
         {Form1->RadioGroup4, Form1->RadioGroup1, Form1->RadioGroup5, Form1->RadioGroup3, Form1->RadioGroup6})
        EXPECT_TRUE(tried.contains(column)) << Name(column).toStdString();
    EXPECT_GT(tried.size(), 25);
}

TEST_F(TabOrderTest, ReturnOrEnterPressesEveryFocusedButtonOfEveryCalculatorOnce)
{
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator) Report(VisitOf(calculator).returnKeys);
}

TEST_F(TabOrderTest, ReturnOrEnterPressesEveryFocusedButtonOfTheOtherWindowsOnce)
{
    for (TForm* window : std::initializer_list<TForm*>{Form12, Form6, Form2, Form11, Form8}) {
        SCOPED_TRACE(window->Caption().toStdString());
        window->Show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ExpectOnlyMessages();
        CheckReturnPressesEachButton(window);
        window->Hide();
    }
}

// What was typed is solved by Return on the focused Solve! button, as by Enter in the box.
TEST_F(TabOrderTest, ReturnOnTheFocusedSolveButtonSolves)
{
    ChooseCalculator(TabOf(Calculator::ConductorProperties));
    const QString width = Form1->Edit15->Text();
    User::TypeAndEnter(Form1->Edit15, "100");
    const QString current = Form1->Edit17->Text();
    User::TypeAndEnter(Form1->Edit15, "50");
    ASSERT_NE(Form1->Edit17->Text(), current);
    ExpectOnlyMessages();

    const QString before = Form1->Edit17->Text();
    User::TypeInto(Form1->Edit15, "100");
    QWidget* focus = Form1->Edit15;
    for (int i = 0; i < 40 && focus != Form1->Button1; ++i) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    ASSERT_EQ(focus, Form1->Button1);
    ASSERT_EQ(Form1->Edit17->Text(), before) << "not solved on the way";
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(Form1->Edit17->Text(), current);
    EXPECT_EQ(TakeMessages(), QStringList());
    User::TypeAndEnter(Form1->Edit15, width);
    ExpectOnlyMessages();
}

// Ctrl+PageDown and Ctrl+PageUp turn the calculators, round and round, with the focus on
// the calculator or in the Options column, whatever kind of control has it.
TEST_F(TabOrderTest, CtrlPageDownAndPageUpTurnTheCalculators)
{
    TTabControl* calculators = Form1->TabControl1;
    TTabControl* ohmsLawPages = Form1->TabControl3;
    const int count = TForm1::CalculatorCount;
    QSet<QString> kinds;  // of the controls the keys were pressed in
    const struct {
        Qt::Key key;
        int step;
        bool onCalculator;  // else in the Options column
    } rounds[] = {{Qt::Key_PageDown, 1, true}, {Qt::Key_PageUp, -1, false}};
    for (const auto& round : rounds) {
        User::ChooseTab(calculators, 0);
        ExpectOnlyMessages();
        for (int i = 0; i < count; ++i) {
            const int calculator = calculators->TabIndex();
            SCOPED_TRACE(calculators->Tabs().at(calculator).toStdString());
            TGroupBox* box = Form1->CalculatorBox(*CalculatorAt(calculator));
            // A control of a kind not tried yet, else the first.
            QWidget* stop = nullptr;
            for (QWidget* w : calculators->findChildren<QWidget*>()) {
                const bool tabStop = (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
                if (!tabStop || !w->isVisible() || !w->isEnabled() || box->isAncestorOf(w) != round.onCalculator ||
                    w == ohmsLawPages || ohmsLawPages->isAncestorOf(w))
                    continue;
                if (!stop) stop = w;
                if (!kinds.contains(w->metaObject()->className())) {
                    stop = w;
                    break;
                }
            }
            ASSERT_NE(stop, nullptr);
            kinds << stop->metaObject()->className();
            SCOPED_TRACE(Name(Stop(stop)).toStdString());
            stop->setFocus(Qt::TabFocusReason);
            QTest::keyClick(stop, round.key, Qt::ControlModifier);
            ExpectOnlyMessages();
            EXPECT_EQ(calculators->TabIndex(), (calculator + round.step + count) % count);
            EXPECT_NE(QApplication::focusWidget(), nullptr) << "the keyboard still has a place";
        }
        EXPECT_EQ(calculators->TabIndex(), 0) << "once round";
    }
    for (const char* kind : {"TEdit", "TComboBox", "TTrackBar", "QRadioButton", "TCheckBox", "TButton", "TBitBtn"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

// Ohm's Law has a strip of its own: on its pages the keys turn that strip, as Ctrl+Tab does.
TEST_F(TabOrderTest, CtrlPageDownAndPageUpOnOhmsLawsOwnPagesTurnThem)
{
    TTabControl* calculators = Form1->TabControl1;
    TTabControl* pages = Form1->TabControl3;
    ChooseCalculator(TabOf(Calculator::OhmsLaw));
    const int start = pages->TabIndex();
    const int count = int(pages->Tabs().size());
    QList<QPointer<QWidget>> stops;
    for (QWidget* w : WalkTabChain(calculators).visited)
        if (w == pages || pages->isAncestorOf(w)) stops << w;
    ASSERT_GE(stops.size(), 2);
    for (const QPointer<QWidget>& stop : stops) {
        for (const auto& [key, step] :
             {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_Tab, 1}}) {
            SCOPED_TRACE(testing::Message() << Name(stop).toStdString() << " key " << key);
            if (pages->TabIndex() != start) User::ChooseTab(pages, start);
            ExpectOnlyMessages();
            ASSERT_TRUE(stop && stop->isVisible());
            stop->setFocus(Qt::TabFocusReason);
            QTest::keyClick(stop, key, Qt::ControlModifier);
            ExpectOnlyMessages();
            EXPECT_EQ(pages->TabIndex(), (start + step + count) % count);
            EXPECT_EQ(calculators->TabIndex(), TabOf(Calculator::OhmsLaw));
            EXPECT_NE(QApplication::focusWidget(), nullptr);
        }
    }
    // Outside its strip the keys turn the calculators.
    Form1->Edit245->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->Edit245, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(calculators->TabIndex(), TabOf(Calculator::OhmsLaw) + 1);
    ChooseCalculator(TabOf(Calculator::OhmsLaw));
    User::ChooseTab(pages, start);
    ExpectOnlyMessages();
}

}  // namespace
