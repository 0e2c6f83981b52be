/*
 * Turns text into numbers and back, and formats printf-style text, independently of the C
 * library's process locale. The functions that read and write floating values share one global
 * separator, which stays '.' until InitFormatSettings copies the system's, so that call belongs
 * before the first user text is read. The throwing and the Try conversions wrap the same two
 * parsers, which report failure by return value. FormatList ignores the separator: it walks the
 * format string, rebuilds each numeric conversion to suit its argument and lets the C library
 * print it.
 */
#include "gui/numconv.h"

#include "gui/events.h"

#include <QLocale>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>
#include <system_error>

TFormatSettings FormatSettings;

namespace {

std::optional<QString>& SeparatorOverride()
{
    static std::optional<QString> value;
    return value;
}

// QChar::isDigit would also take digits of other scripts; ParseFloat narrows the character to
// char, which is lossless only for ASCII.
bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Accepts hexadecimal digits whatever the base, so the caller must still compare the result with
// its base; -1 means no digit.
int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// Reads the number grammar by hand and converts a normalised "C" text, so
// neither the process locale (which QApplication sets from the environment)
// nor QLocale's group separators can change what is accepted.
bool ParseFloat(const QString& s, double& value)
{
    const QChar sep = FormatSettings.DecimalSeparator;
    qsizetype i = 0;
    qsizetype n = s.size();
    while (i < n && s[i] == QLatin1Char(' ')) ++i;
    while (n > i && s[n - 1] == QLatin1Char(' ')) --n;

    bool negative = false;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    std::string intDigits;
    std::string fracDigits;
    bool seenSep = false;
    // Digits go to one of two strings, depending on whether the separator has been met. A second
    // separator ends the loop and is then caught by the check for leftover characters; with ',' as
    // separator, "1.5" stops at '.' and fails the same way.
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (IsAsciiDigit(c))
            (seenSep ? fracDigits : intDigits) += static_cast<char>(c.unicode());
        else if (c == sep && !seenSep)
            seenSep = true;
        else
            break;
    }
    // One side may be missing, so "5," and ",5" both read when ',' is the separator, but a lone
    // sign or separator does not.
    if (intDigits.empty() && fracDigits.empty()) return false;

    bool expNegative = false;
    std::string expDigits;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
            expNegative = s[i] == QLatin1Char('-');
            ++i;
        }
        for (; i < n && IsAsciiDigit(s[i]); ++i) expDigits += static_cast<char>(s[i].unicode());
        if (expDigits.empty()) return false;
    }
    if (i != n) return false;

    std::string text;
    // from_chars takes no leading '+', so only a minus is passed on. Empty sides are filled with
    // 0, which turns ",5E+3" into "0.5e3".
    if (negative) text += '-';
    text += intDigits.empty() ? std::string("0") : intDigits;
    text += '.';
    text += fracDigits.empty() ? std::string("0") : fracDigits;
    if (!expDigits.empty()) {
        text += expNegative ? "e-" : "e";
        text += expDigits;
    }

    double result = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (ec == std::errc() && ptr == text.data() + text.size()) {
        value = result;
        return true;
    }
    if (ec != std::errc::result_out_of_range) return false;

    // Out of range either way: only overflow is an error, a value too small
    // for a double reads as zero.
    long long exponent = 0;
    for (char d : expDigits) {
        exponent = exponent * 10 + (d - '0');
        if (exponent > 1'000'000'000LL) break;  // far beyond any double either way
    }
    if (expNegative) exponent = -exponent;
    // This is the power of ten of the first non-zero digit. "1e400" gives 1 - 0 - 1 + 400 = 400,
    // an overflow, while "0.001e-400" with '.' as separator gives -2 - 1 - 400 = -403 and reads as
    // zero.
    long long magnitude;
    const auto firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos) {
        magnitude = static_cast<long long>(intDigits.size() - firstInt) - 1 + exponent;
    } else {
        const auto firstFrac = fracDigits.find_first_not_of('0');
        if (firstFrac == std::string::npos) {
            value = negative ? -0.0 : 0.0;
            return true;
        }
        magnitude = -static_cast<long long>(firstFrac) - 1 + exponent;
    }
    if (magnitude > 0) return false;
    value = negative ? -0.0 : 0.0;
    return true;
}

// Leading spaces are skipped but a trailing one fails as a non-digit, unlike in ParseFloat. The
// sign comes before the '$', so "-$10" reads as -16.
bool ParseInt(const QString& s, int& value)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && s[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    }
    if (i == n) return false;
    // The negative side reaches one further, so -2147483648 reads while 2147483648 fails. Testing
    // after each digit keeps magnitude far inside long long, and "$FFFFFFFF" is refused rather
    // than wrapped to -1.
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    for (; i < n; ++i) {
        const int d = HexDigitValue(s[i]);
        if (d < 0 || d >= base) return false;
        magnitude = magnitude * base + d;
        if (magnitude > limit) return false;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

[[noreturn]] void ThrowFormatError(const char* format)
{
    throw Exception(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(QString::fromUtf8(format)));
}

// One conversion through the C library in the "C" locale, for this thread
// only: '.' whatever LC_NUMERIC the process runs with, and the C library's
// rounding (exact ties go to even, -0 keeps its sign), which QString::asprintf
// does not follow.
template <class T>
QString CFormat(const std::string& spec, T value)
{
    // Created once and kept for the life of the process. If creation fails, the switch is skipped
    // and the thread's current locale applies.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const locale_t previous = cLocale ? uselocale(cLocale) : locale_t(nullptr);
    // The first call only measures. The buffer needs one more byte for the terminating zero, which
    // is left out of the returned text. The specification must already match T, since snprintf
    // cannot check it.
    const int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    std::string buf(n > 0 ? static_cast<std::size_t>(n) + 1 : 1, '\0');
    if (n > 0) std::snprintf(buf.data(), buf.size(), spec.c_str(), value);
    if (previous) uselocale(previous);
    return n > 0 ? QString::fromLatin1(buf.data(), n) : QString();
}

// A width of -1, meaning none was given, is caught by the first test, and text longer than the
// width is never cut. Width counts UTF-16 units.
QString Pad(const QString& text, int width, bool left)
{
    if (width <= text.size()) return text;
    const QString fill(width - text.size(), QLatin1Char(' '));
    return left ? text + fill : fill + text;
}

}  // namespace

QString SystemDecimalSeparator()
{
    if (SeparatorOverride()) return *SeparatorOverride();
    return QLocale::system().decimalPoint();
}

// Reaches StrToFloat and FloatToStr only once InitFormatSettings runs afterwards, because they
// look at FormatSettings alone.
void SetSystemDecimalSeparatorOverride(std::optional<QString> sep) { SeparatorOverride() = std::move(sep); }

void InitFormatSettings()
{
    const QString sep = SystemDecimalSeparator();
    FormatSettings.DecimalSeparator = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}

QString ShortQuote(const QString& text)
{
    // With the limit of 40, a text of 41 units becomes 40 plus the ellipsis, or 39 plus it when
    // unit 40 is the first half of a surrogate pair.
    if (text.size() <= QuoteLimit) return text;
    qsizetype n = QuoteLimit;
    if (text.at(n - 1).isHighSurrogate()) --n;  // a character is never split in two
    return text.left(n) + QChar(0x2026);
}

double StrToFloat(const QString& s)
{
    double value = 0.0;
    if (!ParseFloat(s, value))
        throw EConvertError(
            QStringLiteral("'%1' is not a valid floating point value for Double type").arg(ShortQuote(s)));
    return value;
}

bool TryStrToFloat(const QString& s, double& value)
{
    double result = 0.0;
    if (!ParseFloat(s, result)) return false;
    value = result;
    return true;
}

int StrToInt(const QString& s)
{
    int value = 0;
    if (!ParseInt(s, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ShortQuote(s)));
    return value;
}

bool TryStrToInt(const QString& s, int& value)
{
    int result = 0;
    if (!ParseInt(s, result)) return false;
    value = result;
    return true;
}

QString FloatToStr(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Also catches negative zero, so "-0" is not written.
    if (v == 0.0) return QStringLiteral("0");

    // Fifteen significant digits, rounded once, in "d.ddddddddddddddde±x" form.
    char buf[64];
    // One digit before the point and 14 after it make fifteen, which hides binary noise: 0.1 + 0.2
    // prints as 0.3. A rounding carry is already in the exponent, as 9.999999999999999 becomes
    // 1.00000000000000e+01.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const bool negative = sci[0] == '-';
    const auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < ePos; ++k)
        if (sci[k] != '.') digits += sci[k];
    const int exponent = std::stoi(sci.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const QChar sep = FormatSettings.DecimalSeparator;
    QString out;
    if (negative) out += QLatin1Char('-');
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            // Digits "12" with exponent 3 have too few places and are filled up to 1200; digits
            // "12345" with exponent 2 split into 123 and 45.
            const std::size_t intCount = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intCount) {
                out += QString::fromLatin1(digits);
                out += QString(static_cast<qsizetype>(intCount - digits.size()), QLatin1Char('0'));
            } else {
                out += QString::fromLatin1(digits.substr(0, intCount));
                out += sep;
                out += QString::fromLatin1(digits.substr(intCount));
            }
        } else {
            out += QLatin1Char('0');
            out += sep;
            // For digits "12" and exponent -5, four zeros follow the separator, giving 0.000012
            // when it is '.'.
            out += QString(-exponent - 1, QLatin1Char('0'));
            out += QString::fromLatin1(digits);
        }
    } else {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += sep;
            out += QString::fromLatin1(digits.substr(1));
        }
        out += QLatin1Char('E');
        out += QString::number(exponent);
    }
    return out;
}

QString IntToStr(long long v) { return QString::number(v); }

namespace numconv_detail {

QString FormatList(const char* format, const FormatArg* args, std::size_t count)
{
    if (!format) return QString();
    QString out;
    std::size_t next = 0;
    // Hands out the arguments strictly in order and throws when they run out; surplus ones are
    // ignored.
    auto take = [&]() -> const FormatArg& {
        if (next >= count) ThrowFormatError(format);
        return args[next++];
    };
    // Widths and precisions beyond this are refused; checked as they are read, so the
    // arithmetic on them never overflows.
    constexpr long long kCountLimit = 100000;
    auto takeCount = [&]() -> long long {
        const FormatArg& a = take();
        if (a.kind == FormatArg::Kind::Signed && a.i >= -kCountLimit && a.i <= kCountLimit) return a.i;
        if (a.kind == FormatArg::Kind::Unsigned && a.u <= static_cast<unsigned long long>(kCountLimit))
            return static_cast<long long>(a.u);
        ThrowFormatError(format);
    };
    // Returns 0 when no digit follows, which makes "%.f" mean a precision of 0. The caller's
    // pointer moves past the digits.
    auto readDigits = [&](const char*& q) -> long long {
        long long n = 0;
        while (*q >= '0' && *q <= '9') {
            n = n * 10 + (*q++ - '0');
            if (n > kCountLimit) ThrowFormatError(format);
        }
        return n;
    };

    const char* p = format;
    while (*p) {
        if (*p != '%') {
            const char* start = p;
            while (*p && *p != '%') ++p;
            // Runs split only at '%', so no UTF-8 sequence is cut.
            out += QString::fromUtf8(start, p - start);
            continue;
        }
        ++p;
        if (*p == '%') {
            out += QLatin1Char('%');
            ++p;
            continue;
        }

        std::string flags;
        while (*p && std::strchr("-+ #0", *p)) flags += *p++;
        long long width = -1;
        if (*p == '*') {
            width = takeCount();
            // A negative width from an argument means left alignment, as in C: -8 becomes the '-'
            // flag and a width of 8.
            if (width < 0) {
                flags += '-';
                width = -width;
            }
            ++p;
        } else {
            if (*p >= '0' && *p <= '9') width = readDigits(p);
        }
        long long precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            if (*p == '*') {
                // A negative count is kept and later treated as no precision.
                precision = takeCount();
                ++p;
            } else {
                precision = readDigits(p);
            }
        }
        // The argument decides the length modifier, not the text.
        while (*p && std::strchr("hlLqjzt", *p)) ++p;
        const char conv = *p;
        if (!conv) ThrowFormatError(format);
        ++p;

        std::string spec = "%" + flags;
        if (width >= 0) spec += std::to_string(width);
        if (precision >= 0) {
            spec += '.';
            spec += std::to_string(precision);
        }
        const bool leftAlign = flags.find('-') != std::string::npos;

        // Fetched after any '*' counts, so "%*.*f" consumes width, precision and value in that
        // order.
        const FormatArg& a = take();
        switch (conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            if (a.kind != FormatArg::Kind::Signed && a.kind != FormatArg::Kind::Unsigned) ThrowFormatError(format);
            // Both views of the argument are prepared, so signed and unsigned values fit either
            // conversion: an int of -1 under %u prints 4294967295.
            const long long sv = a.kind == FormatArg::Kind::Signed ? a.i : static_cast<long long>(a.u);
            const unsigned long long uv =
                a.kind == FormatArg::Kind::Unsigned ? a.u : static_cast<unsigned long long>(a.i);
            // Narrow arguments wrap the way C's int and unsigned do.
            if (a.wide) spec += "ll";
            spec += conv;
            if (conv == 'd' || conv == 'i')
                out += a.wide ? CFormat(spec, sv) : CFormat(spec, static_cast<int>(sv));
            else
                out += a.wide ? CFormat(spec, uv) : CFormat(spec, static_cast<unsigned>(uv));
            break;
        }
        case 'c': {
            if (a.kind != FormatArg::Kind::Signed && a.kind != FormatArg::Kind::Unsigned) ThrowFormatError(format);
            // The number is a Unicode code point, not a byte, so the C library's %c is bypassed.
            const auto code = static_cast<char32_t>(a.kind == FormatArg::Kind::Signed ? a.i : a.u);
            out += Pad(QString::fromUcs4(&code, 1), static_cast<int>(width), leftAlign);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G': {
            double v;
            if (a.kind == FormatArg::Kind::Floating)
                v = a.d;
            else if (a.kind == FormatArg::Kind::Signed)
                v = static_cast<double>(a.i);
            else if (a.kind == FormatArg::Kind::Unsigned)
                v = static_cast<double>(a.u);
            else
                ThrowFormatError(format);
            // The C library would use its own spelling for these, so they are written here with an
            // explicit sign. Precision and the flags other than '-' have no effect on them.
            if (!std::isfinite(v)) {
                const bool neg = std::signbit(v);
                const QString text = std::isnan(v) ? (neg ? QStringLiteral("-NAN") : QStringLiteral("+NAN"))
                                                   : (neg ? QStringLiteral("-INF") : QStringLiteral("+INF"));
                out += Pad(text, static_cast<int>(width), leftAlign);
                break;
            }
            spec += conv;
            out += CFormat(spec, v);
            break;
        }
        case 's': {
            if (a.kind != FormatArg::Kind::Text) ThrowFormatError(format);
            QString text = a.s;
            // Precision counts UTF-16 units: 3 keeps three, or two when the third opens a
            // surrogate pair.
            if (precision >= 0 && precision < text.size()) {
                qsizetype cut = static_cast<qsizetype>(precision);
                if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;  // keep pairs whole
                text.truncate(cut);
            }
            out += Pad(text, static_cast<int>(width), leftAlign);
            break;
        }
        // Other letters are refused, including %p and %n, so no pointer conversion reaches
        // snprintf.
        default: ThrowFormatError(format);
        }
    }
    return out;
}

}  // namespace numconv_detail
