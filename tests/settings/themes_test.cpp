// Every colour theme keeps the calculators' text readable: plain text in the theme's
// own text colour, results and warnings in shades that stand out from the surface.
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/about.h"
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

// The least contrast the design's own warning red has on the light themes' windows,
// the floor for the colours the calculators give on purpose.
constexpr double kDeliberateFloor = 3.0;

// The floor for the words inside pictures against what lies behind them, and for text
// a theme paints itself (body text).
constexpr double kPictureWordsFloor = 3.0;
constexpr double kBodyTextFloor = 4.5;

// A picture's words are the outlines tools/svgtext wrote, each right after a "text:" comment.
const QRegularExpression kWordPath(QStringLiteral(R"((<!--\s*text:(?:(?!-->).)*-->\s*)<path\b([^>]*)>)"),
                                   QRegularExpression::DotMatchesEverythingOption);

// What the window shows where the picture is.
QImage Shown(TImage* image)
{
    QWidget* window = image->window();
    return window->grab(QRect(image->mapTo(window, QPoint()), image->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// How the words of a shown picture stand out from what lies behind them.
struct WordContrast {
    int pixels = 0;  // the pixels the words cover at least half of
    int faint = 0;   // of those, the ones under the floor
    double least = 21;
    QColor ink, behind;  // at the least
    QPoint at;           // in the picture's control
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

    // Shows a calculator with the Options window's theme list, as the user chooses a theme.
    static void ChooseTheme(const QString& name)
    {
        Form6->Show();
        User::ChooseComboItem(Form6->cbxVclStyles, static_cast<int>(ThemeNames().indexOf(name)));
        ASSERT_EQ(ActiveThemeName(), name);
        QCoreApplication::processEvents();  // the windows take the new colours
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

    // A picture's source with its words left out (no fill given) or painted in one colour.
    QString PictureWith(const QString& picture, const QString& wordFill = QString())
    {
        const QString key = picture + QLatin1Char('|') + wordFill;
        if (auto it = variants_.constFind(key); it != variants_.constEnd()) return *it;
        QFile source(picture);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << picture.toStdString();
        QString svg = QString::fromUtf8(source.readAll());
        svg.replace(kWordPath, wordFill.isEmpty() ? QStringLiteral("\\1")
                                                  : QStringLiteral("\\1<path style=\"fill:%1\"\\2>").arg(wordFill));
        const QString file = variantDir_.filePath(QStringLiteral("%1.svg").arg(variants_.size()));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(svg.toUtf8());
        variants_.insert(key, file);
        return file;
    }

    // The words' own colour at each pixel they cover, told from the picture shown with its
    // words, without them, and with them in black and in white, in the same place.
    WordContrast MeasureWords(TImage* image)
    {
        const QString picture = image->Picture();
        const QImage shown = Shown(image);
        const auto showAs = [&](const QString& variant) {
            image->SetPicture(variant);
            return Shown(image);
        };
        const QImage behind = showAs(PictureWith(picture));
        // Where the words lie does not change with the theme.
        auto& [black, white] = wordsAt_[{image, picture}];
        if (black.isNull()) {
            black = showAs(PictureWith(picture, QStringLiteral("#000000")));
            white = showAs(PictureWith(picture, QStringLiteral("#ffffff")));
        }
        image->SetPicture(picture);
        WordContrast out;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb k = black.pixel(x, y), w = white.pixel(x, y), a = shown.pixel(x, y), b = behind.pixel(x, y);
                const double cover = (qRed(w) - qRed(k) + qGreen(w) - qGreen(k) + qBlue(w) - qBlue(k)) / (3 * 255.0);
                if (cover < 0.5) continue;
                const auto ink = [cover](int mixed, int under) {
                    return std::clamp(static_cast<int>(std::lround((mixed - (1 - cover) * under) / cover)), 0, 255);
                };
                const QColor inkColour(ink(qRed(a), qRed(b)), ink(qGreen(a), qGreen(b)), ink(qBlue(a), qBlue(b)));
                const double contrast = Contrast(inkColour, QColor(b));
                ++out.pixels;
                if (contrast < kPictureWordsFloor) ++out.faint;
                if (contrast < out.least) {
                    out.least = contrast;
                    out.ink = inkColour;
                    out.behind = QColor(b);
                    out.at = QPoint(x, y);
                }
            }
        }
        return out;
    }

    // Checks the words of each picture shown now under `root`, and of each one a mode of
    // its panel shows instead, at the spot of the pictures there (shown in their place).
    void CheckPicturesShownNow(QWidget* root, const QString& where)
    {
        QWidget* window = root->window();
        for (TImage* image : root->findChildren<TImage*>()) {
            const QString picture = image->Picture();
            if (picture.isEmpty() || !image->parentWidget()->isVisibleTo(window)) continue;
            if (checked_.contains({image, picture})) continue;
            checked_.insert({image, picture});
            shownOnce_.insert(image);
            QList<TImage*> inPlaceOf;
            const bool hidden = !image->isVisibleTo(window);
            if (hidden) {
                for (TImage* other : image->parentWidget()->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
                    if (other->isVisibleTo(window) && other->geometry().intersects(image->geometry()))
                        inPlaceOf << other;
                for (TImage* other : inPlaceOf) other->hide();
                image->show();
            }
            const WordContrast words = MeasureWords(image);
            if (hidden) image->hide();
            for (TImage* other : inPlaceOf) other->show();

            const QString source = [&] {
                QFile f(picture);
                return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
            }();
            if (!source.contains(kWordPath)) continue;
            const std::string what = (ActiveThemeName() + QStringLiteral(", ") + where + QStringLiteral(": ") +
                                      image->objectName() + QStringLiteral(" ") + picture)
                                         .toStdString();
            EXPECT_GT(words.pixels, 0) << what << ": its words are not to be seen";
            EXPECT_EQ(words.faint, 0) << what << ": " << words.faint << " of " << words.pixels << " word pixels under "
                                      << kPictureWordsFloor << ":1, the least " << words.least << ":1, "
                                      << words.ink.name().toStdString() << " on " << words.behind.name().toStdString()
                                      << " at " << words.at.x() << ", " << words.at.y();
        }
    }

    // ... and those of every sub-tab, chosen as a user does.
    void CheckPictures(QWidget* root, const QString& where)
    {
        CheckPicturesShownNow(root, where);
        for (TTabControl* tabs : root->findChildren<TTabControl*>()) {
            if (!tabs->isVisibleTo(root->window())) continue;
            const int was = tabs->TabIndex();
            for (int t = 0; t < tabs->Tabs().size(); ++t) {
                User::ChooseTab(tabs, t);
                CheckPicturesShownNow(root, where + QStringLiteral(" / ") + tabs->Tabs()[t]);
            }
            User::ChooseTab(tabs, was);
        }
    }

    QSet<std::pair<TImage*, QString>> checked_;  // under the theme in hand
    QSet<TImage*> shownOnce_;                    // under any theme

private:
    QString saved_;
    QTemporaryDir variantDir_;
    QHash<QString, QString> variants_;
    // A picture in its place with its words in black and in white.
    QHash<std::pair<TImage*, QString>, std::pair<QImage, QImage>> wordsAt_;
};

TEST_F(ThemesTest, EveryShownLabelAndBoxReadsOnEveryCalculatorUnderEveryTheme)
{
    StartProgram();
    for (const QString& theme : ThemeNames()) {
        ChooseTheme(theme);
        const QPalette app = QApplication::palette();
        for (int n = 0; n < TForm1::CalculatorCount; ++n) {
            User::ChooseTab(Form1->TabControl1, n);
            for (QWidget* w : Form1->findChildren<QWidget*>()) {
                auto* label = qobject_cast<TLabel*>(w);
                auto* edit = qobject_cast<TEdit*>(w);
                if (!(label && !label->Caption().trimmed().isEmpty()) && !(edit && !edit->Text().isEmpty())) continue;
                if (!w->isVisibleTo(Form1)) continue;
                const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
                const QPalette::ColorRole fore = label ? QPalette::WindowText : QPalette::Text;
                const QPalette::ColorRole back = label ? QPalette::Window : QPalette::Base;
                const QColor given = w->palette().color(group, fore);
                const QColor surface = w->palette().color(group, back);
                // Labels are painted by the theme's style; boxes paint their text themselves.
                const QColor shown = label ? ShownTextColour(given, surface) : given;
                const bool deliberate = group == QPalette::Active && (given == kNavy || given == kRed);
                const double least =
                    deliberate ? kDeliberateFloor : Contrast(app.color(group, fore), app.color(group, back));
                EXPECT_GE(Contrast(shown, surface), least - 1e-9)
                    << theme.toStdString() << ", calculator " << n << ": " << w->objectName().toStdString() << " "
                    << shown.name().toStdString() << " on " << surface.name().toStdString();
            }
        }
    }
}

// A picture drawn in dark ink on a clear background vanishes on a dark panel: the words in
// every picture of every window reach 3:1 against what lies behind them, under every theme.
TEST_F(ThemesTest, WordsInEveryPictureReadOnEveryCalculatorAndWindowUnderEveryTheme)
{
    StartProgram();
    for (const QString& theme : ThemeNames()) {
        ChooseTheme(theme);
        checked_.clear();
        for (int n = 0; n < TForm1::CalculatorCount; ++n) {
            User::ChooseTab(Form1->TabControl1, n);
            CheckPictures(Form1->CalculatorBox(*CalculatorAt(n)), Form1->TabControl1->Tabs()[n]);
        }
        CheckPicturesShownNow(Form1, QStringLiteral("main window"));
        for (TForm* form : std::initializer_list<TForm*>{Form6, Form12, Form2}) {
            form->Show();
            CheckPictures(form, form->windowTitle());
            form->Close();
        }
    }
    // Every picture with words was reached.
    for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form6, Form12, Form2}) {
        for (TImage* image : window->findChildren<TImage*>()) {
            if (!image->Picture().isEmpty()) {
                EXPECT_TRUE(shownOnce_.contains(image)) << image->objectName().toStdString() << " never shown";
            }
        }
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
            QHash<QRgb, int> counts;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
            QRgb surface = 0;
            for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
                if (it.value() > counts.value(surface)) surface = it.key();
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

    // A lighter theme chosen later paints the same label in the design's red again.
    ChooseTheme("Windows10");
    EXPECT_EQ(PaintedTextColours(Form1->Label350), QSet<QRgb>({kRed.rgb()}));
    User::TypeAndEnter(Form1->Edit6, "62");
    EXPECT_EQ(PaintedTextColours(Form1->Label350), QSet<QRgb>({QColor(Qt::black).rgb()}));
}

}  // namespace
