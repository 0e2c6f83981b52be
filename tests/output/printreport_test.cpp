// The text report's lines: pairing on hand-made geometry, collection from small
// widget trees, and the reports of two real calculator panels.
#include <QApplication>
#include <QTest>

#include "app/form1.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/printreport.h"
#include "settings/options.h"

namespace {

using FormPrintHelper::CtrlEntry;
using FormPrintHelper::PrintLine;

CtrlEntry Caption(const char* text, int top, int left, int width = 50, int height = 13)
{
    return {top, left, width, height, QString::fromUtf8(text), QString(), false};
}
CtrlEntry Box(const char* text, int top, int left, int width = 60, int height = 21)
{
    return {top, left, width, height, QString::fromUtf8(text), QString(), true};
}

// Each line as "top,left|label|value".
QStringList Texts(const std::vector<PrintLine>& lines)
{
    QStringList out;
    for (const PrintLine& l : lines) out << QStringLiteral("%1,%2|%3|%4").arg(l.Top).arg(l.Left).arg(l.Label, l.Value);
    return out;
}

struct PairCase {
    const char* name;
    std::vector<CtrlEntry> entries;
    QStringList lines;
};

const PairCase kPairCases[] = {
    {"caption_and_value_on_one_row", {Caption("Width:", 20, 10), Box("10.0", 16, 100)}, {"20,10|Width:|10.0"}},
    {"caption_above_within_28", {Caption("Width", 10, 10, 80), Box("10.0", 30, 20)}, {"10,10|Width|10.0"}},
    {"caption_above_too_far", {Caption("Width", 10, 10, 80), Box("10.0", 60, 20)}, {"60,20||10.0"}},
    {"far_caption_with_equals_printed_alone",
     {Caption("Er = 4.6", 10, 10, 80), Box("10.0", 60, 20)},
     {"10,10|Er = 4.6|", "60,20||10.0"}},
    {"row_gap_420_taken", {Caption("Width:", 20, 0), Box("10.0", 16, 470)}, {"20,0|Width:|10.0"}},
    {"row_gap_421_refused", {Caption("Width:", 20, 0), Box("10.0", 16, 471)}, {"16,471||10.0"}},
    {"caption_right_of_the_value_never_pairs", {Caption("Width:", 20, 101), Box("10.0", 16, 100)}, {"16,100||10.0"}},
    {"same_row_beats_closer_caption_above",
     {Caption("Above", 0, 100, 60), Caption("Row:", 20, 0), Box("10.0", 16, 100)},
     {"20,0|Row:|10.0"}},
    {"equal_gaps_first_caption_wins",
     {Caption("First:", 20, 40), Caption("Second:", 18, 40), Box("10.0", 16, 100)},
     {"20,40|First:|10.0"}},
    {"unit_box_joins_its_value",
     {Caption("Width:", 20, 0), Box("12.5", 16, 400), Box("N/A", 16, 480, 40)},
     {"20,0|Width:|12.5 N/A"}},
    {"unit_box_further_than_110_stays_alone",
     {Caption("Width:", 20, 0), Box("12.5", 16, 400), Box("mils", 16, 571, 40)},
     {"16,571||mils", "20,0|Width:|12.5"}},
    {"box_with_a_digit_never_joins_as_unit",
     {Caption("Width:", 20, 0), Box("12.5", 16, 400), Box("5", 16, 480, 40)},
     {"16,480||5", "20,0|Width:|12.5"}},
    {"numeric_labels_are_values",
     {Caption("Er", 20, 10, 20), Caption("4.6", 20, 40, 30), Caption("-3", 60, 40, 30), Caption("+5", 100, 40, 30),
      Caption(".5", 140, 40, 30)},
     {"20,10|Er|4.6", "60,40||-3", "100,40||+5", "140,40||.5"}},
    {"lone_caption_without_digit_dropped", {Caption("Inputs", 20, 10)}, {}},
    {"empty_and_blank_boxes_dropped", {Caption("Width:", 20, 10), Box("", 16, 100), Box("  ", 50, 100)}, {}},
    {"reading_order_top_then_left",
     {Caption("B = 1", 22, 10), Caption("A = 2", 20, 300)},
     {"20,300|A = 2|", "22,10|B = 1|"}},
    {"values_of_one_caption_by_left",
     {Caption("Size:", 20, 10), Box("N/A", 16, 200, 40), Box("3", 16, 100)},
     {"20,10|Size:|3 N/A"}},
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PairLinesTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairLinesTest, PairsAsOnScreen)
{
    EXPECT_EQ(Texts(FormPrintHelper::PairLines(GetParam().entries)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairLinesTest, ::testing::ValuesIn(kPairCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintReportText, LooksNumericAndDigits)
{
    for (const char* t : {"4.6", "-3", "+5", ".5", "  7 mils"}) EXPECT_TRUE(FormPrintHelper::LooksNumeric(t)) << t;
    for (const char* t : {"Er = 4.6", "", "   ", "N/A", ",5"}) EXPECT_FALSE(FormPrintHelper::LooksNumeric(t)) << t;
    EXPECT_TRUE(FormPrintHelper::HasDigitOrEquals("Er ="));
    EXPECT_FALSE(FormPrintHelper::HasDigitOrEquals("Inputs"));
}

TEST(PrintReportText, LineTextDropsTheCaptionsEnding)
{
    struct Case {
        const char *label, *value, *text;
    };
    for (const Case& c :
         {Case{"Width:", "10.0", "Width: 10.0"}, Case{"Er = ", "4.6", "Er: 4.6"}, Case{"Zo:=", "50", "Zo: 50"},
          Case{"Total:", "", "Total:"}, Case{"Er =", "", "Er ="}, Case{"", "12.5", "12.5"}}) {
        PrintLine l;
        l.Label = QString::fromUtf8(c.label);
        l.Value = QString::fromUtf8(c.value);
        EXPECT_EQ(FormPrintHelper::LineText(l), c.text);
    }
}

// ---- Collection from a widget tree ------------------------------------------

class CollectTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        root = std::make_unique<TPanel>();
        root->setGeometry(20, 20, 500, 400);
    }
    void TearDown() override
    {
        root.reset();
        WidgetTest::TearDown();
    }
    template <class T>
    T* Add(QWidget* parent, int left, int top, int width, int height, const char* text = "")
    {
        auto* w = new T(parent);
        w->setGeometry(left, top, width, height);
        if constexpr (std::is_same_v<T, TLabel>) w->SetCaption(QString::fromUtf8(text));
        if constexpr (std::is_same_v<T, TEdit>) w->SetText(QString::fromUtf8(text));
        if constexpr (std::is_same_v<T, TGroupBox>) w->setTitle(QString::fromUtf8(text));
        return w;
    }
    QStringList Lines()
    {
        root->show();
        QApplication::processEvents();
        return Texts(FormPrintHelper::BuildPrintLines(root.get()));
    }
    std::unique_ptr<TPanel> root;
};

TEST_F(CollectTest, GroupBoxesNameTheirLinesAndOffsetsAccumulate)
{
    auto* outer = Add<TGroupBox>(root.get(), 10, 10, 400, 300, "  Inputs ");
    Add<TLabel>(outer, 10, 24, 60, 13, "Width:");
    Add<TEdit>(outer, 100, 20, 60, 21, "10.0");
    auto* inner = Add<TGroupBox>(outer, 10, 100, 300, 100, " Results ");
    Add<TLabel>(inner, 10, 24, 60, 13, "Zo:");
    Add<TEdit>(inner, 100, 20, 100, 21, "50.1 Ohms");
    const auto lines = FormPrintHelper::BuildPrintLines((root->show(), QApplication::processEvents(), root.get()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Group, "Inputs");
    EXPECT_EQ(lines[0].Top, 34);
    EXPECT_EQ(lines[0].Left, 20);
    EXPECT_EQ(lines[1].Group, "Results") << "a nested group replaces the outer one";
    EXPECT_EQ(lines[1].Top, 134);
    EXPECT_EQ(FormPrintHelper::LineText(lines[1]), "Zo: 50.1 Ohms");
}

TEST_F(CollectTest, HiddenDisabledAndOtherControlsAreLeftOut)
{
    Add<TLabel>(root.get(), 10, 24, 60, 13, "Shown:");
    Add<TEdit>(root.get(), 100, 20, 60, 21, "1");
    Add<TEdit>(root.get(), 100, 60, 60, 21, "2")->Hide();
    Add<TEdit>(root.get(), 100, 100, 60, 21, "3")->SetEnabled(false);
    auto* off = Add<TGroupBox>(root.get(), 10, 140, 300, 60, "Off");
    Add<TEdit>(off, 100, 20, 60, 21, "4");
    off->SetEnabled(false);
    auto* group = Add<TRadioGroup>(root.get(), 10, 220, 200, 60);
    group->SetItems({"7", "8"});
    auto* list = Add<TComboBox>(root.get(), 10, 300, 100, 21);
    list->SetItems({"9"});
    EXPECT_EQ(Lines(), QStringList{"24,10|Shown:|1"});
}

TEST_F(CollectTest, ABoxOffTheScreenOrCoveredIsLeftOut)
{
    Add<TLabel>(root.get(), 10, 24, 60, 13, "Width:");
    Add<TEdit>(root.get(), 100, 20, 60, 21, "10.0");
    Add<TEdit>(root.get(), 100, 60, 60, 21, "20.0");
    root->show();
    QApplication::processEvents();
    EXPECT_EQ(Lines().size(), 2);

    // Another window over the second box's centre.
    TPanel cover;
    const QPoint at = root->mapToGlobal(QPoint(110, 60));
    cover.setGeometry(at.x(), at.y(), 60, 30);
    cover.show();
    cover.raise();
    QApplication::processEvents();
    EXPECT_EQ(Lines(), QStringList{"24,10|Width:|10.0"});
    cover.hide();

    // Off the screen to the left.
    root->move(-400, 20);
    QApplication::processEvents();
    EXPECT_EQ(Lines(), QStringList{});
}

TEST_F(CollectTest, ALabelUnderAnotherLabelIsStillOnScreen)
{
    // Labels have no window of their own: one lying over another's centre hides nothing from the
    // window system, as on the information panel where wide captions run under their values.
    Add<TLabel>(root.get(), 10, 24, 200, 13, "Aspect Ratio = ");
    Add<TLabel>(root.get(), 90, 24, 60, 13, "6.20:1");
    auto* group = Add<TGroupBox>(root.get(), 10, 100, 300, 100, "Information");
    Add<TLabel>(group, 10, 24, 200, 13, "Lsat = ");
    Add<TLabel>(group, 80, 24, 120, 13, "3289.27 mils");
    EXPECT_EQ(Lines(), QStringList({"24,10|Aspect Ratio =|6.20:1", "124,20|Lsat =|3289.27 mils"}));
}

TEST_F(CollectTest, LabelsOfAContainerComeBeforeThoseOfItsGroups)
{
    // Both captions are 40 pixels left of the box; the one placed directly in the root is collected first.
    auto* group = Add<TGroupBox>(root.get(), 0, 0, 90, 60, "Group");
    Add<TLabel>(group, 10, 24, 50, 13, "Inner:");
    Add<TEdit>(root.get(), 100, 20, 60, 21, "10.0");
    Add<TLabel>(root.get(), 10, 25, 50, 13, "Outer:");
    EXPECT_EQ(Lines(), QStringList{"25,10|Outer:|10.0"});
}

TEST_F(CollectTest, AnEmptyPanelHasNoLines)
{
    Add<TButton>(root.get(), 10, 10, 80, 25);
    Add<TImage>(root.get(), 10, 50, 80, 25);
    EXPECT_EQ(Lines(), QStringList{});
}

// ---- The reports of real calculator panels ------------------------------------

struct PanelCase {
    const char* name;
    int calculator;
    int units;
    bool microns;
};

const PanelCase kPanelCases[] = {
    {"conductor_properties_imperial", TForm1::ConductorProperties, 0, false},
    {"conductor_properties_metric", TForm1::ConductorProperties, 1, false},
    {"conductor_properties_microns", TForm1::ConductorProperties, 1, true},
    {"conductor_impedance_imperial", TForm1::ConductorImpedance, 0, false},
    {"conductor_impedance_metric", TForm1::ConductorImpedance, 1, false},
    {"conductor_impedance_microns", TForm1::ConductorImpedance, 1, true},
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class PanelReportTest : public ProgramTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelReportTest, EveryShownBoxIsPrintedWithACaption)
{
    StartProgram();
    const PanelCase& c = GetParam();
    Form1->SwitchCalculator(c.calculator, nullptr);
    if (c.microns) Form6->CheckBox3->SetChecked(true);
    User::ClickRadioItem(Form1->RadioGroup6, c.units);
    // The calculator's side of the window on the test screen.
    Form1->move(0, 0);
    QApplication::processEvents();

    const auto lines = FormPrintHelper::BuildPrintLines(Form1->Panel1);
    TGroupBox* box = Form1->CalculatorBox(c.calculator);
    int checked = 0;
    for (TEdit* e : box->findChildren<TEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->Text().trimmed().isEmpty()) continue;
        const QString text = e->Text().trimmed();
        SCOPED_TRACE(e->objectName().toStdString() + " " + text.toStdString());
        const bool captioned = std::any_of(lines.begin(), lines.end(), [&](const PrintLine& l) {
            return !l.Label.isEmpty() && l.Value.split(QLatin1Char(' ')).join(QLatin1Char(' ')).contains(text);
        });
        EXPECT_TRUE(captioned);
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

// The information panel's wide captions run under their values; each value keeps its caption.
class InformationPanelReportTest : public ProgramTest {};

TEST_F(InformationPanelReportTest, ValuesKeepTheirCaptions)
{
    StartProgram();
    Form1->move(0, 0);
    struct Case {
        int calculator;
        QStringList lines;
    };
    const Case cases[] = {
        {TForm1::ViaProperties, {"Aspect Ratio: " + Form1->Label350->Caption()}},
        {TForm1::DifferentialPairs,
         {"Total Copper Thickness: 2.10 mils", "W/H: 0.667", "S/H: 0.333", "Lsat: 3289.27 mils"}},
    };
    for (const Case& c : cases) {
        Form1->SwitchCalculator(c.calculator, nullptr);
        QApplication::processEvents();
        QStringList printed;
        for (const PrintLine& l : FormPrintHelper::BuildPrintLines(Form1->Panel1))
            printed << FormPrintHelper::LineText(l);
        for (const QString& line : c.lines)
            EXPECT_TRUE(printed.contains(line)) << line.toStdString() << "\n" << printed.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelReportTest, ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
