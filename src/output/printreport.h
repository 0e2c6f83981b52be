#pragma once
// The text report's lines: the visible labels and edit boxes of a panel, each
// value paired with the caption on its left or just above it (or, lacking both,
// right beside it), in reading order. A unit box is printed with its value only.
// A caption names only values of its own group box or tab page, and each one's
// lines are printed together under its heading (a tab page's is its tab's caption).
// A shown warning (a label or memo whose text begins with "Warning" or "Attention")
// is a line of its own under its heading, followed by the labels that continue it,
// so a page kept alone still says what the window warned of, in its words. A warning
// shown apart from the panel (the status bar's) is printed on a page that prints a value
// it marks, as a line of its own right after the line of the limit it speaks of (at the
// end where the page has none): it names no single result.
// A pure function of the widget tree; no printer is involved.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class QWidget;
class TStatusBar;

namespace FormPrintHelper {

// One collected control, in pixels from the root's top-left corner.
struct CtrlEntry {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    QString Text;   // a label's trimmed caption; an edit box's text as it stands; a memo's lines joined
    QString Group;  // caption of the nearest group box or shown tab around it
    bool IsEdit = false;
    quintptr Box = 0;                  // that group box or tab strip (its address): two may share a caption; 0 for none
    const QWidget* Control = nullptr;  // the label, box or memo collected
    QStringList Notes = {};            // warnings shown apart from the panel that mark this value
    QStringList Limits = {};           // ... whose limit this control holds: printed after its line
};

// A warning shown outside the printed panel, the controls whose values it marks, and those
// holding the limit it speaks of.
struct MarkedWarning {
    QString Text;
    std::vector<const QWidget*> Marks;
    std::vector<const QWidget*> Limits = {};
};

// One line of the report.
struct PrintLine {
    int Top = 0;
    int Left = 0;
    QString Group;
    QString Label;  // empty for a value without caption
    QString Value;  // empty for a caption printed alone
    quintptr Box = 0;
    bool Heading = false;  // a caption heading the rows below it, printed as a heading
};

// Removes the leading and trailing characters below code 33.
QString TrimControl(const QString& s);
bool LooksNumeric(const QString& text);
bool HasDigitOrEquals(const QString& text);
// The text warns: it begins with "Warning" or "Attention", in any case ("WARNING!").
bool IsWarningText(const QString& text);
bool PrintLineLess(const PrintLine& a, const PrintLine& b);
// The control or a container above it, up to and including root, is disabled.
bool HasDisabledAncestor(const QWidget* control, const QWidget* root);
// The control and its containers are shown, its centre lies inside them all, and nothing of its
// own window lies above it there; as labels have no window of their own, a label lying over a
// label of the same container hides nothing, and an edit box drawn wholly inside an edit box (its
// unit) hides nothing of it. Other windows never count.
bool IsControlOnScreen(const QWidget* control);

// box: the group box the container belongs to, nullptr for none.
void CollectControls(const QWidget* container, int offsetX, int offsetY, const QString& group, const QWidget* root,
                     std::vector<CtrlEntry>& out, const QWidget* box = nullptr);
// Pairs collected entries of the same group box into lines: group boxes in the order of their
// first line, each box's lines by top, then left. A warning names no value and is a line alone,
// followed at once by the captions that continue it: those of its box flush with its left edge,
// each in the row right under the one before with nothing between, that name no value. A box
// drawn inside another box, or a box without digits or caption just right of a value, is that
// value's unit and joins its line; beside a box showing nothing, or inside one, it is not printed.
// The notes of the printed values are printed once each, right after the line of a control
// holding their limit, or at the end where no printed line holds it.
std::vector<PrintLine> PairLines(const std::vector<CtrlEntry>& entries);
// The lines of the panel under root; a warning from outside it is printed where a value it marks
// is, after the line of its limit.
std::vector<PrintLine> BuildPrintLines(const QWidget* root, const std::vector<MarkedWarning>& outside = {});
// The warnings the status bar shows, each with the controls it marks and those holding its
// limit; a panel marking nothing (a hint, the clock) is none.
std::vector<MarkedWarning> StatusBarWarnings(const TStatusBar& bar);

// The printed text of a line: "Label: Value" with the label's trailing ":", "=" and blanks removed.
QString LineText(const PrintLine& line);

}  // namespace FormPrintHelper
