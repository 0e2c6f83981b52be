// "Conductor Properties" as a user works it: type, press Enter, read the boxes and
// the messages, in imperial, metric, micrometre and decimal-comma modes.
#include <QRegularExpression>

#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "refusals.h"
#include "settings/options.h"

namespace {

// Drives the conductor calculator as a user does: Open starts the program on it and shows Form6,
// whose selectors the helpers click along with those on Form1, so Open (or StartOn with a table's
// prepare step) has to run before any helper. A click or Enter makes Form1 solve, and the tests
// then read the result texts, splitting "number unit" with Number and Unit. Messages gather in the
// fixture until TakeMessages or ExpectOnlyMessages looks at them. Parameterised suites derive from
// this class and add only their rows. Form1, Form6 and the temperature globals are shared state
// that a test changes directly.
class ConductorPanelTest : public ProgramTest {
protected:
    // The program on "Conductor Properties" with its defaults: imperial, rise 20 C, ambient 22 C,
    // 0.5 oz base with 1 oz plating on an external layer, 50 mils wide, etch factor 2:1.
    void Open(const QString& separator = QStringLiteral("."))
    {
        // The separator goes in at the start, so a test with a decimal comma has to pass it here
        // and cannot switch to it later through these helpers.
        StartOn(QStringLiteral("ConductorProperties1"), separator);
        Form6->Show();
        // Nothing may have been reported while starting; a message here would otherwise be counted
        // against the test's first input.
        ExpectOnlyMessages();
    }
    // What the Options window's current model choice does to this panel.
    static void ChooseIpcVersion(int item)
    {
        // Items: 0 is IPC-2152 with modifiers, 1 is IPC-2152 without them, 2 is IPC-2221A. The
        // click sets the choice in the Options window, and the call after it, with the same item,
        // brings the panel into line.
        User::ClickRadioItem(Form6->RadioGroup1, item);
        Form1->ShowCurrentModel(item);
    }
    // Items: 0 is 1:1, 1 is 2:1, 2 is None. The group is disabled while the panel solves for a
    // width, so a test that wants another factor then has to enable it first.
    static void ChooseEtch(int item) { User::ClickRadioItem(Form6->RadioGroup2, item); }
    static void ChooseMetric() { User::ClickRadioItem(Form1->RadioGroup6, 1); }
    // A click toggles the box, so a second call in one test would switch back to millimetres. The
    // tests call it after ChooseMetric.
    static void UseMicrons() { User::Click(Form6->CheckBox3); }
    static void ChooseMaterial(int item) { User::ChooseComboItem(Form1->ComboBox1, item); }
    // From here on Edit15 takes a current and Edit17 shows a width; item 0 of the same group turns
    // them back.
    static void SolveForWidth() { User::ClickRadioItem(Form1->RadioGroup8, 1); }

    // The number at the start of a result text, read with either separator.
    static double Number(const QString& text)
    {
        // Takes leading spaces, a sign, digits and one fraction with a point or a comma, and
        // ignores what follows: "2,10 mils" gives "2,10". "N/A" does not match; the check then
        // fails without ending the test, and the empty capture reads as 0.
        const auto m = QRegularExpression("^ *-?[0-9]+([.,][0-9]+)?").match(text);
        EXPECT_TRUE(m.hasMatch()) << text.toStdString();
        return m.captured(0).trimmed().replace(',', '.').toDouble();
    }
    // Everything after the first space: "103 Sq.mils" gives "Sq.mils". A text without a space,
    // such as "100%" or "N/A", gives an empty unit, and one that starts with a space gives the
    // number too, which is why the padded " 53 um" is compared whole.
    static QString Unit(const QString& text) { return text.section(' ', 1); }
};

// Positions in the material list of ComboBox1, not values; reordering that list would make the
// tests pick other materials.
constexpr int kFr4 = 0;       // material factor 0.98
constexpr int kIsolaP95 = 8;  // material factor 1.0

// Reference currents for the default conductor, one row per mode, worked by hand from the current
// formula as in the model's test.
struct CurrentCase {
    // Becomes the end of the test's name, so it has to be unique in the list and made of letters
    // and digits only.
    const char* name;
    // Items of the selectors as the helpers take them; layer is the item of RadioGroup3, 0
    // internal and 1 external.
    int ipc, etch, layer, material;
    double area;  // square mils
    // Half a unit of the last digit to which the reference area is given, so 103 allows 0.5 and
    // 34.8 allows 0.05.
    double areaTolerance;
    double amps;
};

// Adds the row to the fixture; each row starts a program of its own, so no choice leaks from one
// mode into the next.
class ConductorPanelCurrents : public ConductorPanelTest, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(ConductorPanelCurrents, ImperialReferenceResults)
{
    const CurrentCase c = GetParam();
    Open();
    // The selectors are set before the final Enter, so the results read below come from a solve
    // that sees all four choices together.
    ChooseMaterial(c.material);
    ChooseIpcVersion(c.ipc);
    ChooseEtch(c.etch);
    User::ClickRadioItem(Form1->RadioGroup3, c.layer);
    User::PressEnter(Form1->Edit15);
    EXPECT_EQ(Unit(Form1->Edit16->Text()), "Sq.mils");
    EXPECT_NEAR(Number(Form1->Edit16->Text()), c.area, c.areaTolerance);
    EXPECT_EQ(Unit(Form1->Edit17->Text()), "Amps");
    EXPECT_NEAR(Number(Form1->Edit17->Text()), c.amps, 0.005);
    EXPECT_EQ(TakeMessages(), QStringList());
}

// The areas follow from 50 mils of width and a thickness of 0.7 + 1.4 = 2.1 mils. With no etch
// factor that is 50 x 2.1 = 105; 2:1 takes off half the thickness squared, 105 - 2.205 = 102.8. An
// internal layer has no plating, so it is 0.7 mils thick: 35 - 0.245 = 34.755.
INSTANTIATE_TEST_SUITE_P(ConductorPanel, ConductorPanelCurrents,
                         ::testing::Values(CurrentCase{"WithoutModifiers2to1", 1, 1, 1, kFr4, 103, 0.5, 2.58},
                                           CurrentCase{"WithoutModifiersNone", 1, 2, 1, kFr4, 105, 0.005, 2.62},
                                           CurrentCase{"InternalLayer", 1, 1, 0, kFr4, 34.8, 0.05, 1.17},
                                           CurrentCase{"Ipc2221AExternal", 2, 1, 1, kFr4, 103, 0.5, 5.16},
                                           CurrentCase{"WithModifiersFactor1", 0, 1, 1, kIsolaP95, 103, 0.5, 3.80},
                                           CurrentCase{"WithModifiersFactor098", 0, 1, 1, kFr4, 103, 0.5, 3.72}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ConductorPanelTest, ElectricalResultsOfTheReferenceConductor)
{
    Open();
    ChooseIpcVersion(1);
    // The values hang together, which helps when one of them has to change: 2.58 A through 0.0083
    // Ohms drops 0.021 V and loses 2.58 x 2.58 x 0.0083 = 0.055 W, and 55 mW is 10 x log10(55) =
    // 17.4 dBm.
    const struct {
        TEdit* box;
        const char* unit;
        double value, tolerance;
    } rows[] = {
        {Form1->Edit20, "Ohms", 0.0083, 0.00005}, {Form1->Edit48, "Watts", 0.055, 0.0005},
        {Form1->Edit135, "dBm", 17.4, 0.05},      {Form1->Edit78, "Volts", 0.021, 0.0005},
        {Form1->Edit406, "Volts", 0.041, 0.0006}, {Form1->Edit129, "mils", 2.60, 0.005},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.box->objectName().toStdString());
        EXPECT_EQ(Unit(r.box->Text()), r.unit);
        EXPECT_NEAR(Number(r.box->Text()), r.value, r.tolerance);
    }
    // Counts the digits after the point of the number alone, since the tolerance above would also
    // accept a text with fewer or more decimals.
    EXPECT_EQ(Form1->Edit20->Text().section(' ', 0, 0).section('.', 1).size(), 5) << "five decimals";
    EXPECT_EQ(Form1->Edit78->Text().section(' ', 0, 0).section('.', 1).size(), 4) << "four decimals";
    EXPECT_EQ(Unit(Form1->Label72->Caption()), "A/mil2");
    // The current over the cross-section of one conductor: 2.58 / 102.8 = 0.025.
    EXPECT_NEAR(Number(Form1->Label72->Caption()), 0.025, 0.0005);
    EXPECT_EQ(Form1->Edit134->Text(), "100%");
    // The theme paints a shade of the colour given, so the painted colour is matched through
    // PaintedAs instead of being compared for equality.
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Edit134), QColor(0, 0, 128));
    EXPECT_EQ(Form1->Label56->Caption(), "2.10 mils");

    // A hundred times the frequency divides the depth in Edit129 by the root of 100: 2.60 mils
    // becomes 0.26. That is now less than the copper, so the percentage falls below 100, is
    // written with a space before the sign, and turns red.
    User::TypeAndEnter(Form1->Edit130, "100");
    EXPECT_NEAR(Number(Form1->Edit129->Text()), 0.26, 0.005);
    EXPECT_TRUE(Form1->Edit134->Text().endsWith(" %")) << Form1->Edit134->Text().toStdString();
    EXPECT_NEAR(Number(Form1->Edit134->Text()), 24.7, 0.06);
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Edit134), QColor(255, 0, 0));
}

TEST_F(ConductorPanelTest, MaterialLimitInTheDisplayUnit)
{
    Open();
    MaterialTg = 130;  // the status clock's tick takes it from the Tg box
    User::PressEnter(Form1->Edit15);
    // 130 x 1.8 + 32 = 266. The limit is also left in MaterialTgF, which the status clock's tick
    // compares with the loaded temperature.
    EXPECT_EQ(Form1->Label110->Caption(), "266.0F");
    EXPECT_DOUBLE_EQ(MaterialTgF, 266);
    // No Enter follows: the unit switch alone has to rewrite the label.
    ChooseMetric();
    EXPECT_EQ(Form1->Label110->Caption(), "130.0C");
}

TEST_F(ConductorPanelTest, LoadedTemperature)
{
    Open();
    ChooseIpcVersion(1);
    // The ambient box is in degrees C even in imperial mode while the result is in F: 25 x 1.8 +
    // 32 = 77, which a load of 0 has to show unchanged.
    User::TypeAndEnter(Form1->Edit2, "25");
    User::TypeAndEnter(Form1->Edit69, "0");
    EXPECT_EQ(Form1->Label320->Caption(), "77.0F") << "no load: the ambient temperature";
    User::TypeAndEnter(Form1->Edit69, "-1");
    EXPECT_EQ(Form1->Label320->Caption(), "N/A") << "a negative load has no temperature";
    // The stored value has to go back to 0 together with the label; a temperature left from an
    // earlier run would still be compared with the limit at the next tick.
    EXPECT_EQ(LoadedTemperatureF, 0);
    SolveForWidth();
    User::TypeAndEnter(Form1->Edit69, "5");
    EXPECT_EQ(Form1->Label320->Caption(), "N/A") << "solving for a width";
    EXPECT_EQ(LoadedTemperatureF, 0);
}

TEST_F(ConductorPanelTest, DecimalCommaShowsEachResultWithAComma)
{
    Open(",");
    ChooseIpcVersion(1);
    // Whole numbers are typed here, so the input reads the same under either separator and only
    // the output is under test.
    User::TypeAndEnter(Form1->Edit2, "25");
    User::TypeAndEnter(Form1->Edit69, "0");
    EXPECT_EQ(Form1->Label320->Caption(), "77,0F");
    // The comma belongs in the number only; replacing each point in the finished text would give
    // "Sq,mils".
    EXPECT_TRUE(Form1->Edit16->Text().endsWith(" Sq.mils")) << "the unit keeps its point";
    EXPECT_NEAR(Number(Form1->Edit16->Text()), 103, 0.5);
    EXPECT_TRUE(Form1->Edit16->Text().contains(','));
    EXPECT_NEAR(Number(Form1->Edit17->Text()), 2.58, 0.005);
    EXPECT_TRUE(Form1->Label72->Caption().contains(','));
    EXPECT_EQ(Form1->Edit134->Text(), "100%");
    EXPECT_EQ(Form1->Label56->Caption(), "2,10 mils");
}

TEST_F(ConductorPanelTest, MetricAndMicrometreReferenceResults)
{
    Open();
    ChooseIpcVersion(1);
    ChooseMetric();
    // 50 mils x 0.0254 = 1.27 mm.
    EXPECT_EQ(Form1->Edit15->Text(), "1.27");
    EXPECT_EQ(Form1->Edit57->Text(), "mm");
    // 2.1 mils are 53.34 um, shown as a whole number padded to three places, hence the leading
    // space.
    EXPECT_EQ(Form1->Label56->Caption(), " 53 um");
    // Worked from the rounded 0.053 mm, as the panel does, with 2:1 etching taking off half the
    // thickness: 1.2435 x 0.053 = 0.0659. The exact 0.05334 would not give this text, and the
    // rounding also explains the 2.57 A below against 2.58 in mils.
    const double area = (1.27 - 0.053 / 2) * 0.053;
    EXPECT_EQ(Form1->Edit16->Text(), QString::asprintf("%.4f Sq.mm", area));
    EXPECT_NEAR(Number(Form1->Edit17->Text()), 2.57, 0.005);
    EXPECT_EQ(Unit(Form1->Edit129->Text()), "um");
    // The 2.60 mils of the imperial test, in um: 2.60 x 25.4 = 66.0.
    EXPECT_NEAR(Number(Form1->Edit129->Text()), 66.0, 0.05);
    EXPECT_EQ(Unit(Form1->Label72->Caption()), "A/mm2");

    UseMicrons();
    EXPECT_EQ(Form1->Edit15->Text(), "1270");
    EXPECT_EQ(Form1->Edit57->Text(), "um");
    EXPECT_EQ(Form1->Label56->Caption(), " 53 um");
    EXPECT_EQ(Unit(Form1->Edit16->Text()), "Sq.um");
    // The factor 1e6 turns square millimetres into square micrometres; the tolerance leaves room
    // for a result printed to two decimals.
    EXPECT_NEAR(Number(Form1->Edit16->Text()), area * 1e6, 0.006);
    EXPECT_NEAR(Number(Form1->Edit17->Text()), 2.57, 0.005);
    User::TypeAndEnter(Form1->Edit130, "100");
    EXPECT_NEAR(Number(Form1->Edit129->Text()), 6.60, 0.005);
    EXPECT_EQ(TakeMessages(), QStringList());
}

struct WidthCase {
    // Item of the etch factor group, also used as the index for the test's name in EtchName.
    int etch;
    double mils;
};

class ConductorPanelWidths : public ConductorPanelTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ConductorPanelWidths, WidthForOneAmpere)
{
    Open();
    ChooseIpcVersion(1);
    SolveForWidth();
    Form6->RadioGroup2->SetEnabled(true);  // the group is locked on "None"; choose as if it were not
    ChooseEtch(GetParam().etch);
    // In this mode Edit15 holds the current, so this asks for the width that carries 1 A.
    User::TypeAndEnter(Form1->Edit15, "1");
    // The area depends on the current and not on the etch factor, so one value serves the three
    // rows; only the width needed to reach it differs.
    EXPECT_NEAR(Number(Form1->Edit16->Text()), 27.8, 0.05);
    EXPECT_EQ(Unit(Form1->Edit17->Text()), "mils");
    EXPECT_NEAR(Number(Form1->Edit17->Text()), GetParam().mils, 0.05);
    EXPECT_EQ(TakeMessages(), QStringList());
}

std::string EtchName(const ::testing::TestParamInfo<WidthCase>& info)
{
    // In the order of the group's items. The index is not checked, so a row's etch has to stay
    // between 0 and 2.
    static const char* const etch[] = {"Etch1to1", "Etch2to1", "EtchNone"};
    return etch[info.param.etch];
}

// The area over the 2.1 mil thickness is about 13.3 mils, the width without an etch factor.
// Etching 2:1 costs half the thickness, so 1.05 mils are added for 14.3; etching 1:1 costs the
// whole 2.1 for 15.4.
INSTANTIATE_TEST_SUITE_P(ConductorPanel, ConductorPanelWidths,
                         ::testing::Values(WidthCase{2, 13.3}, WidthCase{0, 15.4}, WidthCase{1, 14.3}), EtchName);

TEST_F(ConductorPanelTest, SolvingForWidthRelabelsLocksTheEtchFactorAndComesBack)
{
    Open();
    ChooseIpcVersion(1);
    // A width other than the default 50, so that the return to solving for a current shows whether
    // the typed value or the default comes back.
    User::TypeAndEnter(Form1->Edit15, "42");
    // SolveCycles runs on from the start of the program, so only the difference counts. The etch
    // factor stands at 2:1 here; forcing it to None is a real change and costs the first of the
    // three solves.
    const int before = Form1->SolveCycles;
    SolveForWidth();
    EXPECT_EQ(Form1->SolveCycles - before, 3) << "the etch factor's own solve, the relabelling's and the selector's";
    EXPECT_EQ(Form6->RadioGroup2->ItemIndex(), 2);
    EXPECT_FALSE(Form6->RadioGroup2->Enabled());
    EXPECT_EQ(Form1->Edit15->Text(), "10");
    EXPECT_EQ(Form1->Label17->Caption(), "Conductor Current");
    EXPECT_EQ(Form1->Label19->Caption(), "Conductor Width");
    EXPECT_EQ(Form1->Edit15->Hint(), "Enter the desired amperage of the conductor.");
    EXPECT_EQ(Form1->Edit57->Text(), "Amps");
    // The unit box moves left to 493 for "Amps" and has to be back at 508 once it shows "mils"
    // again.
    EXPECT_EQ(Form1->Edit57->Left(), 493);
    EXPECT_EQ(Form1->Edit57->Width(), 50);
    EXPECT_TRUE(Form1->Label339->Visible());
    EXPECT_EQ(Form1->Label340->Caption(), "to None for accuracy.");
    // These have no meaning while the load current is the input, and have to vanish together.
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->Label405, Form1->Edit69, Form1->Edit407, Form1->Label53,
                                                      Form1->Edit406})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    User::ClickRadioItem(Form1->RadioGroup8, 0);
    EXPECT_EQ(Form1->Edit15->Text(), "50") << "the typed width is not brought back";
    // The group is unlocked again but keeps None: the switch does not restore the 2:1 chosen
    // before it. That is what makes the second switch below cheaper by one solve.
    EXPECT_EQ(Form6->RadioGroup2->ItemIndex(), 2);
    EXPECT_TRUE(Form6->RadioGroup2->Enabled());
    EXPECT_EQ(Form1->Edit57->Text(), "mils");
    EXPECT_EQ(Form1->Edit57->Left(), 508);
    EXPECT_FALSE(Form1->Label339->Visible());
    EXPECT_TRUE(Form1->Edit69->isVisible());

    const int again = Form1->SolveCycles;
    SolveForWidth();
    EXPECT_EQ(Form1->SolveCycles - again, 2) << "the etch factor already is None: its handler does not run";
}

TEST_F(ConductorPanelTest, MetricWidthForOneAmpere)
{
    Open();
    ChooseIpcVersion(1);
    ChooseMetric();
    SolveForWidth();
    User::TypeAndEnter(Form1->Edit15, "1");
    EXPECT_EQ(Unit(Form1->Edit16->Text()), "Sq.mm");
    // One square millimetre is about 1550 square mils, so 27.8 square mils are 0.0179.
    EXPECT_NEAR(Number(Form1->Edit16->Text()), 27.8 / 1550, 0.0001);
    EXPECT_EQ(Unit(Form1->Edit17->Text()), "mm");
    // The 13.3 mils of the imperial test without an etch factor: 13.3 x 0.0254 = 0.34 mm.
    EXPECT_NEAR(Number(Form1->Edit17->Text()), 0.34, 0.005);
    // With micrometres the box keeps its current and the cross-section shows square micrometres.
    UseMicrons();
    EXPECT_EQ(Form1->Edit15->Text(), "1");
    EXPECT_EQ(Form1->Edit57->Text(), "Amps");
    EXPECT_EQ(Unit(Form1->Edit16->Text()), "Sq.um");
    EXPECT_EQ(Unit(Form1->Edit17->Text()), "mm");
    ChooseIpcVersion(2);
    EXPECT_EQ(Unit(Form1->Edit16->Text()), "Sq.mm") << "IPC-2221A keeps square millimetres";
    User::ClickRadioItem(Form1->RadioGroup8, 0);
    // Back to a width, the box takes the default again, in the unit now chosen: 50 mils are 1270
    // um.
    EXPECT_EQ(Form1->Edit15->Text(), "1270");
    EXPECT_EQ(Form1->Edit57->Text(), "um");
}

TEST_F(ConductorPanelTest, ComputedWidthBelowTheThickness)
{
    Open();
    ChooseIpcVersion(1);
    SolveForWidth();
    User::TypeAndEnter(Form1->Edit15, "0.05");
    // A computed width is only reported on. A typed width below the thickness is replaced and
    // solved again, but here the box holds a current, so there is no width to put back.
    EXPECT_EQ(TakeMessages(), QStringList{"Conductor width is less than conductor thickess"});
    EXPECT_EQ(Form1->Edit15->Text(), "0.05") << "nothing is reset";
}

// Refused inputs: message, reset text, and the run goes on with the value put back.
const RefusalTable& kRefusals =
    AddRefusalTable({"ConductorPanel",
                     "ConductorProperties1",
                     [](const RefusedInput& c) {
                         // Form6 carries the micrometre check box, so it is shown before the row's
                         // units are chosen. The last number of a row picks them: 0 for mils, 1
                         // for millimetres, 2 for micrometres.
                         Form6->Show();
                         ChooseUnitsOf(c);
                         // the plane distance is checked only with a plane
                         User::ClickRadioItem(Form1->RadioGroup2, 1);
                     },
                     {
                         RefusedInput{"LongImperial", &TForm1::Edit18, "2000000",
                                      "Max conductor length can't be greater than 1200000mils", "1200000", 1, ".", 0},
                         RefusedInput{"ShortImperial", &TForm1::Edit18, "0.5",
                                      "Minimum conductor length can't be less than 1mil", "1", 1, ".", 0},
                         RefusedInput{"LongMetric", &TForm1::Edit18, "30481",
                                      "Max conductor length can't be greater than 30480mm", "30480", 1, ".", 1},
                         RefusedInput{"LongMicrons", &TForm1::Edit18, "30480001",
                                      "Max conductor length can't be greater than 30480000um", "30480000", 1, ".", 2},
                         RefusedInput{"ShortMetric", &TForm1::Edit18, "0.02",
                                      "Minimum conductor length can't be less than 0.0254mm", "0.0254", 1, ".", 1},
                         RefusedInput{"ShortMetricComma", &TForm1::Edit18, "0,02",
                                      "Minimum conductor length can't be less than 0,0254mm", "0,0254", 1, ",", 1},
                         RefusedInput{"ShortMicrons", &TForm1::Edit18, "25",
                                      "Minimum conductor length can't be less than 25.4um", "25.4", 1, ".", 2},
                         RefusedInput{"ShortMicronsComma", &TForm1::Edit18, "25",
                                      "Minimum conductor length can't be less than 25,4um", "25,4", 1, ",", 2},
                         RefusedInput{"BoardImperial", &TForm1::Edit126, "0.5", "PCB Thickness can't be less than 1mil",
                                      "1", 1, ".", 0},
                         RefusedInput{"BoardMetric", &TForm1::Edit126, "0.01",
                                      "PCB Thickness can't be less than 0.0254mm", "0.0254", 1, ".", 1},
                         RefusedInput{"BoardMetricComma", &TForm1::Edit126, "0,01",
                                      "PCB Thickness can't be less than 0,0254mm", "0,0254", 1, ",", 1},
                         RefusedInput{"BoardMicrons", &TForm1::Edit126, "10", "PCB Thickness can't be less than 25.4um",
                                      "25.4", 1, ".", 2},
                         RefusedInput{"BoardMicronsComma", &TForm1::Edit126, "10",
                                      "PCB Thickness can't be less than 25,4um", "25,4", 1, ",", 2},
                         RefusedInput{"PlaneImperial", &TForm1::Edit132, "0.5",
                                      "Plane distance can't be less than 1mil", "1", 1, ".", 0},
                         RefusedInput{"PlaneMetric", &TForm1::Edit132, "0.01",
                                      "Plane distance can't be less than 0.0254mm", "0.0254", 1, ".", 1},
                         RefusedInput{"PlaneMetricComma", &TForm1::Edit132, "0,01",
                                      "Plane distance can't be less than 0,0254mm", "0,0254", 1, ",", 1},
                         RefusedInput{"PlaneMicrons", &TForm1::Edit132, "10",
                                      "Plane distance can't be less than 25.4um", "25.4", 1, ".", 2},
                         RefusedInput{"PlaneMicronsComma", &TForm1::Edit132, "10",
                                      "Plane distance can't be less than 25,4um", "25,4", 1, ",", 2},
                     }});

// Runs the rows of kRefusals, so a new limit is tested by adding a row there, with no new test
// body.
class ConductorPanelChecks : public ConductorPanelTest, public ::testing::WithParamInterface<RefusedInput> {};

TEST_P(ConductorPanelChecks, MessageAndReset)
{
    const RefusedInput& c = GetParam();
    // Started with StartOn and not Open, because showing Form6 and choosing the units is the
    // table's prepare step.
    StartOn(QString::fromLatin1(kRefusals.calculator), c.separator);
    kRefusals.prepare(c);
    ExpectOnlyMessages();
    // Passed as a function so that the texts are read when ExpectRefused calls it, not before the
    // refused value has been typed.
    ExpectRefused(c, [] {
        QStringList texts;
        for (TEdit* r : {Form1->Edit16, Form1->Edit17, Form1->Edit20, Form1->Edit48, Form1->Edit78, Form1->Edit406})
            texts << r->Text();
        return texts << Form1->Label72->Caption() << Form1->Label320->Caption();
    });
}

INSTANTIATE_TEST_SUITE_P(ConductorPanel, ConductorPanelChecks, ::testing::ValuesIn(kRefusals.rows), NameOf);

TEST_F(ConductorPanelTest, RefusedLengthComputesWithTheBoxAsPutBack)
{
    Open();
    ChooseIpcVersion(1);
    // The default length is 1000 mils, so the resistance shown scales by length / 1000 in the
    // checks below.
    const double reference = Number(Form1->Edit20->Text());  // 1000 mils
    User::TypeAndEnter(Form1->Edit18, "2000000");
    EXPECT_EQ(Form1->Edit18->Text(), "1200000");
    // 1200000 / 1000 = 1200. The reference is read back at five decimals, about 0.0083 give or
    // take 0.000005, which is 0.06 % and up to 0.7 in the ratio; hence the tolerance of 1.
    EXPECT_NEAR(Number(Form1->Edit20->Text()) / reference, 1200, 1);
    ExpectOnlyMessages({"Max conductor length can't be greater than 1200000mils"});
    // A negative length computed as typed gave negative resistance and power.
    User::TypeAndEnter(Form1->Edit18, "-5");
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum conductor length can't be less than 1mil"});
    EXPECT_EQ(Form1->Edit18->Text(), "1");
    for (TEdit* r : {Form1->Edit20, Form1->Edit48, Form1->Edit78}) {
        EXPECT_FALSE(r->Text().startsWith('-')) << r->Text().toStdString();
    }
    // The true value is 0.0000083, but five decimals show 0.00001. The tolerance is a little over
    // half of the last digit so that this rounding passes.
    EXPECT_NEAR(Number(Form1->Edit20->Text()), reference / 1000, 0.000006) << "the resistance of 1 mil";
}

TEST_F(ConductorPanelTest, HiddenParallelCountIsCheckedToo)
{
    Open();
    // Set from code, since without parallel conductors the count box is hidden from the user.
    // Enter in another box still checks it.
    Form1->Edit128->SetText("1");
    User::PressEnter(Form1->Edit15);
    EXPECT_EQ(TakeMessages(), QStringList{"Parallel conductor count can't be less than 2"});
    EXPECT_EQ(Form1->Edit128->Text(), "2");
}

// Equality is refused as well, as the rows below show: 2.8 mils on copper of 1.4 + 1.4 = 2.8 mils
// becomes 1.5 x 2.8 = 4.2. In micrometres the replacement of 105 is 1.5 x 70.
const char* const kWidthNotAboveThickness = "Conductor width can't be less than or equal to conductor thickness";

// Width not above the copper thickness: message, 1.5 x thickness, one nested solve with the same results.
const RefusalTable& kWidthRefusals = AddRefusalTable(
    {"ConductorPanelWidth",
     "ConductorProperties1",
     [](const RefusedInput& c) {
         Form6->Show();
         ChooseUnitsOf(c);
         // 1 oz base with 1 oz plating: an exact thickness. (Chosen from code: items refilled while
         // their group was disabled do not take clicks yet.)
         Form1->RadioGroup4->SetItemIndex(2);
     },
     {RefusedInput{"MilsPoint", &TForm1::Edit15, "2.8", kWidthNotAboveThickness, "4.2", 2},
      RefusedInput{"MilsComma", &TForm1::Edit15, "2,8", kWidthNotAboveThickness, "4,2", 2, ","},
      RefusedInput{"MicrometresPoint", &TForm1::Edit15, "50", kWidthNotAboveThickness, "105", 2, ".", 2}}});

// Kept apart from ConductorPanelChecks because putting a width back solves a second time inside
// the first solve, so its rows expect 2 cycles where the others expect 1.
class ConductorPanelWidthReset : public ConductorPanelTest, public ::testing::WithParamInterface<RefusedInput> {};

TEST_P(ConductorPanelWidthReset, CorrectsAndSolvesOnceMore)
{
    const RefusedInput& c = GetParam();
    StartOn(QString::fromLatin1(kWidthRefusals.calculator), c.separator);
    // Also sets the copper to 1 oz on 1 oz, without which the thickness would be 2.1 mils and
    // neither 2.8 nor its replacement 4.2 would fit.
    kWidthRefusals.prepare(c);
    ExpectOnlyMessages();
    ExpectRefused(c, [] { return QStringList{Form1->Edit17->Text()}; });
}

INSTANTIATE_TEST_SUITE_P(ConductorPanel, ConductorPanelWidthReset, ::testing::ValuesIn(kWidthRefusals.rows), NameOf);

TEST_F(ConductorPanelTest, DefaultThicknessIsSlightlyBelowTwoPointOne)
{
    // 0.7 + 1.4 mils is a little less than 2.1: a typed 2.1 passes the width check.
    Open();
    User::TypeAndEnter(Form1->Edit15, "2.1");
    EXPECT_EQ(TakeMessages(), QStringList());
    // 2.09 is below the thickness by more than rounding, so it is refused and replaced by 1.5 x
    // 2.1 = 3.15.
    User::TypeAndEnter(Form1->Edit15, "2.09");
    EXPECT_EQ(TakeMessages(), QStringList{"Conductor width can't be less than or equal to conductor thickness"});
    EXPECT_EQ(Form1->Edit15->Text(), "3.15");
}

TEST_F(ConductorPanelTest, ParallelConductorsWithModifiers)
{
    Open();
    ChooseMaterial(kIsolaP95);
    // Without an etch factor one conductor is exactly 50 x 2.1 = 105 square mils, which keeps the
    // expected numbers plain: the total of 1680 is 16 x 105.
    ChooseEtch(2);
    User::ClickRadioItem(Form1->RadioGroup15, 1);
    EXPECT_EQ(Form1->Label18->Caption(), "Total Cross Section");
    EXPECT_TRUE(Form1->Edit128->isVisible());
    EXPECT_EQ(Form1->Edit16->Text(), "1680.00 Sq.mils");
    EXPECT_NEAR(Number(Form1->Edit17->Text()), 1.20, 0.005);
    // A little less than the 0.0083 of the 2:1 conductor, since the area grew from 102.8 to 105:
    // 0.0083 x 102.8 / 105 = 0.0081.
    EXPECT_NEAR(Number(Form1->Edit20->Text()), 0.0081, 0.00005) << "one conductor's resistance";
    // One conductor's current over one conductor's cross-section.
    EXPECT_NEAR(Number(Form1->Label72->Caption()), Number(Form1->Edit17->Text()) / 105, 0.00005);
}

// The default current model in metric units follows the width typed, and gives the current of
// the same conductor worked in mils (manual copper: 1 mil base and 1 mil plating, 25.4 um each).
TEST_F(ConductorPanelTest, MetricCurrentWithModifiersFollowsTheWidth)
{
    Open();
    ASSERT_EQ(Form6->RadioGroup1->ItemIndex(), 0) << "IPC-2152 with modifiers";
    User::Click(Form6->CheckBox1);
    ASSERT_TRUE(Form6->CheckBox1->Checked());
    // Typed without Enter: the solve that reads both copper boxes comes with the first width
    // entered below.
    User::TypeInto(Form1->Edit136, "1");
    User::TypeInto(Form1->Edit138, "1");
    QStringList imperial;
    for (const char* mils : {"50", "100"}) {
        User::TypeAndEnter(Form1->Edit15, QString::fromLatin1(mils));
        imperial << Form1->Edit17->Text();
    }
    // Guards the comparison at the end. If both widths gave the same current, equal lists would
    // not show that the width is followed.
    ASSERT_NE(imperial[0], imperial[1]);
    ChooseMetric();
    ASSERT_EQ(Form1->Edit136->Text(), "25.4");
    ASSERT_EQ(Form1->Edit138->Text(), "25.4");
    QStringList metric;
    // The same widths as above, 50 and 100 mils, times 0.0254.
    for (const char* mm : {"1.27", "2.54"}) {
        User::TypeAndEnter(Form1->Edit15, QString::fromLatin1(mm));
        metric << Form1->Edit17->Text();
    }
    // The texts have to match exactly. This works because 25.4 um is exactly 1 mil; the default
    // copper, rounded to 53 um, gives a slightly different current in metric units.
    EXPECT_EQ(metric, imperial);
    EXPECT_EQ(TakeMessages(), QStringList());
}

TEST_F(ConductorPanelTest, ValuesWithoutAResultReadNotApplicable)
{
    Open();
    User::ClickRadioItem(Form1->RadioGroup15, 1);
    ExpectOnlyMessages();
    const int before = Form1->SolveCycles;
    User::TypeAndEnter(Form1->Edit128, "0");
    EXPECT_EQ(TakeMessages(), QStringList{"Parallel conductor count can't be less than 2"});
    // One solve: the count is put back and used within the same run, unlike a refused width, which
    // starts a nested one.
    EXPECT_EQ(Form1->SolveCycles - before, 1);
    EXPECT_EQ(Form1->Edit128->Text(), "2");
    const QString current = Form1->Edit17->Text();
    EXPECT_NE(current, "N/A") << "the count put back, 2, computes in the same run";
    // A solve started from a box that already reads 2 gives the same current, so the run before it
    // did compute with 2 and not with the 0 typed.
    User::PressEnter(Form1->Edit128);
    EXPECT_EQ(Form1->Edit17->Text(), current);

    // At a frequency of 0 the depth has no finite value, and the percentage that depends on it
    // goes with it.
    User::TypeAndEnter(Form1->Edit130, "0");
    EXPECT_EQ(Form1->Edit129->Text(), "N/A");
    EXPECT_EQ(Form1->Edit134->Text(), "N/A");

    ChooseIpcVersion(1);
    SolveForWidth();
    // No current needs no width. The message for a width below the thickness comes, and what would
    // divide by that width has to read N/A.
    User::TypeAndEnter(Form1->Edit15, "0");
    EXPECT_EQ(TakeMessages(), QStringList{"Conductor width is less than conductor thickess"});
    for (TEdit* box : {Form1->Edit20, Form1->Edit48, Form1->Edit135, Form1->Edit78, Form1->Edit406})
        EXPECT_EQ(box->Text(), "N/A") << box->objectName().toStdString();
    EXPECT_EQ(Form1->Label72->Caption(), "N/A");
    // Includes boxes that may still show a number; whatever they show, it must not be a printed
    // infinity or not-a-number.
    for (TEdit* box : {Form1->Edit16, Form1->Edit17, Form1->Edit20, Form1->Edit129})
        EXPECT_FALSE(box->Text().contains("INF") || box->Text().contains("NAN")) << box->Text().toStdString();
}

TEST_F(ConductorPanelTest, SketchFollowsParallelPlaneAndLayer)
{
    // Open leaves IPC-2152 with modifiers chosen, which the test needs: the IPC-2221A choice
    // disables both the parallel and the plane group.
    Open();
    // All eight combinations of three two-way choices, each with a picture of its own. The
    // pictures are pointers to members, so that the list of all of them can be walked for one
    // form.
    const struct {
        int parallel, plane, layer;
        TImage* TForm1::*image;
    } cases[] = {
        {0, 0, 0, &TForm1::Image51}, {0, 0, 1, &TForm1::Image49}, {0, 1, 0, &TForm1::Image52},
        {0, 1, 1, &TForm1::Image15}, {1, 0, 0, &TForm1::Image54}, {1, 0, 1, &TForm1::Image50},
        {1, 1, 0, &TForm1::Image53}, {1, 1, 1, &TForm1::Image3},
    };
    TImage* TForm1::*const all[] = {&TForm1::Image51, &TForm1::Image49, &TForm1::Image52, &TForm1::Image15,
                                    &TForm1::Image54, &TForm1::Image50, &TForm1::Image53, &TForm1::Image3};
    for (const auto& c : cases) {
        User::ClickRadioItem(Form1->RadioGroup15, c.parallel);
        User::ClickRadioItem(Form1->RadioGroup2, c.plane);
        User::ClickRadioItem(Form1->RadioGroup3, c.layer);
        // Checking all eight, not just the expected one, also catches a picture left visible from
        // the case before.
        for (auto image : all)
            EXPECT_EQ((Form1->*image)->Visible(), image == c.image)
                << (Form1->*image)->objectName().toStdString() << " for " << c.parallel << c.plane << c.layer;
    }
    // The loop ends with parallel, plane and external chosen, so taking the plane away has to lead
    // from Image3 to Image50.
    User::ClickRadioItem(Form1->RadioGroup2, 0);
    EXPECT_TRUE(Form1->Image50->Visible());
    EXPECT_FALSE(Form1->Image3->Visible());
}

TEST_F(ConductorPanelTest, PlaneAndLayerSelectorsSetTheirControls)
{
    Open();
    EXPECT_FALSE(Form1->RadioGroup5->Enabled());
    User::ClickRadioItem(Form1->RadioGroup2, 1);
    EXPECT_TRUE(Form1->RadioGroup5->Enabled());
    EXPECT_TRUE(Form1->Edit132->isVisible());
    EXPECT_TRUE(Form1->Label37->isVisible());
    // The switch takes the plane group's state from the plane choice.
    User::ChooseMenu("FuseCurrent1");
    // Leaving the calculator and coming back must not lose the plane group's enabled state while a
    // plane is chosen.
    User::ChooseMenu("ConductorProperties1");
    EXPECT_TRUE(Form1->RadioGroup5->Enabled());
    User::ClickRadioItem(Form1->RadioGroup2, 0);
    EXPECT_FALSE(Form1->RadioGroup5->Enabled());
    EXPECT_FALSE(Form1->Edit133->isVisible());

    User::ClickRadioItem(Form1->RadioGroup3, 0);
    EXPECT_FALSE(Form1->RadioGroup1->Enabled()) << "internal conductors carry no plating";
    // Only the 0.5 oz base is left: 2.10 - 1.40 = 0.70 mils.
    EXPECT_EQ(Form1->Label56->Caption(), "0.70 mils");
    User::ClickRadioItem(Form1->RadioGroup3, 1);
    EXPECT_TRUE(Form1->RadioGroup1->Enabled());
}

TEST_F(ConductorPanelTest, PlaneModifierOfATwoOuncePlane)
{
    Open();
    ChooseMaterial(kIsolaP95);
    // The checks below are ratios to this current, so they test the plane's modifier alone and not
    // the current formula.
    const double noPlane = Number(Form1->Edit17->Text());
    User::ClickRadioItem(Form1->RadioGroup2, 1);
    Form1->RadioGroup5->SetItemIndex(1);  // 2 oz plane (see above: refilled items)
    User::TypeAndEnter(Form1->Edit132, "10");
    EXPECT_NEAR(Number(Form1->Edit17->Text()) / noPlane, 1.59, 0.001);
    // The modifier goes in steps: 10 mils still counts as the farther range with 1.59, and
    // anything just below it takes 1.63.
    User::TypeAndEnter(Form1->Edit132, "9.99");
    EXPECT_NEAR(Number(Form1->Edit17->Text()) / noPlane, 1.63, 0.001);
    User::TypeAndEnter(Form1->Edit132, "150");
    EXPECT_NEAR(Number(Form1->Edit17->Text()) / noPlane, 1.24, 0.001);
}

TEST_F(ConductorPanelTest, DirectCurrentSwitchesTheFrequencyOff)
{
    Open();
    // Not the default frequency, so the test can tell a depth kept from before (100 MHz) from one
    // computed anew when DC is switched off (1 MHz).
    User::TypeAndEnter(Form1->Edit130, "100");
    const QString depth = Form1->Edit129->Text();
    const QString current = Form1->Edit17->Text();
    int before = Form1->SolveCycles;
    User::Click(Form1->CheckBox1);
    EXPECT_EQ(Form1->SolveCycles, before) << "nothing shown would change";
    EXPECT_EQ(Form1->Edit130->Text(), "DC");
    EXPECT_FALSE(Form1->Edit130->Enabled());
    EXPECT_EQ(Form1->Edit131->Text(), "");
    EXPECT_FALSE(Form1->Edit129->isVisible());
    EXPECT_FALSE(Form1->Label239->isVisible());
    // The box now holds "DC", which is no number; reading it in this solve would raise an error.
    // The depth, hidden by now, keeps its last text.
    User::PressEnter(Form1->Edit15);
    EXPECT_EQ(TakeErrors(), QStringList()) << "the frequency box is not read";
    EXPECT_EQ(Form1->Edit17->Text(), current);
    EXPECT_EQ(Form1->Edit129->Text(), depth);
    before = Form1->SolveCycles;
    User::Click(Form1->CheckBox1);
    // Leaving DC does solve, because the frequency returns as 1 MHz and not as the 100 typed
    // before, and the depth has to follow it.
    EXPECT_EQ(Form1->SolveCycles - before, 1);
    EXPECT_EQ(Form1->Edit130->Text(), "1");
    EXPECT_EQ(Form1->Edit131->Text(), "MHz");
    EXPECT_TRUE(Form1->Edit129->isVisible());
    EXPECT_NEAR(Number(Form1->Edit129->Text()), 2.60, 0.005);
}

TEST_F(ConductorPanelTest, CurrentModelTextsAndHelp)
{
    Open();
    EXPECT_EQ(Form1->Label243->Caption(), "IPC-2152 with modifiers mode");
    EXPECT_EQ(Form1->Label126->Caption(), "2:1");
    EXPECT_TRUE(Form1->Image73->Visible());
    EXPECT_FALSE(Form1->RadioGroup8->Enabled());
    // The button stands in for the disabled group and tells why it is locked; it disappears with a
    // model that allows solving for a width.
    User::Click(Form1->BitBtn1);
    EXPECT_EQ(TakeMessages(), QStringList{"This selection is only enabled for the IPC-2152 Without Modifiers and the "
                                          "IPC-2221 options. See Program Options to change settings."});

    // Parallel conductors are chosen first, so the change of model below has something to undo.
    User::ClickRadioItem(Form1->RadioGroup15, 1);
    ChooseIpcVersion(2);
    EXPECT_EQ(Form1->Label243->Caption(), "IPC-2221 mode");
    EXPECT_FALSE(Form1->BitBtn1->Visible());
    EXPECT_TRUE(Form1->RadioGroup8->Enabled());
    EXPECT_EQ(Form1->RadioGroup15->ItemIndex(), 0) << "without modifiers there are no parallel conductors";
    EXPECT_FALSE(Form1->RadioGroup15->Enabled());
    EXPECT_FALSE(Form1->Edit128->isVisible());
    EXPECT_FALSE(Form1->Edit126->Enabled());
    EXPECT_FALSE(Form1->RadioGroup2->Enabled());

    // Going back to the model with modifiers while solving for a width has to end that mode too,
    // with the default width of 50 in the box again.
    SolveForWidth();
    ChooseIpcVersion(0);
    EXPECT_EQ(Form1->RadioGroup8->ItemIndex(), 0);
    EXPECT_FALSE(Form1->RadioGroup8->Enabled());
    EXPECT_EQ(Form1->Edit15->Text(), "50");
    EXPECT_TRUE(Form1->Edit126->Enabled());

    // Called directly, without a click in the Options window: the text and the picture follow the
    // argument.
    Form1->ShowEtchFactor(0);
    EXPECT_EQ(Form1->Label126->Caption(), "1:1");
    EXPECT_TRUE(Form1->Image68->Visible());
    EXPECT_FALSE(Form1->Image73->Visible());
    EXPECT_FALSE(Form1->Image69->Visible());
}

TEST_F(ConductorPanelTest, EtchFactorChoiceShowsItsTextAndPictureOnThePanel)
{
    Open();
    struct Case {
        int item;
        const char* text;
        TImage* TForm1::*shown;
    };
    // The program starts at 2:1, so this order makes each row a real change and ends on the item
    // it started from.
    const Case cases[] = {{2, "None", &TForm1::Image69}, {0, "1:1", &TForm1::Image68}, {1, "2:1", &TForm1::Image73}};
    TImage* TForm1::*const all[] = {&TForm1::Image68, &TForm1::Image73, &TForm1::Image69};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ChooseEtch(c.item);
        User::ChooseMenu("ConductorProperties1");  // the switch writes them from the Options window's choice
        EXPECT_EQ(Form1->Label126->Caption(), c.text);
        for (auto image : all)
            EXPECT_EQ((Form1->*image)->Visible(), image == c.shown) << (Form1->*image)->objectName().toStdString();
    }
}

TEST_F(ConductorPanelTest, ParallelChoiceShowsTheCountAndItsCaption)
{
    Open();
    // Starts from a single conductor, so each step is a change: shown, hidden, and shown once
    // more.
    for (int item : {1, 0, 1}) {
        SCOPED_TRACE(item);
        User::ClickRadioItem(Form1->RadioGroup15, item);
        EXPECT_EQ(Form1->Label236->Visible(), item == 1);
        EXPECT_EQ(Form1->Edit128->Visible(), item == 1);
        EXPECT_EQ(Form1->Label18->Caption(), item == 1 ? "Total Cross Section" : "Conductor Cross Section");
    }
}

TEST_F(ConductorPanelTest, UnitSwitchResetsOrConvertsTheFirstBox)
{
    Open();
    ChooseIpcVersion(1);
    User::TypeAndEnter(Form1->Edit18, "500");
    ChooseMetric();
    EXPECT_EQ(Form1->Edit15->Text(), "1.27") << "a width in mils is not carried over";
    // 500 mils x 0.0254 = 12.7 mm. The length is converted both ways and returns to 500 below,
    // without drift.
    EXPECT_EQ(Form1->Edit18->Text(), "12.7");
    EXPECT_EQ(Form1->Edit58->Text(), "mm");
    EXPECT_EQ(Form1->Edit127->Text(), "mm");
    User::TypeAndEnter(Form1->Edit15, "1");
    User::ClickRadioItem(Form1->RadioGroup6, 0);
    // Towards mils the typed width is converted: 1 / 0.0254 = 39.37.
    EXPECT_EQ(Form1->Edit15->Text(), "39.37");
    EXPECT_EQ(Form1->Edit57->Text(), "mils");
    EXPECT_EQ(Form1->Edit18->Text(), "500");

    SolveForWidth();
    User::TypeAndEnter(Form1->Edit15, "3");
    ChooseMetric();
    // The box holds a current now, which has no length unit to convert; the switch puts the
    // default of 10 A in place of the 3 typed.
    EXPECT_EQ(Form1->Edit15->Text(), "10");
    EXPECT_EQ(Form1->Edit57->Text(), "Amps");
}

TEST_F(ConductorPanelTest, EnterSolvesInEveryInputAndOnlyIsSwallowedOnDc)
{
    Open();
    // The parallel count and the plane distance are shown only with these choices, and the loop
    // below has to press Enter in both boxes.
    User::ClickRadioItem(Form1->RadioGroup15, 1);
    User::ClickRadioItem(Form1->RadioGroup2, 1);
    for (TEdit* box : {Form1->Edit15, Form1->Edit18, Form1->Edit69, Form1->Edit126, Form1->Edit128, Form1->Edit130,
                       Form1->Edit132}) {
        const QString text = box->Text();
        const int before = Form1->SolveCycles;
        User::PressEnter(box);
        // Exactly one solve for each Enter; the text check after it makes sure that the defaults
        // are accepted as they stand.
        EXPECT_EQ(Form1->SolveCycles - before, 1) << box->objectName().toStdString();
        EXPECT_EQ(box->Text(), text);
    }
    const int before = Form1->SolveCycles;
    // Enter on the DC box must neither solve nor tick it, since ticking would replace the
    // frequency with "DC".
    Form1->CheckBox1->setFocus();
    User::PressEnter(Form1->CheckBox1);
    EXPECT_EQ(Form1->SolveCycles, before);
    EXPECT_FALSE(Form1->CheckBox1->Checked());
}

}  // namespace
