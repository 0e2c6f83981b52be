// The manual copper weight option of the Options window and the main-window
// controls it swaps, presets and enables.
#include <QTest>

#include "app/calculators.h"
#include "app/form1.h"
#include "fixture.h"
#include "settings/options.h"
#include "settings/settingsstore.h"
#include "settings/themes.h"

namespace {

// A name without a stored value gives an empty string, so this cannot tell a missing value from an
// empty one.
QString Stored(const QString& name) { return ReadSettings({name}).value(name); }

// Clicks near the left edge at mid height, where the indicator is drawn, so the change goes
// through the same mouse events as a user's click.
void ClickCheckBox(TCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2)); }

class ManualCopperTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The theme belongs to the application and outlives a test, so each test begins from the
        // same one.
        ApplyTheme(QStringLiteral("Windows"));
    }
    // The main window shown, in the given units, with the Options window open.
    void Start(const QString& separator, bool metric)
    {
        StartProgram(separator);
        ExpectOnlyMessages();
        // The units are set before a tick, because the tick picks its default thicknesses and unit
        // texts by them. Index 1 is metric.
        Form1->RadioGroup6->SetItemIndex(metric ? 1 : 0);
        // A stored manual mode is ticked at start-up; each test starts in list mode.
        if (Form6->CheckBox1->Checked()) Form6->CheckBox1->SetChecked(false);
        Form6->Show();
    }
    // Looks at all four controls. A swap that stops halfway, such as one list hidden and its box
    // not shown, makes both this and ManualShown() false.
    static bool ListsShown()
    {
        return Form1->RadioGroup4->Visible() && Form1->RadioGroup1->Visible() && !Form1->GroupBox31->Visible() &&
               !Form1->GroupBox32->Visible();
    }
    static bool ManualShown()
    {
        return !Form1->RadioGroup4->Visible() && !Form1->RadioGroup1->Visible() && Form1->GroupBox31->Visible() &&
               Form1->GroupBox32->Visible();
    }
};

TEST_F(ManualCopperTest, TickingSwapsInTheManualBoxesAndClearingSwapsBackWithoutSolving)
{
    Start(".", false);
    User::ChooseMenu("ConductorProperties1");  // a calculator whose manual boxes take input
    ASSERT_TRUE(ListsShown()) << "the window starts in list mode";
    // Remembered so that the test can tell a mere hiding of the lists from a reset of their
    // selections.
    const int base = Form1->RadioGroup4->ItemIndex(), plating = Form1->RadioGroup1->ItemIndex();
    const int before = Form1->SolveCycles;

    ClickCheckBox(Form6->CheckBox1);
    EXPECT_TRUE(ManualShown());
    EXPECT_EQ(Form1->GroupBox31->geometry(), Form1->RadioGroup4->geometry()) << "in the list's place";
    EXPECT_EQ(Form1->GroupBox32->geometry(), Form1->RadioGroup1->geometry()) << "in the list's place";
    EXPECT_EQ(Stored("Manual_Copper_Weight"), "1");

    // 2.5 differs from the default 0.7. It has to survive the switch back to the lists, yet be
    // replaced by the next tick, which shows that the defaults are written on ticking and not on
    // clearing.
    User::TypeInto(Form1->Edit136, "2.5");
    ClickCheckBox(Form6->CheckBox1);
    EXPECT_TRUE(ListsShown());
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), base) << "the lists keep their selections";
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), plating);
    EXPECT_EQ(Form1->Edit136->Text(), "2.5") << "hidden boxes keep their texts";
    EXPECT_EQ(Stored("Manual_Copper_Weight"), "0");

    // Every tick puts the defaults back over what was typed.
    ClickCheckBox(Form6->CheckBox1);
    EXPECT_EQ(Form1->Edit136->Text(), "0.7");
    EXPECT_EQ(Form1->SolveCycles, before) << "the option alone recalculates nothing";

    // The count has stood still through three clicks on the option, so the one added cycle comes
    // from Close.
    User::Click(Form6->Button1);
    EXPECT_EQ(Form1->SolveCycles, before + 1) << "Close recalculates with the manual thicknesses";
    EXPECT_EQ(TakeErrors(), QStringList());
}

TEST_F(ManualCopperTest, DefaultsFollowTheUnitsAndTheDecimalMode)
{
    struct Row {
        const char* separator;
        bool metric;
        const char *base, *plating, *unit;
    };
    // The metric defaults are texts of their own and not exact conversions: 0.7 mils is 17.78 um
    // and gives 18, but 1.4 mils is 35.56 um and gives 35. The metric texts have no decimals, so
    // the separator makes no difference to them.
    const Row rows[] = {
        {".", false, "0.7", "1.4", "mils"}, {",", false, "0,7", "1,4", "mils"},
        {";", false, "0;7", "1;4", "mils"},  // undecided: the user's own separator
        {".", true, "18", "35", "um"},      {",", true, "18", "35", "um"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "separator " << r.separator << (r.metric ? " metric" : " imperial"));
        Start(r.separator, r.metric);
        // 3 and 4 are no defaults in any row, so the expected texts can only have been written by
        // the tick.
        Form1->Edit136->SetText("3");
        Form1->Edit138->SetText("4");
        ClickCheckBox(Form6->CheckBox1);
        EXPECT_EQ(Form1->Edit136->Text(), r.base);
        EXPECT_EQ(Form1->Edit138->Text(), r.plating);
        EXPECT_EQ(Form1->Edit137->Text(), r.unit);
        EXPECT_EQ(Form1->Edit139->Text(), r.unit);
        EXPECT_EQ(Stored("Manual_Copper_Weight"), "1");
        // The separator is handed over at the start of the program, so each row needs a start of
        // its own.
        Restart();
    }
}

TEST_F(ManualCopperTest, TickingEnablesTheGroupsTheCalculatorShownUses)
{
    using C = Calculator;
    // The expected enabled states of the two manual groups for one calculator and sub-type. In
    // these rows the plating group is never enabled without the base group.
    struct Row {
        Calculator calculator;
        int subtype;  // -1: the switch's own selection
        bool base, plating;
    };
    const Row rows[] = {
        {C::ConductorImpedance, 0, true, true},  {C::ConductorImpedance, 3, true, false},
        {C::ConductorProperties, 1, true, true}, {C::ConductorProperties, 0, true, false},
        {C::DifferentialPairs, 0, true, true},   {C::DifferentialPairs, 5, true, false},
        {C::ErEffective, -1, true, true},        {C::FusingCurrent, -1, true, true},
        {C::Bandwidth, 1, false, false},         {C::Conversions, -1, false, false},
        {C::Padstack, -1, false, false},         {C::ViaProperties, 2, false, false},
        {C::Reactance, -1, false, false},
    };
    Start(".", false);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << RowOf(r.calculator).menuItem << " sub-type " << r.subtype);
        // The click further down must be a tick. If the box were still ticked from the row before,
        // that click would clear it and bring the lists back.
        if (Form6->CheckBox1->Checked()) ClickCheckBox(Form6->CheckBox1);
        User::ChooseMenu(RowOf(r.calculator).menuItem);
        // A fatal check, since on the wrong tab the sub-type click below would act on another
        // calculator's choices.
        ASSERT_EQ(Form1->TabControl1->TabIndex(), TabOf(r.calculator));
        if (r.subtype >= 0) User::ClickRadioItem(Form1->RadioGroup3, r.subtype);
        // The opposite states first, so only the tick can have set them.
        Form1->GroupBox31->SetEnabled(!r.base);
        // The plating group's two boxes are set along with the group because they have enabled
        // states of their own. For the internal layer, with base true and plating false, the base
        // group starts disabled and these three start enabled; the tick has to reverse all four.
        for (QWidget* w : std::initializer_list<QWidget*>{Form1->GroupBox32, Form1->Edit138, Form1->Edit139})
            w->setEnabled(!r.plating);

        ClickCheckBox(Form6->CheckBox1);
        EXPECT_TRUE(ManualShown());
        EXPECT_EQ(Form1->GroupBox31->Enabled(), r.base);
        EXPECT_EQ(Form1->GroupBox32->Enabled(), r.plating);
        EXPECT_EQ(Form1->Edit138->Enabled(), r.plating);
        EXPECT_EQ(Form1->Edit139->Enabled(), r.plating);
    }
    EXPECT_EQ(TakeErrors(), QStringList());
}

// In manual copper mode, after "Internal Layer" disabled the plating group on
// "Conductor Properties", the calculators that use the plating enable the group with its box.
TEST_F(ManualCopperTest, ManualPlatingIsUsableOnFusingCurrentAndErEffective)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorProperties));
    // The Options window is not shown in this test, so the box is set by code and not by a click.
    Form6->CheckBox1->SetChecked(true);
    User::ClickRadioItem(Form1->RadioGroup3, 0);
    // Makes sure the state the test is about has been reached; otherwise the checks in the loop
    // would pass without proving anything.
    ASSERT_FALSE(Form1->GroupBox32->isEnabled());
    for (Calculator calculator : {Calculator::FusingCurrent, Calculator::ErEffective}) {
        SCOPED_TRACE(RowOf(calculator).menuItem);
        // Going back through the internal layer disables the plating group again. Without this the
        // second calculator would inherit the group that the first one had enabled, and pass
        // without doing its part.
        User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorProperties));
        User::ClickRadioItem(Form1->RadioGroup3, 0);
        User::ChooseTab(Form1->TabControl1, TabOf(calculator));
        EXPECT_TRUE(Form1->GroupBox32->isEnabled());
        // In Qt a child that was disabled by itself stays disabled when its parent is enabled, and
        // a child of a disabled parent reports disabled. This therefore holds only if both the box
        // and its group are enabled.
        EXPECT_TRUE(Form1->Edit138->isEnabled()) << "enabled, with its group";
    }
    ExpectOnlyMessages();
}

}  // namespace
