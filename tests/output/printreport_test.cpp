// The text report's lines: pairing on hand-made geometry, collection from small
// widget trees, and the reports of two real calculator panels.
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/calculators.h"
#include "app/form1.h"
#include "fixture.h"
#include "output/pdftext.h"
#include "gui/application.h"
#include "gui/tabcontrol.h"
#include "output/print.h"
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
// The entry as collected inside the group box numbered box.
CtrlEntry In(quintptr box, CtrlEntry e)
{
    e.Box = box;
    return e;
}

// The entry marked by a warning shown apart from the panel.
CtrlEntry Noted(CtrlEntry e, const char* note)
{
    e.Notes << QString::fromUtf8(note);
    return e;
}
// The entry holding the limit such a warning speaks of.
CtrlEntry Limit(CtrlEntry e, const char* note)
{
    e.Limits << QString::fromUtf8(note);
    return e;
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
    // Each limit of "above" and "on the row", one row on each side of it.
    {"caption_above_gap_28_taken", {Caption("Width", 10, 10, 80), Box("10.0", 51, 20)}, {"10,10|Width|10.0"}},
    {"caption_above_gap_29_refused", {Caption("Width", 10, 10, 80), Box("10.0", 52, 20)}, {"52,20||10.0"}},
    {"caption_above_touching_the_value_taken",
     {Caption("Width", 10, 10, 80), Box("10.0", 30, 90)},
     {"10,10|Width|10.0"}},
    {"caption_above_ending_left_of_the_value_refused",
     {Caption("Width", 10, 10, 80), Box("10.0", 30, 91)},
     {"30,91||10.0"}},
    {"row_centres_12_apart_taken", {Caption("Width:", 32, 10), Box("10.0", 16, 100)}, {"32,10|Width:|10.0"}},
    {"row_centres_13_apart_refused", {Caption("Width:", 33, 10), Box("10.0", 16, 100)}, {"16,100||10.0"}},
    {"row_caption_flush_with_the_value_taken",
     {Caption("Width:", 20, 100), Box("10.0", 16, 100)},
     {"20,100|Width:|10.0"}},
    {"row_gap_420_taken", {Caption("Width:", 20, 0), Box("10.0", 16, 470)}, {"20,0|Width:|10.0"}},
    {"row_gap_421_refused", {Caption("Width:", 20, 0), Box("10.0", 16, 471)}, {"16,471||10.0"}},
    {"caption_right_of_the_value_never_pairs", {Caption("Width:", 20, 101), Box("10.0", 16, 100)}, {"16,100||10.0"}},
    {"same_row_beats_closer_caption_above",
     {Caption("Above", 0, 100, 60), Caption("Row:", 20, 0), Box("10.0", 16, 100)},
     {"20,0|Row:|10.0"}},
    // ... unless the row's caption reaches over another value to it, and the caption above heads
    // the value's own column.
    {"column_heading_beats_row_caption_across_a_value",
     {Caption("C2", 41, 100, 24, 16), Box("330", 38, 126, 124), Caption("Total", 12, 276, 200, 16),
      Box("165.0", 30, 276, 200)},
     {"12,276|Total|165.0", "41,100|C2|330"}},
    {"row_caption_across_a_value_kept_without_a_column_heading",
     {Caption("R1", 15, 248, 24, 16), Box("2.5 V", 12, 274, 124), Box("0.02 W", 12, 408, 124)},
     {"15,248|R1|2.5 V 0.02 W"}},
    {"equal_gaps_first_caption_wins",
     {Caption("First:", 20, 40), Caption("Second:", 18, 40), Box("10.0", 16, 100)},
     {"20,40|First:|10.0"}},
    {"unit_box_joins_its_value",
     {Caption("Width:", 20, 0), Box("12.5", 16, 400), Box("N/A", 16, 480, 40)},
     {"20,0|Width:|12.5 N/A"}},
    {"unit_box_at_110_joins_its_value",
     {Caption("Width:", 20, 0), Box("12.5", 16, 400), Box("mils", 16, 570, 40)},
     {"20,0|Width:|12.5 mils"}},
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
    // Without a caption on its left or above, a value takes the caption right beside it on its row.
    {"caption_beside_at_12_taken",
     {Box("10 mils", 16, 16, 121), Caption("Spoke Width", 19, 149, 120)},
     {"19,149|Spoke Width|10 mils"}},
    {"caption_beside_at_13_refused",
     {Box("10 mils", 16, 16, 121), Caption("Spoke Width", 19, 150, 120)},
     {"16,16||10 mils"}},
    {"caption_beside_starting_inside_the_value_refused",
     {Box("10 mils", 16, 16, 121), Caption("Spoke Width", 19, 136, 120)},
     {"16,16||10 mils"}},
    // A caption above that reaches over the captions beside the values heads those rows and prints alone.
    {"caption_above_a_row_with_captions_beside_heads_it",
     {Caption("Internal Plane Layers", 324, 16, 220, 16), Box("80.00 mils", 340, 16, 121),
      Caption("Outer Diameter", 343, 145, 120, 16), Box("56.00 mils", 364, 16, 121),
      Caption("Inner Diameter", 367, 145, 120, 16), Box("10 mils", 388, 16, 121),
      Caption("Spoke Width", 391, 145, 120, 16)},
     {"324,16|Internal Plane Layers|", "343,145|Outer Diameter|80.00 mils", "367,145|Inner Diameter|56.00 mils",
      "391,145|Spoke Width|10 mils"}},
    {"caption_above_of_the_value_alone_keeps_it",
     {Caption("Width", 10, 10, 60), Box("10.0", 30, 10, 60), Caption("Note", 33, 72, 40)},
     {"10,10|Width|10.0"}},
    {"caption_beside_naming_the_next_value_stays_with_it",
     {Box("1", 16, 10, 60), Caption("Height:", 20, 75, 50), Box("2", 16, 130, 60)},
     {"16,10||1", "20,75|Height:|2"}},
    // A unit box goes with its value's box, captioned or not, and is never printed without it.
    {"unit_box_inside_a_value_without_caption_joins_it",
     {Box("12", 26, 10, 121), Box("mils", 28, 97, 32, 17)},
     {"26,10||12 mils"}},
    {"unit_box_inside_a_blank_box_dropped",
     {Caption("Wattage", 10, 10, 140), Box("", 26, 10, 140), Box("Watts", 28, 96, 46, 17)},
     {}},
    {"unit_box_beside_a_value_without_caption_joins_it",
     {Box("0.2540", 157, 156, 73), Box("mm", 157, 232, 45)},
     {"157,156||0.2540 mm"}},
    {"unit_box_beside_a_blank_box_dropped",
     {Caption("Width:", 20, 0), Box("12.5", 16, 340), Box("", 16, 404), Box("mils", 16, 480, 40)},
     {"20,0|Width:|12.5"}},
    // A caption on the value's row but in another group box is no candidate; the value's own
    // caption just above it is.
    {"caption_of_another_group_never_pairs",
     {Caption("Follow Us", 76, 0, 60), In(1, Caption("Loaded Conductor Temperature", 52, 200, 180)),
      In(1, Caption("142.0F", 68, 200, 165))},
     {"52,200|Loaded Conductor Temperature|142.0F"}},
    {"value_of_another_group_alone", {In(1, Caption("Width:", 20, 10)), In(2, Box("10.0", 16, 100))}, {"16,100||10.0"}},
    {"unit_box_joins_only_its_own_group",
     {In(1, Caption("Width:", 20, 0)), In(1, Box("12.5", 16, 400)), In(2, Box("N/A", 16, 480, 40))},
     {"16,480||N/A", "20,0|Width:|12.5"}},
    // Two group boxes side by side: each one's lines together, the box whose first line comes
    // first in reading order first; the root's own lines are one more group.
    // A warning or attention text is printed as a line of its own and names no value; a caption
    // that merely mentions one is a caption as before.
    {"warning_is_a_line_of_its_own_never_a_caption",
     {Caption("Warning! Too wide", 20, 10, 120), Box("10.0", 16, 140)},
     {"16,140||10.0", "20,10|Warning! Too wide|"}},
    {"warning_above_a_value_names_nothing",
     {Caption("Warning! Aspect ratio exceeded!", 10, 10, 200), Box("1.13", 30, 20)},
     {"10,10|Warning! Aspect ratio exceeded!|", "30,20||1.13"}},
    {"attention_alone_is_printed", {Caption("Attention!", 20, 10, 80)}, {"20,10|Attention!|"}},
    {"caption_only_mentioning_a_warning_dropped", {Caption("No Warning", 20, 10, 80)}, {}},
    // A warning's text goes on in the labels flush with its left edge in the rows right under it:
    // they are printed right after it, before the lines that start lower, with or without digits.
    {"warning_goes_on_in_the_rows_under_it",
     {Caption("Attention!", 268, 300, 256, 16),
      Caption("Please use Stripline Calculator if H1 = H2", 286, 300, 256, 16), Caption("Lo:", 276, 10, 40, 16),
      Box("6.2128 nH/in", 272, 100, 120)},
     {"268,300|Attention!|", "286,300|Please use Stripline Calculator if H1 = H2|", "276,10|Lo:|6.2128 nH/in"}},
    {"warning_goes_on_in_rows_without_digits",
     {Caption("Attention!", 16, 178, 160, 13), Caption("Please use Edge Cpld Int", 32, 178, 160, 13),
      Caption("Sym Calculator if H1 = H2", 48, 178, 160, 13)},
     {"16,178|Attention!|", "32,178|Please use Edge Cpld Int|", "48,178|Sym Calculator if H1 = H2|"}},
    // Each limit, one row on each side of it: 4 pixels under the row before, 4 off the left edge.
    {"warning_row_4_under_taken",
     {Caption("Attention!", 10, 10, 200, 16), Caption("Check the gap", 30, 10, 200, 16), Caption("Gap:", 28, 300, 40),
      Box("5 mils", 24, 350)},
     {"10,10|Attention!|", "30,10|Check the gap|", "28,300|Gap:|5 mils"}},
    {"warning_row_5_under_refused",
     {Caption("Attention!", 10, 10, 200, 16), Caption("Check the gap", 31, 10, 200, 16), Caption("Gap:", 28, 300, 40),
      Box("5 mils", 24, 350)},
     {"10,10|Attention!|", "28,300|Gap:|5 mils"}},
    {"warning_row_4_off_the_edge_taken",
     {Caption("Attention!", 10, 10, 200, 16), Caption("Check the gap", 28, 14, 200, 16)},
     {"10,10|Attention!|", "28,14|Check the gap|"}},
    {"warning_row_5_off_the_edge_refused",
     {Caption("Attention!", 10, 10, 200, 16), Caption("Check the gap", 28, 15, 200, 16)},
     {"10,10|Attention!|"}},
    // A caption naming a value, or another text of the box between, ends the warning.
    {"warning_ends_at_a_values_caption",
     {Caption("Attention!", 10, 10, 100, 16), Caption("Width:", 28, 10, 50, 16), Box("10.0", 26, 100),
      Caption("Check it", 46, 10, 100, 16)},
     {"10,10|Attention!|", "28,10|Width:|10.0"}},
    {"warning_ends_at_text_between",
     {Caption("Attention!", 10, 10, 200, 16), Box("N/A", 20, 150, 60, 10),
      Caption("Check the gap = 0", 30, 10, 200, 16), Caption("Gap:", 28, 300, 40), Box("5 mils", 24, 350)},
     {"10,10|Attention!|", "20,150||N/A", "28,300|Gap:|5 mils", "30,10|Check the gap = 0|"}},
    {"warnings_of_other_boxes_go_on_in_their_own",
     {In(1, Caption("Attention!", 10, 10, 200, 16)), In(2, Caption("Check the gap = 0", 28, 10, 200, 16))},
     {"10,10|Attention!|", "28,10|Check the gap = 0|"}},
    // A warning shown apart from the panel is printed where a value it marks is printed, once,
    // right after the line of its limit, naming no single value.
    {"note_follows_the_line_of_its_limit_once",
     {Caption("Current:", 20, 10), Noted(Box("1.2 A", 16, 100), "WARNING! Hot!"), Caption("Tg:", 50, 10),
      Limit(Box("30", 46, 100), "WARNING! Hot!"), Caption("Via:", 84, 10),
      Noted(Box("2.0 A", 80, 100), "WARNING! Hot!")},
     {"20,10|Current:|1.2 A", "50,10|Tg:|30", "50,10|WARNING! Hot!|", "84,10|Via:|2.0 A"}},
    {"note_of_a_value_without_caption",
     {Noted(Box("1.2 A", 16, 100), "WARNING! Hot!"), Limit(Box("3", 50, 100), "WARNING! Hot!"), Box("4", 84, 100)},
     {"16,100||1.2 A", "50,100||3", "50,100|WARNING! Hot!|", "84,100||4"}},
    {"note_of_a_unit_is_printed_after_its_limit",
     {Caption("Current:", 20, 10), Box("1.2", 16, 100, 121), Noted(Box("Amps", 18, 180, 38, 17), "WARNING! Hot!"),
      Caption("Tg:", 50, 10), Limit(Box("30", 46, 100), "WARNING! Hot!"), Caption("Er:", 84, 10), Box("4.6", 80, 100)},
     {"20,10|Current:|1.2 Amps", "50,10|Tg:|30", "50,10|WARNING! Hot!|", "84,10|Er:|4.6"}},
    {"note_without_its_limit_on_the_page_ends_the_page",
     {In(1, Caption("Current:", 20, 10)), In(1, Noted(Box("1.2 A", 16, 100), "WARNING! Hot!")),
      In(1, Caption("Er:", 84, 10)), In(1, Box("4.6", 80, 100)), In(2, Caption("Width:", 30, 300)),
      In(2, Box("5", 26, 400))},
     {"20,10|Current:|1.2 A", "84,10|Er:|4.6", "30,300|Width:|5", "30,300|WARNING! Hot!|"}},
    {"note_of_a_value_not_printed_is_not_printed",
     {Caption("Current:", 20, 10), Box("", 16, 100, 121), Noted(Box("Amps", 18, 180, 38, 17), "WARNING! Hot!"),
      Caption("Tg:", 50, 10), Limit(Box("30", 46, 100), "WARNING! Hot!")},
     {"50,10|Tg:|30"}},
    {"limit_without_a_marked_value_prints_no_note",
     {Caption("Current:", 20, 10), Box("1.2 A", 16, 100), Caption("Tg:", 50, 10),
      Limit(Box("30", 46, 100), "WARNING! Hot!")},
     {"20,10|Current:|1.2 A", "50,10|Tg:|30"}},
    {"side_by_side_groups_print_one_after_the_other",
     {In(1, Caption("A = 1", 20, 0)), In(2, Caption("B = 2", 30, 300)), In(1, Caption("C = 3", 60, 0)),
      In(2, Caption("D = 4", 70, 300)), Caption("E = 5", 10, 600), Caption("F = 6", 80, 600)},
     {"10,600|E = 5|", "80,600|F = 6|", "20,0|A = 1|", "60,0|C = 3|", "30,300|B = 2|", "70,300|D = 4|"}},
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PairLinesTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairLinesTest, PairsAsOnScreen)
{
    EXPECT_EQ(Texts(FormPrintHelper::PairLines(GetParam().entries)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairLinesTest, ::testing::ValuesIn(kPairCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(PrintReportText, ACaptionHeadingRowsIsMarkedAsAHeading)
{
    // The caption above the captions beside the values heads their rows; a lone caption with a
    // digit or "=" and a value's caption are plain lines.
    const std::vector<CtrlEntry> entries = {Caption("Internal Plane Layers", 324, 16, 220, 16),
                                            Box("80.00 mils", 340, 16, 121),
                                            Caption("Outer Diameter", 343, 145, 120, 16),
                                            Box("56.00 mils", 364, 16, 121),
                                            Caption("Inner Diameter", 367, 145, 120, 16),
                                            Caption("Er = 4.6", 420, 16, 80),
                                            Caption("Width:", 460, 16),
                                            Box("10.0", 456, 100)};
    QStringList headings, plain;
    for (const PrintLine& l : FormPrintHelper::PairLines(entries))
        (l.Heading ? headings : plain) << FormPrintHelper::LineText(l);
    EXPECT_EQ(headings, QStringList{"Internal Plane Layers"});
    EXPECT_EQ(plain,
              QStringList({"Outer Diameter: 80.00 mils", "Inner Diameter: 56.00 mils", "Er = 4.6", "Width: 10.0"}));
}

TEST(PrintReportLayout, AHeadingLineIsPrintedAsTheGroupHeadingsAre)
{
    FormPrintHelper::ReportPage page;
    page.startY = 100;
    page.margin = 10;
    page.width = 1000;
    page.height = 1000;
    page.lineHeight = 20;
    PrintLine heading;
    heading.Group = "Padstack Calculator";
    heading.Label = "External Layers";
    heading.Heading = true;
    PrintLine value = heading;
    value.Label = "Pad Diameter";
    value.Value = "80.00 mils";
    value.Heading = false;
    QStringList items;
    for (const auto& item :
         FormPrintHelper::LayoutReport({heading, value}, page, [](const QString& t) { return int(t.size()); }))
        items << QStringLiteral("%1 %2 %3").arg(item.bold ? "bold" : "plain").arg(item.x).arg(item.text);
    EXPECT_EQ(items, QStringList({"bold 10 Padstack Calculator", "bold 10 External Layers",
                                  "plain 34 Pad Diameter: 80.00 mils"}));
}

TEST(PrintReportText, LooksNumericAndDigits)
{
    for (const char* t : {"4.6", "-3", "+5", ".5", "  7 mils", "-.5", "+INF", "-NAN", "-"})
        EXPECT_TRUE(FormPrintHelper::LooksNumeric(t)) << t;
    // Captions that merely start with a sign are captions.
    for (const char* t : {"Er = 4.6", "", "   ", "N/A", ",5", "+V Value", "+/- Tolerance =", "-V Supply", ".NET"})
        EXPECT_FALSE(FormPrintHelper::LooksNumeric(t)) << t;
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

TEST_F(CollectTest, AGroupIsHeadedWithTheCaptionItShows)
{
    // "&&" shows one "&"; a single "&" marks the key of a mnemonic and is not shown.
    Add<TLabel>(Add<TGroupBox>(root.get(), 10, 10, 400, 60, " Bandwidth && Max &Length "), 10, 24, 60, 13, "A = 1");
    const auto lines = FormPrintHelper::BuildPrintLines((root->show(), QApplication::processEvents(), root.get()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Group, "Bandwidth & Max Length");
}

TEST_F(CollectTest, ATabStripPrintsItsShownPageOnly)
{
    auto* strip = Add<TTabControl>(root.get(), 10, 10, 400, 200);
    strip->SetTabs({"One", "T&wo && more"});
    auto* one = Add<TPanel>(strip, 4, 30, 392, 160);
    Add<TLabel>(one, 10, 14, 60, 13, "Width:");
    Add<TEdit>(one, 100, 10, 60, 21, "10.0");
    auto* two = Add<TPanel>(strip, 4, 30, 392, 160);
    Add<TLabel>(two, 10, 14, 60, 13, "Height:");
    Add<TEdit>(two, 100, 10, 60, 21, "20.0");
    two->Hide();
    EXPECT_EQ(Lines(), QStringList{"54,24|Width:|10.0"});
    // The shown page is headed with its tab's caption as the strip shows it.
    auto groups = [this] {
        QStringList out;
        for (const PrintLine& l : FormPrintHelper::BuildPrintLines(root.get())) out << l.Group;
        return out;
    };
    EXPECT_EQ(groups(), QStringList{"One"});
    one->Hide();
    two->Show();
    strip->SetTabIndex(1);
    EXPECT_EQ(Lines(), QStringList{"54,24|Height:|20.0"});
    EXPECT_EQ(groups(), QStringList{"Two & more"});
}

TEST_F(CollectTest, ACaptionOutsideATabStripNamesNothingOnItsPage)
{
    auto* strip = Add<TTabControl>(root.get(), 100, 10, 300, 200);
    strip->SetTabs({"One"});
    auto* page = Add<TPanel>(strip, 4, 30, 292, 160);
    Add<TEdit>(page, 10, 10, 60, 21, "10.0");
    Add<TLabel>(root.get(), 10, 54, 60, 13, "Width:");
    EXPECT_EQ(Lines(), QStringList{"50,114||10.0"});
}

TEST_F(CollectTest, AUnitBoxFollowsTheBoxItIsDrawnIn)
{
    // The unit box lies inside the value's box; a greyed or hidden value takes its unit with it.
    Add<TLabel>(root.get(), 10, 24, 160, 16, "Annular Ring");
    auto* value = Add<TEdit>(root.get(), 10, 40, 121, 21, "N/A");
    Add<TEdit>(root.get(), 97, 42, 32, 17, "mils")->SetReadOnly(true);
    EXPECT_EQ(Lines(), QStringList{"24,10|Annular Ring|N/A mils"});
    value->SetEnabled(false);
    EXPECT_EQ(Lines(), QStringList{});
    value->SetEnabled(true);
    value->Hide();
    EXPECT_EQ(Lines(), QStringList{});
    value->Show();
    value->SetText("");
    EXPECT_EQ(Lines(), QStringList{});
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

// A panel over the centre of the box at 100, 60 (60 x 21) of the cases below.
TPanel* PanelOverTheBox(TPanel* root)
{
    auto* p = new TPanel(root);
    p->setGeometry(120, 55, 30, 30);
    return p;
}

// Moves the box into a new group box of the given width at 90, 50.
TGroupBox* GroupAroundTheBox(TPanel* root, TEdit* box, int width)
{
    auto* group = new TGroupBox(root);
    group->setGeometry(90, 50, width, 40);
    box->setParent(group);
    box->setGeometry(10, 10, 60, 21);
    box->show();
    return group;
}

TEST_F(CollectTest, AControlOfTheSameWindowAboveABoxHidesIt)
{
    // Later children lie above earlier ones unless raised or lowered; boxes of different
    // containers compare through the containers that share a parent.
    struct Case {
        const char* name;
        std::function<void(TPanel* panel, TEdit* box)> scene;
        bool shown;
    };
    const Case cases[] = {
        {"nothing_above", [](TPanel*, TEdit*) {}, true},
        {"later_panel_over_its_centre", [](TPanel* panel, TEdit*) { PanelOverTheBox(panel); }, false},
        {"later_panel_beside_its_centre",
         [](TPanel* panel, TEdit*) { (new TPanel(panel))->setGeometry(140, 55, 30, 30); }, true},
        {"covering_panel_hidden", [](TPanel* panel, TEdit*) { PanelOverTheBox(panel)->Hide(); }, true},
        {"covering_panel_lowered", [](TPanel* panel, TEdit*) { PanelOverTheBox(panel)->lower(); }, true},
        {"earlier_panel_raised_over_it",
         [](TPanel* panel, TEdit* box) {
             TPanel* p = PanelOverTheBox(panel);
             p->stackUnder(box);
             p->raise();
         },
         false},
        {"picture_over_it", [](TPanel* panel, TEdit*) { (new TImage(panel))->setGeometry(100, 60, 60, 21); }, false},
        {"label_over_it", [](TPanel* panel, TEdit*) { (new TLabel(panel))->setGeometry(100, 60, 60, 21); }, false},
        // A unit box drawn inside the box, over its centre, is part of what the box shows; a box
        // of the same size or larger hides it.
        {"unit_box_inside_over_its_centre",
         [](TPanel* panel, TEdit*) { (new TEdit(panel))->setGeometry(120, 62, 38, 17); }, true},
        {"box_of_the_same_size_over_it",
         [](TPanel* panel, TEdit*) { (new TEdit(panel))->setGeometry(100, 60, 60, 21); }, false},
        {"box_reaching_out_of_it_over_its_centre",
         [](TPanel* panel, TEdit*) { (new TEdit(panel))->setGeometry(120, 62, 60, 17); }, false},
        {"box_in_a_group_under_a_later_group",
         [](TPanel* panel, TEdit* box) {
             GroupAroundTheBox(panel, box, 100);
             (new TGroupBox(panel))->setGeometry(80, 40, 140, 60);
         },
         false},
        {"box_in_a_group_raised_over_a_later_group",
         [](TPanel* panel, TEdit* box) {
             TGroupBox* mine = GroupAroundTheBox(panel, box, 100);
             (new TGroupBox(panel))->setGeometry(80, 40, 140, 60);
             mine->raise();
         },
         true},
        // The box's centre, at 40 in the group, lies just outside a group 40 wide.
        {"box_beyond_its_group_edge", [](TPanel* panel, TEdit* box) { GroupAroundTheBox(panel, box, 40); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root = std::make_unique<TPanel>();
        root->setGeometry(20, 20, 500, 400);
        Add<TLabel>(root.get(), 10, 24, 60, 13, "Width:");
        Add<TEdit>(root.get(), 100, 20, 60, 21, "10.0");
        auto* box = Add<TEdit>(root.get(), 100, 60, 60, 21, "20.0");
        c.scene(root.get(), box);
        const QStringList lines = Lines();
        EXPECT_EQ(lines.contains("24,10|Width:|10.0"), true);
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.endsWith("|20.0"); }),
                  c.shown)
            << lines.join(" / ").toStdString();
    }
}

TEST_F(CollectTest, OtherWindowsAndTheWindowsPlaceOnScreenChangeNothing)
{
    Add<TLabel>(root.get(), 10, 24, 60, 13, "Width:");
    Add<TEdit>(root.get(), 100, 20, 60, 21, "10.0");
    Add<TEdit>(root.get(), 100, 60, 60, 21, "20.0");
    const QStringList alone = Lines();
    ASSERT_EQ(alone, QStringList({"24,10|Width:|10.0", "60,100||20.0"}));

    // A window left over the whole panel, such as a dialog whose frame is still mapped after it
    // closed, and a window of the panel's own over it.
    TPanel cover;
    cover.setGeometry(root->frameGeometry().adjusted(-20, -20, 20, 20));
    cover.show();
    cover.raise();
    auto* owned = new QWidget(root.get(), Qt::Tool);
    owned->setGeometry(QRect(root->mapToGlobal(QPoint(0, 0)), root->size()));
    owned->show();
    QApplication::processEvents();
    EXPECT_EQ(Lines(), alone);

    // Off the screen to the left: what the window shows is still its own.
    root->move(-400, 20);
    QApplication::processEvents();
    EXPECT_EQ(Lines(), alone);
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

TEST_F(CollectTest, AShownWarningIsALineOfItsOwnUnderItsGroup)
{
    auto* group = Add<TGroupBox>(root.get(), 10, 10, 400, 300, "Results");
    Add<TLabel>(group, 10, 24, 60, 13, "Zo:");
    Add<TEdit>(group, 100, 20, 100, 21, "50.1 Ohms");
    auto* warning = Add<TLabel>(group, 10, 50, 300, 13, "Warning! Impedance out of range!");
    auto* memo = Add<TMemo>(group, 10, 80, 250, 56);
    memo->SetLines({"Attention!", "  Check the", "spacing. "});
    // A memo that warns of nothing is not part of the report.
    Add<TMemo>(group, 10, 150, 250, 56)->SetLines({"Size 1", "Size 2"});
    auto grouped = [this] {
        root->show();
        QApplication::processEvents();
        QStringList out;
        for (const PrintLine& l : FormPrintHelper::BuildPrintLines(root.get()))
            out << l.Group + '|' + FormPrintHelper::LineText(l);
        return out;
    };
    EXPECT_EQ(grouped(), QStringList({"Results|Zo: 50.1 Ohms", "Results|Warning! Impedance out of range!",
                                      "Results|Attention! Check the spacing."}));

    // Only what the window shows: hidden, greyed, or under a panel of the same window, it is not printed.
    warning->Hide();
    memo->Hide();
    EXPECT_EQ(grouped(), QStringList{"Results|Zo: 50.1 Ohms"});
    warning->Show();
    memo->Show();
    warning->SetEnabled(false);
    memo->SetEnabled(false);
    EXPECT_EQ(grouped(), QStringList{"Results|Zo: 50.1 Ohms"});
    warning->SetEnabled(true);
    memo->SetEnabled(true);
    auto* cover = Add<TPanel>(group, 0, 45, 400, 100);
    cover->show();
    EXPECT_EQ(grouped(), QStringList{"Results|Zo: 50.1 Ohms"});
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
    Calculator calculator;
    int units;
    bool microns;
};

const PanelCase kPanelCases[] = {
    {"conductor_properties_imperial", Calculator::ConductorProperties, 0, false},
    {"conductor_properties_metric", Calculator::ConductorProperties, 1, false},
    {"conductor_properties_microns", Calculator::ConductorProperties, 1, true},
    {"conductor_impedance_imperial", Calculator::ConductorImpedance, 0, false},
    {"conductor_impedance_metric", Calculator::ConductorImpedance, 1, false},
    {"conductor_impedance_microns", Calculator::ConductorImpedance, 1, true},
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
        Calculator calculator;
        QStringList lines;
    };
    const Case cases[] = {
        {Calculator::ViaProperties, {"Aspect Ratio: " + Form1->Label350->Caption()}},
        {Calculator::DifferentialPairs,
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

// Units as the panels draw them: a read-only box without digits inside another box or just right of it.
QStringList UnitTexts(const QWidget* calculatorBox)
{
    QStringList units;
    for (const TEdit* e : calculatorBox->findChildren<TEdit*>()) {
        const QString text = e->Text().trimmed();
        if (!e->isReadOnly() || text.isEmpty() ||
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        const QRect r = e->geometry();
        for (const TEdit* other : e->parentWidget()->findChildren<TEdit*>(Qt::FindDirectChildrenOnly)) {
            const QRect o = other->geometry();
            const bool inside = other != e && o.contains(r) && o != r;
            const bool beside = std::abs(o.center().y() - r.center().y()) <= 4 && r.left() - o.right() - 1 >= 0 &&
                                r.left() - o.right() - 1 <= 8;
            if (inside || beside) units << text;
        }
    }
    units.removeDuplicates();
    return units;
}

// Lines whose value part is a unit and nothing else.
QStringList LoneUnits(const QStringList& units)
{
    QStringList faults;
    for (const PrintLine& l : FormPrintHelper::BuildPrintLines(Form1->Panel1))
        if (units.contains(l.Value.trimmed())) faults << FormPrintHelper::LineText(l);
    return faults;
}

// The shown calculator's report laid out on one endless page.
std::vector<FormPrintHelper::ReportItem> LaidOutReport()
{
    FormPrintHelper::ReportPage page;
    page.width = 100000;
    page.height = 100000;
    page.lineHeight = 10;
    return FormPrintHelper::LayoutReport(FormPrintHelper::BuildPrintLines(Form1->Panel1), page,
                                         [](const QString& t) { return int(t.size()); });
}

// The bold headings the report prints.
QStringList Headings()
{
    QStringList headings;
    for (const auto& item : LaidOutReport())
        if (item.bold) headings << item.text;
    return headings;
}

// Every caption and value the window shows is printed, under the caption the window shows it under.
class ShownReportTest : public ProgramTest {
protected:
    void Show(Calculator calculator)
    {
        Form1->move(0, 0);
        Form1->SwitchCalculator(calculator, nullptr);
        QApplication::processEvents();
    }
    static QStringList Printed()
    {
        QStringList printed;
        for (const PrintLine& l : FormPrintHelper::BuildPrintLines(Form1->Panel1))
            printed << FormPrintHelper::LineText(l);
        return printed;
    }
};

// text is one of the blank-joined values of the line.
bool AmongValues(const PrintLine& line, const QString& text)
{
    return (QLatin1Char(' ') + line.Value + QLatin1Char(' ')).contains(QLatin1Char(' ') + text + QLatin1Char(' '));
}

TEST_F(ShownReportTest, OhmsLawPrintsTheShownSubCalculatorWhole)
{
    StartProgram();
    Show(Calculator::OhmsLaw);
    TTabControl* strip = Form1->TabControl3;
    const QRect area(strip->mapTo(Form1->Panel1, QPoint(0, 0)), strip->size());
    for (int t = 0; t < strip->Tabs().size(); ++t) {
        User::ChooseTab(strip, t);
        QApplication::processEvents();
        SCOPED_TRACE(strip->Tabs().at(t).toStdString());
        QWidget* page = nullptr;
        for (auto* p : strip->findChildren<TPanel*>(Qt::FindDirectChildrenOnly))
            if (p->isVisibleTo(strip)) page = p;
        ASSERT_NE(page, nullptr);
        const auto lines = FormPrintHelper::BuildPrintLines(Form1->Panel1);
        QStringList report;
        for (const PrintLine& l : lines) report << FormPrintHelper::LineText(l);
        SCOPED_TRACE(report.join('\n').toStdString());

        QStringList captions;
        for (TLabel* l : page->findChildren<TLabel*>())
            if (l->isVisibleTo(page) && !FormPrintHelper::TrimControl(l->Caption()).isEmpty())
                captions << FormPrintHelper::TrimControl(l->Caption());
        EXPECT_FALSE(captions.isEmpty());
        // The strip's lines are the shown page's captions, each of them, and nothing of a hidden page.
        QStringList printedCaptions;
        for (const PrintLine& l : lines)
            if (area.contains(l.Left, l.Top)) printedCaptions << l.Label;
        printedCaptions.sort();
        captions.sort();
        EXPECT_EQ(printedCaptions, captions);
        int values = 0;
        for (TEdit* e : page->findChildren<TEdit*>()) {
            const QString text = e->Text().trimmed();
            if (!e->isVisibleTo(page) || text.isEmpty()) continue;
            ++values;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const PrintLine& l) { return !l.Label.isEmpty() && AmongValues(l, text); }))
                << e->objectName().toStdString() << " " << text.toStdString();
        }
        EXPECT_GE(values, 2);
    }

    const struct {
        int tab;
        QStringList lines;
    } cases[] = {
        {0,
         {"+V Value: 12 Volts", "LED Voltage Drop: 2 Volts", "LED Current: 10 mA", "Resistor Value: 1000.0 Ohms",
          "Resistor Power Dissipation: 0.1000 Watts"}},
        {1, {"Voltage: 5 Volts", "R1: 330 Ohms", "R2: 330 Ohms", "R1: 2.5000 V 0.0189 W", "R2: 2.5000 V 0.0189 W"}},
    };
    for (const auto& c : cases) {
        User::ChooseTab(strip, c.tab);
        QApplication::processEvents();
        const QStringList printed = Printed();
        for (const QString& line : c.lines)
            EXPECT_TRUE(printed.contains(line)) << line.toStdString() << "\n" << printed.join('\n').toStdString();
    }
}

// The values whose caption stands directly above them, flush with their left edge, that the report
// prints under another caption (or none).
QStringList ValuesUnderAnotherColumn()
{
    std::vector<CtrlEntry> entries;
    FormPrintHelper::CollectControls(Form1->Panel1, 0, 0, QString(), Form1->Panel1, entries);
    const auto lines = FormPrintHelper::BuildPrintLines(Form1->Panel1);
    auto isValue = [](const CtrlEntry& e) { return e.IsEdit || FormPrintHelper::LooksNumeric(e.Text); };
    QStringList faults;
    for (const CtrlEntry& v : entries) {
        const QString text = FormPrintHelper::TrimControl(v.Text);
        if (!isValue(v) || text.isEmpty()) continue;
        const CtrlEntry* own = nullptr;
        for (const CtrlEntry& c : entries) {
            if (isValue(c) || c.Box != v.Box) continue;
            if (std::abs(c.Left - v.Left) <= 4 && c.Top + c.Height <= v.Top && v.Top - (c.Top + c.Height) <= 28)
                own = &c;
        }
        if (!own) continue;
        const bool underOwn = std::any_of(lines.begin(), lines.end(), [&](const PrintLine& l) {
            return l.Top == own->Top && l.Left == own->Left && l.Label == own->Text && AmongValues(l, text);
        });
        // A caption above that heads the whole row prints alone, and the value goes with the caption
        // right of it on its row.
        const bool headsTheRow = std::any_of(lines.begin(), lines.end(), [&](const PrintLine& l) {
            return l.Top == own->Top && l.Left == own->Left && l.Label == own->Text && l.Value.isEmpty();
        });
        const bool underCaptionBeside = std::any_of(lines.begin(), lines.end(), [&](const PrintLine& l) {
            return AmongValues(l, text) && std::any_of(entries.begin(), entries.end(), [&](const CtrlEntry& c) {
                       return !isValue(c) && c.Text == l.Label && c.Top == l.Top && c.Left == l.Left &&
                              c.Left >= v.Left + v.Width &&
                              std::abs((c.Top + c.Height / 2) - (v.Top + v.Height / 2)) <= 12;
                   });
        });
        if (!underOwn && !(headsTheRow && underCaptionBeside)) faults << text + " (under " + own->Text + ")";
    }
    return faults;
}

TEST_F(ShownReportTest, NoValueTakesTheCaptionOfAnotherColumnOnAnyTabOrMode)
{
    StartProgram();
    for (int n = 0; n < TForm1::CalculatorCount; ++n) {
        Show(*CalculatorAt(n));
        const std::string calculator = Form1->TabControl1->Tabs().at(n).toStdString();
        const QStringList units = UnitTexts(Form1->CalculatorBox(*CalculatorAt(n)));
        auto check = [&](const std::string& mode) {
            const QStringList faults = ValuesUnderAnotherColumn();
            EXPECT_TRUE(faults.isEmpty()) << calculator << " " << mode << ": " << faults.join(", ").toStdString();
            // A unit is printed with its value only.
            const QStringList alone = LoneUnits(units);
            EXPECT_TRUE(alone.isEmpty()) << calculator << " " << mode << ": " << alone.join(", ").toStdString();
        };
        check("as started");
        // Each item of each shown choice (units, sub-types, the calculator's own), one at a time.
        for (TRadioGroup* g : Form1->Panel1->findChildren<TRadioGroup*>()) {
            if (!g->isVisible() || !g->isEnabled()) continue;
            const int saved = g->ItemIndex();
            for (int i = 0; i < g->Items().size(); ++i) {
                if (!g->Button(i)->isEnabled()) continue;
                User::ClickRadioItem(g, i);
                QApplication::processEvents();
                check(g->objectName().toStdString() + " " + std::to_string(i));
            }
            if (saved >= 0) User::ClickRadioItem(g, saved);
        }
        for (TTabControl* strip : Form1->CalculatorBox(*CalculatorAt(n))->findChildren<TTabControl*>()) {
            for (int t = 0; t < strip->Tabs().size(); ++t) {
                User::ChooseTab(strip, t);
                QApplication::processEvents();
                check(strip->Tabs().at(t).toStdString());
                // The page's lines are headed with its tab, so alike pages cannot be mistaken.
                EXPECT_TRUE(Headings().contains(AccessibleCaption(strip->Tabs().at(t))))
                    << calculator << " " << strip->Tabs().at(t).toStdString() << ": "
                    << Headings().join(" / ").toStdString();
            }
            User::ChooseTab(strip, 0);
        }
    }
}

TEST_F(ShownReportTest, PpmXtalAndBandwidthPrintAsShown)
{
    StartProgram();
    Show(Calculator::PpmXtal);
    QStringList printed = Printed();
    for (const char* line : {"Load Capacitance: 10 pF", "Stray Capacitance: 3 pF", "Based on C1-C2: 10.00 pF",
                             "C1 Value: 14 pF", "Rule of Thumb: 14.00 pF", "C2 Value: 14 pF"})
        EXPECT_TRUE(printed.contains(line)) << line << "\n" << printed.join('\n').toStdString();

    // The heading as the frame shows it, as the page header shows the tab's caption.
    Show(Calculator::Bandwidth);
    const QStringList headings = Headings();
    EXPECT_TRUE(headings.contains("Bandwidth & Max Conductor Length")) << headings.join(" / ").toStdString();
    EXPECT_EQ(FormPrintHelper::SectionName(Form1->TabControl1), "Bandwidth & Max Conductor Length");
}

struct PadstackCase {
    const char* name;
    int units;
    bool microns;
    const char* unit;
};

void PrintTo(const PadstackCase& c, std::ostream* os) { *os << c.name; }

class PadstackReportTest : public ProgramTest, public ::testing::WithParamInterface<PadstackCase> {
protected:
    static QStringList Printed()
    {
        QStringList printed;
        for (const PrintLine& l : FormPrintHelper::BuildPrintLines(Form1->Panel1))
            printed << FormPrintHelper::LineText(l);
        return printed;
    }
};

TEST_P(PadstackReportTest, EveryResultIsNamedAndUnitsGoWithTheirValues)
{
    StartProgram();
    const PadstackCase& c = GetParam();
    Form1->move(0, 0);
    Form1->SwitchCalculator(Calculator::Padstack, nullptr);
    Form6->CheckBox3->SetChecked(c.microns);
    User::ClickRadioItem(Form1->RadioGroup6, c.units);
    User::ClickRadioItem(Form1->RadioGroup14, 0);  // Thru-Hole Pad
    QApplication::processEvents();
    const QString unit = QString::fromUtf8(c.unit);

    // Each result under the caption the window shows on its right; the captions above head their rows.
    const QStringList expected = {"External Layers",
                                  "Pad Diameter: " + Form1->Edit36->Text(),
                                  "Internal Signal Layers",
                                  "Pad Diameter: " + Form1->Edit37->Text(),
                                  "Internal Plane Layers",
                                  "Outer Diameter: " + Form1->Edit38->Text(),
                                  "Inner Diameter: " + Form1->Edit39->Text(),
                                  "Spoke Width: " + Form1->Edit40->Text()};
    for (const TEdit* result : {Form1->Edit36, Form1->Edit37, Form1->Edit38, Form1->Edit39, Form1->Edit40})
        EXPECT_TRUE(result->Text().endsWith(' ' + unit)) << result->Text().toStdString();
    QStringList printed = Printed();
    const qsizetype first = printed.indexOf(expected.first());
    ASSERT_GE(first, 0) << printed.join('\n').toStdString();
    EXPECT_EQ(printed.mid(first, expected.size()), expected);
    // The captions over the rows are marked as headings, and print as the report's other headings do.
    const QStringList rowHeadings = {"External Layers", "Internal Signal Layers", "Internal Plane Layers"};
    QStringList marked;
    for (const PrintLine& l : FormPrintHelper::BuildPrintLines(Form1->Panel1))
        if (l.Heading) marked << FormPrintHelper::LineText(l);
    EXPECT_EQ(marked, rowHeadings);
    const QStringList bold = Headings();
    for (const QString& heading : rowHeadings)
        EXPECT_TRUE(bold.contains(heading)) << heading.toStdString() << ": " << bold.join(" / ").toStdString();
    EXPECT_TRUE(printed.contains("Hole Diameter: " + Form1->Edit33->Text() + ' ' + unit))
        << printed.join('\n').toStdString();

    // Non-plated: the annular ring and isolation boxes are greyed out, and their units go with them.
    User::ClickRadioItem(Form1->RadioGroup7, 1);
    QApplication::processEvents();
    ASSERT_FALSE(Form1->Edit34->isEnabled());
    printed = Printed();
    EXPECT_TRUE(printed.contains("Hole Diameter: " + Form1->Edit33->Text() + ' ' + unit))
        << printed.join('\n').toStdString();
    for (const QString& line : printed) {
        EXPECT_FALSE(line.startsWith("Annular Ring") || line.startsWith("Isolation Width")) << line.toStdString();
        EXPECT_FALSE(line.endsWith(": " + unit)) << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Units, PadstackReportTest,
                         ::testing::Values(PadstackCase{"imperial", 0, false, "mils"},
                                           PadstackCase{"metric", 1, false, "mm"},
                                           PadstackCase{"microns", 1, true, "um"}),
                         [](const auto& param) { return std::string(param.param.name); });

// A warning the window shows is printed whole under the heading of the box it lies in: its label
// with the labels that continue it, or the status bar's warning right after the material's Tg on
// the pages whose results it marks; inputs without the warning print no such line.
struct WarningPage {
    const char* name;
    const char* menuItem;
    LengthUnit unit;
    void (*warn)();   // the user's inputs that make the window warn
    void (*sound)();  // ... and inputs that clear the warning again
    bool (*shown)();  // the window shows the warning
    const char* heading;
    const char* result;                // a result line of the page
    std::vector<const char*> warning;  // the warning's printed lines, one right after the other
    const char* before;                // the line printed right before them (a status bar warning's: the material's Tg)
};

void PrintTo(const WarningPage& c, std::ostream* os) { *os << c.name; }

// The material limit typed into the Tg box, and the window's next tick, which compares it.
void TypeTgAndTick(const char* tg)
{
    User::TypeAndEnter(Form1->Edit66, tg);
    Form1->Timer1Timer(Form1->Timer1);
}

// The sub-type of the shown calculator with this caption.
void ChooseSubtype(const char* caption)
{
    const int item = Form1->RadioGroup3->Items().indexOf(QString::fromUtf8(caption));
    ASSERT_GE(item, 0) << caption;
    User::ClickRadioItem(Form1->RadioGroup3, item);
}

// A conductor run carrying the load current: the loaded conductor temperature the clock compares.
void RunConductorWithLoad(const char* amps)
{
    User::ChooseMenu("ConductorProperties1");
    User::TypeAndEnter(Form1->Edit69, amps);
    User::ChooseMenu("ViaProperties1");
    Form1->Timer1Timer(Form1->Timer1);
}

// Ohm's Law's attenuator pages, and the least attenuation between the impedances.
constexpr int kPiAttenuator = 3;
constexpr int kTAttenuator = 4;

const char kTemperatureWarning[] = "WARNING! Material temperature exceeded!";

const WarningPage kWarningPages[] = {
    {"via_aspect_ratio",
     "ViaProperties1",
     LengthUnit::Millimetres,
     [] {
         // The internal pad and plane opening, shown on a multilayer via, kept wider than the hole
         // the microvia gets.
         User::ClickRadioItem(Form1->RadioGroup3, 1);
         User::TypeInto(Form1->Edit5, "2.000");
         User::TypeAndEnter(Form1->Edit4, "1.500");
         User::ClickRadioItem(Form1->RadioGroup3, 2);  // Microvia
         User::TypeInto(Form1->Edit3, "1.102");
         User::TypeAndEnter(Form1->Edit6, "1.241");
     },
     [] { User::TypeAndEnter(Form1->Edit6, "1.000"); },
     [] { return Form1->Label402->isVisible(); },
     "Via Characteristics",
     "Aspect Ratio: 1.13:1",
     {"Warning! Maximum via aspect ratio exceeded!"},
     nullptr},
    {"padstack_bga_conductor",
     "Padstacks1",
     LengthUnit::Mils,
     [] {
         User::ClickRadioItem(Form1->RadioGroup14, 3);  // Conductor / Pad BGA
         User::TypeInto(Form1->Edit33, "33");
         User::TypeInto(Form1->Edit34, "26");
         User::TypeAndEnter(Form1->Edit35, "6");
     },
     [] { User::TypeAndEnter(Form1->Edit35, "2"); },
     [] { return Form1->Memo5->isVisible(); },
     "Padstack Calculator",
     "Maximum Conductor Width: -5.000 mils",
     {"Warning! Calculated maximum conductor width is below zero."},
     nullptr},
    {"padstack_pad_below_the_annular_ring",
     "Padstacks1",
     LengthUnit::Mils,
     [] {
         User::ClickRadioItem(Form1->RadioGroup14, 4);
         User::TypeAndEnter(Form1->Edit33, "80");
     },
     [] { User::TypeAndEnter(Form1->Edit33, "100"); },
     [] { return Form1->Memo3->isVisible(); },
     "Padstack Calculator",
     "Maximum Pad Diameter: 30.00 mils",
     {"Warning! Calculated maximum pad diameter is smaller than the minimum annular ring x2 + hole diameter."},
     nullptr},
    {"pi_attenuator_below_the_least_attenuation",
     "OhmsLaw1",
     LengthUnit::Mils,
     [] {
         User::ChooseTab(Form1->TabControl3, kPiAttenuator);
         User::TypeInto(Form1->Edit288, "7");
         User::TypeInto(Form1->Edit281, "30");
         User::TypeAndEnter(Form1->Edit282, "65");
     },
     [] { User::TypeAndEnter(Form1->Edit288, "8.14"); },
     [] { return Form1->Label406->isVisible(); },
     "PI Atten",
     "R2: -450.58 Ohms",
     {"Warning! Attenuation below the 8.14 dB minimum for these impedances!"},
     nullptr},
    {"t_attenuator_below_the_least_attenuation",
     "OhmsLaw1",
     LengthUnit::Mils,
     [] {
         User::ChooseTab(Form1->TabControl3, kTAttenuator);
         User::TypeInto(Form1->Edit290, "5");
         User::TypeInto(Form1->Edit292, "35");
         User::TypeAndEnter(Form1->Edit294, "80");
     },
     [] { User::TypeAndEnter(Form1->Edit290, "8.46"); },
     [] { return Form1->Label407->isVisible(); },
     "T Atten",
     "R1: -19.66 Ohms",
     {"Warning! Attenuation below the 8.46 dB minimum for these impedances!"},
     nullptr},
    // Two heights alike: the information panel's three rows say which calculator to use.
    {"edge_coupled_internal_asymmetric_pair_with_equal_heights",
     "DifferentialPairs1",
     LengthUnit::Mils,
     [] {
         ChooseSubtype("Edge Cpld Int Asym");
         User::TypeInto(Form1->Edit27, "15");
         User::TypeAndEnter(Form1->Edit32, "15");
     },
     [] { User::TypeAndEnter(Form1->Edit32, "16"); },
     [] { return Form1->Label106->isVisible(); },
     "Information",
     "Zdifferential: 83.067 Ohms",
     {"Attention!", "Please use Edge Cpld Int", "Sym Calculator if H1 = H2"},
     nullptr},
    // The two rows of the notice come before the results that start lower on the panel (Lo).
    {"asymmetric_stripline_with_equal_heights",
     "RFImpedances1",
     LengthUnit::Mils,
     [] {
         ChooseSubtype("Stripline Asym");
         User::TypeInto(Form1->Edit68, "10");
         User::TypeAndEnter(Form1->Edit74, "10");
     },
     [] { User::TypeAndEnter(Form1->Edit74, "11"); },
     [] { return Form1->Label188->isVisible(); },
     "Conductor Impedance",
     "Lo: 6.2128 nH/in",
     {"Attention!", "Please use Stripline Calculator if H1 = H2"},
     "Co: 5.3180 pF/in"},
    // The status bar's warning, on the pages whose box it paints red, after the material's limit.
    // The conductor's own limit in degrees F is the one of the tick before its solve: a second
    // Enter brings it up to the limit typed.
    {"conductor_current_above_the_material_limit",
     "ConductorProperties1",
     LengthUnit::Mils,
     [] { TypeTgAndTick("30"); },
     [] {
         TypeTgAndTick("130");
         TypeTgAndTick("130");
     },
     [] { return Form1->StatusBar1->PanelText(1) == kTemperatureWarning; },
     "Substrate Options",
     "Conductor Current: 3.7232 Amps",
     {kTemperatureWarning},
     "Tg (°C): 30"},
    {"via_current_above_the_material_limit",
     "ViaProperties1",
     LengthUnit::Mils,
     [] { TypeTgAndTick("30"); },
     [] { TypeTgAndTick("130"); },
     [] { return Form1->StatusBar1->PanelText(1) == kTemperatureWarning; },
     "Substrate Options",
     "Via Current: 1.9785 Amps",
     {kTemperatureWarning},
     "Tg (°C): 30"},
    // The stub page shows its Er Effective in the box the warning paints; the warning is not about it.
    {"via_stub_length_above_the_material_limit",
     "ViaProperties1",
     LengthUnit::Millimetres,
     [] {
         User::ClickRadioItem(Form1->RadioGroup5, 1);  // Via Stub Length
         TypeTgAndTick("30");
     },
     [] { TypeTgAndTick("130"); },
     [] { return Form1->StatusBar1->PanelText(1) == kTemperatureWarning; },
     "Substrate Options",
     "Er Effective: 7.626",
     {kTemperatureWarning},
     "Tg (°C): 30"},
    // The via under its limit, the last conductor run over it: the page warns all the same.
    {"via_page_after_a_conductor_run_above_the_material_limit",
     "ViaProperties1",
     LengthUnit::Mils,
     [] {
         Form1->Timer1Timer(Form1->Timer1);
         RunConductorWithLoad("30");
     },
     [] { RunConductorWithLoad("0"); },
     [] { return Form1->StatusBar1->PanelText(1) == kTemperatureWarning; },
     "Substrate Options",
     "Via Temperature: 107.6F",
     {kTemperatureWarning},
     "Tg (°C): 130"},
};

class PrintedPageTest : public ProgramTest {
protected:
    // The shown calculator printed as a user prints it, the text report to a PDF file on a page
    // wide enough for every line: each printed text as "bold|text" or "plain|text", in the order
    // of the page.
    QStringList Page()
    {
        QTemporaryDir out;
        QPrinter& printer = Form1->ProgramPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A3));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFileName(out.filePath("report.pdf"));
        dialogs->answers.push_back(FormPrintHelper::kTextReportButton);
        dialogs->printAnswers.push_back(PrintDialogOutcome::Confirmed);
        const QString section = Form1->TabControl1->Tabs().at(Form1->TabControl1->TabIndex());
        User::Click(Form1->Button2);
        ExpectOnlyMessages({"Print: " + section + "\nChoose how to print \"" + section +
                            "\". Only this section is printed, not the others."});
        QStringList page;
        for (const PdfText& t : PdfTextItems(ReadFile(out.filePath("report.pdf"))))
            page << (t.bold ? "bold|" : "plain|") + t.text;
        return page;
    }
    // The heading printed last before the line.
    static QString HeadingOf(const QStringList& page, const QString& line)
    {
        for (qsizetype i = page.indexOf(line); i >= 0; --i)
            if (page[i].startsWith("bold|")) return page[i].mid(5);
        return QString();
    }
};

class WarningReportTest : public PrintedPageTest, public ::testing::WithParamInterface<WarningPage> {};

TEST_P(WarningReportTest, TheWarningIsPrintedWholeUnderItsHeading)
{
    const WarningPage& c = GetParam();
    StartOn(c.menuItem, ".", c.unit);
    // The test's own ticks only: the window's timer would race them.
    Form1->Timer1->SetEnabled(false);
    Form1->move(0, 0);
    c.warn();
    ExpectOnlyMessages();
    QApplication::processEvents();
    ASSERT_TRUE(c.shown());
    QStringList warning;
    for (const char* line : c.warning) warning << "plain|" + QString::fromUtf8(line);
    const QString result = "plain|" + QString::fromUtf8(c.result);
    QStringList page = Page();
    SCOPED_TRACE(page.join('\n').toStdString());
    ASSERT_TRUE(page.contains(result));
    // Each line of the warning once, all of them one after the other.
    for (const QString& line : warning) EXPECT_EQ(page.count(line), 1) << line.toStdString();
    const qsizetype at = page.indexOf(warning.first());
    ASSERT_GE(at, 0);
    EXPECT_EQ(page.mid(at, warning.size()), warning);
    EXPECT_EQ(HeadingOf(page, warning.first()), QString::fromUtf8(c.heading));
    if (c.before) {
        EXPECT_EQ(page.value(at - 1), "plain|" + QString::fromUtf8(c.before));
    }
    EXPECT_FALSE(page.value(at - 1).startsWith("plain|Er Effective"));

    c.sound();
    ExpectOnlyMessages();
    QApplication::processEvents();
    ASSERT_FALSE(c.shown());
    page = Page();
    SCOPED_TRACE(page.join('\n').toStdString());
    const QString caption = result.section(':', 0, 0) + ':';
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const QString& l) { return l.startsWith(caption); }))
        << "the result is still printed";
    for (const QString& line : warning) EXPECT_FALSE(page.contains(line)) << line.toStdString();
    EXPECT_FALSE(std::any_of(page.begin(), page.end(), [](const QString& l) {
        return l.startsWith("plain|Warning", Qt::CaseInsensitive) || l.startsWith("plain|Attention");
    }));
}

INSTANTIATE_TEST_SUITE_P(Pages, WarningReportTest, ::testing::ValuesIn(kWarningPages),
                         [](const auto& c) { return std::string(c.param.name); });

// The status bar's warning marks the currents: a page without one says nothing of it.
TEST_F(WarningReportTest, TheStatusBarWarningStaysOffPagesItMarksNothingOn)
{
    StartOn("ConductorProperties1");
    Form1->Timer1->SetEnabled(false);
    Form1->move(0, 0);
    TypeTgAndTick("30");
    ExpectOnlyMessages();
    ASSERT_EQ(Form1->StatusBar1->PanelText(1), kTemperatureWarning);
    const QString warning = QStringLiteral("plain|") + kTemperatureWarning;
    EXPECT_EQ(Page().count(warning), 1);
    for (const char* item : {"OhmsLaw1", "DifferentialPairs1", "Padstacks1"}) {
        SCOPED_TRACE(item);
        User::ChooseMenu(item);
        ExpectOnlyMessages();
        Form1->Timer1Timer(Form1->Timer1);
        ASSERT_EQ(Form1->StatusBar1->PanelText(1), kTemperatureWarning);
        const QStringList page = Page();
        EXPECT_FALSE(page.contains(warning)) << page.join('\n').toStdString();
    }
}

// The pair calculator's notice of equal heights borrows the via count's caption. However the
// notice is left, the via page prints that caption with its count and the aspect ratio alone,
// and the caption lies where a fresh start puts it.
struct NoticeUnit {
    const char* name;
    LengthUnit unit;
    const char* height;       // H1 and H2 alike
    const char* otherHeight;  // an H2 that clears the notice
};

struct NoticeExit {
    const char* name;
    void (*leave)(const NoticeUnit& u);
};

void PrintTo(const NoticeUnit& u, std::ostream* os) { *os << u.name; }
void PrintTo(const NoticeExit& e, std::ostream* os) { *os << e.name; }

const NoticeUnit kNoticeUnits[] = {
    {"mils", LengthUnit::Mils, "15", "16"},
    {"mm", LengthUnit::Millimetres, "0.381", "0.406"},
};

const NoticeExit kNoticeExits[] = {
    {"second_height_changed",
     [](const NoticeUnit& u) {
         User::TypeAndEnter(Form1->Edit32, u.otherHeight);
         User::ChooseMenu("ViaProperties1");
     }},
    {"sub_type_changed",
     [](const NoticeUnit&) {
         ChooseSubtype("Edge Cpld Int Sym");
         User::ChooseMenu("ViaProperties1");
     }},
    {"via_properties_chosen", [](const NoticeUnit&) { User::ChooseMenu("ViaProperties1"); }},
    {"through_another_calculator",
     [](const NoticeUnit&) {
         User::ChooseMenu("OhmsLaw1");
         User::ChooseMenu("ViaProperties1");
     }},
};

class ViaPageAfterPairNoticeTest : public PrintedPageTest,
                                   public ::testing::WithParamInterface<std::tuple<NoticeExit, NoticeUnit>> {};

TEST_P(ViaPageAfterPairNoticeTest, TheViaCountKeepsItsCaption)
{
    const auto& [exit, unit] = GetParam();
    StartOn("ViaProperties1", ".", unit.unit);
    Form1->Timer1->SetEnabled(false);
    Form1->move(0, 0);
    Form1->Timer1Timer(Form1->Timer1);
    const QRect fresh = Form1->Label284->geometry();

    User::ChooseMenu("DifferentialPairs1");
    ChooseSubtype("Edge Cpld Int Asym");
    User::TypeInto(Form1->Edit27, unit.height);
    User::TypeAndEnter(Form1->Edit32, unit.height);
    ASSERT_TRUE(Form1->Label284->isVisible());
    ASSERT_EQ(Form1->Label284->Caption(), "Sym Calculator if H1 = H2");
    EXPECT_EQ(Page().count("plain|Sym Calculator if H1 = H2"), 1);

    exit.leave(unit);
    ExpectOnlyMessages();
    QApplication::processEvents();
    ASSERT_EQ(Form1->Label284->Caption(), "Via Count:");
    ASSERT_EQ(Form1->Edit227->Text(), "10");
    // As the window shows them: the caption, the count and the thermal resistance per via on one
    // row, the aspect ratio on its own.
    const QString viaCount = "plain|Via Count: 10 " + Form1->Label285->Caption();
    const QString ratio = "plain|Aspect Ratio: " + Form1->Label350->Caption();
    const QStringList page = Page();
    SCOPED_TRACE(page.join('\n').toStdString());
    EXPECT_EQ(page.count(viaCount), 1);
    EXPECT_EQ(page.count(ratio), 1);
    EXPECT_EQ(page.filter("Aspect Ratio").size(), 1);
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    EXPECT_EQ(text(Form1->Label284->geometry()), text(fresh));
}

INSTANTIATE_TEST_SUITE_P(Exits, ViaPageAfterPairNoticeTest,
                         ::testing::Combine(::testing::ValuesIn(kNoticeExits), ::testing::ValuesIn(kNoticeUnits)),
                         [](const auto& c) {
                             return std::string(std::get<0>(c.param).name) + "_" + std::get<1>(c.param).name;
                         });

TEST_F(ShownReportTest, ConversionDistancesPrintWithTheirUnits)
{
    StartProgram();
    Show(Calculator::Conversions);
    const QStringList printed = Printed();
    for (const char* line : {"0.2540 mm", "0.0100 in", "254.0000 um", "Input: 10 mils"})
        EXPECT_TRUE(printed.contains(line)) << line << "\n" << printed.join('\n').toStdString();
    for (const char* unit : {"mm", "in", "um", "mils"}) EXPECT_FALSE(printed.contains(unit)) << unit;
}

// Each caption names values of its own group box only, and each box's lines come together.
class GroupedReportTest : public ProgramTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    QStringList Printed()
    {
        QStringList printed;
        for (const PrintLine& l : FormPrintHelper::BuildPrintLines(Form1->Panel1))
            printed << FormPrintHelper::LineText(l);
        return printed;
    }
    void Show(Calculator calculator)
    {
        const PanelCase& c = GetParam();
        Form1->SwitchCalculator(calculator, nullptr);
        Form6->CheckBox3->SetChecked(c.microns);
        User::ClickRadioItem(Form1->RadioGroup6, c.units);
        QApplication::processEvents();
    }
};

// True when text is the blank-joined texts of some of the values.
bool JoinedFrom(const QString& text, const QStringList& values)
{
    if (text.isEmpty()) return true;
    for (const QString& v : values)
        if (text == v || (text.startsWith(v + ' ') && JoinedFrom(text.mid(v.size() + 1), values))) return true;
    return false;
}

TEST_P(GroupedReportTest, CaptionsNameValuesOfTheirOwnGroupOnEveryTab)
{
    StartProgram();
    for (int n = 0; n < TForm1::CalculatorCount; ++n) {
        Show(*CalculatorAt(n));
        SCOPED_TRACE(n);
        std::vector<CtrlEntry> entries;
        FormPrintHelper::CollectControls(Form1->Panel1, 0, 0, QString(), Form1->Panel1, entries);
        const auto lines = FormPrintHelper::BuildPrintLines(Form1->Panel1);
        std::vector<quintptr> boxesSeen;
        for (const PrintLine& l : lines) {
            SCOPED_TRACE(FormPrintHelper::LineText(l).toStdString());
            // The caption and every value of the line sit in the same group box.
            if (!l.Label.isEmpty()) {
                const auto caption = std::find_if(entries.begin(), entries.end(), [&](const CtrlEntry& e) {
                    return !e.IsEdit && e.Text == l.Label && e.Top == l.Top && e.Left == l.Left;
                });
                ASSERT_NE(caption, entries.end());
                EXPECT_EQ(caption->Box, l.Box);
                QStringList values;
                for (const CtrlEntry& e : entries)
                    if (e.Box == caption->Box && (e.IsEdit || FormPrintHelper::LooksNumeric(e.Text)))
                        values << FormPrintHelper::TrimControl(e.Text);
                EXPECT_TRUE(JoinedFrom(l.Value, values)) << values.join(" / ").toStdString();
            }
            // A box's lines are never interrupted by another box's.
            if (boxesSeen.empty() || boxesSeen.back() != l.Box) {
                EXPECT_EQ(std::count(boxesSeen.begin(), boxesSeen.end(), l.Box), 0) << "box printed in two places";
                boxesSeen.push_back(l.Box);
            }
        }
    }
}

TEST_P(GroupedReportTest, InformationValuesStayWithTheirOwnCaptions)
{
    StartProgram();
    const PanelCase& c = GetParam();
    const bool metric = c.units == 1;

    Show(Calculator::ConductorProperties);
    QStringList printed = Printed();
    EXPECT_TRUE(printed.contains("Loaded Conductor Temperature: " + Form1->Label320->Caption()))
        << printed.join('\n').toStdString();
    EXPECT_FALSE(std::any_of(printed.begin(), printed.end(), [](const QString& l) { return l.contains("Follow"); }));
    // The heading of the calculator's box is printed once, before all of its lines.
    FormPrintHelper::ReportPage page;
    page.width = 100000;
    page.height = 100000;
    page.lineHeight = 10;
    int headings = 0;
    for (const auto& item : FormPrintHelper::LayoutReport(FormPrintHelper::BuildPrintLines(Form1->Panel1), page,
                                                          [](const QString& t) { return int(t.size()); }))
        headings += item.bold && item.text == "Conductor Characteristics";
    EXPECT_EQ(headings, 1);

    Show(Calculator::ViaProperties);
    printed = Printed();
    // The current density alone on its row; the thermal resistance per via with the via count.
    EXPECT_TRUE(printed.contains(metric ? "J: 88.74 A/mm2" : "J: 0.0573 A/mil2")) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed.contains("Via Count: 10 17.9 °C/W per via")) << printed.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, GroupedReportTest,
                         ::testing::Values(PanelCase{"imperial", {}, 0, false}, PanelCase{"metric", {}, 1, false},
                                           PanelCase{"microns", {}, 1, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// The print dialog's stand-in leaves a window over the whole main window, as a window manager may
// still show a closed dialog's frame there while the report is built.
class CoveringPrintDialogs : public ScriptedDialogService {
public:
    PrintDialogOutcome PrintDialog(QPrinter& printer) override
    {
        const PrintDialogOutcome outcome = ScriptedDialogService::PrintDialog(printer);
        if (cover) {
            cover->setGeometry(Form1->frameGeometry().adjusted(-10, -10, 10, 10));
            cover->show();
            cover->raise();
            QApplication::processEvents();
        }
        return outcome;
    }
    QWidget* cover = nullptr;
};

class LeftOverWindowReportTest : public ProgramTest {};

TEST_F(LeftOverWindowReportTest, TheReportIsTheSameUnderAWindowLeftOverThePanel)
{
    StartProgram();
    auto service = std::make_unique<CoveringPrintDialogs>();
    CoveringPrintDialogs* covering = service.get();
    auto saved = Application->SetDialogs(std::move(service));
    QTemporaryDir out;
    QPrinter& printer = Form1->ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    TPanel cover;
    // The printed file without its creation time.
    auto print = [&](const QString& name, bool covered) {
        cover.hide();
        covering->cover = covered ? &cover : nullptr;
        printer.setOutputFileName(out.filePath(name));
        covering->answers.push_back(FormPrintHelper::kTextReportButton);
        covering->printAnswers.push_back(PrintDialogOutcome::Confirmed);
        Form1->Button2->Click();
        QFile f(out.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)")));
    };
    for (Calculator n : {Calculator::DifferentialPairs, Calculator::ConductorProperties, Calculator::ViaProperties}) {
        SCOPED_TRACE(RowOf(n).menuItem);
        Form1->SwitchCalculator(n, nullptr);
        // The temperature limits a solve uses come from the Tg the status clock last read: a tick,
        // a solve and a tick settle the status bar's warning, so no tick between the two prints
        // changes the page.
        Form1->Timer1Timer(Form1->Timer1);
        Form1->Solve(nullptr);
        Form1->Timer1Timer(Form1->Timer1);
        QApplication::processEvents();
        const auto plain = FormPrintHelper::BuildPrintLines(Form1->Panel1);
        const QString alone = print("alone.pdf", false);
        const QString covered = print("covered.pdf", true);
        EXPECT_TRUE(cover.isVisible());
        EXPECT_TRUE(alone.startsWith("%PDF"));
        EXPECT_EQ(covered, alone) << "the printed report changed under the window";
        const auto lines = FormPrintHelper::BuildPrintLines(Form1->Panel1);
        EXPECT_GT(plain.size(), 20u);
        ASSERT_EQ(lines.size(), plain.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(FormPrintHelper::LineText(lines[i]), FormPrintHelper::LineText(plain[i]));
    }
    EXPECT_TRUE(covering->Texts(DialogKind::Message).isEmpty());
    Application->SetDialogs(std::move(saved));
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelReportTest, ::testing::ValuesIn(kPanelCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
