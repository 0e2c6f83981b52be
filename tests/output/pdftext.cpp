// What a PDF written by Qt says: its texts read back from the file.
#include "output/pdftext.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>

// Works in three passes over the raw bytes. The first files each object's dictionary and inflated
// stream under its object number. The second follows font resources to their ToUnicode streams and
// builds a table from glyph code to character for each font name. The last walks the page objects,
// runs their content through those tables and emits one item per non-empty text block. The passes
// must keep this order, as fonts and pages refer to objects by number and may come earlier in the
// file than what they refer to.
std::vector<PdfText> PdfTextItems(const QByteArray& pdf)
{
    struct Object {
        QByteArray dict;
        QByteArray stream;  // inflated
    };
    QHash<int, Object> objects;
    // Only generation 0 is looked for. In "12 0 obj" the match is the blank after 12, and the step
    // back over the digits gives number 12.
    for (qsizetype at = pdf.indexOf(" 0 obj"); at >= 0; at = pdf.indexOf(" 0 obj", at)) {
        qsizetype begin = at;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(pdf[begin - 1]))) --begin;
        const int number = pdf.mid(begin, at - begin).toInt();
        at += 6;
        Object object;
        const qsizetype end = pdf.indexOf("endobj", at);
        const qsizetype stream = pdf.indexOf("stream", at);
        // A "stream" found beyond this object's "endobj" belongs to a later object, so this one
        // has a dictionary only.
        if (stream >= 0 && (end < 0 || stream < end)) {
            object.dict = pdf.mid(at, stream - at);
            // The line end after the keyword is not data; left in, it would put the inflation off
            // by a byte or two.
            qsizetype data = stream + 6;
            if (pdf.mid(data, 2) == "\r\n")
                data += 2;
            else if (pdf[data] == '\n')
                ++data;
            const qsizetype dataEnd = pdf.indexOf("endstream", data);
            QByteArray raw = pdf.mid(data, dataEnd - data);
            if (object.dict.contains("/FlateDecode")) {
                // Qt's inflation wants the expected size in front; it grows its buffer as needed.
                const quint32 hint = static_cast<quint32>(raw.size()) * 8 + 1024;
                // The size goes in front as four bytes, highest first: 100 compressed bytes give
                // 1824, written as 00 00 07 20.
                const char size[4] = {char(hint >> 24), char(hint >> 16), char(hint >> 8), char(hint)};
                raw = qUncompress(QByteArray(size, 4) + raw);
            }
            object.stream = raw;
            // The search goes on behind the data, so compressed bytes that happen to spell an
            // object's start are not taken for one.
            at = dataEnd;
        } else {
            object.dict = pdf.mid(at, end - at);
        }
        // A number met again replaces the earlier object.
        objects.insert(number, object);
    }
    // For "/Contents 5 0 R" this gives 5. Without a match it gives -1, and looking that up yields
    // an empty object rather than an error.
    auto reference = [](const QByteArray& dict, const char* key) {
        const QRegularExpression re(QLatin1String(key) + QStringLiteral("\\s+(\\d+) 0 R"));
        const auto m = re.match(QString::fromLatin1(dict));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    // Four digits are one UTF-16 unit, so "00480069" reads "Hi"; fewer than four left over are
    // dropped.
    auto hexText = [](const QString& digits) {
        QString text;
        for (qsizetype i = 0; i + 4 <= digits.size(); i += 4) text += QChar(digits.mid(i, 4).toUShort(nullptr, 16));
        return text;
    };
    // Each font's glyph codes to characters, by the font's resource name (/F7), and whether its face is bold.
    QHash<QString, QHash<ushort, QString>> fonts;
    QHash<QString, bool> boldFonts;
    static const QRegularExpression resource(QStringLiteral("/(F\\d+)\\s+(\\d+) 0 R"));
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (const Object& o : objects) {
        for (const auto& m : resource.globalMatch(QString::fromLatin1(o.dict))) {
            // Binding to a member of the returned temporary keeps the whole temporary alive for
            // this scope.
            const QByteArray& fontDict = objects.value(m.captured(2).toInt()).dict;
            const int toUnicode = reference(fontDict, "/ToUnicode");
            // The first font with a table claims the name, so a name has to mean one font
            // throughout the file; the hash gives the objects in no set order.
            if (toUnicode < 0 || fonts.contains(m.captured(1))) continue;
            static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(\\S+)"));
            boldFonts.insert(m.captured(1),
                             baseFont.match(QString::fromLatin1(fontDict)).captured(1).contains(QLatin1String("Bold")));
            QHash<ushort, QString>& map = fonts[m.captured(1)];
            const QString cmap = QString::fromLatin1(objects.value(toUnicode).stream);
            // Qt's tables are ranges: "<first> <last> [<char> ...]" or "<first> <last> <char>".
            for (qsizetype from = cmap.indexOf(QLatin1String("beginbfrange")); from >= 0;
                 from = cmap.indexOf(QLatin1String("beginbfrange"), from + 1)) {
                const QString section = cmap.mid(from, cmap.indexOf(QLatin1String("endbfrange"), from) - from);
                for (const auto& r : range.globalMatch(section)) {
                    int code = r.captured(1).toInt(nullptr, 16);
                    const int last = r.captured(2).toInt(nullptr, 16);
                    // With <0003> <0005> [<0041> <0042> <0043>] the codes 3, 4 and 5 become A, B
                    // and C, one per entry, and an entry may hold several characters. With <0003>
                    // <0005> <0041> the character counts up along with the code, to the same
                    // result.
                    if (r.captured(3).startsWith(QLatin1Char('['))) {
                        for (const auto& u : hex.globalMatch(r.captured(3)))
                            map.insert(ushort(code++), hexText(u.captured(1)));
                    } else {
                        for (int u = r.captured(3).mid(1, 4).toInt(nullptr, 16); code <= last; ++code, ++u)
                            map.insert(ushort(code), QString(QChar(u)));
                    }
                }
            }
        }
    }
    // The pages' content in order: a text is what one BT ... ET block draws.
    std::vector<PdfText> texts;
    static const QRegularExpression op(QStringLiteral("/(F\\d+)\\s+[\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj|\\bET\\b"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // The hash has no order, so ascending object numbers stand for the page order.
    QList<int> numbers = objects.keys();
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) {
        if (!page.match(QString::fromLatin1(objects.value(n).dict)).hasMatch()) continue;
        const QString content =
            QString::fromLatin1(objects.value(reference(objects.value(n).dict, "/Contents")).stream);
        // The font outlives a block, since a later block may draw without choosing one again; it
        // starts anew with each page.
        QString font, text;
        bool bold = false;
        for (const auto& m : op.globalMatch(content)) {
            if (!m.captured(1).isEmpty()) {
                font = m.captured(1);
            } else if (m.captured(0) == QLatin1String("ET")) {
                // A blank shares its glyph with the tab, which the table may name instead.
                if (!text.isEmpty()) texts.push_back({text.replace(QLatin1Char('\t'), QLatin1Char(' ')), bold});
                text.clear();
            } else {
                const QString codes = m.captured(2);
                // A block that changes face takes the boldness of its last drawn string.
                bold = boldFonts.value(font);
                for (qsizetype i = 0; i + 4 <= codes.size(); i += 4)
                    text += fonts.value(font).value(codes.mid(i, 4).toUShort(nullptr, 16), QStringLiteral("?"));
            }
        }
    }
    return texts;
}

// Same order and count as the items, so an index into one fits the other.
QStringList PdfTexts(const QByteArray& pdf)
{
    QStringList texts;
    for (const PdfText& t : PdfTextItems(pdf)) texts << t.text;
    return texts;
}
