// The solve cycle as a user drives it: temperature limits and resets, the
// conductor temperature, conversion errors that stop the cycle, the store.
#include <QDir>
#include <QFile>
#include <QTest>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "calc/conductor/spacing.h"
#include "fixture.h"
#include "settings/settingsstore.h"

namespace {

using SolveTest = ProgramTest;

// The upper limit is inclusive: 200 passes, while 201 brings the message and is put back to 200.
// At the lower end 0 and -5 are refused and become 1, yet 0.1 is accepted as typed, so the value
// put back is not the smallest one allowed.
TEST_F(SolveTest, TemperatureRiseLimits)
{
    struct Case {
        QString typed, message, shown;
        double used;
    };
    const Case cases[] = {
        {"200", "", "200", 200},
        {"201", "Maximum temperature rise can't be greater than 200C", "200", 200},
        {"0", "Minimum temperature rise can't be less than 0C", "1", 1},
        {"0.1", "", "0.1", 0.1},
        {"-5", "Minimum temperature rise can't be less than 0C", "1", 1},
    };
    StartProgram(".");
    for (const Case& c : cases) {
        // This check comes before the typing so that a message left by the start or by the
        // previous row is not mistaken for this row's.
        ExpectOnlyMessages();
        User::TypeAndEnter(Form1->Edit1, c.typed);
        EXPECT_EQ(TakeMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.typed.toStdString();
        EXPECT_EQ(Form1->Edit1->Text(), c.shown);
        EXPECT_DOUBLE_EQ(TempRise, c.used);
        // The store holds the text after the limit was applied: typing 201 leaves "200" in the
        // box, in TempRise and in the settings alike.
        EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), c.shown);
    }
}

// Both ends are covered: -80 itself is accepted without a message, while -80.5 and 201 are moved
// to the nearest limit. Box, global and bar are compared together because one cycle sets all
// three.
TEST_F(SolveTest, AmbientTemperatureLimits)
{
    struct Case {
        QString typed, message, shown;
        double used;
        int bar;
    };
    const Case cases[] = {
        {"-80", "", "-80", -80, -80},
        {"-80.5", "Minimum ambient temperature can't be less than -80C", "-80", -80, -80},
        {"201", "Maximum ambient temperature can't be greater than 200C", "200", 200, 200},
        {"21.9", "", "21.9", 21.9, 21},
        // Far below any int: the bar stops at its end, and the value is put back as for -80.5.
        {"-1e300", "Minimum ambient temperature can't be less than -80C", "-80", -80, -80},
    };
    StartProgram(".");
    for (const Case& c : cases) {
        ExpectOnlyMessages();
        User::TypeAndEnter(Form1->Edit2, c.typed);
        EXPECT_EQ(TakeMessages(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.typed.toStdString();
        EXPECT_EQ(Form1->Edit2->Text(), c.shown);
        EXPECT_DOUBLE_EQ(AmbientTemp, c.used);
        // The bar takes whole degrees and drops the fraction: 21.9 stays 21.9 in the box and in
        // AmbientTemp, but the bar stands at 21, not at a rounded 22.
        EXPECT_EQ(Form1->ProgressBar2->Position(), c.bar) << c.typed.toStdString();
    }
}

// The conductor temperature is ambient plus rise: 22 + 20 = 42C, which is 42 * 1.8 + 32 = 107.6F.
// The unit selection decides which form Label27 shows, the separator decides how it is written,
// and Ohm's law shows "N/A" instead of a number.
TEST_F(SolveTest, ConductorTemperatureTextByTabUnitsAndDecimalMode)
{
    struct Case {
        QString separator;
        Calculator calculator;
        int units;
        QString label27;
        QStringList said = {};
    };
    using C = Calculator;
    const Case cases[] = {
        {".", C::ConductorProperties, 0, "107.6F"},
        {".", C::ConductorProperties, 1, "42.0C"},
        {",", C::ConductorProperties, 0, "107,6F"},
        // The via's defaults, in mils, read as millimetres: each exceeds its limit.
        {",",
         C::ViaProperties,
         1,
         "42,0C",
         {"Maximum via hole diameter can't be greater than 6,35mm",
          "Maximum via pad diameter can't be greater than 12,7mm",
          "Maximum reference plane opening diameter can't be greater than 25,4mm",
          "Maximum via length can't be greater than 25,4mm",
          "Maximum plating thickness can't be greater than 0.127mm"}},
        {".", C::OhmsLaw, 0, "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << RowOf(c.calculator).menuItem << " units " << c.units << " sep "
                                        << c.separator.toStdString());
        // Each row needs its own program, started with its separator and ended by Restart, so the
        // boxes begin at their defaults again.
        StartProgram(c.separator);
        User::ChooseTab(Form1->TabControl1, TabOf(c.calculator));
        User::TypeAndEnter(Form1->Edit1, "20");
        User::TypeAndEnter(Form1->Edit2, "22");
        if (c.units == 1) {
            // The Fahrenheit/Celsius choice reads the unit group's selection.
            Form1->RadioGroup6->OnClick = nullptr;
            // With the click handler removed, this changes the selection alone and converts no
            // box. That is why the via row still holds its mil numbers and meets all five limits.
            // The solve has to be started by hand afterwards.
            Form1->RadioGroup6->SetItemIndex(1);
            Form1->Solve(nullptr);
        }
        EXPECT_EQ(Form1->Label27->Caption(), c.label27);
        // A rise is a difference, so it converts without the offset: 20 * 1.8 = 36.0. The ambient
        // value below is a temperature and gets it: 22 * 1.8 + 32 = 71.6. Neither caption depends
        // on the unit selection.
        EXPECT_EQ(Form1->Label2->Caption(), c.separator == "," ? "36,0" : "36.0");
        EXPECT_EQ(Form1->Label4->Caption(), c.separator == "," ? "71,6" : "71.6");
        ExpectOnlyMessages(c.said);
        Restart();
    }
}

// Enter is pressed in the rise box, not in the two emptied ones, so it is the solve cycle that
// writes the zeros and not the key handling of those boxes.
TEST_F(SolveTest, EmptyConversionBoxesBecomeZero)
{
    StartProgram(".");
    Form1->Edit85->SetText("");
    Form1->Edit80->SetText("");
    User::PressEnter(Form1->Edit1);
    EXPECT_EQ(Form1->Edit85->Text(), "0");
    EXPECT_EQ(Form1->Edit80->Text(), "0");
}

// SolveCycles goes up although the conversion fails, so it counts cycles started, not cycles
// completed. The earlier solve with 25 gives the store a known value that the failed cycle must
// leave in place.
TEST_F(SolveTest, LettersInTheRiseBoxStopTheCycleBeforeDispatchAndStore)
{
    StartProgram(".");
    User::TypeAndEnter(Form1->Edit1, "25");
    ExpectOnlyMessages();
    const int cycles = Form1->SolveCycles;
    User::TypeAndEnter(Form1->Edit1, "abc");
    EXPECT_EQ(Form1->SolveCycles, cycles + 1);
    EXPECT_EQ(TakeErrors(), QStringList({"'abc' is not a valid floating point value for Double type"}));
    EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), "25") << "nothing stored";
}

// The global is set directly because no tab or menu item leads to such an index. A cycle must then
// skip the calculator step, raise no error and still reach the store at its end.
TEST_F(SolveTest, AnIndexOutsideTheCalculatorsDispatchesNothingAndTheCycleStillStores)
{
    StartProgram(".");
    const Calculator shown = CurrentCalculator;
    for (int outside : {-1, CalculatorCount, 1000}) {
        CurrentCalculator = static_cast<Calculator>(outside);
        const int cycles = Form1->SolveCycles;
        // The remainder keeps the typed rise between 14 and 26, well inside the limits. In C++ it
        // takes the sign of the dividend, so -1 gives 19, and 1000 gives 20 + 6 = 26.
        User::TypeAndEnter(Form1->Edit1, QString::number(20 + outside % 7));
        EXPECT_EQ(Form1->SolveCycles, cycles + 1) << outside;
        EXPECT_TRUE(TakeErrors().isEmpty()) << outside;
        EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), QString::number(20 + outside % 7));
    }
    // CurrentCalculator is shared by the whole program, so a valid value goes back before the
    // fixture tears down.
    CurrentCalculator = shown;
}

// The text "five" is bad all along, but a cycle reads this box only for the mechanical calculator.
// The stored "30" proves that the first cycle ran to its end, and choosing the menu item runs one
// that fails on it.
TEST_F(SolveTest, WireBoxesStopTheCycleOnlyOnTheMechanicalCalculator)
{
    StartProgram(".");
    Form1->Edit146->SetText("five");
    User::TypeAndEnter(Form1->Edit1, "30");
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), "30");
    User::ChooseMenu("Mechanical1");
    EXPECT_EQ(TakeErrors(), QStringList({"'five' is not a valid floating point value for Double type"}));
}

// One press gives two cycles with the step between them: the first solves and stores 20, the text
// becomes 21, and the second solves and stores 21. OnChange fires at the step, so a handler there
// can record what the first cycle left.
TEST_F(SolveTest, UpDownPressRunsItsFirstCycleOnTheOldTextAndStoresEachStep)
{
    StartProgram(".");
    User::TypeInto(Form1->Edit1, "20");  // typed, not yet solved
    // The -1 here and the stored "7" below are markers that the first cycle has to overwrite.
    // Without them, values already equal to 20 would hide a cycle that did not run.
    TempRise = -1;
    StoreSetting("Temperature_R", "7");
    // What the first cycle left, seen when the new text arrives in the box.
    double riseWhenTextChanges = 0;
    QString storedWhenTextChanges;
    int cyclesWhenTextChanges = 0;
    const int cycles = Form1->SolveCycles;
    Form1->Edit1->OnChange = [&](TObject*) {
        riseWhenTextChanges = TempRise;
        storedWhenTextChanges = ReadSettings({"Temperature_R"}).value("Temperature_R");
        cyclesWhenTextChanges = Form1->SolveCycles - cycles;
    };
    Form1->UpDown1->Press(TUDBtnType::btNext);
    // The handler holds references to local variables, so it is removed before they go out of
    // scope.
    Form1->Edit1->OnChange = nullptr;
    EXPECT_EQ(cyclesWhenTextChanges, 1) << "one cycle before the step";
    EXPECT_DOUBLE_EQ(riseWhenTextChanges, 20) << "the first cycle reads the old text";
    EXPECT_EQ(storedWhenTextChanges, "20") << "and stores it";
    EXPECT_EQ(Form1->SolveCycles - cycles, 2);
    EXPECT_DOUBLE_EQ(TempRise, 21);
    EXPECT_EQ(ReadSettings({"Temperature_R"}).value("Temperature_R"), "21");
}

// The up-down does not hold the value at the limit by itself: the cycle after the step sees more
// than 200, gives the message and puts the box back.
TEST_F(SolveTest, StepPastTheRiseLimitBringsTheLimitMessage)
{
    StartProgram(".");
    User::TypeAndEnter(Form1->Edit1, "200");
    ExpectOnlyMessages();
    Form1->UpDown1->Press(TUDBtnType::btNext);
    EXPECT_EQ(TakeMessages(), QStringList({"Maximum temperature rise can't be greater than 200C"}));
    EXPECT_EQ(Form1->Edit1->Text(), "200");
}

TEST_F(SolveTest, LeavingTheRiseBoxChecksWithoutSolving)
{
    StartProgram(".");
    // Focus changes reach the boxes only while the window is active, and the check under test
    // hangs on the rise box losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    const int cycles = Form1->SolveCycles;
    User::TypeInto(Form1->Edit1, "250");
    Form1->Edit2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(TakeMessages(), QStringList({"Maximum temperature rise can't be greater than 200C"}));
    EXPECT_EQ(Form1->Edit1->Text(), "200");
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

// The text still being "20" shows that Enter solved without altering the box, whichever modifier
// was held.
TEST_F(SolveTest, EnterSolvesWithAnyShiftStateAndIsSwallowed)
{
    StartProgram(".");
    for (Qt::KeyboardModifiers mods : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
        const int cycles = Form1->SolveCycles;
        QTest::keyClick(Form1->Edit1, Qt::Key_Return, mods);
        EXPECT_EQ(Form1->SolveCycles, cycles + 1);
        EXPECT_EQ(Form1->Edit1->Text(), "20");
    }
    const int cycles = Form1->SolveCycles;
    QTest::keyClick(Form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(Form1->SolveCycles, cycles) << "Enter in the material list is only discarded";
}

// Only the cycle counter is compared, since a box may react to typing in other ways as long as no
// solve starts.
TEST_F(SolveTest, TypingAloneRecomputesNothing)
{
    StartProgram(".");
    const int cycles = Form1->SolveCycles;
    User::TypeInto(Form1->Edit7, "4.2");
    User::TypeInto(Form1->Edit146, "7");
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

// The file has to be removed first, because a folder cannot be created over it. Exactly one error
// is expected, so the cycle ends at the first failed write, while TempRise is already 30 because
// the conversion comes before the store.
TEST_F(SolveTest, UnwritableSettingsEndTheCycleWithTheStoreError)
{
    StartProgram(".");
    // A folder where the settings file should be cannot be written, even as root.
    QFile::remove(ConfigFile());
    ASSERT_TRUE(QDir().mkpath(ConfigFile()));
    ExpectOnlyMessages();
    User::TypeAndEnter(Form1->Edit1, "30");
    EXPECT_EQ(TakeErrors(), QStringList({"Failed to set data for 'Temperature_R'"}));
    EXPECT_DOUBLE_EQ(TempRise, 30);
}

TEST_F(SolveTest, LeavingTheAmbientUpDownChecksTheAmbientTemperatureWithoutSolving)
{
    StartProgram();
    Form1->Edit2->SetText("250");
    Form1->UpDown2->setFocus(Qt::OtherFocusReason);
    // The counter is read after the up-down has the focus, so just the move away from it is
    // measured. The text was set by code and not solved, which leaves 250 for the exit check to
    // find.
    const int cycles = Form1->SolveCycles;
    Form1->Edit1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(TakeMessages(), QStringList{"Maximum ambient temperature can't be greater than 200C"});
    EXPECT_EQ(Form1->Edit2->Text(), "200");
    EXPECT_DOUBLE_EQ(AmbientTemp, 200);
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

// Enter in a box that only solves reaches the box after the cycle, which beeps;
// in the boxes that swallow it, nothing beeps.
TEST_F(SolveTest, EnterBeepsOnlyInTheBoxesThatOnlySolve)
{
    StartProgram();
    const struct {
        const char* name;
        Calculator calculator;
        TEdit* box;
        int beeps;
    } cases[] = {
        {"Edit79", Calculator::ConductorSpacing, Form1->Edit79, 1},
        {"Edit1", Calculator::ConductorProperties, Form1->Edit1, 0},
        {"Edit18", Calculator::ConductorProperties, Form1->Edit18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        User::ChooseTab(Form1->TabControl1, TabOf(c.calculator));
        // Edit79 gets its class chosen before the enabled check below, because a disabled box
        // would not receive the key at all.
        if (c.box == Form1->Edit79) User::ClickRadioItem(Form1->RadioGroup9, spacing::HighVoltageClass);
        ASSERT_TRUE(c.box->isEnabled());
        // The box's own text is typed again, so the cycle runs on a value it already held and the
        // beep count reflects Enter rather than a bad number.
        EXPECT_EQ(EnterCycles(c.box, c.box->Text()), 1);
        EXPECT_EQ(TakeBeeps(), c.beeps);
    }
    ExpectOnlyMessages();
}

}  // namespace
