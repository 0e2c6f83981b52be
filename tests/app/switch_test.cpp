// The calculator switch: what every switch leaves in the shared controls,
// the stored "Program" and how many solve cycles it runs.
#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "settings/settingsstore.h"

namespace {

using SwitchTest = ProgramTest;

struct Expected {
    int n;
    QString subtypeCaption;
    int subtypeItems, subtypeSelected;
    bool subtypeEnabled;
    int subtypeHeight;
    bool planeVisible;
    QString enabledControls;  // the shared inputs left enabled, by name
    int solves, solvesWithComma;
};

// Independent statement of the per-calculator states, by enabled control names.
const Expected kExpected[] = {
    {0, " Passive Circuits ", 2, 0, true, 81, true, "ComboBox1 Edit7 RadioGroup6 Button1", 3, 5},
    {1, " Passive Circuits ", 6, 0, true, 169, false, "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit7 RadioGroup6 Button1", 3, 4},
    {2, " Conductor Layer ", 2, 1, true, 81, true, "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit66 Edit1 Edit2 RadioGroup6 Button1", 3, 5},
    {3, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3},
    {4, " Differential Layer ", 6, 0, true, 169, false, "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit7 RadioGroup6 Button1", 3, 3},
    {5, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3},
    {6, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup4 RadioGroup1 Edit136 ComboBox1 Edit7 RadioGroup6 Button1", 2, 3},
    {7, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup4 RadioGroup1 Edit136 Edit2 RadioGroup6 Button1", 2, 3},
    {8, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3},
    {9, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3},
    {10, " Conductor Layer ", 2, -1, false, 81, true, "Button1", 2, 3},
    {11, " Conductor Layer ", 2, -1, false, 81, true, "RadioGroup6 Button1", 2, 3},
    {12, " Conductor Layer ", 2, -1, false, 81, true, "ComboBox1 Edit7 RadioGroup6 Button1", 2, 3},
    {13, " Inductor Geometry ", 4, 0, true, 169, false, "RadioGroup6 Button1", 3, 4},
    {14, " Conductor Layer ", 2, -1, false, 81, true, "Button1", 2, 3},
    {15, " Conductor Layer ", 2, -1, false, 81, true, "Edit2 Button1", 2, 3},
    {16, " Layer Set ", 3, 1, true, 81, true, "ComboBox1 Edit7 Edit66 Edit1 Edit2 RadioGroup6 Button1", 3, 3},
    {17, " Conductor Layer ", 2, 0, false, 81, true, "RadioGroup6 Button1", 3, 4},
    {18, " Conductor Layer ", 2, -1, false, 81, true, "Button1", 2, 3},
};

QString EnabledSharedInputs()
{
    QStringList on;
    const std::pair<const char*, QWidget*> controls[] = {
        {"RadioGroup4", Form1->RadioGroup4}, {"RadioGroup1", Form1->RadioGroup1}, {"Edit136", Form1->Edit136},
        {"ComboBox1", Form1->ComboBox1},     {"Edit7", Form1->Edit7},             {"Edit66", Form1->Edit66},
        {"Edit1", Form1->Edit1},             {"Edit2", Form1->Edit2},             {"RadioGroup6", Form1->RadioGroup6},
        {"Button1", Form1->Button1},
    };
    for (const auto& [name, w] : controls)
        if (w->isEnabled()) on << name;
    return on.join(' ');
}

void CheckSwitch(const Expected& e, bool comma)
{
    SCOPED_TRACE(testing::Message() << "calculator " << e.n << (comma ? " (comma)" : ""));
    const int before = Form1->SolveCycles;
    User::ChooseTab(Form1->TabControl1, e.n);
    EXPECT_EQ(Form1->SolveCycles - before, comma ? e.solvesWithComma : e.solves);
    EXPECT_EQ(CurrentCalculator, e.n);
    EXPECT_EQ(Form1->TabControl1->TabIndex(), e.n);
    EXPECT_EQ(ReadSettings({"Program"}).value("Program"), QString::number(e.n));
    for (int i = 0; i < TForm1::CalculatorCount; ++i) EXPECT_EQ(Form1->CalculatorBox(i)->Visible(), i == e.n) << i;
    EXPECT_EQ(Form1->RadioGroup3->Caption(), e.subtypeCaption);
    EXPECT_EQ(Form1->RadioGroup3->ItemCount(), e.subtypeItems);
    EXPECT_EQ(Form1->RadioGroup3->ItemIndex(), e.subtypeSelected);
    EXPECT_EQ(Form1->RadioGroup3->Enabled(), e.subtypeEnabled);
    EXPECT_EQ(Form1->RadioGroup3->Height(), e.subtypeHeight);
    EXPECT_EQ(Form1->RadioGroup5->Visible(), e.planeVisible);
    EXPECT_EQ(Form1->RadioGroup5->ItemIndex(), 0);
    const QString firstPlane = e.n == 16 ? "Via Properties" : (comma && e.n != 4) ? "0,5oz / 1oz" : "0.5oz / 1oz";
    EXPECT_EQ(Form1->RadioGroup5->Item(0), firstPlane);
    EXPECT_EQ(EnabledSharedInputs(), e.enabledControls);
}

TEST_F(SwitchTest, EveryCalculatorLeavesItsStatesProgramAndSolveCount)
{
    StartProgram(".");
    for (const Expected& e : kExpected) CheckSwitch(e, false);
}

TEST_F(SwitchTest, CommaModeRefillsThePlaneGroupWithTheCommaItem)
{
    StartProgram(",");
    for (const Expected& e : kExpected) CheckSwitch(e, true);
}

TEST_F(SwitchTest, MenuItemAndTabChooseTheSameCalculator)
{
    StartProgram(".");
    User::ChooseMenu("DifferentialPairs1");
    const QString viaMenu = Form1->RadioGroup3->Items().join('|');
    User::ChooseTab(Form1->TabControl1, 2);
    User::ChooseTab(Form1->TabControl1, 4);
    EXPECT_EQ(Form1->RadioGroup3->Items().join('|'), viaMenu);
    EXPECT_EQ(CurrentCalculator, 4);
}

TEST_F(SwitchTest, TabIndexOutsideTheCalculatorsChangesNothing)
{
    StartProgram(".");
    const int solves = Form1->SolveCycles;
    Form1->TabControl1->SetTabIndex(-1);
    Form1->TabControl1Change(Form1->TabControl1);
    EXPECT_EQ(Form1->SolveCycles, solves);
    EXPECT_EQ(CurrentCalculator, 16);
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
    EXPECT_FALSE(Form1->Label27->Visible());
    EXPECT_EQ(Form1->Label398->Left(), 56);
}

TEST_F(SwitchTest, ViaMenuAgainBringsBackTheSingleViaMode)
{
    StartProgram(".");
    User::ChooseMenu("ViaProperties1");
    User::ClickRadioItem(Form1->RadioGroup5, 1);
    EXPECT_FALSE(Form1->RadioGroup3->isEnabled());
    EXPECT_FALSE(Form1->Edit1->isEnabled());
    User::ChooseMenu("ConductorProperties1");
    EXPECT_TRUE(Form1->GroupBox3->isEnabled()) << "the conductor calculator brings the temperature groups back";
    EXPECT_TRUE(Form1->GroupBox4->isEnabled());
    EXPECT_TRUE(Form1->Label41->isEnabled());
    User::ChooseMenu("ViaProperties1");
    User::ClickRadioItem(Form1->RadioGroup5, 1);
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
    Form1->RadioGroup4->SetItemIndex(4);
    Form1->RadioGroup1->SetItemIndex(0);
    User::ClickRadioItem(Form1->RadioGroup3, 5);
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 1);
    EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
    const auto stored = ReadSettings({"Base_Weight", "Plate_Weight"});
    EXPECT_EQ(stored.value("Base_Weight"), "1");
    EXPECT_EQ(stored.value("Plate_Weight"), "2");
    EXPECT_FALSE(Form1->RadioGroup4->isEnabled());
    EXPECT_FALSE(Form1->RadioGroup1->isEnabled());
    User::ClickRadioItem(Form1->RadioGroup3, 0);
    EXPECT_TRUE(Form1->Label23->Visible());
    EXPECT_EQ(Form1->Label23->Caption(), "Er Effective");
}

}  // namespace
