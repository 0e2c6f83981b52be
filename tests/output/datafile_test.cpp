// The data file's reader and writer, on the seed files of the fuzz target and
// on small hand-made files.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/calculatorid.h"
#include "fixture.h"
#include "gui/numconv.h"
#include "output/datafile.h"

namespace {

// Exercises the data file functions from raw bytes through decoded lines to a record or a refusal,
// and back to bytes. Many tests decode a seed, replace one or two lines, write the list out and
// read it again, so that the replaced lines alone decide the outcome. Positions in those lists
// count from zero, as do the line numbers in the refusals. Number conversion depends on the global
// FormatSettings, so the fixture sets a decimal point before and after each test.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override { FormatSettings.DecimalSeparator = QLatin1Char('.'); }
    // Runs even when a failed ASSERT leaves the test body early, so a decimal comma set by one
    // test cannot reach the next.
    void TearDown() override { FormatSettings.DecimalSeparator = QLatin1Char('.'); }
};

// A case is either accepted, with a positive line count, or refused, with a count of 0. The error
// text is compared only for a refusal; an accepted file must give an empty error whatever this
// field holds.
struct SeedCase {
    const char* name;
    const char* file;
    int lines;          // lines of the record; 0 when refused
    const char* error;  // the refusal's text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SeedCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class DataFileSeeds : public DataFileTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(DataFileSeeds, ReadsOrRefusesWithItsMessage)
{
    const SeedCase& c = GetParam();
    const datafile::ReadResult r = datafile::Read(Seed(c.file));
    if (c.lines > 0) {
        // Has to be an ASSERT: the next line dereferences the record, which a refusal leaves
        // empty.
        ASSERT_TRUE(r.record) << r.error.toStdString();
        EXPECT_EQ(static_cast<int>(r.record->values.size()), c.lines);
        EXPECT_TRUE(r.error.isEmpty());
    } else {
        EXPECT_FALSE(r.record);
        EXPECT_EQ(r.error.toStdString(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, DataFileSeeds,
    ::testing::Values(
        SeedCase{"ConductorImpedance", "impedance.qui", 21, ""},
        SeedCase{"ConductorPropertiesManualCopper", "conductor.qui", 28, ""},
        SeedCase{"DifferentialPairs", "diffpair.qui", 27, ""}, SeedCase{"ViaProperties", "via.qui", 27, ""},
        SeedCase{"LineFeedsOnly", "conductor-lf.qui", 28, ""},
        SeedCase{"CarriageReturnsOnly", "conductor-cr.qui", 28, ""}, SeedCase{"CommaValues", "comma.qui", 21, ""},
        SeedCase{"CalculatorWithoutBlock", "bandwidth.qui", 12, ""},
        SeedCase{"TruncatedReadsEmptyLines", "truncated.qui", 0, "Line 10: \"\" is not a number."},
        SeedCase{"MagicPlusOne", "magic-plus-one.qui", 0, "Not a valid QWIRV file!"},
        SeedCase{"LettersFirst", "letters.qui", 0, "'abc' is not a valid floating point value for Double type"},
        SeedCase{"EmptyFile", "empty.qui", 0, "'' is not a valid floating point value for Double type"},
        SeedCase{"IndexNotWhole", "index-letters.qui", 0, "Line 14: \"abc\" is not a whole number."},
        SeedCase{"NumberBelowTheCalculators", "calculator-minus-1.qui", 0, "Line 2: \"-1\" names no calculator."},
        SeedCase{"SubstrateOutsideList", "substrate-46.qui", 0, "Line 14: \"46\" is not an item of its list."},
        SeedCase{"ProtocolOutsideList", "protocol-18.qui", 0, "Line 15: \"18\" is not an item of its list."},
        SeedCase{"LimitNotANumber", "limit-letters.qui", 0, "Line 10: \"x\" is not a number."}),
    [](const ::testing::TestParamInfo<SeedCase>& c) { return std::string(c.param.name); });

TEST_F(DataFileTest, LineEndingsAllReadAlike)
{
    // The blank line in the middle counts, but a terminator at the very end adds no further empty
    // line, so "c" and "c\r\n" end the list alike. A CR followed by LF is one break; taken as two
    // it would double the empty lines.
    const QStringList expected = {"a", "", "b", "c"};
    EXPECT_EQ(datafile::DecodeLines("a\r\n\r\nb\r\nc\r\n"), expected);
    EXPECT_EQ(datafile::DecodeLines("a\n\nb\nc"), expected);
    EXPECT_EQ(datafile::DecodeLines("a\r\rb\rc\r"), expected);
}

TEST_F(DataFileTest, FirstLineDecidesAloneWhetherTheFileIsOneAndRefusesAsTheWholeRead)
{
    // The second case holds the right number on its second line and is still refused, as only the
    // first line counts. 5157495257 converts but is one too high, so it gets the other message
    // than text that does not convert.
    const std::pair<const char*, const char*> cases[] = {
        {"", "'' is not a valid floating point value for Double type"},
        {"\n5157495256\n", "'' is not a valid floating point value for Double type"},
        {"\n\n\n", "'' is not a valid floating point value for Double type"},
        {"x\nx\nx\n", "'x' is not a valid floating point value for Double type"},
        {"abc\rdef", "'abc' is not a valid floating point value for Double type"},
        {"5157495257\r\n", "Not a valid QWIRV file!"},
        {"5157495256", ""},
        {"5157495256\r\nabc\r\n", ""},
        {"5157495256\rabc", ""},
    };
    for (const auto& [text, error] : cases) {
        const QByteArray bytes(text);
        EXPECT_EQ(datafile::FirstLineRefusal(datafile::DecodeText(bytes)).toStdString(), error) << text;
        // Where the first line passes, Read is not compared: it goes on to the later lines and may
        // refuse one of those, such as the "abc" after the valid number.
        if (*error) {
            EXPECT_EQ(datafile::Read(bytes).error.toStdString(), error) << text;
        }
    }
}

TEST_F(DataFileTest, SplitStopsAtItsLimitAndTheReaderNeedsNoLinePastTheLongestLayout)
{
    // Mixed breaks: CR LF ends "a", the lone CR after it ends an empty line, and LF ends "b",
    // which gives four lines. With a limit of 2 the rest is dropped, not joined to the last piece.
    const QString text = "a\r\n\rb\nc";
    EXPECT_EQ(datafile::SplitLines(text, 2), (QStringList{"a", ""}));
    EXPECT_EQ(datafile::SplitLines(text, 4), (QStringList{"a", "", "b", "c"}));
    EXPECT_EQ(datafile::SplitLines(text, 9), datafile::SplitLines(text));
    EXPECT_EQ(datafile::SplitLines("a\n", 1), QStringList{"a"});

    for (int number = 0; number < CalculatorCount; ++number)
        for (const bool manual : {false, true})
            EXPECT_LE(static_cast<qsizetype>(datafile::Layout(number, manual).size()), datafile::MostLines()) << number;
    EXPECT_EQ(datafile::MostLines(), 28);

    // Lines past the layout are never looked at: a file with many more reads as without them.
    QByteArray bytes = Seed("conductor.qui");
    // The conductor seed fills the longest layout, 28 lines, so whatever is appended to it falls
    // past the last line that is read.
    const datafile::ReadResult alone = datafile::Read(bytes);
    ASSERT_TRUE(alone.record);
    for (int i = 0; i < 10000; ++i) bytes += "x\r\n";
    const datafile::ReadResult longer = datafile::Read(bytes);
    ASSERT_TRUE(longer.record) << longer.error.toStdString();
    // The loop below indexes both records by the first one's size, so the sizes must agree before
    // it starts.
    ASSERT_EQ(longer.record->values.size(), alone.record->values.size());
    for (size_t i = 0; i < alone.record->values.size(); ++i)
        EXPECT_EQ(datafile::LineText(longer.record->values[i]), datafile::LineText(alone.record->values[i])) << i;
}

TEST_F(DataFileTest, EncodingsFollowTheByteOrderMarkElseUtf8ElseLatin1)
{
    // The literals are split because a hex escape takes in every hex digit that follows: "\xBF4"
    // would be one escape, not the mark's last byte and a "4".
    EXPECT_EQ(datafile::DecodeLines("\xEF\xBB\xBF"
                                    "4,6\r\n")
                  .value(0),
              "4,6");
    // The length is given since the text holds zero bytes, at which a plain C string would end: 2
    // bytes of mark and 5 characters of 2 bytes make 12. The split before "6" keeps "\0" from
    // being read as the octal escape "\06".
    EXPECT_EQ(datafile::DecodeLines(QByteArray("\xFF\xFE"
                                               "4\0,\0"
                                               "6\0\r\0\n\0",
                                               12))
                  .value(0),
              "4,6");
    EXPECT_EQ(datafile::DecodeLines(QByteArray("\xFE\xFF\0"
                                               "4\0,\0"
                                               "6\0\r\0\n",
                                               12))
                  .value(0),
              "4,6");
    EXPECT_EQ(datafile::DecodeLines("\xC2\xB0"
                                    "C\r\n")
                  .value(0),
              QString::fromUtf8("\xC2\xB0"
                                "C"));
    // A lone B0 byte is not valid UTF-8, so the text falls back to Latin-1, where that byte is the
    // degree sign the UTF-8 case above spells with two bytes.
    EXPECT_EQ(datafile::DecodeLines("\xB0"
                                    "C\r\n")
                  .value(0),
              QString::fromUtf8("\xC2\xB0"
                                "C"));
}

TEST_F(DataFileTest, FormsOfTheLines)
{
    const datafile::ReadResult r = datafile::Read(Seed("conductor.qui"));
    ASSERT_TRUE(r.record);
    const auto& v = r.record->values;
    EXPECT_TRUE(r.record->manualCopper);
    EXPECT_EQ(v[6].spec.kind, datafile::Kind::Text) << "manual copper makes lines 6 and 7 texts";
    EXPECT_EQ(v[6].text, "0.7");
    EXPECT_EQ(v[7].text, "1.4");
    EXPECT_STREQ(v[20].spec.control, "Edit26") << "the differential pairs' spacing box";
    EXPECT_EQ(v[21].spec.kind, datafile::Kind::Flag);

    // Only "True" exactly checks; lines 6 and 7 are then item indexes.
    QStringList lines = datafile::DecodeLines(Seed("conductor.qui"));
    lines[5] = "true";
    EXPECT_EQ(datafile::Read(datafile::Write(lines)).error, "Line 6: \"0.7\" is not a whole number.");
    lines[6] = "3";
    lines[7] = "1";
    const datafile::ReadResult l = datafile::Read(datafile::Write(lines));
    ASSERT_TRUE(l.record);
    EXPECT_FALSE(l.record->manualCopper);
    EXPECT_EQ(l.record->values[6].spec.kind, datafile::Kind::Radio);
    EXPECT_EQ(l.record->values[6].index, 3);
}

TEST_F(DataFileTest, RadioIndexBelowNoneCountsAsNoneAndSliderIsPulledIn)
{
    QStringList lines = datafile::DecodeLines(Seed("diffpair.qui"));
    // Neither value is refused: -7 becomes -1, the index for no selection, while the slider is
    // held within 0 to 9, so 12 gives 9 and, further down, -3 gives 0.
    lines[13] = "-7";
    lines[24] = "12";
    datafile::ReadResult r = datafile::Read(datafile::Write(lines));
    ASSERT_TRUE(r.record);
    EXPECT_EQ(r.record->values[13].index, -1);
    EXPECT_EQ(r.record->values[24].index, 9);
    lines[24] = "-3";
    r = datafile::Read(datafile::Write(lines));
    EXPECT_EQ(r.record->values[24].index, 0);
}

TEST_F(DataFileTest, MagicNumberGoesThroughTheUsersConversion)
{
    QStringList lines = datafile::DecodeLines(Seed("bandwidth.qui"));
    // With a decimal comma this converts to the same number as the plain digits and passes; with a
    // point the comma makes the text unreadable. The first line is thus compared as a number, not
    // as text.
    lines[0] = "5157495256,0";
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_TRUE(datafile::Read(datafile::Write(lines)).record);
    FormatSettings.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(datafile::Read(datafile::Write(lines)).error,
              "'5157495256,0' is not a valid floating point value for Double type");
}

TEST_F(DataFileTest, WriteEndsEveryLineWithCrLfAndReadsBackByteForByte)
{
    const QByteArray original = Seed("via.qui");
    const datafile::ReadResult r = datafile::Read(original);
    ASSERT_TRUE(r.record);
    QStringList lines;
    // LineText turns each parsed value back into its line, so equality with the seed covers
    // parsing, formatting and line endings together.
    for (const auto& v : r.record->values) lines << datafile::LineText(v);
    EXPECT_EQ(datafile::Write(lines), original);
    EXPECT_EQ(datafile::Write({"", "x"}), QByteArray("\r\nx\r\n"));
}

TEST_F(DataFileTest, RefusalsQuoteAShortPieceOfAHugeLine)
{
    const QString ellipsis(QChar(0x2026));
    const QString digits = QString(40, QLatin1Char('9')) + ellipsis, letters = QString(40, QLatin1Char('x')) + ellipsis;
    const QStringList valid = datafile::DecodeLines(Seed("diffpair.qui"));
    // Works on a copy of the valid lines, so each case differs from the seed in one line only. It
    // holds the list by reference and must not outlive it.
    const auto with = [&valid](int line, const QString& text) {
        QStringList lines = valid;
        lines[line] = text;
        return datafile::Write(lines);
    };
    const QString hugeDigits(5 * 1024 * 1024, QLatin1Char('9')), hugeLetters(5 * 1024 * 1024, QLatin1Char('x'));
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(50 * 1024 * 1024, 'x'), "'" + letters + "' is not a valid floating point value for Double type"},
        {with(0, hugeLetters), "'" + letters + "' is not a valid floating point value for Double type"},
        {with(0, hugeDigits), "'" + digits + "' is not a valid floating point value for Double type"},
        {with(2, hugeDigits), "Line 2: \"" + digits + "\" is not a whole number."},
        {with(10, hugeLetters), "Line 10: \"" + letters + "\" is not a number."},
        {with(15, hugeDigits), "Line 15: \"" + digits + "\" is not a whole number."},
        {with(2, "9" + QString(39, QLatin1Char('0'))),
         "Line 2: \"9" + QString(39, QLatin1Char('0')) + "\" is not a whole number."},  // forty: whole
    };
    for (const auto& [bytes, error] : cases) EXPECT_EQ(datafile::Read(bytes).error, error);
}

TEST_F(DataFileTest, TooLargeMessageGivesTheSizeInWholeKilobytesRoundedUp)
{
    // One byte over 1024 KB already shows as 1025, while an exact multiple gets nothing added: 50
    // * 1024 * 1024 / 1024 = 51200. The last size does not fit in 32 bits, hence the LL constants.
    const std::pair<qint64, const char*> cases[] = {
        {datafile::MaxFileBytes + 1, "File too large: 1025 KB. A data file is at most 1024 KB."},
        {50LL * 1024 * 1024, "File too large: 51200 KB. A data file is at most 1024 KB."},
        {5LL * 1024 * 1024 * 1024 + 1, "File too large: 5242881 KB. A data file is at most 1024 KB."},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(datafile::TooLargeMessage(bytes).toStdString(), text) << bytes;
}

// Line 2 names a calculator by its stored number: each calculator's number passes, and the
// next free one, which no calculator has taken yet, is refused.
TEST_F(DataFileTest, LineTwoNamesEveryCalculatorAndNoNumberPastThem)
{
    QStringList lines = datafile::DecodeLines(Seed("bandwidth.qui"));
    for (int number = 0; number < CalculatorCount; ++number) {
        lines[2] = QString::number(number);
        const datafile::ReadResult r = datafile::Read(datafile::Write(lines));
        // Another calculator may still refuse this short file for lines of its own block, so only
        // the refusal of the number itself is ruled out, and the record is checked just when there
        // is one.
        EXPECT_FALSE(r.error.contains("names no calculator")) << number;
        if (r.record) {
            EXPECT_EQ(r.record->calculator, number);
        }
    }
    // Stored numbers start at 0, so the count itself is the first number past the last calculator.
    lines[2] = QString::number(CalculatorCount);
    EXPECT_EQ(datafile::Read(datafile::Write(lines)).error.toStdString(),
              "Line 2: \"" + std::to_string(CalculatorCount) + "\" names no calculator.");
}

TEST_F(DataFileTest, LayoutLengthsPerCalculator)
{
    // Each length is the 12 common lines plus the calculator's own block: 12 + 9 = 21, 12 + 16 =
    // 28 and 12 + 15 = 27. Number 10 has no block and keeps the 12 alone.
    EXPECT_EQ(datafile::Layout(1, false).size(), 21u);
    EXPECT_EQ(datafile::Layout(2, true).size(), 28u);
    EXPECT_EQ(datafile::Layout(4, false).size(), 27u);
    EXPECT_EQ(datafile::Layout(16, false).size(), 27u);
    EXPECT_EQ(datafile::Layout(10, false).size(), 12u);
}

}  // namespace
