// Every colour theme keeps the program's text readable: plain text in the theme's own
// text colour, results and warnings in shades that stand out from what lies behind them,
// pictures' words on their light page.
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/conductor/designrules.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/about.h"
#include "output/edaresources.h"
#include "output/exportbuffer.h"
#include "output/references.h"
#include "settings/installer.h"
#include "settings/options.h"
#include "settings/themes.h"

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

double Luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours as accessibility guidelines define it, 1 to 21.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The same for pixels, by table: the walk below measures a few hundred thousand.
double Contrast(QRgb a, QRgb b)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> out{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            out[static_cast<size_t>(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return out;
    }();
    const auto lum = [](QRgb c) {
        return 0.2126 * linear[static_cast<size_t>(qRed(c))] + 0.7152 * linear[static_cast<size_t>(qGreen(c))] +
               0.0722 * linear[static_cast<size_t>(qBlue(c))];
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The floors the texts are measured against: body text 4.5:1, the values a calculator
// writes into its boxes in navy and red among them; a lone sign such as a warning "!" and
// large text 3:1, as for other marks; the words in pictures 3:1.
constexpr double kBodyTextFloor = 4.5;
constexpr double kSignFloor = 3.0;
constexpr double kPictureWordsFloor = 3.0;

// A picture's words are the outlines tools/svgtext wrote, each right after a "text:" comment.
const QRegularExpression kWordPath(QStringLiteral(R"((<!--\s*text:(?:(?!-->).)*-->\s*)<path\b([^>]*)>)"),
                                   QRegularExpression::DotMatchesEverythingOption);

QRect RectIn(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint()), w->size()); }

QImage Grab(QWidget* window, const QRect& area)
{
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The given part of a window's area painted into an image of the area, kept for the next
// look: the walk below takes a few hundred, and most of the time goes into painting texts.
const QImage& GrabInto(QImage& image, QWidget* window, const QRect& area, const QRegion& part)
{
    if (image.size() != area.size()) image = QImage(area.size(), QImage::Format_RGB32);
    window->render(&image, part.boundingRect().topLeft() - area.topLeft(), part);
    return image;
}

// What the window shows where the picture is.
QImage Shown(TImage* image) { return Grab(image->window(), RectIn(image, image->window())); }

QString SourceOf(const QString& picture)
{
    static QHash<QString, QString> known;
    if (auto it = known.constFind(picture); it != known.constEnd()) return *it;
    QFile f(picture);
    return *known.insert(picture, f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
}
bool HasWords(const QString& picture) { return SourceOf(picture).contains(kWordPath); }

// The text a control shows, and the palette role it paints it with; none for other controls.
QString TextOf(const QWidget* w)
{
    if (qobject_cast<const TImage*>(w)) return QString();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<const TEdit*>(w)) return edit->text();
    return QString();
}
QPalette::ColorRole TextRole(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w)) return QPalette::Text;
    if (qobject_cast<const QPushButton*>(w)) return QPalette::ButtonText;
    return QPalette::WindowText;  // labels, radio items, check boxes
}

// What a text looks like, but for the theme: a control showing the same text in the same
// place, state and colour paints the same pixels.
QString Appearance(const QWidget* w)
{
    const QRect r = RectIn(w, w->window());
    return QStringList{QString::number(reinterpret_cast<quintptr>(w)),
                       TextOf(w),
                       QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()),
                       QString::number(w->isEnabled()),
                       QString::number(w->hasFocus()),
                       w->palette().color(QPalette::Active, TextRole(w)).name(QColor::HexArgb),
                       w->font().key()}
        .join(QLatin1Char('|'));
}

// The least contrast a shown text must reach; none for a disabled control, whose greyed
// text says that it takes no input.
double FloorOf(const QWidget* w)
{
    if (!w->isEnabled()) return 0;
    if (qobject_cast<const TEdit*>(w)) return kBodyTextFloor;
    const QString text = TextOf(w);
    const bool sign = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    const QFont& f = w->font();
    const bool large = f.pointSizeF() >= 18 || (f.bold() && f.pointSizeF() >= 14);
    return sign || large ? kSignFloor : kBodyTextFloor;
}

// The most common of the colours counted (a picture's or a panel's few shades); colours
// past the first 64 different ones are not counted.
class Tally {
public:
    void Count(QRgb c)
    {
        int i = 0;
        while (i < n_ && colours_[static_cast<size_t>(i)].first != c) ++i;
        if (i == n_) {
            if (n_ == static_cast<int>(colours_.size())) return;
            colours_[static_cast<size_t>(n_++)] = {c, 0};
        }
        ++total_;
        if (++colours_[static_cast<size_t>(i)].second > most_) {
            most_ = colours_[static_cast<size_t>(i)].second;
            common_ = c;
        }
    }
    // Whether one colour makes at least half of what was counted.
    bool Dominant() const { return 2 * most_ >= total_ && most_ > 0; }
    QRgb Common() const { return common_; }

private:
    std::array<std::pair<QRgb, int>, 64> colours_{};
    int n_ = 0, total_ = 0, most_ = 0;
    QRgb common_ = 0;
};

// A picture's words where the picture is shown, measured once (they do not change with the
// theme): how much of each pixel they cover, from the picture rendered with its words in
// black and in white, and the picture without them, rendered as the control renders it.
struct Words {
    QRect target;  // in the control
    struct Pixel {
        QPoint at;    // in the target
        float cover;  // 0 to 1
        QRgb bare;    // the picture there without its words, premultiplied
    };
    std::vector<Pixel> words;   // the pixels the words cover at least half of
    std::vector<QPoint> clear;  // where the picture is clear and has no word: what lies under it shows
};

class ThemesTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        saved_ = ActiveThemeName();
    }
    void TearDown() override
    {
        ApplyTheme(saved_);
        ProgramTest::TearDown();
    }

    // Chooses a theme in the Options window's theme list, as the user does.
    static void ChooseTheme(const QString& name)
    {
        Form6->Show();
        User::ChooseComboItem(Form6->cbxVclStyles, static_cast<int>(ThemeNames().indexOf(name)));
        ASSERT_EQ(ActiveThemeName(), name);
        // The windows take the new colours (painting waits for the next look at them).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    }

    // Paints a label with plain pixels (no smoothing) and gives the colours of its text.
    static QSet<QRgb> PaintedTextColours(TLabel* label)
    {
        QFont f = label->font();
        f.setStyleStrategy(QFont::NoAntialias);
        label->setFont(f);
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb surface = label->palette().color(QPalette::Window).rgb();
        QSet<QRgb> out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != surface) out.insert(image.pixel(x, y));
        return out;
    }

    // A picture rendered as its control renders it, with its words left out ("none") or
    // painted in one colour.
    QImage RenderedWith(TImage* image, const QString& wordFill)
    {
        const QString key = image->Picture() + QLatin1Char('|') + wordFill;
        QString file = variants_.value(key);
        if (file.isEmpty()) {
            QString svg = SourceOf(image->Picture());
            svg.replace(kWordPath, QStringLiteral("\\1<path style=\"fill:%1\"\\2>").arg(wordFill));
            file = variantDir_.filePath(QStringLiteral("%1.svg").arg(variants_.size()));
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(svg.toUtf8());
            variants_.insert(key, file);
        }
        QImageReader reader(file);
        if (image->Stretch()) reader.setScaledSize(image->size());
        return reader.read();
    }

    const Words& WordsOf(TImage* image)
    {
        const std::pair<TImage*, QString> key{image, image->Picture()};
        if (auto it = words_.constFind(key); it != words_.constEnd()) return *it;
        const QImage black = RenderedWith(image, QStringLiteral("#000000"));
        const QImage white = RenderedWith(image, QStringLiteral("#ffffff"));
        const QImage bare = RenderedWith(image, QStringLiteral("none"));
        const QSize s = black.size();
        Words words;
        words.target = image->Stretch()
                           ? image->rect()
                           : QRect(QPoint((image->width() - s.width()) / 2, (image->height() - s.height()) / 2), s);
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                // Rendered on a clear ground: the words' share shows in the premultiplied values.
                const QRgb k = qPremultiply(black.pixel(x, y)), w = qPremultiply(white.pixel(x, y)),
                           b = qPremultiply(bare.pixel(x, y));
                const float cover = (qRed(w) - qRed(k) + qGreen(w) - qGreen(k) + qBlue(w) - qBlue(k)) / (3 * 255.0F);
                if (cover >= 0.5F) words.words.push_back({QPoint(x, y), cover, b});
                if (cover == 0 && qAlpha(b) == 0) words.clear.push_back(QPoint(x, y));
            }
        }
        return *words_.insert(key, std::move(words));
    }

    // The words of a picture against what lies behind them, on an image of the window's area:
    // behind them lies the picture without its words, over what shows through its clear parts
    // (its plate or the panel).
    void CheckWords(TImage* image, const QImage& shown, const QRect& area, const std::vector<uint8_t>& covered,
                    const QString& where)
    {
        const Words& words = WordsOf(image);
        const QPoint origin = RectIn(image, image->window()).topLeft() + words.target.topLeft() - area.topLeft();
        const QRect inside(QPoint(), shown.size());
        const auto shownAt = [&](QPoint p) { return reinterpret_cast<const QRgb*>(shown.constScanLine(p.y()))[p.x()]; };
        Tally under;
        for (const QPoint& c : words.clear) {
            const QPoint p = origin + c;
            if (inside.contains(p) && !covered[static_cast<size_t>(p.y()) * shown.width() + p.x()])
                under.Count(shownAt(p));
        }
        const QRgb u = under.Common();
        int pixels = 0, faint = 0;
        double least = 21;
        QRgb leastInk = 0, leastBehind = 0;
        for (const Words::Pixel& w : words.words) {
            const QPoint p = origin + w.at;
            if (!inside.contains(p)) continue;
            const QRgb a = shownAt(p);
            const double clear = 1 - qAlpha(w.bare) / 255.0;
            const auto behind = [&](int bare, int below) {
                return static_cast<int>(std::lround(bare + clear * below));
            };
            const QRgb b =
                qRgb(behind(qRed(w.bare), qRed(u)), behind(qGreen(w.bare), qGreen(u)), behind(qBlue(w.bare), qBlue(u)));
            const float c = w.cover;
            const auto ink = [c](int mixed, int below) {
                return std::clamp(static_cast<int>(std::lround((mixed - (1 - c) * below) / c)), 0, 255);
            };
            const QRgb inkColour = qRgb(ink(qRed(a), qRed(b)), ink(qGreen(a), qGreen(b)), ink(qBlue(a), qBlue(b)));
            const double contrast = Contrast(inkColour, b);
            ++pixels;
            if (contrast < kPictureWordsFloor) ++faint;
            if (contrast < least) {
                least = contrast;
                leastInk = inkColour;
                leastBehind = b;
            }
        }
        const std::string what = (ActiveThemeName() + QStringLiteral(", ") + where + QStringLiteral(": ") +
                                  image->objectName() + QStringLiteral(" ") + image->Picture())
                                     .toStdString();
        EXPECT_GT(pixels, 0) << what << ": its words are not to be seen";
        EXPECT_EQ(faint, 0) << what << ": " << faint << " of " << pixels << " word pixels under " << kPictureWordsFloor
                            << ":1, the least " << least << ":1, " << QColor(leastInk).name().toStdString() << " on "
                            << QColor(leastBehind).name().toStdString();
    }

    // A view as the user sees it: its shown texts and pictures, and which text paints each
    // pixel (those that change when the texts are painted clear).
    struct Look {
        QWidget* window = nullptr;
        QRect area;  // in the window
        QString where;
        QRegion part;  // what is painted of it: where its texts and pictures to measure lie
        QImage first;  // the view under the theme in use when it was looked at
        std::vector<QWidget*> texts;
        std::vector<int> owner;        // each pixel of the area: the text that paints it, or -1
        std::vector<uint8_t> covered;  // each pixel of the area: whether a text paints it
        std::vector<TImage*> pictures;
    };

    // The texts outside `own` (a calculator's box) that a view before showed alike under every
    // theme are not measured again: the frame around the calculators looks the same on every
    // one but for what their switch changes.
    Look LookAt(QWidget* window, const QRect& area, const QString& where, const QWidget* own)
    {
        Look look{window, area, where, QRegion(), QImage(), {}, {}, {}, {}};
        if (own) look.part = RectIn(own, window);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QRect r = RectIn(w, window);
            if (w->window() != window || !w->isVisibleTo(window) || !r.intersects(area)) continue;
            const bool frame = own && !own->isAncestorOf(w);
            if (auto* image = qobject_cast<TImage*>(w)) {
                if (image->Picture().isEmpty()) continue;
                shownOnce_.insert(image);
                if (!HasWords(image->Picture()) || (frame && !UnderEveryThemeStill(image))) continue;
                look.pictures.push_back(image);
            } else if (!TextOf(w).trimmed().isEmpty() && !Covered(w)) {
                if (frame && frameTexts_.contains(Appearance(w))) continue;
                look.texts.push_back(w);
            } else {
                continue;
            }
            look.part += r.intersected(area);
        }
        if (!own) look.part = area;
        GrabInto(look.first, window, area, look.part);
        std::vector<QPalette> saved;
        for (QWidget* w : look.texts) {
            saved.push_back(w->palette());
            QPalette clear = w->palette();
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                clear.setColor(group, TextRole(w), Qt::transparent);
            w->setPalette(clear);
        }
        const QImage& plain = GrabInto(spare_, window, area, look.part);
        for (size_t i = 0; i < look.texts.size(); ++i) look.texts[i]->setPalette(saved[i]);
        look.owner.assign(static_cast<size_t>(area.width()) * area.height(), -1);
        for (size_t i = 0; i < look.texts.size(); ++i) {
            const QRect r = RectIn(look.texts[i], window).intersected(area).translated(-area.topLeft());
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(look.first.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
                for (int x = r.left(); x <= r.right(); ++x)
                    if (a[x] != b[x]) look.owner[static_cast<size_t>(y) * area.width() + x] = static_cast<int>(i);
            }
        }
        look.covered.resize(look.owner.size());
        for (size_t i = 0; i < look.owner.size(); ++i) look.covered[i] = look.owner[i] >= 0;
        return look;
    }

    // Every text and every picture's words of a look, measured on one image of it. A text's
    // pixel that stands out most from what lies behind it (the core of its strokes) reaches
    // the text's floor; behind it lies the most common colour of its row that no text covers
    // (a button face's gradient row, a picture's plate, the panel), or of its whole control
    // where the row has none that most of it shares.
    void CheckShown(const Look& look, const QImage& shown)
    {
        const QString theme = ActiveThemeName();
        const int width = look.area.width();
        for (size_t i = 0; i < look.texts.size(); ++i) {
            QWidget* w = look.texts[i];
            const QRect r = RectIn(w, look.window).intersected(look.area).translated(-look.area.topLeft());
            // The colour most of the control's free pixels have, counted when a row has none.
            std::optional<Tally> whole;
            const auto wholeCommon = [&] {
                if (!whole) {
                    whole.emplace();
                    for (int y = r.top(); y <= r.bottom(); ++y) {
                        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
                        for (int x = r.left(); x <= r.right(); ++x)
                            if (!look.covered[static_cast<size_t>(y) * width + x]) whole->Count(line[x]);
                    }
                }
                return whole->Common();
            };
            int pixels = 0;
            double best = 0;
            QRgb bestInk = 0, bestBehind = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
                const int* owner = look.owner.data() + static_cast<size_t>(y) * width;
                if (std::none_of(owner + r.left(), owner + r.right() + 1,
                                 [i](int o) { return o == static_cast<int>(i); }))
                    continue;
                Tally row;
                for (int x = r.left(); x <= r.right(); ++x)
                    if (owner[x] < 0) row.Count(line[x]);
                const QRgb behind = row.Dominant() ? row.Common() : wholeCommon();
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (owner[x] != static_cast<int>(i)) continue;
                    ++pixels;
                    if (const double contrast = Contrast(line[x], behind); contrast > best) {
                        best = contrast;
                        bestInk = line[x];
                        bestBehind = behind;
                    }
                }
            }
            const std::string what = theme.toStdString() + ", " + look.where.toStdString() + ": " +
                                     w->objectName().toStdString() + " \"" + TextOf(w).toStdString() + "\"";
            EXPECT_GT(pixels, 0) << what << ": its text is not to be seen";
            EXPECT_GE(best, FloorOf(w)) << what << ": at most " << best << ":1, "
                                        << QColor(bestInk).name().toStdString() << " on "
                                        << QColor(bestBehind).name().toStdString();
        }
        for (TImage* image : look.pictures) {
            shownOnce_.insert(image);
            if (HasWords(image->Picture()) && FirstUnderTheme(image))
                CheckWords(image, shown, look.area, look.covered, look.where);
        }
    }

    // The colours the palettes give the labels and boxes of a look, as the theme's style
    // paints them, reach the theme's own contrast, and the colours given on purpose 3:1.
    static void CheckPalettes(const Look& look)
    {
        const QPalette app = QApplication::palette();
        for (QWidget* w : look.texts) {
            auto* label = qobject_cast<TLabel*>(w);
            if (!label && !qobject_cast<TEdit*>(w)) continue;
            const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const QPalette::ColorRole fore = label ? QPalette::WindowText : QPalette::Text;
            const QPalette::ColorRole back = label ? QPalette::Window : QPalette::Base;
            // The colour the control was given (a box keeps it apart from the one it paints).
            const QColor given = w->palette().color(group, QPalette::WindowText);
            const QColor surface = w->palette().color(group, back);
            // Labels are painted by the theme's style; boxes paint their text themselves.
            const QColor shown = label ? ShownTextColour(given, surface) : w->palette().color(group, fore);
            const bool deliberate = group == QPalette::Active && (given == kNavy || given == kRed);
            const double least = deliberate ? kBodyTextFloor : Contrast(app.color(group, fore), app.color(group, back));
            EXPECT_GE(Contrast(shown, surface), least - 1e-9)
                << ActiveThemeName().toStdString() << ", " << look.where.toStdString() << ": "
                << w->objectName().toStdString() << " " << shown.name().toStdString() << " on "
                << surface.name().toStdString();
        }
    }

    // The words of each picture a mode of the panel shows instead of the one shown now, at
    // its spot (shown in place of the pictures there).
    void CheckPicturesOfOtherModes(QWidget* root, const QString& where)
    {
        QWidget* window = root->window();
        for (TImage* image : root->findChildren<TImage*>()) {
            const QString picture = image->Picture();
            if (picture.isEmpty() || image->isVisibleTo(window) || !image->parentWidget()->isVisibleTo(window))
                continue;
            shownOnce_.insert(image);
            if (!HasWords(picture) || !FirstUnderTheme(image)) continue;
            QList<TImage*> inPlaceOf;
            for (TImage* other : image->parentWidget()->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
                if (other->isVisibleTo(window) && other->geometry().intersects(image->geometry())) inPlaceOf << other;
            for (TImage* other : inPlaceOf) other->hide();
            image->show();
            const QRect area = RectIn(image, window);
            CheckWords(image, GrabInto(spare_, window, area, area), area,
                       std::vector<uint8_t>(static_cast<size_t>(image->width()) * image->height()), where);
            image->hide();
            for (TImage* other : inPlaceOf) other->show();
        }
    }

    // A view under every theme, starting with the one in use: one image of it per theme.
    void CheckUnderEveryTheme(QWidget* window, const QRect& area, const QString& where, QWidget* root,
                              const QWidget* own = nullptr)
    {
        const Look look = LookAt(window, area, where, own);
        QStringList themes = ThemeNames();
        std::rotate(themes.begin(), themes.begin() + themes.indexOf(ActiveThemeName()), themes.end());
        for (const QString& theme : themes) {
            const bool first = theme == ActiveThemeName();
            if (!first) ChooseTheme(theme);
            if (!window->isVisible()) window->show();  // the Options window closes on a choice
            CheckShown(look, first ? look.first : GrabInto(spare_, window, area, look.part));
            CheckPalettes(look);
            CheckPicturesOfOtherModes(root, where);
        }
        for (QWidget* w : look.texts)
            if (own && !own->isAncestorOf(w)) frameTexts_.insert(Appearance(w));
    }

    // Whether a picture's words are still to be measured under the theme in use.
    bool FirstUnderTheme(TImage* image)
    {
        const std::pair<TImage*, QString> key{image, image->Picture() + QLatin1Char('|') + ActiveThemeName()};
        if (checked_.contains(key)) return false;
        checked_.insert(key);
        return true;
    }
    // Whether they are still to be measured under it without measuring them now: a view
    // measures every theme, so they are still to be measured under all of them.
    bool UnderEveryThemeStill(TImage* image) const
    {
        return !checked_.contains({image, image->Picture() + QLatin1Char('|') + ActiveThemeName()});
    }

    QSet<TImage*> shownOnce_;  // pictures reached under any theme

private:
    QImage spare_;  // the image each look is painted into
    QString saved_;
    QTemporaryDir variantDir_;
    QHash<QString, QString> variants_;
    QHash<std::pair<TImage*, QString>, Words> words_;
    QSet<std::pair<TImage*, QString>> checked_;  // picture, "source|theme"
    QSet<QString> frameTexts_;                   // the frame's texts measured under every theme
};

// Whether a shown label lies over a shown picture beside it.
bool LabelOverPicture(QWidget* root)
{
    QWidget* window = root->window();
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (qobject_cast<TImage*>(label) || !label->isVisibleTo(window) || label->text().isEmpty()) continue;
        for (TImage* image : label->parentWidget()->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
            if (image->isVisibleTo(window) && image->geometry().intersects(label->geometry())) return true;
    }
    return false;
}

// The modes that can move a label over a picture: each of their items that does is a view of its own.
struct Mode {
    Calculator calculator;
    TRadioGroup* TForm1::*selector;
};
const Mode kModes[] = {{Calculator::ConductorSpacing, &TForm1::RadioGroup10}};

// Every label, button, box and picture caption, and the words of every picture, of every
// calculator, of each page of its tab strips, of each mode that puts a label over a picture,
// and of every other window, measured on the pixels shown under every theme against what
// lies behind them: 4.5:1 for text, 3:1 for a lone sign, for large text and for the words in
// pictures. One image a view and theme holds all its texts.
TEST_F(ThemesTest, EveryTextReadsOnEveryCalculatorModeAndWindowUnderEveryTheme)
{
    StartProgram();
    // The link the start-up shows when the settings store is broken lies on the frame too.
    Form1->Label301->Show();
    const QRect pane = RectIn(Form1->Panel1, Form1);
    for (int n = 0; n < TForm1::CalculatorCount; ++n) {
        User::ChooseTab(Form1->TabControl1, n);
        QWidget* box = Form1->CalculatorBox(*CalculatorAt(n));
        const QRect boxArea = RectIn(box, Form1);
        const QString name = Form1->TabControl1->Tabs()[n];
        CheckUnderEveryTheme(Form1, pane, name, Form1, box);
        for (TTabControl* tabs : box->findChildren<TTabControl*>()) {
            if (!tabs->isVisibleTo(Form1)) continue;
            const int was = tabs->TabIndex();
            for (int t = 0; t < tabs->Tabs().size(); ++t) {
                if (t == was) continue;
                User::ChooseTab(tabs, t);
                CheckUnderEveryTheme(Form1, boxArea, name + QStringLiteral(" / ") + tabs->Tabs()[t], box);
            }
            User::ChooseTab(tabs, was);
        }
        for (const Mode& mode : kModes) {
            if (TabOf(mode.calculator) != n) continue;
            TRadioGroup* selector = Form1->*mode.selector;
            const int was = selector->ItemIndex();
            for (int i = 0; i < selector->ItemCount(); ++i) {
                if (i == was) continue;
                User::ClickRadioItem(selector, i);
                if (LabelOverPicture(box))
                    CheckUnderEveryTheme(Form1, boxArea, name + QStringLiteral(" / ") + selector->Item(i), box);
            }
            User::ClickRadioItem(selector, was);
        }
    }
    const std::initializer_list<TForm*> windows = {Form6, Form12, Form2, Form5, Form8, Form9, Form10, Form11};
    for (TForm* form : windows) {
        form->Show();
        CheckUnderEveryTheme(form, form->rect(), form->windowTitle(), form);
        form->Close();
    }
    // Every picture was reached.
    for (QWidget* window :
         std::initializer_list<QWidget*>{Form1, Form6, Form12, Form2, Form5, Form8, Form9, Form10, Form11}) {
        for (TImage* image : window->findChildren<TImage*>()) {
            if (!image->Picture().isEmpty()) {
                EXPECT_TRUE(shownOnce_.contains(image)) << image->objectName().toStdString() << " never shown";
            }
        }
    }
}

// The warning states: red values in result boxes, which paint their own text, and red
// captions lying on a group box, a shade off the panel. Each is measured on its shown
// pixels under every theme, as above.
TEST_F(ThemesTest, WarningsReadUnderEveryTheme)
{
    StartOn(QString());
    Form1->Timer1->SetEnabled(false);  // its ticks would race the test's
    struct Case {
        const char* name;
        Calculator calculator;
        void (*show)();
    };
    // The structures of the impedance calculator, in their selector's order.
    enum { kEmbedded = 1, kStripline };
    const Case cases[] = {
        // The rise over the material's limit: the current and rise results turn red.
        {"material temperature exceeded", Calculator::ConductorProperties,
         [] {
             User::TypeInto(Form1->Edit1, "110");
             User::TypeAndEnter(Form1->Edit2, "22");
             Form1->Timer1Timer(Form1->Timer1);
         }},
        // The default width lies outside the formulas' range in these structures.
        {"embedded microstrip", Calculator::ConductorImpedance,
         [] { User::ClickRadioItem(Form1->RadioGroup3, kEmbedded); }},
        {"stripline", Calculator::ConductorImpedance, [] { User::ClickRadioItem(Form1->RadioGroup3, kStripline); }},
        // A PI attenuator below the least attenuation of its impedances: a negative
        // resistor in red and the warning under the boxes, on the sub-tab's page.
        {"attenuator below its minimum", Calculator::OhmsLaw,
         [] {
             User::ChooseTab(Form1->TabControl3, 3);
             Form1->Edit288->SetText("7");
             Form1->Edit281->SetText("30");
             User::TypeAndEnter(Form1->Edit282, "65");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseTheme(ThemeNames().first());
        User::ChooseTab(Form1->TabControl1, TabOf(c.calculator));
        c.show();
        QWidget* box = Form1->CalculatorBox(c.calculator);
        QStringList warnings;
        for (QWidget* w : box->findChildren<QWidget*>()) {
            auto* label = qobject_cast<TLabel*>(w);
            auto* edit = qobject_cast<TEdit*>(w);
            const QColor given = label ? label->FontColor() : edit ? edit->FontColor() : QColor();
            if (given != kRed || !w->isVisibleTo(Form1) || TextOf(w).isEmpty()) continue;
            warnings << TextOf(w);
            // Painted in the active window as the user sees it: the theme's shade of red.
            EXPECT_PRED2(PaintedAs, PaintedTextColour(w), kRed) << w->objectName().toStdString();
        }
        ASSERT_FALSE(warnings.isEmpty()) << "no warning shown";
        CheckUnderEveryTheme(Form1, RectIn(box, Form1), QString::fromLatin1(c.name), box);
    }
}

// Our pictures are drawn for a light page: under a dark theme they get it back as a white
// plate, under a light one they lie on the panel as drawn; an icon that brings its own tile
// never gets a plate.
TEST_F(ThemesTest, PicturesLieOnAWhitePlateOnlyWhereThePanelIsDark)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::Reactance));
    // A clear spot of each: the corner of the capacitor sketch, the band above the video icon.
    const std::pair<TImage*, QPoint> spots[] = {{Form1->Image60, QPoint(2, 2)}, {Form1->Image57, QPoint(16, 2)}};
    ASSERT_FALSE(Form1->Image60->Transparent());
    ASSERT_TRUE(Form1->Image57->Transparent());
    for (const QString& theme : ThemeNames()) {
        ChooseTheme(theme);
        const QPalette app = QApplication::palette();
        const bool dark = Luminance(app.color(QPalette::Window)) < Luminance(app.color(QPalette::WindowText));
        for (auto [image, spot] : spots) {
            const QRgb shown = Shown(image).pixel(spot);
            image->hide();
            const QRgb panel = Shown(image).pixel(spot);
            image->show();
            const QRgb expected = dark && !image->Transparent() ? QColor(Qt::white).rgb() : panel;
            EXPECT_EQ(QColor(shown).name(), QColor(expected).name())
                << theme.toStdString() << ", " << image->objectName().toStdString() << " on "
                << QColor(panel).name().toStdString();
        }
    }
}

// A caption lying on a picture takes the picture's dark ink where the picture lies on its
// white plate (the theme's light text colour would vanish there), and the theme's text
// colour where it lies on the panel as drawn; the altitude note over the spacing pictures
// of "B3" and "A8".
TEST_F(ThemesTest, ACaptionOnAPlatedPictureIsPaintedInThePicturesInk)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorSpacing));
    for (int type : {2, 7}) {
        User::ClickRadioItem(Form1->RadioGroup10, type);
        ASSERT_TRUE(Form1->Label168->isVisibleTo(Form1)) << type;
        for (const QString& theme : ThemeNames()) {
            ChooseTheme(theme);
            const QPalette app = QApplication::palette();
            const bool dark = Luminance(app.color(QPalette::Window)) < Luminance(app.color(QPalette::WindowText));
            const QColor expected = dark ? kPictureInk : app.color(QPalette::WindowText);
            EXPECT_EQ(PaintedTextColours(Form1->Label168), QSet<QRgb>({expected.rgb()}))
                << theme.toStdString() << ", device type " << type;
        }
    }
}

// A fault that painted every group box title in its surface's colour went unnoticed once:
// the title's pixels as the window shows them stand out from the surface under them.
TEST_F(ThemesTest, GroupBoxTitlesStandOutFromTheirSurfaceUnderEveryTheme)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ConductorProperties));
    QGroupBox* const boxes[] = {Form1->CalculatorBox(Calculator::ConductorProperties), Form1->RadioGroup15};
    for (const QString& theme : ThemeNames()) {
        ChooseTheme(theme);
        for (QGroupBox* box : boxes) {
            ASSERT_TRUE(box->isVisibleTo(Form1));
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.textAlignment = box->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            const QImage image = Form1->grab(QRect(box->mapTo(Form1, title.topLeft()), title.size()))
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            // The surface is the colour most of the title's rectangle has.
            const QRgb surface = MostCommonColour(ColourCounts(image));
            int readable = 0;
            double best = 1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const double contrast = Contrast(QColor(image.pixel(x, y)), QColor(surface));
                    best = std::max(best, contrast);
                    if (contrast >= kBodyTextFloor) ++readable;
                }
            }
            const std::string what = theme.toStdString() + ", " + box->objectName().toStdString() + " \"" +
                                     box->title().toStdString() + "\" on " + QColor(surface).name().toStdString();
            EXPECT_GE(best, kBodyTextFloor) << what;
            // A few pixels of each letter, not a stray line of the frame.
            EXPECT_GE(readable, 2 * box->title().trimmed().size()) << what << ": " << readable << " readable pixels";
        }
    }
}

TEST_F(ThemesTest, ViaInformationValuesTakeTheDarkThemesColoursWhenWrittenAndWhenTheThemeChanges)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TabOf(Calculator::ViaProperties));
    ChooseTheme("Charcoal Dark Slate");
    const QColor window = QApplication::palette().color(QPalette::Window);
    const QColor text = QApplication::palette().color(QPalette::WindowText);

    // Written after the theme was chosen: the aspect ratio within the limit, then over it.
    User::TypeAndEnter(Form1->Edit6, "62");
    ASSERT_EQ(Form1->Label350->Caption(), "6.20:1");
    EXPECT_EQ(PaintedTextColours(Form1->Label350), QSet<QRgb>({text.rgb()}));
    ASSERT_TRUE(Form1->Label398->Caption().endsWith(" A/mil2"));
    EXPECT_EQ(PaintedTextColours(Form1->Label398), QSet<QRgb>({text.rgb()}));
    User::TypeAndEnter(Form1->Edit6, "120");
    const QColor warning = ShownTextColour(kRed, window);
    EXPECT_NE(warning, kRed);
    EXPECT_GE(Contrast(warning, window), 4.5);
    EXPECT_EQ(PaintedTextColours(Form1->Label350), QSet<QRgb>({warning.rgb()}));

    // A lighter theme chosen later paints the same label in a red that reads on its surface
    // there: the design's red, darkened as far as that needs, and for the shade its group
    // box paints over the panel a little further than for the panel alone.
    ChooseTheme("Windows10");
    const QColor lightWindow = QApplication::palette().color(QPalette::Window);
    const QSet<QRgb> painted = PaintedTextColours(Form1->Label350);
    ASSERT_EQ(painted.size(), 1);
    const QColor lightWarning(*painted.begin());
    EXPECT_EQ(lightWarning.hue(), kRed.hue());
    EXPECT_GE(Contrast(lightWarning, lightWindow), 4.5);
    EXPECT_LE(Luminance(lightWarning), Luminance(ShownTextColour(kRed, lightWindow)));
    User::TypeAndEnter(Form1->Edit6, "62");
    EXPECT_EQ(PaintedTextColours(Form1->Label350), QSet<QRgb>({QColor(Qt::black).rgb()}));
}

// A focused box and a selection under every theme, chosen in the Options window. The frame
// that marks the focused box, read from its painted pixels, stands out at 3:1 from the
// window and the box's inside (the theme's colours) and from what the window paints around
// the box; text selected in the box reads at 4.5:1 on its highlight, both as the palette the
// program gave the application says and as the selection is painted.
TEST_F(ThemesTest, FocusFrameAndSelectedTextStandOutUnderEveryTheme)
{
    StartOn("ConductorProperties1");
    TEdit* box = Form1->Edit15;
    ASSERT_TRUE(box->isVisibleTo(Form1) && box->isEnabled() && !box->isReadOnly());
    for (const QString& theme : ThemeNames()) {
        SCOPED_TRACE(theme.toStdString());
        ChooseTheme(theme);
        QApplication::setActiveWindow(Form1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        User::Click(Form1->Edit18);  // another box first: this one's frame unfocused
        ASSERT_FALSE(box->hasFocus());
        const QRect area = RectIn(box, Form1).adjusted(-1, -1, 1, 1);
        const QImage unfocused = Grab(Form1, area);
        User::Click(box);
        ASSERT_TRUE(box->hasFocus());
        box->deselect();
        const QImage focused = Grab(Form1, area);

        // The frame: the box's outermost ring of pixels, with the window's own just outside it,
        // and the ring inside it, next to the box's inside.
        const int mid = area.width() / 2, bottom = area.height() - 1;
        const QColor around = focused.pixelColor(mid, 0);
        const QColor outer = focused.pixelColor(mid, 1), inner = focused.pixelColor(mid, 2);
        EXPECT_EQ(outer, focused.pixelColor(mid, bottom - 1)) << "top and bottom of the frame";
        EXPECT_EQ(inner, focused.pixelColor(mid, bottom - 2)) << "top and bottom of the frame";
        EXPECT_NE(outer, unfocused.pixelColor(mid, 1)) << "the focus shows on the frame";
        const QPalette palette = QApplication::palette();
        const QColor window = palette.color(QPalette::Active, QPalette::Window);
        const QColor base = box->palette().color(QPalette::Active, QPalette::Base);
        const struct {
            const char* against;
            QColor frame, surface;
        } edges[] = {{"the window", outer, window},
                     {"the painted surface around", outer, around},
                     {"the box's inside", inner, base}};
        for (const auto& e : edges) {
            EXPECT_GE(Contrast(e.frame, e.surface), kSignFloor)
                << "focus frame " << e.frame.name().toStdString() << " against " << e.against << " "
                << e.surface.name().toStdString();
        }

        // Selected text, in the palette and on screen.
        const QColor highlight = box->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor selected = box->palette().color(QPalette::Active, QPalette::HighlightedText);
        EXPECT_GE(Contrast(selected, highlight), kBodyTextFloor)
            << "selected text " << selected.name().toStdString() << " on " << highlight.name().toStdString();
        ASSERT_FALSE(box->text().isEmpty());
        // Plain pixels (no smoothing), so that the text's own colour shows.
        const QFont font = box->font();
        QFont plain = font;
        plain.setStyleStrategy(QFont::NoAntialias);
        box->setFont(plain);
        box->selectAll();
        const QImage selection = Grab(Form1, area);
        box->deselect();
        box->setFont(font);
        QSet<QRgb> colours;
        for (int y = 0; y < selection.height(); ++y)
            for (int x = 0; x < selection.width(); ++x) colours.insert(selection.pixel(x, y));
        EXPECT_TRUE(colours.contains(highlight.rgb())) << "the selection is painted in the highlight";
        EXPECT_TRUE(colours.contains(selected.rgb())) << "selected text is painted in its colour";
    }
}

// The calculator whose box holds a control of the main window; none for the frame's.
std::optional<Calculator> CalculatorOf(const QWidget* w)
{
    for (int n = 0; n < TForm1::CalculatorCount; ++n)
        if (Form1->CalculatorBox(*CalculatorAt(n))->isAncestorOf(w)) return CalculatorAt(n);
    return std::nullopt;
}

// Brings a control into view as the user does: its window shown, its calculator chosen.
void ShowWhere(QWidget* w)
{
    QWidget* window = w->window();
    if (!window->isVisible()) window->show();
    if (window != Form1) return;
    const auto c = CalculatorOf(w);
    // A control of the frame that some calculators hide or disable: the first calculator that offers it.
    for (int n = 0; !c && !(w->isVisibleTo(window) && w->isEnabled()) && n < TForm1::CalculatorCount; ++n)
        User::ChooseTab(Form1->TabControl1, n);
    if (!c) return;
    if (Form1->TabControl1->TabIndex() != TabOf(*c)) User::ChooseTab(Form1->TabControl1, TabOf(*c));
    // A control that only some of the calculator's modes show: the first mode that does.
    for (TRadioGroup* modes : Form1->CalculatorBox(*c)->findChildren<TRadioGroup*>()) {
        for (int i = 0; i < modes->ItemCount() && !w->isVisibleTo(window); ++i)
            if (modes->isVisibleTo(window) && modes->ItemIndex() != i) User::ClickRadioItem(modes, i);
    }
}

// Every drop-down list of the calculators, the crosstalk window and the Options window, open,
// under every theme: the text of each item reads at 4.5:1 on what the open list paints behind
// it, the selected item's on its highlight as much as the others' on the list's face.
TEST_F(ThemesTest, OpenListsReadUnderEveryTheme)
{
    StartProgram();
    Form1->Timer1->SetEnabled(false);  // its ticks would race the test's
    for (const QString& theme : ThemeNames()) {
        ChooseTheme(theme);
        for (TForm* window : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form12), static_cast<TForm*>(Form6)}) {
            for (TComboBox* box : window->findChildren<TComboBox*>()) {
                ShowWhere(box);
                const std::string where = theme.toStdString() + ", " + window->windowTitle().toStdString() + ": " +
                                          box->objectName().toStdString();
                ASSERT_TRUE(box->isVisibleTo(window) && box->isEnabled()) << where;
                ASSERT_GT(box->ItemCount(), 0) << where;
                // Plain pixels (no smoothing), so that the text's own colour shows.
                const QFont font = box->font();
                QFont plain = font;
                plain.setStyleStrategy(QFont::NoAntialias);
                box->setFont(plain);
                box->showPopup();
                QAbstractItemView* view = box->view();
                QWidget* list = view->window();
                ASSERT_TRUE(list != window && list->isVisible()) << where << ": the list does not open";
                for (int row = 0; row < box->ItemCount(); ++row) {
                    const QModelIndex index = view->model()->index(row, box->modelColumn(), view->rootIndex());
                    view->scrollTo(index);
                    const QRect item = view->visualRect(index);
                    const QImage shown = Grab(list, QRect(view->viewport()->mapTo(list, item.topLeft()), item.size()));
                    const QRgb face = MostCommonColour(ColourCounts(shown));
                    double best = 1;
                    QRgb ink = face;
                    for (int y = 0; y < shown.height(); ++y) {
                        for (int x = 0; x < shown.width(); ++x) {
                            if (const double c = Contrast(shown.pixel(x, y), face); c > best) {
                                best = c;
                                ink = shown.pixel(x, y);
                            }
                        }
                    }
                    EXPECT_GE(best, kBodyTextFloor)
                        << where << ", item \"" << box->Item(row).toStdString() << "\""
                        << (row == box->ItemIndex() ? " (selected)" : "") << ": at most " << best << ":1, "
                        << QColor(ink).name().toStdString() << " on " << QColor(face).name().toStdString();
                }
                box->hidePopup();
                box->setFont(font);
            }
        }
    }
}

// The kinds of control that show a focus mark, each as a user reaches it with Tab.
const char* FocusKindOf(const QWidget* w)
{
    if (auto* edit = qobject_cast<const TEdit*>(w)) return edit->isReadOnly() ? nullptr : "box";
    if (qobject_cast<const QPushButton*>(w)) return "button";
    if (qobject_cast<const TComboBox*>(w)) return "combo";
    if (qobject_cast<const TTrackBar*>(w)) return "slider";
    if (qobject_cast<const QCheckBox*>(w)) return "check box";
    if (qobject_cast<const QRadioButton*>(w)) return "radio item";
    if (qobject_cast<const TTabControl*>(w)) return "strip tab";
    return nullptr;
}

// The control before one in the Tab order, focused: the Tab key goes on from there to it.
QWidget* FocusBefore(QWidget* w)
{
    QWidget* window = w->window();
    QWidget* before = w->previousInFocusChain();
    while (before != w && !((before->focusPolicy() & Qt::TabFocus) && before->window() == window &&
                            before->isVisibleTo(window) && before->isEnabled()))
        before = before->previousInFocusChain();
    before->setFocus(Qt::OtherFocusReason);
    return before;
}

// What focusing a control changed of its pixels: its focus mark. Each pixel of the mark is
// measured against what it replaced, and against each pixel beside it that focusing left as it was.
struct FocusMark {
    int pixels = 0, edges = 0, faintEdges = 0, faintChanges = 0;
    double leastEdge = 21, leastChange = 21;
    QRgb edgeMark = 0, edgeNext = 0, changeMark = 0, changeWas = 0;
};

FocusMark MarkBetween(const QImage& before, const QImage& after)
{
    FocusMark m;
    const auto changed = [&](int x, int y) { return before.pixel(x, y) != after.pixel(x, y); };
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (!changed(x, y)) continue;
            const QRgb mark = after.pixel(x, y);
            ++m.pixels;
            if (const double c = Contrast(mark, before.pixel(x, y)); c < m.leastChange) {
                m.leastChange = c;
                m.changeMark = mark;
                m.changeWas = before.pixel(x, y);
            }
            if (Contrast(mark, before.pixel(x, y)) < kSignFloor) ++m.faintChanges;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n(x + d.x(), y + d.y());
                if (!after.rect().contains(n) || changed(n.x(), n.y())) continue;
                ++m.edges;
                const double c = Contrast(mark, after.pixel(n));
                if (c < kSignFloor) ++m.faintEdges;
                if (c < m.leastEdge) {
                    m.leastEdge = c;
                    m.edgeMark = mark;
                    m.edgeNext = after.pixel(n);
                }
            }
        }
    }
    return m;
}

// The focus mark of each kind of control, in a calculator, the crosstalk window and the Options
// window, reached with Tab under every theme: it stands out at 3:1 from what it replaced and
// from what lies beside it, but for a few pixels (where a slider's end ticks meet its mark).
TEST_F(ThemesTest, FocusMarksStandOutUnderEveryTheme)
{
    StartProgram();
    Form1->Timer1->SetEnabled(false);  // its ticks would race the test's
    // One control of each kind in each window, the first a user meets.
    std::vector<QWidget*> controls;
    for (TForm* window : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form12), static_cast<TForm*>(Form6)}) {
        QSet<QString> kinds;
        std::vector<QWidget*> candidates{window};
        if (window == Form1) {
            candidates = {Form1->Panel1};
            for (int n = 0; n < TForm1::CalculatorCount; ++n)
                candidates.push_back(Form1->CalculatorBox(*CalculatorAt(n)));
        }
        for (QWidget* root : candidates) {
            ShowWhere(root);
            for (QWidget* w : root->findChildren<QWidget*>()) {
                const char* kind = FocusKindOf(w);
                if (!kind || kinds.contains(QLatin1String(kind)) || !(w->focusPolicy() & Qt::TabFocus) ||
                    !w->isVisibleTo(window) || !w->isEnabled())
                    continue;
                kinds.insert(QLatin1String(kind));
                controls.push_back(w);
            }
        }
        const QStringList expected =
            window == Form1    ? QStringList{"box", "button", "combo", "slider", "check box", "radio item", "strip tab"}
            : window == Form12 ? QStringList{"box", "button", "combo", "radio item"}
                               : QStringList{"box", "button", "combo", "check box", "radio item"};
        for (const QString& kind : expected)
            EXPECT_TRUE(kinds.contains(kind)) << window->windowTitle().toStdString() << ": no " << kind.toStdString();
    }
    for (const QString& theme : ThemeNames()) {
        ChooseTheme(theme);
        for (QWidget* w : controls) {
            QWidget* window = w->window();
            ShowWhere(w);
            QApplication::setActiveWindow(window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            auto* tabs = qobject_cast<TTabControl*>(w);
            const QRect area = tabs ? QRect(tabs->mapTo(window, tabs->TabRect(tabs->TabIndex()).topLeft()),
                                            tabs->TabRect(tabs->TabIndex()).size())
                                    : QRect(w->mapTo(window, QPoint()), w->size()).adjusted(-2, -2, 2, 2);
            const auto* item = qobject_cast<const QAbstractButton*>(w);
            const std::string what = theme.toStdString() + ", " + window->windowTitle().toStdString() + ": " +
                                     FocusKindOf(w) + " " + w->objectName().toStdString() +
                                     (item ? " \"" + item->text().toStdString() + "\"" : std::string());
            QWidget* from = FocusBefore(w);
            ASSERT_FALSE(w->hasFocus()) << what;
            const QImage before = Grab(window, area);
            QTest::keyClick(from, Qt::Key_Tab);
            ASSERT_TRUE(w->hasFocus()) << what << ": Tab does not reach it";
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->deselect();
            const QImage after = Grab(window, area);
            const FocusMark m = MarkBetween(before, after);
            EXPECT_GT(m.pixels, 0) << what << ": no focus mark";
            EXPECT_LE(m.faintEdges * 50, m.edges)
                << what << ": " << m.faintEdges << " of " << m.edges << " edges under " << kSignFloor
                << ":1, the least " << m.leastEdge << ":1, " << QColor(m.edgeMark).name().toStdString() << " beside "
                << QColor(m.edgeNext).name().toStdString();
            EXPECT_LE(m.faintChanges * 50, m.pixels)
                << what << ": " << m.faintChanges << " of " << m.pixels << " pixels under " << kSignFloor
                << ":1, the least " << m.leastChange << ":1, " << QColor(m.changeMark).name().toStdString() << " for "
                << QColor(m.changeWas).name().toStdString();
        }
    }
}

}  // namespace
