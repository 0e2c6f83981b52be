#pragma once
// Number conversions of the form library: reading and writing numbers with the
// user's decimal separator, and printf-style formatting that always uses '.'.

#include <QChar>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The user's decimal separator text as the desktop reports it (follows
// LC_ALL / LC_NUMERIC / LANG). An override set for tests wins.
QString SystemDecimalSeparator();
void SetSystemDecimalSeparatorOverride(std::optional<QString> sep);

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
};
// What StrToFloat, TryStrToFloat and FloatToStr use.
extern TFormatSettings FormatSettings;

// DecimalSeparator := first character of SystemDecimalSeparator(), '.' when empty.
void InitFormatSettings();

// A piece of user text (a typed box text, a line of a file) to quote in a message: the
// text itself up to QuoteLimit characters, else its first QuoteLimit characters and "…".
// A message box lays out its whole text, so a long quote would freeze the window.
inline constexpr qsizetype QuoteLimit = 40;
QString ShortQuote(const QString& text);

// Throws EConvertError for anything but a plain decimal number written with
// FormatSettings.DecimalSeparator.
double StrToFloat(const QString& s);
bool TryStrToFloat(const QString& s, double& value);
// Decimal or "$" hexadecimal, within 32-bit int. Throws EConvertError.
int StrToInt(const QString& s);
bool TryStrToInt(const QString& s, int& value);

// The general number text: up to 15 significant digits, fixed notation for
// magnitudes from 0.00001 up to 15 integer digits, "1.5E-6" style otherwise.
QString FloatToStr(double v);
QString IntToStr(long long v);

namespace numconv_detail {

// One argument of Format, reduced to the few kinds the conversions know.
struct FormatArg {
    enum class Kind { Signed, Unsigned, Floating, Text };
    Kind kind = Kind::Signed;
    bool wide = false;  // integral wider than int: formatted as long long
    long long i = 0;
    unsigned long long u = 0;
    double d = 0.0;
    QString s;
};

template <class T>
inline constexpr bool always_false = false;

template <class T>
FormatArg MakeFormatArg(const T& v)
{
    FormatArg a;
    if constexpr (std::is_enum_v<T>) {
        return MakeFormatArg(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        a.kind = FormatArg::Kind::Signed;
        a.i = v ? 1 : 0;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        a.kind = FormatArg::Kind::Signed;
        a.wide = sizeof(T) > sizeof(int);
        a.i = static_cast<long long>(v);
    } else if constexpr (std::is_integral_v<T>) {
        a.kind = FormatArg::Kind::Unsigned;
        a.wide = sizeof(T) > sizeof(unsigned);
        a.u = static_cast<unsigned long long>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        a.kind = FormatArg::Kind::Floating;
        a.d = static_cast<double>(v);
    } else if constexpr (std::is_same_v<T, QString>) {
        a.kind = FormatArg::Kind::Text;
        a.s = v;
    } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        a.kind = FormatArg::Kind::Text;
        a.s = QString::fromUtf8(v);
    } else if constexpr (std::is_pointer_v<T> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
        a.kind = FormatArg::Kind::Text;
        a.s = v ? QString::fromUtf8(v) : QString();
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        a.kind = FormatArg::Kind::Text;
        a.s = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
    } else {
        static_assert(always_false<T>, "Format takes integers, floating values and text");
    }
    return a;
}

QString FormatList(const char* format, const FormatArg* args, std::size_t count);

}  // namespace numconv_detail

// printf-style formatting with '.' as decimal point whatever the process
// locale. A conversion that does not fit its argument, or a missing argument,
// throws Exception("Format '<format>' invalid or incompatible with argument").
template <class... Args>
QString Format(const char* format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return numconv_detail::FormatList(format, nullptr, 0);
    } else {
        const numconv_detail::FormatArg list[] = {numconv_detail::MakeFormatArg(args)...};
        return numconv_detail::FormatList(format, list, sizeof...(Args));
    }
}
