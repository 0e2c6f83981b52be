// Every colour theme keeps the calculators' text readable: plain text in the theme's
// own text colour, results and warnings in shades that stand out from the surface.
#include <QApplication>
#include <QImage>
#include <QSet>
#include <cmath>

#include "app/form1.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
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

private:
    QString saved_;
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

TEST_F(ThemesTest, ViaInformationValuesTakeTheDarkThemesColoursWhenWrittenAndWhenTheThemeChanges)
{
    StartProgram();
    User::ChooseTab(Form1->TabControl1, TForm1::ViaProperties);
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
