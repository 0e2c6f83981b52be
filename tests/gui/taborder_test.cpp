// The Tab key on every calculator: read-only boxes are passed by, yet a click on one
// selects its text for copying.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/tabcontrol.h"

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

class TabOrderTest : public ProgramTest {
protected:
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
        ASSERT_TRUE(Form1->CalculatorBox(calculator)->isVisible());
        CheckWindow(Form1->CalculatorBox(calculator));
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
