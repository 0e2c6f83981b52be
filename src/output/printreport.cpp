#include "output/printreport.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "gui/controls.h"
#include "gui/tabcontrol.h"

namespace FormPrintHelper {

namespace {

constexpr int kRowTolerance = 12;
constexpr int kRowGap = 420;
constexpr int kAboveGap = 28;
constexpr int kUnitGap = 110;
// A caption this close to a value's left edge stands in the value's column.
constexpr int kColumnTolerance = 4;

int Centre(const CtrlEntry& e) { return e.Top + e.Height / 2; }
int Right(const CtrlEntry& e) { return e.Left + e.Width; }
int Bottom(const CtrlEntry& e) { return e.Top + e.Height; }

// Controls without a window of their own come first in a container's child list.
bool IsWindowless(const QWidget* w)
{
    return dynamic_cast<const TLabel*>(w) || dynamic_cast<const TImage*>(w) || dynamic_cast<const TShape*>(w);
}

// Containers that only place their children: a panel, a plain layout widget of a definition, or a
// tab strip, whose pages are panels of which only the chosen one is shown.
bool IsPanel(const QWidget* w)
{
    return dynamic_cast<const TPanel*>(w) || dynamic_cast<const TTabControl*>(w) ||
           (w->metaObject() == &QWidget::staticMetaObject);
}

// Lies within outer and is smaller: a box of the same size over another hides it whole.
bool Inside(const QRect& inner, const QRect& outer) { return outer.contains(inner) && inner != outer; }

// The uppermost shown widget of the window at the point (in the widget's coordinates): later
// children lie above earlier ones, as raise and lower leave them. Outside the widget's own rectangle
// nothing is there, so a point beyond a container's edge is clipped away. Other windows, such as
// dialogs owned by this one, are not part of it.
// An edit box lying wholly inside an edit box control is drawn in it, as a unit box is drawn in its
// value's box: it hides nothing of the control, so it is passed over (inside: the control's rectangle
// in the window's coordinates, empty for other controls).
const QWidget* TopmostAt(const QWidget* widget, QPoint point, const QWidget* control, const QRect& inside)
{
    if (!widget->rect().contains(point)) return nullptr;
    const QObjectList& children = widget->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        const auto* child = static_cast<const QWidget*>(*it);
        if (child->isWindow() || child->isHidden()) continue;
        if (!inside.isEmpty() && child != control && dynamic_cast<const QLineEdit*>(child) &&
            Inside(QRect(child->mapTo(control->window(), QPoint(0, 0)), child->size()), inside))
            continue;
        if (const QWidget* found = TopmostAt(child, point - child->pos(), control, inside)) return found;
    }
    return widget;
}

// Another value of v's group box on v's row stands between the caption's right edge and v.
bool ValueBetween(const std::vector<const CtrlEntry*>& values, const CtrlEntry& caption, const CtrlEntry& v)
{
    return std::any_of(values.begin(), values.end(), [&](const CtrlEntry* w) {
        return w != &v && w->Box == v.Box && std::abs(Centre(*w) - Centre(v)) <= kRowTolerance &&
               w->Left >= Right(caption) && Right(*w) <= v.Left;
    });
}

bool HasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

QString TrimControl(const QString& s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() < 33) ++begin;
    while (end > begin && s[end - 1].unicode() < 33) --end;
    return s.mid(begin, end - begin);
}

bool LooksNumeric(const QString& text)
{
    const QString t = TrimControl(text);
    if (t.isEmpty()) return false;
    const QChar c = t[0];
    auto digitAt = [&t](qsizetype i) { return i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); };
    if (digitAt(0)) return true;
    if (c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.')) return false;
    // A sign or point alone, or starting a number, "+INF" or "-NAN"; not a caption such as
    // "+V Value" or "+/- Tolerance =".
    if (t.size() == 1 || digitAt(1)) return true;
    if (c == QLatin1Char('.')) return false;
    return (t[1] == QLatin1Char('.') && digitAt(2)) || t.mid(1).startsWith(QLatin1String("INF")) ||
           t.mid(1).startsWith(QLatin1String("NAN"));
}

bool HasDigitOrEquals(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('=');
    });
}

bool PrintLineLess(const PrintLine& a, const PrintLine& b)
{
    return a.Top < b.Top || (a.Top == b.Top && a.Left < b.Left);
}

bool HasDisabledAncestor(const QWidget* control, const QWidget* root)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        // The control's own flag, as the library keeps it, not Qt's inherited state.
        if (w->testAttribute(Qt::WA_ForceDisabled)) return true;
        if (w == root) return false;
    }
    return false;
}

bool IsControlOnScreen(const QWidget* control)
{
    if (!control->isVisible() || control->width() < 1 || control->height() < 1) return false;
    // Decided from the widget tree alone: the window system may still have a closed dialog's frame
    // mapped over the panel. Other windows never count; only the control's own window does.
    const QWidget* window = control->window();
    const QRect inside = dynamic_cast<const QLineEdit*>(control)
                             ? QRect(control->mapTo(window, QPoint(0, 0)), control->size())
                             : QRect();
    const QWidget* found =
        TopmostAt(window, control->mapTo(window, QPoint(control->width() / 2, control->height() / 2)), control, inside);
    // Labels, pictures and shapes have no window of their own: the point belongs to the window beneath them.
    while (found && IsWindowless(found)) found = found->parentWidget();
    if (!found) return false;
    if (IsWindowless(control)) return found == control->parentWidget();
    return found == control || control->isAncestorOf(found);
}

void CollectControls(const QWidget* container, int offsetX, int offsetY, const QString& group, const QWidget* root,
                     std::vector<CtrlEntry>& out, const QWidget* box)
{
    const quintptr boxKey = reinterpret_cast<quintptr>(box);
    std::vector<const QWidget*> children;
    for (const QObject* o : container->children())
        if (o->isWidgetType()) children.push_back(static_cast<const QWidget*>(o));
    std::stable_partition(children.begin(), children.end(), IsWindowless);

    for (const QWidget* child : children) {
        if (child->isHidden() || HasDisabledAncestor(child, root)) continue;
        const int x = offsetX + child->x();
        const int y = offsetY + child->y();
        if (auto* inner = dynamic_cast<const TGroupBox*>(child)) {
            // The heading as the frame shows it: "&&" is one "&".
            CollectControls(inner, x, y, TrimControl(AccessibleCaption(inner->Caption())), root, out, inner);
        } else if (IsPanel(child)) {
            CollectControls(child, x, y, group, root, out, box);
        } else if (auto* label = dynamic_cast<const TLabel*>(child)) {
            const QString text = TrimControl(label->Caption());
            if (!text.isEmpty() && IsControlOnScreen(label))
                out.push_back({y, x, label->width(), label->height(), text, group, false, boxKey});
        } else if (auto* edit = dynamic_cast<const QLineEdit*>(child)) {
            if (IsControlOnScreen(edit))
                out.push_back({y, x, edit->width(), edit->height(), edit->text(), group, true, boxKey});
        }
    }
}

std::vector<PrintLine> PairLines(const std::vector<CtrlEntry>& entries)
{
    std::vector<const CtrlEntry*> values;
    std::vector<const CtrlEntry*> captions;
    for (const CtrlEntry& e : entries) {
        if (TrimControl(e.Text).isEmpty()) continue;
        if (e.IsEdit || LooksNumeric(e.Text)) {
            values.push_back(&e);
        } else {
            captions.push_back(&e);
        }
    }

    // Index of each value's caption, or -1.
    std::vector<int> captionOf(values.size(), -1);
    for (size_t vi = 0; vi < values.size(); ++vi) {
        const CtrlEntry& v = *values[vi];
        int rowBest = -1, rowGap = std::numeric_limits<int>::max();
        int aboveBest = -1, aboveGap = std::numeric_limits<int>::max();
        for (size_t ci = 0; ci < captions.size(); ++ci) {
            const CtrlEntry& c = *captions[ci];
            // A caption never names a value of another group box, however close.
            if (c.Box != v.Box) continue;
            if (std::abs(Centre(c) - Centre(v)) <= kRowTolerance && c.Left <= v.Left) {
                const int gap = std::max(0, v.Left - Right(c));
                if (gap <= kRowGap && gap < rowGap) {
                    rowBest = static_cast<int>(ci);
                    rowGap = gap;
                }
            }
            if (Bottom(c) <= v.Top && v.Top - Bottom(c) <= kAboveGap && Right(c) >= v.Left && Right(v) >= c.Left) {
                const int gap = v.Top - Bottom(c);
                if (gap < aboveGap) {
                    aboveBest = static_cast<int>(ci);
                    aboveGap = gap;
                }
            }
        }
        // A caption heading the value's own column, flush with its left edge, beats a caption on its
        // row that reaches over another value to it: that caption is the nearer value's.
        if (rowBest >= 0 && aboveBest >= 0 && std::abs(captions[aboveBest]->Left - v.Left) <= kColumnTolerance &&
            ValueBetween(values, *captions[rowBest], v))
            rowBest = -1;
        captionOf[vi] = rowBest >= 0 ? rowBest : aboveBest;
    }

    // A caption-less box without digits beside a captioned value is its unit.
    for (size_t vi = 0; vi < values.size(); ++vi) {
        const CtrlEntry& v = *values[vi];
        if (captionOf[vi] >= 0 || HasDigit(v.Text)) continue;
        int best = -1, bestGap = std::numeric_limits<int>::max();
        for (size_t wi = 0; wi < values.size(); ++wi) {
            if (wi == vi || captionOf[wi] < 0) continue;
            const CtrlEntry& w = *values[wi];
            if (w.Box != v.Box || std::abs(Centre(w) - Centre(v)) > kRowTolerance || Right(w) > v.Left) continue;
            const int gap = v.Left - Right(w);
            if (gap <= kUnitGap && gap < bestGap) {
                best = static_cast<int>(wi);
                bestGap = gap;
            }
        }
        if (best >= 0) captionOf[vi] = captionOf[static_cast<size_t>(best)];
    }

    std::vector<PrintLine> lines;
    std::vector<bool> used(captions.size(), false);
    for (size_t ci = 0; ci < captions.size(); ++ci) {
        std::vector<const CtrlEntry*> mine;
        for (size_t vi = 0; vi < values.size(); ++vi)
            if (captionOf[vi] == static_cast<int>(ci)) mine.push_back(values[vi]);
        if (mine.empty()) continue;
        std::stable_sort(mine.begin(), mine.end(),
                         [](const CtrlEntry* a, const CtrlEntry* b) { return a->Left < b->Left; });
        QStringList texts;
        for (const CtrlEntry* v : mine) texts << TrimControl(v->Text);
        const CtrlEntry& c = *captions[ci];
        lines.push_back({c.Top, c.Left, c.Group, c.Text, texts.join(QLatin1Char(' ')), c.Box});
        used[ci] = true;
    }
    for (size_t vi = 0; vi < values.size(); ++vi) {
        if (captionOf[vi] >= 0) continue;
        const CtrlEntry& v = *values[vi];
        lines.push_back({v.Top, v.Left, v.Group, QString(), TrimControl(v.Text), v.Box});
    }
    for (size_t ci = 0; ci < captions.size(); ++ci) {
        const CtrlEntry& c = *captions[ci];
        if (!used[ci] && HasDigitOrEquals(c.Text)) lines.push_back({c.Top, c.Left, c.Group, c.Text, QString(), c.Box});
    }
    std::stable_sort(lines.begin(), lines.end(), PrintLineLess);
    // Each group box's lines together, so that side-by-side boxes do not interleave.
    std::vector<quintptr> boxes;
    for (const PrintLine& l : lines)
        if (std::find(boxes.begin(), boxes.end(), l.Box) == boxes.end()) boxes.push_back(l.Box);
    auto rank = [&](const PrintLine& l) { return std::find(boxes.begin(), boxes.end(), l.Box) - boxes.begin(); };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const PrintLine& a, const PrintLine& b) { return rank(a) < rank(b); });
    return lines;
}

std::vector<PrintLine> BuildPrintLines(const QWidget* root)
{
    std::vector<CtrlEntry> entries;
    CollectControls(root, 0, 0, QString(), root, entries);
    return PairLines(entries);
}

QString LineText(const PrintLine& line)
{
    if (!line.Label.isEmpty() && !line.Value.isEmpty()) {
        QString label = line.Label;
        while (!label.isEmpty() && (label.back() == QLatin1Char(':') || label.back() == QLatin1Char('=') ||
                                    label.back() == QLatin1Char(' ')))
            label.chop(1);
        return label + QStringLiteral(": ") + line.Value;
    }
    return line.Label.isEmpty() ? line.Value : line.Label;
}

}  // namespace FormPrintHelper
