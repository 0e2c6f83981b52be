// What a tab click and the mouse over the calculators' tab strip cost the main window in
// paints: the calculators' area (Panel1) is painted once for a switch and never for the
// mouse, and the screen then shows what the whole window drawn afresh shows.
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "fixture.h"
#include "gui/tabcontrol.h"

namespace {

// Counts the paints one widget is given.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (widget_) widget_->removeEventFilter(this);
    }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    // The paints since the last look.
    int Take() { return std::exchange(count_, 0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    QPointer<QWidget> widget_;
    int count_ = 0;
};

// What the event loop does after a user's action: the window paints what changed.
void LetPaint()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The part of the main window the screen shows now, painted bit by bit as things changed.
QImage OnScreen(const QRect& area) { return Rgb(Form1->screen()->grabWindow(Form1->winId()).toImage().copy(area)); }

// The same part with the whole window drawn afresh.
QImage Afresh(const QRect& area) { return Rgb(Form1->grab(area).toImage()); }

// Where two pictures of one part of the window differ, in the window's coordinates
// ("x,y wxh"), leaving out a part of no concern; empty where they agree.
std::string Differing(const QImage& a, const QImage& b, const QRect& area, const QRect& apart = {})
{
    if (a.size() != b.size()) return "sizes differ";
    QRect out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !apart.contains(area.x() + x, area.y() + y))
                out |= QRect(area.x() + x, area.y() + y, 1, 1);
    if (out.isEmpty()) return {};
    return QString::asprintf("%d,%d %dx%d", out.x(), out.y(), out.width(), out.height()).toStdString();
}

// Where the screen shows something else than the window drawn afresh.
std::string Stale(const QRect& area, const QRect& apart = {})
{
    return Differing(OnScreen(area), Afresh(area), area, apart);
}

// The mouse moved by the user to a point of the strip, through the window as the platform sends it.
void MoveMouseTo(TTabControl* strip, QPoint p) { QTest::mouseMove(Form1->windowHandle(), strip->mapTo(Form1, p)); }

// Where the pointer can be, as the window system tells the window of it.
struct Place {
    enum Kind { Tab, MenuBar, Calculator, OutsideWindow } kind;
    int tab = -1;
};

// A point of the menu bar right of its entries.
QPoint OnMenuBar()
{
    QMenuBar* bar = Form1->menuBar();
    const QPoint p(bar->width() - 4, bar->height() / 2);
    EXPECT_EQ(bar->actionAt(p), nullptr) << "an entry at the end of the menu bar";
    return bar->mapTo(Form1, p);
}

// A point inside the calculator shown, a little below the strip.
QPoint InCalculator()
{
    QWidget* panel = Form1->Panel1;
    QWidget* calculator = panel->childAt(40, 20);
    EXPECT_NE(calculator, nullptr) << "nothing of the calculator below the strip";
    return panel->mapTo(Form1, QPoint(40, 20));
}

// The pointer taken to a place in one step, with what a real X session sends for it: a
// motion in the window, or the window entered or left.
void PutPointer(const Place& place)
{
    QWindow* window = Form1->windowHandle();
    if (place.kind == Place::OutsideWindow) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window, &leave);
        return;
    }
    TTabControl* strip = Form1->TabControl1;
    const QPoint p = place.kind == Place::Tab       ? strip->mapTo(Form1, strip->TabRect(place.tab).center())
                     : place.kind == Place::MenuBar ? OnMenuBar()
                                                    : InCalculator();
    // From outside the window the pointer enters it first, where it is.
    if (!Form1->underMouse()) {
        QEnterEvent enter(p, p, Form1->mapToGlobal(p));
        QApplication::sendEvent(window, &enter);
    }
    QTest::mouseMove(window, p);
}

using TabPaintTest = ProgramTest;

// Every tab clicked in turn, each from the one before: one paint of the calculators' area, and
// the window on screen as drawn afresh. Then the mouse moved across every tab, in the rows as
// that click left them: each tab it reaches lights up and the area is never painted.
TEST_F(TabPaintTest, AClickPaintsTheCalculatorsAreaOnceAndTheMouseOverTheTabsNever)
{
    StartOn(QString());
    TTabControl* strip = Form1->TabControl1;
    ASSERT_TRUE(strip->HotTrack());
    const int count = int(strip->Tabs().size());
    ASSERT_EQ(count, TForm1::CalculatorCount);
    const QRect window = Form1->rect();
    const QRect rows = QRect(strip->mapTo(Form1, QPoint(0, 0)), QSize(strip->width(), strip->DisplayRect().top()));
    const QRect panelArea(Form1->Panel1->mapTo(Form1, QPoint(0, 0)), Form1->Panel1->size());
    PaintCounter panel(Form1->Panel1);
    LetPaint();
    panel.Take();
    for (int step = 1; step <= count; ++step) {
        const int tab = step % count;
        SCOPED_TRACE(strip->Tabs()[tab].toStdString());
        User::ChooseTab(strip, tab);
        LetPaint();
        ASSERT_EQ(strip->TabIndex(), tab);
        EXPECT_EQ(panel.Take(), 1) << "paints of the calculators' area for one click";
        // The strip's own drawing: the window but the calculators' area, whose sliders show
        // their tick marks darker on screen until their next paint, with or without the strip.
        EXPECT_EQ(Stale(window, panelArea), "");
        panel.Take();  // the fresh drawing's own

        for (int over = 0; over < count; ++over) {
            SCOPED_TRACE(testing::Message() << "mouse over " << strip->Tabs()[over].toStdString());
            const QImage before = OnScreen(rows);
            MoveMouseTo(strip, strip->TabRect(over).center());
            LetPaint();
            EXPECT_EQ(panel.Take(), 0) << "paints of the calculators' area for the mouse";
            const QImage shown = OnScreen(rows);
            EXPECT_NE(shown, before) << "the tab under the mouse lights up";
            EXPECT_EQ(Differing(shown, Afresh(rows), rows), "");
            panel.Take();
        }
        // Off the strip again, below the tabs: no tab is lit.
        MoveMouseTo(strip, QPoint(strip->width() / 2, strip->height() - 4));
        LetPaint();
        EXPECT_EQ(Stale(rows), "");
        panel.Take();
    }
    ExpectOnlyMessages();
}

// The pointer entering the strip, leaving it, or flicked from a tab into the calculator below
// in one motion: the tab under the pointer, and only it, is lit on screen, and the
// calculators' area is never painted.
TEST_F(TabPaintTest, EnteringOrLeavingTheStripRepaintsOnlyTheTabThatChanges)
{
    StartOn(QString());
    TTabControl* strip = Form1->TabControl1;
    ASSERT_TRUE(strip->HotTrack());
    const int tab = 1;
    ASSERT_NE(strip->TabIndex(), tab);
    const QRect window = Form1->rect();
    const QRect rows = QRect(strip->mapTo(Form1, QPoint(0, 0)), QSize(strip->width(), strip->DisplayRect().top()));
    const QRect panelArea(Form1->Panel1->mapTo(Form1, QPoint(0, 0)), Form1->Panel1->size());
    // Where the lit tab may differ from its unlit self: its outline reaches a pixel past its sides.
    const QRect litTab =
        QRect(strip->mapTo(Form1, strip->TabRect(tab).topLeft()), strip->TabRect(tab).size()).adjusted(-1, -1, 1, 1);
    PaintCounter panel(Form1->Panel1);

    PutPointer({Place::MenuBar});
    LetPaint();
    const QImage unlit = OnScreen(rows);
    ASSERT_EQ(Differing(unlit, Afresh(rows), rows), "");

    struct Row {
        const char* name;
        Place from;
        Place to;
        bool lit;
    };
    // In this order no row starts with a move to where the pointer already is, a move the
    // window system does not report.
    const Row table[] = {
        {"from the menu bar onto a tab", {Place::MenuBar}, {Place::Tab, tab}, true},
        {"from a tab onto the menu bar", {Place::Tab, tab}, {Place::MenuBar}, false},
        {"flicked from a tab into the calculator", {Place::Tab, tab}, {Place::Calculator}, false},
        {"from the calculator onto a tab", {Place::Calculator}, {Place::Tab, tab}, true},
        {"from a tab out of the window", {Place::Tab, tab}, {Place::OutsideWindow}, false},
        {"from outside the window onto a tab", {Place::OutsideWindow}, {Place::Tab, tab}, true},
    };
    // The tab under the pointer and no other is lit on screen.
    auto expectLit = [&](bool lit) {
        const QImage shown = OnScreen(rows);
        if (lit) {
            EXPECT_NE(shown, unlit) << "the tab under the pointer lights up";
            EXPECT_EQ(Differing(shown, unlit, rows, litTab), "") << "only the tab under the pointer lights up";
        } else {
            EXPECT_EQ(Differing(shown, unlit, rows), "") << "a tab left lit";
        }
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        PutPointer(row.from);
        LetPaint();
        {
            SCOPED_TRACE("where the row starts");
            expectLit(row.from.kind == Place::Tab);
        }
        panel.Take();
        PutPointer(row.to);
        LetPaint();
        EXPECT_EQ(panel.Take(), 0) << "paints of the calculators' area";
        expectLit(row.lit);
        EXPECT_EQ(Stale(window, panelArea), "");
        panel.Take();  // the fresh drawing's own
    }
    ExpectOnlyMessages();
}

}  // namespace
