/*
 * Drives a TTabControl through layout, mouse, keyboard, painting and accessibility. The fixture
 * shows one strip with a panel as its page, and its two handlers write to a shared log, which
 * tells a selection made by the user from one made in code: the first must log, the second must
 * not. Clicks, keys and the accessible press action are all expected to take the same path:
 * OnChanging with the old index, then the change, then OnChange with the new one.
 * ExpectSoundLayout holds the layout rules and is run again after changes of width, captions or
 * selection. Highlighting is judged by comparing grabbed images.
 */
#include "gui/tabcontrol.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "gui/application.h"
#include "gui/controls.h"
#include "gui/dialogs.h"
#include "gui/events.h"

namespace {

// Tests refer to these by position, so the order and the count of nineteen matter: 18 is the last
// tab, 19 the first invalid index, and "Planar Inductors" is 13. A double ampersand is shown as a
// single one.
const QStringList kCaptions = {
    "Bandwidth && Max Conductor Length",
    "Conductor Impedance",
    "Conductor Properties",
    "Conversion Calculator",
    "Differential Pairs / XTALK",
    "Embedded Resistors",
    "Er Effective",
    "Fusing Current",
    "Mechanical Information",
    "Min Conductor Spacing",
    "Ohm's Law",
    "Padstack Calculator",
    "PDN Calculator",
    "Planar Inductors",
    "PPM-XTAL Calculator",
    "Thermal Management",
    "Via Properties",
    "Wavelength Calculator",
    "XL-XC Reactance",
};

// The main window's strip: 961 x 737, Verdana 9 pt, a panel child at y = 72.
class TabControl : public ::testing::Test {
protected:
    // The captions are set before the handlers, and the window is shown last. Keyboard focus needs
    // an active window, so the wait is an ASSERT: if it fails, googletest skips the body of the
    // test.
    void SetUp() override
    {
        tabs_.setFont(QFont("Verdana", 9));
        tabs_.resize(961, 737);
        tabs_.SetTabs(kCaptions);
        panel_ = new QWidget(&tabs_);
        panel_->setGeometry(4, 72, 953, 661);
        tabs_.OnChanging = [this](TObject* sender, bool& allow) {
            EXPECT_EQ(sender, &tabs_);
            log_.push_back("changing " + std::to_string(tabs_.TabIndex()));
            // The handler runs before the index changes, so the entry above names the old tab.
            // Clearing allow is how a test refuses the change.
            allow = !veto_;
        };
        tabs_.OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, &tabs_);
            log_.push_back("change " + std::to_string(tabs_.TabIndex()));
        };
        tabs_.show();
        tabs_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs_));
    }

    // Asks for the rectangle at the moment of the click, because a selection can move the rows and
    // a rectangle kept from earlier could then belong to another tab.
    void Click(int index) { QTest::mouseClick(&tabs_, Qt::LeftButton, {}, tabs_.TabRect(index).center()); }

    // Gives the last pixel row that belongs to a tab, since QRect::bottom() is top + height - 1.
    // It runs over all of kCaptions, so it fits only while the strip holds that full list.
    int RowsBottom() const
    {
        int bottom = 0;
        for (int i = 0; i < kCaptions.size(); ++i) bottom = std::max(bottom, tabs_.TabRect(i).bottom());
        return bottom;
    }

    TTabControl tabs_;
    // Owned by tabs_ as its Qt parent, so nothing here deletes it.
    QWidget* panel_ = nullptr;
    // One entry for each handler call, such as "changing 0" and then "change 7".
    std::vector<std::string> log_;
    bool veto_ = false;
};

// Checks what must hold for any width: tabs inside the widget, no overlaps,
// each wide enough for its text, rows stacked above the display area.
void ExpectSoundLayout(const TTabControl& tabs)
{
    // Measured with the strip's own font, or the widths would not be comparable.
    const QFontMetrics fm(tabs.font());
    int bottom = 0;
    for (int i = 0; i < tabs.Tabs().size(); ++i) {
        const QRect r = tabs.TabRect(i);
        SCOPED_TRACE(tabs.Tabs()[i].toStdString());
        EXPECT_TRUE(tabs.rect().contains(r));
        // A tab may be narrower than its caption only when the strip itself is too narrow. At a
        // width of 120, a caption that needs more than 116 pixels must still get at least 116.
        EXPECT_GE(r.width(), std::min(fm.size(Qt::TextShowMnemonic, tabs.Tabs()[i]).width(), tabs.width() - 4));
        // Hit testing has to agree with the layout, otherwise a click would select a tab other
        // than the one drawn there.
        EXPECT_EQ(tabs.IndexOfTabAt(r.center()), i);
        // Looking only at earlier tabs compares each pair once.
        for (int j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(tabs.TabRect(j))) << "overlaps tab " << j;
        bottom = std::max(bottom, r.bottom());
    }
    EXPECT_GT(tabs.DisplayRect().top(), bottom);
    // Bottom is inclusive here too: at a height of 500 the display area ends at 497, which leaves
    // two pixel rows below it.
    EXPECT_EQ(tabs.DisplayRect().bottom(), tabs.height() - 3);
}

TEST_F(TabControl, MainWindowCaptionsFitThreeRowsAboveThePanel)
{
    ExpectSoundLayout(tabs_);
    EXPECT_EQ(tabs_.RowCount(), 3);
    // The panel starts at y = 72. Three rows of the greatest height allowed below, 23, under the 2
    // pixels above the first row end at 3 * 23 + 2 - 1 = 70, which just fits.
    EXPECT_LE(RowsBottom(), 70);
    EXPECT_LE(tabs_.DisplayRect().top(), panel_->y());
    const int h = tabs_.TabRect(0).height();
    EXPECT_GE(h, 20);
    EXPECT_LE(h, 23);

    // Justified: every row runs to the same right edge, close to the widget's.
    std::vector<int> rightEdges;
    for (int i = 0; i < kCaptions.size(); ++i) {
        const QRect r = tabs_.TabRect(i);
        // A tab ends its row if it is the last one or if the next tab has another top.
        if (i + 1 == kCaptions.size() || tabs_.TabRect(i + 1).top() != r.top()) rightEdges.push_back(r.right());
    }
    ASSERT_EQ(rightEdges.size(), 3u);
    for (int right : rightEdges) EXPECT_EQ(right, rightEdges.front());
    EXPECT_GE(rightEdges.front(), tabs_.width() - 4);
}

TEST_F(TabControl, NarrowerStripsFallBackToMoreRows)
{
    // Starts from the three rows at the full width. Each width in the list must then need more
    // rows than the one before it.
    int previousRows = tabs_.RowCount();
    for (int width : {700, 450, 250, 120}) {
        SCOPED_TRACE(width);
        tabs_.resize(width, 500);
        ExpectSoundLayout(tabs_);
        EXPECT_GT(tabs_.RowCount(), previousRows);
        // The rows are stacked without gaps and start 2 pixels from the top, so four rows of 23
        // would take up 94 pixels. The + 1 turns the inclusive bottom into a height.
        EXPECT_EQ(RowsBottom() + 1, tabs_.RowCount() * tabs_.TabRect(0).height() + 2);
        previousRows = tabs_.RowCount();
    }
}

// Several rows run to the strip's right edge, as the native multi-row control lays them
// out; a strip whose tabs fit on one row keeps each tab as wide as its caption needs.
TEST_F(TabControl, OnlySeveralRowsRunToTheFullWidth)
{
    const QStringList ohmsLaw = {"LED Bias", "R Series",   "R Parallel", "PI Atten",  "T Atten",
                                 "C Series", "C Parallel", "L Series",   "L Parallel"};
    // The same captions appear at two widths to show that the row count, and not the list, decides
    // whether tabs are stretched.
    const struct {
        const char* name;
        QStringList captions;
        int width;
        int rows;
    } cases[] = {
        {"main window", kCaptions, 961, 3},             // the calculators' strip
        {"main window narrowed", kCaptions, 700, 4},    //
        {"Ohm's Law pages", ohmsLaw, 552, 1},           // the strip inside Ohm's Law
        {"Ohm's Law pages narrowed", ohmsLaw, 300, 2},  //
        {"two tabs", {"One", "Two"}, 961, 1},           //
        {"three tabs", {"Resistance", "Power", "Wire"}, 400, 1},
    };
    const QFontMetrics fm(tabs_.font());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tabs_.SetTabs(c.captions);
        tabs_.resize(c.width, 500);
        ExpectSoundLayout(tabs_);
        // Stops here on a wrong count, because the checks below choose their branch by the
        // expected number of rows.
        ASSERT_EQ(tabs_.RowCount(), c.rows);
        for (int i = 0; i < c.captions.size(); ++i) {
            const QRect r = tabs_.TabRect(i);
            const bool lastInRow = i + 1 == c.captions.size() || tabs_.TabRect(i + 1).top() != r.top();
            // With several rows, only the last tab of a row is checked against the right edge;
            // ExpectSoundLayout has already covered the widths and overlaps of the others.
            if (c.rows > 1) {
                if (lastInRow) {
                    EXPECT_GE(r.right(), c.width - 4) << c.captions[i].toStdString();
                }
            } else {
                // A caption and a little room either side, never the strip's spare width.
                EXPECT_LE(r.width(), fm.size(Qt::TextShowMnemonic, c.captions[i]).width() + 16)
                    << c.captions[i].toStdString();
            }
        }
    }
}

TEST_F(TabControl, SingleLineKeepsTheSelectedTabInView)
{
    // Nineteen tabs that filled three rows cannot fit on one, so the strip has to scroll. The
    // order 18, 0, 9 makes it go to the far end, all the way back and then to the middle.
    tabs_.SetMultiLine(false);
    EXPECT_EQ(tabs_.RowCount(), 1);
    for (int index : {18, 0, 9}) {
        tabs_.SetTabIndex(index);
        EXPECT_TRUE(tabs_.rect().contains(tabs_.TabRect(index))) << index;
        // All tabs share one row, so the selected tab must have the same top as tab 0. Tab 0
        // itself is compared with tab 1, since comparing it with itself would prove nothing.
        EXPECT_EQ(tabs_.TabRect(index).top(), tabs_.TabRect(index == 0 ? 1 : 0).top());
    }
    // Three rows of at least 20 pixels would push the display area past 60, so this shows that the
    // space of the other rows was given back.
    EXPECT_LT(tabs_.DisplayRect().top(), 40);
}

TEST_F(TabControl, TabIndexFromCodeRunsNoHandler)
{
    EXPECT_EQ(tabs_.TabIndex(), 0);
    // -1 is a valid index and means that no tab is selected.
    for (int index : {5, 18, -1, 3}) {
        tabs_.SetTabIndex(index);
        EXPECT_EQ(tabs_.TabIndex(), index);
    }
    // One past the last tab and one below -1: both are ignored and leave the 3 set last.
    for (int invalid : {19, -2}) {
        tabs_.SetTabIndex(invalid);
        EXPECT_EQ(tabs_.TabIndex(), 3);
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(TabControl, ClickAsksThenSelectsThenReports)
{
    Click(7);
    EXPECT_EQ(tabs_.TabIndex(), 7);
    // The two numbers prove the order: the index is still 0 when OnChanging runs and already 7
    // when OnChange does.
    EXPECT_EQ(log_, (std::vector<std::string>{"changing 0", "change 7"}));
    EXPECT_TRUE(tabs_.hasFocus());

    log_.clear();
    // Clicking the selected tab is no change, so not even OnChanging is asked.
    Click(7);
    EXPECT_TRUE(log_.empty());

    // After a refusal the question is logged but no change follows, and the index stays where it
    // was.
    veto_ = true;
    Click(12);
    EXPECT_EQ(tabs_.TabIndex(), 7);
    EXPECT_EQ(log_, (std::vector<std::string>{"changing 7"}));
}

TEST_F(TabControl, ClicksOutsideTheTabsSelectNothing)
{
    // The points lie on the page, above the first row, which starts at y = 2, and at the left edge
    // beside the tabs. The right button is tried on a real tab and must not select it either.
    for (QPoint p : {QPoint(480, 400), QPoint(480, 1), QPoint(0, 30)}) {
        QTest::mouseClick(&tabs_, Qt::LeftButton, {}, p);
        QTest::mouseClick(&tabs_, Qt::RightButton, {}, tabs_.TabRect(4).center());
    }
    EXPECT_EQ(tabs_.TabIndex(), 0);
    EXPECT_TRUE(log_.empty());
}

TEST_F(TabControl, SelectedRowMovesNextToTheDisplayArea)
{
    ASSERT_EQ(tabs_.RowCount(), 3);
    const int rowHeight = tabs_.TabRect(0).height();
    // Each tab's row, as laid out with tab 0 selected (its row at the bottom).
    std::vector<int> rowOf;
    // Counts rows upwards from the display area. With rows 23 high and the lowest ending at 70, a
    // tab whose bottom is 47 gives (70 - 47) / 23 = 1.
    for (int i = 0; i < kCaptions.size(); ++i) rowOf.push_back((RowsBottom() - tabs_.TabRect(i).bottom()) / rowHeight);
    EXPECT_EQ(rowOf.front(), 0);
    EXPECT_EQ(rowOf.back(), 2);

    // rowOf keeps the first layout throughout, so the rows must come out right after several moves
    // in a row and may not drift from one click to the next.
    for (int index : {18, 9, 0, 14}) {
        SCOPED_TRACE(index);
        Click(index);
        EXPECT_EQ(tabs_.TabIndex(), index);
        // Rows keep their cyclic order: the one after the selected row comes
        // next above it, and so on.
        for (int i = 0; i < kCaptions.size(); ++i) {
            // The distance of a tab's row above the selected one, going round. With the selected
            // tab in row 2, a tab in row 0 gives (0 - 2 + 3) % 3 = 1, one row up. The + 3 is
            // needed because % keeps the sign of a negative number in C++.
            const int fromBottom = (rowOf[i] - rowOf[index] + 3) % 3;
            EXPECT_EQ(tabs_.TabRect(i).bottom(), RowsBottom() - fromBottom * rowHeight) << i;
        }
        ExpectSoundLayout(tabs_);
    }
}

TEST_F(TabControl, KeyboardSelectsLikeAUser)
{
    struct Case {
        int start;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int expected;
    };
    // Arrows stop at both ends, while Ctrl with Tab or a page key wraps round, as from 18 to 0.
    // Going back is tried both as Tab with Shift and as Backtab, the key Qt commonly reports for
    // Shift+Tab. The last three rows must do nothing: a page key without Ctrl, one with Alt added,
    // and an arrow across the strip.
    const Case cases[] = {
        {4, Qt::Key_Right, Qt::NoModifier, 5},
        {4, Qt::Key_Left, Qt::NoModifier, 3},
        {0, Qt::Key_Left, Qt::NoModifier, 0},
        {18, Qt::Key_Right, Qt::NoModifier, 18},
        {18, Qt::Key_Tab, Qt::ControlModifier, 0},
        {6, Qt::Key_Tab, Qt::ControlModifier, 7},
        {0, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 18},
        {6, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 5},
        {6, Qt::Key_PageDown, Qt::ControlModifier, 7},
        {18, Qt::Key_PageDown, Qt::ControlModifier, 0},
        {6, Qt::Key_PageUp, Qt::ControlModifier, 5},
        {0, Qt::Key_PageUp, Qt::ControlModifier, 18},
        {6, Qt::Key_PageDown, Qt::NoModifier, 6},
        {6, Qt::Key_PageUp, Qt::ControlModifier | Qt::AltModifier, 6},
        {6, Qt::Key_Up, Qt::NoModifier, 6},
    };
    tabs_.setFocus();
    ASSERT_TRUE(tabs_.hasFocus());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " key " << c.key);
        // Setting the start from code logs nothing; the clear after it removes what the previous
        // case left.
        tabs_.SetTabIndex(c.start);
        log_.clear();
        QTest::keyClick(&tabs_, c.key, c.mods);
        EXPECT_EQ(tabs_.TabIndex(), c.expected);
        // A key that leads nowhere must not run the handlers, not even OnChanging.
        if (c.expected == c.start)
            EXPECT_TRUE(log_.empty());
        else
            EXPECT_EQ(log_, (std::vector<std::string>{"changing " + std::to_string(c.start),
                                                      "change " + std::to_string(c.expected)}));
    }
}

TEST_F(TabControl, ArrowsInAChildStayThereButCtrlTabReachesTheStrip)
{
    auto* edit = new QLineEdit("text", panel_);
    edit->show();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // Puts the cursor behind the four letters, so Left moves it to 3 and Right back to 4. Both
    // keys have work to do inside the edit and have no reason to reach the strip.
    edit->setCursorPosition(4);

    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Right);
    EXPECT_EQ(tabs_.TabIndex(), 0);
    EXPECT_TRUE(log_.empty());

    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs_.TabIndex(), 1);
    EXPECT_EQ(log_.size(), 2u);
    QTest::keyClick(edit, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs_.TabIndex(), 2);
    QTest::keyClick(edit, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(tabs_.TabIndex(), 0);
    // Four page turns with two entries each: one by Ctrl+Tab, one by Ctrl+Page Down and two by
    // Ctrl+Page Up.
    EXPECT_EQ(log_.size(), 8u);
    EXPECT_TRUE(edit->hasFocus()) << "a control that stays in view keeps the focus";
}

// The page keys reach the strip from the layer's controls that would take them for
// themselves: a list would step its item, a slider its position.
TEST_F(TabControl, PageKeysInAListOrASliderTurnThePage)
{
    auto* list = new TComboBox(panel_);
    list->SetItems({"FR-4", "FR-5", "RO4350B"});
    // The middle of three items, so that a step in either direction would show.
    list->SetItemIndex(1);
    auto* slider = new TTrackBar(panel_);
    slider->move(0, 40);
    slider->SetPosition(50);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } keys[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, -1},
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    };
    // Whichever control has the focus, the values of both are checked, along with the page.
    for (QWidget* control : {static_cast<QWidget*>(list), static_cast<QWidget*>(slider)}) {
        control->show();
        for (const auto& k : keys) {
            SCOPED_TRACE(testing::Message() << control->metaObject()->className() << " key " << k.key);
            tabs_.SetTabIndex(5);
            control->setFocus();
            QTest::keyClick(control, k.key, k.modifiers);
            // Starting from 5 of nineteen tabs, a step either way stays clear of the ends, so
            // wrapping plays no part.
            EXPECT_EQ(tabs_.TabIndex(), 5 + k.step);
            EXPECT_EQ(list->ItemIndex(), 1);
            EXPECT_EQ(slider->Position(), 50);
        }
    }
    // Without Ctrl the keys stay theirs.
    tabs_.SetTabIndex(5);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(tabs_.TabIndex(), 5);
    // So do they with Ctrl and Shift, which turn no page: the list steps its item and the
    // slider its position, as without Ctrl.
    for (QWidget* control : {static_cast<QWidget*>(list), static_cast<QWidget*>(slider)}) {
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            SCOPED_TRACE(testing::Message() << control->metaObject()->className() << " Ctrl+Shift+key " << key);
            tabs_.SetTabIndex(5);
            // Reset for each key, because the key before has moved one of the controls and the
            // check compares with the starting value.
            list->SetItemIndex(1);
            slider->SetPosition(50);
            control->setFocus();
            QTest::keyClick(control, key, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(tabs_.TabIndex(), 5);
            if (control == list)
                EXPECT_NE(list->ItemIndex(), 1);
            else
                EXPECT_NE(slider->Position(), 50);
        }
    }
}

// A strip inside another one's page turns its own pages for a control on them, as it
// does for Ctrl+Tab; a control outside it turns the outer pages.
TEST_F(TabControl, PageKeysTurnTheInnermostStrip)
{
    // Lives on the stack although panel_ is its parent. It is destroyed before the fixture and
    // takes itself out of the parent's list of children, so it is not deleted twice.
    TTabControl inner(panel_);
    inner.setGeometry(0, 100, 400, 200);
    inner.SetTabs({"Resistance", "Power", "Wire"});
    auto* innerEdit = new QLineEdit(&inner);
    innerEdit->move(10, 40);
    auto* outerEdit = new QLineEdit(panel_);
    inner.show();
    innerEdit->show();
    outerEdit->show();

    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        // Different starting indexes keep the strips apart: the first key must give 1 inside and
        // leave 3 outside, the second must leave the 1 and give 4.
        tabs_.SetTabIndex(3);
        inner.SetTabIndex(0);
        innerEdit->setFocus();
        QTest::keyClick(innerEdit, key, Qt::ControlModifier);
        EXPECT_EQ(inner.TabIndex(), 1);
        EXPECT_EQ(tabs_.TabIndex(), 3);
        outerEdit->setFocus();
        QTest::keyClick(outerEdit, key, Qt::ControlModifier);
        EXPECT_EQ(inner.TabIndex(), 1);
        EXPECT_EQ(tabs_.TabIndex(), 4);
    }
}

// A control on the page that the keys put away leaves the focus with the strip, as a
// click on a tab does, so the next keys still work.
TEST_F(TabControl, PageKeysFromAPageThatGoesAwayLeaveTheFocusOnTheStrip)
{
    auto* edit = new QLineEdit(panel_);
    edit->show();
    // A control beside the pages, next in the chain (a window's column of options).
    auto* beside = new QLineEdit(&tabs_);
    // Being a child of the strip and not of the panel, it stays visible when the page is hidden.
    // Qt moves the focus on from a widget that is hidden, and this gives it somewhere to go other
    // than the strip, so the strip has to take the focus itself.
    beside->show();
    // Replaces the fixture's handler, so this test gets no "change" entries. The panel serves as
    // the page of tab 0 and is hidden for the others.
    tabs_.OnChange = [this](TObject*) { panel_->setVisible(tabs_.TabIndex() == 0); };
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        tabs_.SetTabIndex(0);
        // Shown by hand, because setting the index from code does not run the handler that would
        // do it.
        panel_->show();
        edit->setFocus();
        QTest::keyClick(edit, key, Qt::ControlModifier);
        EXPECT_EQ(tabs_.TabIndex(), 1);
        EXPECT_TRUE(tabs_.hasFocus());
        // Sent to whatever widget holds the focus now, as a real key press would be. Reaching tab
        // 2 shows that the keys still work after the page has gone.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        EXPECT_EQ(tabs_.TabIndex(), 2);
    }
}

TEST_F(TabControl, ThrowingHandlersAreShownAndStayInside)
{
    ScriptedDialogService* dialogs = new ScriptedDialogService;
    // The application takes over the scripted service and hands back the one it had. The raw
    // pointer serves for reading the messages and must not be used once the old service is back.
    auto saved = Application->SetDialogs(std::unique_ptr<DialogService>(dialogs));
    struct Case {
        bool inChanging;
        int target;
    };
    // The targets differ, so that each click is a real change: from 0 to 3, then from 3 to 9.
    for (const Case c : {Case{true, 3}, Case{false, 9}}) {
        dialogs->Clear();
        int changes = 0;
        tabs_.OnChanging = [&](TObject*, bool&) {
            if (c.inChanging) throw Exception("changing failed");
        };
        tabs_.OnChange = [&](TObject*) {
            ++changes;
            if (!c.inChanging) throw Exception("change failed");
        };
        // The exception has to be caught within the control, since Qt does not support exceptions
        // passing through its event handling. Its message goes to the dialogs instead.
        EXPECT_NO_THROW(Click(c.target));
        EXPECT_EQ(dialogs->Texts(), QStringList{c.inChanging ? "changing failed" : "change failed"});
        // A failing OnChanging does not veto, like the native control.
        EXPECT_EQ(tabs_.TabIndex(), c.target);
        EXPECT_EQ(changes, 1);
    }
    // Other tests use the same Application, so the old service must return. An ASSERT placed above
    // this line would leave the test early and skip it.
    Application->SetDialogs(std::move(saved));
}

TEST_F(TabControl, NewTabListKeepsAValidIndex)
{
    struct Case {
        int before;
        int count;
        int after;
    };
    // A selection survives if the new list still has that index. Index 5 in a list of three falls
    // back to 0, no selection stays no selection, and an empty list leaves -1.
    for (const Case c : {Case{5, 19, 5}, Case{5, 3, 0}, Case{2, 3, 2}, Case{-1, 4, -1}, Case{7, 0, -1}}) {
        // The full list comes back first, since the case before may have left too few tabs for the
        // index to be set.
        tabs_.SetTabs(kCaptions);
        tabs_.SetTabIndex(c.before);
        tabs_.SetTabs(kCaptions.mid(0, c.count));
        EXPECT_EQ(tabs_.TabIndex(), c.after) << c.before << " " << c.count;
    }
    // Filling an empty strip selects its first tab.
    tabs_.SetTabs({"One", "Two"});
    EXPECT_EQ(tabs_.TabIndex(), 0);
    EXPECT_EQ(tabs_.RowCount(), 1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(TabControl, HotTrackHighlightsTheTabUnderTheMouse)
{
    const QRect tab = tabs_.TabRect(5);
    auto grabTab = [&] { return tabs_.grab(tab).toImage(); };
    // Offscreen, QTest::mouseMove moves no pointer, so the move is sent directly.
    auto moveTo = [&](QPoint p) {
        QMouseEvent move(QEvent::MouseMove, p, tabs_.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&tabs_, &move);
    };
    for (bool hot : {false, true}) {
        tabs_.SetHotTrack(hot);
        // Rests the pointer on the page first, so that the idle image is taken with no tab under
        // it.
        moveTo(QPoint(480, 400));
        const QImage idle = grabTab();
        moveTo(tab.center());
        // The image must change exactly when hot tracking is on; with it off, the same move has to
        // leave the tab as it was.
        EXPECT_EQ(grabTab() != idle, hot);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&tabs_, &leave);
        EXPECT_EQ(grabTab(), idle);
    }
}

// Counts the paints a widget is given.
class PaintCount : public QObject {
public:
    // The filter works for as long as this object lives, as Qt drops it on destruction. A counter
    // made inside a loop therefore starts again at 0 on each pass.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        // Returning false lets the event go on to the widget, so counting does not suppress the
        // paint.
        return false;
    }
};

// The pointer entering the strip, leaving it, or flicked from a tab onto the page in one
// motion, each as the window system reports it: the tab under the pointer is lit, no other,
// and the page below the rows is not painted for it.
TEST_F(TabControl, HotTrackFollowsThePointerInAndOutWithoutPaintingThePage)
{
    tabs_.SetHotTrack(true);
    QWindow* window = tabs_.windowHandle();
    // Just the strip above the page. It starts at (0, 0), so positions in the grabbed image match
    // those in the widget, which the copy of a single tab below depends on.
    const QRect rows(0, 0, tabs_.width(), tabs_.DisplayRect().top());
    const QPoint onTab = tabs_.TabRect(5).center();
    const QPoint onPage = panel_->geometry().topLeft() + QPoint(200, 30);
    // Handling events can post further ones, so the queue is worked through several times. Update
    // requests are also delivered explicitly, so that pending repaints happen before anything is
    // compared or counted.
    auto letPaint = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
    };
    // Sent to the window and not to the widget, so that Qt itself works out which widgets the
    // pointer has left, as it does for events from the window system.
    auto outside = [&] {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window, &leave);
    };
    auto moveTo = [&](QPoint p) {
        // From outside the window the pointer enters it first, where it is.
        if (!tabs_.underMouse()) {
            QEnterEvent enter(p, p, tabs_.mapToGlobal(p));
            QApplication::sendEvent(window, &enter);
        }
        QTest::mouseMove(window, p);
    };
    auto tab = [&] { moveTo(onTab); };
    auto page = [&] { moveTo(onPage); };

    // The baseline is taken with the pointer outside, so no tab can be lit in it.
    outside();
    letPaint();
    const QImage idle = tabs_.grab(rows).toImage();
    struct Row {
        const char* name;
        std::function<void()> from;
        bool litBefore;
        std::function<void()> to;
        bool lit;
    };
    // In this order no row starts with a move to where the pointer already is, a move the
    // window system does not report.
    const Row table[] = {
        {"from the page onto a tab", page, false, tab, true},
        {"flicked from a tab onto the page", tab, true, page, false},
        {"leaving from a tab", tab, true, outside, false},
        {"entering onto a tab", outside, false, tab, true},
    };
    auto expectLit = [&](bool lit) {
        const QImage shown = tabs_.grab(rows).toImage();
        if (lit) {
            EXPECT_NE(shown, idle);
            // The strip as a whole differs, but the tab next to the lit one must look as before,
            // so a highlight on the wrong tab or on several is noticed.
            EXPECT_EQ(shown.copy(tabs_.TabRect(4)), idle.copy(tabs_.TabRect(4))) << "the tab beside it";
        } else {
            EXPECT_EQ(shown, idle);
        }
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        row.from();
        letPaint();
        {
            SCOPED_TRACE("where the row starts");
            expectLit(row.litBefore);
        }
        // Created after the starting move has been painted, so only the paints caused by the
        // second move are counted.
        PaintCount pagePaints(panel_);
        row.to();
        letPaint();
        // Read before expectLit grabs the strip, because a grab renders widgets itself and should
        // not be able to affect the count.
        EXPECT_EQ(pagePaints.count, 0);
        expectLit(row.lit);
    }
}

// A drag begun in a box on the page keeps the mouse with the box: the tabs it crosses stay unlit.
TEST_F(TabControl, ADragFromABoxOnThePageLightsNoTab)
{
    tabs_.SetHotTrack(true);
    auto* box = new QLineEdit(panel_);
    box->setGeometry(20, 20, 100, 20);
    box->show();
    QWindow* window = tabs_.windowHandle();
    const QRect rows(0, 0, tabs_.width(), tabs_.DisplayRect().top());
    // The strip is the top-level widget, so its coordinates are also those of the window that the
    // events are sent to.
    const QPoint inBox = box->mapTo(&tabs_, box->rect().center());
    const QPoint onTab = tabs_.TabRect(5).center();
    if (!tabs_.underMouse()) {
        QEnterEvent enter(inBox, inBox, tabs_.mapToGlobal(inBox));
        QApplication::sendEvent(window, &enter);
    }
    QTest::mouseMove(window, inBox);
    // Taken with the pointer already over the box, so that the drag is the only difference from
    // the next image.
    const QImage idle = tabs_.grab(rows).toImage();
    QTest::mousePress(window, Qt::LeftButton, {}, inBox);
    QTest::mouseMove(window, onTab);
    // Qt keeps sending mouse moves to the widget where the button went down until it is released,
    // so the pointer is over a tab here without the strip being told.
    EXPECT_EQ(tabs_.grab(rows).toImage(), idle);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onTab);
    // The same move without the button lights the tab.
    QTest::mouseMove(window, inBox);
    // Shows that the point does light a tab in an ordinary move; without this, the unlit image
    // during the drag could have had another cause.
    QTest::mouseMove(window, onTab);
    EXPECT_NE(tabs_.grab(rows).toImage(), idle);
}

// ---- accessibility ----

QAccessibleInterface* FindByName(QAccessibleInterface* parent, const QString& name)
{
    // Looks at direct children only and returns the first match, or null if there is none. The
    // name to pass is the accessible one, without mnemonic markers.
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* child = parent->child(i); child && child->text(QAccessible::Name) == name)
            return child;
    return nullptr;
}

TEST_F(TabControl, AccessibleNamesDropTheMnemonicMarker)
{
    // Ampersands are read from the left: a pair gives one literal ampersand and a single one only
    // marks the next letter. In "A&&&B" the first two give "&" and the third marks the B, which
    // leaves "A&B".
    const std::pair<QString, QString> cases[] = {
        {"Bandwidth && Max Conductor Length", "Bandwidth & Max Conductor Length"},
        {"&Ohm's Law", "Ohm's Law"},
        {"Via &Properties", "Via Properties"},
        {"A&&&B", "A&B"},
        {"R&&D &&", "R&D &"},
    };
    QStringList captions;
    for (const auto& c : cases) captions << c.first;
    tabs_.SetTabs(captions);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&tabs_);
    ASSERT_TRUE(list);
    for (int i = 0; i < int(std::size(cases)); ++i) EXPECT_EQ(list->child(i)->text(QAccessible::Name), cases[i].second);
}

TEST_F(TabControl, AccessibleTreeListsTabsThenChildren)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&tabs_);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    // Nineteen tabs, which are not widgets and need interfaces of their own, followed by the panel
    // as child 19.
    ASSERT_EQ(list->childCount(), 20);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* child = list->child(i);
        ASSERT_TRUE(child) << i;
        // Asking twice must give the same pointer, so an assistive program that holds on to a tab
        // keeps dealing with the same object.
        EXPECT_EQ(child, list->child(i)) << "one interface per tab";
        EXPECT_EQ(list->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), list);
        if (i < 19) {
            EXPECT_EQ(child->role(), QAccessible::PageTab);
            const QRect r = tabs_.TabRect(i);
            // Accessible rectangles are in screen coordinates, so the tab's position is mapped out
            // of the strip. childAt below takes screen coordinates as well.
            EXPECT_EQ(child->rect(), QRect(tabs_.mapToGlobal(r.topLeft()), r.size()));
            EXPECT_EQ(list->childAt(child->rect().center().x(), child->rect().center().y()), child);
        }
    }
    EXPECT_EQ(list->child(19)->object(), panel_);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Bandwidth & Max Conductor Length");
    EXPECT_FALSE(list->child(20));

    // Fewer tabs: the panel follows directly after them.
    tabs_.SetTabs(kCaptions.mid(0, 4));
    // Four tabs and the panel. The panel's index moves from 19 to 4, so child indexes have to be
    // worked out from the current number of tabs.
    EXPECT_EQ(list->childCount(), 5);
    EXPECT_EQ(list->child(4)->object(), panel_);
    EXPECT_EQ(list->indexOfChild(list->child(4)), 4);
}

TEST_F(TabControl, AccessiblePressSelectsAsAUser)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&tabs_);
    QAccessibleInterface* tab = FindByName(list, "Planar Inductors");
    ASSERT_TRUE(tab);
    QAccessibleInterface* first = list->child(0);
    EXPECT_TRUE(first->state().selected);
    EXPECT_FALSE(tab->state().selected);
    EXPECT_TRUE(tab->state().selectable);
    EXPECT_TRUE(tab->state().focusable);

    QAccessibleActionInterface* actions = tab->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs_.TabIndex(), 13);
    // The same two entries as for a click, so a press made through accessibility can be refused by
    // OnChanging in the same way.
    EXPECT_EQ(log_, (std::vector<std::string>{"changing 0", "change 13"}));
    EXPECT_TRUE(tab->state().selected);
    EXPECT_FALSE(first->state().selected);

    // A veto from OnChanging holds here too.
    veto_ = true;
    // This would select tab 0 again, but with the veto set the index has to stay at 13.
    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs_.TabIndex(), 13);
}

}  // namespace
