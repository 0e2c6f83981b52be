/*
 * Shows a fixed chart of copper weights and minimum widths in a dialog. The constructor wires the
 * events, and each show reads the current length unit and copies the matching texts of the chart
 * into the eight pairs of boxes. Both closing handlers enable Form1 again, so it must exist by
 * then.
 */
#include "calc/conductor/designrules.h"

#include "app/form1.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

TForm11* Form11 = nullptr;

namespace {

// The chart as printed: fixed texts, the same in either decimal mode.
struct ChartRow {
    const char* imperialWeight;
    const char* imperialWidth;
    const char* metricWeight;  // copper thickness, in both metric modes
    const char* metricWidth;
    const char* micronWidth;
};

constexpr ChartRow kChart[8] = {
    {"0.25oz", "3mil", "9um", "0.0762mm", "76.2um"}, {"0.5oz", "3mil", "18um", "0.0762mm", "76.2um"},
    {"1oz", "4mil", "35um", "0.1016mm", "101.6um"},  {"2oz", "5mil", "70um", "0.1270mm", "127um"},
    {"3oz", "6mil", "106um", "0.1524mm", "152.4um"}, {"4oz", "7mil", "142um", "0.1778mm", "177.8um"},
    {"5oz", "8mil", "178um", "0.2032mm", "203.2um"}, {"6oz", "9mil", "213um", "0.2286mm", "228.6um"},
};

}  // namespace

TForm11::TForm11(QWidget* owner) : TForm(owner)
{
    // Creates the controls, so it has to come before Button1 gets its handler.
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, true);
    Loaded();
    // Component, event, handler.
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

TEdit* TForm11::WeightBox(int row) const
{
    // Box order must follow the rows of kChart, as one index serves both. The row is not checked
    // and must be 0 to 7.
    TEdit* const boxes[8] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
    return boxes[row];
}

TEdit* TForm11::WidthBox(int row) const
{
    TEdit* const boxes[8] = {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16};
    return boxes[row];
}

void TForm11::FormShow(TObject*)
{
    // Read at every show: a unit change made while the window was hidden shows now.
    const LengthUnit unit = Units::Current().Length();
    for (int row = 0; row < 8; ++row) {
        const ChartRow& r = kChart[row];
        // Weight has two texts and width three: the 1oz row reads 35um in both metric modes, but
        // its width is 0.1016mm or 101.6um.
        WeightBox(row)->SetText(QString::fromLatin1(IsMetric(unit) ? r.metricWeight : r.imperialWeight));
        WidthBox(row)->SetText(QString::fromLatin1(ByUnit(unit, r.imperialWidth, r.metricWidth, r.micronWidth)));
    }
}

void TForm11::Button1Click(TObject*)
{
    Close();
    // Enabling twice does no harm, so this holds whether or not Close also runs the close query.
    Form1->SetEnabled(true);
}

void TForm11::FormCloseQuery(TObject*, bool& CanClose)
{
    Form1->SetEnabled(true);
    // Closing is never refused.
    CanClose = true;
}
