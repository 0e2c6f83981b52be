// The "PCB Design Rules" chart window: its texts in the three unit modes and the
// main window's disabled state while it is open.
#include "app/form1.h"
#include "calc/conductor/designrules.h"
#include "fixture.h"
#include "settings/options.h"

namespace {

// Reads the chart back as text and opens it from the main window. Expected texts are whole lists,
// so a failure prints the complete column and shows which row is off.
class DesignRulesWindow : public ProgramTest {
protected:
    // Collects rows 0 to 7 in order, from the weight boxes when the flag is true and otherwise
    // from the width boxes. The row order must match the lists below, because the lists are
    // compared element by element.
    static QStringList Column(bool weights)
    {
        QStringList out;
        for (int row = 0; row < 8; ++row) out << (weights ? Form11->WeightBox(row) : Form11->WidthBox(row))->Text();
        return out;
    }
    static void Open() { Form1->Button23Click(nullptr); }
};

// Weights and widths are paired by index: entry 2 is the 1oz row, with 4mil, 35um, 0.1016mm and
// 101.6um.
const QStringList kImperialWeights = {"0.25oz", "0.5oz", "1oz", "2oz", "3oz", "4oz", "5oz", "6oz"};
const QStringList kImperialWidths = {"3mil", "3mil", "4mil", "5mil", "6mil", "7mil", "8mil", "9mil"};
const QStringList kMetricWeights = {"9um", "18um", "35um", "70um", "106um", "142um", "178um", "213um"};
const QStringList kMetricWidths = {"0.0762mm", "0.0762mm", "0.1016mm", "0.1270mm",
                                   "0.1524mm", "0.1778mm", "0.2032mm", "0.2286mm"};
// The same widths times 1000, but without the padding zeros of the millimetre texts: 5 mil is
// 0.1270mm there and 127um here.
const QStringList kMicronWidths = {"76.2um", "76.2um", "101.6um", "127um", "152.4um", "177.8um", "203.2um", "228.6um"};

TEST_F(DesignRulesWindow, ChartFollowsTheUnitsAtEveryShow)
{
    StartProgram(".");
    EXPECT_EQ(Form11->Caption(), "PCB Design Rules");
    EXPECT_EQ(Form11->ClientWidth(), 755);
    EXPECT_EQ(Form11->ClientHeight(), 460);
    EXPECT_FALSE(Form11->Visible());

    Open();
    EXPECT_TRUE(Form11->Visible());
    EXPECT_EQ(Column(true), kImperialWeights);
    EXPECT_EQ(Column(false), kImperialWidths);
    // The chart has to be closed before the units are changed, since the unit selector sits on the
    // main window, which is disabled while the chart is open.
    User::Click(Form11->Button1);

    // Changed while the window is hidden: the next opening shows it.
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    Open();
    EXPECT_EQ(Column(true), kMetricWeights);
    EXPECT_EQ(Column(false), kMetricWidths);
    User::Click(Form11->Button1);

    User::Click(Form6->CheckBox3);
    Open();
    EXPECT_EQ(Column(true), kMetricWeights) << "the weight column is micrometres in both metric modes";
    EXPECT_EQ(Column(false), kMicronWidths);
    User::Click(Form11->Button1);

    // "Use Microns" means nothing in imperial units.
    User::ClickRadioItem(Form1->RadioGroup6, 0);
    Open();
    EXPECT_EQ(Column(false), kImperialWidths);
}

TEST_F(DesignRulesWindow, FixedTextsInDecimalCommaMode)
{
    StartProgram(",");
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    Open();
    // The expected list is written with decimal points, so this holds only if the chart ignores
    // the decimal comma.
    EXPECT_EQ(Column(false), kMetricWidths);
    User::Click(Form6->CheckBox3);
}

TEST_F(DesignRulesWindow, MainWindowIsDisabledWhileOpen)
{
    StartProgram(".");
    // Both ways of closing run in one program session, so the second pass also needs the first
    // close to have enabled the main window again.
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Close button");
        Open();
        EXPECT_FALSE(Form1->isEnabled());
        EXPECT_TRUE(Form11->isEnabled());
        if (byCloseBox) {
            Form11->close();
        } else {
            User::Click(Form11->Button1);
        }
        EXPECT_FALSE(Form11->Visible());
        EXPECT_TRUE(Form1->isEnabled());
    }
    // Shown again on the next press.
    Open();
    EXPECT_TRUE(Form11->Visible());
    EXPECT_FALSE(Form1->isEnabled());
}

}  // namespace
