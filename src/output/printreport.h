#pragma once
// The text report's lines: the visible labels and edit boxes of a panel, each
// value paired with the caption on its left or just above it, in reading order.
// A pure function of the widget tree and the screen; no printer is involved.

#include <QString>
#include <vector>

class QWidget;

namespace FormPrintHelper {

// One collected control, in pixels from the root's top-left corner.
struct CtrlEntry {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    QString Text;   // a label's trimmed caption; an edit box's text as it stands
    QString Group;  // caption of the nearest group box around it
    bool IsEdit = false;
};

// One line of the report.
struct PrintLine {
    int Top = 0;
    int Left = 0;
    QString Group;
    QString Label;  // empty for a value without caption
    QString Value;  // empty for a caption printed alone
};

// Removes the leading and trailing characters below code 33.
QString TrimControl(const QString& s);
bool LooksNumeric(const QString& text);
bool HasDigitOrEquals(const QString& text);
bool PrintLineLess(const PrintLine& a, const PrintLine& b);
// The control or a container above it, up to and including root, is disabled.
bool HasDisabledAncestor(const QWidget* control, const QWidget* root);
// The control is shown and the window system finds it at its centre.
bool IsControlOnScreen(const QWidget* control);

void CollectControls(const QWidget* container, int offsetX, int offsetY, const QString& group, const QWidget* root,
                     std::vector<CtrlEntry>& out);
// Pairs collected entries into lines, sorted by top, then left.
std::vector<PrintLine> PairLines(const std::vector<CtrlEntry>& entries);
std::vector<PrintLine> BuildPrintLines(const QWidget* root);

// The printed text of a line: "Label: Value" with the label's trailing ":", "=" and blanks removed.
QString LineText(const PrintLine& line);

}  // namespace FormPrintHelper
