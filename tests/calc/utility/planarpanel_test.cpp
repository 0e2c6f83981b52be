// "Planar Inductors" as a user drives it.
#include "app/form1.h"
#include "calc/utility/planarpanel.h"
#include "fixture.h"
#include "gui/shell.h"
#include "settings/options.h"

namespace {

// The order of the three texts is fixed here and relied on by the literals below: inner diameter,
// fill ratio, inductance. For the default coil the first two follow from the 350 mil outer size,
// of which the turns take 180: 350 - 180 = 170.000 and (350 - 170) / (350 + 170) = 0.3462.
QStringList Results() { return {Form1->Edit94->Text(), Form1->Edit93->Text(), Form1->Edit90->Text()}; }

class PlanarPanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral("."))
    {
        StartOn(QStringLiteral("PlanarInductors1"), separator);
    }
    // Item 0 is mils and item 1 metric.
    static void Units(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
};

TEST_F(PlanarPanel, GeometriesAndTheirPictures)
{
    Open();
    EXPECT_EQ(Form1->RadioGroup3->Caption(), " Inductor Geometry ");
    const struct {
        int item;
        TImage* picture;
        const char* inductance;
    } cases[] = {{1, Form1->Image33, "208.0525"},
                 {2, Form1->Image34, "209.3337"},
                 {3, Form1->Image35, "210.8410"},
                 {0, Form1->Image13, "248.5936"}};
    // The starting geometry, item 0, stands last, so its row is reached by a real switch from item
    // 3. The geometry changes the inductance but not the inner diameter or the ratio.
    for (const auto& c : cases) {
        User::ClickRadioItem(Form1->RadioGroup3, c.item);
        EXPECT_EQ(Results(), QStringList({"170.000", "0.3462", c.inductance}));
        // Going through the four pictures for each case also proves that the previous one was
        // hidden.
        for (TImage* image : {Form1->Image13, Form1->Image33, Form1->Image34, Form1->Image35})
            EXPECT_EQ(image->isVisible(), image == c.picture) << image->objectName().toStdString();
    }
}

TEST_F(PlanarPanel, MetricIsAlwaysMicrometres)
{
    Open();
    // The switch converts the texts in the boxes: 10 mils x 25.4 = 254 and 350 x 25.4 = 8890.
    Units(1);
    EXPECT_EQ(QStringList({Form1->Edit89->Text(), Form1->Edit91->Text(), Form1->Edit92->Text()}),
              QStringList({"254", "254", "8890"}));
    for (TEdit* unit : {Form1->Edit96, Form1->Edit97, Form1->Edit98, Form1->Edit101}) EXPECT_EQ(unit->Text(), "um");
    EXPECT_EQ(Results(), QStringList({"4318.000", "0.3462", "248.5936"}));
    User::Click(Form6->CheckBox3);
    EXPECT_EQ(Form1->Edit92->Text(), "8890") << "the micrometre option plays no part";
    // The digits of the mils defaults, now meant as micrometres. The ratio has no unit and stays,
    // while the inductance shrinks with the size: 248.5936 / 25.4 = 9.7871.
    for (auto [box, text] : {std::pair{Form1->Edit89, "10"}, {Form1->Edit91, "10"}, {Form1->Edit92, "350"}})
        User::TypeAndEnter(box, text);
    EXPECT_EQ(Results(), QStringList({"170.000", "0.3462", "9.7871"}));
    Units(0);
    // 350 / 25.4 = 13.7795, shown with two decimals.
    EXPECT_EQ(Form1->Edit92->Text(), "13.78");
    EXPECT_EQ(Form1->Edit101->Text(), "mils");
}

TEST_F(PlanarPanel, TurnsThatLeaveNoInnerDiameter)
{
    Open();
    // The turns take 180 mils, so this outer size leaves exactly 0: the limit itself already gives
    // the message. The results are still written, with the ratio (180 - 0) / (180 + 0) = 1.
    User::TypeAndEnter(Form1->Edit92, "180");
    EXPECT_EQ(TakeMessages(), QStringList({"Inner diameter too small"}));
    EXPECT_EQ(Form1->Edit94->Text(), "0.000");
    EXPECT_EQ(Form1->Edit93->Text(), "1.0000");
}

// The separator is the program's decimal mode, while the width may be typed with the other one.
// Results and metric width are expected in the mode's own separator.
struct SeparatorCase {
    const char* name;
    const char* separator;
    const char* width;
    QStringList results;
    const char* metricWidth;
};

class PlanarSeparators : public ProgramTest, public testing::WithParamInterface<SeparatorCase> {};

// Either separator is read in either mode, in the calculation and in the unit switch.
TEST_P(PlanarSeparators, WidthWithAFraction)
{
    const SeparatorCase c = GetParam();
    StartProgram(c.separator);
    User::ChooseMenu(QStringLiteral("PlanarInductors1"));
    User::TypeAndEnter(Form1->Edit89, c.width);
    // The extra half mil of width raises what the turns take from 180 to 185: 350 - 185 = 165 and
    // 185 / 515 = 0.3592.
    EXPECT_EQ(Results(), c.results);
    User::ClickRadioItem(Form1->RadioGroup6, 1);
    // 10.5 x 25.4 = 266.7, so the unit switch has read the fraction too.
    EXPECT_EQ(Form1->Edit89->Text(), c.metricWidth);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    PlanarPanel, PlanarSeparators,
    testing::Values(SeparatorCase{"PointModeComma", ".", "10,5", {"165.000", "0.3592", "241.7518"}, "266.7"},
                    SeparatorCase{"PointModePoint", ".", "10.5", {"165.000", "0.3592", "241.7518"}, "266.7"},
                    SeparatorCase{"CommaModeComma", ",", "10,5", {"165,000", "0,3592", "241,7518"}, "266,7"},
                    SeparatorCase{"CommaModePoint", ",", "10.5", {"165,000", "0,3592", "241,7518"}, "266,7"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PlanarPanel, DecimalCommaDefaults)
{
    Open(",");
    EXPECT_EQ(Results(), QStringList({"170,000", "0,3462", "248,5936"}));
}

TEST_F(PlanarPanel, MalformedInputKeepsTheResults)
{
    Open();
    // Two separators, both kinds mixed, letters, and nothing at all.
    for (const char* text : {"1,2,3", "1.2,3", "abc", ""}) {
        User::TypeAndEnter(Form1->Edit89, text);
        // One error per text is expected, so taking the errors has to empty the list for the next
        // pass.
        EXPECT_EQ(TakeErrors(),
                  QStringList({QStringLiteral("'%1' is not a valid floating point value for Double type").arg(text)}));
        EXPECT_EQ(Results(), QStringList({"170.000", "0.3462", "248.5936"}));
    }
}

TEST_F(PlanarPanel, EnterKeysAndReferenceButton)
{
    Open();
    for (TEdit* box : {Form1->Edit88, Form1->Edit89, Form1->Edit91, Form1->Edit92}) {
        // Entering a box's own text again must solve exactly once.
        EXPECT_EQ(EnterCycles(box, box->Text()), 1);
        EXPECT_EQ(box->MaxLength(), 8);
    }
    // Read after the loop above, whose solves have already raised the counter.
    const int cycles = Form1->SolveCycles;
    User::Click(Form1->Button15);
    EXPECT_EQ(TakeOpened(), QStringList({PlanarInductancePage}));
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

}  // namespace
