// "Embedded Resistors" as a user drives it, in every unit mode.
#include "app/form1.h"
#include "fixture.h"
#include "settings/options.h"

namespace {

// Drives the embedded resistor page through its unit modes and its three resistor types, and
// checks the displayed results, units and layout. The type and unit selectors interact: the same
// boxes hold a length and width for a rectangle, but an inside diameter and a target resistance
// for a ring, so a unit switch must treat them differently. The tests therefore change type and
// units in various orders within one run and compare the text after the steps.
class EmbeddedPanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral(".")) { StartOn(QStringLiteral("EmbeddedRs1"), separator); }
    static void Units(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
    static void Micrometres() { User::Click(Form6->CheckBox3); }
    static void Type(int item) { User::ClickRadioItem(Form1->RadioGroup11, item); }
};

TEST_F(EmbeddedPanel, RectangleInEveryUnitMode)
{
    Open();
    // The sheet value times length over width: 25 x 100 / 50 = 50 ohms, over 100 x 50 = 5000
    // square mils.
    EXPECT_EQ(Form1->Edit163->Text(), "50.000 Ohms");
    EXPECT_EQ(Form1->Edit161->Text(), "5000.00 Sq.mils");
    EXPECT_EQ(Form1->Label250->Caption(), "Resistance/Sq. Inch");

    Units(1);
    // The sheet value is rescaled along with the lengths, 25 x 0.00155 = 0.03875 per square mm,
    // which is why the resistance stays at 50 ohms.
    EXPECT_EQ(Form1->Edit154->Text(), "0.03875");
    EXPECT_EQ(Form1->Edit154->Hint(), "Enter the resistive value of the material per square mm.");
    EXPECT_EQ(Form1->Edit157->Text(), "2.54");
    EXPECT_EQ(Form1->Edit158->Text(), "1.27");
    EXPECT_EQ(Form1->Edit165->Text(), "mm");
    EXPECT_EQ(Form1->Label250->Caption(), "Resistance/Sq. mm");
    EXPECT_EQ(Form1->Edit163->Text(), "50.000 Ohms");
    EXPECT_EQ(Form1->Edit161->Text(), "3.226 Sq.mm");

    Micrometres();
    EXPECT_EQ(Form1->Edit157->Text(), "2540");
    EXPECT_EQ(Form1->Edit164->Text(), "um");
    // The digits fit 0.1 x 0.05 square inches divided by 0.00155, not 2540 x 1270 = 3225800.
    EXPECT_EQ(Form1->Edit161->Text(), "3225806.45 Sq.um");

    // The micrometre box is not clicked again here; choosing imperial brings back mils and the
    // sheet value of 25 by itself.
    Units(0);
    EXPECT_EQ(Form1->Edit154->Text(), "25");
    EXPECT_EQ(Form1->Edit154->Hint(), "Enter the resistive value of the material per square inch.");
    EXPECT_EQ(Form1->Edit161->Text(), "5000.00 Sq.mils");
}

TEST_F(EmbeddedPanel, SubtractiveTypeRelabelsOnly)
{
    Open();
    Type(1);
    EXPECT_EQ(Form1->Label248->Caption(), "Soldermask overlap area");
    EXPECT_TRUE(Form1->Image26->isVisible());
    EXPECT_FALSE(Form1->Image25->isVisible());
    EXPECT_EQ(Form1->Edit163->Text(), "50.000 Ohms");
    EXPECT_EQ(Form1->Edit161->Text(), "5000.00 Sq.mils");
}

TEST_F(EmbeddedPanel, AnnularRingImperial)
{
    Open();
    Type(2);
    // Choosing the ring loads its own starting values, a 20 mil hole and a 10 ohm target.
    EXPECT_EQ(Form1->Edit157->Text(), "20");
    EXPECT_EQ(Form1->Edit158->Text(), "10");
    // The outer diameter is the inside one times e^(2 pi x target / sheet value): 20 x e^(2 pi x
    // 10 / 25) = 246.91. The thickness shown is the difference of the diameters, 246.91 - 20.
    EXPECT_EQ(Form1->Edit163->Text(), "246.91 mils");
    EXPECT_EQ(Form1->Edit162->Text(), "226.91 mils");
    EXPECT_EQ(Form1->Edit161->Text(), "47565.37 Sq.mils") << "the ring, not the two full discs";
    EXPECT_EQ(Form1->Edit165->Text(), "Ohms");
    // The unit box of the second input moves left while it reads Ohms and returns to 140 with a
    // length unit.
    EXPECT_EQ(Form1->Edit165->Left(), 124);
    EXPECT_EQ(Form1->Edit165->Width(), 53);
    EXPECT_EQ(QStringList({Form1->Label251->Caption(), Form1->Label252->Caption(), Form1->Label254->Caption(),
                           Form1->Label255->Caption()}),
              QStringList({"Inside Diameter", "Target Resistance", "Resistor Thickness", "Outer Diameter"}));
    EXPECT_TRUE(Form1->Edit162->isVisible());
    EXPECT_FALSE(Form1->Shape4->isVisible());
    EXPECT_EQ(Form1->Shape5->Top(), 64);
    EXPECT_EQ(Form1->Label249->Top(), 72);
    EXPECT_TRUE(Form1->Image27->isVisible());

    Type(0);
    EXPECT_EQ(Form1->Edit157->Text(), "20") << "the inputs stay as they were";
    EXPECT_EQ(Form1->Edit165->Text(), "mils");
    EXPECT_EQ(Form1->Edit165->Left(), 140);
    EXPECT_FALSE(Form1->Edit162->isVisible());
    EXPECT_EQ(Form1->Shape5->Top(), 96);
}

TEST_F(EmbeddedPanel, AnnularRingMetricAndMicrometres)
{
    Open();
    Units(1);
    Type(2);
    // In metric the ring starts from 2 mm, not from 20 mils converted to 0.508 mm.
    EXPECT_EQ(Form1->Edit157->Text(), "2");
    EXPECT_EQ(Form1->Edit163->Text(), "24.6906 mm");
    EXPECT_EQ(Form1->Edit162->Text(), "22.6906 mm");
    EXPECT_EQ(Form1->Edit161->Text(), "475.658 Sq.mm");

    Micrometres();
    EXPECT_EQ(Form1->Edit157->Text(), "2000");
    EXPECT_EQ(Form1->Edit158->Text(), "10") << "the target resistance is no length";
    EXPECT_EQ(Form1->Edit165->Text(), "Ohms");
    EXPECT_EQ(Form1->Edit163->Text(), "24690.64 um");

    // Leaving metric must also pass over the target resistance, its unit and the place of its unit
    // box.
    Units(0);
    EXPECT_EQ(Form1->Edit158->Text(), "10");
    EXPECT_EQ(Form1->Edit165->Text(), "Ohms");
    EXPECT_EQ(Form1->Edit165->Left(), 124);
}

TEST_F(EmbeddedPanel, DecimalComma)
{
    Open(",");
    EXPECT_EQ(Form1->Edit163->Text(), "50,000 Ohms");
    EXPECT_EQ(Form1->Edit161->Text(), "5000,00 Sq.mils");
}

TEST_F(EmbeddedPanel, ZeroWidthReadsInfinite)
{
    Open(",");
    User::TypeAndEnter(Form1->Edit158, "0");
    EXPECT_EQ(Form1->Edit163->Text(), "+INF Ohms");
    EXPECT_EQ(Form1->Edit161->Text(), "0,00 Sq.mils");
    // Entered before the switch to the ring, a zero sheet value makes the exponent infinite, and
    // the outer diameter and area with it.
    User::TypeAndEnter(Form1->Edit154, "0");
    Type(2);
    EXPECT_EQ(Form1->Edit161->Text(), "+INF Sq.mils") << "the unit keeps its point";
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(EmbeddedPanel, EnterSolvesInEachInputBox)
{
    Open();
    for (TEdit* box : {Form1->Edit154, Form1->Edit157, Form1->Edit158}) EXPECT_EQ(EnterCycles(box, box->Text()), 1);
}

}  // namespace
