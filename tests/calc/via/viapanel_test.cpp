// "Via Properties" as a user works it: type, press Enter, read the boxes, labels and
// messages, in imperial, metric, micrometre, decimal-comma and undecided modes, in
// both the single-via and the via stub length modes.
#include <QRegularExpression>
#include <cmath>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "refusals.h"
#include "gui/shell.h"
#include "settings/options.h"

namespace {

// The colours the tests expect as painted text: navy for a result in its normal state, black for
// the aspect ratio within its limit, red for either one when a warning applies.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// A shown result: its number to the digits given, and the unit after it.
struct Shown {
    // The box text or label caption as read from the form, number and unit together, for example
    // "34.56 Sq.mils". It is split at the first space when checked.
    QString text;
    double value;
    // The number of digits the text must show after its separator. It also sets the tolerance, so
    // raising it makes the check on the value stricter too.
    int decimals;
    const char* unit;
};

// Checks a result in three parts. For "1.9785 Amps" with 4 decimals, the number before the first
// space must have exactly four digits after a point or comma, its value must lie within 0.00005 of
// the expected one, and the rest must equal the unit. A missing trailing zero therefore fails even
// when the value is right.
void ExpectShown(const char* what, const Shown& s)
{
    SCOPED_TRACE(what);
    const QString number = s.text.section(' ', 0, 0);
    EXPECT_EQ(number.section(QRegularExpression("[.,]"), 1).size(), s.decimals) << s.text.toStdString();
    EXPECT_NEAR(ValueOf(s.text), s.value, 0.5 * std::pow(10.0, -s.decimals)) << s.text.toStdString();
    // Everything after the first space counts as the unit, so units with spaces, such as "°C/W per
    // via", compare whole. The expected text is decoded as UTF-8 because of the degree sign.
    EXPECT_EQ(s.text.section(' ', 1), QString::fromUtf8(s.unit)) << s.text.toStdString();
}

class ViaPanelTest : public ProgramTest {
protected:
    // The program on "Via Properties" with its start-up values: imperial, "Multi Layer",
    // d 10, pad 20, opening 40, h 62, t 1 mils, rise 20 C, ambient 22 C, FR-4, 10 vias.
    void Open(const QString& separator = QStringLiteral("."), const QStringList& expected = {})
    {
        StartOn(QStringLiteral("ViaProperties1"), separator, LengthUnit::Mils, expected);
        // The micrometre box and the IPC version choice sit on Form6, and the helpers below click
        // them there as a user would.
        Form6->Show();
        ExpectOnlyMessages();
    }
    static void ChooseMetric() { User::ClickRadioItem(Form1->RadioGroup6, 1); }
    // A click toggles the box, so a second call goes back to millimetres. The tests here choose
    // metric first and then micrometres.
    static void UseMicrons() { User::Click(Form6->CheckBox3); }
    static void ChooseIpcVersion(int item) { User::ClickRadioItem(Form6->RadioGroup1, item); }
    // Item 1 is the via stub length mode; tests click item 0 of the same group to return to the
    // single via.
    static void ChooseStubMode() { User::ClickRadioItem(Form1->RadioGroup5, 1); }
    // Solves with the boxes as they stand: Enter is pressed in the hole box without changing its
    // text.
    static void Solve() { User::PressEnter(Form1->Edit3); }
};

// Pins the start-up via in full, so a change in one formula shows up next to the results that
// depend on it. The values hang together: power is 1.9785 squared times 0.00153, about 0.00599 W,
// and 10·log10 of 5.99 mW gives 7.774 dBm. Resonance and impedance follow from the inductance and
// capacitance, with sqrt(1.3262 nH / 0.4021 pF) about 57.43 Ohms.
TEST_F(ViaPanelTest, ImperialReferenceVia)
{
    Open();
    Solve();
    EXPECT_EQ(TakeMessages(), QStringList());
    // The cross section is the plating ring outside the hole: pi times t times (d + t), here pi ·
    // 1 · 11 = 34.56.
    EXPECT_EQ(Form1->Edit8->Text(), "34.56 Sq.mils");
    ExpectShown("current", {Form1->Edit10->Text(), 1.9785, 4, "Amps"});
    ExpectShown("resistance", {Form1->Edit49->Text(), 0.00153, 5, "Ohms"});
    ExpectShown("power", {Form1->Edit50->Text(), 0.00599, 5, "Watts"});
    ExpectShown("dBm", {Form1->Label56->Caption(), 7.7739, 4, "dBm"});
    ExpectShown("thermal", {Form1->Label110->Caption(), 179.3, 1, "°C/W"});
    // The thermal resistance of one via divided by the count of 10 vias: 179.3 / 10 = 17.9.
    ExpectShown("per via", {Form1->Label285->Caption(), 17.9, 1, "°C/W per via"});
    ExpectShown("drop", {Form1->Label72->Caption(), 3.0273, 4, "mV"});
    // Current over cross section: 1.9785 / 34.56 = 0.0573.
    ExpectShown("density", {Form1->Label398->Caption(), 0.0573, 4, "A/mil2"});
    // Height over hole diameter, 62 / 10, with two decimals. It is inside the limit, so the label
    // stays black and the warning label stays hidden.
    EXPECT_EQ(Form1->Label350->Caption(), "6.20:1");
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label350), kBlack);
    EXPECT_FALSE(Form1->Label402->isVisibleTo(Form1->GroupBox1));
    ExpectShown("capacitance", {Form1->Edit11->Text(), 0.4021, 4, "pF"});
    ExpectShown("inductance", {Form1->Edit12->Text(), 1.3262, 4, "nH"});
    ExpectShown("resonance", {Form1->Edit14->Text(), 6891.661, 3, "MHz"});
    ExpectShown("impedance", {Form1->Edit42->Text(), 57.429, 3, "Ohms"});
    ExpectShown("step", {Form1->Edit13->Text(), 25.4032, 4, "ps"});
    EXPECT_EQ(Form1->Label187->Caption(), "IPC-2152 with modifiers mode");
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Edit10), kNavy);
}

struct CurrentModeCase {
    // Becomes the ending of the test's name through the generator lambda, so it may hold only
    // letters, digits and underscores and must be unique among the rows.
    const char* name;
    int ipc;
    // Whether the test clicks CheckBox2 on Form6 before solving. In the first row this moves the
    // current from the reference 1.9785 to 2.0826 A, while the height box stays enabled.
    bool heightDisabled;
    double amps;
    const char* modeText;
    // Whether the height box and its unit box accept input after the solve. The two rows without
    // the IPC-2152 modifiers expect both to be disabled.
    bool heightEnabled;
};

class ViaPanelCurrentModes : public ViaPanelTest, public ::testing::WithParamInterface<CurrentModeCase> {};

TEST_P(ViaPanelCurrentModes, CurrentByOption)
{
    const CurrentModeCase c = GetParam();
    Open();
    if (c.heightDisabled) User::Click(Form6->CheckBox2);
    // The version is chosen before the solve, so that the current and the mode text are both read
    // after a calculation made under that option.
    ChooseIpcVersion(c.ipc);
    Solve();
    ExpectShown("current", {Form1->Edit10->Text(), c.amps, 4, "Amps"});
    EXPECT_EQ(Form1->Label187->Caption(), c.modeText);
    EXPECT_EQ(Form1->Edit6->isEnabled(), c.heightEnabled);
    EXPECT_EQ(Form1->Edit55->isEnabled(), c.heightEnabled);
    // The height box serves as the opening width W in the stub mode. A box left disabled by the
    // chosen IPC version would lock the user out of that input, so the switch has to enable it
    // again.
    ChooseStubMode();
    EXPECT_TRUE(Form1->Edit6->isEnabled()) << "the stub mode reads W from the same box";
}

INSTANTIATE_TEST_SUITE_P(
    ViaPanel, ViaPanelCurrentModes,
    ::testing::Values(CurrentModeCase{"HeightDisabled", 0, true, 2.0826, "IPC-2152 with modifiers mode", true},
                      CurrentModeCase{"WithoutModifiers", 1, false, 1.1698, "IPC-2152 without modifiers mode", false},
                      CurrentModeCase{"Ipc2221A", 2, false, 1.1698, "IPC-2221 mode", false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ViaPanelTest, MetricAndMicrometreResults)
{
    Open();
    // Choosing metric converts the boxes and solves again with no Enter: 62 mils becomes 1.5748
    // mm, and the capacitance and inductance keep their imperial values.
    ChooseMetric();
    EXPECT_EQ(Form1->Edit3->Text(), "0.254");
    EXPECT_EQ(Form1->Edit9->Text(), "0.0254");
    EXPECT_EQ(Form1->Edit6->Text(), "1.5748");
    EXPECT_EQ(Form1->Edit52->Text(), "mm");
    EXPECT_EQ(Form1->Edit336->Text(), "mm");
    ExpectShown("capacitance at 1.5748 mm", {Form1->Edit11->Text(), 0.4021, 4, "pF"});
    ExpectShown("inductance at 1.5748 mm", {Form1->Edit12->Text(), 1.3262, 4, "nH"});

    // A rounded metric height is slightly longer than 62 mils. That is enough to move the
    // inductance from 1.3262 to 1.3265 nH and the capacitance from 0.4021 to 0.4022 pF, while the
    // current stays the same to four decimals.
    User::TypeAndEnter(Form1->Edit6, "1.575");
    ExpectShown("area", {Form1->Edit8->Text(), 0.0223, 4, "Sq.mm"});
    ExpectShown("current", {Form1->Edit10->Text(), 1.9785, 4, "Amps"});
    ExpectShown("resistance", {Form1->Edit49->Text(), 0.00153, 5, "Ohms"});
    ExpectShown("dBm", {Form1->Label56->Caption(), 7.7751, 4, "dBm"});
    ExpectShown("drop", {Form1->Label72->Caption(), 3.0282, 4, "mV"});
    // The density comes from the unrounded area: 1.9785 / 0.022295 = 88.74. Dividing by the 0.0223
    // on display would give 88.72 and fail.
    ExpectShown("density", {Form1->Label398->Caption(), 88.74, 2, "A/mm2"});
    ExpectShown("capacitance", {Form1->Edit11->Text(), 0.4022, 4, "pF"});
    ExpectShown("inductance", {Form1->Edit12->Text(), 1.3265, 4, "nH"});

    UseMicrons();
    EXPECT_EQ(Form1->Edit3->Text(), "254");
    EXPECT_EQ(Form1->Edit56->Text(), "um");
    EXPECT_EQ(Form1->Edit8->Text(), "22295.11 Sq.um");
    ExpectShown("current in micrometres", {Form1->Edit10->Text(), 1.9785, 4, "Amps"});
    // The area box changes to square micrometres in this mode, but the density stays per square
    // millimetre, so neither its value nor its unit may move.
    ExpectShown("density in micrometres", {Form1->Label398->Caption(), 88.74, 2, "A/mm2"});
    EXPECT_EQ(TakeMessages(), QStringList());
}

TEST_F(ViaPanelTest, DecimalCommaResults)
{
    Open(",");
    Solve();
    EXPECT_EQ(Form1->Edit8->Text(), "34,56 Sq.mils");
    EXPECT_EQ(Form1->Label350->Caption(), "6,20:1");
    ExpectShown("current", {Form1->Edit10->Text(), 1.9785, 4, "Amps"});
    ChooseMetric();
    UseMicrons();
    EXPECT_EQ(Form1->Edit6->Text(), "1574,8") << "converted in the user's form";
    EXPECT_EQ(Form1->Edit9->Text(), "25,4");
    EXPECT_EQ(Form1->Edit8->Text(), "22295,11 Sq.um");
}

// Walks through refused inputs one after another on the same form, so each step starts from the
// boxes the previous one left. The order of the rows matters: the pad and opening are still at 20
// and 40 when the hole of 300 is typed.
TEST_F(ViaPanelTest, ResultsAfterResetsAndMessages)
{
    Open();
    // One typed input, with the messages it must raise in their order and the boxes to compare
    // afterwards.
    struct Step {
        const char* what;
        TEdit* box;
        const char* text;
        QStringList messages;
        QList<QPair<TEdit*, QString>> boxes;
    };
    // Built after Open(), because the rows hold pointers to the boxes of the running form.
    const Step steps[] = {
        {"empty hole",
         Form1->Edit3,
         "",
         {"Via hole diameter can't be empty, using default of 10mils"},
         {{Form1->Edit3, "10"}}},
        {"thin plating",
         Form1->Edit9,
         "0.05",
         {"Minimum plating thickness can't be less than 0.1mils"},
         {{Form1->Edit9, "0.1"}}},
        {"no vias", Form1->Edit227, "0", {"Via count cannot be less than 1"}, {{Form1->Edit227, "1"}}},
        {"too many vias", Form1->Edit227, "1500", {"Via count cannot be greater than 999"}, {{Form1->Edit227, "999"}}},
        {"hole 300 against the pad and opening as read",
         Form1->Edit3,
         "300",
         {"Maximum via hole diameter can't be greater than 250mils",
          "Minimum via pad diameter can't be less than via hole diameter",
          "Minimum reference plane opening diameter can't be less than via hole diameter + 2mils"},
         {{Form1->Edit3, "250"}, {Form1->Edit4, "301"}, {Form1->Edit5, "302"}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        User::TypeAndEnter(s.box, QString::fromUtf8(s.text));
        EXPECT_EQ(TakeMessages(), s.messages);
        for (const auto& [box, text] : s.boxes) EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();
    }
    // The solve that corrected the plating goes on with the corrected value.
    User::TypeInto(Form1->Edit3, "10");
    User::TypeInto(Form1->Edit4, "20");
    User::TypeInto(Form1->Edit5, "40");
    User::TypeAndEnter(Form1->Edit9, "0.05");
    ExpectOnlyMessages({"Minimum plating thickness can't be less than 0.1mils"});
    // The ring for a plating of 0.1: pi · 0.1 · 10.1 = 3.17. Had the solve gone on with the 0.05
    // that was typed, the area would be about 1.58.
    EXPECT_EQ(Form1->Edit8->Text(), "3.17 Sq.mils");
    ExpectShown("current of the thinnest plating", {Form1->Edit10->Text(), 0.4953, 4, "Amps"});
    // A count with a fraction lies between the limits of 1 and 999, so it raises no message and is
    // left in the box as typed.
    User::TypeAndEnter(Form1->Edit227, "2.5");
    EXPECT_EQ(TakeMessages(), QStringList());
    EXPECT_EQ(Form1->Edit227->Text(), "2.5");
}

// With no layer set selected, the pad, height and plating checks must still run in the same solve
// and put their boxes right. The messages come in the order pad, height, plating.
TEST_F(ViaPanelTest, NoLayerSetStillChecksTheSingleVia)
{
    Open();
    Form1->RadioGroup3->SetItemIndex(-1);  // as a data file without a layer set leaves it
    User::TypeInto(Form1->Edit4, "5");
    User::TypeInto(Form1->Edit6, "5000");
    User::TypeAndEnter(Form1->Edit9, "0");
    EXPECT_EQ(TakeMessages(), QStringList({"Minimum via pad diameter can't be less than via hole diameter",
                                           "Maximum via length can't be greater than 1000mils",
                                           "Minimum plating thickness can't be less than 0.1mils"}));
    // The hole of 10 plus one step of 1 mil.
    EXPECT_EQ(Form1->Edit4->Text(), "11");
    EXPECT_EQ(Form1->Edit6->Text(), "1000");
    EXPECT_EQ(Form1->Edit9->Text(), "0.1");
    // A plating of 0 would make the cross section zero. Looking for NAN and INF in the area and
    // current shows whether the solve used the corrected plating.
    for (TEdit* result : {Form1->Edit8, Form1->Edit10})
        EXPECT_FALSE(result->Text().contains("NAN") || result->Text().contains("INF")) << result->Text().toStdString();
}

TEST_F(ViaPanelTest, FractionalViaCount)
{
    Open();
    User::TypeAndEnter(Form1->Edit227, "2.5");
    // The count enters the division with its fraction: 179.3 / 2.5 = 71.7. Truncating it to 2
    // would show about 89.7, and rounding it to 3 about 59.8.
    EXPECT_EQ(Form1->Label285->Caption(), "71.7 °C/W per via");
}

TEST_F(ViaPanelTest, DecimalCommaResetsInTheUsersForm)
{
    Open(",");
    User::TypeAndEnter(Form1->Edit9, "0,05");
    // The limit inside the message is written with the user's comma as well, in step with the
    // value put back into the box.
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum plating thickness can't be less than 0,1mils"});
    EXPECT_EQ(Form1->Edit9->Text(), "0,1");
    ChooseMetric();
    User::TypeAndEnter(Form1->Edit3, "0");
    // The smallest hole is 1 mil, shown in the chosen unit: 0.0254 mm.
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum via hole diameter can't be less than 0,0254mm"});
    EXPECT_EQ(Form1->Edit3->Text(), "0,0254");
}

// A decimal separator that is neither a point nor a comma: the checks speak in point form
// and write numbers the user's conversion reads back.
TEST_F(ViaPanelTest, UndecidedSeparatorChecksAsPointMode)
{
    const QString sep = QString::fromUtf8("٫");
    // The start writes the material's Er in the user's own form: no solve of the start fails.
    Open(sep);
    // The material list fills nothing in this mode: the user types Er, and FR-4's factor stands.
    SubstrateModifier = 0.98;
    // The key driver types ASCII only: texts with the separator are put in as pasted.
    Form1->Edit7->SetText(QString("4") + sep + "6");
    ExpectOnlyMessages();
    User::TypeAndEnter(Form1->Edit3, "");
    EXPECT_EQ(TakeMessages(), QStringList{"Via hole diameter can't be empty, using default of 10mils"});
    EXPECT_EQ(Form1->Edit3->Text(), "10");
    // The result is written with a point in this mode. ExpectShown relies on that, since it looks
    // for a point or a comma to count the decimals.
    EXPECT_EQ(Form1->Edit8->Text(), "34.56 Sq.mils");
    ExpectShown("imperial current", {Form1->Edit10->Text(), 1.9785, 4, "Amps"});

    ChooseMetric();
    ExpectOnlyMessages();
    // Turns a point-form literal into the user's form, so the numbers below stay readable. A text
    // without a point passes through unchanged.
    const auto local = [&](const char* text) { return QString::fromLatin1(text).replace('.', sep); };
    Form1->Edit4->SetText(local("0.508"));
    Form1->Edit5->SetText(local("1.016"));
    Form1->Edit6->SetText(local("1.575"));
    Form1->Edit9->SetText(local("0.0254"));
    // The same solve shows both forms at once: the message gives the limit with a point, while the
    // box receives it with the user's separator, which the next conversion can read.
    User::TypeAndEnter(Form1->Edit3, "0");
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum via hole diameter can't be less than 0.0254mm"});
    EXPECT_EQ(Form1->Edit3->Text(), local("0.0254"));
    // The solve goes on with the corrected hole: 1.575 / 0.0254 = 62.01.
    EXPECT_EQ(Form1->Label350->Caption(), "62.01:1");
    ExpectShown("inductance", {Form1->Edit12->Text(), 2.0518, 4, "nH"});
    ExpectShown("resonance", {Form1->Edit14->Text(), 5540.440, 3, "MHz"});
    ExpectShown("impedance", {Form1->Edit42->Text(), 71.425, 3, "Ohms"});
    ExpectShown("current", {Form1->Edit10->Text(), 0.7361, 4, "Amps"});
}

// An opening typed exactly at its smallest allowed value passes; one below it is refused once,
// put back to that value, and the next solve accepts what was put back. Hole and pad are typed
// first (the rows' other boxes), and the reset is the minimum.
class ViaPanelOpeningAtItsMinimum : public ViaPanelTest, public ::testing::WithParamInterface<RefusedInput> {};

// Equality is the delicate case. The minimum is a sum such as 0.52 + 0.051 = 0.571, whose terms
// have no exact binary form, so a plain comparison could refuse a value that equals the minimum in
// decimals.
TEST_P(ViaPanelOpeningAtItsMinimum, ResetPassesItsOwnCheck)
{
    const RefusedInput& c = GetParam();
    Open();
    // The units come before the typed sizes, because a change of unit converts what the boxes
    // hold.
    ChooseUnitsOf(c);
    ExpectOnlyMessages();
    for (const auto& [box, text] : c.before) User::TypeInto(Form1->*box, text);
    User::TypeAndEnter(Form1->Edit5, c.reset);
    EXPECT_EQ(TakeMessages(), QStringList()) << "an opening equal to the minimum";
    EXPECT_EQ(Form1->Edit5->Text(), c.reset);

    // The hole and pad are already in their boxes from the first half, so the copy drops them and
    // leaves the opening as the one input to be refused.
    RefusedInput below = c;
    below.before.clear();
    ExpectRefused(below);
    // The second solve shows that the first one left the value alone, so the reset does not creep
    // upwards from solve to solve.
    for (int solve = 0; solve < 2; ++solve) {
        Solve();
        EXPECT_EQ(TakeMessages(), QStringList()) << "solve " << solve;
        EXPECT_EQ(Form1->Edit5->Text(), c.reset);
    }
}

// The opening typed below its minimum, after the hole and the pad.
RefusedInput Opening(const char* name, int units, const char* hole, const char* pad, const char* atMinimum,
                     const char* below, const char* message)
{
    RefusedInput c{name, &TForm1::Edit5, below, message, atMinimum, 1, ".", units};
    c.before = {{&TForm1::Edit3, hole}, {&TForm1::Edit4, pad}};
    return c;
}

const RefusalTable& kOpeningRefusals = AddRefusalTable(
    {"ViaPanelOpening",
     "ViaProperties1",
     ChooseUnitsOf,
     {Opening("Millimetres", 1, "0.254", "0.52", "0.571", "0.56",
              "Minimum reference plane opening diameter can't be less than internal pad diameter + 0.051mm"),
      Opening("Micrometres", 2, "254", "520", "571", "560",
              "Minimum reference plane opening diameter can't be less than internal pad diameter + 51um"),
      Opening("Mils", 0, "1", "1.03", "3.03", "3",
              "Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils")}});

INSTANTIATE_TEST_SUITE_P(ViaPanel, ViaPanelOpeningAtItsMinimum, ::testing::ValuesIn(kOpeningRefusals.rows), NameOf);

// The pad typed equal to the hole, in millimetres (units 1) or micrometres (units 2).
RefusedInput PadEqualToHole(const char* hole, const char* reset, const char* separator, int units)
{
    const char* const message = "The PTH via pad diameter should be larger than via hole diameter";
    RefusedInput c{hole, &TForm1::Edit4, hole, message, reset, 1, separator, units};
    c.before = {{&TForm1::Edit3, hole}};
    return c;
}

const RefusalTable& kPadRefusals = AddRefusalTable({"ViaPanelPad",
                                                    "ViaProperties1",
                                                    ChooseUnitsOf,
                                                    {
                                                        PadEqualToHole("0.254", "0.2794", ".", 1),
                                                        PadEqualToHole("254", "279.4", ".", 2),
                                                        PadEqualToHole("0.1501", "0.1755", ".", 1),
                                                        PadEqualToHole("150.1", "175.5", ".", 2),
                                                        PadEqualToHole("150.3", "175.7", ".", 2),
                                                        PadEqualToHole("150,3", "175,7", ",", 2),
                                                    }});

// The reset is the hole plus one step, written as a box shows it: hole sizes with no exact binary
// form (150.1 um is 0.15009999999999998 mm once read) still give the plain decimal sum, which the
// next solve accepts.
TEST_F(ViaPanelTest, PadEqualToTheHoleIsPutBackAStepAbove)
{
    for (const RefusedInput& c : kPadRefusals.rows) {
        SCOPED_TRACE(c.name);
        Open(QString::fromLatin1(c.separator));
        // The settings folder keeps the unit mode of the case before.
        ChooseMetric();
        // The click toggles, and the stored mode may already be the wanted one. Clicking without
        // the comparison would turn micrometres off again in the second of two micrometre rows;
        // the assertion on the unit box then guards the rest of the pass.
        if (Form6->CheckBox3->Checked() != (c.units == 2)) UseMicrons();
        ASSERT_EQ(Form1->Edit53->Text(), QString::fromLatin1(c.units == 2 ? "um" : "mm"));
        ExpectOnlyMessages();
        ExpectRefused(c);
        Solve();
        EXPECT_EQ(TakeMessages(), QStringList());
        EXPECT_EQ(Form1->Edit4->Text(), QString::fromLatin1(c.reset));
        // Ends the run of this row, so that the next pass can open the program with its own
        // separator.
        Restart();
    }
}

struct AspectCase {
    const char* name;
    int layerSet;
    const char* hole;
    const char* height;
    const char* shown;
    // Governs the label's colour and the visibility of the warning label together, so the two
    // cannot drift apart unnoticed.
    bool warning;
};

class ViaPanelAspect : public ViaPanelTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(ViaPanelAspect, AgainstTheLimit)
{
    const AspectCase c = GetParam();
    Open();
    // The layer set is clicked before the sizes are typed, because choosing one refills the hole
    // and height boxes with its defaults.
    User::ClickRadioItem(Form1->RadioGroup3, c.layerSet);
    User::TypeInto(Form1->Edit3, c.hole);
    User::TypeAndEnter(Form1->Edit6, c.height);
    EXPECT_EQ(Form1->Label350->Caption(), c.shown);
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label350), c.warning ? kRed : kBlack);
    EXPECT_EQ(Form1->Label402->isVisibleTo(Form1->GroupBox1), c.warning);
}

INSTANTIATE_TEST_SUITE_P(ViaPanel, ViaPanelAspect,
                         ::testing::Values(AspectCase{"ThroughAtTheLimit", 1, "10", "100", "10.00:1", false},
                                           AspectCase{"ThroughOverTheLimit", 1, "10", "101", "10.10:1", true},
                                           AspectCase{"MicroviaAtItsLimit", 2, "5", "5", "1.00:1", false},
                                           AspectCase{"MicroviaOverItsLimit", 2, "5", "6", "1.20:1", true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ViaPanelTest, ShortWideViaShowsItsInfiniteResonance)
{
    Open();
    User::TypeInto(Form1->Edit3, "250");
    User::TypeInto(Form1->Edit4, "260");
    User::TypeInto(Form1->Edit5, "300");
    User::TypeAndEnter(Form1->Edit6, "10");
    EXPECT_EQ(TakeMessages(), QStringList());
    // The reference inductance follows 5.08·h·(ln(4h/d) + 1) with h and d in inches. For h 0.010
    // and d 0.250 the bracket is ln(0.16) + 1 = -0.83, a negative inductance; the box is expected
    // to show zero instead. The resonance, which divides by the root of L·C, then becomes infinite
    // and the impedance zero.
    EXPECT_EQ(Form1->Edit12->Text(), "0.0000 nH");
    EXPECT_EQ(Form1->Edit14->Text(), "+INF MHz");
    EXPECT_EQ(Form1->Edit42->Text(), "0.000 Ohms");
}

struct LayerCase {
    const char* name;
    int item;
    bool metric, microns;
    const char* separator;
    // The expected texts of the height, hole and plating boxes, in that order.
    QStringList heightHolePlating;
    const char* platingUnit;
    // Pixel positions of the height and inductance boxes, which move with the layer set because
    // the rows are arranged differently.
    int heightTop;
    int inductanceLeft;
};

class ViaPanelLayerSets : public ViaPanelTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ViaPanelLayerSets, RowsPicturesAndDefaults)
{
    const LayerCase c = GetParam();
    Open(QString::fromLatin1(c.separator));
    if (c.metric) ChooseMetric();
    if (c.microns) UseMicrons();
    User::TypeInto(Form1->Edit6, "50");
    // Goes to another layer set first, so that the click on the wanted one is a real change, even
    // for item 1, which is selected at the start. The height of 50 typed before must give way to
    // the default.
    User::ClickRadioItem(Form1->RadioGroup3, c.item == 1 ? 0 : 1);
    User::ClickRadioItem(Form1->RadioGroup3, c.item);
    // The extra parentheses keep the macro from reading the commas inside the braces as separate
    // arguments.
    EXPECT_EQ((QStringList{Form1->Edit6->Text(), Form1->Edit3->Text(), Form1->Edit9->Text()}), c.heightHolePlating);
    EXPECT_EQ(Form1->Edit56->Text(), c.platingUnit);
    EXPECT_EQ(Form1->Edit6->Top(), c.heightTop);
    EXPECT_EQ(Form1->Edit12->Left(), c.inductanceLeft);
    // Visibility is asked relative to the group box, so the answer depends on the controls
    // themselves and not on whether the window is on the screen.
    const QWidget* box = Form1->GroupBox1;
    EXPECT_EQ(Form1->Image2->isVisibleTo(box), c.item == 0);
    EXPECT_EQ(Form1->Image7->isVisibleTo(box), c.item == 1);
    EXPECT_EQ(Form1->Image20->isVisibleTo(box), c.item == 2);
    EXPECT_EQ(Form1->Edit4->isVisibleTo(box), c.item == 1);
    EXPECT_EQ(Form1->Edit11->isVisibleTo(box), c.item == 1);
    EXPECT_EQ(Form1->Edit12->isVisibleTo(box), c.item != 2);
    EXPECT_EQ(Form1->Edit49->isVisibleTo(box), c.item != 2);
    EXPECT_TRUE(Form1->Edit50->isVisibleTo(box));
    EXPECT_EQ(Form1->Label160->isVisibleTo(box), c.item == 2);
    EXPECT_EQ(TakeMessages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    ViaPanel, ViaPanelLayerSets,
    ::testing::Values(
        LayerCase{"TwoLayer", 0, false, false, ".", {"62", "10", "1"}, "mils", 104, 208},
        LayerCase{"MultiLayer", 1, false, false, ".", {"62", "10", "1"}, "mils", 232, 16},
        LayerCase{"Microvia", 2, false, false, ".", {"5", "5", "0.7"}, "mils", 104, 16},
        LayerCase{"MicroviaMillimetresComma", 2, true, false, ",", {"0,127", "0,127", "0,01778"}, "mm", 104, 16},
        LayerCase{"MicroviaMicrometresComma", 2, true, true, ",", {"127", "127", "17,78"}, "um", 104, 16},
        LayerCase{"MultiLayerMillimetres", 1, true, false, ".", {"1.575", "0.254", "0.0254"}, "mm", 232, 16}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- Via stub length mode

TEST_F(ViaPanelTest, StubModeArrangement)
{
    Open();
    const QWidget* box = Form1->GroupBox1;
    ChooseStubMode();
    EXPECT_EQ(Form1->Label5->Caption(), "Drill Hole Diameter");
    EXPECT_EQ(Form1->Label7->Caption(), "Ref Plane Opening H");
    EXPECT_EQ(Form1->Label8->Caption(), "Ref Plane Opening W");
    EXPECT_EQ(Form1->Label11->Caption(), "Via Spacing S");
    EXPECT_EQ(Form1->Label10->Caption(), "Differential Impedance");
    EXPECT_EQ(Form1->Edit13->Hint(), "Insertion loss based on differential calculations.");
    // The list type is spelled out because the controls belong to different classes, and a plain
    // braced list of their pointers has no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->Edit335, Form1->Edit206, Form1->Edit209, Form1->Edit386,
                                                      Form1->CheckBox5, Form1->Image46, Form1->Image65, Form1->BitBtn7,
                                                      Form1->BitBtn9, Form1->BitBtn10})
        EXPECT_TRUE(w->isVisibleTo(box)) << w->objectName().toStdString();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Form1->Edit9, Form1->Edit4, Form1->Edit11, Form1->Edit12, Form1->Edit14,
                                         Form1->Edit42, Form1->Image7, Form1->Label187, Form1->Label402})
        EXPECT_FALSE(w->isVisibleTo(box)) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->RadioGroup3, Form1->Edit1, Form1->Edit2, Form1->GroupBox3,
                                                      Form1->Edit227, Form1->Label350})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The layer choice is locked in this mode but keeps its selection.
    EXPECT_EQ(Form1->RadioGroup3->ItemIndex(), 1);

    User::Click(Form1->CheckBox5);
    EXPECT_TRUE(Form1->Image64->isVisibleTo(box));
    EXPECT_FALSE(Form1->Image46->isVisibleTo(box));

    User::ClickRadioItem(Form1->RadioGroup5, 0);
    EXPECT_FALSE(Form1->CheckBox5->Checked()) << "leaving the stub mode unchecks the full opening";
    EXPECT_FALSE(Form1->CheckBox5->isVisibleTo(box));
    EXPECT_FALSE(Form1->Image64->isVisibleTo(box));
    EXPECT_TRUE(Form1->Image7->isVisibleTo(box));
    EXPECT_TRUE(Form1->Edit9->isVisibleTo(box));
    EXPECT_TRUE(Form1->RadioGroup3->isEnabled());
    EXPECT_TRUE(Form1->Edit227->isEnabled());
    EXPECT_EQ(Form1->Label5->Caption(), "Via Hole Diameter");
    EXPECT_EQ(Form1->Label10->Caption(), "Conductor Cross Section");
    // Edit8 held the differential impedance a moment ago. Leaving the mode solves the single via
    // again without an Enter, so no stub result stays under the caption "Conductor Cross Section".
    EXPECT_EQ(Form1->Edit8->Text(), "34.56 Sq.mils");
}

// Each box that changes its meaning with the mode changes its caption and its hint together,
// there and back: a hint left from the other mode tells the user to type the wrong size.
TEST_F(ViaPanelTest, CaptionsAndHintsFollowTheMode)
{
    // One caption with the box it belongs to, and the texts of both in the two modes.
    struct Row {
        TLabel* caption;
        TEdit* box;
        const char *singleCaption, *singleHint, *stubCaption, *stubHint;
    };
    Open();
    const Row rows[] = {
        {Form1->Label5, Form1->Edit3, "Via Hole Diameter", "Enter the finished hole diameter of the via.",
         "Drill Hole Diameter", "Enter the drill diameter of the via."},
        {Form1->Label7, Form1->Edit5, "Ref Plane Opening Diam",
         "Enter the internal reference plane opening diameter of the via.", "Ref Plane Opening H",
         "Enter the internal reference plane opening H of the via."},
        {Form1->Label8, Form1->Edit6, "Via Height", "Enter the length of the via.", "Ref Plane Opening W",
         "Enter the internal reference plane opening W of the via."},
        {Form1->Label10, Form1->Edit8, "Conductor Cross Section",
         "Approximated equivilent conductor cross section of via.", "Differential Impedance",
         "Differential impedance based on via structure."},
        {Form1->Label12, Form1->Edit10, "Via Current",
         "Approximated current that will cause given temprise in via body.", "Er Effective",
         "Effective dielectric constant based on via structure."},
        {Form1->Label83, Form1->Edit49, "Via DC Resistance", "Via DC resistance in Ohms.", "Maximum Stub Length",
         "Maximum stub length of via to avoid unwanted resonant frequency nulls."},
        {Form1->Label84, Form1->Edit50, "Power Dissipation", "Via power dissipation in Watts.", "Odd Mode Impedance",
         "Odd mode impedance based on via structure."},
        {Form1->Label15, Form1->Edit13, "Step Response",
         "T10-90% step response. Impact on the rise time of a 50 Ohm transmission line.", "Insertion Loss",
         "Insertion loss based on differential calculations."},
    };
    const struct {
        const char* when;
        int mode;  // the item chosen first; -1 for the mode the program starts in
    } steps[] = {{"at start", -1}, {"stub mode", 1}, {"back to a single via", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.when);
        if (step.mode >= 0) User::ClickRadioItem(Form1->RadioGroup5, step.mode);
        // The start value -1 counts as the single-via mode, so the first and last passes compare
        // the same texts and show that the way back restores them.
        const bool stub = step.mode == 1;
        for (const Row& r : rows) {
            SCOPED_TRACE(r.box->objectName().toStdString());
            EXPECT_EQ(r.caption->Caption(), QString::fromLatin1(stub ? r.stubCaption : r.singleCaption));
            EXPECT_EQ(r.box->Hint(), QString::fromLatin1(stub ? r.stubHint : r.singleHint));
            EXPECT_EQ(r.box->statusTip(), r.box->Hint()) << "the status bar shows the same hint";
        }
    }
}

TEST_F(ViaPanelTest, StubReferencePair)
{
    Open();
    ChooseStubMode();
    User::PressEnter(Form1->Edit386);
    EXPECT_EQ(TakeMessages(), QStringList());
    ExpectShown("odd mode", {Form1->Edit50->Text(), 53.838, 3, "Ohms"});
    // Twice the odd mode impedance, taken before rounding: doubling the displayed 53.838 gives
    // 107.676, one digit lower in the last place.
    ExpectShown("differential", {Form1->Edit8->Text(), 107.677, 3, "Ohms"});
    EXPECT_NEAR(ValueOf(Form1->Edit10->Text()), 7.626, 0.0005);
    ExpectShown("stub", {Form1->Edit49->Text(), 304.19, 2, "mils"});
    ExpectShown("loss", {Form1->Edit13->Text(), -0.6543, 4, "dB"});
    const QString before = Form1->Edit8->Text();
    User::Click(Form1->CheckBox5);
    EXPECT_EQ(Form1->Edit8->Text(), before) << "the full opening only swaps the drawing";

    User::TypeAndEnter(Form1->Edit386, "50");
    ExpectShown("loss at 50 Ohms", {Form1->Edit13->Text(), -7.9107, 4, "dB"});
    // The pair impedance typed here is the differential impedance shown above, so the mismatch
    // loss vanishes to four decimals. The minus sign belongs to the expected text.
    User::TypeAndEnter(Form1->Edit386, "107.677");
    EXPECT_EQ(Form1->Edit13->Text(), "-0.0000 dB");

    // A spacing equal to the hole is refused and put back to 10 + 1 = 11. The 10.5 typed next lies
    // between the two and is accepted without a message.
    User::TypeAndEnter(Form1->Edit335, "10");
    EXPECT_EQ(TakeMessages(),
              QStringList{"Minimum via spacing can't be less than or equal to via hole diameter + 1mil"});
    EXPECT_EQ(Form1->Edit335->Text(), "11");
    User::TypeAndEnter(Form1->Edit335, "10.5");
    EXPECT_EQ(TakeMessages(), QStringList());
    User::TypeAndEnter(Form1->Edit5, "10");
    EXPECT_EQ(TakeMessages(), QStringList{"Minimum gnd clearance can't be less than or equal to via hole diameter"});
    // The opening goes back to the hole diameter plus 2 mils.
    EXPECT_EQ(Form1->Edit5->Text(), "12");
}

TEST_F(ViaPanelTest, StubInMillimetresAndMicrometres)
{
    Open();
    ChooseStubMode();
    ChooseMetric();
    EXPECT_EQ(Form1->RadioGroup5->ItemIndex(), 1);
    EXPECT_EQ(Form1->Edit335->Text(), "1.524");
    ExpectShown("differential", {Form1->Edit8->Text(), 107.677, 3, "Ohms"});
    // The same stub as the 304.19 mils of the reference pair, with four decimals in millimetres
    // and two in micrometres.
    ExpectShown("stub", {Form1->Edit49->Text(), 7.7263, 4, "mm"});
    UseMicrons();
    ExpectShown("stub", {Form1->Edit49->Text(), 7726.32, 2, "um"});
    User::TypeAndEnter(Form1->Edit335, "254");
    EXPECT_EQ(TakeMessages(),
              QStringList{"Minimum via spacing can't be less than or equal to via hole diameter + 25.4um"});
    // The step of 1 mil in micrometres: 254 + 25.4 = 279.4.
    EXPECT_EQ(Form1->Edit335->Text(), "279.4");
}

TEST_F(ViaPanelTest, StubModeStillReadsTheHiddenPadBox)
{
    Open();
    ChooseStubMode();
    // The pad box is hidden in this mode, so its text is set directly. The solve still converts
    // it, and the failed conversion must end the solve before the differential impedance is
    // written.
    Form1->Edit4->SetText("abc");
    const QString before = Form1->Edit8->Text();
    User::TypeAndEnter(Form1->Edit386, "50");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit8->Text(), before) << "the solve stopped";
}

TEST_F(ViaPanelTest, SentImpedanceLandsInThePairBox)
{
    Open(",");
    ChooseStubMode();
    // The impedance arrives as text in the user's own form. The Enter that follows shows that the
    // solve can read it back with the comma separator.
    Form1->SetViaStubImpedance("85,123");
    EXPECT_EQ(Form1->Edit386->Text(), "85,123");
    User::PressEnter(Form1->Edit386);
    EXPECT_EQ(TakeErrors(), QStringList());
}

// ---- Keys, buttons, warning colour

TEST_F(ViaPanelTest, EnterSolvesInEveryBox)
{
    Open();
    for (TEdit* box : {Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit9, Form1->Edit227})
        EXPECT_EQ(EnterCycles(box, box->Text()), 1) << box->objectName().toStdString();
    ChooseStubMode();
    for (TEdit* box : {Form1->Edit206, Form1->Edit209, Form1->Edit335, Form1->Edit386}) {
        EXPECT_EQ(EnterCycles(box, box->Text()), 1) << box->objectName().toStdString();
        // The Enter key must not end up as a carriage return in the text, where it would spoil the
        // next conversion to a number.
        EXPECT_FALSE(box->Text().contains('\r'));
    }
}

TEST_F(ViaPanelTest, ButtonsOfTheStubMode)
{
    Open();
    ChooseStubMode();
    User::Click(Form1->BitBtn7);
    EXPECT_EQ(TakeMessages(), QStringList{"Insertion loss requires a complex formula with multiple variables for a "
                                          "differential via structure, this is simply a rough estimate based on known "
                                          "impedance values."});
    User::Click(Form1->BitBtn9);
    User::Click(Form1->BitBtn10);
    EXPECT_EQ(TakeOpened(), (QStringList{TForm1::ViaStubsPage, TForm1::ViaModellingPage}));
    // If both constants named the same page, the check above would pass even with the two buttons
    // swapped.
    EXPECT_NE(TForm1::ViaStubsPage, TForm1::ViaModellingPage);
}

TEST_F(ViaPanelTest, MaterialWarningPaintsTheViaCurrent)
{
    Open();
    Form1->Edit66->SetText("30");
    // The handler is called directly, so the test does not have to wait for the timer. The colour
    // must follow the new text in both directions, to red and back to navy.
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Edit10), kRed);
    Form1->Edit66->SetText("200");
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Edit10), kNavy);
}

TEST_F(ViaPanelTest, StartUpDefaultsFollowAStoredMetricSystem)
{
    Open();
    ChooseMetric();
    Restart();
    // Starts again without naming a unit, so the metric system stored by the first run decides how
    // the defaults appear: a pad of 20 mils is 20 · 0.0254 = 0.508 mm.
    StartProgram();
    EXPECT_EQ(Form1->TabControl1->TabIndex(), TabOf(Calculator::ViaProperties));
    EXPECT_EQ(Form1->Edit4->Text(), "0.508") << "converted from the mils default";
    EXPECT_EQ(Form1->Edit5->Text(), "1.016");
    EXPECT_EQ(Form1->Edit3->Text(), "0.254");
    EXPECT_EQ(TakeMessages(), QStringList());
}

}  // namespace
