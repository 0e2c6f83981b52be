// svgtext: rewrites the <text> elements of SVG pictures as <path> outlines of their glyphs.
//
// Qt's SVG renderer loads the font, shapes and lays out every text each time it paints a
// picture; a path of the same outlines paints much faster and looks the same. The outlines are
// laid out exactly as the renderer lays them out (a 100 pixel font scaled down to the size), so
// the converted picture matches the original. Everything outside the converted elements is
// copied unchanged; the original text stays beside the path in a comment.
//
//   svgtext file.svg...          rewrite the files in place
//   svgtext --check file.svg...  render each file and its conversion and compare them

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainterPath>
#include <QRawFont>
#include <QSaveFile>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Properties a <text> takes from its ancestors when it does not set them itself.
const QStringList kInherited = {QStringLiteral("font-family"), QStringLiteral("font-size"),
                                QStringLiteral("font-weight"), QStringLiteral("font-style"),
                                QStringLiteral("text-anchor"), QStringLiteral("xml:space")};

// Attributes that only mean something to text; the path does without them.
const QStringList kTextOnly = {QStringLiteral("x"),
                               QStringLiteral("y"),
                               QStringLiteral("font-family"),
                               QStringLiteral("font-size"),
                               QStringLiteral("font-weight"),
                               QStringLiteral("font-style"),
                               QStringLiteral("font-variant"),
                               QStringLiteral("font-stretch"),
                               QStringLiteral("text-anchor"),
                               QStringLiteral("xml:space")};

using Properties = QHash<QString, QString>;

// The message is an argument of a fixed format, so a percent sign in it, such as the ones in the
// --check results, is printed as it is.
void printErr(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }
void printOut(const QString& text) { std::printf("%s\n", qPrintable(text)); }

// Declarations of a style attribute as name/value pairs, in their order.
QList<std::pair<QString, QString>> styleDeclarations(QStringView style)
{
    QList<std::pair<QString, QString>> result;
    for (QStringView decl : style.split(u';')) {
        // Only the first colon separates, so a value may hold colons itself: "a:b:c" gives the
        // name "a" and the value "b:c". A piece without a colon, such as the empty one after a
        // final semicolon, is dropped.
        const qsizetype colon = decl.indexOf(u':');
        if (colon < 0) continue;
        const QString name = decl.left(colon).trimmed().toString();
        const QString value = decl.mid(colon + 1).trimmed().toString();
        if (!name.isEmpty()) result.append({name, value});
    }
    return result;
}

// The inherited properties an element sets, from its attributes and (winning) its style.
Properties ownProperties(const QXmlStreamAttributes& attributes)
{
    Properties result;
    auto take = [&result](const QString& name, const QString& value) {
        // An "inherit" is not recorded, so when convert() lays this result over the parent's
        // properties, the parent's value stays in force.
        if (kInherited.contains(name) && value != QLatin1String("inherit")) result.insert(name, value);
    };
    // The attributes go first because a later insert replaces an earlier one. That is what lets
    // the style win, and within the style the last of several declarations of one name.
    for (const QXmlStreamAttribute& a : attributes) take(a.qualifiedName().toString(), a.value().trimmed().toString());
    for (const auto& [name, value] : styleDeclarations(attributes.value(QLatin1String("style")))) take(name, value);
    return result;
}

// The XML reader hands out attribute values with their references already decoded, so they must be
// encoded again before they go back between double quotes.
QString escapeAttribute(const QString& value)
{
    QString r = value.toHtmlEscaped();  // & < > "
    // A literal line break in an attribute would be read back as a space; a character reference
    // keeps it. This has to follow the escaping above, which would otherwise turn the reference's
    // own ampersand into "&amp;".
    r.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    return r;
}

// The first family of a font-family list that this machine has; the generic names stand for
// whatever the font configuration picks for them.
std::optional<QString> resolveFamily(const QString& list)
{
    static const QHash<QString, QFont::StyleHint> generic = {{QStringLiteral("sans-serif"), QFont::SansSerif},
                                                             {QStringLiteral("serif"), QFont::Serif},
                                                             {QStringLiteral("monospace"), QFont::Monospace},
                                                             {QStringLiteral("cursive"), QFont::Cursive},
                                                             {QStringLiteral("fantasy"), QFont::Fantasy}};
    for (QString name : list.split(QLatin1Char(','))) {
        name = name.trimmed();
        // The length check keeps a lone quote character from counting as both the opening and the
        // closing quote.
        if (name.size() >= 2 && (name.front() == QLatin1Char('\'') || name.front() == QLatin1Char('"')) &&
            name.back() == name.front())
            name = name.mid(1, name.size() - 2);
        if (name.isEmpty()) continue;
        if (generic.contains(name)) {
            // A generic name is not itself an installed family, so a font is requested with the
            // matching style hint and QFontInfo tells which real family the request ended up with.
            // This branch always returns, so names after a generic one are never looked at.
            QFont font(name);
            font.setStyleHint(generic.value(name));
            return QFontInfo(font).family();
        }
        if (QFontDatabase::hasFamily(name)) return name;
    }
    // Nothing in the list is available. The caller reports that and leaves the text alone, since
    // outlines of some other font would change the picture for good.
    return std::nullopt;
}

// A font size in user units: a plain number or pixels.
std::optional<double> parseFontSize(QString value)
{
    value = value.trimmed();
    // "12px" and "12" both give 12. Any other unit stays in the string, so "12pt" or "1.5em" fails
    // the number conversion below and the text is not converted.
    if (value.endsWith(QLatin1String("px"))) value.chop(2);
    bool ok = false;
    const double size = value.toDouble(&ok);
    // Written as a negated comparison so that NaN, which is not greater than 0, is refused as
    // well. The upper limit also refuses infinity. A positive size matters because outline()
    // divides by it.
    if (!ok || !(size > 0) || size > 10000) return std::nullopt;
    return size;
}

// What outline() needs to know about a text. The font carries the family, weight and slant only;
// the size is kept apart because outline() sets a pixel size of its own and scales the result.
struct TextStyle {
    QFont font;
    double size = 0;
    Qt::Alignment anchor = Qt::AlignLeft;
    bool preserveSpace = false;
};

// Turns the collected properties into a TextStyle. A property that is absent gets its default, but
// one that is present and not understood ends the attempt with a message in error, so that a text
// is never converted with a guessed look.
std::optional<TextStyle> resolveStyle(const Properties& props, QString* error)
{
    TextStyle style;
    const QFont appFont = QGuiApplication::font();
    QString family = QFontInfo(appFont).family();
    if (props.contains(QStringLiteral("font-family"))) {
        const auto found = resolveFamily(props.value(QStringLiteral("font-family")));
        if (!found) {
            *error =
                QStringLiteral("no font of the family list \"%1\"").arg(props.value(QStringLiteral("font-family")));
            return std::nullopt;
        }
        family = *found;
    }
    style.font = QFont(family);

    // Without a size the renderer takes the painter's font size as user units.
    style.size = appFont.pointSizeF();
    if (props.contains(QStringLiteral("font-size"))) {
        const auto size = parseFontSize(props.value(QStringLiteral("font-size")));
        if (!size) {
            *error = QStringLiteral("font-size \"%1\" is not a length in user units")
                         .arg(props.value(QStringLiteral("font-size")));
            return std::nullopt;
        }
        style.size = *size;
    }

    const QString weight = props.value(QStringLiteral("font-weight"), QStringLiteral("normal"));
    if (weight == QLatin1String("normal")) {
        style.font.setWeight(QFont::Normal);
    } else if (weight == QLatin1String("bold")) {
        style.font.setWeight(QFont::Bold);
    } else {
        bool ok = false;
        // Keywords other than normal and bold, such as "bolder", are not numbers and end up in the
        // error below. The range 1 to 1000 is the one QFont accepts for weights.
        const int w = weight.toInt(&ok);
        if (!ok || w < 1 || w > 1000) {
            *error = QStringLiteral("font-weight \"%1\" is not supported").arg(weight);
            return std::nullopt;
        }
        style.font.setWeight(QFont::Weight(w));
    }

    const QString fontStyle = props.value(QStringLiteral("font-style"), QStringLiteral("normal"));
    if (fontStyle == QLatin1String("italic")) {
        style.font.setStyle(QFont::StyleItalic);
    } else if (fontStyle == QLatin1String("oblique")) {
        style.font.setStyle(QFont::StyleOblique);
    } else if (fontStyle != QLatin1String("normal")) {
        *error = QStringLiteral("font-style \"%1\" is not supported").arg(fontStyle);
        return std::nullopt;
    }

    const QString anchor = props.value(QStringLiteral("text-anchor"), QStringLiteral("start"));
    if (anchor == QLatin1String("middle")) {
        style.anchor = Qt::AlignHCenter;
    } else if (anchor == QLatin1String("end")) {
        style.anchor = Qt::AlignRight;
    } else if (anchor != QLatin1String("start")) {
        *error = QStringLiteral("text-anchor \"%1\" is not supported").arg(anchor);
        return std::nullopt;
    }
    // Any other value, or none, means that replacement() collapses the white space.
    style.preserveSpace = props.value(QStringLiteral("xml:space")) == QLatin1String("preserve");
    return style;
}

// The glyph outlines of one line of text with its baseline at the origin, in user units.
// Laid out as the renderer does it: the font at 100 pixels (the renderer truncates that pixel
// size to whole pixels) and the result scaled back to the font size.
QPainterPath outline(const QString& text, const TextStyle& style)
{
    // For a size of 20 the scale is 5: glyphs are laid out at 100 pixels and the finished path is
    // multiplied by 0.2. Everything between here and the final transform is in the 100 pixel
    // units, including the widths used for the anchor.
    const double scale = 100.0 / style.size;
    QFont font = style.font;
    font.setPixelSize(int(style.size * scale));
    // Unhinted, so outlines and advances are the font's own at any size.
    font.setHintingPreference(QFont::PreferNoHinting);

    QTextLayout layout(text, font);
    QTextOption option = layout.textOption();
    // Without wrapping, the single line created below takes the whole text.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};

    // Shift of the line for its anchor. With a natural width of 300, "middle" starts at -150 and
    // "end" at -300, so the anchor point is always at x = 0.
    double x = 0;
    if (style.anchor == Qt::AlignHCenter)
        x = -0.5 * line.naturalTextWidth();
    else if (style.anchor == Qt::AlignRight)
        x = -line.naturalTextWidth();
    // The position of a line is its top left corner, so moving it up by the ascent puts the
    // baseline at y = 0, which is where an SVG text has its y coordinate.
    line.setPosition(QPointF(x, -line.ascent()));

    QPainterPath path;
    // Non-zero winding is also what SVG uses for a path that names no fill rule. Overlapping
    // glyphs therefore stay filled where they cross instead of leaving holes.
    path.setFillRule(Qt::WindingFill);
    // One text can give several runs, for instance when a character is missing from the family and
    // comes from a fallback font. Glyph indexes only have meaning in the font of their own run, so
    // the raw font is fetched anew for each.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            QPainterPath glyph = raw.pathForGlyph(glyphs[i]);
            glyph.translate(positions[i]);
            path.addPath(glyph);
        }
    }
    return QTransform::fromScale(1 / scale, 1 / scale).map(path);
}

// ---- Path data: relative commands on a grid of hundredths, so rounding never accumulates.

struct Pt {
    // An absolute position in hundredths of a user unit. pathData() rounds absolute points first
    // and then subtracts the rounded values, so a reader that adds up the relative steps lands
    // exactly on the grid points.
    qint64 x = 0, y = 0;
    bool operator==(const Pt&) const = default;
};

// Rounds to the nearest hundredth, halves away from zero: 1.234 becomes 123, and 0.125 becomes 13.
Pt grid(QPointF p) { return {std::llround(p.x() * 100), std::llround(p.y() * 100)}; }

// Writes a grid value in its shortest decimal form, without a leading zero or trailing zeros: 200
// gives "2", -150 gives "-1.5", 5 gives ".05" and 0 gives "0".
QString number(qint64 hundredths)
{
    const qint64 a = hundredths < 0 ? -hundredths : hundredths;
    QString s = hundredths < 0 ? QStringLiteral("-") : QString();
    const qint64 whole = a / 100, frac = a % 100;
    // The zero before the point is left out, except when there is no fraction either; then it is
    // the whole number.
    if (whole != 0 || frac == 0) s += QString::number(whole);
    if (frac != 0) {
        s += QLatin1Char('.');
        // The tenths digit is written even when it is 0, as in ".05"; the hundredths digit only
        // when it is not 0, so 50 gives ".5".
        s += QString::number(frac / 10);
        if (frac % 10 != 0) s += QString::number(frac % 10);
    }
    return s;
}

// Builds the text of a d attribute in as few characters as it can. Callers give a command and then
// its values in order; the class decides which letters and spaces can be left out. It does not
// check that the number of values suits the command.
class PathWriter {
public:
    QString data;

    void command(QChar c)
    {
        // A repeated letter may be omitted, since further values repeat the last command. A move
        // is the exception: more pairs after an "m" are read as lines, so its letter is always
        // written.
        if (c != last_ || c == QLatin1Char('m')) {
            data += c;
            last_ = c;
            needSeparator_ = false;
        }
    }
    void value(qint64 v)
    {
        // A number needs a space before it only where the two would read as one: a sign always
        // starts a new number, and so does a point after a number that already has one.
        const QString s = number(v);
        // After "1.5" the value .25 can follow directly as "1.5.25", but after "1" it needs the
        // space, because "1.25" would be a single number. The value -3 never needs one.
        const bool starts = s.startsWith(QLatin1Char('-')) || (s.startsWith(QLatin1Char('.')) && lastHadPoint_);
        if (needSeparator_ && !starts) data += QLatin1Char(' ');
        data += s;
        needSeparator_ = true;
        lastHadPoint_ = s.contains(QLatin1Char('.'));
    }
    void close()
    {
        data += QLatin1Char('z');
        // Remembering the "z" makes the next command write its letter, even if it is the same one
        // that was used before the close.
        last_ = QLatin1Char('z');
        needSeparator_ = false;
    }

private:
    QChar last_;
    bool needSeparator_ = false;
    bool lastHadPoint_ = false;
};

// True when the cubic p0 c1 c2 p3 is an elevated quadratic; q receives its control point.
bool asQuadratic(QPointF p0, QPointF c1, QPointF c2, QPointF p3, QPointF* q)
{
    // Raising a quadratic with control point q to a cubic gives c1 = (p0 + 2q) / 3 and c2 = (p3 +
    // 2q) / 3. Solving each for q must give the same point. For p0 = (0,0), c1 = (2,4), c2 =
    // (4,4), p3 = (6,0) both give (3,6).
    const QPointF a = (3 * c1 - p0) / 2, b = (3 * c2 - p3) / 2;
    // The tolerance is in user units, well below the grid step of 0.01, so it absorbs arithmetic
    // error without visibly changing the curve.
    if (std::abs(a.x() - b.x()) > 0.002 || std::abs(a.y() - b.y()) > 0.002) return false;
    *q = (a + b) / 2;
    return true;
}

// Walks the elements of the path while keeping cur equal to the point a reader of the output would
// be at. Each relative value is taken from cur, so every branch that writes something has to
// update it.
QString pathData(const QPainterPath& path)
{
    PathWriter w;
    Pt cur, start;
    std::optional<Pt> lastQuadControl;  // for the smooth quadratic form
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const bool endsSubpath = i + 1 == n || path.elementAt(i + 1).isMoveTo();
        if (e.isMoveTo()) {
            // Both points begin at 0,0, so the first move is in effect absolute. Later moves count
            // from the end of the previous subpath, or from its start if it was closed, because
            // "z" returns there.
            const Pt p = grid(e);
            w.command(QLatin1Char('m'));
            w.value(p.x - cur.x);
            w.value(p.y - cur.y);
            cur = start = p;
            lastQuadControl.reset();
        } else if (e.isLineTo()) {
            const Pt p = grid(e);
            lastQuadControl.reset();
            // A last straight segment that leads back to the start is not written, since "z" draws
            // it. Comparing grid points rather than the exact ones keeps a tiny rounding gap from
            // preventing this.
            if (endsSubpath && p == start) {
                w.close();
                cur = start;
                continue;
            }
            // Points that fall on the same grid position after rounding would give a segment of no
            // length.
            if (p == cur) continue;
            if (p.x == cur.x) {
                w.command(QLatin1Char('v'));
                w.value(p.y - cur.y);
            } else if (p.y == cur.y) {
                w.command(QLatin1Char('h'));
                w.value(p.x - cur.x);
            } else {
                w.command(QLatin1Char('l'));
                w.value(p.x - cur.x);
                w.value(p.y - cur.y);
            }
            cur = p;
        } else if (e.isCurveTo()) {
            const QPointF p0 = path.elementAt(i - 1);
            // QPainterPath stores a cubic as three elements: the first control point, the second
            // one and the end point. The curve starts at the end of the element before it.
            const QPointF c1 = e, c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
            const Pt p = grid(p3);
            QPointF q;
            if (asQuadratic(p0, c1, c2, p3, &q)) {
                const Pt qc = grid(q);
                // "t" takes as its control point the previous one mirrored at the current point.
                // With cur at (100,0) and the last control at (50,50) that is (150,-50), so a real
                // control at (151,-50) is accepted: one hundredth off on each axis is allowed.
                const bool smooth = lastQuadControl && std::abs(2 * cur.x - lastQuadControl->x - qc.x) <= 1 &&
                                    std::abs(2 * cur.y - lastQuadControl->y - qc.y) <= 1;
                if (smooth) {
                    w.command(QLatin1Char('t'));
                    // The mirrored point is stored, not the real control point, because a reader
                    // will mirror the point it worked out itself. Storing the real one would let
                    // the allowed error grow along a chain of "t" commands.
                    lastQuadControl = Pt{2 * cur.x - lastQuadControl->x, 2 * cur.y - lastQuadControl->y};
                } else {
                    w.command(QLatin1Char('q'));
                    w.value(qc.x - cur.x);
                    w.value(qc.y - cur.y);
                    lastQuadControl = qc;
                }
            } else {
                const Pt a = grid(c1), b = grid(c2);
                w.command(QLatin1Char('c'));
                // Both control points are relative to the start of the curve, not to each other,
                // so cur must not change until the end point is written.
                for (const Pt& v : {a, b}) {
                    w.value(v.x - cur.x);
                    w.value(v.y - cur.y);
                }
                // A "t" after a cubic has no control point to mirror, so the next quadratic has to
                // be written in full.
                lastQuadControl.reset();
            }
            w.value(p.x - cur.x);
            w.value(p.y - cur.y);
            cur = p;
            // Steps over the two further elements of the curve, which were read above.
            i += 2;
            if (endsSubpath || (i + 1 < n && path.elementAt(i + 1).isMoveTo())) {
                if (cur == start) {
                    w.close();
                    lastQuadControl.reset();
                }
            }
        }
    }
    return w.data;
}

// ---- Conversion of one file

struct Conversion {
    QString content;  // the rewritten file (unchanged when nothing converted)
    int converted = 0;
    QStringList problems;  // texts left as they were, and why
};

// A comment in XML must not contain two hyphens in a row or end in one. One replacement pass is
// not enough: "---" becomes "- --" and only a second pass gives "- - -".
QString commentText(const QString& text)
{
    QString r = text;
    while (r.contains(QLatin1String("--"))) r.replace(QLatin1String("--"), QLatin1String("- -"));
    if (r.endsWith(QLatin1Char('-'))) r += QLatin1Char(' ');
    return r;
}

// The indent of the line a position is on, when only white space stands before it.
std::optional<QString> lineIndent(const QString& s, qsizetype pos)
{
    qsizetype begin = pos;
    while (begin > 0 && s[begin - 1] != QLatin1Char('\n')) --begin;
    const QString indent = s.mid(begin, pos - begin);
    // An empty result and no result differ: a tag in the first column has an empty indent and
    // still gets its comment on a line of its own, while a tag after other content gets none.
    if (!indent.trimmed().isEmpty()) return std::nullopt;
    return indent;
}

// The text element being read. convert() fills it from the start tag on and passes it to
// replacement() when the matching end tag arrives.
struct OpenText {
    qsizetype begin = 0;  // of the start tag in the source
    qsizetype depth = 0;  // elements open around the text
    qint64 line = 0;
    QXmlStreamAttributes attributes;
    Properties props;  // its own and its ancestors' inherited properties
    QString content;
    QString problem;  // why it cannot be converted, found while reading it
};

// The markup that takes the place of a text element, or why there is none.
std::optional<QString> replacement(const OpenText& t, const QString& source, QString* why)
{
    if (!t.problem.isEmpty()) {
        *why = t.problem;
        return std::nullopt;
    }
    const auto style = resolveStyle(t.props, why);
    if (!style) return std::nullopt;

    const QXmlStreamAttributes& attrs = t.attributes;
    // These change the place or the spacing of single glyphs, which the layout in outline() does
    // not reproduce.
    for (const char* perGlyph : {"dx", "dy", "rotate", "textLength", "lengthAdjust"}) {
        if (attrs.hasAttribute(QLatin1String(perGlyph))) {
            *why = QStringLiteral("%1 is not supported").arg(QLatin1String(perGlyph));
            return std::nullopt;
        }
    }
    // An axis without an attribute stays at 0. A list such as "10 20" is not one number, so such a
    // text is refused instead of being placed by its first value.
    QPointF origin;
    for (const char* axis : {"x", "y"}) {
        if (!attrs.hasAttribute(QLatin1String(axis))) continue;
        bool ok = false;
        const double v = attrs.value(QLatin1String(axis)).trimmed().toDouble(&ok);
        if (!ok) {
            *why = QStringLiteral("%1 is not a single number").arg(QLatin1String(axis));
            return std::nullopt;
        }
        (axis[0] == 'x' ? origin.rx() : origin.ry()) = v;
    }

    // White space as the renderer treats it.
    QString text = t.content;
    // With preserved space each tab and line break becomes one space and runs of spaces stay;
    // otherwise simplified() also joins the runs and trims both ends.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!style->preserveSpace) text = text.simplified();
    if (text.trimmed().isEmpty()) {
        *why = QStringLiteral("no text");
        return std::nullopt;
    }

    QString element = QStringLiteral("<path");
    for (const QXmlStreamAttribute& a : attrs) {
        const QString name = a.qualifiedName().toString();
        // What is left, such as an id, a fill or a transform, applies to a path just as it did to
        // the text and is carried over in its order.
        if (kTextOnly.contains(name)) continue;
        QString value = a.value().toString();
        if (name == QLatin1String("style")) {
            QStringList kept;
            for (const auto& [n, v] : styleDeclarations(value))
                if (!kTextOnly.contains(n)) kept.append(n + QLatin1Char(':') + v);
            // A style that held nothing but text properties is left out altogether, not written as
            // an empty attribute.
            if (kept.isEmpty()) continue;
            value = kept.join(QLatin1Char(';'));
        }
        element += QLatin1Char(' ') + name + QStringLiteral("=\"") + escapeAttribute(value) + QLatin1Char('"');
    }
    // The outline has its baseline start at 0,0 and is already in user units, so adding x and y
    // puts it where the text stood.
    element += QStringLiteral(" d=\"") + pathData(outline(text, *style).translated(origin)) + QStringLiteral("\"/>");

    const QString comment = QStringLiteral("<!-- text: ") + commentText(text) + QStringLiteral(" -->");
    const auto indent = lineIndent(source, t.begin);
    // When the tag stands alone on its line, the comment takes that line and the path gets a new
    // one with the same indent. Otherwise both stay on the line, so no line break is added between
    // neighbouring content.
    return indent ? comment + QLatin1Char('\n') + *indent + element : comment + element;
}

// Reads the source once, noting by character offset which stretches to replace, and edits a copy
// at the end. Everything outside those stretches is therefore never written anew from the parsed
// form. A text that cannot be converted only adds a problem; the others are still converted.
Conversion convert(const QString& source, const QString& fileName)
{
    struct Replacement {
        qsizetype begin, end;
        QString text;
    };
    Conversion result;
    QList<Replacement> replacements;
    // The inherited properties in force at each open element. The empty entry at the bottom gives
    // the root element something to inherit from.
    QList<Properties> stack{Properties{}};
    std::optional<OpenText> open;

    QXmlStreamReader reader(source);
    qsizetype tokenBegin = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qsizetype tokenEnd = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            Properties props = stack.back();
            // Inserting replaces values of the same name, so the element's own settings win over
            // those of its ancestors.
            props.insert(ownProperties(reader.attributes()));
            if (open) {
                // Only the first nested element is named. The text is still read to its end so
                // that the depth count finds the right end tag.
                if (open->problem.isEmpty())
                    open->problem = QStringLiteral("holds a <%1> element").arg(reader.name().toString());
            } else if (reader.name() == QLatin1String("text")) {
                // The reader reads one character past a run of character data.
                const qsizetype begin = tokenBegin < source.size() && source[tokenBegin] == QLatin1Char('<')
                                            ? tokenBegin
                                            : source.lastIndexOf(QLatin1Char('<'), tokenBegin);
                open = OpenText{begin, stack.size(), reader.lineNumber(), reader.attributes(), props, {}, {}};
            }
            stack.append(props);
        } else if (token == QXmlStreamReader::Characters && open) {
            // Character data can arrive in several pieces, for instance on both sides of a
            // comment, so it is collected.
            open->content += reader.text();
        } else if (token == QXmlStreamReader::EndElement) {
            stack.removeLast();
            // The depth was taken before the text itself was pushed. Inside a root element it is
            // 2; a nested element grows the stack to 4, and its end leaves 3, which does not
            // match. Only the end of the text brings it back to 2.
            if (open && stack.size() == open->depth) {
                QString why;
                if (const auto text = replacement(*open, source, &why)) {
                    replacements.append({open->begin, tokenEnd, *text});
                    ++result.converted;
                } else {
                    result.problems.append(QStringLiteral("%1:%2: %3").arg(fileName).arg(open->line).arg(why));
                }
                open.reset();
            }
        }
        tokenBegin = tokenEnd;
    }
    if (reader.hasError()) {
        result.problems.append(QStringLiteral("%1:%2: not well-formed: %3")
                                   .arg(fileName)
                                   .arg(reader.lineNumber())
                                   .arg(reader.errorString()));
        // The texts found before the error are given up too, so a malformed file is never changed
        // in part.
        result.converted = 0;
        result.content = source;
        return result;
    }
    result.content = source;
    // The edits run from the last to the first, because a replacement of another length shifts
    // everything after it, while the offsets before it stay valid.
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it)
        result.content.replace(it->begin, it->end - it->begin, it->text);
    return result;
}

// ---- Comparison of renderings

QImage render(const QByteArray& svg, double factor)
{
    QByteArray data = svg;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    const QSize size = reader.size();
    // Has to be set before reading: the picture is then drawn from its vectors at that size, not
    // enlarged from pixels.
    if (factor != 1) reader.setScaledSize(size * factor);
    const QImage image = reader.read();
    if (image.isNull()) printErr(QStringLiteral("cannot render: ") + reader.errorString());
    // compare() reads the lines as 32 bit pixels, so both renderings need this format. A null
    // image stays null and is caught there.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// When sizesDiffer is set nothing was compared, and the other two fields keep their zeros without
// meaning that the pictures match.
struct Difference {
    double share = 0;  // of all pixels, differing by more than 64 in a channel
    int max = 0;
    bool sizesDiffer = false;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    // If the sizes are equal and one image is null, both are, so two failed renderings do not pass
    // as identical.
    if (a.size() != b.size() || a.isNull()) {
        d.sizesDiffer = true;
        return d;
    }
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The channel that differs most decides for the pixel: one that is off by 70 in alpha
            // alone counts as differing.
            const int m = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            d.max = std::max(d.max, m);
            if (m > 64) ++differing;
        }
    }
    // The images are not empty at this point, so the division is defined.
    d.share = double(differing) / (double(a.width()) * a.height());
    return d;
}

int usage()
{
    printErr(
        QStringLiteral("usage: svgtext [--check] file.svg...\n"
                       "  rewrites each <text> of the files as a <path> of its glyph outlines;\n"
                       "  --check leaves the files alone and compares the renderings of each file\n"
                       "  and its conversion at the picture's size and at twice that size"));
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is created, so this must come first.
    // Offscreen needs no display; a value already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before fonts can be looked up or laid out.
    QGuiApplication app(argc, argv);

    QStringList files = app.arguments().mid(1);
    // The option may stand anywhere among the files. Whatever still begins with a hyphen is
    // refused below, so a file with such a name has to be given as "./-name.svg".
    const bool check = files.removeAll(QStringLiteral("--check")) > 0;
    if (files.isEmpty() ||
        std::any_of(files.cbegin(), files.cend(), [](const QString& f) { return f.startsWith(QLatin1Char('-')); }))
        return usage();

    int failures = 0;
    // Starts below any real result, so even a perfect comparison is recorded, and a share that is
    // still negative at the end means that nothing was compared.
    struct Worst {
        QString file;
        double share = -1;
        int max = -1;
    } worstShare, worstMax;
    for (const QString& fileName : files) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            printErr(QStringLiteral("%1: cannot read: %2").arg(fileName, file.errorString()));
            ++failures;
            continue;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        const QString name = QFileInfo(fileName).fileName();
        // A quick test on the raw bytes that avoids parsing. It may also match longer element
        // names; convert() then decides.
        if (!bytes.contains("<text")) continue;  // nothing to do: the file stays byte for byte

        const Conversion c = convert(QString::fromUtf8(bytes), fileName);
        for (const QString& p : c.problems) printErr(p + QStringLiteral(" (left as text)"));
        // Counts once per file, however many texts were left. The texts that did convert are still
        // written or compared.
        if (!c.problems.isEmpty()) ++failures;
        if (c.converted == 0) continue;
        const QByteArray out = c.content.toUtf8();

        if (check) {
            QString line = QStringLiteral("%1 (%2 texts)").arg(name).arg(c.converted);
            for (const double factor : {1.0, 2.0}) {
                const Difference d = compare(render(bytes, factor), render(out, factor));
                if (d.sizesDiffer) {
                    line += QStringLiteral("  %1x: renderings differ in size").arg(factor);
                    ++failures;
                    // Goes on with the next factor, not the next file, so the line still reports
                    // the other size.
                    continue;
                }
                line += QStringLiteral("  %1x: %2% of pixels off by >64, max %3")
                            .arg(factor)
                            .arg(d.share * 100, 0, 'f', 3)
                            .arg(d.max);
                if (d.share > worstShare.share) worstShare = {name, d.share, d.max};
                if (d.max > worstMax.max) worstMax = {name, d.share, d.max};
            }
            printOut(line);
            continue;
        }

        QSaveFile save(fileName);
        // QSaveFile writes to a temporary file and puts it in place of the original only on
        // commit. If opening or writing fails, the commit is not reached and the original stays as
        // it was.
        if (!save.open(QIODevice::WriteOnly) || save.write(out) != out.size() || !save.commit()) {
            printErr(QStringLiteral("%1: cannot write: %2").arg(fileName, save.errorString()));
            ++failures;
            continue;
        }
        printOut(QStringLiteral("%1: %2 texts converted, %3 -> %4 bytes")
                     .arg(name)
                     .arg(c.converted)
                     .arg(bytes.size())
                     .arg(out.size()));
    }
    if (check && worstShare.share >= 0)
        printOut(QStringLiteral("worst share: %1 (%2%); worst difference: %3 (%4)")
                     .arg(worstShare.file)
                     .arg(worstShare.share * 100, 0, 'f', 3)
                     .arg(worstMax.file)
                     .arg(worstMax.max));
    // 1 tells a script that some file had a problem; 2 is kept for wrong usage. Differing pixels
    // are only reported and do not change the exit code, unlike renderings of different size.
    return failures == 0 ? 0 : 1;
}
