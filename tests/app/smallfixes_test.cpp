// Window titles, the ambient up-down's exit, the beep of the boxes that only
// solve, the order of the unit switch, damaged copper indexes, the manual
// plating group, and the commands that are not built yet.
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/conductor/designrules.h"
#include "calc/conductor/spacing.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/application.h"
#include "gui/shell.h"
#include "output/about.h"
#include "settings/installer.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

class SmallFixesTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        auto recording = std::make_unique<RecordingShell>();
        shell = recording.get();
        savedShell_ = SetShell(std::move(recording));
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        SetShell(std::move(savedShell_));
    }
    RecordingShell* shell = nullptr;

private:
    std::unique_ptr<ShellService> savedShell_;
};

// The window system gets the caption alone: a display name of the application
// would be added to every title.
TEST_F(SmallFixesTest, WindowTitlesAreExactlyTheCaptions)
{
    StartProgram();
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName())
        << "no display name is set";
    const std::pair<TForm*, QString> windows[] = {
        {Form1, "Quillon PCB Design, Inc. - PCB Trellan V8.47 - " + MakerWebAddress},
        {Form6, "Program Options - PCB Trellan"},
        {Form8, "Registry Key Install..."},
    };
    for (const auto& [window, caption] : windows) {
        window->Show();
        ASSERT_TRUE(window->windowHandle()) << caption.toStdString();
        EXPECT_EQ(window->windowHandle()->title(), caption);
    }
    EXPECT_EQ(Application->Title(), "Quillon PCB Design Trellan") << "message boxes keep the title";
}

TEST_F(SmallFixesTest, LeavingTheAmbientUpDownChecksTheAmbientTemperatureWithoutSolving)
{
    StartProgram();
    Form1->Edit2->SetText("250");
    Form1->UpDown2->setFocus(Qt::OtherFocusReason);
    const int cycles = Form1->SolveCycles;
    Form1->Edit1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(TakeMessages(), QStringList{"Maximum ambient temperature can't be greater than 200C"});
    EXPECT_EQ(Form1->Edit2->Text(), "200");
    EXPECT_DOUBLE_EQ(AmbientTemp, 200);
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

// Enter in a box that only solves reaches the box after the cycle, which beeps;
// in the boxes that swallow it, nothing beeps.
TEST_F(SmallFixesTest, EnterBeepsOnlyInTheBoxesThatOnlySolve)
{
    StartProgram();
    const struct {
        const char* name;
        int calculator;
        TEdit* box;
        int beeps;
    } cases[] = {
        {"Edit79", TForm1::ConductorSpacing, Form1->Edit79, 1},
        {"Edit1", TForm1::ConductorProperties, Form1->Edit1, 0},
        {"Edit18", TForm1::ConductorProperties, Form1->Edit18, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        User::ChooseTab(Form1->TabControl1, c.calculator);
        if (c.box == Form1->Edit79) User::ClickRadioItem(Form1->RadioGroup9, spacing::HighVoltageClass);
        ASSERT_TRUE(c.box->isEnabled());
        const int before = shell->beeps;
        EXPECT_EQ(EnterCycles(c.box, c.box->Text()), 1);
        EXPECT_EQ(shell->beeps - before, c.beeps);
    }
    TakeMessages();
}

// The conductor panel's relabel solves with the lists and the plane group of the new units.
TEST_F(SmallFixesTest, TheUnitSwitchRelabelsAfterTheListsAreRefilled)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TForm1::ConductorProperties);
    QStringList seen;
    Form1->AfterUnitConversion.insert(Form1->AfterUnitConversion.begin(), [&seen](TObject*) {
        seen << Form1->RadioGroup4->Item(Form1->RadioGroup4->ItemIndex())
             << Form1->RadioGroup1->Item(Form1->RadioGroup1->ItemIndex())
             << Form1->RadioGroup5->Item(Form1->RadioGroup5->ItemIndex());
    });
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    EXPECT_EQ(seen, QStringList({"18um", "35um", "35um"}));
    seen.clear();
    User::ClickRadioItem(Form1->RadioGroup6, 0);
    EXPECT_EQ(seen, QStringList({"0.5oz", "1oz", "1oz"}));
    TakeMessages();
}

// A stored copper index outside its list takes the list's default item and is stored back.
TEST_F(SmallFixesTest, DamagedCopperIndexesTakeTheirDefaultsAndAreStoredBack)
{
    const struct {
        const char* name;
        const char* units;
        const char* base;
        const char* plate;
    } cases[] = {
        {"imperial, below the lists", "0", "-1", "-1"}, {"imperial, past the lists", "0", "12", "12"},
        {"metric, below the lists", "1", "-1", "-1"},   {"metric, past the lists", "1", "12", "12"},
        {"metric, not numbers", "1", "x", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreSetting("Units", c.units);
        StoreSetting("Base_Weight", c.base);
        StoreSetting("Plate_Weight", c.plate);
        StartProgram();
        EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 1);
        EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 2);
        const auto stored = ReadSettings({"Base_Weight", "Plate_Weight"});
        EXPECT_EQ(stored.value("Base_Weight"), "1");
        EXPECT_EQ(stored.value("Plate_Weight"), "2");
        EXPECT_TRUE(TakeErrors().isEmpty());
        Restart();
    }
}

// In manual copper mode, after "Internal Layer" disabled the plating group on
// "Conductor Properties", the calculators that use the plating enable the group with its box.
TEST_F(SmallFixesTest, ManualPlatingIsUsableOnFusingCurrentAndErEffective)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TForm1::ConductorProperties);
    Form6->CheckBox1->SetChecked(true);
    User::ClickRadioItem(Form1->RadioGroup3, 0);
    ASSERT_FALSE(Form1->GroupBox32->isEnabled());
    for (int calculator : {TForm1::FusingCurrent, TForm1::ErEffective}) {
        SCOPED_TRACE(calculator);
        User::ChooseTab(Form1->TabControl1, TForm1::ConductorProperties);
        User::ClickRadioItem(Form1->RadioGroup3, 0);
        User::ChooseTab(Form1->TabControl1, calculator);
        EXPECT_TRUE(Form1->GroupBox32->isEnabled());
        EXPECT_TRUE(Form1->Edit138->isEnabled()) << "enabled, with its group";
    }
    TakeMessages();
}

TEST_F(SmallFixesTest, FileCommandsAndPrintAreAvailable)
{
    StartProgram();
    for (const char* item : {"Print1", "Export1", "Import1", "PrinterSetup1", "Exit1"})
        EXPECT_TRUE(Form1->MainMenu1->Find(item)->isEnabled()) << item;
    EXPECT_TRUE(Form1->Button2->isEnabled()) << "Print";
}

}  // namespace
