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
// A caption this close to a value's right edge, on its row, stands right beside it.
constexpr int kBesideGap = 12;
// A caption this close to a value's left edge stands in the value's column.
constexpr int kColumnTolerance = 4;
// A label this close under another stands in the next row of the same text, as wrapped lines do.
constexpr int kLineGap = 4;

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

QRect RectOf(const CtrlEntry& e) { return {e.Left, e.Top, e.Width, e.Height}; }

// The edit box of the same container that the box is drawn in, as a unit is drawn in its value's box.
const QWidget* BoxDrawnIn(const QWidget* box, const std::vector<const QWidget*>& siblings)
{
    for (const QWidget* other : siblings)
        if (other != box && dynamic_cast<const QLineEdit*>(other) && Inside(box->geometry(), other->geometry()))
            return other;
    return nullptr;
}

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

bool IsWarningText(const QString& text)
{
    const QString t = TrimControl(text);
    return t.startsWith(QLatin1String("Warning"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("Attention"), Qt::CaseInsensitive);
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
        } else if (auto* strip = dynamic_cast<const TTabControl*>(child)) {
            // Pages of a strip hold the same captions for different things: the shown page's tab
            // names what lies on it, as a group box's heading does.
            const int tab = strip->TabIndex();
            if (tab >= 0 && tab < strip->Tabs().size())
                CollectControls(strip, x, y, TrimControl(AccessibleCaption(strip->Tabs().at(tab))), root, out, strip);
            else
                CollectControls(strip, x, y, group, root, out, box);
        } else if (IsPanel(child)) {
            CollectControls(child, x, y, group, root, out, box);
        } else if (auto* label = dynamic_cast<const TLabel*>(child)) {
            const QString text = TrimControl(label->Caption());
            if (!text.isEmpty() && IsControlOnScreen(label))
                out.push_back({y, x, label->width(), label->height(), text, group, false, boxKey, label});
        } else if (auto* memo = dynamic_cast<const TMemo*>(child)) {
            // Only a memo that warns is part of the report, as one line: its lines joined.
            QStringList parts;
            for (const QString& line : memo->Lines())
                if (const QString part = TrimControl(line); !part.isEmpty()) parts << part;
            const QString text = parts.join(QLatin1Char(' '));
            if (IsWarningText(text) && IsControlOnScreen(memo))
                out.push_back({y, x, memo->width(), memo->height(), text, group, false, boxKey, memo});
        } else if (auto* edit = dynamic_cast<const QLineEdit*>(child)) {
            // A unit drawn in a value's box is printed only with that value.
            const QWidget* host = BoxDrawnIn(edit, children);
            if (host && (host->isHidden() || HasDisabledAncestor(host, root))) continue;
            if (IsControlOnScreen(edit))
                out.push_back({y, x, edit->width(), edit->height(), edit->text(), group, true, boxKey, edit});
        }
    }
}

std::vector<PrintLine> PairLines(const std::vector<CtrlEntry>& entries)
{
    std::vector<const CtrlEntry*> values;
    std::vector<const CtrlEntry*> captions;
    // Boxes showing nothing: a unit beside one of them is that box's, and printed with nothing.
    std::vector<const CtrlEntry*> blanks;
    std::vector<const CtrlEntry*> warnings;
    for (const CtrlEntry& e : entries) {
        if (!e.IsEdit && IsWarningText(e.Text)) {
            warnings.push_back(&e);
        } else if (TrimControl(e.Text).isEmpty()) {
            if (e.IsEdit) blanks.push_back(&e);
        } else if (e.IsEdit || LooksNumeric(e.Text)) {
            values.push_back(&e);
        } else {
            captions.push_back(&e);
        }
    }
    auto sameRow = [](const CtrlEntry& a, const CtrlEntry& b) {
        return std::abs(Centre(a) - Centre(b)) <= kRowTolerance;
    };

    // A box drawn inside another box is its unit: it is printed with that box's value, or not at all.
    constexpr int kNone = -1;
    constexpr int kDropped = -2;
    std::vector<int> hostOf(values.size(), kNone);
    for (size_t vi = 0; vi < values.size(); ++vi) {
        const CtrlEntry& v = *values[vi];
        if (!v.IsEdit) continue;
        for (const CtrlEntry& h : entries) {
            if (&h == &v || !h.IsEdit || h.Box != v.Box || !Inside(RectOf(v), RectOf(h))) continue;
            const auto found = std::find(values.begin(), values.end(), &h);
            hostOf[vi] = found == values.end() ? kDropped : static_cast<int>(found - values.begin());
            break;
        }
    }

    // A caption on the value's row right beside its right edge, which no value further right on
    // that row has on its left.
    auto captionBeside = [&](const CtrlEntry& v) {
        int best = kNone, bestGap = std::numeric_limits<int>::max();
        for (size_t ci = 0; ci < captions.size(); ++ci) {
            const CtrlEntry& c = *captions[ci];
            if (c.Box != v.Box || !sameRow(c, v) || c.Left < Right(v) || c.Left - Right(v) > kBesideGap) continue;
            const bool othersCaption = std::any_of(values.begin(), values.end(), [&](const CtrlEntry* w) {
                return w != &v && w->Box == c.Box && sameRow(*w, c) && w->Left >= c.Left &&
                       w->Left - Right(c) <= kRowGap;
            });
            if (!othersCaption && c.Left - Right(v) < bestGap) {
                best = static_cast<int>(ci);
                bestGap = c.Left - Right(v);
            }
        }
        return best;
    };

    // Index of each value's caption, or kNone.
    std::vector<int> captionOf(values.size(), kNone);
    // Captions that head the rows below them rather than name one value: printed alone.
    std::vector<bool> heading(captions.size(), false);
    for (size_t vi = 0; vi < values.size(); ++vi) {
        if (hostOf[vi] != kNone) continue;
        const CtrlEntry& v = *values[vi];
        int rowBest = kNone, rowGap = std::numeric_limits<int>::max();
        int aboveBest = kNone, aboveGap = std::numeric_limits<int>::max();
        for (size_t ci = 0; ci < captions.size(); ++ci) {
            const CtrlEntry& c = *captions[ci];
            // A caption never names a value of another group box, however close.
            if (c.Box != v.Box) continue;
            if (sameRow(c, v) && c.Left <= v.Left) {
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
            rowBest = kNone;
        if (rowBest >= 0) {
            captionOf[vi] = rowBest;
            continue;
        }
        // Without a caption on its left, a value takes the one right beside it; a caption above that
        // reaches over that one too heads the whole row.
        const int beside = captionBeside(v);
        if (beside >= 0 && (aboveBest < 0 || Right(*captions[aboveBest]) >= captions[beside]->Left)) {
            if (aboveBest >= 0) heading[aboveBest] = true;
            captionOf[vi] = beside;
        } else {
            captionOf[vi] = aboveBest;
        }
    }

    // Values printed on the line of another value without a caption, or kNone.
    std::vector<int> joinedTo(values.size(), kNone);
    for (size_t vi = 0; vi < values.size(); ++vi) {
        const int host = hostOf[vi];
        if (host < 0) continue;
        captionOf[vi] = captionOf[host];
        if (captionOf[vi] < 0) joinedTo[vi] = host;
    }

    // A caption-less box without digits just right of a value is its unit: of a captioned value, of a
    // value with digits, or of a box showing nothing (then printed with nothing).
    for (size_t vi = 0; vi < values.size(); ++vi) {
        const CtrlEntry& v = *values[vi];
        if (captionOf[vi] >= 0 || joinedTo[vi] != kNone || hostOf[vi] != kNone || HasDigit(v.Text)) continue;
        const CtrlEntry* best = nullptr;
        int bestIndex = kNone, bestGap = std::numeric_limits<int>::max();
        auto consider = [&](const CtrlEntry& w, int index) {
            if (w.Box != v.Box || !sameRow(w, v) || Right(w) > v.Left) return;
            const int gap = v.Left - Right(w);
            if (gap <= kUnitGap && gap < bestGap) {
                best = &w;
                bestIndex = index;
                bestGap = gap;
            }
        };
        for (size_t wi = 0; wi < values.size(); ++wi) {
            const bool ownValue = joinedTo[wi] == kNone && hostOf[wi] == kNone && HasDigit(values[wi]->Text);
            if (wi != vi && (captionOf[wi] >= 0 || ownValue)) consider(*values[wi], static_cast<int>(wi));
        }
        for (const CtrlEntry* blank : blanks) consider(*blank, kDropped);
        if (!best) continue;
        if (bestIndex == kDropped) {
            hostOf[vi] = kDropped;
        } else if (captionOf[static_cast<size_t>(bestIndex)] >= 0) {
            captionOf[vi] = captionOf[static_cast<size_t>(bestIndex)];
        } else {
            joinedTo[vi] = bestIndex;
        }
    }
    auto printed = [&](size_t vi) { return hostOf[vi] != kDropped; };
    // The value whose line a caption-less value is printed on.
    auto lineOf = [&](size_t vi) {
        size_t at = vi;
        for (size_t steps = 0; joinedTo[at] >= 0 && steps < values.size(); ++steps)
            at = static_cast<size_t>(joinedTo[at]);
        return at;
    };
    auto joinedTexts = [](std::vector<const CtrlEntry*> mine) {
        std::stable_sort(mine.begin(), mine.end(),
                         [](const CtrlEntry* a, const CtrlEntry* b) { return a->Left < b->Left; });
        QStringList texts;
        for (const CtrlEntry* v : mine) texts << TrimControl(v->Text);
        return texts.join(QLatin1Char(' '));
    };

    // The captions that continue a warning's text: each flush with its left edge in the row right
    // under the one before, with nothing of the box between, naming no value and heading nothing.
    std::vector<bool> named(captions.size(), false);
    for (size_t vi = 0; vi < values.size(); ++vi)
        if (captionOf[vi] >= 0) named[static_cast<size_t>(captionOf[vi])] = true;
    std::vector<bool> continues(captions.size(), false);
    // Another entry of the box lies in the columns of a and b, between their rows.
    auto entryBetween = [&](const CtrlEntry& a, const CtrlEntry& b) {
        const int left = std::min(a.Left, b.Left), right = std::max(Right(a), Right(b));
        return std::any_of(entries.begin(), entries.end(), [&](const CtrlEntry& e) {
            return &e != &a && &e != &b && e.Box == a.Box && e.Left < right && Right(e) > left &&
                   Centre(e) > Centre(a) && Centre(e) < Centre(b);
        });
    };
    std::vector<std::vector<const CtrlEntry*>> continuation(warnings.size());
    for (size_t wi = 0; wi < warnings.size(); ++wi) {
        const CtrlEntry& w = *warnings[wi];
        const CtrlEntry* last = &w;
        for (;;) {
            int next = kNone;
            for (size_t ci = 0; ci < captions.size(); ++ci) {
                const CtrlEntry& c = *captions[ci];
                if (c.Box != w.Box || std::abs(c.Left - w.Left) > kColumnTolerance || c.Top <= last->Top ||
                    std::abs(c.Top - Bottom(*last)) > kLineGap)
                    continue;
                if (next == kNone || c.Top < captions[static_cast<size_t>(next)]->Top) next = static_cast<int>(ci);
            }
            if (next == kNone) break;
            const auto ci = static_cast<size_t>(next);
            if (named[ci] || heading[ci] || continues[ci] || entryBetween(*last, *captions[ci])) break;
            continues[ci] = true;
            continuation[wi].push_back(captions[ci]);
            last = captions[ci];
        }
    }

    // The notes the page says: those of the values it prints.
    QStringList said;
    for (size_t vi = 0; vi < values.size(); ++vi)
        if (printed(vi))
            for (const QString& note : values[vi]->Notes)
                if (!said.contains(note)) said << note;

    // Each line with the lines that follow it wherever it stands: a warning's continuation, and
    // the notes whose limit its values hold.
    struct Placed {
        PrintLine line;
        std::vector<const CtrlEntry*> after;
        QStringList notes;
    };
    std::vector<Placed> placed;
    auto limitedBy = [](const std::vector<const CtrlEntry*>& mine) {
        QStringList notes;
        for (const CtrlEntry* v : mine) notes << v->Limits;
        return notes;
    };
    std::vector<bool> used(captions.size(), false);
    for (size_t ci = 0; ci < captions.size(); ++ci) {
        std::vector<const CtrlEntry*> mine;
        for (size_t vi = 0; vi < values.size(); ++vi)
            if (printed(vi) && captionOf[vi] == static_cast<int>(ci)) mine.push_back(values[vi]);
        if (mine.empty()) continue;
        const CtrlEntry& c = *captions[ci];
        placed.push_back({{c.Top, c.Left, c.Group, c.Text, joinedTexts(mine), c.Box}, {}, limitedBy(mine)});
        used[ci] = true;
    }
    for (size_t vi = 0; vi < values.size(); ++vi) {
        if (!printed(vi) || captionOf[vi] >= 0 || joinedTo[vi] >= 0) continue;
        std::vector<const CtrlEntry*> mine;
        for (size_t wi = 0; wi < values.size(); ++wi)
            if (printed(wi) && captionOf[wi] < 0 && lineOf(wi) == vi) mine.push_back(values[wi]);
        const CtrlEntry& v = *values[vi];
        placed.push_back({{v.Top, v.Left, v.Group, QString(), joinedTexts(mine), v.Box}, {}, limitedBy(mine)});
    }
    for (size_t ci = 0; ci < captions.size(); ++ci) {
        const CtrlEntry& c = *captions[ci];
        if (!used[ci] && !continues[ci] && (heading[ci] || HasDigitOrEquals(c.Text)))
            placed.push_back({{c.Top, c.Left, c.Group, c.Text, QString(), c.Box, heading[ci]}, {}, {}});
    }
    for (size_t wi = 0; wi < warnings.size(); ++wi) {
        const CtrlEntry& w = *warnings[wi];
        placed.push_back({{w.Top, w.Left, w.Group, w.Text, QString(), w.Box}, continuation[wi], {}});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return PrintLineLess(a.line, b.line); });
    // Each group box's lines together, so that side-by-side boxes do not interleave.
    std::vector<quintptr> boxes;
    for (const Placed& p : placed)
        if (std::find(boxes.begin(), boxes.end(), p.line.Box) == boxes.end()) boxes.push_back(p.line.Box);
    auto rank = [&](const Placed& p) { return std::find(boxes.begin(), boxes.end(), p.line.Box) - boxes.begin(); };
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) { return rank(a) < rank(b); });

    std::vector<PrintLine> lines;
    QStringList noted;
    for (const Placed& p : placed) {
        lines.push_back(p.line);
        for (const CtrlEntry* c : p.after) lines.push_back({c->Top, c->Left, c->Group, c->Text, QString(), c->Box});
        for (const QString& note : p.notes) {
            if (!said.contains(note) || noted.contains(note)) continue;
            noted << note;
            lines.push_back({p.line.Top, p.line.Left, p.line.Group, note, QString(), p.line.Box});
        }
    }
    // A note whose limit the page does not print ends the page, under the last heading.
    for (const QString& note : said) {
        if (noted.contains(note) || lines.empty()) continue;
        const PrintLine last = lines.back();
        lines.push_back({last.Top, last.Left, last.Group, note, QString(), last.Box});
    }
    return lines;
}

std::vector<PrintLine> BuildPrintLines(const QWidget* root, const std::vector<MarkedWarning>& outside)
{
    std::vector<CtrlEntry> entries;
    CollectControls(root, 0, 0, QString(), root, entries);
    for (const MarkedWarning& warning : outside)
        for (CtrlEntry& e : entries) {
            if (std::find(warning.Marks.begin(), warning.Marks.end(), e.Control) != warning.Marks.end())
                e.Notes << warning.Text;
            if (std::find(warning.Limits.begin(), warning.Limits.end(), e.Control) != warning.Limits.end())
                e.Limits << warning.Text;
        }
    return PairLines(entries);
}

std::vector<MarkedWarning> StatusBarWarnings(const TStatusBar& bar)
{
    std::vector<MarkedWarning> warnings;
    const QWidget* window = bar.window();
    if (!bar.isVisibleTo(window)) return warnings;
    for (int i = 0; i < bar.PanelCount(); ++i) {
        const QString text = TrimControl(bar.PanelText(i));
        std::vector<const QWidget*> marks = bar.PanelMarks(i);
        if (IsWarningText(text) && !marks.empty() && bar.PanelLabel(i)->isVisibleTo(window))
            warnings.push_back({text, std::move(marks), bar.PanelLimits(i)});
    }
    return warnings;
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
