// "Wavelength Calculator": the model against the reference results, the panel
// in every units and decimal mode, its reference buttons and the two hand-offs
// with "Er Effective".
#include <cmath>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/impedance/wavelength.h"
#include "fixture.h"
#include "gui/shell.h"
#include "settings/options.h"

namespace {

using wavelength::InputMethod;

// Reads the number before the first space, with either decimal sign: "59,0 Inches" gives 59. Text
// such as "N/A" fails the running test here but does not stop it, and the caller then gets 0.
double Number(const QString& text)
{
    bool ok = false;
    const double v = text.section(' ', 0, 0).replace(',', '.').toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// One row of the model table. The unit index depends on the method: for a period 0 is ns and 1 is
// ps, for a frequency 0 to 3 are GHz, MHz, KHz and Hz. The position is the fraction slider's, 0
// for a full wave, and metric chooses cm over inches.
struct Case {
    const char* name;
    double value;
    InputMethod method;
    int unit;
    double ee;
    int position;
    bool metric;
    double expected, tolerance;
};

// Reference numbers: worked examples; the 10 ps row worked by hand.
const Case kCases[] = {
    {"design imperial", 10, InputMethod::Period, 0, 4, 0, false, 59.0, 0.05},
    {"design metric", 10, InputMethod::Period, 0, 4, 0, true, 150, 0.5},
    {"10 ps", 10, InputMethod::Period, 1, 4, 0, false, 0.0590, 0.00005},
    {"100 MHz", 100, InputMethod::Frequency, 1, 4, 0, false, 59.0, 0.05},
    {"0.1 GHz", 0.1, InputMethod::Frequency, 0, 4, 0, false, 59.0, 0.05},
    {"100000 KHz", 100000, InputMethod::Frequency, 2, 4, 0, false, 59.0, 0.05},
    {"1e8 Hz", 1e8, InputMethod::Frequency, 3, 4, 0, false, 59.0, 0.05},
    {"quarter wave in air", 100, InputMethod::Frequency, 1, 1, 4, false, 29.5, 0.05},
    {"1/15 imperial", 100, InputMethod::Frequency, 1, 4, 6, false, 3.93, 0.005},
    {"1/15 metric", 100, InputMethod::Frequency, 1, 4, 6, true, 9.99, 0.005},
    {"500 read as ns", 500, InputMethod::Period, 0, 3.28, 0, false, 3260, 5},
    {"500 MHz", 500, InputMethod::Frequency, 1, 3.28, 0, false, 13.0, 0.05},
};

TEST(WavelengthModel, ReferenceResults)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Two steps: the signal is first brought to MHz whatever its method and unit, then the
        // length is worked out from that. For the first row, 10 ns is 100 MHz, a wave of about 300
        // cm in vacuum; an Ee of 4 halves it to 150 cm, or 59.0 inches.
        const double f = wavelength::SignalMHz(c.value, c.method, c.unit);
        EXPECT_NEAR(wavelength::WavelengthPart(f, c.ee, wavelength::Fraction(c.position), c.metric), c.expected,
                    c.tolerance);
    }
}

TEST(WavelengthModel, OneFifteenthIsTheFivePlaceValue)
{
    const double full = wavelength::WavelengthPart(100, 4, 1, false);
    // The factor is 0.06666, not 1/15. The two differ by about 0.0004 inches here (3.9336 against
    // 3.9340), which the 0.005 tolerance of the table rows cannot tell apart, hence the near-exact
    // comparison.
    EXPECT_DOUBLE_EQ(wavelength::WavelengthPart(100, 4, wavelength::Fraction(6), false), full * 0.06666);
}

TEST(WavelengthModel, UndefinedInputsGiveNoNumberButNoTrap)
{
    // Ee sits under a square root in the divisor, so 0 gives infinity and a negative value gives
    // NaN.
    EXPECT_TRUE(std::isinf(wavelength::WavelengthPart(100, 0, 1, false)));
    EXPECT_TRUE(std::isnan(wavelength::WavelengthPart(100, -4, 1, false)));
    // A period of 0 ends as length 0, which is finite, so testing the result for infinity or NaN
    // would not catch it. The panel has to show N/A for this input too.
    EXPECT_EQ(wavelength::WavelengthPart(wavelength::SignalMHz(0, InputMethod::Period, 0), 4, 1, false), 0);
}

// Fixture for the panel tests. Start opens the wavelength tab with the given decimal separator,
// and ChooseUnits clicks the result's units: 0 for inches, 1 for cm.
class WavelengthPanel : public ProgramTest {
protected:
    void Start(const QString& separator = ".") { StartOn(QStringLiteral("WavelengthCalculator1"), separator); }
    static void ChooseUnits(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
};

TEST_F(WavelengthPanel, DesignStateInEveryUnitsMode)
{
    Start();
    EXPECT_TRUE(Form1->Edit104->Text().endsWith(" Inches"));
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 59.0, 0.05);
    ChooseUnits(1);
    EXPECT_TRUE(Form1->Edit104->Text().endsWith(" cm"));
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 150, 0.5);
    // This switch leaves the result alone: it stays at 150 cm here, and with the box still checked
    // the radio group below brings back inches.
    User::Click(Form6->CheckBox3);
    ASSERT_TRUE(Form6->CheckBox3->Checked());
    EXPECT_EQ(Form1->Edit103->Text(), "10") << "neither switch converts the period";
    EXPECT_EQ(Form1->Edit280->Text(), "ns");
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 150, 0.5);
    ChooseUnits(0);
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 59.0, 0.05);
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(WavelengthPanel, InputMethodsAndUnitsKeepTheTypedNumber)
{
    Start();
    // The typed 10 is kept and read in the new unit, so a result a thousand times smaller proves
    // that the unit change alone recomputes.
    User::ClickRadioItem(Form1->RadioGroup21, 1);
    EXPECT_EQ(Form1->Edit280->Text(), "ps");
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 0.0590, 0.00005);

    int before = Form1->SolveCycles;
    User::ClickRadioItem(Form1->RadioGroup22, 1);
    EXPECT_EQ(Form1->SolveCycles - before, 2) << "the unit's handler solves, then the method's";
    EXPECT_EQ(Form1->Edit103->Text(), "10");
    EXPECT_EQ(Form1->Label220->Caption(), "Frequency");
    EXPECT_EQ(Form1->RadioGroup21->Items(), QStringList({"GHz", "MHz", "KHz", "Hz"}));
    // The method change picks its own unit instead of carrying the old one over. Frequency starts
    // at MHz, from ps here and from ns in the slider test, while the way back below goes from MHz
    // to ns, not to the ps that shares its index.
    EXPECT_EQ(Form1->RadioGroup21->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup21->Hint(), "Select units for frequency.");
    EXPECT_EQ(Form1->Edit103->Hint(), "Enter the signal frequency.");
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 590, 0.5);  // 10 MHz

    struct Unit {
        int item;
        const char* text;
        int left, width;
    };
    // The order matters. The panel is already on MHz, so the loop begins elsewhere to make each
    // click a real change, and it ends on MHz because the 100 typed next is meant as 100 MHz.
    for (const Unit& u :
         {Unit{0, "GHz", 122, 42}, Unit{2, "KHz", 125, 42}, Unit{3, "Hz", 137, 28}, Unit{1, "MHz", 122, 42}}) {
        SCOPED_TRACE(u.text);
        User::ClickRadioItem(Form1->RadioGroup21, u.item);
        EXPECT_EQ(Form1->Edit280->Text(), u.text);
        // The unit box is moved and resized to suit its text, so both numbers are checked for each
        // unit.
        EXPECT_EQ(Form1->Edit280->Left(), u.left);
        EXPECT_EQ(Form1->Edit280->Width(), u.width);
        EXPECT_EQ(Form1->Edit103->Text(), "10");
    }

    User::TypeAndEnter(Form1->Edit103, "100");
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 59.0, 0.05);

    before = Form1->SolveCycles;
    User::ClickRadioItem(Form1->RadioGroup22, 0);
    EXPECT_EQ(Form1->SolveCycles - before, 2);
    EXPECT_EQ(Form1->Label220->Caption(), "Period");
    EXPECT_EQ(Form1->RadioGroup21->Items(), QStringList({"ns", "ps"}));
    // Index 1 was selected before the switch, so 0 shows that the unit was reset and the 100 is
    // now read as ns.
    EXPECT_EQ(Form1->RadioGroup21->ItemIndex(), 0);
    EXPECT_EQ(Form1->Edit280->Text(), "ns");
    EXPECT_EQ(Form1->Edit280->Left(), 138);
    EXPECT_EQ(Form1->Edit280->Width(), 23);
    EXPECT_EQ(Form1->RadioGroup21->Hint(), "Select units for time.");
    EXPECT_EQ(Form1->Edit103->Hint(), "Enter the signal period.");
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 590, 0.5);  // 100 ns, read as a period again
}

TEST_F(WavelengthPanel, FractionSliderNamesTheResult)
{
    Start();
    User::ClickRadioItem(Form1->RadioGroup22, 1);
    User::TypeAndEnter(Form1->Edit103, "100");
    const QStringList captions = {"Full Wave Length", "3/4 Wave Length",  "5/8 Wave Length",
                                  "1/2 Wave Length",  "1/4 Wave Length",  "1/10 Wave Length",
                                  "1/15 Wave Length", "1/16 Wave Length", "1/20 Wave Length"};
    // The slider starts at 0, so beginning with 8 makes each step a change of position, the one to
    // 0 included. Position 6 comes last because the length checks after the loop expect 1/15 of a
    // wave.
    for (int p : {8, 7, 5, 4, 3, 2, 1, 0, 6}) {
        Form1->TrackBar4->SetPosition(p);  // as a drag does
        EXPECT_EQ(Form1->Label222->Caption(), captions[p]);
    }
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 3.93, 0.005);
    ChooseUnits(1);
    // The same 100 MHz in cm: 149.9 x 0.06666 is about 9.99.
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 9.99, 0.005);

    User::TypeAndEnter(Form1->Edit150, "1");
    Form1->TrackBar4->SetPosition(4);
    ChooseUnits(0);
    // In air, Ee 1, a full wave at 100 MHz is about 118 inches and a quarter of it 29.5.
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 29.5, 0.05);
}

TEST_F(WavelengthPanel, DecimalCommaMode)
{
    Start(",");
    // Compares the raw text, since Number accepts both decimal signs and would not notice a point.
    EXPECT_TRUE(Form1->Edit104->Text().startsWith("59,0"));
    User::TypeAndEnter(Form1->Edit150, "3,28");
    User::TypeAndEnter(Form1->Edit103, "500");
    // 500 is still a period in ns, so 2 MHz: about 5900 inches in vacuum, divided by the square
    // root of 3.28.
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 3260, 5);
    ChooseUnits(1);
    EXPECT_TRUE(Form1->Edit104->Text().endsWith(" cm"));
    EXPECT_TRUE(Form1->Edit104->Text().contains(','));
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(WavelengthPanel, UndefinedInputsReadNotApplicable)
{
    Start();
    // Rows cover a zero and a negative signal under both methods, then a zero and a negative Ee
    // with a good signal.
    struct UndefinedCase {
        int method;  // 0 period, 1 frequency
        const char *signal, *ee;
    };
    const UndefinedCase cases[] = {
        {0, "0", "4"}, {0, "-2", "4"}, {1, "0", "4"}, {1, "-100", "4"}, {0, "1", "0"}, {1, "100", "-4"},
    };
    for (const UndefinedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " signal " << c.signal << " Ee " << c.ee);
        User::ClickRadioItem(Form1->RadioGroup22, c.method);
        User::TypeAndEnter(Form1->Edit150, c.ee);
        User::TypeAndEnter(Form1->Edit103, c.signal);
        EXPECT_EQ(Form1->Edit104->Text(), "N/A");
        // Going back to a valid result after each row keeps an N/A left from one row from passing
        // the next.
        User::TypeAndEnter(Form1->Edit150, "4");
        User::TypeAndEnter(Form1->Edit103, "1");
        EXPECT_TRUE(Form1->Edit104->Text().endsWith(" Inches")) << "a valid input computes again";
    }
    // An undefined result is shown quietly as N/A, with no message or error. Text that is not a
    // number is different: "ten" below must report exactly one error.
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());

    User::TypeAndEnter(Form1->Edit103, "ten");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(WavelengthPanel, EnterSolvesOnceInEitherBox)
{
    Start();
    // The changes add up: the second entry is solved with the 100 ns from the first still in
    // place.
    const std::pair<TEdit*, const char*> typed[] = {{Form1->Edit103, "100"}, {Form1->Edit150, "16"}};
    for (const auto& [box, text] : typed) {
        const int before = Form1->SolveCycles;
        User::TypeAndEnter(box, text);
        EXPECT_EQ(Form1->SolveCycles - before, 1);
        // Solving must not reformat what the user typed.
        EXPECT_EQ(box->Text(), text);
    }
    // Ten times the design period and four times its Er Eff: 59.0 x 10 / 2.
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 295, 0.5);
}

TEST_F(WavelengthPanel, ReferenceButtonsOpenTheirPagesWithoutSolving)
{
    Start();
    const int before = Form1->SolveCycles;
    for (TButton* b : {Form1->Button7, Form1->Button8, Form1->Button9}) {
        User::Click(b);
        EXPECT_EQ(b->Hint(), "Click for internet resource.");
    }
    // Compared before another calculator is opened, so that solves caused by that change cannot
    // count against the buttons.
    EXPECT_EQ(Form1->SolveCycles, before);
    User::ChooseMenu("SignalProperties1");
    User::Click(Form1->Button10);
    const QStringList opened = TakeOpened();
    // Stops the test on a wrong count, because the lines below index the list up to 3. The entries
    // are in click order: Button7, Button8, Button9, then Button10 from the other calculator.
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0], TForm1::WavelengthPage);
    EXPECT_EQ(opened[1], TForm1::ErEffectivePage);
    EXPECT_EQ(opened[2], opened[3]) << "both Speed of Light buttons open one page";
    // Four pages opened with one repeated leaves three different ones, so the first two cannot
    // share a page with each other or with the Speed of Light buttons.
    EXPECT_EQ(QSet<QString>(opened.begin(), opened.end()).size(), 3);
}

// "Er Eff Calculator" hands the signal over as a frequency in MHz.
TEST_F(WavelengthPanel, ErEffCalculatorHandsOverMegahertz)
{
    // One hand-off: the method and unit to click, the text typed, and the text expected in Er
    // Effective. A period in ns becomes 1000 / value in MHz, so 10 gives 100; 500 ps is 0.5 ns and
    // gives 2000.
    struct HandOff {
        int method, unit;
        const char* typed;
        const char* handed;
        const char* error = "";  // what Er Effective's solve reports
    };
    const HandOff cases[] = {
        {0, 0, "10", "100"},       // 10 ns
        {0, 1, "500", "2000"},     // 500 ps
        {1, 0, "0.5", "500"},      // GHz
        {1, 1, "250.0", "250.0"},  // MHz: the text as typed
        {1, 3, "2000000", "2"},    // Hz
        {0, 0, "0", "0"},          // no frequency: the text as typed
        {0, 0, "ten", "ten", "'ten' is not a valid floating point value for Double type"},
    };
    Start();
    for (const HandOff& c : cases) {
        SCOPED_TRACE(c.typed);
        // The previous row ended in Er Effective, so each row has to come back first.
        User::ChooseMenu("WavelengthCalculator1");
        User::ClickRadioItem(Form1->RadioGroup22, c.method);
        // Must follow the method click, which replaces the unit list and selects a unit of its
        // own.
        User::ClickRadioItem(Form1->RadioGroup21, c.unit);
        // Typed without Enter, so the button has to work from the text in the box, not from an
        // earlier solve.
        User::TypeInto(Form1->Edit103, c.typed);
        User::Click(Form1->Button4);
        EXPECT_EQ(Form1->Edit224->Text(), c.handed);
        EXPECT_EQ(CurrentCalculator, Calculator::ErEffective);
        EXPECT_TRUE(Form1->GroupBox43->Visible());
        EXPECT_EQ(Form1->Edit103->Text(), c.typed) << "the wavelength tab keeps its input";
        // An empty error text means that no error may appear; otherwise exactly this one must, and
        // no messages either way.
        ExpectOnlyMessages({}, *c.error ? QStringList{QString::fromLatin1(c.error)} : QStringList());
    }
}

TEST_F(WavelengthPanel, ErEffCalculatorHandsOverMegahertzWithADecimalComma)
{
    Start(",");
    User::ClickRadioItem(Form1->RadioGroup22, 1);
    User::ClickRadioItem(Form1->RadioGroup21, 2);
    User::TypeInto(Form1->Edit103, "1500,5");
    User::Click(Form1->Button4);
    // 1500,5 KHz is 1.5005 MHz, written back with the separator in use.
    EXPECT_EQ(Form1->Edit224->Text(), "1,5005");
    EXPECT_EQ(CurrentCalculator, Calculator::ErEffective);
}

// "Send to Wavelength Calculator" sets frequency in MHz before it copies.
class SendToWavelength : public WavelengthPanel, public testing::WithParamInterface<const char*> {};

// Runs once for each decimal separator, which is the test parameter.
TEST_P(SendToWavelength, ReadsTheFrequencyInMegahertz)
{
    Start(GetParam());
    User::ClickRadioItem(Form1->RadioGroup21, 1);  // period in ps: both the method and the unit must change
    User::ChooseMenu("ErEffective1");
    ExpectOnlyMessages();
    // Kept as text, so the check after the hand-off proves that Ee arrives as shown, digits and
    // separator included, not as a number formatted again.
    const QString er = Form1->Edit221->Text();
    EXPECT_NEAR(Number(er), 3.28, 0.005);
    EXPECT_EQ(Form1->Button5->Hint(), "Send results to Wavelength Calculator.");
    const int before = Form1->SolveCycles;
    User::Click(Form1->Button5);
    EXPECT_EQ(Form1->SolveCycles - before, QString(GetParam()) == "," ? 4 : 3) << "the switch's solves only";
    EXPECT_EQ(CurrentCalculator, Calculator::Wavelength);
    EXPECT_EQ(Form1->Edit103->Text(), "500");
    EXPECT_EQ(Form1->Edit150->Text(), er);
    EXPECT_EQ(Form1->RadioGroup22->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup21->ItemIndex(), 1);
    EXPECT_EQ(Form1->Label220->Caption(), "Frequency");
    EXPECT_EQ(Form1->Edit280->Text(), "MHz");
    // The same result as the "500 MHz" row of the model table, reached without pressing Enter in
    // the wavelength tab.
    EXPECT_NEAR(Number(Form1->Edit104->Text()), 13.0, 0.05);
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Test names may hold only letters, digits and underscores, so the separators themselves cannot
// serve as names.
INSTANTIATE_TEST_SUITE_P(WavelengthHandOff, SendToWavelength, testing::Values(".", ","), [](const auto& c) {
    return std::string(c.param) == "," ? std::string("DecimalComma") : std::string("DecimalPoint");
});

}  // namespace
