// "Er Effective" as a user drives it, in every unit mode.
#include "app/form1.h"
#include "calc/impedance/referencepages.h"
#include "fixture.h"
#include "gui/shell.h"
#include "refusals.h"
#include "settings/options.h"

namespace {

// Drives the effective Er panel through simulated typing, clicks and Enter, and reads the answers
// from box and label text, so parsing, unit conversion and number format are checked along with
// the arithmetic. A test calls Open first, since the helpers act on the form it starts; unit mode
// and decimal separator then decide how input and output are written. A refused Er is replaced
// with a message, while width, height or frequency without a usable result shows N/A. The table of
// Er values feeds one parameterized test that selects the units before it checks the outcome.
class ErEffectivePanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral(".")) { StartOn(QStringLiteral("ErEffective1"), separator); }
    static void Metric() { User::ClickRadioItem(Form1->RadioGroup6, 1); }
    static void Micrometres() { User::Click(Form6->CheckBox3); }
};

TEST_F(ErEffectivePanel, DesignInputsInEveryUnitMode)
{
    Open();
    EXPECT_EQ(Form1->Label56->Caption(), "2.10 mils");
    EXPECT_NEAR(ValueOf(Form1->Edit221->Text()), 3.2776, 0.00005);

    Metric();
    // The design values are 17 and 10 mils: 17 x 0.0254 = 0.4318 and 10 x 0.0254 = 0.254.
    EXPECT_EQ(Form1->Edit25->Text(), "0.4318");
    EXPECT_EQ(Form1->Edit46->Text(), "0.254");
    EXPECT_EQ(Form1->Edit222->Text(), "mm");
    EXPECT_EQ(Form1->Edit223->Text(), "mm");
    EXPECT_EQ(Form1->Label56->Caption(), " 53 um");
    EXPECT_NEAR(ValueOf(Form1->Edit221->Text()), 3.28, 0.005);
    // Kept as text, because going from millimetres to micrometres leaves the geometry alone and
    // must not move even the last printed digit.
    const QString metric = Form1->Edit221->Text();

    Micrometres();
    EXPECT_EQ(Form1->Edit25->Text(), "431.8");
    EXPECT_EQ(Form1->Edit222->Text(), "um");
    EXPECT_EQ(Form1->Label56->Caption(), " 53 um");
    EXPECT_EQ(Form1->Edit221->Text(), metric);
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(ErEffectivePanel, FrequencyAndWidth)
{
    Open();
    struct Case {
        const char *width, *frequency;
        double erEff;
    };
    // Frequency alone lifts the value from 3.28 to 3.31 at the same width; the 300 mil row then
    // checks a very wide conductor.
    const Case cases[] = {{"17", "1", 3.28}, {"17", "10000", 3.31}, {"300", "500", 4.30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " mils at " << c.frequency << " MHz");
        User::TypeAndEnter(Form1->Edit25, c.width);
        // The Enter in the width box has already solved with the previous frequency; after this
        // one both values of the row are in use.
        User::TypeAndEnter(Form1->Edit224, c.frequency);
        EXPECT_NEAR(ValueOf(Form1->Edit221->Text()), c.erEff, 0.005);
    }
}

TEST_F(ErEffectivePanel, DecimalComma)
{
    Open(",");
    EXPECT_EQ(Form1->Edit221->Text(), "3,2776");
    EXPECT_EQ(Form1->Label56->Caption(), "2,10 mils");
}

TEST_F(ErEffectivePanel, ErNotAboveOneIsPutBackAndUsedAtOnce)
{
    Open();
    User::TypeAndEnter(Form1->Edit7, "1.001");
    // The panel's own answer for Er 1.001 becomes the reference for the reset below, so no
    // separately calculated number is needed.
    const QString expected = Form1->Edit221->Text();
    EXPECT_NEAR(ValueOf(expected), 1.0, 0.005);
    EXPECT_GT(ValueOf(expected), 1.0);

    // Moves the result away from the reference first; otherwise a result that was never refreshed
    // would pass the last comparison.
    User::TypeAndEnter(Form1->Edit7, "4.6");
    EXPECT_EQ(EnterCycles(Form1->Edit7, "1"), 1) << "no nested solve";
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum Er value can't be less than or equal to 1"});
    EXPECT_EQ(Form1->Edit7->Text(), "1.001");
    EXPECT_EQ(Form1->Edit221->Text(), expected);
}

TEST_F(ErEffectivePanel, ErResetInDecimalCommaMode)
{
    Open(",");
    User::TypeAndEnter(Form1->Edit7, "0,5");
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum Er value can't be less than or equal to 1"});
    EXPECT_EQ(Form1->Edit7->Text(), "1,001");
}

const char* const kErNotAboveOne = "Minimum Er value can't be less than or equal to 1";

// No nested solve: the routine goes on with the Er put back, in every unit.
const RefusalTable& kRefusals =
    AddRefusalTable({"ErEffectivePanel",
                     "ErEffective1",
                     [](const RefusedInput& c) { ChooseUnitsOf(c); },
                     {
                         RefusedInput{"ErOne", &TForm1::Edit7, "1", kErNotAboveOne, "1.001", 1},
                         RefusedInput{"ErBelowOne", &TForm1::Edit7, "0.5", kErNotAboveOne, "1.001", 1},
                         RefusedInput{"ErNegativeMetric", &TForm1::Edit7, "-4.6", kErNotAboveOne, "1.001", 1, ".", 1},
                         RefusedInput{"ErZeroMicrometres", &TForm1::Edit7, "0", kErNotAboveOne, "1.001", 1, ".", 2},
                         RefusedInput{"ErJustAboveOnePasses", &TForm1::Edit7, "1.0001", "", "1.0001", 1},
                         RefusedInput{"ErBelowOneComma", &TForm1::Edit7, "0,5", kErNotAboveOne, "1,001", 1, ","},
                     }});

// The row with 1.0001 fixes where the limit lies: it is above 1 but below the fallback of 1.001,
// and it must stay as typed.
class ErEffectiveRefused : public ErEffectivePanel, public testing::WithParamInterface<RefusedInput> {};

TEST_P(ErEffectiveRefused, MessageResetAndTheResultOfTheValuePutBack)
{
    const RefusedInput& c = GetParam();
    Open(QString::fromUtf8(c.separator));
    // Needs the open form, because it clicks the unit controls of the row.
    kRefusals.prepare(c);
    ExpectOnlyMessages();
    ExpectRefused(c, [] { return QStringList{Form1->Edit221->Text(), Form1->Label56->Caption()}; });
}

INSTANTIATE_TEST_SUITE_P(ErEffectivePanel, ErEffectiveRefused, testing::ValuesIn(kRefusals.rows), NameOf);

TEST_F(ErEffectivePanel, EnterSolvesInEachInputBox)
{
    Open();
    // Entering the text a box already holds still solves exactly once.
    for (TEdit* box : {Form1->Edit25, Form1->Edit46, Form1->Edit224}) EXPECT_EQ(EnterCycles(box, box->Text()), 1);
}

TEST_F(ErEffectivePanel, WidthHeightOrFrequencyWithoutAResultReadsNotApplicable)
{
    Open();
    const QString design = Form1->Edit221->Text();
    struct Case {
        TEdit* TForm1::*box;
        const char* typed;
    };
    const Case cases[] = {
        {&TForm1::Edit25, "0"},   {&TForm1::Edit25, "-17"}, {&TForm1::Edit46, "0"},
        {&TForm1::Edit46, "-10"}, {&TForm1::Edit224, "-1"}, {&TForm1::Edit224, "-500"},
    };
    for (const Case& c : cases) {
        TEdit* box = Form1->*c.box;
        SCOPED_TRACE(testing::Message() << box->objectName().toStdString() << " " << c.typed);
        // Putting the old text back isolates the rows and also proves that N/A gives way to the
        // design result once the input is usable again.
        const QString kept = box->Text();
        User::TypeAndEnter(box, c.typed);
        EXPECT_EQ(Form1->Edit221->Text(), "N/A");
        EXPECT_TRUE(TakeMessages().isEmpty());
        EXPECT_TRUE(TakeErrors().isEmpty());
        User::TypeAndEnter(box, kept);
        EXPECT_EQ(Form1->Edit221->Text(), design);
    }
    // Zero frequency is the static case and computes.
    User::TypeAndEnter(Form1->Edit224, "0");
    EXPECT_NE(Form1->Edit221->Text(), "N/A");
}

TEST_F(ErEffectivePanel, NotANumberStopsTheSolve)
{
    Open();
    const QString before = Form1->Edit221->Text();
    User::TypeAndEnter(Form1->Edit46, "abc");
    // Text that is no number ends in an error, not a message, and the old result stays instead of
    // turning into N/A.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit221->Text(), before);
}

TEST_F(ErEffectivePanel, InformationButtonOpensItsPageWithoutSolving)
{
    Open();
    const int cycles = Form1->SolveCycles;
    User::Click(Form1->Button16);
    const QStringList opened = TakeOpened();
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(ErEffectiveInformationPage)});
    // QStringList::value gives an empty string for a missing index, so an empty list fails here
    // rather than reading out of bounds.
    EXPECT_TRUE(opened.value(0).startsWith("https://"));
    EXPECT_EQ(Form1->SolveCycles, cycles);
    EXPECT_EQ(Form1->Button5->Caption(), "Send to Wavelength Calculator");
}

}  // namespace
