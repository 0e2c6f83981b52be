// The calculator switch: what every switch leaves in the shared controls,
// the stored "Program" and how many solve cycles it runs.
#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "settings/settingsstore.h"

namespace {

using SwitchTest = ProgramTest;

// One row states what a switch to its calculator must leave behind. The subtype fields describe
// RadioGroup3, where a selection of -1 means none, and planeVisible describes RadioGroup5.
struct Expected {
    Calculator calculator;
    QString subtypeCaption;
    int subtypeItems, subtypeSelected;
    bool subtypeEnabled;
    int subtypeHeight;
    bool planeVisible;
    // Compared as one string, so the names must stand in the order in which EnabledSharedInputs
    // lists its controls, with single spaces between them.
    QString enabledControls;  // the shared inputs left enabled, by name
    // Cycles run by one switch, in point and in comma mode. Comma mode takes more of them except
    // for the differential pairs and the via, the two calculators whose first plane item is the
    // same text in both modes.
    int solves, solvesWithComma;
    // 'y' enabled, 'n' disabled, '-' left as it was: plane group, GroupBox3, GroupBox4, GroupBox31.
    const char* groups;
    // Also one string: the order must be that of InformationSlots.
    QString information;  // the Information panel's slots left visible, by name
    // True means the switch does not touch the label, so text put there beforehand survives until
    // the first solve. False means the switch itself writes "N/A".
    bool copperSlotKept;  // the switch leaves Label56 to the calculation
};

// Independent statement of the per-calculator states, by enabled control names.
const Expected kExpected[] = {
    {Calculator::Bandwidth, " Passive Circuits ", 2, 0, true, 81, true, "ComboBox1 Edit7 RadioGroup6 Button1", 3, 5,
     "n---", "Label55 Label56", false},
    {Calculator::ConductorImpedance, " Passive Circuits ", 6, 0, true, 169, false,
     "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit7 RadioGroup6 Button1", 3, 4, "---y",
     "Label55 Label56 Label23 Label27", true},
    {Calculator::ConductorProperties, " Conductor Layer ", 2, 1, true, 81, true,
     "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit66 Edit1 Edit2 RadioGroup6 Button1", 3, 5, "nyyy",
     "Label55 Label56 Label319 Label320 Label23 Label27 Label147 Label106 Label110 Label41 Label72", true},
    {Calculator::Conversions, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3, "n---",
     "Label55 Label56", true},
    {Calculator::DifferentialPairs, " Differential Layer ", 6, 0, true, 169, false,
     "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit7 RadioGroup6 Button1", 3, 3, "n--y",
     "Label55 Label56 Label319 Label23 Label396 Label397 Label398 Label403", true},
    {Calculator::EmbeddedResistors, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3, "n---",
     "Label55 Label56", false},
    {Calculator::ErEffective, " Conductor Layer ", 2, -1, false, 81, true,
     "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit7 RadioGroup6 Button1", 2, 3, "n---", "Label55 Label56", true},
    {Calculator::FusingCurrent, " Conductor Layer ", 2, -1, false, 81, true,
     "RadioGroup4 RadioGroup1 Edit136 Edit2 RadioGroup6 Button1", 2, 3, "n-y-", "Label55 Label56", false},
    {Calculator::MechanicalInformation, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3,
     "n---", "Label55 Label56", false},
    {Calculator::ConductorSpacing, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3, "n---",
     "Label55 Label56", false},
    {Calculator::OhmsLaw, " Conductor Layer ", 2, -1, false, 81, true, "Button1", 2, 3, "n---",
     "Label55 Label56 Label319 Label320", false},
    {Calculator::Padstack, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3, "n---",
     "Label55 Label56", false},
    {Calculator::PdnCalculator, " Conductor Layer ", 2, -1, false, 81, true, "ComboBox1 Edit7 RadioGroup6 Button1", 2,
     3, "n---", "Label55 Label56", false},
    {Calculator::PlanarInductors, " Inductor Geometry ", 4, 0, true, 169, false, "RadioGroup6 Button1", 3, 4, "n---",
     "Label55 Label56", false},
    {Calculator::PpmXtal, " Conductor Layer ", 2, -1, false, 81, true, "Button1", 2, 3, "n---", "Label55 Label56",
     false},
    {Calculator::ThermalManagement, " Conductor Layer ", 2, -1, false, 81, true, "Edit2 Button1", 2, 3, "n-y-",
     "Label55 Label56", false},
    {Calculator::ViaProperties, " Layer Set ", 3, 1, true, 81, true,
     "ComboBox1 Edit7 Edit66 Edit1 Edit2 RadioGroup6 Button1", 3, 3, "yyy-",
     "Label55 Label56 Label319 Label320 Label23 Label27 Label350 Label398 Label106 Label110 Label284 Label285 Label41 "
     "Label72 "
     "Edit227 UpDown6",
     false},
    {Calculator::Wavelength, " Conductor Layer ", 2, 0, false, 81, true, "RadioGroup6 Button1", 3, 4, "n---",
     "Label55 Label56", false},
    {Calculator::Reactance, " Conductor Layer ", 2, -1, false, 81, true, "Button1", 2, 3, "n---", "Label55 Label56",
     false},
};

// A control's own enabled flag, whatever its containers say.
bool OwnEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }
// A widget that was not yet shown also carries the hidden flag, so that flag counts only together
// with an explicit show or hide. A control inside a hidden box therefore still counts as visible
// by itself.
bool OwnVisible(const QWidget* w)
{
    return !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden));
}

// The own flag is asked, so a control does not drop out of the list merely because a container
// around it is disabled.
QString EnabledSharedInputs()
{
    QStringList on;
    const std::pair<const char*, QWidget*> controls[] = {
        {"RadioGroup4", Form1->RadioGroup4},
        {"RadioGroup1", Form1->RadioGroup1},
        {"Edit136", Form1->Edit136},
        {"ComboBox1", Form1->ComboBox1},
        {"Edit7", Form1->Edit7},
        {"Edit66", Form1->Edit66},
        {"Edit1", Form1->Edit1},
        {"Edit2", Form1->Edit2},
        {"RadioGroup6", Form1->RadioGroup6},
        {"Button1", Form1->Button1},
    };
    for (const auto& [name, w] : controls)
        if (OwnEnabled(w)) on << name;
    return on.join(' ');
}

// The order here fixes the order of the names in the information strings of kExpected, so moving
// an entry means reordering those strings too.
std::vector<QWidget*> InformationSlots()
{
    return {Form1->Label55,  Form1->Label56,  Form1->Label319, Form1->Label320, Form1->Label23,
            Form1->Label27,  Form1->Label147, Form1->Label350, Form1->Label396, Form1->Label397,
            Form1->Label398, Form1->Label403, Form1->Label106, Form1->Label110, Form1->Label284,
            Form1->Label285, Form1->Label41,  Form1->Label72,  Form1->Edit227,  Form1->UpDown6};
}

QString VisibleInformation()
{
    QStringList on;
    // Slots are named by their object names, which must match the names written in kExpected.
    for (QWidget* w : InformationSlots())
        if (OwnVisible(w)) on << w->objectName();
    return on.join(' ');
}

// The order matches the four characters of Expected::groups: position 0 is the plane group, then
// GroupBox3, GroupBox4 and GroupBox31.
std::vector<QWidget*> LeftAloneGroups()
{
    return {Form1->RadioGroup5, Form1->GroupBox3, Form1->GroupBox4, Form1->GroupBox31};
}

// Everything a switch leaves in the shared controls and the Information panel, as text.
QStringList WholeState()
{
    // All values go into one flat list in a fixed order, so two switches can be compared with a
    // single check and a difference shows up as differing text.
    QStringList out;
    out << QString::number(StoredNumber(CurrentCalculator)) << QString::number(Form1->TabControl1->TabIndex())
        << ReadSettings({"Program"}).value("Program");
    // row.box is a pointer to a member of the form, so each calculator's own box is reached
    // through the table and not by name.
    for (const CalculatorRow& row : CalculatorTable()) out << QString::number((Form1->*row.box)->Visible());
    for (TRadioGroup* g : {Form1->RadioGroup3, Form1->RadioGroup5})
        out << g->Caption() << g->Items().join('|') << QString::number(g->ItemIndex()) << QString::number(OwnEnabled(g))
            << QString::number(OwnVisible(g)) << QString::number(g->Top()) << QString::number(g->Height()) << g->Hint();
    out << EnabledSharedInputs() << VisibleInformation();
    for (QWidget* w : LeftAloneGroups()) out << QString::number(OwnEnabled(w));
    for (QWidget* w : InformationSlots()) {
        out << QString::number(w->x()) << QString::number(w->y()) << QString::number(OwnEnabled(w));
        // The slots that are not labels add no caption. The set of slots is fixed, so the lists of
        // two calls still line up.
        if (auto* l = qobject_cast<TLabel*>(w)) out << l->Caption();
    }
    return out;
}

// preset: the enabled state put into the groups a switch may leave alone, before it runs.
void CheckSwitch(const Expected& e, bool comma, bool preset)
{
    SCOPED_TRACE(testing::Message() << RowOf(e.calculator).menuItem << (comma ? " (comma)" : ""));
    // A '-' in the row must give back exactly this preset. The callers use true in one test and
    // false in the other, so a group that is wrongly switched on or off is found in at least one
    // of them.
    for (QWidget* w : LeftAloneGroups()) w->setEnabled(preset);
    // What the switch itself leaves in the copper slot, before any solve writes it.
    Form1->Label56->SetCaption("before");
    QString copperSlot;
    // The condition runs within the switch, before the solves overwrite the copper label, so it is
    // wrapped to read the caption at that moment. If it did not run, copperSlot would stay empty
    // and match neither expected text.
    auto& condition = Form1->SwitchConditions[e.calculator];
    const auto own = condition;
    condition = [&copperSlot, own] {
        copperSlot = Form1->Label56->Caption();
        // The wrapped condition may be empty, and calling an empty std::function throws, so it is
        // tested first. Otherwise it still runs, and the switch behaves as usual.
        if (own) own();
    };
    const int before = Form1->SolveCycles;
    User::ChooseTab(Form1->TabControl1, TabOf(e.calculator));
    // The wrapper refers to the local copperSlot, so the previous condition goes back before this
    // function returns.
    condition = own;
    // The counter was read just before the tab was chosen, so the difference holds the cycles of
    // this one switch.
    EXPECT_EQ(Form1->SolveCycles - before, comma ? e.solvesWithComma : e.solves);
    EXPECT_EQ(CurrentCalculator, e.calculator);
    EXPECT_EQ(Form1->TabControl1->TabIndex(), TabOf(e.calculator));
    EXPECT_EQ(ReadSettings({"Program"}).value("Program"), QString::number(StoredNumber(e.calculator)));
    // Exactly one calculator box may be visible, so the boxes of all the others are checked as
    // well.
    for (const CalculatorRow& row : CalculatorTable())
        EXPECT_EQ((Form1->*row.box)->Visible(), row.calculator == e.calculator) << row.menuItem;
    EXPECT_EQ(Form1->RadioGroup3->Caption(), e.subtypeCaption);
    EXPECT_EQ(Form1->RadioGroup3->ItemCount(), e.subtypeItems);
    EXPECT_EQ(Form1->RadioGroup3->ItemIndex(), e.subtypeSelected);
    EXPECT_EQ(Form1->RadioGroup3->Enabled(), e.subtypeEnabled);
    EXPECT_EQ(Form1->RadioGroup3->Height(), e.subtypeHeight);
    EXPECT_EQ(Form1->RadioGroup5->Visible(), e.planeVisible);
    // The plane group ends on its first item for each calculator, even where the group is hidden.
    EXPECT_EQ(Form1->RadioGroup5->ItemIndex(), 0);
    // The via calculator fills the group with its modes, so its first item is a name. The others
    // show a copper pair, with a comma in comma mode, except for the differential pairs, which
    // keep the point.
    const QString firstPlane = e.calculator == Calculator::ViaProperties                  ? "Via Properties"
                               : (comma && e.calculator != Calculator::DifferentialPairs) ? "0,5oz / 1oz"
                                                                                          : "0.5oz / 1oz";
    EXPECT_EQ(Form1->RadioGroup5->Item(0), firstPlane);
    EXPECT_EQ(EnabledSharedInputs(), e.enabledControls);
    const std::vector<QWidget*> groups = LeftAloneGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        const char state = e.groups[i];
        EXPECT_EQ(OwnEnabled(groups[i]), state == '-' ? preset : state == 'y') << groups[i]->objectName().toStdString();
    }
    EXPECT_EQ(VisibleInformation(), e.information);
    EXPECT_EQ(copperSlot, e.copperSlotKept ? QString("before") : QString("N/A"));
}

// All rows run in one program, so each switch starts from what the previous calculator left. The
// first one starts from the via calculator, on which the program opens.
TEST_F(SwitchTest, EveryCalculatorLeavesItsStatesProgramAndSolveCount)
{
    StartProgram(".");
    for (const Expected& e : kExpected) CheckSwitch(e, false, true);
}

// Runs the same rows with the groups preset to disabled, so a 'y' is shown to be a real enabling
// here, just as the preset of true in the point mode test shows an 'n' to be a real disabling.
TEST_F(SwitchTest, CommaModeRefillsThePlaneGroupWithTheCommaItem)
{
    StartProgram(",");
    for (const Expected& e : kExpected) CheckSwitch(e, true, false);
}

TEST_F(SwitchTest, MenuItemAndTabLeaveTheSameWholeState)
{
    StartProgram(".");
    for (const CalculatorRow& row : CalculatorTable()) {
        SCOPED_TRACE(row.menuItem);
        // From the same calculator each time, so what a switch leaves alone is alike too.
        const int from = TabOf(row.calculator == Calculator::ConductorProperties ? Calculator::ViaProperties
                                                                                 : Calculator::ConductorProperties);
        User::ChooseTab(Form1->TabControl1, from);
        int before = Form1->SolveCycles;
        User::ChooseMenu(QString::fromLatin1(row.menuItem));
        const QStringList byMenu = WholeState() << QString::number(Form1->SolveCycles - before);
        User::ChooseTab(Form1->TabControl1, from);
        // The counter is read again after going back to the starting calculator, so the cycles of
        // that return are not counted for the tab.
        before = Form1->SolveCycles;
        User::ChooseTab(Form1->TabControl1, TabOf(row.calculator));
        const QStringList byTab = WholeState() << QString::number(Form1->SolveCycles - before);
        EXPECT_EQ(byMenu, byTab);
    }
}

TEST_F(SwitchTest, SolveButtonOnThePadCalculatorFollowsThePadType)
{
    StartProgram(".");
    bool allows = false;
    // The callback refers to a local flag, which lets the test change the answer between switches.
    // It is removed at the end, before the flag goes out of scope.
    Form1->PadTypeAllowsSolve = [&allows] { return allows; };
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::Padstack));
    EXPECT_FALSE(Form1->Button1->Enabled()) << "a pad type without a solve";
    // Every other calculator turns it on again, the units choice off where it has none.
    for (Calculator c :
         {Calculator::Reactance, Calculator::PpmXtal, Calculator::OhmsLaw, Calculator::ConductorImpedance}) {
        // Going back to the pad calculator turns the button off before each step. Without it, the
        // second calculator in the list would find the button already on and prove nothing.
        User::ChooseTab(Form1->TabControl1, TabOf(Calculator::Padstack));
        User::ChooseTab(Form1->TabControl1, TabOf(c));
        EXPECT_TRUE(Form1->Button1->Enabled()) << RowOf(c).menuItem;
    }
    // The flag is read when the switch runs, so the pad tab has to be chosen again. The loop ended
    // on another calculator, which makes this a real change.
    allows = true;
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::Padstack));
    EXPECT_TRUE(Form1->Button1->Enabled());
    Form1->PadTypeAllowsSolve = nullptr;
}

TEST_F(SwitchTest, TabIndexOutsideTheCalculatorsChangesNothing)
{
    StartProgram(".");
    const int solves = Form1->SolveCycles;
    Form1->TabControl1->SetTabIndex(-1);
    // The handler is called directly, so it is certain to see the index of -1. It must return
    // without a solve and leave the via calculator from the start in place.
    Form1->TabControl1Change(Form1->TabControl1);
    EXPECT_EQ(Form1->SolveCycles, solves);
    EXPECT_EQ(CurrentCalculator, Calculator::ViaProperties);
}

TEST_F(SwitchTest, InformationPanelOfTheDifferentialPairs)
{
    StartProgram(".");
    User::ChooseMenu("DifferentialPairs1");
    EXPECT_EQ(Form1->Label55->Caption(), "Total Copper Thickness");
    EXPECT_EQ(Form1->Label319->Caption(), "W/H = ");
    EXPECT_EQ(Form1->Label23->Caption(), "Lsat = ");
    EXPECT_EQ(Form1->Label396->Caption(), "S/H = ");
    for (TLabel* l : {Form1->Label319, Form1->Label23, Form1->Label396, Form1->Label397, Form1->Label398})
        EXPECT_TRUE(l->Visible()) << l->objectName().toStdString();
    // The program starts on the via calculator, which shows this label, so the switch has to hide
    // it.
    EXPECT_FALSE(Form1->Label27->Visible());
    // Label398 is also one of the via calculator's slots, so its position is checked along with
    // its visibility.
    EXPECT_EQ(Form1->Label398->Left(), 56);
}

// Item 1 of the plane group disables the layer set and the rise box. The test leaves that mode in
// two ways: by going to another calculator and by choosing the via menu item again.
TEST_F(SwitchTest, ViaMenuAgainBringsBackTheSingleViaMode)
{
    StartProgram(".");
    User::ChooseMenu("ViaProperties1");
    User::ClickRadioItem(Form1->RadioGroup5, 1);
    EXPECT_FALSE(Form1->RadioGroup3->isEnabled());
    EXPECT_FALSE(Form1->Edit1->isEnabled());
    User::ChooseMenu("ConductorProperties1");
    // The groups are checked by their effective state, so here their containers have to be enabled
    // too.
    EXPECT_TRUE(Form1->GroupBox3->isEnabled()) << "the conductor calculator brings the temperature groups back";
    EXPECT_TRUE(Form1->GroupBox4->isEnabled());
    EXPECT_TRUE(Form1->Label41->isEnabled());
    User::ChooseMenu("ViaProperties1");
    User::ClickRadioItem(Form1->RadioGroup5, 1);
    // The via calculator is already current, so the menu item must run the full switch even when
    // the calculator does not change. That selects item 0 again and enables the inputs.
    User::ChooseMenu("ViaProperties1");
    EXPECT_EQ(Form1->RadioGroup5->ItemIndex(), 0);
    EXPECT_TRUE(Form1->RadioGroup3->isEnabled());
    EXPECT_EQ(Form1->RadioGroup3->ItemIndex(), 1);
    EXPECT_TRUE(Form1->Edit1->isEnabled());
}

TEST_F(SwitchTest, CoplanarWaveSelectsAndStoresFixedCopperAndDisablesTheLists)
{
    StartProgram(".");
    User::ChooseMenu("RFImpedances1");
    // The copper lists are moved away from 1 and 2 first, so that finding those indexes after the
    // choice proves that the wave type set them.
    Form1->RadioGroup4->SetItemIndex(4);
    Form1->RadioGroup1->SetItemIndex(0);
    User::ClickRadioItem(Form1->RadioGroup3, 5);
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
    // The fixed copper replaces the user's stored choice too, so it is still in effect at the next
    // start.
    const auto stored = ReadSettings({"Base_Weight", "Plate_Weight"});
    EXPECT_EQ(stored.value("Base_Weight"), "1");
    EXPECT_EQ(stored.value("Plate_Weight"), "2");
    EXPECT_FALSE(Form1->RadioGroup4->isEnabled());
    EXPECT_FALSE(Form1->RadioGroup1->isEnabled());
    // Choosing the first type again must bring the label back with its own caption after the
    // coplanar wave.
    User::ClickRadioItem(Form1->RadioGroup3, 0);
    EXPECT_TRUE(Form1->Label23->Visible());
    EXPECT_EQ(Form1->Label23->Caption(), "Er Effective");
}

}  // namespace
