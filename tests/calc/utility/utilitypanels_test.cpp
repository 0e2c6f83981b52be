// "Thermal Management", "PDN Calculator", "PPM-XTAL Calculator" and "XL-XC
// Reactance" as a user drives them, with their messages, in every units and
// decimal mode.
#include <QTest>

#include "app/form1.h"
#include "fixture.h"
#include "refusals.h"
#include "gui/shell.h"
#include "settings/options.h"

namespace {

// Base of the fixtures for the four panels. A test opens its calculator with Start, which takes
// the name of the menu entry and the decimal separator, and then works on the boxes of Form1.
class UtilityPanel : public ProgramTest {
protected:
    void Start(const char* menu, const QString& separator = ".") { StartOn(QString::fromLatin1(menu), separator); }
};

// ---------------------------------------------------------------- Thermal Management

class ThermalPanel : public UtilityPanel {};

// The panel has two results, for the device and for the heat sink, which share the ambient box.
// The steps build on each other: what an earlier step left in a box is used by the later ones.
TEST_F(ThermalPanel, JunctionTemperaturesAboveTheAmbient)
{
    Start("ThermalManagement1");
    // 15 degrees above the ambient of 22, and 125 above it for the heat sink.
    EXPECT_EQ(Form1->Edit119->Text(), "37.000 °C");
    EXPECT_EQ(Form1->Edit123->Text(), "147.000 °C");
    EXPECT_FALSE(Form1->RadioGroup6->isEnabled());
    EXPECT_TRUE(Form1->Edit2->isEnabled());

    // The first text is only set; the Enter in the second box is what solves with both. With a
    // zero in each product the ambient alone remains.
    Form1->Edit117->SetText("0");
    User::TypeAndEnter(Form1->Edit124, "0");
    EXPECT_EQ(Form1->Edit119->Text(), "22.000 °C");
    EXPECT_EQ(Form1->Edit123->Text(), "22.000 °C");

    // An ambient above the limit: one message, and both results from 200 degrees.
    Form1->Edit117->SetText("5");
    User::TypeAndEnter(Form1->Edit2, "250");
    EXPECT_EQ(TakeMessages(), QStringList{"Maximum ambient temperature can't be greater than 200C"});
    // 5 x 3 above the capped 200. The heat-sink box still holds the 0 from the step before, so its
    // result is the 200 alone.
    EXPECT_EQ(Form1->Edit119->Text(), "215.000 °C");
    EXPECT_EQ(Form1->Edit123->Text(), "200.000 °C");

    // A bad heat-sink box leaves this solve's device result in place.
    Form1->Edit2->SetText("22");
    // The device result is written before the heat-sink box is read: Edit119 already shows 5 x 3 +
    // 22 = 37, while Edit123 keeps the 200 of the previous solve.
    User::TypeAndEnter(Form1->Edit124, "x");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit119->Text(), "37.000 °C");
    EXPECT_EQ(Form1->Edit123->Text(), "200.000 °C");
}

TEST_F(ThermalPanel, UnitsChangeNothingAndCommaModeShowsCommas)
{
    StartProgram();
    // Metric is chosen before the panel is opened, because the units group is disabled while it is
    // shown.
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    User::ChooseMenu("ThermalManagement1");
    EXPECT_EQ(Form1->Edit119->Text(), "37.000 °C");
    EXPECT_EQ(Form1->Edit123->Text(), "147.000 °C");

    // The decimal mode is given at the start, so the second half needs a new run of the program.
    Restart();
    Start("ThermalManagement1", ",");
    EXPECT_EQ(Form1->Edit119->Text(), "37,000 °C");
    EXPECT_EQ(Form1->Edit123->Text(), "147,000 °C");
}

// ---------------------------------------------------------------- PDN Calculator

class PdnPanel : public UtilityPanel {};

TEST_F(PdnPanel, DesignValues)
{
    Start("PDNImpedance1");
    EXPECT_EQ(Form1->Edit109->Text(), "0.2500 Ohms");
    EXPECT_EQ(Form1->Edit230->Text(), "2587.50 pF");
    EXPECT_EQ(Form1->Edit235->Text(), "61.5092 Ohms");
    EXPECT_EQ(Form1->Edit231->Text(), "Sq.In");
    EXPECT_EQ(Form1->Edit232->Text(), "mils");
    // The frequency is in MHz: a hundredfold gives 61.5092 / 100 = 0.6151.
    User::TypeAndEnter(Form1->Edit234, "100");
    EXPECT_EQ(Form1->Edit235->Text(), "0.6151 Ohms");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// A layout check. It compares positions and text widths with each other and not with fixed
// coordinates, so boxes may move as long as each row keeps its order: supply caption, own caption,
// box.
TEST_F(PdnPanel, SupplyCaptionsStandOnTheirRowsLeftOfTheirCaptionsAndBoxes)
{
    Start("PDNImpedance1");
    const struct {
        TLabel* supply;
        const char* text;
        TLabel* caption;
        TEdit* box;
    } rows[] = {
        {Form1->Label292, " Supply Voltage ", Form1->LabelRail, Form1->Edit105},
        {Form1->Label293, " Supply Noise Margin ", Form1->LabelRipple, Form1->Edit107},
        {Form1->Label294, " Supply Current ", Form1->LabelCurrent, Form1->Edit108},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(r.supply->Caption(), r.text);
        // Asks for visibility relative to the form, which does not depend on the form itself being
        // on screen.
        EXPECT_TRUE(r.supply->isVisibleTo(Form1));
        // The positions below are relative to the parent, so they can be compared only when both
        // share one. ASSERT ends the test here, since the checks after it would mean nothing.
        ASSERT_EQ(r.supply->parentWidget(), r.box->parentWidget());
        EXPECT_TRUE(r.supply->parentWidget()->rect().contains(r.supply->geometry()));
        // On the box's row, its whole text before the row's own caption, which stays beside the box.
        const QRect box = r.box->geometry();
        EXPECT_GE(r.supply->geometry().center().y(), box.top());
        EXPECT_LE(r.supply->geometry().center().y(), box.bottom());
        // A label narrower than its text would cut it off, and the position checks alone would not
        // notice.
        EXPECT_LE(r.supply->fontMetrics().horizontalAdvance(r.supply->Caption()), r.supply->width());
        EXPECT_LE(r.supply->x() + r.supply->width(), r.caption->x());
        EXPECT_LE(r.caption->fontMetrics().horizontalAdvance(r.caption->Caption()), r.caption->width());
        EXPECT_LE(r.caption->x() + r.caption->width(), box.left());
    }
}

// Each row names the box, the text typed, the expected message and the text the box then holds;
// Shows adds a result box with its text. An empty message marks an accepted input, which stays as
// typed. Worked: a transient of 0 becomes 1, and 0.25 V / (2 A x 1 %) = 12.5 Ohms; no current
// gives 0.25 / 0, shown as +INF.
const RefusalTable& kPdnRefusals = AddRefusalTable(
    {"PdnPanel",
     "PDNImpedance1",
     [](const RefusedInput&) {},
     {
         RefusedInput{"TransientZero", &TForm1::Edit110, "0", "Transient current percentage can't be <= 0", "1", 1}
             .Shows(&TForm1::Edit109, "12.5000 Ohms"),
         RefusedInput{"RippleBelowZero", &TForm1::Edit107, "-1", "Maximum AC ripple percentage can't be < 0", "0", 1}
             .Shows(&TForm1::Edit109, "0.0000 Ohms"),
         RefusedInput{"RippleZeroAccepted", &TForm1::Edit107, "0", "", "0", 1}.Shows(&TForm1::Edit109, "0.0000 Ohms"),
         RefusedInput{"NoCurrent", &TForm1::Edit108, "0", "", "0", 1}.Shows(&TForm1::Edit109, "+INF Ohms"),
     }});

class PdnChecks : public PdnPanel, public testing::WithParamInterface<RefusedInput> {};

// The message, the text put back and the target impedance; the text put back passes the check.
TEST_P(PdnChecks, MessageResetAndTargetImpedance)
{
    // The separator comes from the row, so the same check can run in either decimal mode.
    Start(kPdnRefusals.calculator, GetParam().separator);
    ExpectRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(PdnPanel, PdnChecks, testing::ValuesIn(kPdnRefusals.rows), NameOf);

TEST_F(PdnPanel, DielectricBelowOneSolvesOnceMoreWithOne)
{
    Start("PDNImpedance1");
    // Putting the 1 back starts a solve inside the running one. That inner solve finds an accepted
    // value, so it goes no deeper and gives no second message.
    EXPECT_EQ(EnterCycles(Form1->Edit7, "0.5"), 2) << "the Enter solve and the single nested one";
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum dielectric constant value can't be less than 1"});
    EXPECT_EQ(Form1->Edit7->Text(), "1");
    // With a dielectric constant of 1 the capacitance falls to 2587.50 / 4.6 = 562.50, and the
    // reactance rises by the same factor.
    EXPECT_EQ(Form1->Edit230->Text(), "562.50 pF");
    EXPECT_EQ(Form1->Edit235->Text(), "282.9424 Ohms");

    // All three refusals in one solve: each message once, in check order.
    Form1->Edit110->SetText("0");
    Form1->Edit107->SetText("-3");
    EXPECT_EQ(EnterCycles(Form1->Edit7, "0"), 2);
    EXPECT_EQ(TakeMessages(),
              QStringList({"Transient current percentage can't be <= 0", "Maximum AC ripple percentage can't be < 0",
                           "Minimum dielectric constant value can't be less than 1"}));
    // The ripple of -3 was put back to 0, so no ripple voltage is allowed and the impedance is 0.
    EXPECT_EQ(Form1->Edit109->Text(), "0.0000 Ohms");
}

TEST_F(PdnPanel, DirectCurrentHidesTheReactance)
{
    Start("PDNImpedance1");
    // A value other than 1 is typed first, so the "1" expected at the end proves a reset and not a
    // leftover.
    User::TypeAndEnter(Form1->Edit234, "100");
    const int before = Form1->SolveCycles;
    User::Click(Form1->CheckBox4);
    ASSERT_TRUE(Form1->CheckBox4->Checked());
    EXPECT_EQ(Form1->SolveCycles, before) << "checking does not solve";
    EXPECT_EQ(Form1->Edit234->Text(), "DC");
    EXPECT_FALSE(Form1->Edit234->isEnabled());
    EXPECT_FALSE(Form1->Edit235->isVisible());
    EXPECT_FALSE(Form1->Label295->isVisible());
    EXPECT_FALSE(Form1->Edit233->isVisible());
    // The frequency box is not read while it says "DC".
    User::PressEnter(Form1->Edit105);
    EXPECT_TRUE(TakeErrors().isEmpty());
    // Enter on the check box is only swallowed.
    User::PressEnter(Form1->CheckBox4);
    EXPECT_EQ(Form1->SolveCycles, before + 1);

    User::Click(Form1->CheckBox4);
    // Unlike checking, unchecking does solve, and the frequency starts again at 1 MHz.
    EXPECT_EQ(Form1->SolveCycles, before + 2);
    EXPECT_EQ(Form1->Edit234->Text(), "1");
    EXPECT_TRUE(Form1->Edit234->isEnabled());
    EXPECT_TRUE(Form1->Edit235->isVisible());
    EXPECT_EQ(Form1->Edit235->Text(), "61.5092 Ohms");
}

// One press of an arrow costs two solves, the first with the old text and the second with the new
// one. A single solve before the step would leave the result one step behind.
TEST_F(PdnPanel, UpDownArrowSolvesBeforeAndAfterTheStep)
{
    Start("PDNImpedance1");
    const int before = Form1->SolveCycles;
    Form1->UpDown4->Press(TUDBtnType::btNext);
    EXPECT_EQ(Form1->SolveCycles - before, 2);
    EXPECT_EQ(Form1->Edit107->Text(), "6");
    // 5 V x 6 % = 0.3 V over 1 A.
    EXPECT_EQ(Form1->Edit109->Text(), "0.3000 Ohms") << "the second solve reads the new value";
    Form1->UpDown5->Press(TUDBtnType::btPrev);
    EXPECT_EQ(Form1->SolveCycles - before, 4);
    EXPECT_EQ(Form1->Edit110->Text(), "49");
    // The ripple of 6 from the first arrow still holds: 0.3 V / (2 A x 49 %) = 0.3061 Ohms.
    EXPECT_EQ(Form1->Edit109->Text(), "0.3061 Ohms");
}

TEST_F(PdnPanel, PlaneInMetricAndMicrometres)
{
    Start("PDNImpedance1");
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    EXPECT_EQ(Form1->Edit231->Text(), "Sq.mm");
    EXPECT_EQ(Form1->Edit232->Text(), "mm");
    // The text agrees with 5 / 0.00155 = 3225.8065; the separation is 2 x 0.0254 = 0.0508.
    EXPECT_EQ(Form1->Edit228->Text(), "3225.8065");
    EXPECT_EQ(Form1->Edit229->Text(), "0.0508");
    EXPECT_EQ(Form1->Edit230->Text(), "2587.50 pF");
    // The rounded area still gives 2587.50 pF to two decimals. It is also what the next switch
    // starts from, which explains the plain 3225810000 below.
    Form1->Edit228->SetText("3225.81");
    User::PressEnter(Form1->Edit228);
    EXPECT_EQ(Form1->Edit230->Text(), "2587.50 pF");

    // Clicking the option converts the open panel at once: areas by 1,000,000 and lengths by 1000.
    User::Click(Form6->CheckBox3);
    ASSERT_TRUE(Form6->CheckBox3->Checked());
    EXPECT_EQ(Form1->Edit231->Text(), "Sq.um");
    EXPECT_EQ(Form1->Edit232->Text(), "um");
    EXPECT_EQ(Form1->Edit228->Text(), "3225810000");
    EXPECT_EQ(Form1->Edit229->Text(), "50.8");
    EXPECT_EQ(Form1->Edit230->Text(), "2587.50 pF");
    EXPECT_EQ(Form1->Edit109->Text(), "0.2500 Ohms") << "the target impedance has no unit";

    // Leads from micrometres straight back to mils. The slightly rounded area still shows as 5.
    User::ClickRadioItem(Form1->RadioGroup6, 0);
    EXPECT_EQ(Form1->Edit231->Text(), "Sq.In");
    EXPECT_EQ(Form1->Edit228->Text(), "5");
    EXPECT_EQ(Form1->Edit229->Text(), "2");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(PdnPanel, DecimalCommaMode)
{
    Start("PDNImpedance1", ",");
    EXPECT_EQ(Form1->Edit109->Text(), "0,2500 Ohms");
    EXPECT_EQ(Form1->Edit230->Text(), "2587,50 pF");
    EXPECT_EQ(Form1->Edit235->Text(), "61,5092 Ohms");
}

// ---------------------------------------------------------------- PPM-XTAL Calculator

class PpmXtalPanel : public UtilityPanel {
protected:
    // In panel order: variation, maximum and minimum from ppm; variation and ppm from hertz; then
    // the load of the capacitors and the rule of thumb.
    static QStringList Results()
    {
        return {Form1->Edit172->Text(), Form1->Edit173->Text(), Form1->Edit180->Text(), Form1->Edit183->Text(),
                Form1->Edit184->Text(), Form1->Edit341->Text(), Form1->Edit340->Text()};
    }
};

TEST_F(PpmXtalPanel, DesignValuesInBothDecimalModes)
{
    Start("PPMCalculator1");
    EXPECT_EQ(Results(),
              QStringList({"1250.00", "50001250.00", "49998750.00", "1.00", "31.25", "10.00 pF", "14.00 pF"}));
    // 14 x 22 / 36 + 3 = 11.56.
    User::TypeAndEnter(Form1->Edit338, "22");
    EXPECT_EQ(Form1->Edit341->Text(), "11.56 pF");
    // A load below the stray capacitance is accepted without a message, and the rule of thumb
    // turns negative: 2 x (2 - 3) = -2.
    User::TypeAndEnter(Form1->Edit106, "2");
    EXPECT_EQ(Form1->Edit340->Text(), "-2.00 pF");
    EXPECT_TRUE(TakeMessages().isEmpty());

    Restart();
    Start("PPMCalculator1", ",");
    EXPECT_EQ(Results(),
              QStringList({"1250,00", "50001250,00", "49998750,00", "1,00", "31,25", "10,00 pF", "14,00 pF"}));
}

// Shared by both centre frequency boxes, Edit170 and Edit181.
const char* const kCentreZero = "Center frequency cannot be less than or equal to zero.";

// An input that affects several results has one row for each, under its own name. The results
// follow from the 1 put back: with a centre of 1 Hz, 32001 - 1 = 32000 Hz, which is 32,000,000,000
// ppm; with a load of 1, 2 x (1 - 3) = -4; with a stray of 1, 7 + 1 = 8; with C1 or C2 of 1, 14 /
// 15 + 3 = 3.93.
const RefusalTable& kPpmXtalRefusals = AddRefusalTable(
    {"PpmXtalPanel",
     "PPMCalculator1",
     [](const RefusedInput&) {},
     {
         RefusedInput{"CentreZeroVariation", &TForm1::Edit170, "0", kCentreZero, "1", 1}.Shows(&TForm1::Edit172,
                                                                                               "0.00"),
         RefusedInput{"CentreZeroMaximum", &TForm1::Edit170, "0", kCentreZero, "1", 1}.Shows(&TForm1::Edit173, "1.00"),
         RefusedInput{"CentreZeroMinimum", &TForm1::Edit170, "0", kCentreZero, "1", 1}.Shows(&TForm1::Edit180, "1.00"),
         RefusedInput{"NegativePpm", &TForm1::Edit171, "-5", "PPM Value cannot be less than or equal to zero.", "1", 1}
             .Shows(&TForm1::Edit172, "50.00"),
         RefusedInput{"HertzCentreZeroVariation", &TForm1::Edit181, "0", kCentreZero, "1", 1}.Shows(&TForm1::Edit183,
                                                                                                    "32000.00"),
         RefusedInput{"HertzCentreZeroPpm", &TForm1::Edit181, "0", kCentreZero, "1", 1}.Shows(&TForm1::Edit184,
                                                                                              "32000000000.00"),
         RefusedInput{"MaximumZero", &TForm1::Edit182, "0", "Maximum frequency cannot be less than or equal to zero.",
                      "1", 1}
             .Shows(&TForm1::Edit183, "-31999.00"),
         RefusedInput{"LoadZero", &TForm1::Edit106, "0", "Load capacitance cannot be less than or equal to zero.", "1",
                      1}
             .Shows(&TForm1::Edit340, "-4.00 pF"),
         RefusedInput{"StrayNegative", &TForm1::Edit115, "-3",
                      "Stray capacitance cannot be less than or equal to zero.", "1", 1}
             .Shows(&TForm1::Edit341, "8.00 pF"),
         RefusedInput{"C1Zero", &TForm1::Edit339, "0", "C1 value cannot be less than or equal to zero.", "1", 1}.Shows(
             &TForm1::Edit341, "3.93 pF"),
         RefusedInput{"C2Zero", &TForm1::Edit338, "0", "C2 value cannot be less than or equal to zero.", "1", 1}.Shows(
             &TForm1::Edit341, "3.93 pF"),
     }});

class PpmXtalRefused : public PpmXtalPanel, public testing::WithParamInterface<RefusedInput> {};

// A refused value shows its message, the box reads "1", and the results are those of the 1.
TEST_P(PpmXtalRefused, ResultsUseTheValuePutBack)
{
    Start(kPpmXtalRefusals.calculator, GetParam().separator);
    ExpectRefused(GetParam(), Results);
}

INSTANTIATE_TEST_SUITE_P(PpmXtalPanel, PpmXtalRefused, testing::ValuesIn(kPpmXtalRefusals.rows), NameOf);

TEST_F(PpmXtalPanel, EveryRefusalInBoxOrderOncePerSolve)
{
    Start("PPMCalculator1");
    // Filled from the last box to the first, so the order of the messages cannot come from the
    // order of typing.
    for (TEdit* e : {Form1->Edit338, Form1->Edit339, Form1->Edit115, Form1->Edit106, Form1->Edit182, Form1->Edit181,
                     Form1->Edit171})
        e->SetText("0");
    // One solve although eight boxes are refused: here the 1 is used within the running solve,
    // while the PDN dielectric constant starts a nested one.
    EXPECT_EQ(EnterCycles(Form1->Edit170, "-1"), 1);
    EXPECT_EQ(TakeMessages(), QStringList({"Center frequency cannot be less than or equal to zero.",
                                           "PPM Value cannot be less than or equal to zero.",
                                           "Center frequency cannot be less than or equal to zero.",
                                           "Maximum frequency cannot be less than or equal to zero.",
                                           "Load capacitance cannot be less than or equal to zero.",
                                           "Stray capacitance cannot be less than or equal to zero.",
                                           "C1 value cannot be less than or equal to zero.",
                                           "C2 value cannot be less than or equal to zero."}));
    // All ones: 1 x 1 / 2 + 1 = 1.5. Centre and maximum are both 1 Hz, so the ppm is 0.
    EXPECT_EQ(Form1->Edit341->Text(), "1.50 pF");
    EXPECT_EQ(Form1->Edit184->Text(), "0.00");
    // The boxes now hold accepted values, so solving again must stay silent.
    User::PressEnter(Form1->Edit170);
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(PpmXtalPanel, BadTextKeepsTheLaterGroups)
{
    Start("PPMCalculator1");
    // A change that would show if it were read: 14 x 20 / 34 + 3 = 11.24. The empty maximum
    // frequency ends the solve before that group.
    Form1->Edit339->SetText("20");
    User::TypeAndEnter(Form1->Edit182, "");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit341->Text(), "10.00 pF") << "the capacitor group was not reached";
}

TEST_F(PpmXtalPanel, HelpButtonOpensTheArticle)
{
    Start("PPMCalculator1");
    // Opening the article must not count as a solve.
    const int before = Form1->SolveCycles;
    User::Click(Form1->BitBtn5);
    EXPECT_EQ(TakeOpened(), QStringList{TForm1::CrystalLoadPage});
    EXPECT_EQ(Form1->SolveCycles, before);
}

// ---------------------------------------------------------------- XL-XC Reactance

class ReactancePanel : public UtilityPanel {
protected:
    // Capacitive reactance, inductive reactance and resonant frequency.
    static QStringList Results() { return {Form1->Edit273->Text(), Form1->Edit274->Text(), Form1->Edit275->Text()}; }
};

TEST_F(ReactancePanel, DesignValuesInBothDecimalModes)
{
    Start("XlXcReactance1");
    // 1 / (6.28318 x 1 MHz x 1 uF) = 0.1592, and 6.28318 x 1 MHz x 1 mH = 6283.1800.
    EXPECT_EQ(Results(), QStringList({"0.1592 Ohms", "6283.1800 Ohms", "5032.9255 Hz"}));
    EXPECT_FALSE(Form1->RadioGroup6->isEnabled());
    Restart();
    Start("XlXcReactance1", ",");
    EXPECT_EQ(Results(), QStringList({"0,1592 Ohms", "6283,1800 Ohms", "5032,9255 Hz"}));
}

TEST_F(ReactancePanel, UnitSelectorsKeepTheNumberAndPlaceTheirBox)
{
    Start("XlXcReactance1");
    struct Case {
        TRadioGroup* group;
        int item;
        TEdit* unit;
        const char* text;
        // The unit box's place depends on its text, so position and width are checked for each
        // unit.
        int left, width;
        const char *xc, *xl;
        double f0;  // the default's digits scaled by the units: compared to 1e-8 of the value
    };
    // The order matters: each group ends on the item it started with, so the inductance rows run
    // at 1 MHz and the capacitance check after the loop has 1 MHz and 1 mH again. The frequency
    // does not enter the resonance, which stays at 5032.9255 Hz through the first four rows.
    const Case cases[] = {
        {Form1->RadioGroup19, 3, Form1->Edit278, "Hz", 139, 28, "159155.0775 Ohms", "0.0063 Ohms", 5032.9255},
        {Form1->RadioGroup19, 2, Form1->Edit278, "KHz", 127, 42, "159.1551 Ohms", "6.2832 Ohms", 5032.9255},
        {Form1->RadioGroup19, 0, Form1->Edit278, "GHz", 124, 42, "0.0002 Ohms", "6283180.0000 Ohms", 5032.9255},
        {Form1->RadioGroup19, 1, Form1->Edit278, "MHz", 124, 42, "0.1592 Ohms", "6283.1800 Ohms", 5032.9255},
        {Form1->RadioGroup18, 1, Form1->Edit277, "uH", 139, 30, "0.1592 Ohms", "6.2832 Ohms", 159.1550775e3},
        {Form1->RadioGroup18, 2, Form1->Edit277, "nH", 139, 30, "0.1592 Ohms", "0.0063 Ohms", 5032.9255e3},
        {Form1->RadioGroup18, 0, Form1->Edit277, "mH", 134, 32, "0.1592 Ohms", "6283.1800 Ohms", 5032.9255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        User::ClickRadioItem(c.group, c.item);
        EXPECT_EQ(c.unit->Text(), c.text);
        EXPECT_EQ(c.unit->Left(), c.left);
        EXPECT_EQ(c.unit->Width(), c.width);
        // Only the unit changes: the typed number is kept and not converted.
        EXPECT_EQ(Form1->Edit270->Text(), "1");
        EXPECT_EQ(Form1->Edit273->Text(), c.xc);
        EXPECT_EQ(Form1->Edit274->Text(), c.xl);
        EXPECT_TRUE(Form1->Edit275->Text().endsWith(" Hz"));
        // The text has four decimals, but the value reaches millions of hertz, so a relative
        // tolerance is used on the parsed number.
        EXPECT_NEAR(ValueOf(Form1->Edit275->Text()), c.f0, c.f0 * 1e-8);
    }
    // The capacitance box keeps its place.
    const QRect place = Form1->Edit276->geometry();
    User::ClickRadioItem(Form1->RadioGroup17, 2);
    EXPECT_EQ(Form1->Edit276->Text(), "pF");
    EXPECT_EQ(Form1->Edit276->geometry(), place);
    EXPECT_EQ(Form1->Edit273->Text(), "159155.0775 Ohms") << "1 MHz and 1 pF: the product of 1 Hz and 1 uF";
}

TEST_F(ReactancePanel, ZeroAndNegativeInputsShowTheNonFiniteTexts)
{
    Start("XlXcReactance1");
    // At zero frequency the capacitor blocks and the inductor conducts: 1 / 0 is shown as +INF and
    // the product as 0.
    User::TypeAndEnter(Form1->Edit270, "0");
    EXPECT_EQ(Form1->Edit273->Text(), "+INF Ohms");
    EXPECT_EQ(Form1->Edit274->Text(), "0.0000 Ohms");
    // A negative capacitance puts a negative number under the square root of the resonance
    // formula.
    User::TypeAndEnter(Form1->Edit271, "-1");
    EXPECT_EQ(Form1->Edit275->Text(), "-NAN Hz");
    // A bad inductance keeps the later boxes as they were.
    User::TypeAndEnter(Form1->Edit272, "");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit275->Text(), "-NAN Hz");
    // These inputs are not refused: what they lead to is shown in the result boxes.
    EXPECT_TRUE(TakeMessages().isEmpty());
}

}  // namespace
