// "Padstack Calculator" as a user works it: choose a mode, type, press Enter, read
// the boxes, colours and messages, in imperial, metric, micrometre and decimal-comma
// modes; refused inputs show one message and solve once more.
#include "app/form1.h"
#include "calc/padstack/padstack.h"
#include "fixture.h"
#include "refusals.h"
#include "settings/options.h"

namespace {

// The values double as array indices: DefaultsOfEveryModeAreOneLengthInEachUnit stores its texts
// under written[units], so they must stay 0, 1 and 2. That test also walks them in this order,
// because micrometres are reached from metric.
enum Units { Imperial, Metric, Microns };

// The test classes below build on this fixture. Its choosers click or pick through User, as a user
// would, so a test also runs whatever the program hangs on that control.
class PadstackPanel : public ProgramTest {
protected:
    // Starts the program on the padstack panel with the given decimal separator and length unit.
    // With no arguments that is mils and a decimal point, the setting in which the short defaults
    // such as 32, 12 and 12 apply.
    void Open(const QString& separator = QStringLiteral("."), Units units = Imperial, const QStringList& expected = {})
    {
        StartOn(QStringLiteral("Padstacks1"), separator,
                units == Imperial ? LengthUnit::Mils
                : units == Metric ? LengthUnit::Millimetres
                                  : LengthUnit::Micrometres,
                expected);
    }
    // The radio group offers imperial and metric here. Micrometres are an option on top of metric,
    // so a test that switches to them while running calls this first and then clicks
    // Form6->CheckBox3.
    static void ChooseMetric() { User::ClickRadioItem(Form1->RadioGroup6, 1); }
    static void ChooseImperial() { User::ClickRadioItem(Form1->RadioGroup6, 0); }
    // The index is the one the tables below use: 0 thru-hole pad, 1 BGA land look-up, 2 and 3 one
    // conductor between pads or lands, 4 and 5 two conductors between pads or lands, 6 corner to
    // corner. Entering a mode writes its default texts and solves them, so values must be typed
    // after this call.
    static void ChooseMode(int mode) { User::ClickRadioItem(Form1->RadioGroup14, mode); }
    // Item 0 is the plated style and item 1 the non-plated one, which puts "N/A" in the ring and
    // isolation boxes.
    static void ChooseStyle(int item) { User::ClickRadioItem(Form1->RadioGroup7, item); }
    // Item 0 is "Custom", which leaves the hole to the user. The presets used below write their
    // own hole size and grey its box.
    static void ChooseHoleType(int item) { User::ChooseComboItem(Form1->ComboBox2, item); }
    // A result's number and unit: "56.00 mils" is 56 and "mils".
    static void ExpectResult(const QString& text, double value, double tolerance, const QString& unit)
    {
        // The tolerance is half a unit of the last decimal shown, so 0.005 goes with two decimals
        // and 0.00005 with four. A value that is off by one in its last digit fails.
        EXPECT_NEAR(ValueOf(text), value, tolerance) << text.toStdString();
        // The unit is everything after the first space, so a result without a space gives an empty
        // unit and fails here even when its number is right.
        EXPECT_EQ(text.section(' ', 1), unit) << text.toStdString();
    }
    // Looks at the colour the box paints. Red marks a result under a warning and navy a normal
    // one; a third colour makes both helpers false, so tests ask for the colour they want instead
    // of negating the other.
    static bool Red(TEdit* box) { return PaintedAs(PaintedTextColour(box), QColor(Qt::red)); }
    static bool Navy(TEdit* box) { return PaintedAs(PaintedTextColour(box), QColor(0, 0, 128)); }
};

// ---------------------------------------------------------------- thru-hole pads

struct PlatedCase {
    const char* name;
    const char* separator;
    Units units;
    const char* hole;
    const char* ring;
    const char* isolation;
    // The pad is the hole plus twice the ring, and the relief is the pad plus twice the isolation.
    // With 32, 12 and 12 that gives 32 + 24 = 56 and 56 + 24 = 80.
    double pad, relief, tolerance;
    const char* unit;
    // Compared as a whole text, so its number format and unit are pinned as well as its value.
    const char* spoke;
};

class PadstackPlated : public PadstackPanel, public ::testing::WithParamInterface<PlatedCase> {};

TEST_P(PadstackPlated, PadsReliefAndSpoke)
{
    const PlatedCase c = GetParam();
    Open(c.separator, c.units);
    // The first two boxes are only filled. Enter in the isolation box then solves with the three
    // texts together.
    Form1->Edit33->SetText(c.hole);
    Form1->Edit34->SetText(c.ring);
    User::TypeAndEnter(Form1->Edit35, c.isolation);
    EXPECT_EQ(TakeMessages(), QStringList());
    // The external, internal signal and third pad box show the same diameter for a plated hole.
    // Only the plane layer in Edit38 differs, because the thermal relief adds the isolation.
    for (TEdit* box : {Form1->Edit36, Form1->Edit37, Form1->Edit39})
        ExpectResult(box->Text(), c.pad, c.tolerance, c.unit);
    ExpectResult(Form1->Edit38->Text(), c.relief, c.tolerance, c.unit);
    EXPECT_EQ(Form1->Edit40->Text(), c.spoke);
    EXPECT_EQ(Form1->Label55->Caption(), "Pad Diameter");
    // The information label must repeat the external pad's text exactly, unit included.
    EXPECT_EQ(Form1->Label56->Caption(), Form1->Edit36->Text());
    // This works in both directions: comma mode must show a comma, and point mode must not. In
    // point mode it would also catch a comma used as a thousands mark, as in 1,422.40.
    EXPECT_EQ(Form1->Edit36->Text().contains(','), QString(c.separator) == ",");
    EXPECT_TRUE(Form1->Edit39->isVisible() && Form1->Edit40->isVisible());
}

// The first three rows are one padstack in three units: 32 mils is 812.8 um or 0.8128 mm, and its
// 10 mil spoke is 254 um or 0.254 mm. The zero ring is accepted and leaves the pad equal to the
// hole, 32, with a relief of 32 + 24 = 56.
INSTANTIATE_TEST_SUITE_P(
    PadstackPanel, PadstackPlated,
    ::testing::Values(
        PlatedCase{"Imperial", ".", Imperial, "32", "12", "12", 56.00, 80.00, 0.005, "mils", "10 mils"},
        PlatedCase{"Micrometres", ".", Microns, "812.8", "304.8", "304.8", 1422.40, 2032.00, 0.005, "um", "254 um"},
        PlatedCase{"MetricComma", ",", Metric, "0,8128", "0,3048", "0,3048", 1.4224, 2.0320, 0.00005, "mm", "0,254 mm"},
        PlatedCase{"ZeroRing", ".", Imperial, "32", "0", "12", 32.00, 56.00, 0.005, "mils", "10 mils"}),
    [](const auto& c) { return std::string(c.param.name); });

// The holes sit on or near the edges of the bands. A hole of exactly 14 mils still belongs to the
// lower band and gives 6 mils, while 125 already belongs to the upper one and gives 25 mils, where
// 124 gives 20.
TEST_F(PadstackPanel, SpokeWidthFollowsTheHoleBand)
{
    Open();
    const std::pair<const char*, const char*> bands[] = {{"14", "6 mils"},   {"14.5", "8 mils"}, {"22", "8 mils"},
                                                         {"124", "20 mils"}, {"125", "25 mils"}, {"250", "25 mils"}};
    for (const auto& [hole, spoke] : bands) {
        User::TypeAndEnter(Form1->Edit33, hole);
        EXPECT_EQ(Form1->Edit40->Text(), spoke) << hole;
    }
    // The last hole, 250 mils, is exactly the upper limit, so this also shows that the limit
    // itself is not refused.
    EXPECT_EQ(TakeMessages(), QStringList()) << "1 to 250 mils are accepted";
}

// ---------------------------------------------------------------- refused inputs

const RefusalTable& kRefusals = AddRefusalTable(
    {"PadstackPanel",
     "Padstacks1",
     [](const RefusedInput& c) {
         // Units are chosen before the mode, so the mode writes its defaults in the units of the
         // row. A row that types one box relies on those defaults for the others.
         ChooseUnitsOf(c);
         // The panel opens in mode 0, so those rows need no click. An example for mode 2: the
         // defaults are a hole of 32 and a ring of 7, so the smallest distance is 32 + 2 x 7 = 46.
         // Typing 40 is refused and the box is reset to 46.
         if (c.subtype != 0) User::ClickRadioItem(Form1->RadioGroup14, c.subtype);
     },
     {
         RefusedInput{"HoleBelowOneMil", &TForm1::Edit33, "0.5", "Hole diameter can't be less than 1mil.", "1", 2},
         RefusedInput{
             "HoleAbove250Mils", &TForm1::Edit33, "300",
             "Hole diameter can't be greater than 250mils. Holes larger the 250mils usually need to be routed out.",
             "250", 2},
         RefusedInput{"HoleBelowMetric", &TForm1::Edit33, "0.01", "Hole diameter can't be less than 0.0254mm", "0.0254",
                      2, ".", Metric},
         RefusedInput{"HoleBelowMetricComma", &TForm1::Edit33, "0,01", "Hole diameter can't be less than 0,0254mm",
                      "0,0254", 2, ",", Metric},
         RefusedInput{
             "HoleAboveMetricComma", &TForm1::Edit33, "7",
             "Hole diameter can't be greater than 6,35mm. Holes larger the 6,35mm usually need to be routed out",
             "6,35", 2, ",", Metric},
         RefusedInput{"HoleBelowMicrons", &TForm1::Edit33, "20", "Hole diameter can't be less than 25.4um", "25.4", 2,
                      ".", Microns},
         RefusedInput{"HoleBelowMicronsComma", &TForm1::Edit33, "20", "Hole diameter can't be less than 25,4um", "25,4",
                      2, ",", Microns},
         RefusedInput{
             "HoleAboveMicrons", &TForm1::Edit33, "7000",
             "Hole diameter can't be greater than 6350um. Holes larger the 6350um usually need to be routed out",
             "6350", 2, ".", Microns},
         RefusedInput{"NegativeRing", &TForm1::Edit34, "-3",
                      "Annular ring should be greater than zero for plated holes.", "0", 2},
         RefusedInput{"NegativeIsolation", &TForm1::Edit35, "-1",
                      "Isolation width should be greater than zero for plated holes with thermal reliefs.", "0", 2},
         RefusedInput{"PadsTooClose", &TForm1::Edit33, "40",
                      "Distance between pads cannont be less than the hole diameter + annular ring x2.", "46", 2, ".",
                      Imperial, 2},
         RefusedInput{"PadsTooCloseMicrons",
                      &TForm1::Edit33,
                      "1000",
                      "Distance between pads cannont be less than the hole diameter + annular ring x2.",
                      "1168.4",
                      2,
                      ".",
                      Microns,
                      2,
                      {{&TForm1::Edit211, "812.8"}, {&TForm1::Edit213, "177.8"}}},
         RefusedInput{"PadsTooCloseRounding",
                      &TForm1::Edit33,
                      "40",
                      "Distance between pads cannont be less than the hole diameter + annular ring x2.",
                      "118.96",
                      2,
                      ".",
                      Imperial,
                      2,
                      {{&TForm1::Edit211, "63"}, {&TForm1::Edit213, "27.98"}}},
         RefusedInput{"NegativeWidth", &TForm1::Edit34, "-1", "Conductor width should be greater than zero.", "0", 2,
                      ".", Imperial, 2},
         RefusedInput{"NegativeSpacing", &TForm1::Edit35, "-1", "Spacing constraint should be at least zero.", "0", 2,
                      ".", Imperial, 4},
         RefusedInput{"LandsTooCloseMicrons",
                      &TForm1::Edit33,
                      "400",
                      "Distance between lands cannont be less than the land diameter.",
                      "450",
                      2,
                      ".",
                      Microns,
                      5,
                      {{&TForm1::Edit34, "450"}}},
         RefusedInput{"NegativeLand", &TForm1::Edit34, "-2", "Land diameter should be greater than zero.", "0", 2, ".",
                      Imperial, 3},
         RefusedInput{"NegativeSideA", &TForm1::Edit33, "-1", "Side a should be greater than zero.", "0", 2, ".",
                      Imperial, 6},
         RefusedInput{"NegativeSideB", &TForm1::Edit34, "-1", "Side b should be greater than zero.", "0", 2, ".",
                      Imperial, 6},
     }});

class PadstackChecks : public PadstackPanel, public ::testing::WithParamInterface<RefusedInput> {};

// Enter's solve and one nested solve; the reset text passes its check.
TEST_P(PadstackChecks, OneMessageResetAndOneMoreSolve)
{
    const RefusedInput& c = GetParam();
    // The program starts in mils whatever the row says. The row's units and mode come from prepare
    // on the next line.
    Open(c.separator);
    kRefusals.prepare(c);
    // The messages are checked before the refused text is typed, so that a message caused by the
    // preparation is not taken for the refusal.
    ExpectOnlyMessages();
    ExpectRefused(c);
}

// Runs over the rows of the table registered above, so a new refusal needs a row there and no new
// test code.
INSTANTIATE_TEST_SUITE_P(PadstackPanel, PadstackChecks, ::testing::ValuesIn(kRefusals.rows), NameOf);

TEST_F(PadstackPanel, ResetValuesAreWhatTheNewPassShows)
{
    Open();
    User::TypeAndEnter(Form1->Edit34, "-3");
    // Distinguishes the second solve from the first: with the refused ring of -3 the pad would be
    // 32 - 6 = 26, with the reset ring of 0 it is 32.
    EXPECT_EQ(Form1->Edit36->Text(), "32.00 mils") << "a ring of 0: the pads equal the hole";
    EXPECT_EQ(TakeMessages(), QStringList{"Annular ring should be greater than zero for plated holes."});
    // The second half needs a fresh program in micrometres, free of the ring that was just reset
    // to 0.
    Restart();
    Open(".", Microns);
    User::TypeAndEnter(Form1->Edit33, "20");
    EXPECT_EQ(TakeMessages().size(), 1);
    // The hole was reset to its minimum of 25.4 um and the ring is still the default 304.8 um, so
    // the pad is 25.4 + 609.6 = 635. The refused 20 would have given 629.6.
    ExpectResult(Form1->Edit36->Text(), 25.4 + 2 * 304.8, 0.005, "um");
}

TEST_F(PadstackPanel, DistanceResetThatComputesAHairAboveItsText)
{
    Open();
    ChooseMode(2);
    // The smallest distance is 63 + 2 x 27.98 = 118.96. In binary floating point such a sum need
    // not equal the number read back from the text "118.96", so a strict comparison could refuse
    // the program's own reset value again.
    Form1->Edit211->SetText("63");
    Form1->Edit213->SetText("27.98");
    User::TypeAndEnter(Form1->Edit33, "40");
    // Exactly one message shows that the reset distance passed its check in the nested solve.
    EXPECT_EQ(TakeMessages().size(), 1);
    EXPECT_EQ(Form1->Edit33->Text(), "118.96");
    // With the default conductor and spacing of 12 the maximum pad is 118.96 - (12 + 24) = 82.96.
    // The ring left around the hole is (82.96 - 63) / 2 = 9.98.
    ExpectResult(Form1->Edit36->Text(), 82.96, 0.005, "mils");
    ExpectResult(Form1->Edit37->Text(), 9.98, 0.005, "mils");
    // The pad of 82.96 is below the 118.96 that the hole and its minimum ring need, so the results
    // are a warning. An accepted distance can therefore still give red results.
    EXPECT_TRUE(Red(Form1->Edit36) && Red(Form1->Edit37));
    EXPECT_TRUE(Form1->Memo3->isVisible());
    // Typed by hand, the same distances pass.
    User::TypeAndEnter(Form1->Edit33, "118.96");
    // A second set of decimals for the same rounding question: 1 + 2 x 0.64 = 2.28 is exactly the
    // distance typed below.
    Form1->Edit211->SetText("1");
    Form1->Edit213->SetText("0.64");
    User::TypeAndEnter(Form1->Edit33, "2.28");
    // The earlier refusal was already removed by the first TakeMessages, so an empty list covers
    // both distances typed since. Warnings appear as colours and a memo, not as messages, and do
    // not count here.
    EXPECT_EQ(TakeMessages(), QStringList());
}

TEST_F(PadstackPanel, UndecidedSeparatorResetsReadBack)
{
    // The separator is a middle dot, which is neither point nor comma.
    Open(QString::fromUtf8("\u00b7"), Metric);
    User::TypeAndEnter(Form1->Edit33, QString::fromUtf8("0\u00b701"));
    // The message keeps the decimal point while the box below gets the user's separator. The two
    // texts are made differently, and only the one in the box has to be read back as a number.
    EXPECT_EQ(TakeMessages(), QStringList{"Hole diameter can't be less than 0.0254mm"});
    EXPECT_EQ(Form1->Edit33->Text(), QString::fromUtf8("0\u00b70254"));
    EXPECT_TRUE(TakeErrors().isEmpty()) << "the reset text converts";
}

TEST_F(PadstackPanel, TextThatIsNotANumberIsReported)
{
    Open();
    User::TypeAndEnter(Form1->Edit33, "abc");
    // Unreadable text goes to the list of errors, which is separate from the messages that
    // refusals show.
    EXPECT_EQ(TakeErrors().size(), 1);
    // Entering the corner mode replaces "abc" with that mode's default side, so the next error can
    // come only from the box emptied below.
    ChooseMode(6);
    // An empty box is treated like any other text that is no number. It is not read as 0.
    User::TypeAndEnter(Form1->Edit34, "");
    EXPECT_EQ(TakeErrors().size(), 1);
}

// ---------------------------------------------------------------- hole types and pad style

struct NonPlatedCase {
    const char* name;
    Units units;
    // The inner pad is the hole plus 50 mils: 136 + 50 = 186, or 3.4544 + 1.27 = 4.7244 in
    // millimetres.
    double hole, inner, tolerance;
    const char* unit;
};

class PadstackNonPlated : public PadstackPanel, public ::testing::WithParamInterface<NonPlatedCase> {};

TEST_P(PadstackNonPlated, InternalPadsAreTheHolePlusFiftyMils)
{
    const NonPlatedCase& c = GetParam();
    Open(".", c.units);
    // Nothing is typed and Enter is not pressed. Choosing the preset writes the hole, sets the pad
    // style and solves.
    ChooseHoleType(3);  // "NP MTG #4"
    // The preset forces the non-plated style and locks it together with the hole box, so the user
    // cannot combine a preset hole with a plated pad.
    EXPECT_EQ(Form1->RadioGroup7->ItemIndex(), 1);
    EXPECT_FALSE(Form1->RadioGroup7->Enabled());
    EXPECT_FALSE(Form1->Edit33->Enabled());
    EXPECT_EQ(Form1->Edit34->Text(), "N/A");
    EXPECT_EQ(Form1->Edit35->Text(), "N/A");
    // The external pad is as large as the hole itself, so no copper ring is left outside.
    ExpectResult(Form1->Edit36->Text(), c.hole, c.tolerance, c.unit);
    ExpectResult(Form1->Edit37->Text(), c.inner, c.tolerance, c.unit);
    // The plane layer gets the same diameter as the signal layers. The isolation box reads "N/A",
    // so no isolation is added.
    ExpectResult(Form1->Edit38->Text(), c.inner, c.tolerance, c.unit);
    EXPECT_EQ(Form1->Label69->Caption(), "Pad Diameter");
    // Hidden for a non-plated hole, whereas PadsReliefAndSpoke requires it to be visible for a
    // plated one.
    EXPECT_FALSE(Form1->Edit39->isVisible());
    EXPECT_EQ(TakeMessages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(PadstackPanel, PadstackNonPlated,
                         ::testing::Values(NonPlatedCase{"Imperial", Imperial, 136.00, 186.00, 0.005, "mils"},
                                           NonPlatedCase{"Metric", Metric, 3.4544, 4.7244, 0.00005, "mm"},
                                           NonPlatedCase{"Micrometres", Microns, 3454.40, 4724.40, 0.005, "um"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PadstackPanel, NonPlatedImperialIgnoresTheRingTypedInMillimetres)
{
    Open(".", Metric);
    ChooseHoleType(3);
    // The switch happens while the ring box reads "N/A" and the ring is known only from millimetre
    // mode. The result of 136 + 50 = 186 mils shows that this ring takes no part.
    ChooseImperial();
    ExpectResult(Form1->Edit37->Text(), 186.00, 0.005, "mils");
    ExpectResult(Form1->Edit38->Text(), 186.00, 0.005, "mils");
    EXPECT_EQ(Form1->Edit34->Text(), "N/A") << "the unit switch keeps it";
    // The unit beside the ring box follows the switch although the box itself holds no number to
    // convert.
    EXPECT_EQ(Form1->Edit60->Text(), "mils");
}

TEST_F(PadstackPanel, CustomHoleTypeRestoresThePlatedPad)
{
    Open();
    User::TypeAndEnter(Form1->Edit33, "50");
    ChooseHoleType(1);
    EXPECT_EQ(Form1->Edit33->Text(), "125");
    // Going back to "Custom" writes the default hole of 32. Neither the preset's 125 nor the 50
    // typed earlier comes back.
    ChooseHoleType(0);
    EXPECT_EQ(Form1->RadioGroup7->ItemIndex(), 0);
    EXPECT_TRUE(Form1->RadioGroup7->Enabled() && Form1->Edit33->Enabled());
    EXPECT_EQ(Form1->Edit33->Text(), "32");
    // The ring was replaced by "N/A" while the preset was active and returns from its saved text.
    // With the hole of 32 it gives 32 + 24 = 56.
    EXPECT_EQ(Form1->Edit34->Text(), "12.00");
    EXPECT_EQ(Form1->Edit36->Text(), "56.00 mils");
    // Picking the item shown runs the choice again.
    User::TypeAndEnter(Form1->Edit33, "50");
    ChooseHoleType(0);
    EXPECT_EQ(Form1->Edit33->Text(), "32");
}

TEST_F(PadstackPanel, PresetHoleTextsInEachUnit)
{
    Open(",", Metric);
    ChooseHoleType(3);
    // 136 mils is 3.4544 mm. The expected text carries the comma chosen at the start, so preset
    // sizes are written in the user's separator too.
    EXPECT_EQ(Form1->Edit33->Text(), "3,4544");
    Restart();
    Open(",", Microns);
    ChooseHoleType(6);
    // 209 mils is 5308.6 um, written without padding zeros.
    EXPECT_EQ(Form1->Edit33->Text(), "5308,6");
}

TEST_F(PadstackPanel, PadStyleRoundTripKeepsTheSavedTexts)
{
    Open();
    ChooseStyle(1);
    // "N/A" overwrites the ring on screen, so the typed value survives only in the text saved at
    // this moment.
    EXPECT_EQ(Form1->Edit34->Text(), "N/A");
    ChooseStyle(0);
    EXPECT_EQ(Form1->Edit34->Text(), "12.00");
    EXPECT_EQ(Form1->Edit35->Text(), "12.00");
    Restart();
    Open(",", Metric);
    ChooseStyle(1);
    ChooseStyle(0);
    // The saved text also keeps the user's separator: 12 mils is 0,3048 mm.
    EXPECT_EQ(Form1->Edit34->Text(), "0,3048");
}

struct SavedCase {
    const char* name;
    Units units;
    // The exact text the ring box must show after the style is switched back, decimals included.
    const char* ring;
    double pad, relief, tolerance;
    const char* unit;
};

class PadstackSavedTexts : public PadstackPanel, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(PadstackSavedTexts, FollowTheUnitsWhileSaved)
{
    const SavedCase& c = GetParam();
    // Both rows start in mils and change units while the ring is hidden behind "N/A". The saved
    // value must then be converted although no box shows it.
    Open();
    ChooseStyle(1);  // saves "12.00" mils
    ChooseMetric();
    // Reached by way of metric, so in this row the saved ring is converted twice: 12 mils to
    // 0.3048 mm to 304.8 um.
    if (c.units == Microns) User::Click(Form6->CheckBox3);
    ChooseStyle(0);
    EXPECT_EQ(Form1->Edit34->Text(), c.ring);
    // The pad needs the converted hole and the converted ring together, 812.8 + 2 x 304.8 = 1422.4
    // um. A ring left in the old unit would show here.
    ExpectResult(Form1->Edit36->Text(), c.pad, c.tolerance, c.unit);
    ExpectResult(Form1->Edit38->Text(), c.relief, c.tolerance, c.unit);
}

// The micrometre ring reads "304.8000" because the saved text keeps four decimals through the
// conversion.
INSTANTIATE_TEST_SUITE_P(PadstackPanel, PadstackSavedTexts,
                         ::testing::Values(SavedCase{"Millimetres", Metric, "0.3048", 1.4224, 2.0320, 0.00005, "mm"},
                                           SavedCase{"Micrometres", Microns, "304.8000", 1422.40, 2032.00, 0.005,
                                                     "um"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PadstackPanel, MicrometreOptionConvertsRingAndIsolationAfterAPreset)
{
    Open(".", Metric);
    // The preset leaves "N/A" in the ring and isolation boxes. Mode 2 then fills them with its own
    // defaults, and the micrometre option must convert those numbers and not treat the boxes as
    // still unused.
    ChooseHoleType(3);
    ChooseMode(2);
    User::Click(Form6->CheckBox3);
    EXPECT_EQ(Form1->Edit33->Text(), "2540");
    EXPECT_EQ(Form1->Edit34->Text(), "304.8");
    EXPECT_EQ(Form1->Edit35->Text(), "304.8");
    EXPECT_EQ(Form1->Edit60->Text(), "um");
    // In mils these are the usual defaults: 100 - (12 + 24) = 64, which is 1625.6 um, and a ring
    // of (64 - 32) / 2 = 16, which is 406.4 um.
    ExpectResult(Form1->Edit36->Text(), 1625.60, 0.005, "um");
    ExpectResult(Form1->Edit37->Text(), 406.40, 0.005, "um");
}

// ---------------------------------------------------------------- modes

struct ModeCase {
    const char* name;
    const char* separator;
    Units units;
    int mode;
    // Boxes are named by pointers to members, so a row can be built without a form. The test
    // applies them to the Form1 it has opened.
    std::vector<std::pair<TEdit * TForm1::*, const char*>> typed;  // then Enter in the last
    std::vector<std::pair<TEdit * TForm1::*, double>> results;
    double tolerance;
    const char* unit;
    // Compared with the label's whole caption, so it may also be a word, as in the corner rows.
    const char* information;  // Label56's number, or null
};

class PadstackModes : public PadstackPanel, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PadstackModes, ReferenceResults)
{
    const ModeCase& c = GetParam();
    Open(c.separator, c.units);
    ChooseMode(c.mode);
    for (const auto& [box, text] : c.typed) (Form1->*box)->SetText(text);
    // Rows that type nothing need no Enter, because entering the mode has already solved its
    // defaults.
    if (!c.typed.empty()) User::PressEnter(Form1->*c.typed.back().first);
    EXPECT_EQ(TakeMessages(), QStringList());
    for (const auto& [box, value] : c.results) {
        SCOPED_TRACE((Form1->*box)->objectName().toStdString());
        ExpectResult((Form1->*box)->Text(), value, c.tolerance, c.unit);
        // Navy, together with the hidden memos below, states that the reference inputs cause no
        // warning.
        EXPECT_TRUE(Navy(Form1->*box));
        EXPECT_EQ((Form1->*box)->Text().contains(','), QString(c.separator) == ",");
    }
    if (c.information) {
        EXPECT_EQ(Form1->Label56->Caption(), c.information);
    }
    EXPECT_FALSE(Form1->Memo3->isVisible());
    EXPECT_FALSE(Form1->Memo5->isVisible());
}

// The imperial rows follow from the defaults. Pads: 100 - (12 + 24) = 64 with a ring of (64 - 32)
// / 2 = 16, and for two conductors 100 - (20 + 30) = 50 with a ring of 9. Lands: 40 - 13 - 12 =
// 15, and (40 - 13 - 18) / 2 = 4.5. The corner drills fit the distance plus 2 and plus 11 mils,
// rounded to a whole mil: for 0.5 the smaller is 2.5, and halfway to even gives 2.
INSTANTIATE_TEST_SUITE_P(
    PadstackPanel, PadstackModes,
    ::testing::Values(
        ModeCase{"PadTh",
                 ".",
                 Imperial,
                 2,
                 {},
                 {{&TForm1::Edit36, 64.00}, {&TForm1::Edit37, 16.00}},
                 0.005,
                 "mils",
                 "46.00 mils"},
        ModeCase{"TwoPadTh",
                 ".",
                 Imperial,
                 4,
                 {},
                 {{&TForm1::Edit36, 50.00}, {&TForm1::Edit37, 9.00}},
                 0.005,
                 "mils",
                 "46.00 mils"},
        ModeCase{"PadThMicrons",
                 ".",
                 Microns,
                 2,
                 {},
                 {{&TForm1::Edit36, 1625.60}, {&TForm1::Edit37, 406.40}},
                 0.005,
                 "um",
                 "1.1684 mm"},
        ModeCase{"TwoPadThMicrons",
                 ".",
                 Microns,
                 4,
                 {},
                 {{&TForm1::Edit36, 1270.00}, {&TForm1::Edit37, 228.60}},
                 0.005,
                 "um",
                 "1168.40 um"},
        ModeCase{"PadThMetricComma", ",", Metric, 2, {}, {{&TForm1::Edit36, 1.626}}, 0.0005, "mm", "1,1684 mm"},
        ModeCase{"PadBga", ".", Imperial, 3, {}, {{&TForm1::Edit36, 15.000}}, 0.0005, "mils", "13.00 mils"},
        ModeCase{"TwoPadBga", ".", Imperial, 5, {}, {{&TForm1::Edit36, 4.500}}, 0.0005, "mils", "13.00 mils"},
        ModeCase{"PadBgaMetric", ".", Metric, 3, {}, {{&TForm1::Edit36, 0.2452}}, 0.00005, "mm", "0.4500 mm"},
        ModeCase{"PadBgaMicrons", ".", Microns, 3, {}, {{&TForm1::Edit36, 245.20}}, 0.005, "um", "450.00 um"},
        ModeCase{"Corner",
                 ".",
                 Imperial,
                 6,
                 {},
                 {{&TForm1::Edit36, 141.42}, {&TForm1::Edit37, 143.00}, {&TForm1::Edit38, 152.00}},
                 0.005,
                 "mils",
                 "Pythagorean"},
        ModeCase{"CornerMetric",
                 ".",
                 Metric,
                 6,
                 {},
                 {{&TForm1::Edit36, 3.592}, {&TForm1::Edit37, 3.643}, {&TForm1::Edit38, 3.872}},
                 0.0005,
                 "mm",
                 "Pythagorean"},
        ModeCase{"CornerMicronsComma",
                 ",",
                 Microns,
                 6,
                 {},
                 {{&TForm1::Edit36, 3592.10}, {&TForm1::Edit37, 3643.00}, {&TForm1::Edit38, 3872.00}},
                 0.005,
                 "um",
                 "Pythagorean"},
        ModeCase{"CornerHalfwayToEven",
                 ".",
                 Imperial,
                 6,
                 {{&TForm1::Edit33, "0.5"}, {&TForm1::Edit34, "0"}},
                 {{&TForm1::Edit37, 2.00}, {&TForm1::Edit38, 12.00}},
                 0.005,
                 "mils",
                 "Pythagorean"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PadstackPanel, WarningsTurnResultsRedAndShowTheirMemo)
{
    Open();
    ChooseMode(4);
    // The distance of 80 is above the refusal limit of 32 + 14 = 46, so it is accepted. The
    // maximum pad is 80 - (20 + 30) = 30, less than those 46, and that is what the warning
    // reports.
    User::TypeAndEnter(Form1->Edit33, "80");
    ExpectResult(Form1->Edit36->Text(), 30.00, 0.005, "mils");
    EXPECT_TRUE(Red(Form1->Edit36) && Red(Form1->Edit37));
    EXPECT_TRUE(Form1->Memo3->isVisible());
    EXPECT_EQ(Form1->Memo3->Lines(), (QStringList{"Warning!", "Calculated maximum pad diameter",
                                                  "is smaller than the minimum annular", "ring x2 + hole diameter."}));
    // At 100 the maximum pad is 50, which is at least 46, so both the colour and the memo must go
    // back to normal.
    User::TypeAndEnter(Form1->Edit33, "100");
    EXPECT_TRUE(Navy(Form1->Edit36));
    EXPECT_FALSE(Form1->Memo3->isVisible());

    ChooseMode(3);
    // The conductor width is 40 - 13 - 2 x 20 = -13 mils. The negative number is still shown, in
    // red and with a memo of its own.
    User::TypeAndEnter(Form1->Edit35, "20");
    EXPECT_LT(ValueOf(Form1->Edit36->Text()), 0);
    EXPECT_TRUE(Red(Form1->Edit36));
    EXPECT_TRUE(Form1->Memo5->isVisible());
    ChooseMode(6);
    EXPECT_FALSE(Form1->Memo5->isVisible()) << "a new mode hides the warnings";
    EXPECT_TRUE(Navy(Form1->Edit36));
}

struct DefaultsCase {
    const char* name;
    const char* separator;
    Units units;
    int mode;
    QStringList texts;  // Edit33, Edit34, Edit35, Edit211, Edit213 as far as given
};

class PadstackDefaults : public PadstackPanel, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(PadstackDefaults, WrittenOnEnteringTheMode)
{
    const DefaultsCase& c = GetParam();
    Open(c.separator, c.units);
    // In the order of the row's texts, which are matched to the boxes by index.
    TEdit* const boxes[] = {Form1->Edit33, Form1->Edit34, Form1->Edit35, Form1->Edit211, Form1->Edit213};
    for (TEdit* box : boxes) box->SetText("1");  // not what any default reads
    ChooseMode(c.mode);
    // Only the texts given are compared, so a row with two texts says nothing about the other
    // three boxes.
    for (qsizetype i = 0; i < c.texts.size(); ++i) EXPECT_EQ(boxes[i]->Text(), c.texts[i]) << i;
}

// These are exact texts, so they also pin the number of decimals, which differs from box to box:
// the metric pad distance reads 2,54 while the conductor width beside it reads 0,2540.
INSTANTIATE_TEST_SUITE_P(
    PadstackPanel, PadstackDefaults,
    ::testing::Values(DefaultsCase{"CornerMicronsComma", ",", Microns, 6, {"2540", "2540"}},
                      DefaultsCase{"PadBgaMetric", ".", Metric, 3, {"1.00", "0.45", "0.1524"}},
                      DefaultsCase{"PadBgaMetricComma", ",", Metric, 3, {"1,00", "0,45", "0,1524"}},
                      DefaultsCase{"TwoPadThImperial", ".", Imperial, 4, {"100", "10", "10", "32", "7"}},
                      DefaultsCase{"TwoPadThMetric", ",", Metric, 4, {"2,54", "0,2540", "0,2540", "0,8128", "0,1778"}}),
    [](const auto& c) { return std::string(c.param.name); });

// The three unit systems write one length per box in every mode: each micrometre default
// is the millimetre one times 1000, and each millimetre one is the mils one times 0.0254,
// except the BGA pitch and land, whose metric defaults are metric sizes of their own.
TEST_F(PadstackPanel, DefaultsOfEveryModeAreOneLengthInEachUnit)
{
    Open();
    TEdit* const boxes[] = {Form1->Edit33, Form1->Edit34, Form1->Edit35, Form1->Edit211, Form1->Edit213};
    const QString unwritten = QStringLiteral("1");  // no default reads so
    // Indexed by unit, mode and box. A slot that still holds the marker means that the mode did
    // not write that box.
    QString written[3][padstack::ModeCount][5];
    for (Units units : {Imperial, Metric, Microns}) {
        // Both switches are made on the thru-hole panel where the round before ended. The BGA
        // look-up would have the unit choice locked.
        if (units == Metric) ChooseMetric();
        if (units == Microns) User::Click(Form6->CheckBox3);
        // Each mode entered from the one before; the last, "Thru-Hole Pad", leaves the units free.
        for (int mode : {1, 2, 3, 4, 5, 6, 0}) {
            // The marker is put back before each mode, so a text left by the mode before cannot
            // pass for a default of this one.
            for (TEdit* box : boxes) box->SetText(unwritten);
            ChooseMode(mode);
            for (int i = 0; i < 5; ++i) written[units][mode][i] = boxes[i]->Text();
        }
    }
    EXPECT_EQ(TakeMessages(), QStringList()) << "every mode solves its own defaults";
    EXPECT_TRUE(TakeErrors().isEmpty());

    for (int mode = 0; mode < padstack::ModeCount; ++mode) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << boxes[i]->objectName().toStdString());
            const QString& mils = written[Imperial][mode][i];
            const QString& mm = written[Metric][mode][i];
            const QString& um = written[Microns][mode][i];
            // This is an assertion because comparing a default with the marker "1" would give a
            // meaningless length difference further down.
            ASSERT_EQ(mils == unwritten, mm == unwritten) << "written in one unit, written in all";
            ASSERT_EQ(mm == unwritten, um == unwritten) << "written in one unit, written in all";
            if (mm == unwritten) continue;
            // The tolerance allows for binary rounding alone, not for a rounded display. A default
            // that lost a digit in one of the two units fails.
            EXPECT_NEAR(ValueOf(um), ValueOf(mm) * 1000, 1e-9 * ValueOf(um))
                << mm.toStdString() << " mm, " << um.toStdString() << " um";
            // The first two boxes of the BGA modes are left out of the mils comparison: the pitch
            // is 40 mils but 1.00 mm, not 1.016, and the land is 13 mils but 0.45 mm. The spacing
            // in the third box is still compared, 6 mils against 0.1524 mm.
            const bool bgaPitchOrLand =
                (mode == padstack::ConductorPadBga || mode == padstack::TwoConductorsPadBga) && i < 2;
            if (!bgaPitchOrLand) {
                EXPECT_NEAR(ValueOf(mm), ValueOf(mils) * 0.0254, 1e-12)
                    << mils.toStdString() << " mils, " << mm.toStdString() << " mm";
            }
        }
    }
    EXPECT_EQ(written[Metric][padstack::ThruHolePad][0], "0.8128") << "the drill box after Metric, then Thru-Hole Pad";
}
TEST_F(PadstackPanel, EachModeShowsItsOwnControls)
{
    Open();
    // Indexed by mode, like the rows of shown and widths below. The loop uses the position to
    // require that one drawing is visible and the other six are hidden.
    TImage* const drawings[] = {Form1->Image5,  Form1->Image12, Form1->Image45, Form1->Image10,
                                Form1->Image66, Form1->Image67, Form1->Image48};
    // mode: ComboBox2, ComboBox4, Edit33, Edit35, Edit211, Edit37, Edit38, Edit39, BGA note, grid note, square-pin note
    const bool shown[7][11] = {{1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0},
                               {0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0},
                               {0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0}, {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0},
                               {0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1}};
    // The BGA look-up has the widest box, since it shows a range such as "0.60 mm - 0.50 mm" where
    // other modes show one diameter.
    const int widths[7] = {121, 190, 153, 153, 153, 153, 153};
    // Mode 0 comes last, so its controls are checked after other modes have hidden and resized
    // them, not in the state the program opens with.
    for (int mode : {1, 2, 3, 4, 5, 6, 0}) {
        SCOPED_TRACE(mode);
        ChooseMode(mode);
        // The order must match the columns of shown, because the two are compared by index.
        QWidget* const controls[] = {Form1->ComboBox2, Form1->ComboBox4, Form1->Edit33,  Form1->Edit35,
                                     Form1->Edit211,   Form1->Edit37,    Form1->Edit38,  Form1->Edit39,
                                     Form1->Label358,  Form1->Label361,  Form1->Label272};
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(controls[i]->isVisible(), shown[mode][i]) << controls[i]->objectName().toStdString();
        for (int i = 0; i < 7; ++i) EXPECT_EQ(drawings[i]->isVisible(), i == mode);
        EXPECT_EQ(Form1->Edit37->Width(), widths[mode]);
        EXPECT_TRUE(Form1->Edit36->isVisible() && Form1->Label61->isVisible());
    }
    ChooseMode(2);
    EXPECT_EQ(Form1->Label63->Caption(), "Spacing Constriant");
    EXPECT_EQ(Form1->Label76->Caption(), "Hole Diameter");
    EXPECT_EQ(Form1->Label174->Caption(), "Minimum Annular Ring");
    EXPECT_EQ(Form1->Edit36->Hint(), "Maximum pad diameter based on spacing constraints and desired conductor width.");
    ChooseMode(0);
    EXPECT_EQ(Form1->Edit40->Hint(), "Suggested spoke width for the thermal relief.");
    EXPECT_EQ(Form1->Label61->Caption(), "Hole Diameter");
}

// The six captions and the six box hints each mode writes on entering it; a null is not
// written, so the text of "Thru-Hole Pad", entered just before, stays.
TEST_F(PadstackPanel, CaptionsAndHintsOfEveryMode)
{
    // Texts are compared letter by letter with what the program writes, so changing a caption or
    // hint in the program needs the same change here.
    struct ModeTexts {
        const char* captions[6];  // Label61, Label62, Label63, Label68, Label67, Label66
        const char* hints[6];     // Edit33 to Edit38
    };
    // Serves modes 2 and 4, which share their wording. The null in the last place stands for a
    // caption and a hint that these modes leave alone.
    const ModeTexts kBetweenPads = {
        {"Distance Between Pads", "Conductor Width", "Spacing Constriant", "Maximum Pad Diameter",
         "Calculated Annular Ring", nullptr},
        {"Enter the distance between the pads.", "Enter the desired conductor width to fit between pads.",
         "Enter the design spacing constraint, Pad - Conductor.",
         "Maximum pad diameter based on spacing constraints and desired conductor width.",
         "Calculated annular ring based on generated pad size minus entered finished hole diameter.", nullptr}};
    // Serves modes 3 and 5. With no second result to describe, the last two places are null.
    const ModeTexts kBetweenLands = {
        {"Distance Between Lands", "Land Diameter", "Spacing Constriant", "Maximum Conductor Width", nullptr, nullptr},
        {"Enter the BGA land pitch.", "Enter the BGA land diameter.",
         "Enter the design spacing constraint, BGA Land - Conductor.",
         "Maximum conductor width based on land size / spacing.", nullptr, nullptr}};
    const ModeTexts modes[7] = {
        {{"Hole Diameter", "Annular Ring", "Isolation Width", "External Layers", "Internal Signal Layers",
          "Internal Plane Layers"},
         {"Enter the finished drill hole diameter.", "Enter the minimum annular ring for the padstack.",
          "Enter the desired isolation width for the thermal relief.",
          "Outer layer pad diameter for the given drill diameter.",
          "Internal signal layer pad diameter for the given drill diameter.", "Outer diameter of the thermal refief."}},
        {{"Nominal Ball Diameter", nullptr, nullptr, "Nominal Land Diameter", "Land Variation", nullptr},
         {nullptr, nullptr, nullptr, "Nominal PCB Footprint land diameter.", "PCB Footprint land variation.", nullptr}},
        kBetweenPads,
        kBetweenLands,
        kBetweenPads,
        kBetweenLands,
        {{"Length of side a", "Length of side b", nullptr, "Distance Between Corners", "Suggested Min Drill",
          "Suggested Max Drill"},
         {"Enter the length of side a.", "Enter the length of side b.", nullptr,
          "Distance between the two corners of the pad / pin.", "Suggested minimum drill hole diameter.",
          "Suggested maximum drill hole diameter."}},
    };
    Open();
    for (int mode = 0; mode < 7; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        // Mode 0 is itself the starting mode, so it is entered from mode 6, which has replaced
        // most of its texts. The other modes are entered from mode 0, which makes its texts the
        // known background for the nulls.
        ChooseMode(mode == 0 ? 6 : 0);
        ChooseMode(mode);
        TLabel* const labels[6] = {Form1->Label61, Form1->Label62, Form1->Label63,
                                   Form1->Label68, Form1->Label67, Form1->Label66};
        TEdit* const boxes[6] = {Form1->Edit33, Form1->Edit34, Form1->Edit35,
                                 Form1->Edit36, Form1->Edit37, Form1->Edit38};
        for (int i = 0; i < 6; ++i) {
            // A null falls back to the text of mode 0. This works because that mode was entered
            // immediately before.
            const char* caption = modes[mode].captions[i] ? modes[mode].captions[i] : modes[0].captions[i];
            const char* hint = modes[mode].hints[i] ? modes[mode].hints[i] : modes[0].hints[i];
            EXPECT_EQ(labels[i]->Caption(), caption) << labels[i]->objectName().toStdString();
            EXPECT_EQ(boxes[i]->Hint(), hint) << boxes[i]->objectName().toStdString();
        }
    }
    ExpectOnlyMessages();
}

// ---------------------------------------------------------------- BGA lands

struct BgaCase {
    const char* name;
    const char* separator;
    Units units;
    // The position in the ball list, counted from 0 to 12.
    int item;
    const char* first;  // the list text on entering
    const char* land;
    const char* variation;
};

class PadstackBga : public PadstackPanel, public ::testing::WithParamInterface<BgaCase> {};

TEST_P(PadstackBga, ChosenBallGivesItsLand)
{
    const BgaCase& c = GetParam();
    Open(c.separator, c.units);
    ChooseMode(1);
    EXPECT_EQ(Form1->ComboBox4->Text(), c.first);
    // The list shows a ball size although no item is chosen, so its text and its index have to be
    // checked separately.
    EXPECT_EQ(Form1->ComboBox4->ItemIndex(), -1);
    EXPECT_EQ(Form1->ComboBox4->ItemCount(), 13);
    EXPECT_EQ(Form1->Label55->Caption(), "Land Diameter");
    EXPECT_EQ(Form1->Label56->Caption(), "Larger land variation");
    User::ChooseComboItem(Form1->ComboBox4, c.item);
    EXPECT_EQ(Form1->Edit36->Text(), c.land);
    EXPECT_EQ(Form1->Edit37->Text(), c.variation);
}

// Sizes stay metric even in the imperial rows. The land is the middle of the range for most items,
// as with 0.40 in 0.45 - 0.35, but item 8 has 0.25 at the top of its range, so it cannot be
// derived. Micrometre sizes are whole numbers, so the comma changes nothing there.
INSTANTIATE_TEST_SUITE_P(
    PadstackPanel, PadstackBga,
    ::testing::Values(BgaCase{"Point", ".", Imperial, 4, "0.75 mm", "0.40 mm", "0.45 mm - 0.35 mm"},
                      BgaCase{"PointEqualLand", ".", Metric, 3, "0.75 mm", "0.40 mm", "0.45 mm - 0.35 mm"},
                      BgaCase{"Comma", ",", Imperial, 8, "0,75 mm", "0,25 mm", "0,25 mm - 0,20 mm"},
                      BgaCase{"Micrometres", ".", Microns, 11, "750 um", "150 um", "180 um - 120 um"},
                      BgaCase{"MicrometresComma", ",", Microns, 11, "750 um", "150 um", "180 um - 120 um"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PadstackPanel, BgaModeLocksUnitsAndSolve)
{
    Open();
    ChooseMode(1);
    // Entering the mode already fills the results for the 0.75 mm ball that the list shows.
    EXPECT_EQ(Form1->Edit36->Text(), "0.55 mm");
    EXPECT_EQ(Form1->Edit37->Text(), "0.60 mm - 0.50 mm");
    EXPECT_FALSE(Form1->RadioGroup6->Enabled());
    EXPECT_FALSE(Form1->Button1->Enabled());
    // The count is taken after the mode was entered, so an increase can come only from the Enter
    // key below.
    const int cycles = Form1->SolveCycles;
    // Keys reach the list's edit part, where the user types.
    QWidget* const editPart = Form1->ComboBox4->lineEdit();
    User::PressEnter(editPart);
    EXPECT_EQ(Form1->SolveCycles, cycles) << "Enter in the list does nothing";
    EXPECT_EQ(Form1->ComboBox4->ItemCount(), 13) << "nor adds an item";
    EXPECT_EQ(Form1->ComboBox4->ItemIndex(), -1) << "nor chooses the item it shows";
    User::ChooseComboItem(Form1->ComboBox4, 2);
    // A marker that no look-up would write. If Enter ran the look-up for the chosen ball again,
    // the marker would be replaced.
    Form1->Edit36->SetText("kept");
    User::PressEnter(editPart);
    EXPECT_EQ(Form1->Edit36->Text(), "kept");
    // Leaving the look-up for another mode must release both locks.
    ChooseMode(3);
    EXPECT_TRUE(Form1->RadioGroup6->Enabled());
    EXPECT_TRUE(Form1->Button1->Enabled());
}

TEST_F(PadstackPanel, SwitchAllowsSolveOnlyForThruHoleAndOneConductorBetweenPads)
{
    Open();
    for (int mode = 0; mode < 7; ++mode) {
        ChooseMode(mode);
        // Leaves the panel and returns to it. Coming back sets the solve button by mode and frees
        // the unit choice, which also undoes the lock of the BGA look-up.
        User::ChooseMenu("ViaProperties1");
        User::ChooseMenu("Padstacks1");
        EXPECT_EQ(Form1->Button1->Enabled(), mode == 0 || mode == 2) << mode;
        EXPECT_TRUE(Form1->RadioGroup6->Enabled()) << mode;
    }
    // The loop ended in mode 6, so the label shows the text of the corner calculation.
    EXPECT_EQ(Form1->Label55->Caption(), "Formula") << "the switch's solve computes corner to corner";
}

TEST_F(PadstackPanel, BackFromBgaKeepsThePresetsPadStyle)
{
    Open();
    ChooseHoleType(4);  // "NP MTG #6"
    // The look-up in between makes the return to mode 0 write "Custom" and the default hole of 32,
    // while the preset's pad style and its locks stay as they were. Compare
    // CustomHoleTypeRestoresThePlatedPad, where choosing "Custom" by hand releases them.
    ChooseMode(1);
    ChooseMode(0);
    EXPECT_EQ(Form1->ComboBox2->Text(), "Custom");
    EXPECT_EQ(Form1->RadioGroup7->ItemIndex(), 1);
    EXPECT_FALSE(Form1->RadioGroup7->Enabled());
    EXPECT_FALSE(Form1->Edit33->Enabled());
    EXPECT_EQ(Form1->Edit33->Text(), "32");
    EXPECT_EQ(Form1->Edit34->Text(), "N/A") << "the mode's solve writes it";
}

// Each way "Thru-Hole Pad" greys its boxes, then one of the modes that uses them: the
// mode enables all three, and a value typed into each shown one reaches the result.
enum class Greyed { NonPlatedHoleType, NonPlatedStyle, NonPlatedHoleTypeThenBga };

struct TypedResult {
    TEdit* TForm1::*box;
    const char* typed;
    // Rows build on each other, so their order matters: moving one changes the expected result of
    // the rows after it.
    const char* shows;  // Edit36 afterwards (each row keeps what the rows before it typed)
};

struct GreyedCase {
    const char* name;
    Greyed start;
    int mode;
    std::vector<TypedResult> typed;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes. It must stay in the namespace of GreyedCase.
inline void PrintTo(const GreyedCase& c, std::ostream* os) { *os << c.name; }
// GoogleTest needs the names to be unique within a suite and made of letters, digits and
// underscores.
inline std::string NameOf(const ::testing::TestParamInfo<GreyedCase>& info) { return info.param.name; }

class PadstackAfterGreying : public PadstackPanel, public ::testing::WithParamInterface<GreyedCase> {};

TEST_P(PadstackAfterGreying, ModeEnablesTheBoxesAndTypedValuesReachTheResult)
{
    const GreyedCase& c = GetParam();
    Open();
    switch (c.start) {
    case Greyed::NonPlatedHoleType:
    case Greyed::NonPlatedHoleTypeThenBga: ChooseHoleType(3); break;  // "NP MTG #4"
    case Greyed::NonPlatedStyle: ChooseStyle(1); break;
    }
    // Assertions, because the rest proves nothing unless the boxes really start out grey. The hole
    // box differs: the preset greys it, while the non-plated style alone leaves it enabled.
    ASSERT_EQ(Form1->Edit33->Enabled(), c.start == Greyed::NonPlatedStyle);
    ASSERT_FALSE(Form1->Edit34->Enabled());
    ASSERT_FALSE(Form1->Edit35->Enabled());
    if (c.start == Greyed::NonPlatedHoleTypeThenBga) {
        // A detour through a mode that does not use these boxes. The next mode must enable them
        // even though it is not entered directly from the thru-hole panel.
        ChooseMode(1);
        ASSERT_FALSE(Form1->Edit34->Enabled()) << "the look-up mode leaves them as they are";
    }
    ChooseMode(c.mode);
    for (TEdit* box : {Form1->Edit33, Form1->Edit34, Form1->Edit35})
        EXPECT_TRUE(box->Enabled()) << box->objectName().toStdString();
    for (const TypedResult& t : c.typed) {
        SCOPED_TRACE((Form1->*t.box)->objectName().toStdString());
        User::TypeAndEnter(Form1->*t.box, t.typed);
        // The text must stay as typed, which rules out a refusal that reset the box.
        EXPECT_EQ((Form1->*t.box)->Text(), QString::fromLatin1(t.typed));
        // Shows that the typed value was used and not a saved or default one.
        EXPECT_EQ(Form1->Edit36->Text(), QString::fromLatin1(t.shows));
    }
    ExpectOnlyMessages();
}

// Imperial defaults: pads 100, 12, 12 (two conductors 100, 10, 10), lands 40, 13, 6, sides
// 100, 100. Maximum pad P - (W + 2S), two conductors P - (2W + 3S); maximum conductor
// P - L - 2S, two conductors (P - L - 3S) / 2; corner distance sqrt(a^2 + b^2).
const std::vector<TypedResult> kPadTh = {{&TForm1::Edit33, "90", "54.00 mils"},
                                         {&TForm1::Edit34, "20", "46.00 mils"},
                                         {&TForm1::Edit35, "10", "50.00 mils"}};
// Step by step: 50 - 13 - 12 = 25, then 50 - 20 - 12 = 18, then 50 - 20 - 8 = 22.
const std::vector<TypedResult> kPadBga = {{&TForm1::Edit33, "50", "25.000 mils"},
                                          {&TForm1::Edit34, "20", "18.000 mils"},
                                          {&TForm1::Edit35, "4", "22.000 mils"}};
// Step by step: 90 - (20 + 30) = 40, then 90 - (16 + 30) = 44, then 90 - (16 + 18) = 56.
const std::vector<TypedResult> kTwoPadTh = {
    {&TForm1::Edit33, "90", "40.00 mils"}, {&TForm1::Edit34, "8", "44.00 mils"}, {&TForm1::Edit35, "6", "56.00 mils"}};
// Step by step: (50 - 13 - 18) / 2 = 9.5, then (50 - 20 - 18) / 2 = 6, then (50 - 20 - 12) / 2 =
// 9.
const std::vector<TypedResult> kTwoPadBga = {
    {&TForm1::Edit33, "50", "9.500 mils"}, {&TForm1::Edit34, "20", "6.000 mils"}, {&TForm1::Edit35, "4", "9.000 mils"}};
// With side b still at 100 the distance is the root of 900 + 10000, or 104.40. The second row
// makes a 30, 40, 50 triangle.
const std::vector<TypedResult> kCorner = {{&TForm1::Edit33, "30", "104.40 mils"},
                                          {&TForm1::Edit34, "40", "50.00 mils"}};

// The two direct starts are combined with modes 2 to 6. The detour through the look-up is tried
// with one pad mode and with the corner mode.
INSTANTIATE_TEST_SUITE_P(
    PadstackPanel, PadstackAfterGreying,
    ::testing::Values(GreyedCase{"HoleTypeThenPadTh", Greyed::NonPlatedHoleType, 2, kPadTh},
                      GreyedCase{"HoleTypeThenPadBga", Greyed::NonPlatedHoleType, 3, kPadBga},
                      GreyedCase{"HoleTypeThenTwoPadTh", Greyed::NonPlatedHoleType, 4, kTwoPadTh},
                      GreyedCase{"HoleTypeThenTwoPadBga", Greyed::NonPlatedHoleType, 5, kTwoPadBga},
                      GreyedCase{"HoleTypeThenCorner", Greyed::NonPlatedHoleType, 6, kCorner},
                      GreyedCase{"StyleThenPadTh", Greyed::NonPlatedStyle, 2, kPadTh},
                      GreyedCase{"StyleThenPadBga", Greyed::NonPlatedStyle, 3, kPadBga},
                      GreyedCase{"StyleThenTwoPadTh", Greyed::NonPlatedStyle, 4, kTwoPadTh},
                      GreyedCase{"StyleThenTwoPadBga", Greyed::NonPlatedStyle, 5, kTwoPadBga},
                      GreyedCase{"StyleThenCorner", Greyed::NonPlatedStyle, 6, kCorner},
                      GreyedCase{"HoleTypeAndBgaThenPadTh", Greyed::NonPlatedHoleTypeThenBga, 2, kPadTh},
                      GreyedCase{"HoleTypeAndBgaThenCorner", Greyed::NonPlatedHoleTypeThenBga, 6, kCorner}),
    NameOf);

TEST_F(PadstackPanel, MicrometreOptionRefillsTheBallListInEveryMode)
{
    Open(".", Metric);
    // The list is hidden in the thru-hole mode but must still be refilled, since entering the
    // look-up later relies on it.
    User::Click(Form6->CheckBox3);
    EXPECT_EQ(Form1->ComboBox4->Text(), "750 um");
    EXPECT_EQ(Form1->ComboBox4->Item(12), "150 um");
    ChooseMode(1);
    // The second click turns the option off again, this time with the list in view, so its results
    // must return to millimetres as well.
    User::Click(Form6->CheckBox3);
    EXPECT_EQ(Form1->ComboBox4->Text(), "0.75 mm");
    EXPECT_EQ(Form1->ComboBox4->ItemIndex(), -1);
    EXPECT_EQ(Form1->Edit36->Text(), "0.55 mm");
    EXPECT_EQ(Form1->Edit37->Text(), "0.60 mm - 0.50 mm");
}

// A separator that is neither point nor comma: the ball list and its pads follow the option as
// in the point mode, in both directions.
TEST_F(PadstackPanel, MicrometreOptionTakesTheBallListAlongWhenTheDecimalModeIsUndecided)
{
    Open(";", Metric);
    ChooseMode(1);
    EXPECT_EQ(Form1->ComboBox4->Text(), "0.75 mm");
    // The first pass turns the option on and the second turns it off, so the second also checks
    // the way back from micrometres.
    for (int toggle = 0; toggle < 2; ++toggle) {
        SCOPED_TRACE(toggle);
        const bool microns = toggle == 0;
        User::Click(Form6->CheckBox3);
        ExpectOnlyMessages();
        EXPECT_EQ(Form1->Edit59->Text(), microns ? "um" : "mm") << "the boxes were converted";
        EXPECT_EQ(Form1->ComboBox4->Text(), microns ? "750 um" : "0.75 mm");
        EXPECT_EQ(Form1->ComboBox4->Item(12), microns ? "150 um" : "0.15 mm");
        EXPECT_EQ(Form1->Edit36->Text(), microns ? "550 um" : "0.55 mm");
        EXPECT_EQ(Form1->Edit37->Text(), microns ? "600 um - 500 um" : "0.60 mm - 0.50 mm");
    }
}

TEST_F(PadstackPanel, UnitSwitchConvertsEveryLengthBox)
{
    Open();
    ChooseMode(2);
    ChooseMetric();
    // The mode's defaults in mils times 0.0254: 100, 12, 12, 32 and 7. Converted texts carry no
    // padding zeros.
    const QStringList mm = {"2.54", "0.3048", "0.3048", "0.8128", "0.1778"};
    TEdit* const boxes[] = {Form1->Edit33, Form1->Edit34, Form1->Edit35, Form1->Edit211, Form1->Edit213};
    TEdit* const units[] = {Form1->Edit59, Form1->Edit60, Form1->Edit61, Form1->Edit212, Form1->Edit214};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes[i]->Text(), mm[i]);
        EXPECT_EQ(units[i]->Text(), "mm");
    }
    // The maximum pad of 64 mils is 1.6256 mm, shown with three decimals as 1.626, hence the wider
    // tolerance.
    ExpectResult(Form1->Edit36->Text(), 1.626, 0.0005, "mm");
}

}  // namespace
