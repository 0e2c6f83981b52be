/*
 * Checks the conversions between numbers and QString: StrToFloat and StrToInt read text,
 * FloatToStr and IntToStr print it, Format fills printf-style patterns, and ShortQuote shortens
 * text for error messages. The float readers and printers take their decimal separator from the
 * global FormatSettings, so a test that depends on a particular one sets it before converting. The
 * fixture puts that global back afterwards, and some tests also change the process locale to show
 * that it does not leak into the results. Failures are checked through both styles of call: the
 * throwing one by its exact message, the Try one by a false result and an untouched output
 * variable.
 */
#include "gui/events.h"
#include "gui/numconv.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <gtest/gtest.h>

namespace {

// Keeps the global separator state from leaking between tests: SetUp copies FormatSettings before
// the test body runs and TearDown writes the copy back. A test may therefore change the separator
// freely without cleaning up itself.
class NumConv : public ::testing::Test {
protected:
    void SetUp() override { saved_ = FormatSettings; }
    void TearDown() override
    {
        // TearDown runs even when an ASSERT has left the test body early, so the next test still
        // starts from the saved settings.
        FormatSettings = saved_;
        // The override is separate from FormatSettings, so restoring the struct does not clear it.
        // With nullopt, SystemDecimalSeparator answers from QLocale again.
        SetSystemDecimalSeparatorOverride(std::nullopt);
    }
    // Takes a single Latin-1 char. A separator outside that range, such as U+066B, has to be
    // assigned to FormatSettings directly.
    static void UseSeparator(char c) { FormatSettings.DecimalSeparator = QLatin1Char(c); }

private:
    TFormatSettings saved_;
};

// Switches the process LC_NUMERIC to one with a ',' decimal point when the
// machine has one, so the tests can show it has no effect.
class CommaProcessLocale {
public:
    // Tries the names in order and stops at the first one setlocale accepts. C.UTF-8 comes last
    // and has a '.' point, so on a machine without the German or French locales the tests still
    // run but meet no comma. If none is accepted, the locale stays as it was.
    CommaProcessLocale()
    {
        // A null name asks for the current locale without changing it. The answer is copied into a
        // std::string before the loop, because later setlocale calls may overwrite the buffer it
        // points to.
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = current ? current : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "C.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) break;
    }
    // The comma locale lasts as long as the object does, so a test has to keep it as a named local
    // while it converts.
    ~CommaProcessLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

struct FloatCase {
    char sep;
    const char* text;
    double expected;
};

TEST_F(NumConv, StrToFloatReadsTheGrammarWithTheCurrentSeparator)
{
    // Surrounding spaces are ignored, and the digits may be missing on one side of the separator:
    // "-.25e1" is -0.25 times 10, so -2.5. A value too small for a double is accepted as zero, as
    // "1e-400" shows, while one too large is an error in the next test.
    const FloatCase cases[] = {
        {'.', "4.6", 4.6},    {'.', "  4.6  ", 4.6}, {'.', "-4.6", -4.6},
        {'.', "+4.6", 4.6},   {'.', ".5", 0.5},      {'.', "5.", 5.0},
        {'.', "12", 12.0},    {'.', "1e3", 1000.0},  {'.', "1.5E-3", 1.5e-3},
        {'.', "2e+2", 200.0}, {'.', "-.25e1", -2.5}, {'.', "0", 0.0},
        {'.', "007.50", 7.5}, {'.', "1e-400", 0.0},  {'.', "1.7976931348623157e308", 1.7976931348623157e308},
        {',', "4,6", 4.6},    {',', " -4,6 ", -4.6}, {',', ",5", 0.5},
        {',', "5,", 5.0},     {',', "20,5", 20.5},   {',', "1,5e2", 150.0},
        {',', "12", 12.0},
    };
    CommaProcessLocale processLocale;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.sep) + " " + c.text);
        UseSeparator(c.sep);
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromUtf8(c.text)), c.expected);
        // No case expects -1, so a call that returned true without storing a result would fail the
        // comparison below.
        double v = -1;
        EXPECT_TRUE(TryStrToFloat(QString::fromUtf8(c.text), v));
        EXPECT_DOUBLE_EQ(v, c.expected);
    }
}

TEST_F(NumConv, StrToFloatRejectsEverythingElseWithTheExactMessage)
{
    // The separator in force is the sole one accepted: "4.6" fails under ',' just as "4,6" fails
    // under '.'. Grouping is not understood either, so "1,000" is an error and not a thousand. A
    // leading tab is refused although leading spaces are fine, and "1.8e308" fails because it lies
    // just above the largest double, about 1.797e308.
    const std::pair<char, const char*> cases[] = {
        {'.', ""},     {'.', "   "},  {'.', "abc"},   {'.', "4,6"},     {'.', "1,000"},  {'.', "1.2.3"},
        {'.', "."},    {'.', "-"},    {'.', "+."},    {'.', "1e"},      {'.', "1e+"},    {'.', "e5"},
        {'.', "inf"},  {'.', "-INF"}, {'.', "nan"},   {'.', "0x1A"},    {'.', "$1F"},    {'.', "4.6x"},
        {'.', "4 .6"}, {'.', "--4"},  {'.', "\t4.6"}, {'.', "1e309"},   {'.', "-1e309"}, {'.', "1.8e308"},
        {'.', "١٢"},   {',', "4.6"},  {',', "4.600"}, {',', "1.000,5"}, {',', "4,6,0"},  {',', ","},
    };
    for (const auto& [sep, text] : cases) {
        SCOPED_TRACE(std::string(1, sep) + " [" + text + "]");
        UseSeparator(sep);
        const QString s = QString::fromUtf8(text);
        try {
            StrToFloat(s);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            // The message quotes the input as it was given, spaces included, so "   " appears
            // between the quotes untrimmed.
            EXPECT_EQ(e.Message(), "'" + s + "' is not a valid floating point value for Double type");
        }
        // The output must still hold 42.0 after a failure, so a caller can preset a default and
        // ignore the result.
        double v = 42.0;
        EXPECT_FALSE(TryStrToFloat(s, v));
        EXPECT_EQ(v, 42.0);
    }
}

TEST_F(NumConv, ShortQuoteCutsALongTextAtFortyCharactersWithAnEllipsis)
{
    const QString forty = QString(40, QLatin1Char('7'));
    const QString ellipsis(QChar(0x2026));
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    // Exactly forty characters pass unchanged and a forty-first brings the cut. The limit counts
    // UTF-16 units but does not split a pair: after 39 letters the smile would fill units 40 and
    // 41, so it is dropped whole and 39 letters remain, while after 38 it fills units 39 and 40
    // and stays.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"4,6", "4,6"},
        {forty, forty},
        {forty + "8", forty + ellipsis},
        {QString(5'000'000, QLatin1Char('9')), QString(40, QLatin1Char('9')) + ellipsis},
        {QString(39, QLatin1Char('a')) + smile + "b", QString(39, QLatin1Char('a')) + ellipsis},
        {QString(38, QLatin1Char('a')) + smile + "b", QString(38, QLatin1Char('a')) + smile + ellipsis},
    };
    // The failure text is limited to 60 characters, since one input has five million.
    for (const auto& [text, quoted] : cases) EXPECT_EQ(ShortQuote(text), quoted) << text.left(60).toStdString();
}

TEST_F(NumConv, ConversionErrorsQuoteAShortPieceOfALongText)
{
    // A million characters must shrink to forty and an ellipsis inside the message, for the float
    // and the integer reader alike.
    const QString typed = QString(1'000'000, QLatin1Char('x'));
    const QString piece = QString(40, QLatin1Char('x')) + QChar(0x2026);
    try {
        StrToFloat(typed);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + piece + "' is not a valid floating point value for Double type");
    }
    try {
        StrToInt(typed);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + piece + "' is not a valid integer value");
    }
}

TEST_F(NumConv, InitFormatSettingsTakesTheFirstCharacterOfTheSystemSeparator)
{
    // SystemDecimalSeparator returns the whole override, as ",x" shows, while InitFormatSettings
    // keeps its first character. An empty override falls back to '.', so the separator is not left
    // unset.
    const std::pair<QString, QChar> cases[] = {
        {",", QLatin1Char(',')},  {".", QLatin1Char('.')},
        {"", QLatin1Char('.')},   {QString(QChar(0x066B)), QChar(0x066B)},
        {",x", QLatin1Char(',')},
    };
    for (const auto& [sep, expected] : cases) {
        // The override has to be in place before InitFormatSettings, which is the call that brings
        // the system separator into FormatSettings.
        SetSystemDecimalSeparatorOverride(sep);
        EXPECT_EQ(SystemDecimalSeparator(), sep);
        InitFormatSettings();
        EXPECT_EQ(FormatSettings.DecimalSeparator, expected) << sep.toStdString();
    }
    SetSystemDecimalSeparatorOverride(std::nullopt);
    EXPECT_EQ(SystemDecimalSeparator(), QLocale::system().decimalPoint());
}

TEST_F(NumConv, StrToFloatWorksWithANonAsciiSeparator)
{
    FormatSettings.DecimalSeparator = QChar(0x066B);
    EXPECT_DOUBLE_EQ(StrToFloat(QString("4") + QChar(0x066B) + "6"), 4.6);
    EXPECT_THROW(StrToFloat("4.6"), EConvertError);
}

TEST_F(NumConv, StrToIntAcceptsDecimalAndDollarHexWithinInt)
{
    // A '$' marks hexadecimal and the sign goes before it, so "-$10" is -16. The smallest int is
    // written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const std::pair<const char*, int> good[] = {
        {"0", 0},
        {"42", 42},
        {"  42", 42},
        {"-42", -42},
        {"+7", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"0012", 12},
    };
    for (const auto& [text, expected] : good) {
        EXPECT_EQ(StrToInt(text), expected) << text;
        int v = -1;
        EXPECT_TRUE(TryStrToInt(text, v)) << text;
        EXPECT_EQ(v, expected) << text;
    }
    // Leading spaces are accepted but trailing ones are not, unlike in StrToFloat. "$80000000" is
    // 2147483648, one above the int maximum, and must be refused instead of wrapping to a negative
    // number.
    const char* bad[] = {"",  " ", "abc", "4.6", "1e3", "2147483648", "-2147483649",         "$80000000",
                         "$", "-", "12 ", "1 2", "$1G", "0x1F",       "99999999999999999999"};
    for (const char* text : bad) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QString("'%1' is not a valid integer value").arg(text));
        }
        int v = 5;
        EXPECT_FALSE(TryStrToInt(text, v)) << text;
        EXPECT_EQ(v, 5);
    }
}

TEST_F(NumConv, FloatToStrGivesTheGeneralNumberText)
{
    // Values are rounded to 15 significant digits first, and the notation is chosen from the
    // rounded value. So 0.1 + 0.2 prints as 0.3, and 999999999999999.9 rounds up to sixteen digits
    // and becomes 1E15, while 1e15 - 1 stays plain. At the small end 0.00001 is plain and 0.000001
    // turns into 1E-6. Negative zero loses its sign, and positive infinity has no plus here,
    // unlike in Format.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.7, "0.7"},
        {1.27, "1.27"},
        {25.4 * 0.5, "12.7"},
        {2.0999999999999996, "2.1"},
        {0.1 + 0.2, "0.3"},
        {-1.5, "-1.5"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {1e15 - 1, "999999999999999"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},
        {1e20, "1E20"},
        {-2.25e17, "-2.25E17"},
        {0.00001, "0.00001"},
        {0.0000123, "0.0000123"},
        {-0.00001, "-0.00001"},
        {0.000001, "1E-6"},
        {1.5e-6, "1.5E-6"},
        {0.0000099999999999999999, "0.00001"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123.456, "123.456"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    CommaProcessLocale processLocale;
    for (const auto& [v, expected] : cases) EXPECT_EQ(FloatToStr(v), QString(expected)) << expected;
}

TEST_F(NumConv, FloatToStrUsesTheCurrentSeparator)
{
    UseSeparator(',');
    // The separator also applies to the mantissa in exponent form. Whole results such as 7 and
    // 1E20 contain none.
    const std::pair<double, const char*> cases[] = {
        {20.5, "20,5"}, {-0.25, "-0,25"}, {1.5e-6, "1,5E-6"}, {0.00001, "0,00001"}, {7.0, "7"}, {1e20, "1E20"},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(FloatToStr(v), QString(expected)) << expected;
}

TEST_F(NumConv, FloatToStrReadsBackWithinFifteenDigitsUnderEitherSeparator)
{
    // The fixed seed gives the same values on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (char sep : {'.', ','}) {
        UseSeparator(sep);
        for (int k = 0; k < 2000; ++k) {
            const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
            const QString text = FloatToStr(v);
            // The longest text is a small negative number in plain notation: a sign, "0.", four
            // zeros and fifteen digits make 1 + 2 + 4 + 15 = 22 characters.
            ASSERT_TRUE(text.size() <= 22) << text.toStdString();
            const double back = StrToFloat(text);
            // Rounding to 15 digits moves a value by at most half a unit in the last digit. That
            // weighs most when the digits start near 1.00, where it is 0.5e-14 of the value, hence
            // 5e-15.
            ASSERT_NEAR(back, v, std::abs(v) * 5e-15) << text.toStdString();
        }
    }
}

TEST_F(NumConv, IntToStrPrintsPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-17), "-17");
    EXPECT_EQ(IntToStr(9223372036854775807LL), "9223372036854775807");
    // The lowest 64-bit value is built by subtraction, since its magnitude does not fit a long
    // long literal. Printing it must not rely on negating it first, which would overflow.
    EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST_F(NumConv, FormatExamples)
{
    CommaProcessLocale processLocale;
    EXPECT_EQ(Format("%.2f mils", 1.5), "1.50 mils");
    EXPECT_EQ(Format("%3.0f um", 12.0), " 12 um");
    EXPECT_EQ(Format("%i", 5), "5");
    EXPECT_EQ(Format("%.4f Ohms", -INFINITY), "-INF Ohms");
    // The double nearest to 12.345 lies slightly above it, so two decimals give 12.35. The one
    // nearest to 1.005 lies slightly below, which is why it prints as 1.00 further down.
    EXPECT_EQ(Format("%.2f%%", 12.345), "12.35%");
    EXPECT_EQ(Format("no conversions"), "no conversions");
    EXPECT_EQ(Format("%d %s %.1f", 3, "mm", 2.25f), "3 mm 2.2");
    EXPECT_EQ(Format("%s=%s", QString::fromUtf8("Δt"), std::string("10 °C")), QString::fromUtf8("Δt=10 °C"));
    EXPECT_EQ(Format("µ%d±", 4), QString::fromUtf8("µ4±"));
    EXPECT_EQ(Format("%f", 2), "2.000000");  // an int for %f is lenient
    // %c takes a char or an integer code point, here 0x3A9 for Ω, and honours a width.
    EXPECT_EQ(Format("%c%c|%3c", 'A', 0x3A9, 'x'), QString::fromUtf8("AΩ|  x"));
    // Exact binary ties round to even, as the C library does.
    EXPECT_EQ(Format("%.0f %.0f %.1f %.2f", 2.5, 3.5, 0.25, 1.005), "2 4 0.2 1.00");
}

// Each conversion must print what the C library prints in the "C" locale.
TEST_F(NumConv, FormatMatchesTheCLibraryForFiniteValues)
{
    struct Case {
        const char* spec;
        double value;
    };
    const Case floats[] = {
        {"%f", 1.0 / 3},   {"%.0f", 2.5},      {"%.0f", 3.5},        {"%.3f", -0.0005},
        {"%+.2f", 4.0},    {"% .2f", 4.0},     {"%08.2f", -3.14159}, {"%-8.1f|", 2.25},
        {"%e", 12345.678}, {"%.2E", 0.000123}, {"%g", 0.0001},       {"%g", 123456789.0},
        {"%.3g", 2.0},     {"%#.3g", 2.0},     {"%G", 1e-10},        {"%10.4g|", 3.14159265},
        {"%.15g", 0.1},    {"%.1f", 0.05},     {"%.2f", 1e20},       {"%#.0f", 3.0},
        {"%F", 1.5},       {"%.2f", -0.0},
    };
    CommaProcessLocale processLocale;
    // Holds the name of the comma locale, so the loop can return to it after each reference print
    // made in the "C" locale.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    for (const auto& c : floats) {
        std::setlocale(LC_NUMERIC, "C");
        char buf[128];
        std::snprintf(buf, sizeof buf, c.spec, c.value);
        // Format has to run under the comma locale again; otherwise the comparison would not show
        // that it ignores LC_NUMERIC.
        std::setlocale(LC_NUMERIC, saved.c_str());
        EXPECT_EQ(Format(c.spec, c.value), QString(buf)) << c.spec << " " << c.value;
        EXPECT_FALSE(Format(c.spec, c.value).contains(',')) << c.spec;
    }
    struct IntCase {
        const char* spec;
        int value;
    };
    // "%x" with -1 checks that an int keeps its own width: 32 bits give ffffffff, whereas widening
    // it with its sign to 64 bits would print sixteen digits.
    const IntCase ints[] = {
        {"%d", -42}, {"%5d|", 42}, {"%-5d|", 42}, {"%05d", -42}, {"%+d", 7}, {"%x", 255},
        {"%X", 255}, {"%#x", 255}, {"%o", 8},     {"%u", 3},     {"%x", -1}, {"%.3d", 5},
    };
    for (const auto& c : ints) {
        char buf[64];
        std::snprintf(buf, sizeof buf, c.spec, c.value);
        EXPECT_EQ(Format(c.spec, c.value), QString(buf)) << c.spec;
    }
}

TEST_F(NumConv, FormatTakesIntegersOfAnyWidth)
{
    // The argument's own type decides how wide the number is, not the length modifier, so "%d"
    // prints a long long in full and "%ld" takes a short.
    EXPECT_EQ(Format("%d", 9000000000LL), "9000000000");
    EXPECT_EQ(Format("%d", -9000000000LL), "-9000000000");
    EXPECT_EQ(Format("%u", 18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(Format("%x", 0x1234567890ULL), "1234567890");
    EXPECT_EQ(Format("%ld", short(-3)), "-3");
    EXPECT_EQ(Format("%d", std::size_t(12)), "12");
    EXPECT_EQ(Format("%d", true), "1");
    // A star takes its number from the argument before the value: 4 and 1 give "   1", then 3 and
    // 2 with '-' give "2  ".
    EXPECT_EQ(Format("%*d|%-*d|", 4, 1, 3, 2), "   1|2  |");
    EXPECT_EQ(Format("%.*f", 1, 2.25), "2.2");
}

TEST_F(NumConv, FormatPrintsNonFiniteValuesInCapitalsWithSignAndWidth)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* spec;
        double value;
        const char* expected;
    };
    // Positive infinity and NaN get a plus sign even without the '+' flag. The zero flag pads with
    // spaces here, so "%08.2f" gives four spaces and "+INF", and a width of 3 does not cut the
    // four characters of "+NAN".
    const Case cases[] = {
        {"%f", inf, "+INF"},
        {"%f", -inf, "-INF"},
        {"%.2e", inf, "+INF"},
        {"%g", std::copysign(nan, 1.0), "+NAN"},
        {"%G", std::copysign(nan, -1.0), "-NAN"},
        {"%8.2f|", -inf, "    -INF|"},
        {"%-8.2f|", inf, "+INF    |"},
        {"%08.2f|", inf, "    +INF|"},
        {"%3f|", nan, "+NAN|"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.spec, c.value), QString(c.expected)) << c.spec;
}

TEST_F(NumConv, FormatPadsAndCutsText)
{
    // Width and precision count characters, not UTF-8 bytes: "Ωµ" takes four bytes but two
    // characters, so "%4s" adds two spaces and "%.1s" keeps the Ω whole.
    const std::tuple<const char*, QString, QString> cases[] = {
        {"[%s]", "abc", "[abc]"},
        {"[%6s]", "abc", "[   abc]"},
        {"[%-6s]", "abc", "[abc   ]"},
        {"[%.2s]", "abc", "[ab]"},
        {"[%4s]", QString::fromUtf8("Ωµ"), QString::fromUtf8("[  Ωµ]")},
        {"[%.1s]", QString::fromUtf8("Ωµ"), QString::fromUtf8("[Ω]")},
        {"[%s]", QString(), "[]"},
    };
    for (const auto& [spec, arg, expected] : cases) EXPECT_EQ(Format(spec, arg), expected) << spec;
}

TEST_F(NumConv, FormatRejectsMismatchedOrMissingArguments)
{
    auto expectInvalid = [](const char* format, auto&&... args) {
        try {
            Format(format, args...);
            ADD_FAILURE() << "accepted " << format;
        } catch (const Exception& e) {
            // The message quotes the entire format string, not just the conversion that failed.
            EXPECT_EQ(e.Message(), QString("Format '%1' invalid or incompatible with argument").arg(format));
        }
    };
    expectInvalid("%d", 1.5);
    expectInvalid("%x mm", 2.0f);
    expectInvalid("%s", 3);
    expectInvalid("%s", 3.0);
    expectInvalid("%f", "text");
    expectInvalid("%d", QString("7"));
    expectInvalid("%d and %d", 1);
    expectInvalid("%.2f");
    // The star needs an integer, so a double in its place is refused even though an integer
    // follows.
    expectInvalid("%*d", 1.0, 2);
    expectInvalid("value %", 1);
    expectInvalid("%k", 1);
    expectInvalid("%n", 1);
}

TEST_F(NumConv, FormatRefusesWidthsAndPrecisionsBeyondItsLimitWithoutOverflow)
{
    struct Case {
        const char* name;
        // The call is wrapped so that it runs inside EXPECT_THROW and not while the table is being
        // built.
        std::function<QString()> call;
    };
    // The limit is 100000, so 100001 is refused both as digits and through a star. A negative star
    // width means left alignment by its absolute value, and for the most negative int that value,
    // 2147483648, does not fit an int, so the range must be checked without negating in the same
    // type.
    const Case refused[] = {
        {"twenty-digit width", [] { return Format("%99999999999999999999d", 1); }},
        {"twenty-digit precision", [] { return Format("%.99999999999999999999f", 1.0); }},
        {"width just past the limit", [] { return Format("%100001d", 1); }},
        {"star width of the most negative int", [] { return Format("%*d", std::numeric_limits<int>::min(), 1); }},
        {"star width of the most negative long long",
         [] { return Format("%*d", std::numeric_limits<long long>::min(), 1); }},
        {"star precision of the largest unsigned",
         [] { return Format("%.*f", std::numeric_limits<unsigned long long>::max(), 1.0); }},
        {"star width past the limit", [] { return Format("%*d", 100001, 1); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), Exception);
    }
    // At the limit and below, as the C library does.
    EXPECT_EQ(Format("%100000d", 1).size(), 100000);
    // A width of -4 acts like "%-4d": the 7 is followed by three spaces.
    EXPECT_EQ(Format("%*d|", -4, 7), "7   |");
    EXPECT_EQ(Format("%.*f", 2, 1.5), "1.50");
}

}  // namespace
