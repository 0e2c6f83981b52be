// The keyboard on every calculator and window: Tab follows the form and passes read-only
// boxes by (yet a click on one selects its text for copying); Return presses a focused
// button; Ctrl+PageDown and Ctrl+PageUp turn the calculators.
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/conductor/designrules.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/about.h"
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

class TabOrderTest : public ProgramTest {
protected:
    // Presses Return and keypad Enter on each shown button of the window, focused; each
    // press clicks that button once and no other.
    void CheckReturnPressesEachButton(QWidget* window)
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

    // No read-only box of the window takes Tab focus, and no control the user cannot see;
    // each shown read-only box of the container takes focus on a click and copies its text.
    void CheckWindow(QWidget* container)
    {
        QWidget* first = FirstInput(container);
        ASSERT_NE(first, nullptr);
        const TabWalk walk = WalkTabChain(first);
        EXPECT_TRUE(walk.closed) << "Tab from " << Name(first).toStdString() << " never comes back";
        QStringList readOnly, unseen;
        for (QWidget* w : walk.visited) {
            if (IsReadOnlyBox(w)) readOnly << Name(w);
            if (!w || !w->isVisible() || Covered(w)) unseen << Name(w);
        }
        EXPECT_EQ(readOnly, QStringList()) << "read-only boxes with a tab stop";
        EXPECT_EQ(unseen, QStringList()) << "controls reached that the user cannot see";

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
        TakeMessages();
    }
};

TEST_F(TabOrderTest, ReadOnlyBoxesStayOutOfTheTabOrderOnEveryCalculator)
{
    StartProgram();
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator) {
        User::ChooseTab(Form1->TabControl1, calculator);
        TakeMessages();
        SCOPED_TRACE(Form1->TabControl1->Tabs().at(calculator).toStdString());
        ASSERT_TRUE(Form1->CalculatorBox(*CalculatorAt(calculator))->isVisible());
        CheckWindow(Form1->CalculatorBox(*CalculatorAt(calculator)));
    }
}

TEST_F(TabOrderTest, ReadOnlyBoxesStayOutOfTheTabOrderOfTheCrosstalkWindow)
{
    StartProgram();
    Form12->Show();
    QApplication::setActiveWindow(Form12);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form12));
    TakeMessages();
    CheckWindow(Form12);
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
    StartProgram();
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator) {
        User::ChooseTab(Form1->TabControl1, calculator);
        TakeMessages();
        SCOPED_TRACE(Form1->TabControl1->Tabs().at(calculator).toStdString());
        const TabWalk walk = WalkTabChain(Form1->TabControl1);
        ASSERT_TRUE(walk.closed);
        TGroupBox* box = Form1->CalculatorBox(*CalculatorAt(calculator));
        qsizetype ownStops = 0;
        while (ownStops < walk.visited.size() && box->isAncestorOf(walk.visited[ownStops])) ++ownStops;
        EXPECT_GT(ownStops, 0) << Names(walk.visited).join(' ').toStdString();
        for (qsizetype i = ownStops; i < walk.visited.size(); ++i)
            EXPECT_FALSE(box->isAncestorOf(walk.visited[i]))
                << Name(Stop(walk.visited[i])).toStdString()
                << " after the Options column: " << Names(walk.visited).join(' ').toStdString();
        EXPECT_TRUE(walk.visited.contains(Form1->Button1));
    }
}

TEST_F(TabOrderTest, TabFollowsTheFormOnConductorProperties)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorProperties));
    TakeMessages();
    const TabWalk walk = WalkTabChain(Form1->TabControl1);
    EXPECT_TRUE(walk.closed);
    // The row of Help and the two Yes/No groups, the inputs top down, then the Options
    // column: its left column (whose sub-type items are made anew on each switch), its
    // right column, Solve! and Print.
    EXPECT_EQ(Names(walk.visited),
              QStringList({"BitBtn1", "RadioGroup15", "RadioGroup2", "Edit15", "Edit18", "Edit126", "Edit69", "Edit130",
                           "CheckBox1", "RadioGroup4", "RadioGroup1", "RadioGroup3", "ComboBox1", "Edit66", "Edit1",
                           "Edit2", "Button1", "Button2", "RadioGroup6"}));
}

TEST_F(TabOrderTest, ReturnOrEnterPressesEveryFocusedButtonOfEveryCalculatorOnce)
{
    StartProgram();
    for (int calculator = 0; calculator < TForm1::CalculatorCount; ++calculator) {
        User::ChooseTab(Form1->TabControl1, calculator);
        TakeMessages();
        SCOPED_TRACE(Form1->TabControl1->Tabs().at(calculator).toStdString());
        CheckReturnPressesEachButton(Form1);
    }
}

TEST_F(TabOrderTest, ReturnOrEnterPressesEveryFocusedButtonOfTheOtherWindowsOnce)
{
    StartProgram();
    for (TForm* window : std::initializer_list<TForm*>{Form12, Form6, Form2, Form11, Form8}) {
        SCOPED_TRACE(window->Caption().toStdString());
        window->Show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        TakeMessages();
        CheckReturnPressesEachButton(window);
        window->Hide();
    }
}

// What was typed is solved by Return on the focused Solve! button, as by Enter in the box.
TEST_F(TabOrderTest, ReturnOnTheFocusedSolveButtonSolves)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorProperties));
    User::TypeAndEnter(Form1->Edit15, "100");
    const QString current = Form1->Edit17->Text();
    User::TypeAndEnter(Form1->Edit15, "50");
    ASSERT_NE(Form1->Edit17->Text(), current);
    TakeMessages();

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
}

// Ctrl+PageDown and Ctrl+PageUp turn the calculators, round and round, with the focus on
// the calculator or in the Options column, whatever kind of control has it.
TEST_F(TabOrderTest, CtrlPageDownAndPageUpTurnTheCalculators)
{
    StartProgram();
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
        TakeMessages();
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
            TakeMessages();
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
    StartProgram();
    TTabControl* calculators = Form1->TabControl1;
    TTabControl* pages = Form1->TabControl3;
    User::ChooseTab(calculators, TabOf(Calculator::OhmsLaw));
    TakeMessages();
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
            TakeMessages();
            ASSERT_TRUE(stop && stop->isVisible());
            stop->setFocus(Qt::TabFocusReason);
            QTest::keyClick(stop, key, Qt::ControlModifier);
            TakeMessages();
            EXPECT_EQ(pages->TabIndex(), (start + step + count) % count);
            EXPECT_EQ(calculators->TabIndex(), TabOf(Calculator::OhmsLaw));
            EXPECT_NE(QApplication::focusWidget(), nullptr);
        }
    }
    // Outside its strip the keys turn the calculators.
    Form1->Edit245->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->Edit245, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(calculators->TabIndex(), TabOf(Calculator::OhmsLaw) + 1);
}

}  // namespace
