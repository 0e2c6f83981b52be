// Minimum Conductor Spacing: the table and the rule above 500 V, then the panel in
// imperial, metric, micrometre and decimal-comma modes.
#include "app/form1.h"
#include "calc/conductor/spacing.h"
#include "fixture.h"
#include "refusals.h"
#include "gui/shell.h"
#include "settings/options.h"

namespace {

// The values serve as item indexes of the device selector and as the first index into the spacing
// table, so the order must match both.
enum Device { B1, B2, B3, B4, B5, A6, A7, A8 };

// ---------------------------------------------------------------- model

TEST(SpacingModel, TableCellsAsWritten)
{
    struct Case {
        // Voltage classes 0 to 8 are looked up in the table. Item 9 of the class selector is the
        // range above 500 V, which is calculated and therefore has no cell here.
        int device, voltageClass;
        // The cells are compared as strings because the panel shows them as written. Trailing
        // zeros count: "12.50" and "0.80" would be lost if the cells were compared as numbers.
        const char *mils, *mm;
        long um;
    };
    // Reference numbers: the published spacing table.
    const Case cases[] = {
        {B1, 0, "1.97", "0.05", 50},     {B1, 1, "1.97", "0.05", 50},       {B1, 8, "9.84", "0.25", 250},
        {B2, 2, "25.17", "0.64", 640},   {B2, 3, "25.17", "0.64", 640},     {B2, 4, "25.17", "0.64", 640},
        {B3, 2, "25.17", "0.64", 640},   {B3, 7, "492.13", "12.50", 12500}, {B3, 8, "492.13", "12.50", 12500},
        {B4, 0, "2.95", "0.075", 75},    {B4, 4, "31.50", "0.80", 800},     {B5, 1, "2.95", "0.075", 75},
        {A6, 3, "5.12", "0.13", 130},    {A7, 8, "59.06", "1.50", 1500},    {A8, 3, "39.37", "1.00", 1000},
        {A8, 8, "118.11", "3.00", 3000}, {B3, 6, "251.97", "6.40", 6400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device << " class " << c.voltageClass);
        const spacing::Cell& cell = spacing::ConductorSpacingTable(c.device, c.voltageClass);
        EXPECT_STREQ(cell.mils, c.mils);
        EXPECT_STREQ(cell.mm, c.mm);
        // The micrometre value is derived from the millimetre text, so "0.075" has to give exactly
        // 75 and "12.50" exactly 12500, with no rounding error left over.
        EXPECT_EQ(spacing::MicrometresOf(cell.mm), c.um);
    }
}

TEST(SpacingModel, HighVoltageRule)
{
    // The spacing is a base for 500 V plus a step for each volt above it. At 501 V one step is
    // added, while A8 at 1000 V in millimetres gives 3 + 500 x 0.0061 = 6.05.
    struct Case {
        int device;
        double volts;
        // Mils and millimetres have their own base and step, so both are tested: B4 starts from
        // 62.99 mils in one and from 1.6 mm in the other.
        bool metric;
        double spacing;
    };
    // Base and step per volt: the published table of the high-voltage rule.
    const Case cases[] = {
        {B1, 501, false, 9.8425 + 0.098425},
        {B1, 501, true, 0.25 + 0.0025},
        {B3, 1000, false, 492.12598 + 500 * 0.984252},
        {B3, 1000, true, 25.0},
        {A8, 1000, true, 3 + 500 * 0.0061},
        {B4, 600, false, 62.99 + 100 * 0.12007},
        {B4, 600, true, 1.6 + 100 * 0.00305},
        {B2, 501, false, 98.42519 + 0.19685},
        {B5, 501, false, 31.49606 + 0.12007},
        {A6, 501, true, 0.8 + 0.00305},
        {A7, 501, false, 59.05512 + 0.12007},
        {A7, 501, true, 1.5 + 0.00305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device << " at " << c.volts << (c.metric ? " mm" : " mils"));
        EXPECT_NEAR(spacing::HighVoltageSpacing(c.device, c.volts, c.metric), c.spacing, 1e-9);
    }
    // Repeats one case against a number worked out by hand, so the expected value does not rest on
    // the same expression as the rule.
    EXPECT_NEAR(spacing::HighVoltageSpacing(A8, 1000, true), 6.05, 1e-12);
}

// ---------------------------------------------------------------- panel

class SpacingPanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral("."))
    {
        StartOn(QStringLiteral("ConductorSpacing1"), separator);
    }
    static void Units(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
    static void SetMicrons(bool on)
    {
        // A click toggles the box, so the current state is compared first. That makes the call
        // repeatable, which the loops need because they set the mode again for each case.
        if (Form6->CheckBox3->Checked() != on) User::Click(Form6->CheckBox3);
    }
    // Both selectors solve as soon as they are clicked, so the result can be read right after this
    // call. With class 9 the voltage box is read as well, and a value below 501 left there would
    // raise its message here.
    static void Choose(int voltageClass, int device)
    {
        User::ClickRadioItem(Form1->RadioGroup9, voltageClass);
        User::ClickRadioItem(Form1->RadioGroup10, device);
    }
    static QString Result() { return Form1->Edit51->Text(); }
};

TEST_F(SpacingPanel, StartsOnTheFirstClassAndType)
{
    Open();
    EXPECT_EQ(Form1->RadioGroup9->ItemIndex(), 0);
    EXPECT_EQ(Form1->RadioGroup10->ItemIndex(), 0);
    // The box already holds the lowest accepted voltage while it is disabled, so opening it later
    // with class 9 gives a result without a message.
    EXPECT_EQ(Form1->Edit79->Text(), "501");
    EXPECT_FALSE(Form1->Edit79->Enabled());
    EXPECT_FALSE(Form1->Label21->Enabled());
    EXPECT_TRUE(Form1->Image38->Visible());
    EXPECT_FALSE(Form1->Label168->Visible());
    EXPECT_EQ(Result(), "1.97 mils") << "the switch solves, so the tab shows a computed text";
}

TEST_F(SpacingPanel, TableTextsInEveryMode)
{
    struct Case {
        int voltageClass, device;
        // Micrometre texts of the table are whole numbers and contain no separator, so one column
        // serves both decimal modes.
        const char *mils, *millimetres, *micrometres, *milsComma, *millimetresComma;
    };
    const Case cases[] = {
        {0, B1, "1.97 mils", "0.05 mm", "50 um", "1,97 mils", "0,05 mm"},
        {0, B4, "2.95 mils", "0.075 mm", "75 um", "2,95 mils", "0,075 mm"},
        {0, B5, "2.95 mils", "0.075 mm", "75 um", "2,95 mils", "0,075 mm"},
        {3, B2, "25.17 mils", "0.64 mm", "640 um", "25,17 mils", "0,64 mm"},
        {7, B3, "492.13 mils", "12.50 mm", "12500 um", "492,13 mils", "12,50 mm"},
        {8, B3, "492.13 mils", "12.50 mm", "12500 um", "492,13 mils", "12,50 mm"},
        {4, B4, "31.50 mils", "0.80 mm", "800 um", "31,50 mils", "0,80 mm"},
    };
    for (const QString sep : {".", ","}) {
        Open(sep);
        const bool comma = sep == ",";
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "separator " << sep.toStdString() << " class " << c.voltageClass << " device " << c.device);
            // Every case starts again from imperial units with micrometres off, because the
            // previous case ended in metric units with micrometres on.
            Units(0);
            SetMicrons(false);
            Choose(c.voltageClass, c.device);
            EXPECT_EQ(Result(), comma ? c.milsComma : c.mils);
            SetMicrons(true);
            // The unit selector updates the result by itself, as the read straight after Units(1)
            // shows. After a change of the micrometre box the test presses the solve button before
            // it reads the text.
            Form1->Button1->Click();
            EXPECT_EQ(Result(), comma ? c.milsComma : c.mils) << "micrometres change nothing in imperial units";
            SetMicrons(false);
            Units(1);
            EXPECT_EQ(Result(), comma ? c.millimetresComma : c.millimetres);
            SetMicrons(true);
            Form1->Button1->Click();
            EXPECT_EQ(Result(), c.micrometres);
        }
        EXPECT_TRUE(TakeMessages().isEmpty());
        // The next pass needs a different decimal separator, which is chosen at program start, so
        // the program is started afresh.
        Restart();
    }
}

TEST_F(SpacingPanel, AboveFiveHundredVolts)
{
    struct Case {
        const char* separator;
        int units;
        bool microns;
        int device;
        const char* volts;
        // Calculated spacings have four decimals in mils and millimetres and two in micrometres.
        // This differs from the table, whose texts are shown as written: 25.0000 mm here, but
        // 12.50 mm for a table cell.
        const char* text;
    };
    const Case cases[] = {
        {".", 0, false, B1, "501", "9.9409 mils"},  // 9.8425 + 0.098425
        {",", 0, false, B1, "501", "9,9409 mils"},
        {".", 1, false, B1, "501", "0.2525 mm"},
        {",", 1, true, B1, "501", "252,50 um"},  // (0.25 + 0.0025) x 1000
        {".", 1, false, B3, "1000", "25.0000 mm"},
        {".", 0, false, B3, "1000", "984.2520 mils"},  // 492.12598 + 500 x 0.984252
        {".", 1, false, A8, "1000", "6.0500 mm"},
        {".", 1, true, A8, "1000", "6050.00 um"},
        {".", 0, false, B4, "600", "74.9970 mils"},  // 62.99 + 100 x 0.12007
        {".", 1, false, B4, "600", "1.9050 mm"},     // 1.6 + 100 x 0.00305
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.separator << " units " << c.units << " microns " << c.microns << " device "
                                        << c.device << " at " << c.volts);
        Open(c.separator);
        Units(c.units);
        SetMicrons(c.microns);
        // Class 9 has to be chosen before the voltage is typed, because the voltage box is
        // disabled for the table classes.
        Choose(9, c.device);
        EXPECT_TRUE(Form1->Edit79->Enabled());
        EXPECT_TRUE(Form1->Label21->Enabled());
        User::TypeAndEnter(Form1->Edit79, c.volts);
        EXPECT_EQ(TakeBeeps(), 1) << "the voltage box only solves: the Enter reaches it, which beeps";
        EXPECT_EQ(Result(), c.text);
        EXPECT_TRUE(TakeMessages().isEmpty());
        Restart();
    }
}

// One nested cycle, with the spacing of 501 V.
RefusedInput Below501(const char* typed)
{
    // The limit is 501, not 500, so 500.5 is refused although it lies above 500 V. The box returns
    // to 501, the second cycle solves with it, and the result must be the B1 spacing in mils,
    // 9.8425 + 0.098425 rounded to 9.9409.
    return RefusedInput{typed, &TForm1::Edit79, typed, "Voltage must be equal to or greater than 501V", "501", 2}.Shows(
        &TForm1::Edit51, "9.9409 mils");
}

const RefusalTable& kVoltageRefusals = AddRefusalTable({"SpacingPanel",
                                                        "ConductorSpacing1",
                                                        [](const RefusedInput&) {
                                                            // The preparation opens the voltage box and selects
                                                            // B1, the device for which the expected 9.9409 mils
                                                            // holds. It is the same for all rows, so the row
                                                            // passed in is ignored.
                                                            User::ClickRadioItem(Form1->RadioGroup9, 9);
                                                            User::ClickRadioItem(Form1->RadioGroup10, B1);
                                                        },
                                                        {Below501("500"), Below501("500.5"), Below501("-3")}});

TEST_F(SpacingPanel, VoltageBelow501IsResetAndSolvedAgain)
{
    Open();
    // Any row would do as the argument, since the preparation ignores it. It runs once before the
    // loop because the refused rows change neither the class nor the device.
    kVoltageRefusals.prepare(kVoltageRefusals.rows.front());
    for (const RefusedInput& c : kVoltageRefusals.rows) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c);
        // Taking the beeps also clears them, so the count is 2 for each of the three rows instead
        // of adding up.
        EXPECT_EQ(TakeBeeps(), 2) << "each Enter reaches the voltage box, which only solves";
    }
    // A low value left in the box is not checked once a table class closes it.
    User::TypeInto(Form1->Edit79, "200");
    User::ClickRadioItem(Form1->RadioGroup9, 2);
    EXPECT_FALSE(Form1->Edit79->Enabled());
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(Form1->Edit79->Text(), "200");
    // 3.94 mils is the table cell for B1 in class 2. The 200 stays in the closed box without a
    // message and has no influence on the result.
    EXPECT_EQ(Result(), "3.94 mils");
    // Choosing the class again opens and checks it.
    User::ClickRadioItem(Form1->RadioGroup9, 9);
    EXPECT_EQ(TakeMessages(), QStringList{"Voltage must be equal to or greater than 501V"});
    // The 200 left behind is refused at the moment the class is chosen, with no Enter needed, and
    // the result is that of 501 V.
    EXPECT_EQ(Form1->Edit79->Text(), "501");
    EXPECT_EQ(Result(), "9.9409 mils");
}

TEST_F(SpacingPanel, ClassSelectionSolvesOnlyThisCalculator)
{
    Open();
    // The counter tells the two ways of solving apart: the three selector clicks that follow must
    // leave it unchanged, although each of them updates the result.
    const int before = Form1->SolveCycles;
    User::ClickRadioItem(Form1->RadioGroup9, 9);
    EXPECT_TRUE(Form1->Edit79->Enabled());
    EXPECT_TRUE(Form1->Label21->Enabled());
    EXPECT_EQ(Result(), "9.9409 mils");
    User::ClickRadioItem(Form1->RadioGroup9, 1);
    EXPECT_FALSE(Form1->Edit79->Enabled());
    EXPECT_FALSE(Form1->Label21->Enabled());
    EXPECT_TRUE(Form1->Edit79->Visible());
    EXPECT_EQ(Result(), "1.97 mils") << "the table at once";
    User::ClickRadioItem(Form1->RadioGroup10, B3);
    EXPECT_EQ(Result(), "3.94 mils");
    EXPECT_EQ(Form1->SolveCycles, before) << "the selectors run the spacing routine, not the cycle";
    // Enter in the voltage box runs one cycle.
    User::ClickRadioItem(Form1->RadioGroup9, 9);
    // 700 V is accepted, so one cycle is enough; a refused voltage would have added a second one.
    User::TypeAndEnter(Form1->Edit79, "700");
    EXPECT_EQ(Form1->SolveCycles, before + 1);
    EXPECT_EQ(TakeBeeps(), 1) << "the Enter reaches the box afterwards";
}

TEST_F(SpacingPanel, DeviceTypeChoosesPictureAndAltitudeMark)
{
    Open();
    // Six pictures serve eight device types: B2 and B3 share one, and so do A7 and A8. Within such
    // a pair the altitude mark is what differs, shown for B3 and A8 and hidden for the other.
    TImage* const pictures[] = {Form1->Image37, Form1->Image38, Form1->Image39,
                                Form1->Image40, Form1->Image41, Form1->Image42};
    struct Case {
        int device;
        TImage* shown;
        bool high;
    };
    // B1 is selected when the panel opens, so it comes last. Its picture then has to be brought
    // back after the others instead of simply being left over from the start.
    const Case cases[] = {
        {B2, Form1->Image39, false}, {B3, Form1->Image39, true},  {B4, Form1->Image37, false},
        {B5, Form1->Image40, false}, {A6, Form1->Image42, false}, {A7, Form1->Image41, false},
        {A8, Form1->Image41, true},  {B1, Form1->Image38, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        User::ClickRadioItem(Form1->RadioGroup10, c.device);
        // All six are checked for each device, so a picture that stays visible from the previous
        // choice fails the test.
        for (TImage* p : pictures) EXPECT_EQ(p->Visible(), p == c.shown) << p->objectName().toStdString();
        EXPECT_EQ(Form1->Label168->Visible(), c.high);
    }
}

TEST_F(SpacingPanel, VoltageTextThatIsNoNumber)
{
    Open();
    User::ClickRadioItem(Form1->RadioGroup9, 9);
    // This is the result for the 501 in the box, kept to show that a voltage that cannot be read
    // leaves the old text in place.
    const QString shown = Result();
    User::TypeAndEnter(Form1->Edit79, "abc");
    EXPECT_EQ(TakeErrors(), QStringList{"'abc' is not a valid floating point value for Double type"});
    EXPECT_EQ(TakeBeeps(), 1) << "the Enter reaches the box afterwards";
    EXPECT_EQ(Result(), shown);
    // A table class closes the box and no longer reads it: its own result at once.
    User::ClickRadioItem(Form1->RadioGroup9, 0);
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_EQ(Result(), "1.97 mils");
    // A full solve must ignore the closed box too, not just the class selector; otherwise the
    // "abc" still in it would raise the error again.
    Form1->Button1->Click();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(Result(), "1.97 mils");
    // Open again, the box is read again.
    User::ClickRadioItem(Form1->RadioGroup9, 9);
    // The text was never replaced, so choosing class 9 reads the same "abc" and reports it once
    // more.
    EXPECT_EQ(TakeErrors(), QStringList{"'abc' is not a valid floating point value for Double type"});
}

TEST_F(SpacingPanel, SelectionsSurviveSwitchAndUnitChange)
{
    Open();
    Choose(3, B2);
    User::ChooseMenu(QStringLiteral("FuseCurrent1"));
    User::ChooseMenu(QStringLiteral("ConductorSpacing1"));
    // 25.17 mils belongs to class 3 and B2, while the starting selection would give 1.97. The text
    // therefore shows that both choices survived the visit to the other calculator.
    EXPECT_EQ(Result(), "25.17 mils");
    Units(1);
    // The unit change solves again for the kept selection and takes the millimetre cell of the
    // same table entry.
    EXPECT_EQ(Result(), "0.64 mm");
}

TEST_F(SpacingPanel, StandardsButtonOpensItsPage)
{
    Open();
    User::Click(Form1->Button11);
    // The list must hold exactly one address, so a click that opened the page twice would fail as
    // well.
    EXPECT_EQ(TakeOpened(), QStringList{TForm1::SpacingReferenceAddress()});
    EXPECT_TRUE(TForm1::SpacingReferenceAddress().startsWith("https://"));
}

}  // namespace
