// The unit switch and the micrometre option: conversions by rule, unit texts,
// copper lists, the stored choice, and a box that holds no number.
#include <functional>
#include <vector>

#include "app/calculators.h"
#include "app/form1.h"
#include "fixture.h"
#include "settings/options.h"
#include "settings/settingsstore.h"
#include "settings/unitswitch.h"

namespace {

// Length boxes of a panel, as a calculator contributes them.
class UnitSwitchTest : public ProgramTest {
protected:
    // A pair of plain pointers to the two edits AddBox creates. It is copied freely between a
    // test's locals and deletes nothing.
    struct Box {
        TEdit* input;
        TEdit* unit;
    };
    // Registers a length row with its own number box and unit box. The text is not converted on
    // the way in, so it counts as being in whatever units are active at the time: "10" added under
    // imperial units is 10 mils, while "100" added with micrometres showing is 100 um. The program
    // must have been started first, because the edits are built on Form1.
    Box AddBox(int order, LengthRule rule, const QString& text)
    {
        auto* input = new TEdit(Form1->GroupBox6);
        auto* unit = new TEdit(Form1->GroupBox6);
        input->SetText(text);
        unit->SetText("mils");
        // The three texts are the unit names for imperial, metric and metric with micrometres. An
        // area row differs in the last two only, so it still shows "mils" in imperial units.
        Form1->AddUnitRows({LengthBox(order, input, unit, rule, "mils", rule == LengthRule::A ? "Sq.mm" : "mm",
                                      rule == LengthRule::A ? "Sq.um" : "um")});
        return {input, unit};
    }
    // Item 0 is imperial and item 1 is metric. Being static, this and SetMicrons can be called
    // from the lambdas without captures in the step table further down.
    static void ChooseUnits(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
    static void SetMicrons(bool on)
    {
        // A click toggles the box, so it is made only when the state differs. Without the test,
        // asking twice for the same state would undo it and run the handler again.
        if (Form6->CheckBox3->Checked() != on) User::Click(Form6->CheckBox3);
    }
};

TEST_F(UnitSwitchTest, ViaDefaultsRoundTripThroughMillimetresAndMicrometres)
{
    StartProgram(".");
    // The same five lengths in each unit, matched by index: 62 mils * 25.4 / 1000 is 1.5748 mm,
    // and that times 1000 is 1574.8 um.
    const QStringList mils = {"10", "20", "40", "62", "1"};
    const QStringList mm = {"0.254", "0.508", "1.016", "1.5748", "0.0254"};
    const QStringList um = {"254", "508", "1016", "1574.8", "25.4"};
    std::vector<Box> boxes;
    for (int i = 0; i < mils.size(); ++i) boxes.push_back(AddBox(UnitOrder::ViaHole + i, LengthRule::L, mils[i]));
    // Reads the boxes afresh on each call, so the same lambda gives the current texts after every
    // switch.
    auto texts = [&] {
        QStringList out;
        for (const Box& b : boxes) out << b.input->Text();
        return out;
    };

    ChooseUnits(1);
    EXPECT_EQ(texts(), mm);
    EXPECT_EQ(boxes[0].unit->Text(), "mm");
    SetMicrons(true);
    EXPECT_EQ(texts(), um);
    EXPECT_EQ(boxes[0].unit->Text(), "um");
    // The option stays ticked here, so this step goes from micrometres to mils directly: 1574.8 /
    // 25.4 is 62. The next switch to metric then finds the option still on.
    ChooseUnits(0);
    EXPECT_EQ(texts(), mils);
    EXPECT_EQ(boxes[0].unit->Text(), "mils");
    ChooseUnits(1);
    EXPECT_EQ(texts(), um) << "to metric with micrometres goes straight to micrometres";
    SetMicrons(false);
    EXPECT_EQ(texts(), mm);
}

TEST_F(UnitSwitchTest, EveryPanelsDesignLengthsSurviveARoundTrip)
{
    StartProgram(".");
    User::ChooseMenu("ErEffective1");
    QList<std::pair<TEdit*, QString>> before;
    for (const UnitRow& r : Form1->UnitRows)
        if (r.input && !r.input->Text().isEmpty()) before.append({r.input, r.input->Text()});
    // Guards against an empty pass: with no boxes collected, the loops below would compare nothing
    // and the test would still succeed.
    ASSERT_GT(before.size(), 10);
    for (bool microns : {false, true}) {
        // Runs while the units are imperial, where ticking the option converts nothing. The second
        // pass therefore goes from mils straight to micrometres and back, without a stop at
        // millimetres.
        SetMicrons(microns);
        ChooseUnits(1);
        ChooseUnits(0);
        for (const auto& [box, text] : before)
            EXPECT_EQ(box->Text(), text) << box->objectName().toStdString() << (microns ? " via micrometres" : "");
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(UnitSwitchTest, RulesAndRounding)
{
    StartProgram(".");
    const Box area = AddBox(UnitOrder::PlaneArea, LengthRule::A, "5");
    const Box resistance = AddBox(UnitOrder::ResistancePerSquare, LengthRule::R, "25");
    // Rule U goes to micrometres even with the option off: 100 mils * 25.4 is 2540.
    const Box micron = AddBox(UnitOrder::InductorWidth, LengthRule::U, "100");
    ChooseUnits(1);
    EXPECT_EQ(area.input->Text(), "3225.8065");  // 5 / 0.00155
    EXPECT_EQ(area.unit->Text(), "Sq.mm");
    EXPECT_EQ(resistance.input->Text(), "0.03875");  // 25 / 645.16 to 0.00001
    EXPECT_EQ(micron.input->Text(), "2540");
    // The manual copper boxes always hold micrometres in metric units.
    EXPECT_EQ(Form1->Edit136->Text(), "17.78");
    EXPECT_EQ(Form1->Edit138->Text(), "35.56");
    EXPECT_EQ(Form1->Edit137->Text(), "um");
    // An ordinary length in the same switch goes to millimetres, 10 mils to 0.254, which sets it
    // apart from the copper boxes above.
    EXPECT_EQ(Form1->Edit80->Text(), "0.254");
    EXPECT_EQ(Form1->Edit82->Text(), "mm");
    ChooseUnits(0);
    EXPECT_EQ(Form1->Edit136->Text(), "0.7");
    EXPECT_EQ(Form1->Edit138->Text(), "1.4");
    EXPECT_EQ(Form1->Edit80->Text(), "10");
}

TEST_F(UnitSwitchTest, AreaAndLengthRowsThroughTheMicrometreStep)
{
    StartProgram(".");
    const Box area = AddBox(UnitOrder::PlaneArea, LengthRule::A, "5");
    const Box length = AddBox(UnitOrder::ViaHole, LengthRule::L, "10");
    // Rule M knows just mils and millimetres, so this box should read 0.254 in both metric modes.
    const Box millimetres = AddBox(UnitOrder::ViaLength, LengthRule::M, "10");
    // One user action and the texts the three boxes must show after it. The steps are cumulative:
    // each starts from the texts the previous one left, so their order matters.
    struct Step {
        const char* name;
        std::function<void()> act;
        const char *area, *areaUnit, *length, *lengthUnit, *millimetres;
    };
    // The two micrometre areas differ because of rounding. By way of millimetres, 5 has already
    // become 3225.8065, and a million times that is 3225806500. Straight from imperial, 5 /
    // 0.00155 * 1000000 keeps its digits and gives 3225806451.6129. Both lead back to the expected
    // short texts: 3225806500 * 1.55e-09 rounds to 5, and 3225806451.6129 * 0.000001 rounds to
    // 3225.8065.
    const Step steps[] = {
        {"to metric", [] { ChooseUnits(1); }, "3225.8065", "Sq.mm", "0.254", "mm", "0.254"},
        {"to micrometres", [] { SetMicrons(true); }, "3225806500", "Sq.um", "254", "um", "0.254"},
        {"to imperial from micrometres", [] { ChooseUnits(0); }, "5", "mils", "10", "mils", "10"},
        {"to metric straight into micrometres", [] { ChooseUnits(1); }, "3225806451.6129", "Sq.um", "254", "um",
         "0.254"},
        {"back to millimetres", [] { SetMicrons(false); }, "3225.8065", "Sq.mm", "0.254", "mm", "0.254"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        st.act();
        EXPECT_EQ(area.input->Text(), st.area);
        EXPECT_EQ(area.unit->Text(), st.areaUnit);
        EXPECT_EQ(length.input->Text(), st.length);
        EXPECT_EQ(length.unit->Text(), st.lengthUnit);
        EXPECT_EQ(millimetres.input->Text(), st.millimetres) << "millimetres only, whatever the option";
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(UnitSwitchTest, CommaModeKeepsCommaTextsAcrossTheRoundTrip)
{
    StartProgram(",");
    User::ChooseMenu("ConductorProperties1");
    ChooseUnits(1);
    EXPECT_EQ(Form1->Edit15->Text(), "1,27") << "the metric width default in comma mode";
    EXPECT_EQ(Form1->RadioGroup4->Item(0), "9um");
    // Going back fills the copper lists again, and the new items must carry the comma too, not the
    // "0.25oz" form of point mode.
    ChooseUnits(0);
    const QStringList base = Form1->RadioGroup4->Items();
    const QStringList plating = Form1->RadioGroup1->Items();
    // Takes the first four items; the sixth is checked on its own below. Whole weights such as
    // "1oz" have no separator and read the same in both modes.
    EXPECT_EQ(base.mid(0, 4), QStringList({"0,25oz", "0,5oz", "1oz", "1,5oz"}));
    EXPECT_EQ(base.at(5), "2,5oz");
    EXPECT_EQ(plating.mid(0, 4), QStringList({"Bare PCB", "0,5oz", "1oz", "1,5oz"}));
    EXPECT_EQ(plating.at(5), "2,5oz");
    EXPECT_EQ(Form1->RadioGroup5->Item(0), QString("1oz")) << "the unit switch's own plane items";
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(UnitSwitchTest, MicrometresToImperialRoundsToHundredthsOfAMil)
{
    StartProgram(".");
    ChooseUnits(1);
    SetMicrons(true);
    // Added after the switch to micrometres, so 100 means 100 um: 100 / 25.4 is 3.937, shown as
    // 3.94. A trip that starts in micrometres is therefore not exact, since 3.94 mils is 100.076
    // um; the round trip tests start from mils.
    const Box box = AddBox(UnitOrder::ViaHole, LengthRule::L, "100");
    ChooseUnits(0);
    EXPECT_EQ(box.input->Text(), "3.94");
}

TEST_F(UnitSwitchTest, CopperListsStoreAndSolve)
{
    StartProgram(".");
    User::ChooseMenu("RFImpedances1");
    User::ClickRadioItem(Form1->RadioGroup4, 4);  // 2oz, stored as "4"
    // Read after the click on the copper list, so that click's own solving stays out of the count.
    // The five solves expected below are two for the copper lists, one for the plane group, one
    // for the relabelling and one for the switch itself.
    const int cycles = Form1->SolveCycles;
    ChooseUnits(1);
    EXPECT_EQ(Form1->RadioGroup4->Items().first(), "9um");
    // The lists change their texts but keep their selected positions, which is what makes an index
    // a usable stored value in either unit.
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 4);
    EXPECT_EQ(Form1->RadioGroup1->Item(2), "35um");
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(ReadSettings({"Units"}).value("Units"), "1");
    // Each list's handler solves, so do the plane group's and the conductor relabelling, then the switch.
    EXPECT_EQ(Form1->SolveCycles - cycles, 5);
    ChooseUnits(0);
    EXPECT_EQ(Form1->RadioGroup4->Item(0), "0.25oz");
    EXPECT_EQ(ReadSettings({"Units"}).value("Units"), "0");
}

// On the via panel RadioGroup5 holds the via choices instead of plane copper weights. The switch
// must then leave both its items and its selection alone.
TEST_F(UnitSwitchTest, ViaStubModeSurvivesTheSwitch)
{
    StartProgram(".");
    User::ChooseMenu("ViaProperties1");
    User::ClickRadioItem(Form1->RadioGroup5, 1);
    ChooseUnits(1);
    EXPECT_EQ(Form1->RadioGroup5->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup5->Item(1), "Via Stub Length");
}

TEST_F(UnitSwitchTest, ABoxWithoutANumberChangesNothing)
{
    StartProgram(".");
    // The good box has the earlier order and the bad one follows. If values were written as they
    // were read, this one would already say 0.254 when the empty one failed, so its unchanged "10"
    // shows that a failed switch leaves no partial result.
    const Box first = AddBox(UnitOrder::ViaHole, LengthRule::L, "10");
    const Box empty = AddBox(UnitOrder::ViaPad, LengthRule::L, "");
    ExpectOnlyMessages();
    ChooseUnits(1);
    EXPECT_EQ(TakeErrors(), QStringList({"'' is not a valid floating point value for Double type"}));
    // The click had moved the selection to metric, so it has to be put back; otherwise the radio
    // group would contradict the texts in the boxes.
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 0) << "the units stay as the boxes are";
    EXPECT_EQ(first.input->Text(), "10");
    EXPECT_EQ(first.unit->Text(), "mils");
    EXPECT_EQ(Form1->Edit136->Text(), "0.7");
    // An empty value means no choice was stored: a refused switch must not reach the settings
    // either.
    EXPECT_EQ(ReadSettings({"Units"}).value("Units"), "");

    // With a number in place the same click goes through, so the refusal leaves nothing behind
    // that blocks a later switch.
    empty.input->SetText("20");
    ChooseUnits(1);
    EXPECT_EQ(first.input->Text(), "0.254");
    SetMicrons(true);
    // Spoils a box while micrometres are showing, so that the failure comes from clearing the
    // option this time.
    empty.input->SetText("x");
    SetMicrons(false);
    EXPECT_EQ(TakeErrors(), QStringList({"'x' is not a valid floating point value for Double type"}));
    EXPECT_TRUE(Form6->CheckBox3->Checked()) << "the option stays as the boxes are";
    EXPECT_EQ(first.input->Text(), "254");
    // This "1" was stored when the option was ticked successfully; the refused change must not
    // overwrite it.
    EXPECT_EQ(ReadSettings({"Microns"}).value("Microns"), "1");
}

TEST_F(UnitSwitchTest, MicronsInImperialUnitsOnlySolves)
{
    StartProgram(".");
    const Box box = AddBox(UnitOrder::ViaHole, LengthRule::L, "10");
    // Taken after the box is added, so that the difference covers the option click alone.
    const int cycles = Form1->SolveCycles;
    SetMicrons(true);
    EXPECT_EQ(box.input->Text(), "10");
    EXPECT_EQ(Form1->SolveCycles - cycles, 1) << "one recalculation, nothing converted";
    EXPECT_EQ(ReadSettings({"Microns"}).value("Microns"), "");
}

// The conductor panel's relabel solves with the lists and the plane group of the new units.
TEST_F(UnitSwitchTest, TheUnitSwitchRelabelsAfterTheListsAreRefilled)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorProperties));
    QStringList seen;
    // Put at the front so that it runs before the callbacks already registered and sees the groups
    // as they will see them. It holds a reference to the local list, which must outlive each unit
    // switch made while the hook is in place.
    Form1->AfterUnitConversion.insert(Form1->AfterUnitConversion.begin(), [&seen](TObject*) {
        seen << Form1->RadioGroup4->Item(Form1->RadioGroup4->ItemIndex())
             << Form1->RadioGroup1->Item(Form1->RadioGroup1->ItemIndex())
             << Form1->RadioGroup5->Item(Form1->RadioGroup5->ItemIndex());
    });
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    // Exactly three entries also shows that the hook ran once for the switch. The selected
    // positions stay put while 0.5oz becomes 18um and 1oz becomes 35um.
    EXPECT_EQ(seen, QStringList({"18um", "35um", "35um"}));
    seen.clear();
    User::ClickRadioItem(Form1->RadioGroup6, 0);
    EXPECT_EQ(seen, QStringList({"0.5oz", "1oz", "1oz"}));
    ExpectOnlyMessages();
}

// The one unit every calculator's model is given: the micrometre option counts in metric units only.
TEST_F(UnitSwitchTest, LengthUnitFollowsTheUnitsAndTheMicrometreOption)
{
    StartProgram(".");
    // The order of the cases gives different routes: the third enters metric with the option
    // already on, and the fourth clears the option while metric is active.
    const struct {
        int units;
        bool microns;
        LengthUnit expected;
    } cases[] = {
        {0, false, LengthUnit::Mils},
        {0, true, LengthUnit::Mils},
        {1, true, LengthUnit::Micrometres},
        {1, false, LengthUnit::Millimetres},
    };
    for (const auto& c : cases) {
        SetMicrons(c.microns);
        ChooseUnits(c.units);
        EXPECT_EQ(Units::Current().Length(), c.expected) << "units " << c.units << ", microns " << c.microns;
    }
}

// One length vocabulary: the mode's conversions are the ones the formulas write, to the
// last bit, in each of the three units.
TEST(LengthVocabulary, ConversionsKeepEveryDigitInEachUnit)
{
    // Each mode is built by hand from its metric and micrometre flags, so no program is started.
    // Formulas work in mils or millimetres, never in micrometres, hence the separate shown and
    // working units. The last field is how many shown units make one working unit: 1000 um to the
    // mm, and its square, 1000000, for areas.
    const struct {
        Units units;
        LengthUnit shown, working;
        const char* unitName;
        double perWorking;
    } modes[] = {
        {{false, false}, LengthUnit::Mils, LengthUnit::Mils, "mils", 1},
        {{true, false}, LengthUnit::Millimetres, LengthUnit::Millimetres, "mm", 1},
        {{true, true}, LengthUnit::Micrometres, LengthUnit::Millimetres, "um", 1000},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.unitName);
        const Units& u = m.units;
        EXPECT_EQ(u.Length(), m.shown);
        EXPECT_EQ(u.Work(), m.working);
        EXPECT_EQ(WorkingUnit(m.shown), m.working);
        EXPECT_STREQ(UnitName(m.shown), m.unitName);
        EXPECT_EQ(ShownAreaPerWorking(m.shown), m.perWorking * m.perWorking);
        EXPECT_EQ(u.OneMil(), u.metric ? 0.0254 : 1.0);
        // EXPECT_EQ compares doubles exactly, with no tolerance. Values such as 0.1 and 33.3 have
        // no exact binary form, so a change in rounding can show up in them.
        for (const double x : {0.1, 0.0254, 1.27, 33.3, 62.0, 1270.0, 30480000.0}) {
            SCOPED_TRACE(x);
            // Working turns a shown value into the one used for calculation and Typed goes the
            // other way: with micrometres showing, 1270 becomes 1.27 mm and 1.27 becomes 1270.
            EXPECT_EQ(u.Working(x), u.Micrometres() ? x / 1000 : x);
            EXPECT_EQ(u.Typed(x), u.Micrometres() ? x * 1000 : x);
            EXPECT_EQ(u.FromInches(x), u.metric ? x * 25.4 : x * 1000);
            EXPECT_EQ(u.Mils(x), u.metric ? x / 25.4 * 1000 : x);
            EXPECT_EQ(u.Mm(x), u.metric ? x : x * 25.4 / 1000);
            // Divides by 2.54, the centimetres in an inch, and not by 25.4 like its neighbours:
            // 1.27 gives 0.5 in metric units.
            EXPECT_EQ(u.PerLength(x), u.metric ? x / 2.54 : x);
            // The free functions take the unit as an argument and must agree with the mode's own
            // conversions. They are given the working unit, so micrometre mode uses the millimetre
            // branch.
            EXPECT_EQ(ToInches(x, u.Work()), u.metric ? x / 25.4 : x / 1000);
            EXPECT_EQ(FromInches(x, u.Work()), u.metric ? x * 25.4 : x * 1000);
            EXPECT_EQ(x * ShownPerWorking(m.shown), u.Micrometres() ? x * 1000 : x);
            EXPECT_EQ(x * ShownAreaPerWorking(m.shown), u.Micrometres() ? x * 1000000 : x);
        }
    }
    EXPECT_STREQ(CrossSectionFormat(LengthUnit::Mils), "%.2f Sq.mils");
    // Square millimetres need the extra decimals because the numbers are small: 14 square mils is
    // about 0.0090 Sq.mm, which two decimals would show as 0.01.
    EXPECT_STREQ(CrossSectionFormat(LengthUnit::Millimetres), "%.4f Sq.mm");
    EXPECT_STREQ(CrossSectionFormat(LengthUnit::Micrometres), "%.2f Sq.um");
}

// The named conversions of the padstack, mechanical, planar, copper stack, bandwidth and
// skin depth code and of the unit switch's area and per-square rules against the formulas
// they replace, to the last bit, over typed values of every size: an order of operations
// changed inside a helper moves a digit somewhere in the range.
TEST(LengthVocabulary, NamedConversionsKeepTheOrderOfTheirFormulas)
{
    using U = LengthUnit;
    // Each row pairs a helper with its formula written out. Rows that are equal on paper are kept
    // apart, since x / 1000 / 25.4 * 1000 rounds at each step and need not match x / 25.4 in the
    // last bit. Likewise 0.00155 is a rounded 1 / 645.16, so the area and per-square factors
    // cannot replace one another.
    const struct {
        const char* name;
        std::function<double(double)> named, written;
    } cases[] = {
        {"um to mils", [](double x) { return ConvertLength(x, U::Micrometres, U::Mils); },
         [](double x) { return x / 1000 / 25.4 * 1000; }},
        {"mm to mils", [](double x) { return ConvertLength(x, U::Millimetres, U::Mils); },
         [](double x) { return x / 25.4 * 1000; }},
        {"mils to um", [](double x) { return ConvertLength(x, U::Mils, U::Micrometres); },
         [](double x) { return x * 25.4; }},
        {"mils to mm", [](double x) { return ConvertLength(x, U::Mils, U::Millimetres); },
         [](double x) { return x * 25.4 / 1000; }},
        {"mm to um", [](double x) { return ConvertLength(x, U::Millimetres, U::Micrometres); },
         [](double x) { return x * 1000; }},
        {"um to mm", [](double x) { return ConvertLength(x, U::Micrometres, U::Millimetres); },
         [](double x) { return x / 1000; }},
        {"mils to mils", [](double x) { return ConvertLength(x, U::Mils, U::Mils); }, [](double x) { return x; }},
        {"wire mm to mils", [](double x) { return FromInches(ToInches(x, U::Millimetres), U::Mils); },
         [](double x) { return x / 25.4 * 1000; }},
        {"sq mm to sq in", [](double x) { return AreaToSqInches(x, U::Millimetres); },
         [](double x) { return x * 0.00155; }},
        {"sq um to sq in", [](double x) { return AreaToSqInches(x, U::Micrometres); },
         [](double x) { return x * 1.55e-09; }},
        {"sq in to sq mm", [](double x) { return AreaFromSqInches(x, U::Millimetres); },
         [](double x) { return x / 0.00155; }},
        {"sq in to sq um", [](double x) { return AreaFromSqInches(x, U::Micrometres); },
         [](double x) { return x / 0.00155 * 1000000; }},
        {"sq um to sq mm", [](double x) { return x * kSqMmPerSqUm; }, [](double x) { return x * 0.000001; }},
        {"per sq mm to per sq in", [](double x) { return x * kSqMmPerSqInch; }, [](double x) { return x * 645.16; }},
        {"per sq in to per sq mm", [](double x) { return x / kSqMmPerSqInch; }, [](double x) { return x / 645.16; }},
        {"metres to cm", [](double x) { return MetresToCm(x); }, [](double x) { return x * 100; }},
        {"metres to inches", [](double x) { return MetresToInches(x); }, [](double x) { return x / 0.0000254 / 1000; }},
        {"um to cm", [](double x) { return x * kCmPerUm; }, [](double x) { return x * 0.0001; }},
        {"um to mils (skin depth)", [](double x) { return x * kMilsPerUm; },
         [](double x) { return x * 0.03937007874015749; }},
        {"mils in um (planar)", [](double x) { return x * kUmPerMil; }, [](double x) { return x * 25.4; }},
        {"um in mils (planar)", [](double x) { return x / kUmPerMil; }, [](double x) { return x / 25.4; }},
        {"mm in um (copper)", [](double x) { return x * kUmPerMm; }, [](double x) { return x * 1000; }},
        {"um in mm (copper)", [](double x) { return x / kUmPerMm; }, [](double x) { return x / 1000; }},
    };
    // Typed values with one to four decimals, and the sizes a metre or a wavelength takes.
    std::vector<double> values;
    // Yields 80000 values in four ranges: 0.0001 to 2, 0.01 to 200, 0.7 to 14000, and 1e-7 to
    // 0.002.
    for (int i = 1; i <= 20000; ++i) {
        values.push_back(i / 10000.0);
        values.push_back(i / 100.0);
        values.push_back(i * 0.7);
        values.push_back(i * 1e-7);
    }
    for (const auto& c : cases) {
        // Mismatches are counted and reported once per row; an assertion on each value could print
        // thousands of failures for one changed formula.
        int differ = 0;
        double first = 0;
        for (const double x : values) {
            if (c.named(x) == c.written(x)) continue;
            // The postfix increment compares the count before this mismatch, so only the first
            // differing value is kept for the message.
            if (differ++ == 0) first = x;
        }
        EXPECT_EQ(differ, 0) << c.name << ": first at " << first;
    }
}

}  // namespace
