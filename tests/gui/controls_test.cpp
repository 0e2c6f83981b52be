// The library's event rules, pinned on real widgets.
#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QBackingStore>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QKeySequence>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "fixture.h"
#include "gui/application.h"
#include "gui/controls.h"
#include "gui/numconv.h"

namespace {

// Counts how often a control runs its handler. The lambda from handler() holds the address of this
// Counter, so the Counter must stay where it is for as long as the control can still call it.
struct Counter {
    int n = 0;
    TNotifyEvent handler()
    {
        return [this](TObject*) { ++n; };
    }
};

// Gives each test a fresh parent window. The window is a member, so it outlives the controls a
// test body makes on the stack as its children: each leaves its parent as it is destroyed, and the
// window does not delete it a second time.
class ControlsTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        window.resize(400, 300);
    }
    QWidget window;
};

// The first text is set before the handler is attached, so it does not count. Setting "20" over
// "20" runs nothing, "21" runs the handler once, and the typed key, added at the end to give
// "215", runs it once more.
TEST_F(ControlsTest, EditChangeRunsOnlyWhenTheTextDiffers)
{
    TEdit edit(&window);
    edit.SetText("20");
    Counter changes;
    edit.OnChange = changes.handler();
    edit.SetText("20");
    EXPECT_EQ(changes.n, 0);
    edit.SetText("21");
    EXPECT_EQ(changes.n, 1);
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(changes.n, 2);
    EXPECT_EQ(edit.Text(), "215");
}

// The limit holds for the keyboard alone. Nine characters set from code stay whole under a limit
// of 4. With "12" in the box there is room for two more, so of the keys 3, 4, 5 and 6 the last two
// are refused and "1234" remains.
TEST_F(ControlsTest, EditKeepsALongTextSetFromCodeButLimitsTyping)
{
    TEdit edit(&window);
    edit.SetMaxLength(4);
    edit.SetText("123456789");
    EXPECT_EQ(edit.Text(), "123456789");
    edit.SetText("12");
    edit.setFocus();
    QTest::keyClicks(&edit, "3456");
    EXPECT_EQ(edit.Text(), "1234");
}

// Handlers see Enter as character code 13 in both events, not as Qt's own key number. OnKeyPress
// takes the character by reference, and setting it to the null character swallows the key. The
// flag is captured by reference, so clearing it changes what the same handler does on the second
// press.
TEST_F(ControlsTest, EnterReachesKeyDownThenKeyPressWhichCanSwallowIt)
{
    TEdit edit(&window);
    QStringList order;
    bool swallowInKeyPress = true;
    edit.OnKeyDown = [&](TObject*, int& key, Qt::KeyboardModifiers) { order << QString("down %1").arg(key); };
    edit.OnKeyPress = [&](TObject*, QChar& key) {
        order << QString("press %1").arg(key.unicode());
        if (swallowInKeyPress && key == QChar(u'\r')) key = QChar();
    };
    int returnPressed = 0;
    // This signal comes from the line edit itself, so it tells whether the key got past both
    // handlers.
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] { ++returnPressed; });

    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(order, QStringList({"down 13", "press 13"}));
    EXPECT_EQ(returnPressed, 0) << "a swallowed Enter must not reach the box";

    swallowInKeyPress = false;
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returnPressed, 1);
}

// OnKeyDown takes the key by reference too. Zero there ends the key's way altogether: OnKeyPress
// does not run and no character reaches the text.
TEST_F(ControlsTest, KeyDownThatClearsTheKeyStopsKeyPress)
{
    TEdit edit(&window);
    int presses = 0;
    edit.OnKeyDown = [](TObject*, int& key, Qt::KeyboardModifiers) { key = 0; };
    edit.OnKeyPress = [&](TObject*, QChar&) { ++presses; };
    QTest::keyClicks(&edit, "12");
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(edit.Text(), "");
}

// Choosing from code runs OnClick, but only when the index really changes: from -1 to 0 runs it, 0
// again does not, and 0 to 1 does, which makes two. Checking one button unchecks the other.
TEST_F(ControlsTest, RadioGroupRunsClickOnlyOnANewSelection)
{
    TRadioGroup group(&window);
    group.resize(150, 100);
    group.SetItems({"Imperial", "Metric"});
    EXPECT_EQ(group.ItemIndex(), -1);
    Counter clicks;
    group.OnClick = clicks.handler();

    group.SetItemIndex(0);
    EXPECT_EQ(clicks.n, 1);
    group.SetItemIndex(0);
    EXPECT_EQ(clicks.n, 1);
    group.SetItemIndex(1);
    EXPECT_EQ(clicks.n, 2);
    EXPECT_TRUE(group.Button(1)->isChecked());
    EXPECT_FALSE(group.Button(0)->isChecked());
}

// Filling the list again drops the selection without running OnClick. The index goes from 1 to -1
// and back to 1, so choosing the same row as before counts as a change and gives exactly one
// click. Code that refills a group and then restores its choice gets its handler run.
TEST_F(ControlsTest, RefilledRadioGroupHasNoSelectionSoTheNextSelectionAlwaysClicks)
{
    TRadioGroup group(&window);
    group.resize(150, 100);
    group.SetItems({"Internal Layer", "External Layer"});
    group.SetItemIndex(1);
    Counter clicks;
    group.OnClick = clicks.handler();

    group.SetItems({"Internal Layer", "External Layer"});
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_FALSE(group.Button(0)->isChecked() || group.Button(1)->isChecked());
    group.SetItemIndex(1);
    EXPECT_EQ(clicks.n, 1);

    group.SetItem(0, "Renamed");
    EXPECT_EQ(group.ItemIndex(), 1) << "renaming an item keeps the selection";
}

// A Qt child that was disabled by itself stays disabled when its parent is enabled again. New
// items must therefore follow the group's state and not be switched off one by one, or they would
// stay grey here.
TEST_F(ControlsTest, ItemsAddedWhileTheGroupIsDisabledFollowItWhenEnabled)
{
    TRadioGroup group(&window);
    group.resize(150, 100);
    group.SetEnabled(false);
    group.SetItems({"0.5oz / 1oz", "2oz"});
    group.SetEnabled(true);
    EXPECT_TRUE(group.Button(1)->isEnabled());
}

// An index past the end becomes the last item: 7 with three items gives 2, and that runs OnClick.
// A negative one becomes -1, no selection, and is silent, so the count stays at 1.
TEST_F(ControlsTest, RadioGroupClampsTheIndexAndClearingRunsNothing)
{
    TRadioGroup group(&window);
    group.resize(150, 100);
    group.SetItems({"a", "b", "c"});
    Counter clicks;
    group.OnClick = clicks.handler();
    group.SetItemIndex(7);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks.n, 1);
    group.SetItemIndex(-5);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(clicks.n, 1);
}

// The handler is attached after item 0 is chosen, so the count holds user clicks only. A second
// click on the checked item neither unchecks it nor runs the handler.
TEST_F(ControlsTest, UserClickOnARadioItemRunsClickOnceAndNotAgainOnTheSameItem)
{
    TRadioGroup group(&window);
    group.resize(150, 100);
    group.SetItems({"Imperial", "Metric"});
    group.SetItemIndex(0);
    Counter clicks;
    group.OnClick = clicks.handler();
    window.show();

    User::ClickRadioItem(&group, 1);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks.n, 1);
    User::ClickRadioItem(&group, 1);
    EXPECT_EQ(clicks.n, 1);
    EXPECT_TRUE(group.Button(1)->isChecked());
}

// A radio group is one Tab stop, its checked item (its first when none is checked): Tab
// and Shift+Tab land where Space changes nothing, and leave the group at once. The arrows
// move between the items and check them.
class RadioGroupTabTest : public ControlsTest {
protected:
    // The edit boxes stand above and below the group without overlapping it. Focus moves only
    // inside an active window, so the set-up waits for activation, and a failure to activate ends
    // the test before its body runs.
    void SetUp() override
    {
        ControlsTest::SetUp();
        group.setGeometry(0, 30, 200, 100);
        after.move(0, 140);
        group.SetItems({"0.25oz", "0.5oz", "1oz"});
        group.OnClick = clicks.handler();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Where the focus goes with Tab, or Shift+Tab, from the control.
    static QWidget* TabFrom(QWidget* from, bool back = false)
    {
        // The starting point is set by code, so the result does not depend on where the last call
        // left the focus. Shift+Tab is sent as Qt delivers it, as Key_Backtab with the Shift
        // modifier.
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return QApplication::focusWidget();
    }
    // The order of these members matters: Qt adds each new child at the end of the window's focus
    // chain, so Tab goes from before through group to after. They are declared in this class, so
    // they are destroyed before the window.
    TEdit before{&window};
    TRadioGroup group{&window};
    TEdit after{&window};
    Counter clicks;
};

TEST_F(RadioGroupTabTest, TabAndShiftTabLandOnTheCheckedItemAndSpaceThereChangesNothing)
{
    // Starts with nothing checked, the state a filled group has, then takes the last, the middle
    // and the first item. Each value differs from the one before, so each pass really moves the
    // check.
    for (int checked : {-1, 2, 1, 0}) {
        SCOPED_TRACE(checked);
        group.SetItemIndex(checked);
        // Choosing the item from code has run OnClick, so the count is cleared to leave only what
        // the keys do.
        clicks.n = 0;
        // With nothing checked the index is -1, and the maximum with 0 makes the first button the
        // expected stop.
        QRadioButton* stop = group.Button(std::max(checked, 0));
        EXPECT_EQ(TabFrom(&before), stop);
        EXPECT_EQ(TabFrom(stop), &after);
        EXPECT_EQ(TabFrom(&after, true), stop);
        EXPECT_EQ(TabFrom(stop, true), &before);
        // Space on an unchecked item would select it, so the pass with nothing checked ends before
        // that step.
        if (checked < 0) continue;
        QTest::keyClick(stop, Qt::Key_Space);
        EXPECT_EQ(group.ItemIndex(), checked);
        EXPECT_EQ(clicks.n, 0);
    }
}

// Down moves the focus and the check from item 0 to item 1 and runs OnClick once, as a choice by
// the user. Coming back from either side then lands on item 1, not on the item that was entered
// first.
TEST_F(RadioGroupTabTest, ArrowsMoveTheCheckAndTheTabStopWithIt)
{
    group.SetItemIndex(0);
    clicks.n = 0;
    ASSERT_EQ(TabFrom(&before), group.Button(0));
    QTest::keyClick(group.Button(0), Qt::Key_Down);
    EXPECT_TRUE(group.Button(1)->hasFocus());
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks.n, 1);
    EXPECT_EQ(TabFrom(&after, true), group.Button(1));
    EXPECT_EQ(TabFrom(&before), group.Button(1));

    // With none checked the arrows only move the focus, and Shift+Tab from there leaves.
    group.SetItems({"35um", "70um", "105um"});
    ASSERT_EQ(TabFrom(&before), group.Button(0));
    QTest::keyClick(group.Button(0), Qt::Key_Down);
    ASSERT_TRUE(group.Button(1)->hasFocus());
    QTest::keyClick(group.Button(1), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
    EXPECT_EQ(TabFrom(&before), group.Button(0)) << "entering again lands on the first";
}

// A group refilled with fewer or more items, or given one more, has its items in order
// where the group stands in the window's chain, between the controls around it.
TEST_F(RadioGroupTabTest, RefilledItemsStandInOrderWhereTheGroupStands)
{
    // Collects what Tab can reach between the two edit boxes by walking Qt's focus chain. The
    // chain is a ring, so the walk also stops on coming back to its start; otherwise it would
    // never end if the second box were not met. Widgets that take no focus are left out.
    const auto chain = [this] {
        QList<QWidget*> between;
        for (QWidget* w = before.nextInFocusChain(); w != &after && w != &before; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus) between << w;
        return between;
    };
    const auto items = [this] {
        QList<QWidget*> buttons;
        for (int i = 0; i < group.ItemCount(); ++i) buttons << group.Button(i);
        return buttons;
    };
    // The cases run in this order on the same group and build on each other: a refill to two
    // items, a refill to four, then one more added to those four, which makes five.
    const struct {
        const char* name;
        std::function<void()> refill;
    } cases[] = {
        {"fewer",
         [this] {
             group.SetItems({"Internal Layer", "External Layer"});
         }},
        {"more",
         [this] {
             group.SetItems({"35um", "70um", "105um", "140um"});
         }},
        {"one more", [this] { group.AddItem("175um"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.refill();
        EXPECT_EQ(chain(), items());
        // After a refill the index is -1 and the first button is expected. After adding a single
        // item the expectation follows the index the group reports, whether or not the selection
        // was kept.
        EXPECT_EQ(TabFrom(&before), group.Button(std::max(group.ItemIndex(), 0))) << "a refill checks none";
        const int last = group.ItemCount() - 1;
        group.SetItemIndex(last);
        EXPECT_EQ(TabFrom(&before), group.Button(last));
        EXPECT_EQ(TabFrom(group.Button(last)), &after);
        EXPECT_EQ(TabFrom(&after, true), group.Button(last));
    }
    // A disabled checked item takes no focus: the group's first item stands in.
    group.SetItemEnabled(group.ItemCount() - 1, false);
    // The loop left the last of five items checked, and it has just been disabled. The stop must
    // move to an item that can take focus, or Tab would pass the whole group by; this holds from
    // both directions.
    EXPECT_EQ(TabFrom(&before), group.Button(0));
    EXPECT_EQ(TabFrom(&after, true), group.Button(0));
}

// From code the box follows the rule of a change: false over false is silent, true runs OnClick. A
// mouse click then unchecks it and makes the count 2.
TEST_F(ControlsTest, CheckBoxRunsClickOnChangeFromCodeAndOnEveryUserClick)
{
    TCheckBox box(&window);
    box.SetCaption("Use Microns");
    box.resize(120, 20);
    Counter clicks;
    box.OnClick = clicks.handler();
    box.SetChecked(false);
    EXPECT_EQ(clicks.n, 0);
    box.SetChecked(true);
    EXPECT_EQ(clicks.n, 1);
    window.show();
    // The point lies near the left edge at half the height of 20, over the check mark's square.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks.n, 2);
}

// The range is set before the position, and both before the handler, so the set-up is not counted.
// The arrow key moves by one, from 4 to 5, and runs OnChange just as a new position from code
// does.
TEST_F(ControlsTest, TrackBarRunsChangeOnlyWhenThePositionChanges)
{
    TTrackBar bar(&window);
    bar.SetMin(0);
    bar.SetMax(10);
    bar.SetPosition(3);
    Counter changes;
    bar.OnChange = changes.handler();
    bar.SetPosition(3);
    EXPECT_EQ(changes.n, 0);
    bar.SetPosition(4);
    EXPECT_EQ(changes.n, 1);
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.Position(), 5);
    EXPECT_EQ(changes.n, 2);
}

// Unlike the radio group and the check box, a drop-down list is silent when code moves its index,
// even to another item. The Down key from index 1 to 2 is the user's choice and runs OnChange
// once.
TEST_F(ControlsTest, ComboBoxIndexFromCodeRunsNothingButTheUsersChoiceDoes)
{
    TComboBox box(&window);
    box.SetItems({"FR-4 STD", "FR-4 High Tg", "Air"});
    EXPECT_EQ(box.ItemIndex(), -1) << "filling a list selects nothing";
    Counter changes;
    box.OnChange = changes.handler();
    box.SetItemIndex(2);
    box.SetItemIndex(1);
    EXPECT_EQ(changes.n, 0);
    EXPECT_EQ(box.Text(), "FR-4 High Tg");

    window.show();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(changes.n, 1);
}

// Each entry records the text of the box at the moment its handler runs, which pins the order:
// OnChanging still sees the old number, then the box is written, then OnClick sees the new one.
// One press up and one down give 20, 21 and 20 again.
TEST_F(ControlsTest, UpDownArrowRunsChangingBeforeAndClickAfterTheChange)
{
    TEdit edit(&window);
    edit.setGeometry(10, 10, 60, 21);
    TUpDown updown(&window);
    updown.SetMin(0);
    updown.SetMax(300);
    updown.SetAssociate(&edit);
    updown.SetPosition(20);
    QStringList seen;
    updown.OnChanging = [&](TObject*, bool& allow) {
        seen << "changing " + edit.Text();
        allow = true;
    };
    updown.OnClick = [&](TObject*, TUDBtnType b) {
        seen << QString("click %1 %2").arg(edit.Text()).arg(b == TUDBtnType::btNext ? "up" : "down");
    };
    window.show();

    QTest::mouseClick(updown.UpButton(), Qt::LeftButton);
    QTest::mouseClick(updown.DownButton(), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({"changing 20", "click 21 up", "changing 21", "click 20 down"}));
}

// The box is the source of the number: 299 is put into it without a call to SetPosition, and the
// next step gives 300. A step up at the maximum leaves 300 standing.
TEST_F(ControlsTest, UpDownStepsFromTheNumberTypedInItsBoxAndStopsAtItsLimits)
{
    TEdit edit(&window);
    TUpDown updown(&window);
    updown.SetMin(-81);
    updown.SetMax(300);
    updown.SetAssociate(&edit);
    edit.SetText("299");
    updown.Press(TUDBtnType::btNext);
    EXPECT_EQ(edit.Text(), "300");
    updown.Press(TUDBtnType::btNext);
    EXPECT_EQ(edit.Text(), "300");
    bool vetoed = false;
    updown.OnChanging = [&](TObject*, bool& allow) {
        allow = false;
        vetoed = true;
    };
    // Here 299 would be within the limits, so only the handler's refusal keeps the text at 300.
    // The flag proves that the handler was asked.
    updown.Press(TUDBtnType::btPrev);
    EXPECT_TRUE(vetoed);
    EXPECT_EQ(edit.Text(), "300");
}

// Comparing the whole list shows both that the error was reported and that it was reported once.
// TakeErrors also takes it away, so it is not left over for a check at the test's end.
TEST_F(ControlsTest, AnExceptionFromAHandlerReachesTheDisplayOnce)
{
    TButton button(&window);
    button.resize(80, 24);
    button.OnClick = [](TObject*) { throw Exception("boom"); };
    window.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(TakeErrors(), QStringList({"boom"}));
}

// OnChange runs inside the button's OnClick. If the inner call caught the exception and showed it,
// the outer handler would carry on and set the flag. It has to pass through SetText instead and be
// shown once, at the user's click.
TEST_F(ControlsTest, AnExceptionFromANestedHandlerTravelsUpToTheOutermost)
{
    TEdit edit(&window);
    TButton button(&window);
    button.resize(80, 24);
    edit.OnChange = [](TObject*) { StrToFloat("abc"); };
    bool after = false;
    button.OnClick = [&](TObject*) {
        edit.SetText("x");  // runs OnChange, which throws
        after = true;
    };
    window.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(after) << "the outer handler ends where the inner one threw";
    EXPECT_EQ(TakeErrors(), QStringList({"'abc' is not a valid floating point value for Double type"}));
}

// The window has to be active, since focus changes are only delivered there. The first box gains
// the focus and then loses it to the second, and that one loss is the one run of OnExit.
TEST_F(ControlsTest, ExitRunsWhenFocusMovesToAnotherControlOfTheWindow)
{
    TEdit first(&window), second(&window);
    second.move(0, 40);
    Counter exits;
    first.OnExit = exits.handler();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first.setFocus(Qt::MouseFocusReason);
    second.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exits.n, 1);
}

TEST_F(ControlsTest, HintIsToolTipAndStatusTip)
{
    TEdit edit(&window);
    edit.SetHint("Enter the conductor width.");
    EXPECT_EQ(edit.toolTip(), "Enter the conductor width.");
    EXPECT_EQ(edit.statusTip(), "Enter the conductor width.");
}

// Qt's own isVisible() is false for any child of a window that is not shown, so Visible() cannot
// simply pass it on. Only SetVisible on the control itself changes the answer here.
TEST_F(ControlsTest, VisibleIsTheControlsOwnFlag)
{
    QWidget hiddenParent;
    TLabel label(&hiddenParent);
    EXPECT_TRUE(label.Visible()) << "a control not hidden is visible even inside a window not shown";
    label.SetVisible(false);
    EXPECT_FALSE(label.Visible());
    label.SetVisible(true);
    EXPECT_TRUE(label.Visible());
}

// Each separator is tried with both spellings: the number with the other mark is refused, not read
// as something else. The value is compared only where the conversion succeeds.
TEST_F(ControlsTest, BoxTextsReadWithTheUsersSeparator)
{
    struct Case {
        QString separator, typed;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {".", "4.6", true, 4.6},
        {".", "4,6", false, 0},
        {",", "4,6", true, 4.6},
        {",", "4.6", false, 0},
    };
    TEdit edit(&window);
    for (const Case& c : cases) {
        // The override by itself is only a setting; InitFormatSettings brings it into the format
        // the conversions use, so the two calls belong together and in this order.
        SetSystemDecimalSeparatorOverride(c.separator);
        InitFormatSettings();
        edit.SetText("");
        QTest::keyClicks(&edit, c.typed);
        double v = 0;
        EXPECT_EQ(TryStrToFloat(edit.Text(), v), c.ok) << c.separator.toStdString() << " " << c.typed.toStdString();
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
    }
    // The format settings are shared by the whole program, so the override is removed and the
    // settings are read again. The checks in the loop do not end the test when they fail, so this
    // is reached all the same.
    SetSystemDecimalSeparatorOverride(std::nullopt);
    InitFormatSettings();
}

}  // namespace

namespace {

// The empty line in the middle is the edge case: it must come back as a line of its own, or those
// after it would move up.
TEST_F(ControlsTest, MemoKeepsItsLinesInOrder)
{
    TMemo memo(&window);
    EXPECT_TRUE(memo.Lines().isEmpty());
    memo.SetLines({"74 0.0225 0.572", "", "Z 0.413 10.49"});
    EXPECT_EQ(memo.Lines(), QStringList({"74 0.0225 0.572", "", "Z 0.413 10.49"}));
}

// grab() paints the control without a window on screen. The pixel at (10, 10) is the centre of a
// 20 by 20 circle, away from the smoothed edge, so it has the pure brush colour.
TEST_F(ControlsTest, ShapePaintsItsBrushColour)
{
    TShape lamp(&window);
    lamp.setShapeName("circle");
    lamp.SetBounds(0, 0, 20, 20);
    lamp.SetBrushColor(Qt::green);
    const QImage img = lamp.grab().toImage();
    EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(lamp.Shape(), TShape::Kind::Circle);
}

// ---------------------------------------------------------------- assistive tools

// What a screen reader does: the control's accessibility action by name.
void DoAccessibleAction(QWidget* w, const QString& action)
{
    // The assertions in this helper end only the helper. The test that called it goes on with the
    // failure recorded, and its own checks then fail as well.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    // doAction returns nothing, so a name the control does not offer is caught here and not
    // guessed at from a missing click.
    ASSERT_TRUE(actions->actionNames().contains(action)) << actions->actionNames().join(",").toStdString();
    actions->doAction(action);
}

// The action goes to the button, not to the group, so the group has to notice the change by itself
// and update its index. Choosing item 1 makes one click, repeating it none, and code going back to
// item 0 makes the second.
TEST_F(ControlsTest, RadioItemToggledByAnAssistiveToolRunsClickLikeTheMouse)
{
    TRadioGroup group(&window);
    group.resize(150, 100);
    group.SetItems({"Microstrip", "Stripline"});
    group.SetItemIndex(0);
    Counter clicks;
    group.OnClick = clicks.handler();
    window.show();

    DoAccessibleAction(group.Button(1), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(group.Button(1)->isChecked());
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks.n, 1);
    // The checked item stays checked and runs nothing again.
    DoAccessibleAction(group.Button(1), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(clicks.n, 1);
    // Code still runs the handler only on a change, and once.
    group.SetItemIndex(0);
    EXPECT_EQ(clicks.n, 2);
    group.SetItemIndex(0);
    EXPECT_EQ(clicks.n, 2);
}

// Each toggle flips the box and runs OnClick, on and then off, which makes two. The last call sets
// the state the box already has.
TEST_F(ControlsTest, CheckBoxToggledByAnAssistiveToolRunsClickLikeTheMouse)
{
    TCheckBox box(&window);
    box.SetCaption("Use Microns");
    box.resize(120, 20);
    Counter clicks;
    box.OnClick = clicks.handler();
    window.show();
    DoAccessibleAction(&box, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks.n, 1);
    DoAccessibleAction(&box, QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks.n, 2);
    box.SetChecked(false);
    EXPECT_EQ(clicks.n, 2) << "no change from code, no handler";
}

// The click comes later than the action that asks for it, so the count is waited for while events
// are processed, not read at once.
TEST_F(ControlsTest, ButtonPressedByAnAssistiveToolRunsClickLikeTheMouse)
{
    TButton button(&window);
    button.SetCaption("Solve!");
    button.resize(80, 24);
    Counter clicks;
    button.OnClick = clicks.handler();
    window.show();
    DoAccessibleAction(&button, QAccessibleActionInterface::pressAction());
    // The press is shown for a moment before it clicks.
    QTRY_COMPARE(clicks.n, 1);
}

// Return and Enter press a focused button as Space does, once, also in a window with a
// default button, which stays unpressed.
TEST_F(ControlsTest, ReturnOrEnterPressesTheFocusedButtonOnceAndNotTheDefaultOne)
{
    // A real QDialog is needed, because it is the dialog that presses its default button when a
    // Return key is left over by the focused control. A button that did not use up the key would
    // show as a click on OK.
    QDialog dialog;
    dialog.resize(300, 200);
    TButton button(&dialog);
    TBitBtn bitButton(&dialog);
    bitButton.move(0, 40);
    QPushButton defaultButton("OK", &dialog);
    defaultButton.move(0, 80);
    defaultButton.setDefault(true);
    int defaultClicks = 0;
    QObject::connect(&defaultButton, &QPushButton::clicked, [&] { ++defaultClicks; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // Return and the keypad's Enter are different keys in Qt, the second one coming with the
    // keypad modifier, so both are tried on both kinds of button.
    const struct {
        const char* name;
        TButton* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"button, Return", &button, Qt::Key_Return, Qt::NoModifier},
        {"button, Enter", &button, Qt::Key_Enter, Qt::KeypadModifier},
        {"button, Space", &button, Qt::Key_Space, Qt::NoModifier},
        {"glyph button, Return", &bitButton, Qt::Key_Return, Qt::NoModifier},
        {"glyph button, Enter", &bitButton, Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Counter clicks;
        c.button->OnClick = clicks.handler();
        defaultClicks = 0;
        c.button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.button->hasFocus());
        QTest::keyClick(c.button, c.key, c.modifiers);
        EXPECT_EQ(clicks.n, 1);
        EXPECT_EQ(defaultClicks, 0) << "the default button is not pressed as well";
        EXPECT_TRUE(dialog.isVisible());

        // A held key repeats its press; the button is pressed once all the same.
        QKeyEvent repeat(QEvent::KeyPress, c.key, c.modifiers, QString(), /*autorep=*/true);
        // The repeat is built by hand because keyClick sends a full press and release. sendEvent
        // delivers it before returning, so the counts can be read on the next line.
        QApplication::sendEvent(c.button, &repeat);
        EXPECT_EQ(clicks.n, 1);
        EXPECT_EQ(defaultClicks, 0);
        // The Counter lives for one pass of the loop only, and the handler points to it. It is
        // removed before the Counter goes, as the same button is used again in the next case.
        c.button->OnClick = nullptr;
    }
}

// The program's own dialogs: Return on a focused button chooses that button, not the
// dialog's default one.
TEST_F(ControlsTest, ReturnOnAFocusedDialogButtonChoosesThatButton)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QtDialogService service;
    // Focuses the dialog's button with the given text once the dialog is up, and presses Return on it.
    auto pressReturnOn = [](const QString& text) {
        // Choose and TaskDialog return only after the dialog is closed, so the key press has to be
        // queued before they are called. The timer then fires in the dialog's own event loop, when
        // it is the active modal window.
        QTimer::singleShot(0, [text] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            for (auto* b : dialog->findChildren<QAbstractButton*>()) {
                if (b->text() != text) continue;
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, Qt::Key_Return);
                // The key press may already have ended the dialog, so the loop stops at once and
                // does not touch the other buttons.
                return;
            }
            ADD_FAILURE() << "no button " << text.toStdString();
            // Without a matching button nothing would end the dialog and the test would hang, so
            // it is closed after the failure is recorded.
            dialog->close();
        });
    };
    pressReturnOn("Second");
    // Choose answers with the position in the list, counted from 0, so "Second" gives 1.
    // TaskDialog answers with the number given along with the button, so "Two" gives 20.
    EXPECT_EQ(service.Choose("Which", "Choose one.", {"First", "Second", "Third"}), 1);
    pressReturnOn("Two");
    EXPECT_EQ(service.TaskDialog("Which", "Choose one", "Choose one.", {{"One", "", 10}, {"Two", "", 20}}), 20);
}

// A drop-down list is found by its designer name; its value is the shown text;
// an item chosen from its list is the user's choice.
TEST_F(ControlsTest, ComboBoxIsNamedByItsDesignerNameAndTakesAChoiceFromAnAssistiveTool)
{
    TComboBox box(&window);
    box.setObjectName("ComboBox1");
    box.setAccessibleName("ComboBox1");
    box.SetItems({"FR-4 STD", "FR-5", "RO4350B"});
    box.SetItemIndex(0);
    box.resize(120, 22);
    Counter changes;
    box.OnChange = changes.handler();
    window.show();

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    EXPECT_EQ(iface->text(QAccessible::Name), "ComboBox1");
    EXPECT_EQ(iface->text(QAccessible::Value), "FR-4 STD");
    // The tree an assistive tool walks: the box has one child, its list, and the list has one
    // child for each entry. These checks are fatal because the steps below use the children they
    // find.
    ASSERT_EQ(iface->childCount(), 1);
    QAccessibleInterface* list = iface->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(iface->indexOfChild(list), 0);
    ASSERT_EQ(list->childCount(), 3);
    QAccessibleInterface* item = list->child(2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), "RO4350B");

    ASSERT_NE(item->actionInterface(), nullptr);
    // Acting on the entry at index 2 moves the box from 0 to 2 and runs OnChange once, as the
    // keyboard does. Both the value and the text interface must then give the new text.
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(iface->text(QAccessible::Value), "RO4350B");
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), "RO4350B");
    EXPECT_EQ(changes.n, 1);
    // Code moving the index runs nothing, and opening the list changes nothing.
    box.SetItemIndex(1);
    EXPECT_EQ(changes.n, 1);
    box.showPopup();
    box.hidePopup();
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(changes.n, 1);
}

// Assistive tools find menu items by the text shown, whatever mnemonic markers the caption has.
TEST_F(ControlsTest, MenuItemIsNamedByItsShownText)
{
    struct Case {
        const char* caption;
        const char* name;
    };
    // A single ampersand is a marker and is dropped from the name, also when there are several. A
    // doubled one stands for a real ampersand, so "Pads && &Vias" is read as "Pads & Vias".
    const Case cases[] = {
        {"&Export", "Export"},
        {"M&inimum Conductor &Spacing", "Minimum Conductor Spacing"},
        {"&Follow Us on &YouTube", "Follow Us on YouTube"},
        {"Pads && &Vias", "Pads & Vias"},
        {"No Marker", "No Marker"},
    };
    TMainMenu bar(&window);
    TMenuItem* top = bar.Add("File1", "&File");
    // The count is read before the item is added, so the names run from Item0 to Item4.
    for (const Case& c : cases) top->Add(QString("Item%1").arg(top->Count()), c.caption);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(top->SubMenu());
    ASSERT_NE(menu, nullptr);
    // Fatal, because the loop below uses the menu's child index to read the table of cases and
    // must stay within it.
    ASSERT_EQ(menu->childCount(), int(std::size(cases)));
    for (int i = 0; i < menu->childCount(); ++i) {
        EXPECT_EQ(menu->child(i)->text(QAccessible::Name), cases[i].name) << cases[i].caption;
        EXPECT_EQ(top->Items(i)->Caption(), cases[i].caption) << "the caption itself is kept";
    }
    // The first marker still gives the key.
    EXPECT_EQ(QKeySequence::mnemonic(top->Items(1)->text()), QKeySequence(Qt::ALT | Qt::Key_I));
    // A caption changed later has to bring the shown name along with it. The interface got before
    // the change is asked again, and the new caption keeps both of its markers.
    top->Items(0)->SetCaption("E&xp&ort");
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "Export");
    EXPECT_EQ(top->Items(0)->Caption(), "E&xp&ort");
}

// The boxes are made in the order input, result, next, so a result box that took part in the tab
// order would be the first stop after input.
TEST_F(ControlsTest, BoxWithoutTabStopTakesFocusOnAClickButNotOnTab)
{
    TEdit input(&window), result(&window), next(&window);
    result.move(0, 30);
    next.move(0, 60);
    // As a window definition sets up a read-only result box without a tab stop.
    result.setReadOnly(true);
    result.setFocusPolicy(Qt::NoFocus);
    result.SetText("28.303 Ohms");
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    input.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&input, Qt::Key_Tab);
    EXPECT_TRUE(next.hasFocus()) << "the tab order passes the result box by";

    // A plain Qt box with NoFocus would not take the focus from a click, so the control has to do
    // this itself. It is what lets a user select a read-only result with Ctrl+A and copy it with
    // Ctrl+C.
    QTest::mouseClick(&result, Qt::LeftButton, {}, result.rect().center());
    EXPECT_TRUE(result.hasFocus());
    QTest::keyClick(&result, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(result.selectedText(), "28.303 Ohms");
    QTest::keyClick(&result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "28.303 Ohms");
    EXPECT_EQ(result.Text(), "28.303 Ohms") << "still read-only";
}

}  // namespace

namespace {

// Code that looks at the caption still finds the dash, while Qt sees a separator with no text of
// its own.
TEST_F(ControlsTest, DashItemIsASeparatorWithoutShownText)
{
    TMenuItem item(QStringLiteral("-"), &window);
    EXPECT_TRUE(item.isSeparator());
    EXPECT_EQ(item.Caption(), "-");
    EXPECT_TRUE(item.text().isEmpty()) << "a styled menu would draw it as a section caption";
}

}  // namespace

namespace {

// ShowEarly puts the window on screen but leaves OnShow owing. The first Show pays it although the
// window is already visible, so the handler cannot depend on visibility alone. A second Show runs
// nothing, and hiding the window first makes the next Show count again.
TEST_F(ControlsTest, WindowShownEarlyRunsItsShowHandlerOnceWhenShownForReal)
{
    TForm form;
    Counter shows;
    form.OnShow = shows.handler();
    form.ShowEarly();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(shows.n, 0) << "nothing the handler needs may exist yet";
    form.Show();
    EXPECT_EQ(shows.n, 1);
    form.Show();
    EXPECT_EQ(shows.n, 1) << "already on screen";
    form.Hide();
    form.Show();
    EXPECT_EQ(shows.n, 2);
}

// The form owns the client, the panel and the image through their parents, so the plain pointers
// need no delete.
TEST_F(ControlsTest, ClosedWindowGivesBackItsPicturesAndItsWindow)
{
    TForm form;
    auto* client = new QWidget(&form);
    form.setCentralWidget(client);
    auto* panel = new QWidget(client);
    panel->setGeometry(0, 0, 100, 100);
    auto* image = new TImage(panel);
    image->setGeometry(0, 0, 40, 40);
    image->SetPicture(QStringLiteral(":/images/help-button.svg"));
    image->SetStretch(true);
    EXPECT_FALSE(image->Rendered()) << "not drawn before it is shown";
    form.Show();
    // Being shown does not guarantee that a paint has happened yet. grab() forces one, and that
    // paint is what renders the picture.
    image->grab();
    ASSERT_TRUE(image->Rendered());
    panel->hide();
    EXPECT_TRUE(image->Rendered()) << "a panel hidden by a switch keeps its picture";
    panel->show();
    form.Close();
    // Closing and then releasing the window gives up both the rendered picture and the native
    // window. The form object and its controls live on, so the Show below can create the window
    // again and the next paint renders the picture anew.
    form.ReleaseWindow();
    EXPECT_FALSE(image->Rendered());
    EXPECT_EQ(form.windowHandle(), nullptr) << "the window system's window is gone";
    form.Show();
    image->grab();
    EXPECT_TRUE(image->Rendered()) << "drawn again when the window comes back";
    EXPECT_NE(form.windowHandle(), nullptr);
}

TEST_F(ControlsTest, WorkAfterTheFirstPaintWaitsForAPaintOnScreen)
{
    TForm form;
    form.setCentralWidget(new QWidget(&form));
    form.resize(120, 80);
    int runs = 0;
    form.AfterFirstPaint([&runs] { ++runs; });
    form.grab();
    // Lets anything queued run, so that the count of 0 means nothing was scheduled and not merely
    // that it was still waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "a paint off screen does not count";
    form.Show();
    EXPECT_EQ(runs, 0) << "shown is not yet painted";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.repaint();
    EXPECT_EQ(runs, 0) << "it runs after the paint, not inside it";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    form.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "once";
    // This callback is run inside the call itself, before any event is processed, so a caller must
    // be ready for it to have finished when the call returns.
    form.AfterFirstPaint([&runs] { ++runs; });
    EXPECT_EQ(runs, 2) << "a window already painted runs it at once";
}

// DrawAhead is called in both states: without a native window it must not create one, and with one
// it must leave a backing store of the form's full size, ready for the first paint.
TEST_F(ControlsTest, DrawingAheadReadiesTheImageTheWindowIsDrawnInto)
{
    TForm form;
    auto* client = new QWidget(&form);
    form.setCentralWidget(client);
    client->setAutoFillBackground(true);
    client->setPalette(QPalette(Qt::darkCyan));
    form.resize(160, 90);
    form.DrawAhead();  // before a window exists: only drawn off screen
    EXPECT_EQ(form.windowHandle(), nullptr);
    // Asking for the window id makes Qt create the native window without showing it.
    form.winId();
    form.DrawAhead();
    ASSERT_NE(form.backingStore(), nullptr);
    EXPECT_EQ(form.backingStore()->size(), form.size());
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.repaint();
    // What reaches the screen is the window's own paint, not the fill made ahead.
    const QImage shown = form.screen()->grabWindow(form.winId()).toImage();
    ASSERT_FALSE(shown.isNull());
    // The client fills the whole form with its own colour, so the middle pixel tells whose paint
    // is on screen and is far from any border.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::darkCyan));
}

}  // namespace

namespace {

TEST_F(ControlsTest, PictureRenderedAheadLooksLikeOneRenderedOnItsFirstPaint)
{
    const QString picture = QStringLiteral(":/images/help-button.svg");
    // Each call builds a new form and a new image, so nothing drawn for an earlier one can be
    // reused through the control. Only what PrerenderPicture keeps outside them can make a
    // difference.
    auto grabbed = [&](QSize size) {
        TForm form;
        auto* image = new TImage(&form);
        form.setCentralWidget(image);
        image->SetPicture(picture);
        image->SetStretch(true);
        form.resize(size);
        form.Show();
        // Showing the form lays out its central widget and may give it another size, so the wanted
        // size is set again after that and just before the grab.
        image->resize(size);
        return image->grab().toImage();
    };
    // The reference has to be taken before the first call of PrerenderPicture, while the picture
    // is still rendered by the paint itself.
    const QImage plain = grabbed(QSize(40, 40));
    PrerenderPicture(picture, QSize(40, 40));
    EXPECT_EQ(grabbed(QSize(40, 40)), plain);
    PrerenderPicture(picture, QSize(64, 64));  // the screen wanted another size
    EXPECT_EQ(grabbed(QSize(40, 40)), plain);
    PrerenderPicture(picture, QSize(40, 40));
    // Two sizes are prepared one after the other, the wanted one first. The later one must not be
    // scaled into its place: the result has to match the reference pixel for pixel.
    PrerenderPicture(picture, QSize(64, 64));
    EXPECT_EQ(grabbed(QSize(40, 40)), plain);
}

}  // namespace
