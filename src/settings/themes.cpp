#include "settings/themes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "gui/controls.h"
#include "gui/tabcontrol.h"
#include "gui/panelstyle.h"

namespace {

const QString kSystemTheme = QStringLiteral("Windows");

QString g_active = kSystemTheme;

struct ThemeColors {
    const char* name;
    const char* window;
    const char* windowText;
    const char* base;
    const char* alternateBase;
    const char* text;
    const char* button;
    const char* buttonText;
    const char* highlight;
    const char* highlightedText;
    const char* disabledText;
    const char* link;
};

// Input boxes stay light in every theme, so the navy results and red warnings
// that the calculators paint into them stay readable.
constexpr ThemeColors kThemes[] = {
    {"Charcoal Dark Slate", "#2f343a", "#e6e8ea", "#eceff1", "#dde2e6", "#101418", "#3b4149", "#e6e8ea", "#5d87b3",
     "#ffffff", "#838a92", "#8ab4f8"},
    {"Charcoal HiRes", "#e4e4e4", "#000000", "#ffffff", "#f2f2f2", "#000000", "#d2d2d2", "#000000", "#3c3c3c",
     "#ffffff", "#8a8a8a", "#1f4e8c"},
    {"Slate", "#dde3ea", "#1c2733", "#f7f9fb", "#e8edf2", "#1c2733", "#c5cfda", "#1c2733", "#4b6a8a", "#ffffff",
     "#8793a0", "#2f5f8f"},
    {"Windows10", "#f0f0f0", "#000000", "#ffffff", "#f5f5f5", "#000000", "#e1e1e1", "#000000", "#0078d7", "#ffffff",
     "#a0a0a0", "#0066cc"},
};

const ThemeColors* Find(const QString& name)
{
    for (const ThemeColors& t : kThemes)
        if (name == QLatin1String(t.name)) return &t;
    return nullptr;
}

QPalette Build(const ThemeColors& t)
{
    const QColor window(QLatin1String(t.window)), windowText(QLatin1String(t.windowText));
    const QColor base(QLatin1String(t.base)), text(QLatin1String(t.text));
    const QColor button(QLatin1String(t.button)), buttonText(QLatin1String(t.buttonText));
    const QColor disabled(QLatin1String(t.disabledText));

    QPalette p(button, window);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, windowText);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(QLatin1String(t.alternateBase)));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, buttonText);
        p.setColor(group, QPalette::Highlight, QColor(QLatin1String(t.highlight)));
        p.setColor(group, QPalette::HighlightedText, QColor(QLatin1String(t.highlightedText)));
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, disabled);
        p.setColor(group, QPalette::Link, QColor(QLatin1String(t.link)));
        p.setColor(group, QPalette::BrightText, Qt::red);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    return p;
}

// The shades of result navy and warning red on a dark surface, where the colours
// themselves would hardly stand out.
const QColor kResultOnDark(0x9c, 0xc4, 0xff);
const QColor kWarningOnDark(0xff, 0x8a, 0x80);

// Darker than the grey on which black and white text read equally well.
bool IsDark(const QColor& surface) { return RelativeLuminance(surface) < 0.179; }

double Contrast(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The shades the style paints behind text besides the palette's own colours: a button's
// face is a gradient lighter than the button colour, and the tab page behind the panels
// is a tint of its own. Measured by painting them, once for each theme.
struct Shades {
    std::vector<QColor> page, face;
};

std::vector<QColor> Painted(const QPalette& theme, QStyle::PrimitiveElement element, QStyleOption& option,
                            const QSize& size, int inset)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(theme.color(QPalette::Window));
    option.palette = theme;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    {
        QPainter painter(&image);
        QApplication::style()->drawPrimitive(element, &option, &painter, nullptr);
    }
    std::vector<QColor> out;
    for (int y = inset; y < size.height() - inset; ++y) {
        for (int x = inset; x < size.width() - inset; ++x) {
            const QColor c(image.pixel(x, y));
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        }
    }
    return out;
}

const Shades& ThemeShades()
{
    static Shades shades;
    static QRgb measuredFor[2] = {};
    static const QStyle* measuredWith = nullptr;
    const QPalette theme = QApplication::palette();
    const QRgb key[2] = {theme.color(QPalette::Window).rgb(), theme.color(QPalette::Button).rgb()};
    if (measuredWith == QApplication::style() && std::equal(key, key + 2, measuredFor)) return shades;
    QStyleOptionTabWidgetFrame page;
    page.shape = QTabBar::RoundedNorth;
    page.lineWidth = 1;
    QStyleOptionButton face;
    shades = {Painted(theme, QStyle::PE_FrameTabWidget, page, QSize(48, 48), 4),
              Painted(theme, QStyle::PE_PanelButtonCommand, face, QSize(40, 24), 3)};
    std::copy(key, key + 2, measuredFor);
    measuredWith = QApplication::style();
    return shades;
}

// The surfaces a text of this role lies on under the theme.
std::vector<QColor> SurfacesFor(QPalette::ColorRole textRole)
{
    const QPalette theme = QApplication::palette();
    std::vector<QColor> out;
    switch (textRole) {
    case QPalette::WindowText:
        out = ThemeShades().page;
        out.push_back(theme.color(QPalette::Window));
        break;
    case QPalette::ButtonText:
        out = ThemeShades().face;
        out.push_back(theme.color(QPalette::Button));
        break;
    case QPalette::Text: out.push_back(theme.color(QPalette::Base)); break;
    default: break;
    }
    return out;
}

// The colour nearest to `start` on its way to `toward` (white or black) that reaches `least`
// against each surface; `toward` itself if none does.
QColor Reaching(const QColor& start, const QColor& toward, const std::vector<QColor>& surfaces, double least)
{
    const auto reaches = [&](const QColor& c) {
        return std::all_of(surfaces.begin(), surfaces.end(), [&](const QColor& s) { return Contrast(c, s) >= least; });
    };
    if (reaches(start)) return start;
    const auto mix = [&](double t) {
        const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + t * (b - a))); };
        return QColor(channel(start.red(), toward.red()), channel(start.green(), toward.green()),
                      channel(start.blue(), toward.blue()));
    };
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (reaches(mix(middle)) ? high : low) = middle;
    }
    return mix(high);
}

// A text without letters or digits (a warning "!") reads as a sign; large text as large
// text does. Both need less contrast than body text.
bool IsSign(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}
bool IsLarge(const QFont& f)
{
    const double points = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
    return points >= 18 || (f.bold() && points >= 14);
}

// The surface a text role is painted on.
QPalette::ColorRole SurfaceOf(QPalette::ColorRole textRole)
{
    switch (textRole) {
    case QPalette::Text: return QPalette::Base;
    case QPalette::ButtonText: return QPalette::Button;
    default: return QPalette::Window;
    }
}

// The colour behind a text a widget paints on `surface` (its own background colour): what
// the frames of the containers it lies in paint over that, as the style paints them. A
// group box's inside is a shade off the panel, and one inside another darker again. A
// container that fills its own background hides those further out.
QColor SurfaceUnder(const QWidget* widget, const QColor& surface)
{
    std::vector<const QWidget*> containers;
    if (!widget->autoFillBackground()) {
        for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
            if (w->autoFillBackground()) break;
            const auto* group = qobject_cast<const QGroupBox*>(w);
            if ((group && !group->isFlat()) || qobject_cast<const TTabControl*>(w) ||
                qobject_cast<const QTabWidget*>(w))
                containers.push_back(w);
        }
    }
    if (containers.empty()) return surface;
    // Each kind of frame in its place, outermost first, with each container's colours.
    std::vector<QRgb> key{surface.rgb(), static_cast<QRgb>(reinterpret_cast<quintptr>(QApplication::style()))};
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        key.push_back(qobject_cast<const QGroupBox*>(*it) ? 1 : 2);
        key.push_back((*it)->palette().color(QPalette::Window).rgb());
        key.push_back((*it)->palette().color(QPalette::Button).rgb());
    }
    static std::map<std::vector<QRgb>, QColor> known;
    if (auto found = known.find(key); found != known.end()) return found->second;
    // Painted into a patch large enough for each frame's title band and border, and read in
    // its middle, where the text lies.
    QImage image(QSize(96, 96), QImage::Format_RGB32);
    image.fill(surface);
    {
        QPainter painter(&image);
        for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
            const QWidget* w = *it;
            if (qobject_cast<const QGroupBox*>(w)) {
                QStyleOptionFrame frame;
                frame.initFrom(w);
                frame.rect = image.rect();
                QApplication::style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, nullptr);
            } else {
                QStyleOptionTabWidgetFrame page;
                page.initFrom(w);
                page.shape = QTabBar::RoundedNorth;
                page.lineWidth = 1;
                page.rect = image.rect();
                QApplication::style()->drawPrimitive(QStyle::PE_FrameTabWidget, &page, &painter, nullptr);
            }
        }
    }
    return known[key] = QColor(image.pixel(image.width() / 2, image.height() * 2 / 3));
}

// Fusion, with the panels' text colours painted as the active theme shows them. The
// controls keep the colours they were given, so a value written after the theme was
// chosen, or a theme chosen later, is painted right without touching the control.
class ThemeStyle : public QProxyStyle, public TextColourRule {
public:
    ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QColor ShownTextColour(const QColor& given, const QColor& surface, QPalette::ColorRole textRole) const override
    {
        return ::ShownTextColour(given, surface, textRole);
    }

    // A focused box's frame in two rings, as the style's own is one colour: the outer one stands
    // out from what the window paints around the box, the inner one from the box's inside. A
    // dark theme's panel around light boxes leaves no one colour that does both.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_FrameLineEdit || !frame || !(option->state & State_HasFocus)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionFrame unfocused(*frame);
        unfocused.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
        const QPalette theme = QApplication::palette();
        const QColor highlight = option->palette.color(QPalette::Active, QPalette::Highlight);
        const QColor window = theme.color(QPalette::Active, QPalette::Window);
        std::vector<QColor> around = ThemeShades().page;
        around.push_back(window);
        if (widget) around.push_back(SurfaceUnder(widget, window));
        const QColor base = option->palette.color(QPalette::Active, QPalette::Base);
        const QColor outer =
            Reaching(highlight, IsDark(window) ? QColor(Qt::white) : QColor(Qt::black), around, kSignContrast);
        const QColor inner =
            Reaching(highlight, IsDark(base) ? QColor(Qt::white) : QColor(Qt::black), {base}, kSignContrast);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(0.5, 0.5);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(outer);
        painter->drawRoundedRect(QRectF(option->rect.adjusted(0, 0, -1, -1)), 2, 2);
        painter->setPen(inner);
        painter->drawRoundedRect(QRectF(option->rect.adjusted(1, 1, -2, -2)), 1.7, 1.7);
        painter->restore();
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (textRole == QPalette::NoRole) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        const QColor given = pal.color(textRole);
        const double least = IsSign(text) || IsLarge(painter->font()) ? kSignContrast : kTextContrast;
        // A result or warning colour on its own widget's background is chosen against what
        // that widget's containers paint there; a surface given apart from it (a picture's
        // plate) is taken as given. Plain text takes the theme's text colour.
        QColor surface = pal.color(SurfaceOf(textRole));
        const auto* widget = dynamic_cast<const QWidget*>(painter->device());
        if ((given == kNavy || given == kRed) && widget &&
            surface == widget->palette().color(pal.currentColorGroup(), SurfaceOf(textRole)))
            surface = SurfaceUnder(widget, surface);
        const QColor shown = ::ShownTextColour(given, surface, textRole, least);
        if (shown == given) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        QPalette themed = pal;
        themed.setColor(pal.currentColorGroup(), textRole, shown);
        QProxyStyle::drawItemText(painter, rect, flags, themed, enabled, text, textRole);
    }
};

QPalette FusionPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette();
}

// Selected text reads on its highlight as body text does: a highlight too close to the
// selected text's colour takes the nearest shade that reaches it.
QPalette WithReadableSelection(QPalette p)
{
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = p.color(group, QPalette::HighlightedText);
        const QColor toward = IsDark(text) ? QColor(Qt::white) : QColor(Qt::black);
        p.setColor(group, QPalette::Highlight,
                   Reaching(p.color(group, QPalette::Highlight), toward, {text}, kTextContrast));
    }
    return p;
}

}  // namespace

const QStringList& ThemeNames()
{
    static const QStringList names = [] {
        QStringList out{kSystemTheme};
        for (const ThemeColors& t : kThemes) out << QString::fromLatin1(t.name);
        return out;
    }();
    return names;
}

QString ActiveThemeName() { return g_active; }

QPalette ThemePalette(const QString& name)
{
    if (const ThemeColors* t = Find(name)) return WithReadableSelection(Build(*t));
    return WithReadableSelection(FusionPalette());
}

QStyle* CreateThemeStyle() { return new ThemeStyle; }

QColor ShownTextColour(const QColor& given, const QColor& surface, QPalette::ColorRole textRole, double least)
{
    if (given == kBlack) {
        // The theme's own text colour where the surface is one of its own.
        const QPalette theme = QApplication::palette();
        for (auto [back, fore] :
             {std::pair{QPalette::Window, QPalette::WindowText}, std::pair{QPalette::Base, QPalette::Text},
              std::pair{QPalette::Button, QPalette::ButtonText}})
            if (surface == theme.color(QPalette::Active, back)) return theme.color(QPalette::Active, fore);
        return IsDark(surface) ? QColor(Qt::white) : given;
    }
    if (given != kNavy && given != kRed) return given;
    // The answer for each case under each theme: painting asks it for every such text.
    const QPalette theme = QApplication::palette();
    static std::map<std::tuple<QRgb, QRgb, QRgb, QRgb, int, double>, QColor> known;
    const auto key = std::make_tuple(given.rgb(), surface.rgb(), theme.color(QPalette::Window).rgb(),
                                     theme.color(QPalette::Button).rgb(), static_cast<int>(textRole), least);
    if (auto it = known.find(key); it != known.end()) return it->second;
    const bool dark = IsDark(surface);
    std::vector<QColor> surfaces{surface};
    for (const QColor& s : SurfacesFor(textRole))
        if (IsDark(s) == dark) surfaces.push_back(s);
    const QColor start = !dark ? given : given == kNavy ? kResultOnDark : kWarningOnDark;
    return known[key] = Reaching(start, dark ? QColor(Qt::white) : QColor(Qt::black), surfaces, least);
}

bool ApplyTheme(const QString& name)
{
    if (!ThemeNames().contains(name)) return false;
    if (!dynamic_cast<ThemeStyle*>(QApplication::style())) QApplication::setStyle(CreateThemeStyle());
    QApplication::setPalette(ThemePalette(name));
    g_active = name;
    return true;
}
