// "Conversion Calculator" as a user drives it.
#include "app/form1.h"
#include "calc/utility/conversionpages.h"
#include "fixture.h"
#include "gui/shell.h"
#include "settings/options.h"

namespace {

// Drives the conversion page as a user would and checks the text it shows. A test starts the
// program on that page with a chosen decimal separator, types or clicks through the User helpers,
// then reads the result boxes and captions back from the global Form1. Values are compared as
// displayed text, so rounding, decimals and units are part of what is pinned. Some tests also look
// at the collected errors, the opened pages or the solve counter, to show what an action did
// besides filling boxes.
class ConversionPanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral(".")) { StartOn(QStringLiteral("ConversionData1"), separator); }
    // Item 0 is imperial and item 1 metric.
    static void Units(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
};

TEST_F(ConversionPanel, DesignValues)
{
    Open();
    const std::pair<TEdit*, const char*> shown[] = {
        {Form1->Edit84, "22.22"},     {Form1->Edit81, "0.2540"},   {Form1->Edit142, "0.0100"},
        {Form1->Edit143, "254.0000"}, {Form1->Edit166, "14.1254"}, {Form1->Edit175, "-47.00"},
        {Form1->Edit177, "14.1254"},  {Form1->Edit217, "50.0000"}, {Form1->Edit218, "0.0000"},
        {Form1->Edit220, "0.0175"},
    };
    for (const auto& [box, text] : shown) EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();
    EXPECT_EQ(Form1->Label55->Caption(), "dBm to Watts Conversion");
    EXPECT_EQ(Form1->Label56->Caption(), "19.952623 nWatts");
}

TEST_F(ConversionPanel, PowerOfTheOutputLevel)
{
    Open();
    // With both of these at zero the output level equals the number typed into Edit174, so the
    // cases below can state it directly.
    User::TypeAndEnter(Form1->Edit167, "0");
    User::TypeAndEnter(Form1->Edit402, "0");
    // The power is 10^(level / 10) milliwatts, shown with a prefix that suits its size: 30 dBm is
    // 1000 mW and reads 1.0000 Watts, while 10 dBm stays at 10.0000 mWatts.
    const struct {
        const char *input, *level, *power;
    } cases[] = {{"0", "0.00", "1.0000 mWatts"},
                 {"30", "30.00", "1.0000 Watts"},
                 {"-30", "-30.00", "1.0000 uWatts"},
                 {"10", "10.00", "10.0000 mWatts"}};
    for (const auto& c : cases) {
        User::TypeAndEnter(Form1->Edit174, c.input);
        EXPECT_EQ(Form1->Edit175->Text(), c.level);
        EXPECT_EQ(Form1->Label56->Caption(), c.power) << c.input << " dBm";
    }
    EXPECT_EQ(Form1->Edit166->Text(), "1.0000");
}

TEST_F(ConversionPanel, MetricUnits)
{
    Open();
    Units(1);
    // The temperature keeps its number and is read in the new unit, 72 °C giving 72 x 9 / 5 + 32 =
    // 161.60 °F. The length below is converted instead, from 10 mils to 0.254 mm.
    EXPECT_EQ(Form1->Edit85->Text(), "72");
    EXPECT_EQ(Form1->Edit84->Text(), "161.60");
    EXPECT_EQ(Form1->Edit80->Text(), "0.254");
    User::TypeAndEnter(Form1->Edit80, "10");
    EXPECT_EQ(Form1->Edit81->Text(), "393.70");
    EXPECT_EQ(Form1->Edit142->Text(), "10000.0000");
    EXPECT_EQ(Form1->Edit143->Text(), "0.3937");
    const QStringList metricUnits = {"mm", "mils", "um", "in", "°C", "°F"};
    // Reads the six unit boxes afresh at each call, as input and result unit for three
    // conversions, so one lambda serves before and after every switch.
    auto units = [] {
        return QStringList{Form1->Edit82->Text(),  Form1->Edit83->Text(), Form1->Edit144->Text(),
                           Form1->Edit145->Text(), Form1->Edit86->Text(), Form1->Edit87->Text()};
    };
    EXPECT_EQ(units(), metricUnits);
    User::Click(Form6->CheckBox3);
    EXPECT_EQ(units(), metricUnits) << "micrometres leave this panel alone";
    EXPECT_EQ(Form1->Edit80->Text(), "10");
    Units(0);
    EXPECT_EQ(units(), QStringList({"mils", "mm", "in", "um", "°F", "°C"}));
}

TEST_F(ConversionPanel, EmptyTemperatureBecomesZero)
{
    Open();
    // An empty box is rewritten as 0 and solved without an error: (0 - 32) x 5 / 9 = -17.78.
    User::TypeAndEnter(Form1->Edit85, "");
    EXPECT_EQ(Form1->Edit85->Text(), "0");
    EXPECT_EQ(Form1->Edit84->Text(), "-17.78");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(ConversionPanel, RectangularToPolarKeepsTheQuadrant)
{
    Open();
    // The signs of both parts decide the angle; an arctangent of the plain ratio would put -3, -4
    // at 53 degrees. The last digits fit a pi of 3.14159: a half turn becomes 180 x 3.14159265 /
    // 3.14159 = 180.00015, shown as 180.0002. The origin must give two zeros.
    const struct {
        const char *re, *im, *magnitude, *angle;
    } cases[] = {
        {"3", "4", "5.0000", "53.1301"},     {"-3", "-4", "5.0000", "-126.8700"}, {"-1", "1", "1.4142", "135.0001"},
        {"-50", "0", "50.0000", "180.0002"}, {"0", "1", "1.0000", "90.0001"},     {"0", "0", "0.0000", "0.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.re << ", " << c.im);
        // This Enter solves with the previous case's j value still in place, so the results are
        // read after the second box is entered.
        User::TypeAndEnter(Form1->Edit215, c.re);
        User::TypeAndEnter(Form1->Edit216, c.im);
        EXPECT_EQ(Form1->Edit217->Text(), c.magnitude);
        EXPECT_EQ(Form1->Edit218->Text(), c.angle);
    }
}

TEST_F(ConversionPanel, SwapsRelabelAndConvertBack)
{
    Open();
    User::Click(Form1->CheckBox3);
    ASSERT_TRUE(Form1->CheckBox3->Checked());
    EXPECT_EQ(Form1->GroupBox21->Caption(), " Polar to Rectangular Conversion ");
    EXPECT_EQ(QStringList({Form1->Label178->Caption(), Form1->Label179->Caption(), Form1->Label180->Caption(),
                           Form1->Label181->Caption()}),
              QStringList({"Magnitude", "Angle (Degrees)", "Real Value", "j Value"}));
    EXPECT_EQ(Form1->Edit216->Hint(), "Enter the angle, in degrees, to be converted.");
    // The design inputs survive the swap with the same results, because a magnitude of 50 at 0
    // degrees is 50 + j0.
    EXPECT_EQ(Form1->Edit217->Text(), "50.0000");
    EXPECT_EQ(Form1->Edit218->Text(), "0.0000");
    User::TypeAndEnter(Form1->Edit215, "5");
    User::TypeAndEnter(Form1->Edit216, "53.1301");
    EXPECT_EQ(Form1->Edit217->Text(), "3.0000");
    EXPECT_EQ(Form1->Edit218->Text(), "4.0000");

    User::Click(Form1->CheckBox2);
    ASSERT_TRUE(Form1->CheckBox2->Checked());
    EXPECT_EQ(Form1->Label184->Caption(), "Radians");
    EXPECT_EQ(Form1->Edit220->Hint(), "Converted angle in degrees from radians.");
    User::TypeAndEnter(Form1->Edit219, "3.14159");
    // This also pins the 3.14159 used for pi; with the full value the box would read 179.9998.
    EXPECT_EQ(Form1->Edit220->Text(), "180.0000");
    User::TypeAndEnter(Form1->Edit219, "1");
    EXPECT_EQ(Form1->Edit220->Text(), "57.2958");
}

TEST_F(ConversionPanel, SendCarriesTheAngleInDegrees)
{
    Open(",");
    User::TypeAndEnter(Form1->Edit215, "-1");
    User::TypeAndEnter(Form1->Edit216, "1");
    // Radians input is switched on first, so that sending has to switch it off again for the angle
    // to be read as degrees.
    User::Click(Form1->CheckBox2);
    ASSERT_TRUE(Form1->CheckBox2->Checked());
    User::Click(Form1->BitBtn4);
    EXPECT_FALSE(Form1->CheckBox2->Checked());
    EXPECT_EQ(Form1->Label184->Caption(), "Degrees");
    EXPECT_EQ(Form1->Edit219->Text(), "135,0001");
    // The sent angle is solved at once: 135.0001 x 3.14159 / 180 = 2.3562, written with the
    // decimal comma.
    EXPECT_EQ(Form1->Edit220->Text(), "2,3562");
}

TEST_F(ConversionPanel, SendInPolarModeSendsTheAngleRead)
{
    Open();
    User::Click(Form1->CheckBox3);
    User::TypeAndEnter(Form1->Edit216, "45");
    User::TypeInto(Form1->Edit216, "60");  // typed without Enter: not sent
    User::Click(Form1->BitBtn4);
    // In polar mode the angle is an input, so it arrives as 45 and not with the four decimals of a
    // computed angle.
    EXPECT_EQ(Form1->Edit219->Text(), "45");
    EXPECT_EQ(Form1->Edit220->Text(), "0.7854");
}

TEST_F(ConversionPanel, DecimalComma)
{
    Open(",");
    EXPECT_EQ(Form1->Edit84->Text(), "22,22");
    EXPECT_EQ(Form1->Edit175->Text(), "-47,00");
    EXPECT_EQ(Form1->Label56->Caption(), "19,952623 nWatts");
}

TEST_F(ConversionPanel, MalformedInputKeepsLaterResults)
{
    Open();
    User::TypeAndEnter(Form1->Edit85, "100");
    // The bad text raises one error, and both the temperature solved just before, (100 - 32) x 5 /
    // 9 = 37.78, and the old Edit166 stay on show.
    User::TypeAndEnter(Form1->Edit167, "x");
    EXPECT_EQ(TakeErrors(), QStringList({"'x' is not a valid floating point value for Double type"}));
    EXPECT_EQ(Form1->Edit84->Text(), "37.78");
    EXPECT_EQ(Form1->Edit166->Text(), "14.1254");
}

TEST_F(ConversionPanel, EnterSolvesInEachInputBox)
{
    Open();
    // Each box gets its own text back, so Enter has to cause exactly one solve even though no
    // value changes.
    for (TEdit* box : {Form1->Edit80, Form1->Edit85, Form1->Edit167, Form1->Edit174, Form1->Edit176, Form1->Edit215,
                       Form1->Edit216, Form1->Edit219, Form1->Edit402})
        EXPECT_EQ(EnterCycles(box, box->Text()), 1) << box->objectName().toStdString();
}

TEST_F(ConversionPanel, ReferenceButtonsOpenTheirPagesWithoutSolving)
{
    Open();
    const int cycles = Form1->SolveCycles;
    for (TButton* b : {Form1->Button6, Form1->Button12, Form1->Button13, Form1->Button14, Form1->Button19}) {
        User::Click(b);
        EXPECT_EQ(b->Hint(), "Click for internet resource.");
    }
    // The pages are listed in the order of the clicks above, which ties each button to its page.
    EXPECT_EQ(TakeOpened(),
              QStringList({SiPrefixesPage, DbmChartPage, OhmsLawPage, CapacitorChartPage, ParallelResistorPage}));
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

}  // namespace
