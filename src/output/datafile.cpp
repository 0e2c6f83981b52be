#include "output/datafile.h"

#include <QStringDecoder>
#include <algorithm>

#include "gui/events.h"
#include "gui/numconv.h"

namespace datafile {

namespace {

LineSpec M(Kind k, const char* control, int items = 0) { return {k, Window::Main, control, items}; }
LineSpec O(Kind k, const char* control) { return {k, Window::Options, control, 0}; }

std::vector<LineSpec> Block(int calculator)
{
    const LineSpec plane = M(Kind::Radio, "RadioGroup5"), subtype = M(Kind::Radio, "RadioGroup3"),
                   substrate = M(Kind::List, "ComboBox1", SubstrateItems), rise = M(Kind::Text, "Edit1"),
                   ambient = M(Kind::Text, "Edit2");
    switch (static_cast<::Calculator>(calculator)) {
    case ::Calculator::ConductorImpedance:
        return {plane,
                subtype,
                substrate,
                M(Kind::Radio, "RadioGroup24"),
                M(Kind::Text, "Edit67"),
                M(Kind::Text, "Edit68"),
                M(Kind::Text, "Edit74"),
                rise,
                ambient};
    case ::Calculator::ConductorProperties:
        return {plane,
                subtype,
                substrate,
                M(Kind::Radio, "RadioGroup8"),
                M(Kind::Radio, "RadioGroup15"),
                M(Kind::Radio, "RadioGroup2"),
                M(Kind::Text, "Edit15"),
                M(Kind::Text, "Edit18"),
                M(Kind::Text, "Edit26"),  // the differential pairs' spacing box travels here too
                M(Kind::Flag, "CheckBox1"),
                M(Kind::Text, "Edit130"),
                M(Kind::Text, "Edit132"),
                M(Kind::Text, "Edit69"),
                M(Kind::Text, "Edit128"),
                rise,
                ambient};
    case ::Calculator::DifferentialPairs:
        return {plane,
                subtype,
                substrate,
                M(Kind::List, "ComboBox5", ProtocolItems),
                M(Kind::Text, "Edit21"),
                M(Kind::Text, "Edit26"),
                M(Kind::Text, "Edit27"),
                M(Kind::Text, "Edit32"),
                M(Kind::Text, "Edit394"),
                M(Kind::Text, "Edit398"),
                M(Kind::Text, "Edit400"),
                M(Kind::Text, "Edit151"),
                M(Kind::Slider, "TrackBar1"),
                rise,
                ambient};
    case ::Calculator::ViaProperties:
        return {plane,
                subtype,
                substrate,
                M(Kind::Flag, "CheckBox5"),
                M(Kind::Text, "Edit3"),
                M(Kind::Text, "Edit4"),
                M(Kind::Text, "Edit5"),
                M(Kind::Text, "Edit6"),
                M(Kind::Text, "Edit335"),
                M(Kind::Text, "Edit209"),
                M(Kind::Text, "Edit206"),
                M(Kind::Text, "Edit386"),
                M(Kind::Text, "Edit227"),
                rise,
                ambient};
    default: return {};
    }
}

QString Quoted(int line, const QString& text, const char* what)
{
    return QStringLiteral("Line %1: \"%2\" %3").arg(line).arg(ShortQuote(text), QString::fromLatin1(what));
}

}  // namespace

bool HasBlock(int calculator) { return !Block(calculator).empty(); }

std::vector<LineSpec> Layout(int calculator, bool manualCopper)
{
    // The place in this list is the line number. Read looks for the calculator at 2 and for the
    // manual copper flag at 5, so nothing may be inserted before those two.
    std::vector<LineSpec> l = {
        M(Kind::Text, "magic"),
        M(Kind::Radio, "RadioGroup6"),
        M(Kind::Calculator, "TabControl1"),
        O(Kind::Radio, "RadioGroup1"),
        O(Kind::Radio, "RadioGroup2"),
        O(Kind::Flag, "CheckBox1"),
        manualCopper ? M(Kind::Text, "Edit136") : M(Kind::Radio, "RadioGroup4"),
        manualCopper ? M(Kind::Text, "Edit138") : M(Kind::Radio, "RadioGroup1"),
        O(Kind::Flag, "CheckBox2"),
        O(Kind::Flag, "CheckBox3"),
        O(Kind::Number, "Edit1"),
        O(Kind::Number, "Edit2"),
    };
    for (const LineSpec& s : Block(calculator)) l.push_back(s);
    return l;
}

QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                             QStringConverter::Flag::Default);
        return utf16(bytes.mid(2));
    }
    // Stateless makes a sequence cut off at the end of the bytes an error too. The decoding
    // happens when the result becomes a QString, so hasError is asked only after that.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

namespace {

// Calls line(start, end) for each line of the text, in order, and stops early when it
// returns false.
template <class F>
void ForEachLine(QStringView text, F line)
{
    // Text after the last line end counts as a line, but a final line end adds no empty one:
    // "a\r\nb" and "a\r\nb\r\n" both give two lines.
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\r' && c != u'\n') continue;
        if (!line(start, i)) return;
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) line(start, size);
}

// The line is compared as a number, not as text, so another spelling that StrToFloat reads as the
// same value passes. Its exception is turned into the refusal text here.
QString MagicRefusal(const QString& line)
{
    try {
        if (StrToFloat(line) != MagicNumber) return QStringLiteral("Not a valid QWIRV file!");
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

QStringList SplitLines(const QString& text, qsizetype limit)
{
    // Counted first, so that the list is one allocation of its final size: grown line by
    // line, a file of a million empty lines moved and faulted in its list over and over.
    qsizetype count = 0;
    // Counting stops when the count equals the limit. It is already 1 at the first comparison, so
    // a limit of -1 or 0 is never met and the whole text is counted.
    ForEachLine(text, [&count, limit](qsizetype, qsizetype) { return ++count != limit; });
    QStringList lines;
    lines.reserve(count);
    ForEachLine(text, [&lines, &text, count](qsizetype start, qsizetype end) {
        lines.push_back(text.mid(start, end - start));
        return lines.size() < count;
    });
    return lines;
}

qsizetype MostLines()
{
    // Worked out on the first call and kept. The longest layout is that of ConductorProperties: 12
    // common lines and 16 of its own, 28 in all.
    static const qsizetype most = [] {
        size_t n = 0;
        for (int number = 0; number < CalculatorCount; ++number)
            for (const bool manual : {false, true}) n = std::max(n, Layout(number, manual).size());
        return static_cast<qsizetype>(n);
    }();
    return most;
}

QStringList DecodeLines(const QByteArray& bytes) { return SplitLines(DecodeText(bytes)); }

QString FirstLineRefusal(const QString& text)
{
    // Stays empty when the text has no line at all; the check then judges an empty line.
    QString first;
    ForEachLine(text, [&first, &text](qsizetype start, qsizetype end) {
        first = text.mid(start, end - start);
        return false;
    });
    return MagicRefusal(first);
}

ReadResult Read(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
    ReadResult r;
    r.error = FirstLineRefusal(text);
    if (!r.error.isEmpty()) return r;
    return Read(SplitLines(text, MostLines()));
}

ReadResult Read(const QStringList& lines)
{
    // A line missing from a short file is checked like an empty one: it passes as a text and reads
    // as false for a flag. Lines past the layout are not looked at.
    const auto at = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };
    ReadResult r;
    r.error = MagicRefusal(at(0));
    if (!r.error.isEmpty()) return r;
    int number = 0;
    if (!TryStrToInt(at(2), number)) {
        r.error = Quoted(2, at(2), "is not a whole number.");
        return r;
    }
    // The numbers run from 0 without a gap (app/calculators.cpp checks it).
    if (number < 0 || number >= CalculatorCount) {
        r.error = Quoted(2, at(2), "names no calculator.");
        return r;
    }
    Record rec;
    rec.calculator = number;
    // Only the exact text "True" counts as set; "true" or "1" reads as false. The flags in the
    // loop follow the same rule.
    rec.manualCopper = at(5) == QLatin1String("True");
    const std::vector<LineSpec> layout = Layout(number, rec.manualCopper);
    for (int i = 0; i < static_cast<int>(layout.size()); ++i) {
        Value v{layout[static_cast<size_t>(i)], at(i), false, 0};
        switch (v.spec.kind) {
        case Kind::Text: break;
        case Kind::Number: {
            double ignored = 0;
            if (!TryStrToFloat(v.text, ignored)) {
                r.error = Quoted(i, v.text, "is not a number.");
                return r;
            }
            break;
        }
        case Kind::Flag: v.flag = v.text == QLatin1String("True"); break;
        case Kind::Radio:
        case Kind::List:
        case Kind::Slider:
        case Kind::Calculator:
            if (!TryStrToInt(v.text, v.index)) {
                r.error = Quoted(i, v.text, "is not a whole number.");
                return r;
            }
            // With 46 items, 45 is the last index taken and 46 is refused; -1, no selection,
            // passes.
            if (v.spec.kind == Kind::List && (v.index < -1 || v.index >= v.spec.items)) {
                r.error = Quoted(i, v.text, "is not an item of its list.");
                return r;
            }
            // No selection is written as -1; anything below counts as none.
            if (v.spec.kind == Kind::Radio && v.index < -1) v.index = -1;
            // A slider is limited, not refused: 12 becomes 9 and -3 becomes 0. A radio index has
            // no upper check here; the import lowers it to the group's last item when it applies
            // the value.
            if (v.spec.kind == Kind::Slider) v.index = std::clamp(v.index, 0, 9);
            break;
        }
        rec.values.push_back(std::move(v));
    }
    // Reached only when no line was refused, so a result holds either a record or an error text,
    // not both.
    r.record = std::move(rec);
    return r;
}

QByteArray Write(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines) {
        out += l.toUtf8();
        out += "\r\n";
    }
    return out;
}

// Numbers are written from the checked index, not from the text that was read: a slider line "12"
// comes back as "9".
QString LineText(const Value& v)
{
    switch (v.spec.kind) {
    case Kind::Text:
    case Kind::Number: return v.text;
    case Kind::Flag: return v.flag ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString::number(v.index);
    }
}

// 1048577 bytes, one over the limit, give (1048577 + 1023) / 1024 = 1025 KB against the 1024 KB
// allowed.
QString TooLargeMessage(qint64 bytes)
{
    // Whole kilobytes, rounded up, so that a file just over the limit never reads as the limit.
    return QStringLiteral("File too large: %1 KB. A data file is at most %2 KB.")
        .arg((bytes + 1023) / 1024)
        .arg(MaxFileBytes / 1024);
}

}  // namespace datafile
