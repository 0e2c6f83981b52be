// Copper weight and plating lists and the copper stack, on the program's own windows.
#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "refusals.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

constexpr Calculator kConductorProperties = Calculator::ConductorProperties;
constexpr Calculator kFusingCurrent = Calculator::FusingCurrent;

// Sets a selection without running the group's handler, so only the state a test needs changes.
void SelectQuietly(TRadioGroup* group, int item)
{
    // The handler is saved, cleared for the change and put back, so clicks made later in the test
    // still reach the program's own code.
    const TNotifyEvent saved = group->OnClick;
    group->OnClick = nullptr;
    group->SetItemIndex(item);
    group->OnClick = saved;
}

// The same for a check box. The tests use it to switch the manual thickness mode of the Options
// window without running what a real tick would set off.
void TickQuietly(TCheckBox* box, bool ticked)
{
    const TNotifyEvent saved = box->OnClick;
    box->OnClick = nullptr;
    box->SetChecked(ticked);
    box->OnClick = saved;
}

// A name the store does not hold gives an empty string, which differs from a stored "-1" or "0".
QString Stored(const QString& name) { return ReadSettings({name}).value(name); }

class CopperStackTest : public ProgramTest {
protected:
    // The program under a separator, in list mode with the given units, on a conductor calculator.
    void Start(const QString& separator, bool metric)
    {
        // The windows belong to the running program, so it has to start before any of the settings
        // below. Each later call of Start needs a Restart first.
        StartProgram(separator);
        // Set directly, without the menu, because the copper text depends on the current
        // calculator: Fusing Current formats it differently in metric units.
        CurrentCalculator = kConductorProperties;
        TickQuietly(Form6->CheckBox1, false);
        SelectQuietly(Form1->RadioGroup6, metric ? 1 : 0);
    }
    // Call it after Start, which switches back to the lists. The texts are given in the form of
    // the active separator, and in micrometres when the units are metric.
    void Manual(const QString& base, const QString& plating)
    {
        TickQuietly(Form6->CheckBox1, true);
        Form1->Edit136->SetText(base);
        Form1->Edit138->SetText(plating);
    }
    // Puts a marker into a caption that a solve rewrites. Solved() then tells whether one ran
    // since the probe was armed, so arm it right before the action under test.
    static void ArmSolveProbe() { Form1->Label2->SetCaption(QStringLiteral("not solved")); }
    static bool Solved() { return Form1->Label2->Caption() != QLatin1String("not solved"); }
};

TEST_F(CopperStackTest, ListItemsFollowUnitsAndDecimalMode)
{
    StartProgram(".");
    EXPECT_EQ(TForm1::BaseCopperItems(false),
              QStringList({"0.25oz", "0.5oz", "1oz", "1.5oz", "2oz", "2.5oz", "3oz", "4oz", "5oz"}));
    EXPECT_EQ(TForm1::PlatingItems(false), QStringList({"Bare PCB", "0.5oz", "1oz", "1.5oz", "2oz", "2.5oz", "3oz"}));
    // Whole micrometres have no decimal sign, so the same list is expected again in the comma mode
    // further down.
    EXPECT_EQ(TForm1::BaseCopperItems(true),
              QStringList({"9um", "18um", "35um", "53um", "70um", "88um", "106um", "142um", "178um"}));
    EXPECT_EQ(TForm1::PlatingItems(true), QStringList({"Bare PCB", "18um", "35um", "53um", "70um", "88um", "106um"}));
    // In the point mode the generated mil lists must equal the items the groups already hold.
    EXPECT_EQ(TForm1::BaseCopperItems(false), Form1->RadioGroup4->Items()) << "the design items";
    EXPECT_EQ(TForm1::PlatingItems(false), Form1->RadioGroup1->Items()) << "the design items";
    Restart();

    StartProgram(",");
    EXPECT_EQ(TForm1::BaseCopperItems(false),
              QStringList({"0,25oz", "0,5oz", "1oz", "1,5oz", "2oz", "2,5oz", "3oz", "4oz", "5oz"}));
    EXPECT_EQ(TForm1::PlatingItems(false), QStringList({"Bare PCB", "0,5oz", "1oz", "1,5oz", "2oz", "2,5oz", "3oz"}));
    EXPECT_EQ(TForm1::BaseCopperItems(true),
              QStringList({"9um", "18um", "35um", "53um", "70um", "88um", "106um", "142um", "178um"}));
}

TEST_F(CopperStackTest, EveryBaseWeightGivesItsThicknessAndText)
{
    struct Row {
        double mils, mm;
        const char *point, *comma, *metric;
    };
    // The rows follow the order of the list items, so the loop index is also the item index. In
    // mils the weights follow 1.4 per ounce: 0.25oz gives 0.35 and 5oz gives 7.00. Metric
    // thickness is kept in millimetres but shown in whole micrometres, padded to three places, so
    // 0.009 reads "  9 um".
    const Row rows[] = {
        {0.35, 0.009, "0.35 mils", "0,35 mils", "  9 um"}, {0.7, 0.018, "0.70 mils", "0,70 mils", " 18 um"},
        {1.4, 0.035, "1.40 mils", "1,40 mils", " 35 um"},  {2.1, 0.053, "2.10 mils", "2,10 mils", " 53 um"},
        {2.8, 0.070, "2.80 mils", "2,80 mils", " 70 um"},  {3.5, 0.088, "3.50 mils", "3,50 mils", " 88 um"},
        {4.2, 0.106, "4.20 mils", "4,20 mils", "106 um"},  {5.6, 0.142, "5.60 mils", "5,60 mils", "142 um"},
        {7.0, 0.178, "7.00 mils", "7,00 mils", "178 um"},
    };
    for (const QString sep : {".", ","}) {
        for (const bool metric : {false, true}) {
            Start(sep, metric);
            for (int i = 0; i < 9; ++i) {
                SCOPED_TRACE(testing::Message()
                             << "separator " << sep.toStdString() << " metric " << metric << " base item " << i);
                const Row& r = rows[i];
                const double want = metric ? r.mm : r.mils;
                // Units are decided before the separator, because the metric text has no decimal
                // sign and is the same in both modes.
                const QString text = metric ? r.metric : sep == "," ? r.comma : r.point;
                // The selection is made quietly and the stack computed by a direct call, so the
                // checks see the result of that one call and not of a solve started by a handler.
                SelectQuietly(Form1->RadioGroup4, i);
                // Unplated: the plating choice does not count.
                SelectQuietly(Form1->RadioGroup1, 6);
                Form1->ComputeCopperStack(false);
                EXPECT_NEAR(BaseCopperThickness, want, 1e-12);
                EXPECT_EQ(PlatingThickness, 0.0);
                EXPECT_NEAR(TotalCopperThickness, want, 1e-12);
                EXPECT_EQ(Form1->Label56->Caption(), text);
                // Plated on a bare board: the same stack.
                SelectQuietly(Form1->RadioGroup1, 0);
                Form1->ComputeCopperStack(true);
                EXPECT_EQ(PlatingThickness, 0.0);
                EXPECT_NEAR(TotalCopperThickness, want, 1e-12);
                EXPECT_EQ(Form1->Label56->Caption(), text);
            }
            Restart();
        }
    }
}

TEST_F(CopperStackTest, EveryPlatingCountsOnlyWhenPlated)
{
    // On a 0.5oz (0.7 mils, 0.018 mm) base.
    struct Row {
        double mils, mm;
        const char *point, *comma, *metric;
    };
    // The texts show the sum of base and plating. In metric the rounded thicknesses are added, so
    // 0.5oz on 0.5oz gives 0.018 + 0.018 = 0.036 and reads " 36 um", although the list calls 1oz
    // "35um".
    const Row rows[] = {
        {0, 0, "0.70 mils", "0,70 mils", " 18 um"},       {0.7, 0.018, "1.40 mils", "1,40 mils", " 36 um"},
        {1.4, 0.035, "2.10 mils", "2,10 mils", " 53 um"}, {2.1, 0.053, "2.80 mils", "2,80 mils", " 71 um"},
        {2.8, 0.070, "3.50 mils", "3,50 mils", " 88 um"}, {3.5, 0.088, "4.20 mils", "4,20 mils", "106 um"},
        {4.2, 0.106, "4.90 mils", "4,90 mils", "124 um"},
    };
    for (const QString sep : {".", ","}) {
        for (const bool metric : {false, true}) {
            Start(sep, metric);
            SelectQuietly(Form1->RadioGroup4, 1);
            for (int i = 0; i < 7; ++i) {
                SCOPED_TRACE(testing::Message()
                             << "separator " << sep.toStdString() << " metric " << metric << " plating item " << i);
                const Row& r = rows[i];
                const double base = metric ? 0.018 : 0.7;
                SelectQuietly(Form1->RadioGroup1, i);
                Form1->ComputeCopperStack(true);
                EXPECT_NEAR(PlatingThickness, metric ? r.mm : r.mils, 1e-12);
                EXPECT_NEAR(TotalCopperThickness, base + (metric ? r.mm : r.mils), 1e-12);
                EXPECT_EQ(Form1->Label56->Caption(), metric ? r.metric : sep == "," ? r.comma : r.point);

                // The same selection computed again as unplated: the plating of the call before
                // must fall back to zero and the total to the base alone.
                Form1->ComputeCopperStack(false);
                EXPECT_EQ(PlatingThickness, 0.0);
                EXPECT_NEAR(TotalCopperThickness, base, 1e-12);
                EXPECT_EQ(Form1->Label56->Caption(), metric ? " 18 um" : sep == "," ? "0,70 mils" : "0.70 mils");
            }
            Restart();
        }
    }
}

TEST_F(CopperStackTest, FusingCurrentShowsMetricCopperOneCharacterWider)
{
    struct Case {
        Calculator calculator;
        int base, plating;
        bool metric;
        QString text;
    };
    // Base and plating are list indexes: 2 and 2 mean 1oz each, 35 + 35 = 70 um, while 1 and 2
    // give 18 + 35 = 53 um. Each metric pair differs in the calculator alone, which shows the
    // extra space. The last row shows that text in mils is not widened.
    const Case cases[] = {
        {kFusingCurrent, 2, 2, true, "  70 um"},    {kConductorProperties, 2, 2, true, " 70 um"},
        {kFusingCurrent, 1, 2, true, "  53 um"},    {kConductorProperties, 1, 2, true, " 53 um"},
        {kFusingCurrent, 2, 2, false, "2.80 mils"},
    };
    Start(".", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        CurrentCalculator = c.calculator;
        SelectQuietly(Form1->RadioGroup6, c.metric ? 1 : 0);
        SelectQuietly(Form1->RadioGroup4, c.base);
        SelectQuietly(Form1->RadioGroup1, c.plating);
        Form1->ComputeCopperStack(true);
        EXPECT_EQ(Form1->Label56->Caption(), c.text);
    }
}

TEST_F(CopperStackTest, NoSelectedItemKeepsTheLastThickness)
{
    Start(".", false);
    // Item 4 is 2oz, 2.8 mils, and plating item 3 is 1.5oz, 2.1 mils. These are the values that
    // must survive the emptied selections below.
    SelectQuietly(Form1->RadioGroup4, 4);
    SelectQuietly(Form1->RadioGroup1, 3);
    Form1->ComputeCopperStack(true);
    ASSERT_NEAR(TotalCopperThickness, 2.8 + 2.1, 1e-12);

    // Code that empties a selection runs no handler; a handler that runs then stores "-1".
    Form1->RadioGroup4->SetItemIndex(-1);
    Form1->RadioGroup1->SetItemIndex(-1);
    // Called directly, because emptying the selection did not run them. They store the index as it
    // stands, without checking that it names an item.
    Form1->RadioGroup4Click(Form1->RadioGroup4);
    Form1->RadioGroup1Click(Form1->RadioGroup1);
    EXPECT_EQ(Stored("Base_Weight"), "-1");
    EXPECT_EQ(Stored("Plate_Weight"), "-1");
    // With index -1 in both groups there is no thickness to look up, so the globals keep 2.8 and
    // 2.1 and the caption is written from them again.
    Form1->ComputeCopperStack(true);
    EXPECT_NEAR(BaseCopperThickness, 2.8, 1e-12);
    EXPECT_NEAR(PlatingThickness, 2.1, 1e-12);
    EXPECT_EQ(Form1->Label56->Caption(), "4.90 mils");
}

TEST_F(CopperStackTest, ClickingAnItemStoresItsIndexAndSolves)
{
    Start(".", false);
    struct Group {
        TRadioGroup* group;
        const char* value;
        // Points at the global text that holds the setting, so the loop can compare it with the
        // store after each click.
        const QString* staging;
    };
    const Group groups[] = {
        {Form1->RadioGroup4, "Base_Weight", &BaseWeightSetting},
        {Form1->RadioGroup1, "Plate_Weight", &PlateWeightSetting},
    };
    for (const Group& g : groups) {
        // A disabled group would not react to the simulated click.
        g.group->SetEnabled(true);
        for (int i = 0; i < g.group->ItemCount(); ++i) {
            SCOPED_TRACE(testing::Message() << g.value << " item " << i);
            // Away from the item first, so that the click is a change.
            SelectQuietly(g.group, i == 0 ? 1 : 0);
            // Armed after the quiet selection and before the click, so the solve it detects can
            // come from nothing but the click.
            ArmSolveProbe();
            User::ClickRadioItem(g.group, i);
            EXPECT_EQ(g.group->ItemIndex(), i);
            // The index must arrive in both places: in the global setting text and, under the
            // value's name, in the store.
            EXPECT_EQ(*g.staging, QString::number(i));
            EXPECT_EQ(Stored(g.value), QString::number(i));
            EXPECT_TRUE(Solved());
        }
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(CopperStackTest, ManualModeTakesTheBoxesAndIgnoresTheLists)
{
    struct Case {
        QString sep;
        bool metric, plated;
        QString base, plating;
        double wantBase, wantPlating;
        QString text;
    };
    // Metric boxes take micrometres while the globals hold millimetres: "18" and "35" become 0.018
    // and 0.035, and their sum is shown as " 53 um". In the unplated rows the plating box keeps
    // its text but counts as zero.
    const Case cases[] = {
        {".", false, true, "2.5", "1.25", 2.5, 1.25, "3.75 mils"},
        {",", false, true, "2,5", "1,25", 2.5, 1.25, "3,75 mils"},
        {".", false, false, "2.5", "1.25", 2.5, 0, "2.50 mils"},
        {".", true, true, "18", "35", 0.018, 0.035, " 53 um"},
        {",", true, true, "18", "35", 0.018, 0.035, " 53 um"},
        {".", true, false, "18", "35", 0.018, 0, " 18 um"},
        // Zero plating is a bare board.
        {".", false, true, "1.4", "0", 1.4, 0, "1.40 mils"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.sep + " " + c.base + " " + c.plating).toStdString());
        Start(c.sep, c.metric);
        // These items stand for 7.0 and 4.2 mils, values no case expects, so a result taken from
        // the lists would fail the checks. The base list is also disabled, which must not stop the
        // boxes from being read.
        SelectQuietly(Form1->RadioGroup4, 8);
        SelectQuietly(Form1->RadioGroup1, 6);
        Form1->RadioGroup4->SetEnabled(false);
        Manual(c.base, c.plating);
        Form1->ComputeCopperStack(c.plated);
        EXPECT_NEAR(BaseCopperThickness, c.wantBase, 1e-12);
        EXPECT_NEAR(PlatingThickness, c.wantPlating, 1e-12);
        EXPECT_NEAR(TotalCopperThickness, c.wantBase + c.wantPlating, 1e-12);
        EXPECT_EQ(Form1->Label56->Caption(), c.text);
        EXPECT_TRUE(TakeMessages().isEmpty());
        Restart();
    }
}

TEST_F(CopperStackTest, ManualTextThatIsNoNumberStopsWithTheConversionError)
{
    struct Case {
        QString sep, base, plating, bad;
    };
    // The last column is the text the error must quote. It may come from either box, and in the
    // comma mode "0.7" is itself no number, because the point is not the separator there.
    const Case cases[] = {
        {".", "", "1.4", ""},
        {".", "0.7", "abc", "abc"},
        {",", "0.7", "1,4", "0.7"},
    };
    for (const Case& c : cases) {
        Start(c.sep, false);
        Manual(c.base, c.plating);
        // Marker values for the total and the caption: if they are unchanged after the error, the
        // calculation stopped before it wrote either of them.
        TotalCopperThickness = 123;
        Form1->Label56->SetCaption("before");
        // Caught by hand because the message is checked as well as the type. The line after the
        // call is reached when no error was thrown, and reports that as a failure.
        try {
            Form1->ComputeCopperStack(true);
            ADD_FAILURE() << "no conversion error for '" << c.bad.toStdString() << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + c.bad + "' is not a valid floating point value for Double type");
        }
        // Unlike a thickness of zero, text that is no number is not replaced: both boxes keep what
        // was typed.
        EXPECT_EQ(Form1->Edit136->Text(), c.base);
        EXPECT_EQ(Form1->Edit138->Text(), c.plating);
        EXPECT_EQ(TotalCopperThickness, 123) << "nothing after the conversion ran";
        EXPECT_EQ(Form1->Label56->Caption(), "before");
        Restart();
    }
}

TEST_F(CopperStackTest, ManualThicknessWithoutCopperIsRefusedOnceAndReset)
{
    struct Case {
        QString sep;
        bool metric, plated;
        QString base, plating;
        bool refused;
        QString baseAfter, platingAfter;
        double wantBase, wantPlating;
    };
    // Each box is judged and reset on its own: base "0" with plating "1" changes the base to 0.7
    // and leaves the plating. The reset follows units and separator: 0.7 or 0,7 mils or 18 um for
    // the base, 1.4 mils or 35 um for the plating.
    const Case cases[] = {
        {".", false, true, "0", "1", true, "0.7", "1", 0.7, 1},
        {",", false, true, "-2", "1", true, "0,7", "1", 0.7, 1},
        {".", true, true, "0", "35", true, "18", "35", 0.018, 0.035},
        {".", false, true, "1", "-1", true, "1", "1.4", 1, 1.4},
        {".", true, true, "18", "-5", true, "18", "35", 0.018, 0.035},
        {".", false, true, "-1", "-1", true, "0.7", "1.4", 0.7, 1.4},
        // Plating that does not count is not checked.
        {".", false, false, "1", "-1", false, "1", "-1", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.sep + " " + c.base + " " + c.plating).toStdString());
        Start(c.sep, c.metric);
        Manual(c.base, c.plating);
        Form1->ComputeCopperStack(c.plated);
        // A single message even for the row where both boxes are negative and both are reset.
        const QStringList refusal = {"Copper thickness must be greater than zero."};
        EXPECT_EQ(TakeMessages(), c.refused ? refusal : QStringList());
        EXPECT_EQ(Form1->Edit136->Text(), c.baseAfter);
        EXPECT_EQ(Form1->Edit138->Text(), c.platingAfter);
        // The globals must already hold the reset values after this same call, so a refused entry
        // still leaves a usable stack.
        EXPECT_NEAR(BaseCopperThickness, c.wantBase, 1e-12);
        EXPECT_NEAR(PlatingThickness, c.wantPlating, 1e-12);
        EXPECT_GT(TotalCopperThickness, 0);
        // The reset value is accepted: a calculation that runs again is not refused again.
        Form1->ComputeCopperStack(c.plated);
        EXPECT_TRUE(TakeMessages().isEmpty());
        Restart();
    }
}

TEST_F(CopperStackTest, EnterInTheManualBoxesSolves)
{
    Start(".", false);
    TickQuietly(Form6->CheckBox1, true);
    // The quiet tick ran no handler, so the test itself shows and enables the boxes. Their group
    // boxes are included because a child of a hidden or disabled parent cannot take input.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Form1->GroupBox31, Form1->GroupBox32, Form1->Edit136, Form1->Edit138}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    for (TEdit* box : {Form1->Edit136, Form1->Edit138}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Armed anew for each box, otherwise the solve from the first box would also count for the
        // second.
        ArmSolveProbe();
        User::TypeAndEnter(box, "2.5");
        EXPECT_TRUE(Solved());
        // A valid entry must stay as typed and not be reformatted by the solve.
        EXPECT_EQ(box->Text(), "2.5");
    }
}

// The manual thicknesses refused as a user meets them: "Conductor Properties" on its external
// layer, the manual mode ticked in the Options window, a thickness typed with Enter.
const char* const kNoCopper = "Copper thickness must be greater than zero.";

// Bound while globals are initialised, so the rows exist before any test runs. The preparation
// opens the Options window first, because the click needs its check box on screen, and clicks only
// when the box is unticked, since a click on a ticked one would leave manual mode.
const RefusalTable& kManualRefusals =
    AddRefusalTable({"ManualCopper",
                     "ConductorProperties1",
                     [](const RefusedInput& c) {
                         Form6->Show();
                         ChooseUnitsOf(c);
                         if (!Form6->CheckBox1->Checked()) User::Click(Form6->CheckBox1);
                     },
                     {
                         {"Base", &TForm1::Edit136, "0", kNoCopper, "0.7", 1},
                         {"Plating", &TForm1::Edit138, "-1", kNoCopper, "1.4", 1},
                         {"BaseComma", &TForm1::Edit136, "0", kNoCopper, "0,7", 1, ","},
                         {"BaseMetric", &TForm1::Edit136, "0", kNoCopper, "18", 1, ".", 1},
                         {"PlatingMetric", &TForm1::Edit138, "-1", kNoCopper, "35", 1, ".", 1},
                     }});

// Adds the row as a test parameter and nothing else; starting the program and taking its messages
// come from ProgramTest.
class ManualCopperRefused : public ProgramTest, public ::testing::WithParamInterface<RefusedInput> {};

TEST_P(ManualCopperRefused, OneMessageAndTheDefaultPutBack)
{
    const RefusedInput& c = GetParam();
    StartOn(QString::fromLatin1(kManualRefusals.calculator), c.separator);
    // Needs the running program, so it follows StartOn. The check after it keeps a message caused
    // by the preparation from being taken for the refusal itself.
    kManualRefusals.prepare(c);
    ExpectOnlyMessages();
    // The lambda reads the copper text and a result box at the moment it is called, so
    // ExpectRefused gets current values and not a copy made before the typing.
    ExpectRefused(c, [] { return QStringList{Form1->Label56->Caption(), Form1->Edit17->Text()}; });
}

// NameOf turns each row into the name of its test, so the row names must be unique within the
// table and fit for a test name.
INSTANTIATE_TEST_SUITE_P(CopperStack, ManualCopperRefused, ::testing::ValuesIn(kManualRefusals.rows), NameOf);

}  // namespace
