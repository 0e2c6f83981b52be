// Fusing Current: Onderdonk's equation on its own, then the panel as a user drives it
// in imperial, metric, micrometre and decimal-comma modes.
#include <cmath>

#include "app/form1.h"
#include "calc/conductor/fusing.h"
#include "fixture.h"
#include "refusals.h"
#include "gui/shell.h"
#include "settings/options.h"

namespace {

// ---------------------------------------------------------------- model

struct ModelCase {
    const char* name;
    // The etch number is also the item index of the etch selector in the settings window: 0 is
    // 1:1, 1 is 2:1 and 2 is None.
    int etch;
    double width, thickness;  // same length unit
    double toSqMils;          // 1 for mils, the mm^2 factor for millimetres
    // The area is width times thickness, with the width first reduced by T for 1:1, by T/2 for 2:1
    // and by nothing for None. With 10 and 2.1 mils this gives 7.9 x 2.1 = 16.59, 8.95 x 2.1 =
    // 18.795 and 10 x 2.1 = 21.
    double area, areaTol;     // in the working unit
    double current, currentTol;
};

// The worked example at 25 C, 1 s, multiplier 1.
const ModelCase kModelCases[] = {
    {"2:1 mils", 1, 10, 2.1, 1, 18.8, 0.05, 3.50, 0.005},
    {"1:1 mils", 0, 10, 2.1, 1, 16.6, 0.05, 3.09, 0.005},
    {"None mils", 2, 10, 2.1, 1, 21.0, 1e-9, 3.91, 0.005},
    {"2:1 mm", 1, 0.254, 0.053, fusing::SqMmToSqMilsExact, (0.254 - 0.053 / 2) * 0.053, 1e-12, 3.48, 0.005},
};

TEST(FusingModel, WorkedExamples)
{
    for (const ModelCase& c : kModelCases) {
        SCOPED_TRACE(c.name);
        // The cross section stays in the unit of its inputs, so it is compared before the
        // conversion. The current function takes square mils, and passing it square millimetres
        // would give a far too small current.
        const double area = fusing::CrossSection(c.etch, c.width, c.thickness);
        EXPECT_NEAR(area, c.area, c.areaTol);
        const double sqMils = area * c.toSqMils;
        EXPECT_NEAR(fusing::FusingCurrent(sqMils, 25, 1, 1), c.current, c.currentTol);
    }
    // Circular mils of the 2:1 conductor, and of the metric one (about 18.7 square mils).
    EXPECT_NEAR(fusing::CircularMils(fusing::CrossSection(1, 10, 2.1)), 23.9, 0.05);
    // 0.053 mm is about 2.087 mils, slightly less than the 2.1 mils of the imperial example. That
    // is why the metric area is 18.7 instead of 18.8 square mils, and the current 3.48 A instead
    // of 3.50 A.
    const double metricSqMils = fusing::CrossSection(1, 0.254, 0.053) * fusing::SqMmToSqMilsExact;
    EXPECT_NEAR(metricSqMils, 18.7, 0.05);
    EXPECT_NEAR(fusing::CircularMils(metricSqMils), 23.8, 0.05);
}

TEST(FusingModel, TimeAndMultiplier)
{
    // 18.795 is the unrounded 2:1 area of the worked example. The checks below compare results
    // with one another, so they can use a much tighter tolerance than the rounded reference
    // currents allow.
    const double once = fusing::FusingCurrent(18.795, 25, 1, 1);
    EXPECT_NEAR(fusing::FusingCurrent(18.795, 25, 1, 2), 2 * once, 1e-12) << "a multiplier of 2 doubles the current";
    // Four times the time: half the current (the square root of the time divides).
    EXPECT_NEAR(fusing::FusingCurrent(18.795, 25, 4, 1), once / 2, 1e-12);
    // The whole ambient range the solve cycle allows keeps the result finite and positive.
    for (double ambient : {-80.0, 0.0, 25.0, 200.0}) {
        // The ambient temperature enters the equation inside a logarithm under a square root, so a
        // value outside its domain would appear as NaN or infinity. Both ends of the range are
        // tried for that reason.
        const double i = fusing::FusingCurrent(18.795, ambient, 1, 1);
        EXPECT_TRUE(std::isfinite(i) && i > 0) << ambient;
    }
}

// ---------------------------------------------------------------- panel

class FusingPanel : public ProgramTest {
protected:
    // The program on the fusing tab at 25 C, as in the worked example.
    void Open(const QString& separator = QStringLiteral("."))
    {
        // The ambient temperature is entered explicitly because the expected currents in these
        // tests hold for 25 C. The separator has to be given here, as it is fixed when the program
        // starts.
        StartOn(QStringLiteral("FuseCurrent1"), separator);
        User::TypeAndEnter(Form1->Edit2, QStringLiteral("25"));
        ExpectOnlyMessages();
    }
    static void Metric() { User::ClickRadioItem(Form1->RadioGroup6, 1); }
    // This click toggles the box, so a second call in the same test would switch micrometres off
    // again. The tests call it after Metric(), where the setting has an effect.
    static void Micrometres() { User::Click(Form6->CheckBox3); }
    static void Etch(int item) { User::ClickRadioItem(Form6->RadioGroup2, item); }
};

TEST_F(FusingPanel, DefaultConductorInEveryUnitMode)
{
    Open();
    EXPECT_EQ(Form1->Label56->Caption(), "2.10 mils");
    EXPECT_EQ(Form1->Label355->Caption(), QString::fromUtf8("1084.62\u00b0C"));
    EXPECT_TRUE(Form1->Edit159->Text().endsWith(" Sq.mils"));
    EXPECT_NEAR(ValueOf(Form1->Edit159->Text()), 18.8, 0.05);
    EXPECT_TRUE(Form1->Edit160->Text().endsWith(" Amps"));
    EXPECT_NEAR(ValueOf(Form1->Edit160->Text()), 3.50, 0.005);
    EXPECT_EQ(Form1->Label124->Caption(), "Cross section in circular mils:");
    EXPECT_NEAR(ValueOf(Form1->Label158->Caption()), 23.9, 0.05);
    EXPECT_TRUE(Form1->Label158->Caption().endsWith(" mils"));

    Metric();
    EXPECT_EQ(Form1->Edit140->Text(), "0.254");
    EXPECT_EQ(Form1->Edit155->Text(), "mm");
    // The metric thickness is the sum of the rounded copper weights, 18 + 35 = 53 um, not 2.1 mils
    // converted, which would be 53.34 um. The area and current expected below follow from the 53.
    EXPECT_EQ(Form1->Label56->Caption(), "  53 um");
    EXPECT_TRUE(Form1->Edit159->Text().endsWith(" Sq.mm"));
    // The exact area is 0.2275 x 0.053 = 0.0120575 square millimetres. The tolerance is half a
    // unit of the fourth decimal, which allows for a text rounded to 0.0121.
    EXPECT_NEAR(ValueOf(Form1->Edit159->Text()), (0.254 - 0.053 / 2) * 0.053, 0.00005);
    EXPECT_NEAR(ValueOf(Form1->Edit160->Text()), 3.48, 0.005);
    EXPECT_NEAR(ValueOf(Form1->Label158->Caption()), 23.8, 0.05);

    Micrometres();
    EXPECT_EQ(Form1->Edit140->Text(), "254");
    EXPECT_EQ(Form1->Edit155->Text(), "um");
    EXPECT_EQ(Form1->Label56->Caption(), "  53 um");
    EXPECT_TRUE(Form1->Edit159->Text().endsWith(" Sq.um"));
    // The same area is 12057.5 in square micrometres. The larger number keeps more digits in the
    // text, but the current has to stay at 3.48 A because the conductor is unchanged.
    EXPECT_NEAR(ValueOf(Form1->Edit159->Text()), (0.254 - 0.053 / 2) * 0.053 * 1e6, 0.005);
    EXPECT_NEAR(ValueOf(Form1->Edit160->Text()), 3.48, 0.005);
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(FusingPanel, DecimalCommaShowsCommasInEveryResult)
{
    Open(",");
    EXPECT_EQ(Form1->Label355->Caption(), QString::fromUtf8("1084,62\u00b0C"));
    EXPECT_EQ(Form1->Label56->Caption(), "2,10 mils");
    for (TEdit* box : {Form1->Edit159, Form1->Edit160})
        EXPECT_TRUE(box->Text().contains(',')) << box->Text().toStdString();
    EXPECT_TRUE(Form1->Edit159->Text().endsWith(" Sq.mils")) << "the unit word keeps its point";
    // The helper has to read the comma as a decimal separator here; the value itself is the same
    // as in decimal-point mode.
    EXPECT_NEAR(ValueOf(Form1->Edit160->Text()), 3.50, 0.005);
    EXPECT_TRUE(Form1->Label158->Caption().contains(','));

    // A typed width with the user's comma.
    User::TypeAndEnter(Form1->Edit140, "10,5");
    // For 2:1 the width loses half of T = 2.1, so the area is 9.45 x 2.1 = 19.845. A comma that
    // was dropped or cut the number short would give a clearly different area.
    EXPECT_NEAR(ValueOf(Form1->Edit159->Text()), (10.5 - 1.05) * 2.1, 0.01);

    Metric();
    Micrometres();
    // The typed width is carried through both unit changes: 10.5 mils is 0.2667 mm and then 266.7
    // um.
    EXPECT_EQ(Form1->Edit140->Text(), "266,7");
    EXPECT_TRUE(Form1->Edit159->Text().endsWith(" Sq.um"));
    EXPECT_TRUE(Form1->Edit159->Text().contains(','));
}

TEST_F(FusingPanel, EtchFactorChoosesShapeTextAndPicture)
{
    struct Case {
        int item;
        const char* text;
        double current;
    };
    const Case cases[] = {{0, "1:1", 3.09}, {1, "2:1", 3.50}, {2, "None", 3.91}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Etch(c.item);
        // The current is checked before and after the trip to the other calculator. The first
        // check shows that the etch choice solves at once, the second that coming back does not
        // disturb the result.
        EXPECT_NEAR(ValueOf(Form1->Edit160->Text()), c.current, 0.005);
        // The panel shows the choice as the calculator switch finds it.
        User::ChooseMenu(QStringLiteral("ConductorSpacing1"));
        User::ChooseMenu(QStringLiteral("FuseCurrent1"));
        EXPECT_EQ(Form1->Label380->Caption(), c.text);
        // Exactly one of the three pictures may be visible for a choice, so the two that do not
        // belong to it are checked as hidden too.
        EXPECT_EQ(Form1->Image74->Visible(), c.item == 0);
        EXPECT_EQ(Form1->Image76->Visible(), c.item == 1);
        EXPECT_EQ(Form1->Image75->Visible(), c.item == 2);
        EXPECT_NEAR(ValueOf(Form1->Edit160->Text()), c.current, 0.005);
    }
}

const char* const kWidthNotAboveThickness = "Conductor width can't be less than or equal to conductor thickness";

// A refused width re-runs the cycle once with 1.5 x T; 1.5 x T itself is accepted.
TEST_F(FusingPanel, WidthNotAboveThicknessIsResetAndSolvedAgain)
{
    Open();
    // T = 0.7 + 1.4 mils.
    ExpectRefused({"2", &TForm1::Edit140, "2", kWidthNotAboveThickness, "3.15", 2});
    // The refused 2 became 1.5 x 2.1 = 3.15, and this area, 2.1 x 2.1 = 4.41, shows that the
    // result was computed from the replacement and not from the typed width.
    EXPECT_NEAR(ValueOf(Form1->Edit159->Text()), (3.15 - 1.05) * 2.1, 0.005);

    // 1 oz base and 1 oz plating: T = 2.8 exactly, so a typed 2.8 is equal and refused.
    User::ClickRadioItem(Form1->RadioGroup4, 2);
    EXPECT_EQ(Form1->Label56->Caption(), "2.80 mils");
    // A row holds a name, the box, the typed text, the expected message, the text left in the box
    // and the number of solve cycles. Here 2.8 is replaced by 1.5 x 2.8 = 4.2 in two cycles. The
    // next row types 4.2 itself, which passes in one cycle with no message.
    ExpectRefused({"2.8", &TForm1::Edit140, "2.8", kWidthNotAboveThickness, "4.2", 2});
    ExpectRefused({"4.2", &TForm1::Edit140, "4.2", "", "4.2", 1});
}

// The limit follows the displayed unit: 1.5 x 53 um is written as 0.0795 in millimetres and as
// 79.5 in micrometres. 0.05 lies below the thickness and 53 equals it, so both sides of "less than
// or equal" are covered.
TEST_F(FusingPanel, RefusedWidthInMetricUnits)
{
    Open();
    Metric();
    // T = 18 + 35 um.
    ExpectRefused({"0.05", &TForm1::Edit140, "0.05", kWidthNotAboveThickness, "0.0795", 2});
    Micrometres();
    ExpectRefused({"53", &TForm1::Edit140, "53", kWidthNotAboveThickness, "79.5", 2});
    ExpectRefused({"79.5", &TForm1::Edit140, "79.5", "", "79.5", 1});
}

const char* const kTimeRefused = "Fuse time can't be less than or equal to 0";
const char* const kMultiplierRefused = "Multiplier can't be less than 1";

// The table is registered while static objects are initialised, before any test runs. The order of
// its rows matters, because an accepted value stays in its box for the next row: "time 1" undoes
// the 4 and "multiplier 1 again" undoes the 2.
const RefusalTable& kTimeRefusals =
    AddRefusalTable({"FusingPanel",
                     "FuseCurrent1",
                     [](const RefusedInput&) {},
                     {
                         {"time 0", &TForm1::Edit153, "0", kTimeRefused, "1", 1},
                         {"time -2", &TForm1::Edit153, "-2", kTimeRefused, "1", 1},
                         {"time 4", &TForm1::Edit153, "4", "", "4", 1},
                         {"time 1", &TForm1::Edit153, "1", "", "1", 1},
                         {"multiplier 0.5", &TForm1::Edit337, "0.5", kMultiplierRefused, "1", 1},
                         {"multiplier 1", &TForm1::Edit337, "1", "", "1", 1},
                         {"multiplier 2", &TForm1::Edit337, "2", "", "2", 1},
                         {"multiplier 1 again", &TForm1::Edit337, "1", "", "1", 1},
                     }});

TEST_F(FusingPanel, FuseTimeAndMultiplierChecks)
{
    Open();
    const double base = ValueOf(Form1->Edit160->Text());
    // No re-run; the current as a factor of the base current.
    const double factors[] = {1, 1, 0.5, 1, 1, 1, 2, 1};
    // The factors are matched to the table rows by index. The assertion ends the test when a row
    // was added without a factor, before the loop could read past the end of the table.
    ASSERT_EQ(std::size(factors), kTimeRefusals.rows.size());
    for (std::size_t i = 0; i < std::size(factors); ++i) {
        const RefusedInput& c = kTimeRefusals.rows[i];
        // Refused input falls back to 1 and so gives factor 1. Time 4 halves the current and
        // multiplier 2 doubles it. Doubling also doubles the rounding error of the base, so the
        // difference can reach 0.00015, which the tolerance of 0.0002 below covers.
        const double factor = factors[i];
        SCOPED_TRACE(c.name);
        ExpectRefused(c);
        // Both texts are rounded to 0.0001.
        EXPECT_NEAR(ValueOf(Form1->Edit160->Text()), base * factor, 0.0002);
    }
}

TEST_F(FusingPanel, OneRunShowsAllThreeMessagesWidthFirst)
{
    Open();
    // Both bad values are typed without Enter, so nothing is solved until Enter in the width box
    // makes a single run meet all three.
    User::TypeInto(Form1->Edit153, "0");
    User::TypeInto(Form1->Edit337, "0.5");
    // The second cycle comes from the refused width. The message list still has three entries, so
    // neither cycle repeats a refusal that the other has already reported.
    EXPECT_EQ(EnterCycles(Form1->Edit140, "1"), 2);
    EXPECT_EQ(TakeMessages(),
              QStringList({"Conductor width can't be less than or equal to conductor thickness",
                           "Fuse time can't be less than or equal to 0", "Multiplier can't be less than 1"}));
    EXPECT_EQ(Form1->Edit140->Text(), "3.15");
    EXPECT_EQ(Form1->Edit153->Text(), "1");
    EXPECT_EQ(Form1->Edit337->Text(), "1");
}

TEST_F(FusingPanel, TextThatIsNoNumberStopsTheRun)
{
    Open();
    const QString current = Form1->Edit160->Text();
    const QString area = Form1->Edit159->Text();
    // The new width is valid and would change the area. Since the area has to stay as it was, the
    // test shows that a run stopped by an unreadable time writes no partial results.
    User::TypeInto(Form1->Edit140, "12");
    User::TypeAndEnter(Form1->Edit153, "abc");
    // A text that cannot be converted is reported as an error, separate from the range messages,
    // and the box is not reset to a default.
    EXPECT_EQ(TakeErrors(), QStringList{"'abc' is not a valid floating point value for Double type"});
    EXPECT_EQ(Form1->Edit160->Text(), current);
    EXPECT_EQ(Form1->Edit159->Text(), area);
}

TEST_F(FusingPanel, OnderdonkButtonOpensItsPage)
{
    Open();
    // The counter is compared with its value before the click, since opening the panel has already
    // run some cycles.
    const int cycles = Form1->SolveCycles;
    User::Click(Form1->Button17);
    EXPECT_EQ(TakeOpened(), QStringList{TForm1::FusingReferenceAddress()});
    EXPECT_TRUE(TForm1::FusingReferenceAddress().startsWith("https://"));
    EXPECT_EQ(Form1->SolveCycles, cycles) << "a link computes nothing";
}

}  // namespace
