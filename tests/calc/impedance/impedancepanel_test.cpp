// "Conductor Impedance" as a user drives it: the six structures in every unit
// mode, the checks with their messages, resets and nested solves, the range
// lines and what the structure selector shows.
#include <QAccessible>
#include <QColor>
#include <cmath>

#include "app/form1.h"
#include "fixture.h"
#include "refusals.h"
#include "settings/options.h"

namespace {

// Drives the conductor impedance panel with typed text and clicks, and reads the answers from
// result boxes, captions and painted colours. A test calls Open first, then picks structure, units
// and copper with the fixture's helpers; pressing Enter in a box solves, and SolveCycles on the
// form counts the solves, nested ones included. Unit and copper choices outlive a start of the
// program, so loops that call Open again set the copper themselves or put the units back. Refused
// inputs sit in one table that feeds a parameterized test, while interactions between several
// inputs have tests of their own.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// The values are item indexes of the structure selector and also index the caption and drawing
// arrays below, so the order must match the selector.
enum { kMicrostrip, kEmbedded, kStripline, kAsymmetric, kDual, kCoplanar };

class ImpedancePanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral(".")) { StartOn(QStringLiteral("RFImpedances1"), separator); }
    // The helpers are protected, so code outside the fixture, such as the lambda in the refusal
    // table, has to click the radio groups directly.
    static void Structure(int item) { User::ClickRadioItem(Form1->RadioGroup3, item); }
    static void Metric() { User::ClickRadioItem(Form1->RadioGroup6, 1); }
    // A click toggles the box: the first call goes from millimetres to micrometres, a second one
    // goes back.
    static void Micrometres() { User::Click(Form6->CheckBox3); }
    static void BaseCopper(int item) { User::ClickRadioItem(Form1->RadioGroup4, item); }
    static void Formula(int item) { User::ClickRadioItem(Form1->RadioGroup24, item); }
    static QStringList Results()
    {
        // The order is Zo, Tpd, Co, Lo, which is not the numeric order of the boxes.
        return {Form1->Edit70->Text(), Form1->Edit77->Text(), Form1->Edit76->Text(), Form1->Edit73->Text()};
    }
    // Zo, Tpd, Co and Lo against the reference, each with its unit text.
    static void ExpectResults(double zo, double zoTol, double tpd, double co, double lo, bool metric)
    {
        EXPECT_TRUE(Form1->Edit70->Text().endsWith(" Ohms")) << Form1->Edit70->Text().toStdString();
        EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), zo, zoTol);
        EXPECT_TRUE(Form1->Edit77->Text().endsWith(metric ? " ps/cm" : " ps/in"));
        // The tolerance follows the precision of the reference: 153 is given to whole units, 60.4
        // to one decimal.
        EXPECT_NEAR(ValueOf(Form1->Edit77->Text()), tpd, tpd > 100 ? 0.5 : 0.05);
        EXPECT_TRUE(Form1->Edit76->Text().endsWith(metric ? " pF/cm" : " pF/in"));
        EXPECT_TRUE(Form1->Edit73->Text().endsWith(metric ? " nH/cm" : " nH/in"));
        if (co > 0) {  // 0: no reference value
            EXPECT_NEAR(ValueOf(Form1->Edit76->Text()), co, 0.005);
            EXPECT_NEAR(ValueOf(Form1->Edit73->Text()), lo, 0.005);
        }
    }
};

TEST_F(ImpedancePanel, MicrostripDefaultsInEveryUnitMode)
{
    Open();
    EXPECT_EQ(Form1->Label56->Caption(), "2.10 mils");
    EXPECT_NEAR(ValueOf(Form1->Label27->Caption()), 3.28, 0.005);
    ExpectResults(49.7, 0.05, 153, 3.09, 7.63, false);

    Metric();
    EXPECT_EQ(Form1->Edit67->Text(), "0.4318");
    EXPECT_EQ(Form1->Edit71->Text(), "mm");
    EXPECT_EQ(Form1->Label56->Caption(), " 53 um");
    EXPECT_NEAR(ValueOf(Form1->Label27->Caption()), 3.28, 0.005);
    // The metric delay is written out because dividing the rounded 153 by 2.54 gives 60.2, outside
    // the tolerance around 60.4. Co and Lo have enough digits to be divided: 3.09 / 2.54 = 1.217
    // and 7.63 / 2.54 = 3.004.
    ExpectResults(49.7, 0.05, 60.4, 3.09 / 2.54, 7.63 / 2.54, true);

    Micrometres();
    EXPECT_EQ(Form1->Edit67->Text(), "431.8");
    EXPECT_EQ(Form1->Edit72->Text(), "um");
    ExpectResults(49.7, 0.05, 60.4, 3.09 / 2.54, 7.63 / 2.54, true);
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(ImpedancePanel, MicrostripFrequency)
{
    Open();
    const double at500 = ValueOf(Form1->Edit70->Text());
    User::TypeAndEnter(Form1->Edit226, "10000");
    EXPECT_NEAR(ValueOf(Form1->Label27->Caption()), 3.31, 0.005);
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 50.2, 0.05);
    User::TypeAndEnter(Form1->Edit226, "0");
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 49.7, 0.05);
    // Both values round to 49.7, so only this strict comparison shows that the starting frequency
    // already raises Zo a little above the static value.
    EXPECT_LT(ValueOf(Form1->Edit70->Text()), at500);
}

TEST_F(ImpedancePanel, NegativeFrequencyReadsNotApplicable)
{
    Open();
    // The dispersion model raises the frequency to a fractional power.
    User::TypeAndEnter(Form1->Edit226, "-500");
    // A negative base with a fractional exponent has no real result, and effective Er, Zo and the
    // three values that go with them must all say so instead of showing a NaN or an old number.
    for (TEdit* r : {Form1->Edit70, Form1->Edit73, Form1->Edit76, Form1->Edit77})
        EXPECT_EQ(r->Text(), "N/A") << r->objectName().toStdString();
    EXPECT_EQ(Form1->Label27->Caption(), "N/A");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_TRUE(TakeMessages().isEmpty());
    // Zero frequency is the static case and computes.
    User::TypeAndEnter(Form1->Edit226, "0");
    EXPECT_TRUE(Form1->Edit70->Text().endsWith(" Ohms")) << Form1->Edit70->Text().toStdString();
    EXPECT_NE(Form1->Edit70->Text(), "N/A");
}

TEST_F(ImpedancePanel, CopperTextStaysWithTheResultsWhenABoxHoldsNoNumber)
{
    struct Case {
        const char* name;
        TEdit* TForm1::*box;
        int copper;  // a weight not chosen before (the choice is stored across the restart)
    };
    const Case cases[] = {{"Er", &TForm1::Edit7, 4}, {"width", &TForm1::Edit67, 5}, {"height", &TForm1::Edit68, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        const QString copper = Form1->Label56->Caption();
        // Taken before the bad text goes in, so both the copper text and the results can be
        // compared with the last solve that finished.
        const QStringList results = Results();
        (Form1->*c.box)->SetText("abc");
        BaseCopper(c.copper);  // a new thickness, and a solve that stops at the box
        EXPECT_EQ(TakeErrors().size(), 1);
        // The copper caption describes the thickness behind the shown results. If it changed
        // before the solve stopped, the new thickness would stand next to a Zo computed with the
        // old one.
        EXPECT_EQ(Form1->Label56->Caption(), copper);
        EXPECT_EQ(Results(), results);
        Restart();
    }
}

TEST_F(ImpedancePanel, StructureChosenByAnAssistiveToolComputesLikeAClick)
{
    Open();
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 49.7, 0.05);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(Form1->RadioGroup3->Button(kStripline));
    // ASSERT rather than EXPECT, since the pointer is used on the next lines and a null would
    // crash the run.
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionInterface(), nullptr);
    // The toggle action reaches the button without mouse events, so a handler tied to the mouse
    // alone would leave the structure unchanged.
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Form1->RadioGroup3->ItemIndex(), kStripline);
    EXPECT_FALSE(Form1->Edit226->Visible()) << "the selector's block ran";
    // The hidden frequency box proves that the selector reacted; the stripline value of 28.3
    // proves that a solve followed as well.
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 28.3, 0.05);
    EXPECT_TRUE(Form1->Edit70->Text().endsWith(" Ohms"));
}

TEST_F(ImpedancePanel, CopperTextAfterTheHeadInEveryStructure)
{
    Open();
    // Indexed by structure. With the same selector settings, microstrip and coplanar waveguide
    // show 2.10 mils and the four structures between them 0.70, so a caption left over from the
    // structure before fails at both changes.
    const char* const imperial[] = {"2.10 mils", "0.70 mils", "0.70 mils", "0.70 mils", "0.70 mils", "2.10 mils"};
    for (int item = kMicrostrip; item <= kCoplanar; ++item) {
        SCOPED_TRACE(item);
        Structure(item);
        EXPECT_EQ(Form1->Label56->Caption(), imperial[item]);
    }
}

TEST_F(ImpedancePanel, ValueOnARangeLimitKeepsItsLineBlack)
{
    Open();
    Structure(kStripline);
    struct Case {
        const char* height;
        bool warned;
    };
    // The height line checks 5 to 15 mils, both limits inside.
    const Case cases[] = {{"15", false}, {"15.01", true}, {"5", false}, {"4.99", true}, {"10", false}};
    // The rows alternate between inside and outside, so the line must also return to black after a
    // warning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        User::TypeAndEnter(Form1->Edit68, c.height);
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label112), c.warned ? kRed : kBlack);
        // Colour and suffix have to agree: a red line without the word, or the word on a black
        // line, fails.
        EXPECT_EQ(Form1->Label112->Caption().endsWith("Warning!"), c.warned)
            << Form1->Label112->Caption().toStdString();
    }
}

TEST_F(ImpedancePanel, InnerLayerStructuresImperialAndMetric)
{
    struct Case {
        int structure;
        int baseCopper;
        double zo, tpd, co, lo;                // imperial, per inch
        double metricTpd, metricCo, metricLo;  // per cm
        const char* metricCopper;
    };
    // Zo has one column because it does not depend on the length unit, while the per-inch values
    // shrink by 2.54, as in 168 / 2.54 = 66.1. The copper texts are spelled out because converting
    // the caption does not give them: 1.40 x 25.4 is 35.56, but the panel shows 35. The two zeros
    // in the last row make ExpectResults skip the metric Co and Lo.
    const Case cases[] = {
        {kEmbedded, 1, 36.5, 168, 4.60, 6.13, 66.1, 1.81, 2.41, " 18 um"},
        {kStripline, 1, 28.3, 182, 6.42, 5.14, 71.6, 2.53, 2.03, " 18 um"},
        {kDual, 1, 32.7, 182, 5.56, 5.94, 71.6, 2.19, 2.34, " 18 um"},
        {kAsymmetric, 2, 31.0, 182, 5.86, 5.64, 71.6, 0, 0, " 35 um"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "structure " << c.structure);
        Open();
        // Set on each pass, since the stored choice of an earlier pass or test could otherwise
        // still be active.
        BaseCopper(c.baseCopper);
        Structure(c.structure);
        EXPECT_EQ(Form1->Label56->Caption(), c.baseCopper == 1 ? "0.70 mils" : "1.40 mils");
        ExpectResults(c.zo, 0.05, c.tpd, c.co, c.lo, false);
        Metric();
        EXPECT_EQ(Form1->Label56->Caption(), c.metricCopper);
        ExpectResults(c.zo, 0.05, c.metricTpd, c.metricCo, c.metricLo, true);
        const QStringList metric = Results();
        Micrometres();
        // Results are given per centimetre in both metric modes, so the texts must match exactly.
        EXPECT_EQ(Results(), metric);
        EXPECT_TRUE(TakeMessages().isEmpty());
        EXPECT_TRUE(TakeErrors().isEmpty());
        // The next start reads the stored units: leave them imperial.
        Micrometres();
        User::ClickRadioItem(Form1->RadioGroup6, 0);
    }
}

TEST_F(ImpedancePanel, CheckLinesOfEmbeddedMicrostripAndStripline)
{
    // Both structures use the same three check lines, for width, height and Zo; the caption of the
    // height limits is what differs.
    for (int structure : {kEmbedded, kStripline}) {
        SCOPED_TRACE(structure);
        Open();
        Structure(structure);
        EXPECT_EQ(Form1->Label107->Caption(), "(W) = ");
        // A value out of range is printed with one decimal, so 17 becomes 17.0 and, in metric,
        // 0.4318 becomes 0.4. A value in range keeps its digits, as 15 and 0.254 do below.
        EXPECT_EQ(Form1->Label108->Caption(), "17.0 Warning!");
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label108), kRed);
        EXPECT_EQ(Form1->Label111->Caption(), "(H) = ");
        EXPECT_EQ(Form1->Label112->Caption(), "10");
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label112), kBlack);
        // Zo is 36.5 for embedded microstrip and 28.3 for stripline, both under the lower limit of
        // 40.
        EXPECT_TRUE(Form1->Label261->Caption().endsWith(" Warning!"));
        // Compared as numbers, with a little more than half a thousandth allowed, so that a line
        // printing fewer or more decimals than the result box still passes.
        EXPECT_NEAR(ValueOf(Form1->Label261->Caption()), ValueOf(Form1->Edit70->Text()), 0.0006);
        if (structure == kEmbedded) {
            // section takes the part before the first space, which drops the unit from the result
            // text.
            EXPECT_EQ(Form1->Label261->Caption(), Form1->Edit70->Text().section(' ', 0, 0) + " Warning!");
        }
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label261), kRed);
        EXPECT_EQ(Form1->Label85->Caption(), "5mils < (W) < 15mils");
        EXPECT_EQ(Form1->Label86->Caption(),
                  structure == kEmbedded ? "5mils < (H1) < 15mils" : "5mils < (2H) < 15mils");
        EXPECT_EQ(Form1->Label246->Caption(), "40< Ohms < 90");

        // Bounds are inside; just beyond is outside.
        User::TypeAndEnter(Form1->Edit67, "15");
        EXPECT_EQ(Form1->Label108->Caption(), "15");
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label108), kBlack);
        User::TypeAndEnter(Form1->Edit67, "15.1");
        EXPECT_EQ(Form1->Label108->Caption(), "15.1 Warning!");
        // Back to the design width, so that the metric checks start from 17 mils, or 0.4318 mm,
        // which is above the limit of 0.381.
        User::TypeAndEnter(Form1->Edit67, "17");

        Metric();
        EXPECT_EQ(Form1->Label108->Caption(), "0.4 Warning!");
        EXPECT_EQ(Form1->Label112->Caption(), "0.254");
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label112), kBlack);
        // The limits are converted too: 5 x 0.0254 = 0.127 and 15 x 0.0254 = 0.381.
        EXPECT_EQ(Form1->Label85->Caption(), "0.127mm < (W) < 0.381mm");
        // Exactly 15 mils, and 0.127 below is exactly 5. Both must count as inside, so a rounding
        // error in the conversion may not push a limit value out of range.
        User::TypeAndEnter(Form1->Edit67, "0.381");
        EXPECT_EQ(Form1->Label108->Caption(), "0.381");
        User::TypeAndEnter(Form1->Edit67, "0.127");
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label108), kBlack);
        Micrometres();
        EXPECT_EQ(Form1->Label112->Caption(), "0.254") << "the check lines stay in millimetres";
        // Takes the micrometre tick off again before imperial is chosen, because the second pass
        // of the loop opens with the stored units and expects mils.
        Micrometres();
        User::ClickRadioItem(Form1->RadioGroup6, 0);
    }
}

TEST_F(ImpedancePanel, EmbeddedMicrostripHeightChecks)
{
    Open();
    Structure(kEmbedded);
    // H2 above H1: the stack message, then results (Zo inside 40 to 90: black).
    EXPECT_EQ(EnterCycles(Form1->Edit74, "12"), 1);
    EXPECT_EQ(TakeMessages(),
              QStringList{"Conductor Height2 can't be greater than or equal to Conductor Height1 + Copper Weight"});
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 53.0, 0.05);
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label261), kBlack);
    EXPECT_EQ(Form1->Label261->Caption(), Form1->Edit70->Text().section(' ', 0, 0));
    User::TypeAndEnter(Form1->Edit74, "9.5");
    // The copper thickness is added to H2 before the comparison: 9.5 + 0.70 = 10.2 reaches the H1
    // of 10, although 9.5 alone is below it. With H2 at 8 the sum is 8.7 and no message comes.
    EXPECT_EQ(TakeMessages().size(), 1) << "10.2 >= 10";

    // H1 refused by the head: a nested solve; the stack message comes from both runs.
    User::TypeAndEnter(Form1->Edit74, "8");
    ExpectOnlyMessages();
    EXPECT_EQ(EnterCycles(Form1->Edit68, "0"), 2);
    const QString stack = "Conductor Height2 can't be greater than or equal to Conductor Height1 + Copper Weight";
    // The order matters: the height is refused first, and then both runs meet an H2 of 8 far above
    // the H1 of 1 that was put back.
    EXPECT_EQ(TakeMessages(), (QStringList{"Conductor height cannot be less than or equal to zero.", stack, stack}));
    EXPECT_EQ(Form1->Edit68->Text(), "1");
}

TEST_F(ImpedancePanel, StriplineWideConductorGivesNegativeImpedance)
{
    Open();
    Structure(kStripline);
    User::TypeAndEnter(Form1->Edit67, "60");
    User::TypeAndEnter(Form1->Edit68, "5");
    // A wide conductor close to its planes takes the logarithm in the stripline formula below
    // zero. The panel shows the negative number as it is, and the Zo line turns red because it is
    // below 40.
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), -24.4, 0.05);
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label261), kRed);
}

TEST_F(ImpedancePanel, StriplineLeavesTheHiddenSecondBoxUnchecked)
{
    Open();
    Structure(kStripline);
    Metric();
    // SetText changes the box without solving. The zero would be refused in a structure that uses
    // the second box, so the silence after the next Enter shows that stripline does not check it.
    Form1->Edit74->SetText("0");
    User::TypeAndEnter(Form1->Edit67, "0.4318");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(ImpedancePanel, AsymmetricStriplineModesAndFormulas)
{
    Open();
    BaseCopper(2);
    Structure(kAsymmetric);
    // The default formula picks its mode from the geometry and names it here: 17 mils is wide, 5
    // mils is narrow.
    EXPECT_EQ(Form1->Label116->Caption(), "Wide calculation mode");
    EXPECT_TRUE(Form1->Label116->Visible());
    User::TypeAndEnter(Form1->Edit67, "5");
    EXPECT_EQ(Form1->Label116->Caption(), "Narrow calculation mode");
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 53.3, 0.05);
    User::TypeAndEnter(Form1->Edit67, "17");

    struct Case {
        int item;
        double h2, zo;
    };
    // The last row lowers H2 to 2, which brings the conductor much closer to one plane and roughly
    // halves Zo, from 29.5 to 14.9.
    const Case cases[] = {{1, 8, 29.5}, {2, 8, 29.4}, {1, 2, 14.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "formula " << c.item << " H2 " << c.h2);
        Formula(c.item);
        User::TypeAndEnter(Form1->Edit74, QString::number(c.h2));
        // The mode line belongs to the default formula and must disappear for the other two.
        EXPECT_FALSE(Form1->Label116->Visible());
        EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), c.zo, 0.05);
        EXPECT_GT(ValueOf(Form1->Edit76->Text()), 0) << "no Error for a positive Zo";
    }
    // Back to Default: the mode line again, with the current mode.
    User::TypeAndEnter(Form1->Edit74, "8");
    Formula(0);
    EXPECT_TRUE(Form1->Label116->Visible());
    EXPECT_EQ(Form1->Label116->Caption(), "Wide calculation mode");
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 31.0, 0.05);

    // Millimetres and micrometres give the same Zo, also where the width correction adds mils.
    Formula(2);
    Metric();
    const QString wadell = Form1->Edit70->Text();
    Micrometres();
    EXPECT_EQ(Form1->Edit70->Text(), wadell);
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(ImpedancePanel, AsymmetricStriplineLevelConductor)
{
    Open();
    Structure(kAsymmetric);
    // The starting heights, 10 and 8, differ, so the advice to use the stripline calculator stays
    // hidden until H2 is typed as 10.
    EXPECT_FALSE(Form1->Label188->Visible());
    User::TypeAndEnter(Form1->Edit74, "10");
    EXPECT_TRUE(Form1->Label188->Visible());
    EXPECT_TRUE(Form1->Label191->Visible());
    EXPECT_EQ(Form1->Label191->Caption(), "Please use Stripline Calculator if H1 = H2");
    // The advice does not block the calculation, so equal heights still give a Zo.
    EXPECT_TRUE(Form1->Edit70->Text().endsWith(" Ohms"));
    User::TypeAndEnter(Form1->Edit74, "8");
    EXPECT_FALSE(Form1->Label188->Visible());
}

// W equal to T: the wide formula's edge term takes its limit, so Zo is the formula's value.
TEST_F(ImpedancePanel, AsymmetricStriplineWidthEqualToThickness)
{
    Open();
    BaseCopper(6);  // 3 oz: 4.2 mils
    Structure(kAsymmetric);
    // The exact tie and a width 0.0000001 mils to either side must print the same three decimals,
    // which shows that the value at the tie joins its neighbours without a jump.
    for (const char* w : {"4.2", "4.2000001", "4.1999999"}) {
        SCOPED_TRACE(w);
        // TypeInto does not solve, so the heights and the width take effect together at the single
        // Enter below.
        User::TypeInto(Form1->Edit68, "5");
        User::TypeInto(Form1->Edit74, "6");
        User::TypeAndEnter(Form1->Edit67, QString::fromLatin1(w));
        EXPECT_EQ(Form1->Edit70->Text(), "42.466 Ohms");
        EXPECT_EQ(Form1->Label116->Caption(), "Wide calculation mode");
        for (const QString& r : Results()) EXPECT_FALSE(r.contains("NAN")) << r.toStdString();
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(ImpedancePanel, AsymmetricStriplineWithoutAComputableZoSaysSo)
{
    Open();
    Structure(kAsymmetric);
    Metric();
    // In mils both lengths overflow: the mode ratio is infinity over infinity.
    User::TypeAndEnter(Form1->Edit67, "1e308");
    // In mils this is 1e308 / 0.0254, about 3.9e309, beyond the largest double of about 1.8e308.
    // Infinity divided by infinity is NaN, which must end as N/A in the mode line too.
    User::TypeAndEnter(Form1->Edit68, "1e308");
    EXPECT_EQ(Results(), (QStringList{"N/A", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(Form1->Label116->Caption(), "N/A");
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(ImpedancePanel, DualStriplineErrorTexts)
{
    Open();
    Structure(kDual);
    User::TypeAndEnter(Form1->Edit67, "60");
    User::TypeAndEnter(Form1->Edit68, "5");
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), -29.6, 0.05);
    // The delay does not depend on Zo, so it stays at 182 while Zo is negative.
    EXPECT_NEAR(ValueOf(Form1->Edit77->Text()), 182, 0.5);
    // Co is the delay divided by Zo, as in 182 / 32.7 = 5.56, and Lo is Co times Zo squared. A
    // negative Zo would give a negative capacitance, so both boxes read Error.
    EXPECT_EQ(Form1->Edit76->Text(), "Error");
    EXPECT_EQ(Form1->Edit73->Text(), "Error");
}

TEST_F(ImpedancePanel, CoplanarWaveguide)
{
    Open();
    Structure(kCoplanar);
    EXPECT_EQ(Form1->Label56->Caption(), "2.10 mils");
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 49.5, 0.05);
    EXPECT_EQ(Form1->Label107->Caption(), "W/H = ");
    // Width over height, 17 / 10, always with three decimals.
    EXPECT_EQ(Form1->Label108->Caption(), "1.700");
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label108), kBlack);
    EXPECT_EQ(Form1->Label85->Caption(), "0.1 < W/H < 2.0");
    EXPECT_EQ(Form1->Label86->Caption(), "T = 2.10mils");

    struct Case {
        const char *w, *g;
        double zo, tol;
        const char* ratio;
        bool red;
    };
    // The limits of this line are outside the range, unlike those of the mil lines: exactly 0.100
    // and exactly 2.000 turn red. The last row has no reference Zo, so its zero tolerance skips
    // that check.
    const Case cases[] = {{"10", "5", 60.4, 0.05, "1.000", false},
                          {"30", "3", 31.5, 0.05, "3.000", true},
                          {"1", "5", 131, 0.5, "0.100", true},
                          {"20", "5", 0, 0, "2.000", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        User::TypeAndEnter(Form1->Edit67, c.w);
        User::TypeAndEnter(Form1->Edit74, c.g);
        if (c.tol > 0) {
            EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), c.zo, c.tol);
        }
        EXPECT_EQ(Form1->Label108->Caption(), c.ratio);
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label108), c.red ? kRed : kBlack);
    }

    User::TypeAndEnter(Form1->Edit67, "17");
    User::TypeAndEnter(Form1->Edit74, "1");
    // Kept as text, since the formula uses ratios of lengths and the switch to millimetres must
    // not move a digit.
    const QString withOneMil = Form1->Edit70->Text();
    Metric();
    EXPECT_EQ(Form1->Label86->Caption(), "T = 53um");
    EXPECT_EQ(Form1->Edit70->Text(), withOneMil) << "ratios of lengths only";
}

TEST_F(ImpedancePanel, HelpButtonExplainsTheFixedCopper)
{
    Open();
    Structure(kCoplanar);
    // The counter is read before the click to prove that the button explains without solving.
    const int cycles = Form1->SolveCycles;
    User::Click(Form1->BitBtn3);
    EXPECT_EQ(TakeMessages(),
              QStringList{"Conductor thickness is disabled for this calculator due to formula restrictions."});
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

const char* const kEr = "Minimum Er value can't be less than or equal to 1";
const char* const kWidth = "Conductor width cannot be less than or equal to zero.";
const char* const kHeight = "Conductor height cannot be less than or equal to zero.";

// A row holds a name, the box, the typed text, the message, the text put back and the number of
// solves, then optionally the separator, the unit mode (1 millimetres, 2 micrometres) and the
// structure. The fallback length is 1 mil in the unit shown: 1, 0.0254 or 25.4.
const RefusalTable& kRefusals = AddRefusalTable(
    {"ImpedancePanel",
     "RFImpedances1",
     [](const RefusedInput& c) {
         // The panel opens on microstrip, so its rows need no click. Other rows select their
         // structure before the units and before the bad value is typed.
         if (c.subtype != kMicrostrip) User::ClickRadioItem(Form1->RadioGroup3, c.subtype);
         ChooseUnitsOf(c);
     },
     {
         RefusedInput{"Er", &TForm1::Edit7, "1", kEr, "1.01", 2},
         RefusedInput{"Width", &TForm1::Edit67, "0", kWidth, "1", 2},
         RefusedInput{"Height", &TForm1::Edit68, "0", kHeight, "1", 2},
         RefusedInput{"StriplineWidthMetric", &TForm1::Edit67, "-2", kWidth, "0.0254", 1, ".", 1, kStripline},
         RefusedInput{"StriplineWidthMicrometres", &TForm1::Edit67, "-2", kWidth, "25.4", 1, ".", 2, kStripline},
         RefusedInput{"StriplineHeightMetric", &TForm1::Edit68, "-1", kHeight, "0.0254", 1, ".", 1, kStripline},
         RefusedInput{"EmbeddedH2", &TForm1::Edit74, "0", kHeight, "1", 1, ".", 0, kEmbedded},
         RefusedInput{"EmbeddedH2Metric", &TForm1::Edit74, "-1", kHeight, "0.0254", 1, ".", 1, kEmbedded},
         RefusedInput{"EmbeddedH2Micrometres", &TForm1::Edit74, "0", kHeight, "25.4", 1, ".", 2, kEmbedded},
         RefusedInput{"AsymmetricH2", &TForm1::Edit74, "0", kHeight, "1", 1, ".", 0, kAsymmetric},
         RefusedInput{"DualSpacing", &TForm1::Edit74, "0", "Conductor spacing cannot be less than or equal to zero.",
                      "1", 1, ".", 0, kDual},
         RefusedInput{"CoplanarGap", &TForm1::Edit74, "0", "Conductor gap cannot be less than or equal to zero.", "1",
                      1, ".", 0, kCoplanar},
     }});

class ImpedanceRefused : public ImpedancePanel, public testing::WithParamInterface<RefusedInput> {};

// In mils a refused width, height or Er solves once more; in millimetres, and in the boxes
// the structures add, the solve goes on at once with the value put back.
TEST_P(ImpedanceRefused, MessageResetAndTheResultsOfTheValuePutBack)
{
    const RefusedInput& c = GetParam();
    Open(c.separator);
    kRefusals.prepare(c);
    ExpectOnlyMessages();
    // Results is handed over as a function, not as a list, so the boxes can be read at the moment
    // the comparison needs them.
    ExpectRefused(c, Results);
}

// Turns each table row into a test of its own. NameOf supplies the suffix, and googletest requires
// those names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(ImpedancePanel, ImpedanceRefused, testing::ValuesIn(kRefusals.rows), NameOf);

// Both refused: each message once, width first.
TEST_F(ImpedancePanel, WidthAndHeightRefusedInOneSolve)
{
    Open();
    // SetText does not solve, so the bad width waits and meets the bad height in one solve.
    Form1->Edit67->SetText("0");
    // One solve from the Enter, plus one more for each of the two values put back.
    EXPECT_EQ(EnterCycles(Form1->Edit68, "0"), 3);
    EXPECT_EQ(TakeMessages(), (QStringList{"Conductor width cannot be less than or equal to zero.",
                                           "Conductor height cannot be less than or equal to zero."}));
    EXPECT_EQ(Form1->Edit67->Text(), "1");
    EXPECT_EQ(Form1->Edit68->Text(), "1");
}

TEST_F(ImpedancePanel, DecimalCommaMode)
{
    Open(",");
    EXPECT_EQ(Form1->Label56->Caption(), "2,10 mils");
    EXPECT_TRUE(Form1->Label27->Caption().contains(','));
    // Covers all four results, since one box formatted apart from the others would still show a
    // point.
    for (const QString& text : Results()) EXPECT_TRUE(text.contains(',')) << text.toStdString();
    EXPECT_NEAR(ValueOf(Form1->Edit70->Text()), 49.7, 0.05);

    Structure(kStripline);
    EXPECT_EQ(Form1->Label108->Caption(), "17,0 Warning!");
    Structure(kEmbedded);
    User::TypeAndEnter(Form1->Edit74, "12");
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label261), kBlack);
    EXPECT_TRUE(Form1->Label261->Caption().contains(','));
    User::TypeAndEnter(Form1->Edit74, "0");
    EXPECT_EQ(Form1->Edit74->Text(), "1");
    // Accounts for both entries above: 12 brings the stack message, 0 the height message.
    ExpectOnlyMessages({"Conductor Height2 can't be greater than or equal to Conductor Height1 + Copper Weight",
                        "Conductor height cannot be less than or equal to zero."});

    Structure(kCoplanar);
    EXPECT_EQ(Form1->Label85->Caption(), "0,1 < W/H < 2,0");
    EXPECT_EQ(Form1->Label86->Caption(), "T = 2,10mils");

    Metric();
    // Whole micrometres have no decimals, so this text is the same with either separator.
    EXPECT_EQ(Form1->Label86->Caption(), "T = 53um");
    Structure(kStripline);
    EXPECT_EQ(Form1->Label85->Caption(), "0,127mm < (W) < 0,381mm");
    EXPECT_EQ(Form1->Label86->Caption(), "0,127mm < (2H) < 0,381mm");
    User::TypeAndEnter(Form1->Edit67, "-1");
    // The fallback of 1 mil is converted to millimetres and written with the comma, just as the
    // user types numbers in this mode.
    EXPECT_EQ(Form1->Edit67->Text(), "0,0254");
    EXPECT_EQ(TakeMessages(), QStringList{"Conductor width cannot be less than or equal to zero."});
    User::TypeAndEnter(Form1->Edit7, "1");
    EXPECT_EQ(Form1->Edit7->Text(), "1,01");
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum Er value can't be less than or equal to 1"});
}

TEST_F(ImpedancePanel, EnterSolvesInEachInputBox)
{
    Open();
    // Dual stripline shows the second length box, which microstrip hides, while the frequency box
    // appears only for microstrip; so two structures are needed to reach all four boxes.
    Structure(kDual);
    for (TEdit* box : {Form1->Edit67, Form1->Edit68, Form1->Edit74}) EXPECT_EQ(EnterCycles(box, box->Text()), 1);
    Structure(kMicrostrip);
    EXPECT_EQ(EnterCycles(Form1->Edit226, "500"), 1);
    // Typing alone recomputes nothing.
    const int before = Form1->SolveCycles;
    User::TypeInto(Form1->Edit67, "20");
    EXPECT_EQ(Form1->SolveCycles, before);
}

TEST_F(ImpedancePanel, UnitSwitchConvertsTheThreeLengthBoxes)
{
    Open();
    Metric();
    EXPECT_EQ(Form1->Edit67->Text(), "0.4318");
    EXPECT_EQ(Form1->Edit68->Text(), "0.254");
    // Converted although microstrip hides it (8 x 0.0254 = 0.2032); otherwise a later change of
    // structure would show a number in the wrong unit.
    EXPECT_EQ(Form1->Edit74->Text(), "0.2032") << "the hidden box too";
    for (TEdit* unit : {Form1->Edit71, Form1->Edit72, Form1->Edit75}) EXPECT_EQ(unit->Text(), "mm");
    Micrometres();
    EXPECT_EQ(Form1->Edit74->Text(), "203.2");
    for (TEdit* unit : {Form1->Edit71, Form1->Edit72, Form1->Edit75}) EXPECT_EQ(unit->Text(), "um");
    // Goes straight from micrometres to imperial without unticking the box. The lengths must come
    // back as a plain 17 and 8, with no rounding digits left from two conversions.
    User::ClickRadioItem(Form1->RadioGroup6, 0);
    EXPECT_EQ(Form1->Edit67->Text(), "17");
    EXPECT_EQ(Form1->Edit74->Text(), "8");
    for (TEdit* unit : {Form1->Edit71, Form1->Edit72, Form1->Edit75}) EXPECT_EQ(unit->Text(), "mils");
}

TEST_F(ImpedancePanel, StructureSelectorShowsItsControls)
{
    Open();
    // Listed in the order of the selector's items, so index i is the drawing of structure i.
    TImage* const drawings[] = {Form1->Image8, Form1->Image16, Form1->Image22,
                                Form1->Image9, Form1->Image47, Form1->Image19};
    struct Case {
        int item;
        const char *height, *second;  // second: "" when the row is hidden
        bool frequency, derived, restrictions, checkLines, mode, help, erPair;
        // Zero means that the position of the first check line is not tested for this structure.
        int firstLineTop;
    };
    const Case cases[] = {
        {kMicrostrip, "Conductor Height (H)", "", true, true, false, false, false, false, true, 0},
        {kEmbedded, "Conductor Height (H1)", "Conductor Height (H2)", false, true, true, true, false, false, false,
         196},
        {kStripline, "Conductor Height (H)", "", false, true, true, true, false, false, false, 146},
        {kAsymmetric, "Conductor Height (H1)", "Conductor Height (H2)", false, true, false, false, true, false, false,
         0},
        {kDual, "Conductor Height (H)", "Conductor Spacing (C)", false, true, false, false, false, false, false, 0},
        {kCoplanar, "Conductor Height (H)", "Conductor Gap (G)", false, false, true, false, false, true, false, 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Structure(c.item);
        // One drawing shows at a time. Walking through the structures in sequence also catches a
        // control that the one before left visible.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(drawings[i]->Visible(), i == c.item) << i;
        EXPECT_EQ(Form1->Label101->Caption(), c.height);
        const bool second = *c.second != '\0';
        EXPECT_EQ(Form1->Edit74->Visible(), second);
        EXPECT_EQ(Form1->Edit75->Visible(), second);
        if (second) {
            EXPECT_EQ(Form1->Label104->Caption(), c.second);
            // The second row sits at the same height whether it holds H2, the spacing or the gap.
            EXPECT_EQ(Form1->Label104->Top(), 136);
            EXPECT_EQ(Form1->Edit74->Top(), 160);
        }
        EXPECT_EQ(Form1->Edit226->Visible(), c.frequency);
        EXPECT_EQ(Form1->Edit77->Visible(), c.derived);
        EXPECT_EQ(Form1->Label54->Visible(), c.derived);
        EXPECT_EQ(Form1->Label57->Visible(), c.restrictions);
        EXPECT_EQ(Form1->Label246->Visible(), c.checkLines);
        // This label has two uses: the width line of embedded microstrip and stripline, and the
        // W/H ratio of the coplanar waveguide.
        EXPECT_EQ(Form1->Label108->Visible(), c.checkLines || c.item == kCoplanar);
        EXPECT_EQ(Form1->Label261->Visible(), c.checkLines);
        if (c.firstLineTop) {
            EXPECT_EQ(Form1->Label108->Top(), c.firstLineTop);
        }
        EXPECT_EQ(Form1->RadioGroup24->Visible(), c.mode);
        EXPECT_EQ(Form1->Label116->Visible(), c.mode);
        EXPECT_EQ(Form1->BitBtn3->Visible(), c.help);
        EXPECT_EQ(Form1->Label27->Visible(), c.erPair);
        EXPECT_EQ(Form1->RadioGroup1->isEnabled(), c.item == kMicrostrip);
        // Coplanar waveguide is the one structure with a fixed copper thickness, so it alone locks
        // the base copper.
        EXPECT_EQ(Form1->RadioGroup4->isEnabled(), c.item != kCoplanar);
    }
    // The hints of the two height boxes follow the structure.
    Structure(kAsymmetric);
    EXPECT_EQ(Form1->Edit68->Hint(), "Enter the conductor's distance below its reference plane.");
    EXPECT_EQ(Form1->Edit74->Hint(), "Enter the conductor's distance above its reference plane.");
    Structure(kDual);
    EXPECT_EQ(Form1->Edit74->Hint(), "Enter the conductor to conductor distance.");
    // A hidden box keeps its text.
    User::TypeAndEnter(Form1->Edit74, "7");
    Structure(kMicrostrip);
    Structure(kDual);
    EXPECT_EQ(Form1->Edit74->Text(), "7");
}

TEST_F(ImpedancePanel, CoplanarWaveguideForcesItsCopper)
{
    Open();
    // Both groups are set while microstrip still allows it, to items other than the forced ones,
    // so the checks below cannot pass just because nothing changed.
    BaseCopper(4);
    User::ClickRadioItem(Form1->RadioGroup1, 0);
    Structure(kCoplanar);
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
    EXPECT_FALSE(Form1->RadioGroup4->isEnabled());
    EXPECT_FALSE(Form1->RadioGroup1->isEnabled());
    // The caption must follow the forced items, not the heavier copper chosen before.
    EXPECT_EQ(Form1->Label56->Caption(), "2.10 mils");
}

}  // namespace
