// Every calculator's result boxes are painted navy on screen, as the user reads them apart
// from the boxes typed into. The boxes are listed here as each panel shows them: the read-only
// boxes that show what was computed; the unit boxes beside them are not results.
#include <QApplication>
#include <QColor>
#include <algorithm>
#include <iterator>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"

namespace {

const QColor kNavy(0, 0, 128);

struct ResultBoxes {
    const char* menuItem;  // the calculator, by its item of "&Program Function"
    QStringList boxes;
};

const ResultBoxes kResultBoxes[] = {
    {"SignalProperties1", {"Edit22", "Edit43", "Edit24", "Edit23", "Edit45"}},
    {"RFImpedances1", {"Edit70", "Edit77", "Edit76", "Edit73"}},
    {"ConductorProperties1",
     {"Edit16", "Edit17", "Edit20", "Edit48", "Edit135", "Edit78", "Edit406", "Edit129", "Edit134"}},
    {"ConversionData1",
     {"Edit84", "Edit81", "Edit142", "Edit143", "Edit175", "Edit166", "Edit177", "Edit217", "Edit218", "Edit220"}},
    {"DifferentialPairs1",
     {"Edit28", "Edit29", "Edit388", "Edit389", "Edit390", "Edit392", "Edit391", "Edit393", "Edit396", "Edit397",
      "Edit30", "Edit31"}},
    {"EmbeddedRs1", {"Edit161", "Edit162", "Edit163"}},
    {"ErEffective1", {"Edit221"}},
    {"FuseCurrent1", {"Edit159", "Edit160"}},
    {"Mechanical1", {"Edit41", "Edit95", "Edit102", "Edit141", "Edit147"}},
    {"ConductorSpacing1", {"Edit51"}},
    {"OhmsLaw1",
     {// Page by page: each result, then the power it dissipates where the page shows one.
      "Edit244", "Edit250", "Edit237", "Edit299", "Edit262", "Edit301", "Edit263", "Edit302", "Edit264",
      "Edit303", "Edit265", "Edit304", "Edit203", "Edit201", "Edit319", "Edit327", "Edit320", "Edit328",
      "Edit321", "Edit329", "Edit322", "Edit330", "Edit197", "Edit195", "Edit283", "Edit284", "Edit285",
      "Edit295", "Edit296", "Edit297", "Edit354", "Edit364", "Edit374", "Edit384"}},
    {"Padstacks1", {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40"}},
    {"PDNImpedance1", {"Edit109", "Edit230", "Edit235"}},
    {"PlanarInductors1", {"Edit94", "Edit93", "Edit90"}},
    {"PPMCalculator1", {"Edit172", "Edit173", "Edit180", "Edit183", "Edit184", "Edit341", "Edit340"}},
    {"ThermalManagement1", {"Edit119", "Edit123"}},
    {"ViaProperties1", {"Edit8", "Edit10", "Edit49", "Edit12", "Edit42", "Edit14", "Edit11", "Edit13", "Edit50"}},
    {"WavelengthCalculator1", {"Edit104"}},
    {"XlXcReactance1", {"Edit273", "Edit274", "Edit275"}},
};

class ResultColoursTest : public ProgramTest {};

// Each calculator shown as the user opens it, with the results of its start: every result box
// reads navy, whether it shows its text now or only once its mode or page is chosen.
TEST_F(ResultColoursTest, EveryCalculatorPaintsItsResultBoxesNavy)
{
    StartOn({});
    for (const CalculatorRow& row : CalculatorTable()) {
        SCOPED_TRACE(row.menuItem);
        const auto* listed = std::find_if(std::begin(kResultBoxes), std::end(kResultBoxes),
                                          [&](const ResultBoxes& r) { return qstrcmp(r.menuItem, row.menuItem) == 0; });
        ASSERT_NE(listed, std::end(kResultBoxes)) << "no result boxes listed for this calculator";
        User::ChooseMenu(QString::fromLatin1(row.menuItem));
        TGroupBox* panel = Form1->*row.box;
        ASSERT_TRUE(panel->isVisible());
        for (const QString& name : listed->boxes) {
            auto* box = panel->findChild<QWidget*>(name);
            ASSERT_NE(box, nullptr) << name.toStdString() << " is not on this calculator's panel";
            EXPECT_PRED2(PaintedAs, PaintedTextColour(box), kNavy) << name.toStdString() << ": " << box->isVisible();
        }
    }
    EXPECT_EQ(std::size(kResultBoxes), CalculatorTable().size()) << "a listed calculator the program does not have";
    ExpectOnlyMessages();
}

// The crosstalk window's two results, as it opens from its menu item.
TEST_F(ResultColoursTest, TheCrosstalkWindowPaintsItsResultBoxesNavy)
{
    StartOn({});
    User::ChooseMenu(QStringLiteral("Crosstalk1"));
    ASSERT_TRUE(Form12->isVisible());
    QApplication::setActiveWindow(Form12);
    for (TEdit* box : {Form12->Edit205, Form12->Edit207}) {
        EXPECT_FALSE(box->Text().isEmpty()) << box->objectName().toStdString();
        EXPECT_PRED2(PaintedAs, PaintedTextColour(box), kNavy) << box->objectName().toStdString();
    }
    ExpectOnlyMessages();
}

}  // namespace
