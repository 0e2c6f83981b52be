// "Bandwidth && Max Conductor Length": the model against the reference
// results, and the panel as a user drives it in every units and decimal mode.
#include <QTest>
#include <cmath>

#include "app/form1.h"
#include "calc/impedance/bandwidth.h"
#include "fixture.h"
#include "gui/shell.h"
#include "refusals.h"
#include "settings/options.h"

namespace {

using bandwidth::PassiveCircuit;

// The number at the start of a result text, in either decimal mode.
double Number(const QString& text)
{
    bool ok = false;
    const double v = text.section(' ', 0, 0).replace(',', '.').toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

struct RiseCase {
    const char* name;
    double risetime, er;
    PassiveCircuit circuit;
    // Selects the unit of the three length columns: centimetres when true, inches when false.
    bool metric;
    // Reference results; NAN where the case gives none.
    double bandwidth, wavelength, riseLength, speed, wavelengthLength;
    // Covers the wavelength and its fraction; riseLength has a fixed tolerance of its own in the
    // test.
    double lengthTolerance;
};

// Reference numbers: worked examples.
// Rise factor 0.25 and fraction 1/7 (the sliders' design positions).
const RiseCase kRiseCases[] = {
    {"design imperial", 1, 4.6, PassiveCircuit::Microstrip, false, 350, 33.7, 1.77, 140e6, 4.82, 0.05},
    {"design metric", 1, 4.6, PassiveCircuit::Microstrip, true, 350, 85.7, 4.50, 140e6, 12.2, 0.05},
    {"stripline", 1, 4.6, PassiveCircuit::Stripline, false, 350, 33.7, 1.38, 140e6, 4.82, 0.05},
    {"Er 1", 1, 1, PassiveCircuit::Microstrip, false, 350, 33.7, 2.78, 299792458, 4.82, 0.05},
};

TEST(BandwidthModel, RiseTimeReferenceResults)
{
    for (const RiseCase& c : kRiseCases) {
        SCOPED_TRACE(c.name);
        // The factor and the fraction come from slider position 1, so the position-to-value
        // functions are checked along with the formulas.
        const auto r = bandwidth::FromRiseTime(c.risetime, c.er, c.circuit, bandwidth::RiseDistanceFactor(1),
                                               bandwidth::WavelengthFraction(1), c.metric);
        // 350 / risetime in ns gives MHz. The wavelength is the free-space one, 299.79 / 350 =
        // 0.857 m or 33.7 inches, so it is the same for Er 1 and Er 4.6.
        EXPECT_NEAR(r.bandwidthMHz, c.bandwidth, 0.000005);
        EXPECT_NEAR(r.wavelength, c.wavelength, c.lengthTolerance);
        // Three significant digits: half a unit of the last one.
        EXPECT_NEAR(r.riseLength, c.riseLength, 0.005);
        // The speed is c / sqrt(Er) for either circuit: 299792458 / 2.1448 is about 139.8e6, while
        // the reference is rounded to 140e6, hence the wide tolerance. At Er 1 it must be c
        // itself.
        EXPECT_NEAR(r.speed, c.speed, c.er == 1 ? 0.0005 : 0.5e6);
        EXPECT_NEAR(r.wavelengthLength, c.wavelengthLength, c.lengthTolerance);
    }
}

TEST(BandwidthModel, FrequencyReferenceResults)
{
    struct Case {
        double value;
        // The item index of the unit choice: 0 GHz, 1 MHz, 2 KHz, 3 Hz.
        int unit;
        bool metric;
        double wavelength, length;
    };
    // Reference numbers: worked example, the same frequency typed in each unit.
    // 100 MHz in each unit: about 118 / 16.9 Inches, 300 / 42.8 cm.
    const Case cases[] = {
        {100, 1, false, 118, 16.9},    {100, 1, true, 300, 42.8}, {0.1, 0, false, 118, 16.9},
        {100000, 2, false, 118, 16.9}, {1e8, 3, true, 300, 42.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit);
        // The value is brought to MHz first, so 0.1 GHz, 100000 KHz and 1e8 Hz all reach the model
        // as 100. The fraction is 1/7: 118 / 7 = 16.9.
        const auto r = bandwidth::FromFrequency(bandwidth::FrequencyMHz(c.value, c.unit),
                                                bandwidth::WavelengthFraction(1), c.metric);
        EXPECT_NEAR(r.wavelength, c.wavelength, 0.5);
        EXPECT_NEAR(r.wavelengthLength, c.length, 0.05);
    }
}

TEST(BandwidthModel, ZeroRiseTimeGivesNoNumberButNoTrap)
{
    // 350 / 0 is infinity in floating point, and c over infinity is 0, so the model itself returns
    // without a message; the panel shows "N/A" for this input.
    const auto r = bandwidth::FromRiseTime(0, 4.6, PassiveCircuit::Microstrip, 0.25, 0.142857, false);
    EXPECT_TRUE(std::isinf(r.bandwidthMHz));
    EXPECT_EQ(r.wavelength, 0);
    EXPECT_EQ(r.riseLength, 0);
}

class BandwidthPanel : public ProgramTest {
protected:
    void Start(const QString& separator = ".") { StartOn(QStringLiteral("SignalProperties1"), separator); }
    // Item 0 is imperial and item 1 is metric; the lengths on the panel change between inches and
    // centimetres with it.
    static void ChooseUnits(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
};

TEST_F(BandwidthPanel, DesignStateInImperialAndMetricUnits)
{
    Start();
    // The result boxes are Edit22 bandwidth, Edit23 wavelength, Edit24 rise-distance length,
    // Edit43 speed and Edit45 the fraction of the wavelength. The bandwidth is compared as text to
    // pin its five decimals.
    EXPECT_EQ(Form1->Edit22->Text(), "350.00000 MHz");
    EXPECT_TRUE(Form1->Edit23->Text().endsWith(" Inches"));
    EXPECT_NEAR(Number(Form1->Edit23->Text()), 33.7, 0.05);
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 1.77, 0.005);
    EXPECT_NEAR(Number(Form1->Edit43->Text()), 140e6, 0.5e6);
    EXPECT_TRUE(Form1->Edit43->Text().endsWith(" m/s"));
    EXPECT_NEAR(Number(Form1->Edit45->Text()), 4.82, 0.005);

    ChooseUnits(1);
    EXPECT_EQ(Form1->Edit19->Text(), "1") << "the unit switch leaves the risetime alone";
    EXPECT_EQ(Form1->Edit22->Text(), "350.00000 MHz");
    EXPECT_TRUE(Form1->Edit23->Text().endsWith(" cm"));
    EXPECT_NEAR(Number(Form1->Edit23->Text()), 85.7, 0.05);
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 4.50, 0.005);
    EXPECT_NEAR(Number(Form1->Edit45->Text()), 12.2, 0.05);

    // Micrometres change no length of this tab: the results stay in centimetres.
    User::Click(Form6->CheckBox3);
    // If the click had not taken effect, the checks below would pass without testing anything.
    ASSERT_TRUE(Form6->CheckBox3->Checked());
    EXPECT_EQ(Form1->Edit19->Text(), "1");
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 4.50, 0.005);
    EXPECT_TRUE(Form1->Edit24->Text().endsWith(" cm"));
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(BandwidthPanel, StriplineChangesOnlyTheRiseDistanceLength)
{
    Start();
    // Whole texts are kept, so a change in a digit, the format or the unit shows up; Edit24 is
    // left out because the circuit alters it.
    const QStringList before = {Form1->Edit22->Text(), Form1->Edit23->Text(), Form1->Edit43->Text(),
                                Form1->Edit45->Text()};
    User::ClickRadioItem(Form1->RadioGroup3, 1);
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 1.38, 0.005);
    EXPECT_EQ(QStringList({Form1->Edit22->Text(), Form1->Edit23->Text(), Form1->Edit43->Text(), Form1->Edit45->Text()}),
              before);
}

TEST_F(BandwidthPanel, ErBelowOneShowsOneMessageAndSolvesWithOne)
{
    Start();
    // SolveCycles is a running count, so the tests compare differences.
    const int before = Form1->SolveCycles;
    User::TypeAndEnter(Form1->Edit7, "0.5");
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum dielectric constant value can't be less than 1"});
    EXPECT_EQ(Form1->SolveCycles - before, 2) << "the Enter solve and the nested one";
    EXPECT_EQ(Form1->Edit7->Text(), "1");
    // The result must belong to the value put back, not to 0.5: it equals the "Er 1" row of the
    // model test.
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 2.78, 0.005);
    EXPECT_EQ(Form1->Edit43->Text(), "299792458.000 m/s");

    // Exactly 1 passes.
    User::TypeAndEnter(Form1->Edit7, "1");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

const char* const kErBelowOne = "Minimum dielectric constant value can't be less than 1";

// The risetime mode reads Er and refuses one below 1, solving once more with "1"; the
// frequency mode (sub-type 1) does not read it.
const RefusalTable& kRefusals = AddRefusalTable(
    {"BandwidthPanel",
     "SignalProperties1",
     [](const RefusedInput& c) {
         // The mode is switched before the value is typed. In the rows the values after the
         // message are the text left in the box, the number of solves, the separator, the units
         // and the sub-type, so the frequency row ends in 0, 1 and expects its 0.5 to stay after a
         // single solve.
         if (c.subtype == 1) User::ClickRadioItem(Form1->RadioGroup12, 1);
         ChooseUnitsOf(c);
     },
     {
         RefusedInput{"ErHalf", &TForm1::Edit7, "0.5", kErBelowOne, "1", 2}.Shows(&TForm1::Edit43, "299792458.000 m/s"),
         RefusedInput{"ErJustBelowOneMetric", &TForm1::Edit7, "0.999", kErBelowOne, "1", 2, ".", 1},
         RefusedInput{"ErOnePasses", &TForm1::Edit7, "1", "", "1", 1},
         RefusedInput{"ErHalfUnreadInFrequencyMode", &TForm1::Edit7, "0.5", "", "0.5", 1, ".", 0, 1},
         RefusedInput{"ErHalfComma", &TForm1::Edit7, "0,5", kErBelowOne, "1", 2, ","}.Shows(&TForm1::Edit43,
                                                                                            "299792458,000 m/s"),
     }});

// BandwidthPanel already derives from the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class BandwidthRefused : public BandwidthPanel, public testing::WithParamInterface<RefusedInput> {};

TEST_P(BandwidthRefused, MessageResetAndTheResultsOfTheValuePutBack)
{
    const RefusedInput& c = GetParam();
    // The panel has to be open before prepare runs, because prepare clicks on controls of Form1.
    Start(QString::fromUtf8(c.separator));
    kRefusals.prepare(c);
    ExpectOnlyMessages();
    // Passed as a function so that the five result texts are read when it is called, not now.
    ExpectRefused(c, [] {
        return QStringList{Form1->Edit22->Text(), Form1->Edit23->Text(), Form1->Edit24->Text(), Form1->Edit43->Text(),
                           Form1->Edit45->Text()};
    });
}

// Makes one test per row, so a new row in the table is enough to add a case.
INSTANTIATE_TEST_SUITE_P(BandwidthPanel, BandwidthRefused, testing::ValuesIn(kRefusals.rows), NameOf);

TEST_F(BandwidthPanel, FrequencyModeAndItsUnits)
{
    Start();
    // Moves the box off its design value of 1, so that the 100 below, and the 1 after switching
    // back, are seen to be set by the mode change.
    User::TypeAndEnter(Form1->Edit19, "3");
    const int before = Form1->SolveCycles;
    User::ClickRadioItem(Form1->RadioGroup12, 1);
    EXPECT_EQ(Form1->SolveCycles - before, 1) << "MHz is already the unit: its handler does not run";
    EXPECT_EQ(Form1->Edit19->Text(), "100");
    EXPECT_EQ(Form1->Label30->Caption(), "Frequency");
    EXPECT_EQ(Form1->Edit19->Hint(), "Enter the signal frequency.");
    EXPECT_EQ(Form1->Edit279->Text(), "MHz");
    // The mode switch places the label at 132, while the unit handler places the same "MHz" at
    // 131, as the table below expects.
    EXPECT_EQ(Form1->Edit279->Left(), 132);
    EXPECT_EQ(Form1->Edit279->Width(), 42);
    EXPECT_TRUE(Form1->RadioGroup20->Visible());
    EXPECT_EQ(Form1->RadioGroup20->ItemIndex(), 1);
    EXPECT_FALSE(Form1->GroupBox41->Visible());
    EXPECT_FALSE(Form1->RadioGroup3->Enabled());
    EXPECT_NEAR(Number(Form1->Edit23->Text()), 118, 0.5);
    EXPECT_NEAR(Number(Form1->Edit45->Text()), 16.9, 0.05);

    // The Er box is not read in this mode.
    Form1->Edit7->SetText("0.5");
    User::PressEnter(Form1->Edit19);
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(Form1->Edit7->Text(), "0.5");
    // The last check of this test, 4.50 cm back in risetime mode, needs the design Er again.
    Form1->Edit7->SetText("4.6");

    ChooseUnits(1);
    EXPECT_NEAR(Number(Form1->Edit23->Text()), 300, 0.5);
    EXPECT_NEAR(Number(Form1->Edit45->Text()), 42.8, 0.05);

    // The typed number is kept: 100 MHz becomes 100 GHz.
    struct Unit {
        int item;
        const char* text;
        int left, width;
        double wavelengthCm;
    };
    // MHz comes last because it is already selected, and choosing the current item does not run
    // the handler. Each number is the free-space wavelength for 100 of that unit: 100 GHz gives
    // 0.300 cm.
    const Unit units[] = {
        {0, "GHz", 131, 42, 0.300}, {2, "KHz", 134, 42, 300e3}, {3, "Hz", 146, 28, 300e6}, {1, "MHz", 131, 42, 300}};
    for (const Unit& u : units) {
        SCOPED_TRACE(u.text);
        User::ClickRadioItem(Form1->RadioGroup20, u.item);
        EXPECT_EQ(Form1->Edit19->Text(), "100");
        EXPECT_EQ(Form1->Edit279->Text(), u.text);
        EXPECT_EQ(Form1->Edit279->Left(), u.left);
        EXPECT_EQ(Form1->Edit279->Width(), u.width);
        // The wavelengths run from 0.3 to 3e8, so the ratio is checked to 0.2 percent instead of
        // an absolute difference.
        EXPECT_NEAR(Number(Form1->Edit23->Text()) / u.wavelengthCm, 1, 0.002);
    }

    User::ClickRadioItem(Form1->RadioGroup12, 0);
    EXPECT_EQ(Form1->Edit19->Text(), "1");
    EXPECT_EQ(Form1->Label30->Caption(), "Signal Risetime");
    EXPECT_EQ(Form1->Edit279->Text(), "ns");
    EXPECT_EQ(Form1->Edit279->Left(), 146);
    EXPECT_EQ(Form1->Edit279->Width(), 28);
    EXPECT_FALSE(Form1->RadioGroup20->Visible());
    EXPECT_TRUE(Form1->GroupBox41->Visible());
    EXPECT_TRUE(Form1->RadioGroup3->Enabled());
    EXPECT_EQ(Form1->Edit19->Hint(), "Enter the signal risetime.");
    // The units are still metric and the risetime is back at 1, so this is the metric design
    // result.
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 4.50, 0.005);
}

TEST_F(BandwidthPanel, SlidersSetTheirTextsAndFactors)
{
    Start();
    // As a drag does: one change of position.
    Form1->TrackBar2->SetPosition(6);
    // Positions 0 to 6 step the factor by 0.05 from 0.2, so position 6 is 0.2 + 6 x 0.05 = 0.5 and
    // the design position 1 is 0.25.
    EXPECT_EQ(Form1->Edit44->Text(), "0.5Sr");
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 2 * 1.77, 0.01);  // twice the 0.25Sr length
    Form1->TrackBar2->SetPosition(0);
    EXPECT_EQ(Form1->Edit44->Text(), "0.2Sr");

    const int before = Form1->SolveCycles;
    Form1->TrackBar3->SetPosition(0);
    EXPECT_EQ(Form1->SolveCycles - before, 1);
    EXPECT_EQ(Form1->Edit47->Text(), "1/4");
    // The reference 33.7 is itself rounded by up to 0.05, a quarter of which is 0.0125; 0.02
    // leaves room for that.
    EXPECT_NEAR(Number(Form1->Edit45->Text()), 33.7 / 4, 0.02);
    const QStringList fractions = {"1/4", "1/7", "1/10", "1/20"};
    // Counts down because the slider already stands at 0: starting at 3 makes each call a real
    // change of position.
    for (int p = 3; p >= 0; --p) {
        Form1->TrackBar3->SetPosition(p);
        EXPECT_EQ(Form1->Edit47->Text(), fractions[p]);
    }
}

TEST_F(BandwidthPanel, DecimalCommaMode)
{
    Start(",");
    EXPECT_EQ(Form1->Edit22->Text(), "350,00000 MHz");
    EXPECT_NEAR(Number(Form1->Edit24->Text()), 1.77, 0.005);
    EXPECT_TRUE(Form1->Edit43->Text().contains(','));
    EXPECT_EQ(Form1->Edit44->Text(), "0.25Sr") << "the design text stays until the slider moves";
    const QStringList comma = {"0,2Sr", "0,25Sr", "0,3Sr", "0,35Sr", "0,4Sr", "0,45Sr", "0,5Sr"};
    // Starts away from the design position 1, so that position 1 is later reached by a move and
    // its text is rewritten with a comma.
    for (int p : {6, 0, 1, 2, 3, 4, 5}) {
        Form1->TrackBar2->SetPosition(p);
        EXPECT_EQ(Form1->Edit44->Text(), comma[p]);
    }
    User::TypeAndEnter(Form1->Edit19, "0,5");
    // 350 / 0.5 = 700, so the typed comma was read as the decimal sign.
    EXPECT_EQ(Form1->Edit22->Text(), "700,00000 MHz");
    ChooseUnits(1);
    EXPECT_TRUE(Form1->Edit23->Text().endsWith(" cm"));
    EXPECT_TRUE(Form1->Edit23->Text().contains(','));
}

TEST_F(BandwidthPanel, RiseTimeOrFrequencyOfZeroOrLessReadsNotApplicable)
{
    Start();
    for (const char* typed : {"0", "-2"}) {
        SCOPED_TRACE(typed);
        User::TypeAndEnter(Form1->Edit19, typed);
        for (TEdit* r : {Form1->Edit22, Form1->Edit23, Form1->Edit24, Form1->Edit45})
            EXPECT_EQ(r->Text(), "N/A") << r->objectName().toStdString();
        EXPECT_TRUE(Form1->Edit43->Text().endsWith(" m/s")) << "the speed depends on Er alone";
        // A valid value in between replaces the "N/A" texts, so the second round cannot pass on
        // what the first one left.
        User::TypeAndEnter(Form1->Edit19, "2");
        EXPECT_EQ(Form1->Edit22->Text(), "175.00000 MHz");
    }
    User::ClickRadioItem(Form1->RadioGroup12, 1);
    for (const char* typed : {"0", "-100"}) {
        SCOPED_TRACE(typed);
        User::TypeAndEnter(Form1->Edit19, typed);
        for (TEdit* r : {Form1->Edit23, Form1->Edit45}) EXPECT_EQ(r->Text(), "N/A") << r->objectName().toStdString();
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
    // Zero and negative numbers are readable input: they give neither a message nor an error,
    // unlike the malformed "2x" of the next test.
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(BandwidthPanel, EnterSolvesOnceAndAMalformedNumberEndsTheSolve)
{
    Start();
    int before = Form1->SolveCycles;
    User::TypeAndEnter(Form1->Edit19, "2");
    EXPECT_EQ(Form1->SolveCycles - before, 1);
    EXPECT_EQ(Form1->Edit19->Text(), "2");
    EXPECT_EQ(Form1->Edit22->Text(), "175.00000 MHz");

    before = Form1->SolveCycles;
    User::PressEnter(Form1->Edit22);
    EXPECT_EQ(Form1->SolveCycles, before) << "Enter in the bandwidth box is only discarded";

    User::TypeAndEnter(Form1->Edit19, "2x");
    EXPECT_EQ(TakeErrors().size(), 1);
    // The number is read before any result is written, so the bandwidth of the earlier "2", 350 /
    // 2 = 175, stays in the box.
    EXPECT_EQ(Form1->Edit22->Text(), "175.00000 MHz");
}

TEST_F(BandwidthPanel, SpeedOfLightOpensItsPageWithoutSolving)
{
    Start();
    const int before = Form1->SolveCycles;
    User::Click(Form1->Button10);
    // The request to open the page is collected by the fixture and compared with the form's own
    // constant, so the address is not repeated here.
    EXPECT_EQ(TakeOpened(), QStringList{TForm1::SpeedOfLightPage});
    EXPECT_EQ(Form1->Button10->Hint(), "Click for internet resource.");
    EXPECT_EQ(Form1->SolveCycles, before);
}

}  // namespace
