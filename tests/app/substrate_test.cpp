// Substrate material list, its Er and Tg boxes and the material factor, on the program's own windows.
#include "app/form1.h"
#include "app/globals.h"
#include "app/substratetable.h"
#include "fixture.h"
#include "settings/settingsstore.h"

namespace {

constexpr Calculator kBandwidth = Calculator::Bandwidth;
constexpr Calculator kErEffective = Calculator::ErEffective;
// Position of RO4003 in kMaterials, counted from 0. The tests start from it because its Er, Tg and
// factor (3.38, 280, 1.0) all differ from those of FR-4 (4.6, 130, 0.98), so a fall back to FR-4
// is visible in each of them.
constexpr int kRO4003 = 15;

// A row's position is its list index and also the number stored for it, so rows must keep the
// order of the list. Er and Tg are texts because the boxes are compared literally: "3.0" must keep
// its zero, and a material without a Tg shows "N/A".
struct Material {
    const char *name, *erPoint, *erComma, *tg;
    double modifier;
};

// The materials: the published laminate table; RO4350B and PCL-FR-370HR show their
// point value in both forms.
const Material kMaterials[] = {
    {"FR-4 STD", "4.6", "4,6", "130", 0.98},
    {"FR-5", "4.3", "4,3", "170", 0.98},
    {"FR406", "4.6", "4,6", "170", 0.98},
    {"FR408", "3.8", "3,8", "180", 0.98},
    {"Getek ML200C", "3.8", "3,8", "175", 0.98},
    {"Getek ML200D", "3.9", "3,9", "175", 0.98},
    {"Getek ML200M", "3.8", "3,8", "175", 0.98},
    {"Getek RG200D", "4.2", "4,2", "175", 0.98},
    {"Isola P95", "3.78", "3,78", "260", 1.0},
    {"Isola P96", "3.78", "3,78", "260", 1.0},
    {"Isola P26N", "3.9", "3,9", "250", 1.0},
    {"RO2800", "2.94", "2,94", "N/A", 1.0},
    {"RO3003", "3.0", "3,0", "N/A", 1.0},
    {"RO3006", "6.15", "6,15", "N/A", 1.0},
    {"RO3010", "10.2", "10,2", "N/A", 1.0},
    {"RO4003", "3.38", "3,38", "280", 1.0},
    {"RO4350B", "3.66", "3,66", "280", 1.0},
    {"RT5500", "2.5", "2,5", "260", 1.0},
    {"RT5870", "2.35", "2,35", "260", 1.0},
    {"RT5880", "2.2", "2,2", "260", 1.0},
    {"RT6002", "2.94", "2,94", "N/A", 1.0},
    {"RT6006", "6.15", "6,15", "N/A", 1.0},
    {"RT6010", "10.2", "10,2", "N/A", 1.0},
    {"Teflon PTFE", "2.1", "2,1", "240", 1.0},
    {"Arlon 25N", "3.38", "3,38", "260", 1.0},
    {"Arlon 33N", "4.25", "4,25", "250", 1.0},
    {"Arlon 85N", "4.2", "4,2", "250", 1.0},
    {"PCL-FR-226", "4.5", "4,5", "140", 0.98},
    {"PCL-FR-240", "4.5", "4,5", "140", 0.98},
    {"PCL-FR-370", "4.5", "4,5", "175", 0.98},
    {"PCL-FR-370HR", "4.24", "4,24", "180", 0.98},
    {"N4000-7 EF", "4.1", "4,1", "165", 0.98},
    {"N4000-13", "3.7", "3,7", "210", 0.98},
    {"N4000-13SI", "3.4", "3,4", "210", 0.98},
    {"N4000-13 EP", "3.7", "3,7", "210", 0.98},
    {"N4000-13 EPSI", "3.4", "3,4", "210", 0.98},
    {"N4000-29", "4.5", "4,5", "185", 0.98},
    {"N7000-1", "3.9", "3,9", "260", 1.0},
    {"Ventec VT-47", "4.6", "4,6", "180", 0.98},
    {"Ventec VT-901", "4.15", "4,15", "250", 1.0},
    {"Ventec VT-90H", "4.15", "4,15", "250", 1.0},
    {"Megtron6", "3.4", "3,4", "185", 1.0},
    {"Kappa 438", "4.38", "4,38", "280", 1.0},
    {"Kapton", "3.4", "3,4", "400", 1.0},
    {"Air", "1", "1", "N/A", 1.0},
};

// Reads the settings afresh at each call, so a test sees what was really written and not the value
// held in SubstrateSetting. The result is empty as long as nothing has been stored.
QString Stored() { return ReadSettings({"Substrate"}).value("Substrate"); }

// Start and Have bring the program to a known material, and the probe tells whether a solve ran
// afterwards. The controls used are the program's own, so the real handlers run on each choice and
// click.
class SubstrateTest : public ProgramTest {
protected:
    void Start(const QString& separator, Calculator calculator = kBandwidth)
    {
        StartProgram(separator);
        ExpectOnlyMessages();
        // The calculator is set directly, without a switch and its solve cycles. No switch enables
        // the inputs for it either, so the three substrate controls are turned on by hand below.
        CurrentCalculator = calculator;
        for (QWidget* w : std::initializer_list<QWidget*>{Form1->ComboBox1, Form1->Edit7, Form1->Edit66})
            w->setEnabled(true);
    }
    // A material in place as if it had been chosen, whatever the decimal mode.
    static void Have(int index, const QString& er, const QString& tg, double modifier)
    {
        // These assignments store nothing. A test that later looks at the stored index has to
        // write one itself or make a real choice.
        Form1->ComboBox1->SetItemIndex(index);
        Form1->Edit7->SetText(er);
        Form1->Edit66->SetText(tg);
        SubstrateModifier = modifier;
    }
    // A solve rewrites this caption with a number, so the marker text survives only if no solve
    // ran. The probe must be armed again before each action, because Solved stays true after the
    // first one.
    static void ArmSolveProbe() { Form1->Label2->SetCaption(QStringLiteral("not solved")); }
    static bool Solved() { return Form1->Label2->Caption() != QLatin1String("not solved"); }
    static void Choose(int index) { User::ChooseComboItem(Form1->ComboBox1, index); }
};

// The boxes already show the numbers of FR-4, but no item is selected and the factor is 1.0 rather
// than FR-4's 0.98. The box texts are therefore only defaults, not the result of a material having
// been applied.
TEST_F(SubstrateTest, ListHoldsTheMaterialsWithNothingSelected)
{
    StartProgram(".", false);
    QStringList names;
    for (const Material& m : kMaterials) names << m.name;
    // "Custom" follows the materials, which puts it at index 45, right after Air at 44.
    names << "Custom";
    EXPECT_EQ(Form1->ComboBox1->Items(), names);
    EXPECT_EQ(SubstrateNames(), names);
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(Form1->Edit7->Text(), "4.6");
    EXPECT_EQ(Form1->Edit66->Text(), "130");
    EXPECT_EQ(SubstrateModifier, 1.0) << "a sane factor before any material applies";
    EXPECT_EQ(Stored(), "") << "building the window stores nothing";
}

// The whole list is chosen once per separator. Air can be part of the loop because Start leaves
// the bandwidth calculator current, and that one accepts it.
TEST_F(SubstrateTest, EveryMaterialFillsItsBoxesFactorAndStoredIndex)
{
    for (const QString sep : {".", ","}) {
        Start(sep);
        for (int i = 0; i < static_cast<int>(std::size(kMaterials)); ++i) {
            const Material& m = kMaterials[i];
            SCOPED_TRACE(testing::Message() << "separator " << sep.toStdString() << " " << m.name);
            // No material has these values, so a box or factor that a choice failed to fill is
            // noticed, even where two neighbouring rows hold equal numbers.
            Have(SubstrateCustom, "9.9", "999", 0.5);
            ArmSolveProbe();
            Choose(i);
            EXPECT_EQ(Form1->ComboBox1->Text(), m.name);
            EXPECT_EQ(Form1->Edit7->Text(), sep == "," ? m.erComma : m.erPoint);
            EXPECT_EQ(Form1->Edit66->Text(), m.tg);
            EXPECT_EQ(SubstrateModifier, m.modifier);
            // The index is checked twice: in the program's own variable and in the settings.
            EXPECT_EQ(SubstrateSetting, QString::number(i));
            EXPECT_EQ(Stored(), QString::number(i));
            EXPECT_TRUE(Solved());
        }
        EXPECT_TRUE(TakeMessages().isEmpty());
        EXPECT_TRUE(TakeErrors().isEmpty());
        Restart();
    }
}

// A refusal does not bring back the material that was there before. Starting from RO4003, choosing
// Air on Er Effective ends at FR-4 with its Er, Tg and factor 0.98, and that choice is solved and
// stored as index 0 like any other.
TEST_F(SubstrateTest, AirIsRefusedOnErEffectiveOnly)
{
    struct Case {
        QString sep;
        Calculator calculator;
        bool refused;
        QString er, tg;
        double modifier;
        int index;
    };
    const Case cases[] = {
        {".", kErEffective, true, "4.6", "130", 0.98, 0},
        {",", kErEffective, true, "4,6", "130", 0.98, 0},
        {".", kBandwidth, false, "1", "N/A", 1.0, SubstrateAir},
        {",", Calculator::ViaProperties, false, "1", "N/A", 1.0, SubstrateAir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sep.toStdString() << " calculator " << StoredNumber(c.calculator));
        Start(c.sep, c.calculator);
        Have(kRO4003, "3.38", "280", 1.0);
        ArmSolveProbe();
        Choose(SubstrateAir);
        const QStringList messages = TakeMessages();
        // Just this message is counted, so other messages from the solve that follows do not
        // disturb the result.
        EXPECT_EQ(messages.count("Air cannot be selected for this calculator"), c.refused ? 1 : 0);
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), c.index);
        EXPECT_EQ(Form1->ComboBox1->Text(), c.refused ? "FR-4 STD" : "Air");
        EXPECT_EQ(Form1->Edit7->Text(), c.er);
        EXPECT_EQ(Form1->Edit66->Text(), c.tg);
        EXPECT_EQ(SubstrateModifier, c.modifier);
        EXPECT_EQ(Stored(), QString::number(c.index));
        EXPECT_TRUE(Solved());
        Restart();
    }
}

TEST_F(SubstrateTest, CustomKeepsBoxesAndFactorButSolvesAndStores)
{
    Start(".");
    // Choosing FR-4 first sets the factor to 0.98. Finding 0.98 again after "Custom" shows that
    // the factor was kept and not put back to its starting 1.0.
    Choose(0);
    Form1->Edit7->SetText("3.1");
    Form1->Edit66->SetText("150");
    ArmSolveProbe();
    Choose(SubstrateCustom);
    EXPECT_EQ(Form1->Edit7->Text(), "3.1");
    EXPECT_EQ(Form1->Edit66->Text(), "150");
    EXPECT_EQ(SubstrateModifier, 0.98);
    EXPECT_EQ(Stored(), "45");
    EXPECT_TRUE(Solved());
}

TEST_F(SubstrateTest, StoredCustomAtStartKeepsASaneFactor)
{
    // The start-up loader restores the list and runs the change handler itself.
    StoreSetting("Substrate", "45");
    Start(".");
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), SubstrateCustom);
    EXPECT_EQ(SubstrateModifier, 1.0);
    EXPECT_EQ(Stored(), "45");
}

// A stored "Custom" fills nothing at the start: the Er box holds its default in the user's
// own decimal form, and the first solves read it without an error.
TEST_F(SubstrateTest, StoredCustomAtStartReadsTheErInTheUsersForm)
{
    // The comma row is the sharper one: there the default has to appear as "4,6", the form in
    // which the solves read it.
    const struct {
        const char *separator, *er;
    } rows[] = {{".", "4.6"}, {",", "4,6"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.separator);
        StoreSetting("Substrate", "45");
        StartOn(QStringLiteral("RFImpedances1"), QString::fromLatin1(row.separator));
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), SubstrateCustom);
        EXPECT_EQ(Form1->Edit7->Text(), row.er);
        // The start has already solved on the RF calculator. Enter in another box runs one more
        // cycle, which reads the Er again without anyone having touched its box.
        User::PressEnter(Form1->Edit67);
        ExpectOnlyMessages();
        Restart();
    }
}

// A separator that is neither point nor comma: the list fills its boxes and recalculates as in
// the point mode, the Er in the user's own form; Er Effective still refuses air.
TEST_F(SubstrateTest, UndecidedModeFillsInTheUsersFormAndStillRefusesAir)
{
    Start(" ");
    ASSERT_EQ(Form1->Label165->Caption(), "Label165") << "the mode is undecided";
    ArmSolveProbe();
    Choose(kRO4003);
    // The decimal mark is replaced by the user's separator, here a space, so 3.38 becomes "3 38".
    EXPECT_EQ(Form1->Edit7->Text(), "3 38");
    EXPECT_EQ(Form1->Edit66->Text(), "280");
    EXPECT_EQ(SubstrateModifier, 1.0);
    EXPECT_EQ(Stored(), "15");
    EXPECT_TRUE(Solved());

    CurrentCalculator = kErEffective;
    // This Er and Tg belong to neither RO4003 nor FR-4, so the refusal must visibly refill both
    // boxes.
    Have(kRO4003, "2 0", "N/A", 1.0);
    ArmSolveProbe();
    Choose(SubstrateAir);
    EXPECT_EQ(TakeMessages(), QStringList({"Air cannot be selected for this calculator"}));
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(Form1->Edit7->Text(), "4 6") << "FR-4's Er in the user's own form, which the solves read";
    EXPECT_EQ(Form1->Edit66->Text(), "130");
    EXPECT_EQ(SubstrateModifier, 0.98);
    EXPECT_EQ(Stored(), "0");
    EXPECT_TRUE(Solved());
    EXPECT_EQ(TakeErrors(), QStringList());
}

// A click empties the box and selects "Custom". Leaving it empty selects FR-4 but refills only
// that box: the other box and the factor keep RO4003's values, so with the Er box the result is
// 4.6 beside a Tg of 280 and a factor of 1.0.
TEST_F(SubstrateTest, ClickingIntoABoxMarksCustomAndLeavingItEmptyRestoresFr4)
{
    struct Case {
        QString sep;
        bool erBox;
        QString restored;
    };
    const Case cases[] = {
        {".", true, "4.6"},  {",", true, "4,6"},  {" ", true, "4 6"},
        {".", false, "130"}, {",", false, "130"}, {" ", false, "130"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "separator '" << c.sep.toStdString() << "' " << (c.erBox ? "Er" : "Tg"));
        Start(c.sep);
        // The space rows also get the Er with a point. No solve reads it: the Er row replaces it
        // before Enter is pressed, and the Tg row does not solve.
        Have(kRO4003, c.sep == "," ? "3,38" : "3.38", "280", 1.0);
        // Have stores nothing, so the index is written here to give the later check a value that a
        // wrong store would change.
        StoreSetting("Substrate", "15");
        TEdit* box = c.erBox ? Form1->Edit7 : Form1->Edit66;
        TEdit* other = c.erBox ? Form1->Edit66 : Form1->Edit7;
        const QString otherText = other->Text();
        ArmSolveProbe();

        User::Click(box);
        EXPECT_EQ(box->Text(), "");
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), SubstrateCustom);
        EXPECT_EQ(other->Text(), otherText);

        User::Click(Form1->Edit1);  // focus leaves the box
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), SubstrateFr4);
        EXPECT_EQ(box->Text(), c.restored);
        EXPECT_EQ(other->Text(), otherText);
        EXPECT_EQ(SubstrateModifier, 1.0) << "the factor stays the material's";
        EXPECT_EQ(Stored(), "15") << "a click stores nothing";
        // Neither the click nor the loss of focus may start a solve, so the probe armed before the
        // click must still be in place.
        EXPECT_FALSE(Solved());
        EXPECT_TRUE(TakeMessages().isEmpty());
        EXPECT_TRUE(TakeErrors().isEmpty());
        if (c.erBox) {
            // The restored Er is read as the user's own number.
            User::PressEnter(box);
            EXPECT_TRUE(Solved());
            EXPECT_EQ(TakeErrors(), QStringList());
            EXPECT_EQ(box->Text(), c.restored);
        }
        Restart();
    }
}

TEST_F(SubstrateTest, LeavingABoxWithATypedValueKeepsCustom)
{
    for (const bool erBox : {true, false}) {
        SCOPED_TRACE(erBox ? "Er" : "Tg");
        Start(".");
        Have(kRO4003, "3.38", "280", 1.0);
        TEdit* box = erBox ? Form1->Edit7 : Form1->Edit66;
        User::Click(box);
        // In the Er box this is also the value of two listed materials, yet the list stays at
        // "Custom": a typed number is not matched back to a material.
        User::TypeInto(box, "3.9");
        User::Click(Form1->Edit1);
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), SubstrateCustom);
        EXPECT_EQ(box->Text(), "3.9");
        Restart();
    }
}

// The boxes are filled from the keyboard without a mouse click, so the list does not go to
// "Custom" and still shows RO4003 at the end. The probe is armed before each Enter, since the
// solve from the previous box has overwritten it.
TEST_F(SubstrateTest, EnterSolvesInTheBoxesAndDoesNothingInTheList)
{
    Start(".");
    Choose(kRO4003);
    for (TEdit* box : {Form1->Edit7, Form1->Edit66}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ArmSolveProbe();
        User::TypeAndEnter(box, "3.5");
        EXPECT_TRUE(Solved());
        EXPECT_EQ(box->Text(), "3.5");
    }
    ArmSolveProbe();
    User::PressEnter(Form1->ComboBox1);
    EXPECT_FALSE(Solved());
    EXPECT_EQ(Form1->ComboBox1->ItemIndex(), kRO4003);
}

}  // namespace
