// The crosstalk window: the coupling model against the reference results, and the
// window as a user drives it, with the three outside callers of its solve.
#include <QTest>
#include <cmath>

#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "calc/diffpair/crosstalkmodel.h"
#include "calc/lengthunit.h"
#include "fixture.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

using crosstalk::Structure;

// ---- The model -------------------------------------------------------------

struct ModelCase {
    const char* name;
    crosstalk::Inputs in;
    // A NAN in db means the row has no decibel reference and the test checks its volts alone, as
    // both rise-time rows do.
    double db, volts;
};

// The structure is the one value set here. The rest comes from a freshly constructed Inputs, so
// changing a default there moves the expected results of nearly all the rows below.
crosstalk::Inputs Defaults(Structure s = Structure::Microstrip)
{
    crosstalk::Inputs in;
    in.structure = s;
    return in;
}

// Takes the inputs by value and returns the changed copy, so calls can be nested: the
// stripline_h_40_h1_30 row sets height in the inner call and height1 in the outer one.
crosstalk::Inputs With(crosstalk::Inputs in, double crosstalk::Inputs::*field, double v)
{
    in.*field = v;
    return in;
}

// No published numbers for these rows.
const ModelCase kModelCases[] = {
    {"microstrip_defaults", Defaults(), -23.81689, 0.32220},
    {"stripline_defaults", Defaults(Structure::Stripline), -37.70900, 0.06509},
    {"er_1", With(Defaults(), &crosstalk::Inputs::er, 1), -27.78490, 0.20404},
    {"stripline_h_40_h1_30",
     With(With(Defaults(Structure::Stripline), &crosstalk::Inputs::height, 0.04), &crosstalk::Inputs::height1, 0.03),
     -42.80469, 0.03620},
    {"rise_0_1_scales", With(Defaults(), &crosstalk::Inputs::riseNs, 0.1), NAN, 3.22200},
    {"rise_below_delay_does_not_scale", With(Defaults(), &crosstalk::Inputs::riseNs, 0.05), NAN, 4.50000},
    {"ro4350", With(Defaults(), &crosstalk::Inputs::er, 3.66), -24.55549, 0.29593},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class CrosstalkModelTest : public ::testing::TestWithParam<ModelCase> {};

// The volts rows can be followed by hand. The round trip delay of the default line is 0.0716 ns,
// and the unscaled coupling is 4.5 V. A rise time of 0.1 ns gives 4.5 * 0.0716 / 0.1 = 3.222 V. At
// 0.05 ns the delay is the longer of the two, so the full 4.5 V stays.
TEST_P(CrosstalkModelTest, GivesTheReferenceResults)
{
    const ModelCase& c = GetParam();
    const crosstalk::Result r = crosstalk::Compute(c.in);
    if (!std::isnan(c.db)) {
        // The tolerance is half a unit in the fifth decimal, the last one the reference values
        // carry.
        EXPECT_NEAR(r.db, c.db, 0.000005);
    }
    EXPECT_NEAR(r.volts, c.volts, 0.000005);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrosstalkModelTest, ::testing::ValuesIn(kModelCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(CrosstalkModel, DelayIsPerFootOverTwelve)
{
    // 250 mils at Er 4.6: 0.0716 ns, not the 0.86 ns of a delay taken per inch.
    EXPECT_NEAR(crosstalk::RoundTripDelayNs(0.25, 4.6), 0.0716, 0.00005);
}

// 250 / 1000, 6.35 / 25.4 and 6350 / 25400 are the same quarter inch. EXPECT_DOUBLE_EQ tolerates
// the last few bits, which the decimal inputs need because 6.35 has no exact binary form.
TEST(CrosstalkModel, EveryUnitOfAQuarterInchIsAQuarterInch)
{
    EXPECT_DOUBLE_EQ(ToInches(250, LengthUnit::Mils), 0.25);
    EXPECT_DOUBLE_EQ(ToInches(6.35, LengthUnit::Millimetres), 0.25);
    EXPECT_DOUBLE_EQ(ToInches(6350, LengthUnit::Micrometres), 0.25);
}

// Each conductor height is compared with the plane distance by itself and must be strictly
// smaller. A height of 30 between planes 30 apart is refused, while 29.99 and 29.99 pass although
// their sum is far above 30.
TEST(CrosstalkModel, StriplineHeightsMustLieBetweenThePlanes)
{
    struct Case {
        double h, h1, h2;
        bool fit;
    };
    for (const Case& c : {Case{30, 20, 10, true}, Case{30, 30, 10, false}, Case{30, 10, 30, false},
                          Case{30, 31, 10, false}, Case{30, 29.99, 29.99, true}}) {
        // The rows have no names, so the three heights identify the one that failed.
        SCOPED_TRACE(testing::Message() << c.h << " " << c.h1 << " " << c.h2);
        EXPECT_EQ(crosstalk::StriplineHeightsFit(c.h, c.h1, c.h2), c.fit);
    }
}

TEST(CrosstalkModel, NoLengthCouplesNothing)
{
    const crosstalk::Result r = crosstalk::Compute(With(Defaults(), &crosstalk::Inputs::length, 0));
    // Exact comparison is intended: a zero length makes the scaling ratio zero, and the product is
    // then zero with no rounding. The decibels are the logarithm of that zero, minus infinity,
    // which a tolerance check could not compare.
    EXPECT_EQ(r.volts, 0);
    EXPECT_TRUE(std::isinf(r.db) && r.db < 0);
}

// The second argument over the third is the scaling ratio. 0 / 0 has no value and must not turn
// the coupling into NaN. 1 / 1 is the point where scaling ends, and 0.5 / 1 halves 0.9 to 0.45.
TEST(CrosstalkModel, ARatioWithoutValueLeavesTheCouplingUnscaled)
{
    EXPECT_DOUBLE_EQ(crosstalk::ShortLineScaled(0.9, 0, 0), 0.9);
    EXPECT_DOUBLE_EQ(crosstalk::ShortLineScaled(0.9, 1, 1), 0.9);
    EXPECT_DOUBLE_EQ(crosstalk::ShortLineScaled(0.9, 0.5, 1), 0.45);
}

TEST(CrosstalkModel, MaterialListDiffersFromTheMainOneOnlyWhereNamed)
{
    EXPECT_EQ(crosstalk::Materials.size(), 46u);
    // The window tests choose rows by these same indexes, so inserting a material above one of
    // them means updating the tables there as well.
    EXPECT_STREQ(crosstalk::Materials[16].name, "RO4350");
    EXPECT_STREQ(crosstalk::Materials[16].er, "3.66");
    EXPECT_STREQ(crosstalk::Materials[30].er, "4.6");
    EXPECT_STREQ(crosstalk::Materials[44].name, "Air");
    // The null pointer marks the row that has no Er of its own. Code that walks the list has to
    // test for it before making a string of it.
    EXPECT_EQ(crosstalk::Materials[crosstalk::MaterialCustom].er, nullptr);
}

// ---- The window -------------------------------------------------------------

class CrosstalkWindowTest : public ProgramTest {
protected:
    // Shows the window, which already solves once, and then makes it the active one, because
    // keyboard focus in Qt belongs to the active window. The last call makes sure that opening
    // raised no message, so a test that follows sees just its own.
    void Open(const QString& separator = QStringLiteral("."))
    {
        StartOn(QString(), separator);
        Form12->Show();
        QApplication::setActiveWindow(Form12);
        ExpectOnlyMessages();
    }
    static QString Db() { return Form12->Edit205->Text(); }
    static QString Volts() { return Form12->Edit207->Text(); }
    static void Solve() { Form12->Button1->Click(); }
};

// StartProgram is used in place of Open because Open shows the window, and showing solves. Here
// the results have to be present without that.
TEST_F(CrosstalkWindowTest, HoldsResultsBeforeItIsFirstShown)
{
    StartProgram();
    EXPECT_FALSE(Form12->isVisible());
    EXPECT_EQ(Db(), "-23.81689 dB");
    EXPECT_EQ(Volts(), "0.32220 Volts");
}

TEST_F(CrosstalkWindowTest, DefaultsInCommaMode)
{
    Open(QStringLiteral(","));
    EXPECT_EQ(Form12->Edit7->Text(), "4,6");
    EXPECT_EQ(Db(), "-23,81689 dB");
    EXPECT_EQ(Volts(), "0,32220 Volts");
}

TEST_F(CrosstalkWindowTest, WindowLooksAsDesigned)
{
    Open();
    EXPECT_EQ(Form12->windowTitle(), "Crosstalk Calculator");
    EXPECT_EQ(Form12->ComboBox1->ItemCount(), 46);
    EXPECT_EQ(Form12->ComboBox1->Text(), "FR-4 STD");
    EXPECT_EQ(Form12->Edit7->MaxLength(), 8);
    for (TEdit* e :
         {Form12->Edit146, Form12->Edit148, Form12->Edit195, Form12->Edit7, Form12->Edit205, Form12->Edit207}) {
        EXPECT_TRUE(e->FontBold()) << e->objectName().toStdString();
        // The colour is taken from what the box paints, so a style that overrides the colour
        // property would be noticed.
        EXPECT_PRED2(PaintedAs, PaintedTextColour(e), QColor(0, 0, 128)) << e->objectName().toStdString();
    }
    EXPECT_TRUE(Form12->Edit205->ReadOnly());
    EXPECT_TRUE(Form12->Edit207->ReadOnly());
    EXPECT_EQ(Form12->Edit195->Hint(), "Enter the length of coupling between the adjacent conductors.");
    // In Qt isVisible is false for each child of a hidden window, so these checks mean something
    // only after Open has shown it.
    EXPECT_TRUE(Form12->Image29->isVisible());
    EXPECT_FALSE(Form12->Image30->isVisible());
    EXPECT_FALSE(Form12->Edit199->isVisible());
}

// No Enter or button follows the clicks, so the changed results show that choosing the conductor
// type solves by itself. Going back to the first item must restore both the controls and the
// microstrip results.
TEST_F(CrosstalkWindowTest, ConductorTypeShowsItsControlsAndSolves)
{
    Open();
    User::ClickRadioItem(Form12->RadioGroup1, 1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Form12->Label152, Form12->Label153, Form12->Edit199, Form12->Edit200,
                                         Form12->Edit201, Form12->Edit202, Form12->Image30})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(Form12->Image29->isVisible());
    EXPECT_TRUE(Form12->Edit197->isVisible());
    EXPECT_EQ(Db(), "-37.70900 dB");
    EXPECT_EQ(Volts(), "0.06509 Volts");

    User::ClickRadioItem(Form12->RadioGroup1, 0);
    EXPECT_FALSE(Form12->Edit199->isVisible());
    EXPECT_TRUE(Form12->Image29->isVisible());
    EXPECT_EQ(Volts(), "0.32220 Volts");
}

TEST_F(CrosstalkWindowTest, StriplineHeightBelowAConductorIsSetToTheirSum)
{
    Open();
    User::ClickRadioItem(Form12->RadioGroup1, 1);
    ExpectOnlyMessages();
    // H1 = 30 no longer lies below H, so the check sets H to H1 + H2 = 30 + 10 = 40 and the solve
    // goes on with it. The results equal the model row stripline_h_40_h1_30.
    User::TypeAndEnter(Form12->Edit199, "30");
    EXPECT_EQ(TakeMessages(), QStringList{"Conductor height (H) can't be less than others (H1 or H2)"});
    EXPECT_EQ(Form12->Edit197->Text(), "40");
    EXPECT_EQ(Db(), "-42.80469 dB");
    EXPECT_EQ(Volts(), "0.03620 Volts");
}

TEST_F(CrosstalkWindowTest, EnterInEachInputSolves)
{
    struct Case {
        // A pointer to member is looked up on the current Form12 after Open, so a row is not tied
        // to the window object of an earlier round.
        TEdit* TForm12::*box;
        const char* text;
        const char* volts;
        const char* message = "";  // the check's refusal, the value put back
    };
    // Each value changes the coupled voltage away from the 0.32220 Volts of the defaults.
    const Case cases[] = {
        {&TForm12::Edit146, "0.1", "3.22200 Volts"},
        {&TForm12::Edit146, "0.05", "4.50000 Volts"},
        {&TForm12::Edit148, "10", "0.64440 Volts"},
        {&TForm12::Edit195, "0", "0.00000 Volts"},
        {&TForm12::Edit7, "-2", "0.20404 Volts", "Minimum dielectric constant value can't be less than 1"},
    };
    // Each row gets a restarted program, because a value left from the row before would change the
    // voltage expected here. Doubling the drive to 10 doubles 0.32220 V to 0.64440 V.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open();
        User::TypeAndEnter(Form12->*c.box, c.text);
        EXPECT_EQ(Volts(), c.volts);
        ExpectOnlyMessages(*c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        Restart();
    }
}

TEST_F(CrosstalkWindowTest, EnterInTheLengthBoxesSolvesToo)
{
    Open();
    for (TEdit* box : {Form12->Edit203, Form12->Edit197, Form12->Edit199, Form12->Edit201}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // A marker that a solve has to overwrite. The boxes get their own text back, so the inputs
        // stay the same and without the marker a missing solve would go unnoticed.
        Form12->Edit205->SetText("10");
        User::TypeAndEnter(box, box->Text());
        EXPECT_EQ(Db(), "-23.81689 dB");
    }
}

TEST_F(CrosstalkWindowTest, NoLengthShowsMinusInfinity)
{
    Open();
    User::TypeAndEnter(Form12->Edit195, "0");
    EXPECT_EQ(Db(), "-INF dB");
    EXPECT_EQ(Volts(), "0.00000 Volts");
}

TEST_F(CrosstalkWindowTest, ErBelowOneIsComputedAsOne)
{
    Open();
    User::TypeAndEnter(Form12->Edit7, "-2");
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum dielectric constant value can't be less than 1"});
    EXPECT_EQ(Form12->Edit7->Text(), "1");
    // This is the result of the model row er_1, so the corrected 1 went into the calculation as
    // well as into the box.
    EXPECT_EQ(Db(), "-27.78490 dB");
    EXPECT_EQ(Volts(), "0.20404 Volts");
    EXPECT_EQ(Form1->Edit7->Text(), "4.6") << "the main window's Er box is never touched";
}

TEST_F(CrosstalkWindowTest, EnterInTheMaterialListDoesNotSolve)
{
    Open();
    // Setting the text does not solve, so the results are now out of date. They stay so after
    // Enter in the list, and the button then gives 3.22200 V, which proves that the new rise time
    // was waiting.
    Form12->Edit146->SetText("0.1");
    User::PressEnter(Form12->ComboBox1);
    EXPECT_EQ(Volts(), "0.32220 Volts");
    Solve();
    EXPECT_EQ(Volts(), "3.22200 Volts");
}

TEST_F(CrosstalkWindowTest, ShowingTheWindowSolves)
{
    StartProgram();
    Form12->Edit146->SetText("0.1");
    User::ChooseMenu("Crosstalk1");
    EXPECT_TRUE(Form12->isVisible());
    EXPECT_EQ(Volts(), "3.22200 Volts");
    // Closing and choosing the menu item again shows that every showing solves, not just the first
    // one.
    Form12->Close();
    EXPECT_FALSE(Form12->isVisible());
    Form12->Edit146->SetText("0.05");
    User::ChooseMenu("Crosstalk1");
    EXPECT_EQ(Volts(), "4.50000 Volts");
}

TEST_F(CrosstalkWindowTest, MaterialWritesItsErAndSolves)
{
    struct Case {
        const char* name;
        const char* separator;
        int row;
        const char* er;
        const char* db;
    };
    const Case cases[] = {
        {"RO4350 point", ".", 16, "3.66", "-24.55549 dB"},
        {"RO4350 comma", ",", 16, "3,66", "-24,55549 dB"},
        {"Air", ".", 44, "1", "-27.78490 dB"},
        {"PCL-FR-370HR comma", ",", 30, "4,6", "-23,81689 dB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QString::fromLatin1(c.separator));
        User::ChooseComboItem(Form12->ComboBox1, c.row);
        EXPECT_EQ(Form12->Edit7->Text(), c.er);
        EXPECT_EQ(Db(), c.db);
        EXPECT_TRUE(TakeMessages().isEmpty());
        Restart();
    }
}

// The window's own material list gives what the main window's list gives, row for row and in
// both decimal modes, except where the two lists were decided to differ: this list names row 16
// without its grade letter, and gives PCL-FR-370HR one Er in both modes.
TEST_F(CrosstalkWindowTest, MaterialListMatchesTheMainWindowsButForTwoRows)
{
    // Rows where the two lists are meant to differ. The Er is given once for each decimal mode,
    // since the main window's own value for a row may depend on the mode.
    struct Difference {
        int row;
        const char *name, *erPoint, *erComma;  // null: as in the main window
    };
    const Difference differences[] = {{16, "RO4350", nullptr, nullptr}, {30, nullptr, "4.6", "4,6"}};
    for (const char* separator : {".", ","}) {
        const bool comma = *separator == ',';
        SCOPED_TRACE(separator);
        Open(QString::fromLatin1(separator));
        Form1->ComboBox1->setEnabled(true);
        const QStringList mainNames = Form1->ComboBox1->Items();
        // An assertion that stops the test, because the loop below indexes both lists by the same
        // row number.
        ASSERT_EQ(mainNames.size(), 46);
        ASSERT_EQ(Form12->ComboBox1->Items().size(), mainNames.size());
        for (int row = 0; row < mainNames.size(); ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row << " " << mainNames[row].toStdString());
            User::ChooseComboItem(Form1->ComboBox1, row);
            QString name = mainNames[row];
            QString er = Form1->Edit7->Text();
            for (const Difference& d : differences) {
                if (d.row != row) continue;
                if (d.name) name = QString::fromLatin1(d.name);
                if (d.erPoint) er = QString::fromLatin1(comma ? d.erComma : d.erPoint);
                // Guards the table itself: once the main list agrees with an entry, name and Er
                // together match and this fails, so an exception that is no longer needed cannot
                // stay behind.
                EXPECT_NE(name + er, mainNames[row] + Form1->Edit7->Text()) << "a difference the lists no longer have";
            }
            User::ChooseComboItem(Form12->ComboBox1, row);
            EXPECT_EQ(Form12->ComboBox1->Text(), name);
            EXPECT_EQ(Form12->Edit7->Text(), er);
        }
        EXPECT_EQ(TakeMessages(), QStringList());
        EXPECT_EQ(TakeErrors(), QStringList());
        Restart();
    }
}

TEST_F(CrosstalkWindowTest, CustomKeepsTheErBoxAndReportsALowErOnce)
{
    Open();
    User::TypeInto(Form12->Edit7, "0.5");
    // The Custom row writes no Er, so 0.5 reaches the check and is raised to 1. A list with
    // exactly one message shows that the choice leads to one check and not two.
    User::ChooseComboItem(Form12->ComboBox1, crosstalk::MaterialCustom);
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum dielectric constant value can't be less than 1"});
    EXPECT_EQ(Form12->Edit7->Text(), "1");
    EXPECT_EQ(Db(), "-27.78490 dB");
}

// Clicking the box empties it and sets the list to Custom. Leaving it empty restores the default
// material, FR-4 STD with 4.6, and not the FR408 chosen before.
TEST_F(CrosstalkWindowTest, ErBoxClickEmptiesAndLeavingRestoresWithoutSolving)
{
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        Open(QString::fromLatin1(separator));
        User::ChooseComboItem(Form12->ComboBox1, 3);  // FR408
        Form12->Edit146->SetText("0.1");              // a solve would change the results
        const QString before = Volts();
        User::Click(Form12->Edit7);
        EXPECT_EQ(Form12->Edit7->Text(), "");
        EXPECT_EQ(Form12->ComboBox1->Text(), "Custom");
        Form12->Edit148->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Form12->ComboBox1->Text(), "FR-4 STD");
        EXPECT_EQ(Form12->Edit7->Text(), QString::fromLatin1(*separator == ',' ? "4,6" : "4.6"));
        EXPECT_EQ(Volts(), before);
        EXPECT_TRUE(TakeMessages().isEmpty());
        Restart();
    }
}

// The exit handler restores the default just for an empty box, so a typed 3.3 survives the loss of
// focus.
TEST_F(CrosstalkWindowTest, LeavingAFilledErBoxChangesNothing)
{
    Open();
    User::TypeInto(Form12->Edit7, "3.3");
    Form12->Edit148->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Form12->Edit7->Text(), "3.3");
}

TEST_F(CrosstalkWindowTest, AnUnreadableBoxKeepsTheResults)
{
    Open();
    User::TypeAndEnter(Form12->Edit195, "abc");
    // Unreadable text is reported as an error, which the fixture collects apart from the messages
    // of the range checks.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Db(), "-23.81689 dB");
}

TEST_F(CrosstalkWindowTest, ErrorStaysInTheWindowAndTheMaterialIsStillStored)
{
    Open();
    User::Click(Form12->Edit7);  // emptied; another window takes the focus, so no exit handler runs
    QApplication::setActiveWindow(Form1);
    Form1->ComboBox1->setEnabled(true);
    // Choosing a material in the main window also solves this one, whose Er box is empty. The
    // error has to end inside that solve: if it escaped into the main window's handler, the
    // material would not be stored.
    User::ChooseComboItem(Form1->ComboBox1, 1);  // FR-5
    EXPECT_EQ(Form1->Edit7->Text(), "4.3");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(ReadSettings({"Substrate"}).value("Substrate"), "1");
    EXPECT_EQ(Form12->Edit7->Text(), "");
}

struct OutsideCaller {
    const char* name;
    // A lambda without captures converts to this plain function pointer. It reads the global forms
    // when it is called, after the program has started.
    void (*act)();
    const char* lengthUnit;
};

const OutsideCaller kOutsideCallers[] = {
    {"unit_switch", [] { User::ClickRadioItem(Form1->RadioGroup6, 1); }, "mm"},
    {"material_list", [] { User::ChooseComboItem(Form1->ComboBox1, 1); }, "mils"},
    {"micrometre_option", [] { Form6->CheckBox3->SetChecked(true); }, "mils"},
};

void PrintTo(const OutsideCaller& c, std::ostream* os) { *os << c.name; }

// ProgramTest already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface. TestWithParam would bring in that base a second time.
class CrosstalkOutsideCallerTest : public CrosstalkWindowTest, public ::testing::WithParamInterface<OutsideCaller> {};

TEST_P(CrosstalkOutsideCallerTest, SolvesTheHiddenWindow)
{
    StartProgram();
    Form1->ComboBox1->setEnabled(true);
    Form12->Edit146->SetText("2.5");  // typed, not solved
    GetParam().act();
    EXPECT_FALSE(Form12->isVisible());
    EXPECT_EQ(Form12->Edit196->Text(), QString::fromLatin1(GetParam().lengthUnit));
    // 0.32220 V at a rise time of 1 ns becomes 0.32220 / 2.5 = 0.12888 V, so this text can only
    // come from a solve made after the box was changed.
    EXPECT_EQ(Volts(), "0.12888 Volts");
}

INSTANTIATE_TEST_SUITE_P(Callers, CrosstalkOutsideCallerTest, ::testing::ValuesIn(kOutsideCallers),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CrosstalkWindowTest, SameResultsInEveryLengthUnit)
{
    StartProgram();
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    EXPECT_EQ(Form12->Edit195->Text(), "6.35");
    EXPECT_EQ(Form12->Edit198->Text(), "mm");
    EXPECT_EQ(Db(), "-23.81689 dB");
    Form6->CheckBox3->SetChecked(true);
    EXPECT_EQ(Form12->Edit195->Text(), "6350");
    EXPECT_EQ(Form12->Edit202->Text(), "um");
    EXPECT_EQ(Db(), "-23.81689 dB");

    // The unit box's unit is the one read: 250 um is a short line.
    User::TypeAndEnter(Form12->Edit195, "254");
    // While the delay is below the rise time the voltage is proportional to the length, here about
    // 0.01289 V. Reading 254 as millimetres would give the full 4.5 V.
    EXPECT_NEAR(ValueOf(Volts()), 0.32220 * 254 / 6350, 0.000005);
}

}  // namespace
