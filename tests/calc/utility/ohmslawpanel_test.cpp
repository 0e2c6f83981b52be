// "Ohm's Law" as a user drives it: the E-I-R box, the nine sub-tabs, their
// selectors and the Information panel, in both decimal modes.
#include <QTest>
#include <algorithm>

#include "app/form1.h"
#include "fixture.h"
#include "gui/tabcontrol.h"

namespace {

// Drives the Ohm's Law page through Form1's widgets and checks the resulting texts, captions,
// hints, positions, colours and visibility. Each test starts the page, usually picks a sub-tab,
// fills boxes and then presses Enter or clicks a radio item, which makes the program solve. The
// E-I-R box is solved along with the sub-tab in front, and the sub-tabs share the Information
// panel labels, so some expectations depend on what an earlier tab left there. The enumerators
// serve as tab indexes and as indexes into the panel table, so their order must follow the tab
// control.
enum Tab { kLed, kRSeries, kRParallel, kPi, kT, kCSeries, kCParallel, kLSeries, kLParallel };

// Adds the page start and the sub-tab choice to ProgramTest. Start has to come before
// ChooseSubTab, which works on Form1's tab control.
class OhmsLawPanel : public ProgramTest {
protected:
    // The separator governs both directions: with a comma, results are written like 12,0000 and
    // typed input like 0,5 is read.
    void Start(const QString& separator = ".") { StartOn(QStringLiteral("OhmsLaw1"), separator); }
    static void ChooseSubTab(int tab) { User::ChooseTab(Form1->TabControl3, tab); }
};

// The E-I-R box opens with 1 A and 12 Ohms, hence 12 V and 12 W. The LED tab's 1000 Ohms and 0.1 W
// belong to a 10 V drop at 10 mA.
TEST_F(OhmsLawPanel, DesignValuesInBothDecimalModes)
{
    Start();
    EXPECT_EQ(Form1->Edit244->Text(), "12.0000");
    EXPECT_EQ(Form1->Edit250->Text(), "12.0000");
    EXPECT_EQ(Form1->Edit237->Text(), "1000.0");
    EXPECT_EQ(Form1->Edit299->Text(), "0.1000");
    EXPECT_EQ(Form1->Label55->Caption(), "Total Resistance");
    EXPECT_EQ(Form1->Label319->Caption(), "Series Current");
    EXPECT_EQ(Form1->Label56->Caption(), "N/A");
    EXPECT_EQ(Form1->Label320->Caption(), "N/A");
    EXPECT_FALSE(Form1->RadioGroup6->isEnabled()) << "the unit system plays no part";

    // The separator is handed over at the start, so the comma run needs a new one. The same four
    // boxes must then differ in the separator alone.
    Restart();
    Start(",");
    EXPECT_EQ(Form1->Edit244->Text(), "12,0000");
    EXPECT_EQ(Form1->Edit250->Text(), "12,0000");
    EXPECT_EQ(Form1->Edit237->Text(), "1000,0");
    EXPECT_EQ(Form1->Edit299->Text(), "0,1000");
    ChooseSubTab(kCSeries);
    EXPECT_EQ(Form1->Edit354->Text(), "165,0000 uF");
    ChooseSubTab(kPi);
    EXPECT_EQ(Form1->Edit283->Text(), "292,40 Ohms");
    ChooseSubTab(kRSeries);
    EXPECT_EQ(Form1->Label56->Caption(), "660,000 Ohm's");
    EXPECT_EQ(Form1->Label320->Caption(), "0,00757576 Amps");
    // Input must take the comma as well: 0,5 A through 12 Ohms gives 6 V.
    User::TypeAndEnter(Form1->Edit245, "0,5");
    EXPECT_EQ(Form1->Edit244->Text(), "6,0000");
}

TEST_F(OhmsLawPanel, SolveForRelabelsTheBoxAndKeepsItsTexts)
{
    Start();
    // Each of the three quantity names is expected twice, in a caption and in the unit box beside
    // the value. resultUnitLeft is separate because Volts stands at 492 while Amps and Ohms stand
    // at 486.
    struct Case {
        int item;
        const char *first, *second, *result;
        int resultUnitLeft;
        const char *firstHint, *secondHint, *resultHint;
        const char *value, *power;
    };
    // The inputs stay 1 and 12 while their meaning changes. As 1 V and 12 Ohms they give 0.0833 A
    // and 0.0833 W; as 1 V and 12 A, 0.0833 Ohms and 12 W; as 1 A and 12 Ohms, 12 V and 12 W. Item
    // 0 matches the start state, so it comes last to make the return to it a real change.
    const Case cases[] = {
        {1, "Volts", "Ohms", "Amps", 486, "Enter the voltage.", "Enter the resistance.",
         "Calculated amperage based on inputs.", "0.0833", "0.0833"},
        {2, "Volts", "Amps", "Ohms", 486, "Enter the voltage.", "Enter the amperage.",
         "Calculated resistance based on inputs.", "0.0833", "12.0000"},
        {0, "Amps", "Ohms", "Volts", 492, "Enter the amperage.", "Enter the resistance.",
         "Calculated voltage based on inputs.", "12.0000", "12.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        User::ClickRadioItem(Form1->RadioGroup13, c.item);
        EXPECT_EQ(Form1->Label307->Caption(), c.first);
        EXPECT_EQ(Form1->Edit248->Text(), c.first);
        EXPECT_EQ(Form1->Label308->Caption(), c.second);
        EXPECT_EQ(Form1->Edit247->Text(), c.second);
        EXPECT_EQ(Form1->Label306->Caption(), c.result);
        EXPECT_EQ(Form1->Edit249->Text(), c.result);
        EXPECT_EQ(Form1->Edit249->Left(), c.resultUnitLeft);
        EXPECT_EQ(Form1->Edit248->Left(), 486);
        EXPECT_EQ(Form1->Edit247->Left(), 486);
        EXPECT_EQ(Form1->Edit245->Hint(), c.firstHint);
        EXPECT_EQ(Form1->Edit246->Hint(), c.secondHint);
        EXPECT_EQ(Form1->Edit244->Hint(), c.resultHint);
        // The inputs are neither converted nor cleared when their labels change.
        EXPECT_EQ(Form1->Edit245->Text(), "1");
        EXPECT_EQ(Form1->Edit246->Text(), "12");
        EXPECT_EQ(Form1->Edit244->Text(), c.value);
        EXPECT_EQ(Form1->Edit250->Text(), c.power);
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// Division by zero is an accepted input here: the result box shows a text for it, and no message
// appears.
TEST_F(OhmsLawPanel, ZeroDivisorsShowTheNonFiniteTexts)
{
    Start();
    User::ClickRadioItem(Form1->RadioGroup13, 1);
    // SetText only fills the box; the solve comes with the Enter in the second box, so both values
    // are read together.
    Form1->Edit245->SetText("5");
    User::TypeAndEnter(Form1->Edit246, "0");
    // 5 V over 0 Ohms is infinite, and so is the power, 25 / 0.
    EXPECT_EQ(Form1->Edit244->Text(), "+INF");
    EXPECT_EQ(Form1->Edit250->Text(), "+INF");

    User::ClickRadioItem(Form1->RadioGroup13, 2);
    Form1->Edit245->SetText("0");
    User::TypeAndEnter(Form1->Edit246, "0");
    // 0 V over 0 A has no value, while the power, a plain product of the two, is still 0.
    EXPECT_EQ(Form1->Edit244->Text(), "-NAN");
    EXPECT_EQ(Form1->Edit250->Text(), "0.0000");

    // On the LED tab a zero current divides the voltage drop by 0, but the resistor's power is a
    // product and becomes 0.0000.
    User::TypeAndEnter(Form1->Edit239, "0");
    EXPECT_EQ(Form1->Edit237->Text(), "+INF");
    EXPECT_EQ(Form1->Edit299->Text(), "0.0000");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// The E-I-R box is read before the sub-tab, so a failure there ends the whole solve and leaves the
// sub-tab's old results standing.
TEST_F(OhmsLawPanel, EmptyEirBoxStopsTheSubTabToo)
{
    Start();
    ChooseSubTab(kCSeries);
    ASSERT_EQ(Form1->Edit354->Text(), "165.0000 uF");
    // This pending change makes the stop visible: 110 in place of one 330 would bring the series
    // total from 165 to 82.5 if the sub-tab were still solved.
    Form1->Edit346->SetText("110");
    User::TypeAndEnter(Form1->Edit245, "");
    // The list holds exactly one entry, so the failed read must be reported once and not again for
    // the sub-tab.
    EXPECT_EQ(TakeErrors(), QStringList{"'' is not a valid floating point value for Double type"});
    EXPECT_EQ(Form1->Edit354->Text(), "165.0000 uF") << "the total keeps its previous text";
}

// The check box swaps what the third box means, from current to resistance and back. Its old
// number would be wrong in the new unit, so the box gets a default for each mode.
TEST_F(OhmsLawPanel, LedSolveForCurrentResetsTheThirdBox)
{
    Start();
    // A value other than the default shows that the toggle overwrites the box: 25 must not survive
    // the first click, nor come back with the second, which writes 10.
    Form1->Edit239->SetText("25");
    User::Click(Form1->CheckBox6);
    ASSERT_TRUE(Form1->CheckBox6->Checked());
    EXPECT_EQ(Form1->Label305->Caption(), "Resistor Value");
    EXPECT_EQ(Form1->Edit239->Text(), "1000");
    EXPECT_EQ(Form1->Edit239->Hint(), "Enter the desired LED resistor value.");
    EXPECT_EQ(Form1->Edit243->Text(), "Ohms");
    // The unit boxes trade places in meaning, so their sizes trade too: the one reading Ohms is 57
    // wide and starts 20 further left than when it reads mA, which takes 33.
    EXPECT_EQ(Form1->Edit243->Left(), 86);
    EXPECT_EQ(Form1->Edit243->Width(), 57);
    EXPECT_EQ(Form1->Label303->Caption(), "LED Current");
    EXPECT_EQ(Form1->Edit237->Hint(), "Calculated LED current based on inputs.");
    EXPECT_EQ(Form1->Edit240->Text(), "mA");
    EXPECT_EQ(Form1->Edit240->Left(), 282);
    EXPECT_EQ(Form1->Edit240->Width(), 33);
    // 10 V across the default 1000 Ohms is 10 mA, and 10 V times 10 mA is 0.1 W, the same working
    // point as in the other mode.
    EXPECT_EQ(Form1->Edit237->Text(), "10.0");
    EXPECT_EQ(Form1->Edit299->Text(), "0.1000");

    User::Click(Form1->CheckBox6);
    EXPECT_EQ(Form1->Edit239->Text(), "10");
    EXPECT_EQ(Form1->Edit243->Text(), "mA");
    EXPECT_EQ(Form1->Edit243->Left(), 106);
    EXPECT_EQ(Form1->Edit243->Width(), 33);
    EXPECT_EQ(Form1->Edit240->Text(), "Ohms");
    EXPECT_EQ(Form1->Edit240->Left(), 262);
    EXPECT_EQ(Form1->Edit240->Width(), 57);
    EXPECT_EQ(Form1->Edit237->Text(), "1000.0");
    EXPECT_EQ(Form1->Edit299->Text(), "0.1000");
}

TEST_F(OhmsLawPanel, SubTabsShowOnePanelAndSetTheInformationPanel)
{
    Start();
    struct Case {
        int tab;
        const char* caption;
    };
    // kLed comes last because the page opens on it; placed first, choosing it would not change the
    // tab.
    const Case cases[] = {
        {kRSeries, "Total Resistance"}, {kRParallel, "Total Resistance"}, {kPi, "Total Resistance"},
        {kT, "Total Resistance"},       {kCSeries, "Total Capacitance"},  {kCParallel, "Total Capacitance"},
        {kLSeries, "Total Inductance"}, {kLParallel, "Total Inductance"}, {kLed, "Total Resistance"}};
    // Indexed by the Tab value, so the entries must keep the enum's order.
    TPanel* const panels[] = {Form1->Panel17, Form1->Panel15, Form1->Panel22, Form1->Panel20, Form1->Panel21,
                              Form1->Panel25, Form1->Panel27, Form1->Panel29, Form1->Panel31};
    for (const Case& c : cases) {
        SCOPED_TRACE(Form1->TabControl3->Tabs()[c.tab].toStdString());
        // Taken before the switch to show that changing tabs leaves the E-I-R result as it was.
        const QString eir = Form1->Edit244->Text();
        User::ChooseTab(Form1->TabControl3, c.tab);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(panels[i]->isVisible(), i == c.tab) << "panel of tab " << i;
        EXPECT_EQ(Form1->Label55->Caption(), c.caption);
        EXPECT_EQ(Form1->Edit244->Text(), eir);
    }
    // The parallel current caption stays when going to a tab that does not write it.
    ChooseSubTab(kRParallel);
    EXPECT_EQ(Form1->Label319->Caption(), "Total Current");
    // 5 V over 165 Ohms, two 330 Ohm resistors in parallel.
    EXPECT_EQ(Form1->Label320->Caption(), "0.03030303 Amps");
    ChooseSubTab(kLed);
    EXPECT_EQ(Form1->Label319->Caption(), "Total Current");
    // The value is cleared although the caption beside it stays, so the two labels have to be
    // checked apart.
    EXPECT_EQ(Form1->Label320->Caption(), "N/A");
    // The T attenuator clears both values; the capacitor tabs put "Series Current" back.
    ChooseSubTab(kT);
    EXPECT_EQ(Form1->Label56->Caption(), "N/A");
    ChooseSubTab(kCParallel);
    EXPECT_EQ(Form1->Label319->Caption(), "Series Current");
    EXPECT_EQ(Form1->Label56->Caption(), "660.0000 uF");
    EXPECT_EQ(Form1->Label320->Caption(), "N/A");
}

// Radio item n stands for n + 2 components, and the resistors are 330 Ohms on a 5 V supply. Two in
// series make 660 Ohms and 5 / 660 = 0.00757576 A, with 2.5 V and 0.0189 W on each.
TEST_F(OhmsLawPanel, SeriesAndParallelCounts)
{
    Start();
    ChooseSubTab(kRSeries);
    EXPECT_EQ(Form1->Label56->Caption(), "660.000 Ohm's");
    EXPECT_EQ(Form1->Label320->Caption(), "0.00757576 Amps");
    EXPECT_EQ(Form1->Edit262->Text(), "2.5000");
    EXPECT_EQ(Form1->Edit301->Text(), "0.0189");
    EXPECT_EQ(Form1->Edit266->Text(), "V");
    EXPECT_FALSE(Form1->Edit255->isVisible());
    struct Case {
        int item;
        const char *total, *current, *drop;
    };
    // With equal resistors the drop is 5 V divided by the count: 1.6667 V for three, 1.25 V for
    // four, 1 V for five.
    const Case series[] = {{1, "990.000 Ohm's", "0.00505051 Amps", "1.6667"},
                           {2, "1320.000 Ohm's", "0.00378788 Amps", "1.2500"},
                           {3, "1650.000 Ohm's", "0.00303030 Amps", "1.0000"}};
    TEdit* const drops[] = {Form1->Edit262, Form1->Edit263, Form1->Edit264, Form1->Edit265, Form1->Edit203};
    for (const Case& c : series) {
        SCOPED_TRACE(c.total);
        User::ClickRadioItem(Form1->RadioGroup16, c.item);
        EXPECT_EQ(Form1->Label56->Caption(), c.total);
        EXPECT_EQ(Form1->Label320->Caption(), c.current);
        // Just the rows in use are compared by value; the next loop covers all five for
        // visibility, so rows beyond the count must be hidden.
        for (int k = 0; k < c.item + 2; ++k) EXPECT_EQ(drops[k]->Text(), c.drop);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(drops[k]->isVisible(), k < c.item + 2);
    }
    // Hidden rows keep their texts, are still read, and come back with them.
    Form1->Edit199->SetText("100");
    User::ClickRadioItem(Form1->RadioGroup16, 0);
    EXPECT_FALSE(Form1->Edit199->isVisible());
    EXPECT_FALSE(Form1->Label152->isVisible());
    // The fifth drop is still the one from the five-resistor solve. With two resistors chosen it
    // is not calculated again, even though its resistor now reads 100.
    EXPECT_EQ(Form1->Edit203->Text(), "1.0000");
    // This row is hidden at a count of two, yet its box is still converted to a number, so an
    // empty text there raises an error.
    Form1->Edit256->SetText("");
    User::PressEnter(Form1->Edit252);
    EXPECT_EQ(TakeErrors().size(), 1) << "an empty hidden box";
    // The box must hold a number again before the next solve, or that one would fail too.
    Form1->Edit256->SetText("330");
    User::ClickRadioItem(Form1->RadioGroup16, 3);
    EXPECT_EQ(Form1->Edit199->Text(), "100");
    // Four times 330 plus the retained 100 is 1420 Ohms.
    EXPECT_EQ(Form1->Label56->Caption(), "1420.000 Ohm's");

    ChooseSubTab(kRParallel);
    EXPECT_EQ(Form1->Label56->Caption(), "165.0000 Ohm's");
    // Each branch has the full 5 V, so it carries 5 / 330 = 0.0152 A and turns 0.0758 W into heat.
    EXPECT_EQ(Form1->Edit319->Text(), "0.0152");
    EXPECT_EQ(Form1->Edit327->Text(), "0.0758");
    EXPECT_EQ(Form1->Edit323->Text(), "A");
    // Equal resistors in parallel give 330 divided by the count: 330 / 3 = 110, 330 / 4 = 82.5,
    // 330 / 5 = 66.
    const char* parallel[] = {"110.0000 Ohm's", "82.5000 Ohm's", "66.0000 Ohm's"};
    for (int item = 1; item <= 3; ++item) {
        User::ClickRadioItem(Form1->RadioGroup23, item);
        EXPECT_EQ(Form1->Label56->Caption(), parallel[item - 1]);
    }
    // The series panel's last current comes back with its tab.
    ChooseSubTab(kRSeries);
    EXPECT_EQ(Form1->Label319->Caption(), "Series Current");
    // 5 V over the 1420 Ohms left on that tab, not a value from the parallel tab.
    EXPECT_EQ(Form1->Label320->Caption(), "0.00352113 Amps");
}

// The box follows the impedance side, not the row: Edit283 shows 207.43 Ohms for both 50 to 75 and
// 75 to 50 at 10 dB, and moves to row two when the output impedance is the larger.
TEST_F(OhmsLawPanel, AttenuatorBoxesMoveSoRowOneIsTheInputSide)
{
    Start();
    struct Case {
        int tab;
        TEdit* r1Box;  // the box standing in the R1 row (top 40)
        TEdit* r2Box;
        TEdit* r3Box;
        const char *db, *zin, *zout;
        const char *r1, *r2, *r3;
    };
    // For 3 dB between equal 50 Ohm sides the voltage ratio is K = 1.4125, so the PI pad's R3 is
    // 25 * (K - 1 / K) = 17.61 Ohms. At 0 dB K is 1: that R3 becomes 0, the T pad's R3 infinite,
    // and the other two have no value.
    const Case cases[] = {
        {kPi, Form1->Edit283, Form1->Edit284, Form1->Edit285, "3", "50", "50", "292.40 Ohms", "292.40 Ohms",
         "17.61 Ohms"},
        {kPi, Form1->Edit284, Form1->Edit283, Form1->Edit285, "10", "50", "75", "77.11 Ohms", "207.43 Ohms",
         "87.14 Ohms"},
        {kPi, Form1->Edit283, Form1->Edit284, Form1->Edit285, "10", "75", "50", "207.43 Ohms", "77.11 Ohms",
         "87.14 Ohms"},
        {kPi, Form1->Edit284, Form1->Edit283, Form1->Edit285, "3", "50", "75", "72.27 Ohms", "-160.62 Ohms",
         "21.57 Ohms"},
        {kPi, Form1->Edit283, Form1->Edit284, Form1->Edit285, "0", "50", "50", "-NAN Ohms", "-NAN Ohms", "0.00 Ohms"},
        {kT, Form1->Edit295, Form1->Edit296, Form1->Edit297, "3", "50", "50", "8.55 Ohms", "8.55 Ohms", "141.93 Ohms"},
        {kT, Form1->Edit296, Form1->Edit295, Form1->Edit297, "10", "50", "75", "18.08 Ohms", "48.63 Ohms",
         "43.03 Ohms"},
        {kT, Form1->Edit296, Form1->Edit295, Form1->Edit297, "3", "50", "75", "-23.35 Ohms", "51.89 Ohms",
         "173.82 Ohms"},
        {kT, Form1->Edit295, Form1->Edit296, Form1->Edit297, "0", "50", "50", "-NAN Ohms", "-NAN Ohms", "+INF Ohms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.tab == kPi ? "PI " : "T ") << c.db << " dB " << c.zin << " to "
                                        << c.zout);
        ChooseSubTab(c.tab);
        TEdit* db = c.tab == kPi ? Form1->Edit288 : Form1->Edit290;
        TEdit* zin = c.tab == kPi ? Form1->Edit281 : Form1->Edit292;
        TEdit* zout = c.tab == kPi ? Form1->Edit282 : Form1->Edit294;
        // The first two boxes are only filled; the Enter in the third solves with the complete
        // set.
        db->SetText(c.db);
        zin->SetText(c.zin);
        User::TypeAndEnter(zout, c.zout);
        EXPECT_EQ(c.r1Box->Top(), 40);
        EXPECT_EQ(c.r1Box->Hint(), "R1 value based on inputs.");
        EXPECT_EQ(c.r1Box->Text(), c.r1);
        EXPECT_EQ(c.r2Box->Top(), 96);
        EXPECT_EQ(c.r2Box->Hint(), "R2 value based on inputs.");
        EXPECT_EQ(c.r2Box->Text(), c.r2);
        EXPECT_EQ(c.r3Box->Text(), c.r3);
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// Between unequal impedances a matched pad needs a least attenuation (8.14 dB from 30 to
// 65 Ohms, 8.46 dB from 35 to 80 Ohms, exactly 20 dB from 255.025 to 10 Ohms, rounded up).
// Below it the resistor that comes out negative keeps its number and turns red, and the
// panel says so, naming that least attenuation; at it and above it nothing warns.
TEST_F(OhmsLawPanel, AttenuationBelowTheMinimumWarnsAndMarksTheNegativeResistor)
{
    StartOn("OhmsLaw1");
    const QColor navy(0, 0, 128), red(255, 0, 0);
    // negative may be null in a warning case; then the sign and colour of the row are checked but
    // not its number.
    struct Case {
        int tab;
        const char *zin, *zout, *db;
        const char* warning;  // none: the warning is hidden
        int negativeRow;      // 1 to 3, the row whose resistor is negative; 0: none
        const char* negative;
    };
    const char* const below8 = "Warning! Attenuation below the 8.14 dB minimum for these impedances!";
    const char* const below8b = "Warning! Attenuation below the 8.46 dB minimum for these impedances!";
    const char* const below20 = "Warning! Attenuation below the 20.00 dB minimum for these impedances!";
    // With r as the larger impedance over the smaller, the limit is 20 * log10(sqrt(r) + sqrt(r -
    // 1)). For 35 to 80 Ohms that is 8.451 dB, rounded up to 8.46, so 8.45 still warns. For
    // 255.025 to 10 Ohms it is 20 * log10(5.05 + 4.95) = 20 dB. The negative resistor sits on the
    // higher impedance side in a PI pad and on the lower one in a T pad.
    const Case cases[] = {
        {kPi, "30", "65", "7", below8, 2, "-450.58 Ohms"},   {kPi, "30", "65", "8.13", below8, 2, nullptr},
        {kPi, "30", "65", "8.14", nullptr, 0, nullptr},      {kPi, "255.025", "10", "19.99", below20, 1, nullptr},
        {kPi, "255.025", "10", "20", nullptr, 0, nullptr},   {kPi, "255.025", "10", "20.01", nullptr, 0, nullptr},
        {kPi, "50", "50", "3", nullptr, 0, nullptr},         {kT, "35", "80", "5", below8b, 1, "-19.66 Ohms"},
        {kT, "35", "80", "8.45", below8b, 1, nullptr},       {kT, "35", "80", "8.46", nullptr, 0, nullptr},
        {kT, "255.025", "10", "19.99", below20, 2, nullptr}, {kT, "255.025", "10", "20", nullptr, 0, nullptr},
        {kT, "255.025", "10", "20.01", nullptr, 0, nullptr}, {kT, "50", "50", "3", nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.tab == kPi ? "PI " : "T ") << c.db << " dB " << c.zin << " to "
                                        << c.zout);
        ChooseSubTab(c.tab);
        const bool pi = c.tab == kPi;
        (pi ? Form1->Edit288 : Form1->Edit290)->SetText(c.db);
        (pi ? Form1->Edit281 : Form1->Edit292)->SetText(c.zin);
        User::TypeAndEnter(pi ? Form1->Edit282 : Form1->Edit294, c.zout);
        TLabel* warning = pi ? Form1->Label406 : Form1->Label407;
        // isVisibleTo judges the label relative to Form1, so the answer does not depend on the
        // form itself being on screen.
        EXPECT_EQ(warning->isVisibleTo(Form1), c.warning != nullptr);
        if (c.warning) {
            EXPECT_EQ(warning->Caption(), c.warning);
            EXPECT_PRED2(PaintedAs, PaintedTextColour(warning), red);
        }
        // The boxes by row: the one standing at the row's top.
        QList<TEdit*> boxes = pi ? QList<TEdit*>{Form1->Edit283, Form1->Edit284, Form1->Edit285}
                                 : QList<TEdit*>{Form1->Edit295, Form1->Edit296, Form1->Edit297};
        // Rows one and two exchange boxes with the impedances, so the order has to come from the
        // positions; afterwards boxes[0] is R1.
        std::sort(boxes.begin(), boxes.end(), [](TEdit* a, TEdit* b) { return a->Top() < b->Top(); });
        for (int row = 1; row <= 3; ++row) {
            TEdit* box = boxes[row - 1];
            SCOPED_TRACE(testing::Message() << "R" << row << " " << box->Text().toStdString());
            const bool negative = row == c.negativeRow;
            // Every row is checked in every case, which also catches a box that stays red after an
            // earlier negative result.
            EXPECT_PRED2(PaintedAs, PaintedTextColour(box), negative ? red : navy);
            EXPECT_EQ(box->Text().startsWith("-"), negative);
            if (negative && c.negative) {
                EXPECT_EQ(box->Text(), c.negative);
            }
        }
    }

    // The least attenuation is written with the user's decimal separator.
    StartOn("OhmsLaw1", ",");
    ChooseSubTab(kPi);
    Form1->Edit288->SetText("7");
    Form1->Edit281->SetText("30");
    User::TypeAndEnter(Form1->Edit282, "65");
    EXPECT_EQ(Form1->Label406->Caption(), "Warning! Attenuation below the 8,14 dB minimum for these impedances!");
    // The output side is the larger one here, so the negative R2 stands in Edit283.
    EXPECT_EQ(Form1->Edit283->Text(), "-450,58 Ohms");
}

TEST_F(OhmsLawPanel, CapacitorAndInductorTotalsCountsAndUnits)
{
    Start();
    // rowUnit belongs to a row that shows with five components and is hidden with two, so its
    // visibility tells whether the count took effect.
    struct Case {
        int tab;
        TEdit* total;
        TRadioGroup* count;
        TRadioGroup* units;
        TEdit* rowUnit;
        TEdit* totalUnit;
        const char* totals[4];  // counts 2 to 5
        const char* secondUnit;
    };
    // All parts are 330. Series capacitors and parallel inductors divide by the count, 330 / 2 =
    // 165; the other two pairings multiply, 2 * 330 = 660.
    const Case cases[] = {
        {kCSeries,
         Form1->Edit354,
         Form1->RadioGroup25,
         Form1->RadioGroup26,
         Form1->Edit413,
         Form1->Edit355,
         {"165.0000", "110.0000", "82.5000", "66.0000"},
         "nF"},
        {kCParallel,
         Form1->Edit364,
         Form1->RadioGroup27,
         Form1->RadioGroup28,
         Form1->Edit411,
         Form1->Edit365,
         {"660.0000", "990.0000", "1320.0000", "1650.0000"},
         "nF"},
        {kLSeries,
         Form1->Edit374,
         Form1->RadioGroup29,
         Form1->RadioGroup30,
         Form1->Edit409,
         Form1->Edit375,
         {"660.0000", "990.0000", "1320.0000", "1650.0000"},
         "uH"},
        {kLParallel,
         Form1->Edit384,
         Form1->RadioGroup31,
         Form1->RadioGroup32,
         Form1->Edit207,
         Form1->Edit385,
         {"165.0000", "110.0000", "82.5000", "66.0000"},
         "uH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Form1->TabControl3->Tabs()[c.tab].toStdString());
        ChooseSubTab(c.tab);
        const QString first = c.units->Item(0);
        EXPECT_EQ(c.total->Text(), QString(c.totals[0]) + " " + first);
        EXPECT_EQ(Form1->Label56->Caption(), c.total->Text());
        EXPECT_FALSE(c.rowUnit->isVisible());
        for (int item = 1; item < 4; ++item) {
            User::ClickRadioItem(c.count, item);
            EXPECT_EQ(c.total->Text(), QString(c.totals[item]) + " " + first);
        }
        EXPECT_TRUE(c.rowUnit->isVisible());
        // Switched while five rows are showing, so the new unit has to reach the extra row as well
        // as the total.
        User::ClickRadioItem(c.units, 1);
        EXPECT_EQ(c.rowUnit->Text(), c.secondUnit);
        EXPECT_EQ(c.totalUnit->Text(), c.secondUnit);
        EXPECT_EQ(c.total->Text(), QString(c.totals[3]) + " " + c.secondUnit) << "the numbers are not converted";
        User::ClickRadioItem(c.count, 0);
        EXPECT_FALSE(c.rowUnit->isVisible());
        EXPECT_EQ(c.total->Text(), QString(c.totals[0]) + " " + c.secondUnit);
    }
    // A zero capacitor in series makes the total zero.
    ChooseSubTab(kCSeries);
    User::TypeAndEnter(Form1->Edit347, "0");
    // The unit is nF because the loop left this tab on its second unit.
    EXPECT_EQ(Form1->Edit354->Text(), "0.0000 nF");
}

// EnterCycles reports how many solves one Enter caused; more than one would mean that the key is
// handled twice.
TEST_F(OhmsLawPanel, EnterKeys)
{
    Start();
    EXPECT_EQ(EnterCycles(Form1->Edit245, "2"), 1);
    EXPECT_EQ(Form1->Edit244->Text(), "24.0000");
    // The result box only solves: the Enter reaches the box afterwards.
    const int before = Form1->SolveCycles;
    User::PressEnter(Form1->Edit244);
    EXPECT_EQ(Form1->SolveCycles - before, 1);
    EXPECT_EQ(TakeBeeps(), 1) << "and the box beeps";
    ChooseSubTab(kRParallel);
    EXPECT_EQ(EnterCycles(Form1->Edit309, "10"), 1);
    // 10 V over the 165 Ohms of two parallel resistors, twice the current at 5 V.
    EXPECT_EQ(Form1->Label320->Caption(), "0.06060606 Amps");
    ChooseSubTab(kLParallel);
    EXPECT_EQ(EnterCycles(Form1->Edit376, "165"), 1);
    // 165 and 330 in parallel: 165 * 330 / 495 = 110.
    EXPECT_EQ(Form1->Edit384->Text(), "110.0000 mH");
}

}  // namespace
