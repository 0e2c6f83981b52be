// What a tab click and the mouse over the calculators' tab strip cost the main window in
// paints: the calculators' area (Panel1) is painted once for a switch and never for the
// mouse, and the screen then shows what the whole window drawn afresh shows.
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <string>
#include <utility>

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

}  // namespace
