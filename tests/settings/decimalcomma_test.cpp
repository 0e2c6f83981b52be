// Decimal-comma mode: decided from the user's separator at start-up.
#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "settings/decimalcomma.h"

#include <limits>

namespace {

using DecimalCommaTest = ProgramTest;

TEST_F(DecimalCommaTest, SeparatorDecidesTheModeAndTheCrosstalkEr)
{
    struct Case {
        QString separator, label165, crosstalkEr;
        bool on, off;
    };
    // Label165 tells the modes apart: "0" for point, "1" for comma, and its own name while neither
    // is decided, when both mode queries are false. Of "::" just one colon reaches the number,
    // giving "4:6", and an empty separator leaves the point.
    const Case cases[] = {
        {".", "0", "4.6", false, true},
        {",", "1", "4,6", true, false},
        // Any other separator: the number in the user's own form, which the solves can read.
        {" ", "Label165", "4 6", false, false},
        {"::", "Label165", "4:6", false, false},
        {"", "Label165", "4.6", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("separator '" + c.separator + "'").toStdString());
        StartProgram(c.separator);
        ExpectOnlyMessages();
        EXPECT_EQ(Form1->Label165->Caption(), c.label165);
        EXPECT_EQ(Form12->Edit7->Text(), c.crosstalkEr);
        EXPECT_EQ(DecimalCommaOn(), c.on);
        EXPECT_EQ(DecimalCommaOff(), c.off);
        Restart();
    }
}

// In "2.50 Sq.mils" the number's point comes first and the unit's second, so turning the first
// alone gives "2,50 Sq.mils". Text without a point, such as "N/A", passes unchanged, and Twin
// picks its second spelling in comma mode.
TEST_F(DecimalCommaTest, ResultTextTurnsOnlyTheFirstPoint)
{
    StartProgram(",");
    EXPECT_EQ(FormatResult("%.2f mils", 1.5), "1,50 mils");
    EXPECT_EQ(FormatResult("%.2f Sq.mils", 2.5), "2,50 Sq.mils");
    EXPECT_EQ(ResultText("N/A"), "N/A");
    EXPECT_EQ(Twin("4.6", "4,6"), "4,6");
}

TEST_F(DecimalCommaTest, OnlyTheNumbersPointTurnsIntoAComma)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* format;
        double value;
        const char *comma, *point;
    };
    // Where the number has no point, the first one in the text belongs to the unit: 12 under
    // "%.0f" must stay "12 Sq.mils", not become "12 Sq,mils". Infinity and NaN raise the same
    // case.
    const Case cases[] = {
        {"%.2f Sq.mils", inf, "+INF Sq.mils", "+INF Sq.mils"}, {"%.2f Sq.mils", -inf, "-INF Sq.mils", "-INF Sq.mils"},
        {"%.4f Sq.mm", nan, "+NAN Sq.mm", "+NAN Sq.mm"},       {"%.0f Sq.mils", 12, "12 Sq.mils", "12 Sq.mils"},
        {"%.2f Sq.um", 1.25, "1,25 Sq.um", "1.25 Sq.um"},      {"%.1f Warning!", 0.5, "0,5 Warning!", "0.5 Warning!"},
    };
    for (const QString& sep : {QString(","), QString(".")}) {
        StartProgram(sep);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.format << " of " << c.value << " with " << sep.toStdString());
            EXPECT_EQ(FormatResult(c.format, c.value), sep == "," ? c.comma : c.point);
        }
        Restart();
    }
}

TEST_F(DecimalCommaTest, NonFiniteFusingCrossSectionKeepsItsUnit)
{
    StartProgram(",");
    User::ChooseMenu("FuseCurrent1");
    // 1e308 still fits in a double, so the infinity arises in the calculation, not in reading the
    // input; it also has no decimal point that comma mode could refuse.
    User::TypeAndEnter(Form1->Edit140, "1e308");
    EXPECT_EQ(Form1->Edit159->Text(), "+INF Sq.mils");
}

// A space separator leaves the mode undecided: results keep the point, and Twin returns its first
// spelling, even though DecimalText writes "4 6" under the same separator.
TEST_F(DecimalCommaTest, PointAndUndecidedModesShowResultsWithAPoint)
{
    for (const QString& sep : {QString("."), QString(" ")}) {
        StartProgram(sep);
        ExpectOnlyMessages();
        EXPECT_EQ(FormatResult("%.2f mils", 1.5), "1.50 mils");
        EXPECT_EQ(FormatResult("%.2f Sq.mils", 2.5), "2.50 Sq.mils");
        EXPECT_EQ(Twin("4.6", "4,6"), "4.6");
        Restart();
    }
}

// A number spelled once with a point, written in each mode's own form, its digits as spelled.
TEST_F(DecimalCommaTest, DecimalTextWritesTheOneSpellingInTheUsersForm)
{
    struct Case {
        const char* separator;
        const char *fr4, *ro3003, *whole;
    };
    // "3.0" must keep its zero, which a round trip through a number could drop. The last separator
    // takes more than one byte in UTF-8, hence the fromUtf8 calls.
    const Case cases[] = {
        {".", "4.6", "3.0", "62"},
        {",", "4,6", "3,0", "62"},
        {" ", "4 6", "3 0", "62"},
        {"\u066b", "4\u066b6", "3\u066b0", "62"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        StartProgram(QString::fromUtf8(c.separator));
        ExpectOnlyMessages();
        EXPECT_EQ(DecimalText("4.6"), QString::fromUtf8(c.fr4));
        EXPECT_EQ(DecimalText("3.0"), QString::fromUtf8(c.ro3003));
        EXPECT_EQ(DecimalText("62"), QString::fromUtf8(c.whole));
        // Compared exactly: the text read back must give the same double as the literal 4.6.
        EXPECT_EQ(StrToFloat(DecimalText("4.6")), 4.6) << "the user's conversion reads it back";
        Restart();
    }
}

}  // namespace
