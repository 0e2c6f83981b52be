#include "settings/themes.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <functional>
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
    std::vector<QColor> tab;  // the selected tab's face
};

std::vector<QColor> ColoursIn(const QImage& image, int inset)
{
    std::vector<QColor> out;
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            const QColor c(image.pixel(x, y));
            if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        }
    }
    return out;
}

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
    return ColoursIn(image, inset);
}

std::vector<QColor> PaintedTab(const QPalette& theme, const QSize& size, int inset)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(theme.color(QPalette::Window));
    QStyleOptionTab tab;
    tab.palette = theme;
    tab.rect = image.rect();
    tab.state = QStyle::State_Enabled | QStyle::State_Selected;
    tab.shape = QTabBar::RoundedNorth;
    tab.position = QStyleOptionTab::OnlyOneTab;
    {
        QPainter painter(&image);
        QApplication::style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &painter, nullptr);
    }
    return ColoursIn(image, inset);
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
              Painted(theme, QStyle::PE_PanelButtonCommand, face, QSize(40, 24), 3),
              PaintedTab(theme, QSize(60, 24), 3)};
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

// The colour a control's container fills its background with: the nearest that fills its own,
// the window at the latest.
QColor FillBehind(const QWidget* widget)
{
    const QWidget* filler = widget->parentWidget();
    while (filler && !filler->autoFillBackground() && !filler->isWindow()) filler = filler->parentWidget();
    return filler ? filler->palette().color(filler->backgroundRole()) : QApplication::palette().color(QPalette::Window);
}

// A focus mark's colour: the theme's highlight, or the nearest shade of it toward white (on
// dark surfaces, judged by the first) or black (on light ones) that stands out at `least` from
// each of them, as they are painted (in whole steps of each channel).
QColor MarkColour(const QPalette& palette, std::vector<QColor> surfaces, double least)
{
    for (QColor& c : surfaces) c = QColor(c.rgb());
    const QColor toward = IsDark(surfaces.front()) ? QColor(Qt::white) : QColor(Qt::black);
    return Reaching(QColor(palette.color(QPalette::Active, QPalette::Highlight).rgb()), toward, surfaces, least);
}

// The colours a control shows on its outermost ring of pixels, the ring inside it and the one
// inside that, painted at the origin over what lies around it.
using Rings = std::array<std::vector<QColor>, 3>;
Rings RingsOf(const QSize& size, const QColor& around, const std::function<void(QPainter*)>& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(around);
    {
        QPainter painter(&image);
        paint(&painter);
    }
    Rings rings;
    const auto add = [&](size_t ring, int x, int y) {
        const QColor c(image.pixel(x, y));
        if (std::find(rings[ring].begin(), rings[ring].end(), c) == rings[ring].end()) rings[ring].push_back(c);
    };
    for (int ring = 0; ring < 3; ++ring) {
        const QRect r = image.rect().adjusted(ring, ring, -ring, -ring);
        if (r.width() < 1 || r.height() < 1) break;
        for (int x = r.left(); x <= r.right(); ++x) {
            add(static_cast<size_t>(ring), x, r.top());
            add(static_cast<size_t>(ring), x, r.bottom());
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            add(static_cast<size_t>(ring), r.left(), y);
            add(static_cast<size_t>(ring), r.right(), y);
        }
    }
    return rings;
}

// A one-pixel rectangle on whole pixels: a mark smoothed across two pixels is two faint ones.
void FrameRect(QPainter* painter, const QRect& r, const QColor& colour)
{
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
    painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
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

    // The base style's focus marks are tints of the highlight, faint on some themes' panels and
    // unseen on others; every one is drawn here instead, over the control painted unfocused.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const bool focused = option->state & State_HasFocus;
        const bool byKeyboard = focused && (option->state & State_KeyboardFocusChange);
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        switch (element) {
        case PE_FrameLineEdit:
            if (!focused || !frame) break;
            {
                QStyleOptionFrame unfocused(*frame);
                unfocused.state &= ~State_HasFocus;
                QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
                DrawFocusFrame(unfocused, painter, widget, QPalette::Base, [this, &unfocused](QPainter* p) {
                    QProxyStyle::drawPrimitive(PE_PanelLineEdit, &unfocused, p, nullptr);
                });
            }
            return;
        case PE_PanelButtonCommand:
            if (!byKeyboard || !button) break;
            {
                QStyleOptionButton unfocused(*button);
                unfocused.state &= ~State_HasFocus;
                QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
                DrawFocusFrame(unfocused, painter, widget, QPalette::Button, [this, &unfocused](QPainter* p) {
                    QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &unfocused, p, nullptr);
                });
            }
            return;
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
            // The rectangle around the caption marks the focus: the mark's box lies half on the
            // panel and half on its light inside, where no one colour stands out from both.
            if (!focused || !button) break;
            {
                QStyleOptionButton unfocused(*button);
                unfocused.state &= ~State_HasFocus;
                QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
            }
            return;
        case PE_FrameFocusRect: DrawFocusRect(option, painter, widget); return;
        default: break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // A list box's and a slider's pictures the base style keeps for reuse whatever lies around
    // them: they are drawn unfocused, and the mark over them.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const bool byKeyboard = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            box && control == CC_ComboBox && byKeyboard) {
            QStyleOptionComboBox unfocused(*box);
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &unfocused, painter, widget);
            DrawFocusFrame(unfocused, painter, widget, box->editable ? QPalette::Base : QPalette::Button,
                           [this, &unfocused](QPainter* p) {
                               QProxyStyle::drawComplexControl(CC_ComboBox, &unfocused, p, nullptr);
                           });
            return;
        }
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            slider && control == CC_Slider && byKeyboard) {
            QStyleOptionSlider unfocused(*slider);
            unfocused.state &= ~(State_HasFocus | State_KeyboardFocusChange);
            QProxyStyle::drawComplexControl(control, &unfocused, painter, widget);
            // A rectangle on its edge, open where the groove reaches the ends, standing out from
            // what lies around and what it touches and covers inside: the handle at an end, the ticks.
            const QRect r = option->rect;
            const QRect groove = subControlRect(CC_Slider, &unfocused, SC_SliderGroove, widget);
            const bool across = slider->orientation == Qt::Horizontal;
            const int from = (across ? groove.top() : groove.left()) - 1;
            const int to = (across ? groove.bottom() : groove.right()) + 1;
            const QColor fill = widget ? FillBehind(widget) : option->palette.color(QPalette::Window);
            const QColor around = widget ? SurfaceUnder(widget, fill) : fill;
            QImage image(r.size(), QImage::Format_RGB32);
            image.fill(around);
            {
                QPainter p(&image);
                QStyleOptionSlider atOrigin(unfocused);
                atOrigin.rect = image.rect();
                QProxyStyle::drawComplexControl(control, &atOrigin, &p, nullptr);
            }
            const QPoint origin = r.topLeft();
            std::vector<QPoint> ring;
            for (int x = 0; x < r.width(); ++x) ring.insert(ring.end(), {QPoint(x, 0), QPoint(x, r.height() - 1)});
            for (int y = 1; y < r.height() - 1; ++y) ring.insert(ring.end(), {QPoint(0, y), QPoint(r.width() - 1, y)});
            const auto open = [&](const QPoint& p) {
                const bool side =
                    across ? (p.x() == 0 || p.x() == r.width() - 1) : (p.y() == 0 || p.y() == r.height() - 1);
                const int along = (across ? p.y() : p.x()) + (across ? origin.y() : origin.x());
                return side && along >= from && along <= to;
            };
            std::vector<QColor> under{around, fill};
            std::vector<QPoint> drawn;
            for (const QPoint& p : ring) {
                if (open(p)) continue;
                drawn.push_back(p);
                const QPoint in(std::clamp(p.x(), 1, r.width() - 2), std::clamp(p.y(), 1, r.height() - 2));
                for (const QPoint& q : {p, in}) {
                    const QColor c(image.pixel(q));
                    if (std::find(under.begin(), under.end(), c) == under.end()) under.push_back(c);
                }
            }
            const QColor mark = MarkColour(option->palette, under, kSignContrast);
            painter->save();
            for (const QPoint& p : drawn) painter->fillRect(QRect(origin + p, QSize(1, 1)), mark);
            painter->restore();
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // A focused control's frame in two rings, as the style's own is one colour: the outer one on
    // the control's edge stands out from what lies around the control and from the border it
    // covers, the inner one from the control's inside and from what it covers. A dark theme's
    // panel around light boxes leaves no one colour that does both. The outer ring's corners
    // stay round. `paintUnfocused` paints the control as the base style does, at the origin.
    static void DrawFocusFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget,
                               QPalette::ColorRole inside, const std::function<void(QPainter*)>& paintUnfocused)
    {
        const QColor fill = widget ? FillBehind(widget) : option.palette.color(QPalette::Window);
        const QColor around = widget ? SurfaceUnder(widget, fill) : fill;
        const QRect r = option.rect;
        const Rings rings = RingsOf(r.size(), around, paintUnfocused);
        std::vector<QColor> outside{around, fill};
        outside.insert(outside.end(), rings[0].begin(), rings[0].end());
        std::vector<QColor> within{option.palette.color(QPalette::Active, inside)};
        within.insert(within.end(), rings[1].begin(), rings[1].end());
        within.insert(within.end(), rings[2].begin(), rings[2].end());
        const QColor outer = MarkColour(option.palette, outside, kSignContrast);
        const QColor inner = MarkColour(option.palette, within, kSignContrast);
        painter->save();
        painter->fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), outer);
        painter->fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), outer);
        painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), outer);
        painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), outer);
        FrameRect(painter, r.adjusted(1, 1, -1, -1), inner);
        painter->restore();
    }

    // The rectangle around a caption or a tab's text, after a move by keyboard as the base style
    // draws it, on what lies under it: at the contrast of text, so that it keeps 3:1 from the
    // shades of the frames and faces around. A button or list box shows its focus on its frame.
    static void DrawFocusRect(const QStyleOption* option, QPainter* painter, const QWidget* widget)
    {
        if (!(option->state & State_KeyboardFocusChange)) return;
        if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget)) return;
        std::vector<QColor> under;
        if (qobject_cast<const TTabControl*>(widget) || qobject_cast<const QTabBar*>(widget))
            under = ThemeShades().tab;
        else
            under.push_back(widget ? SurfaceUnder(widget, FillBehind(widget))
                                   : option->palette.color(QPalette::Window));
        painter->save();
        FrameRect(painter, option->rect, MarkColour(option->palette, under, kTextContrast));
        painter->restore();
    }

    // An open drop-down list paints its items' text in the colour of the text inside boxes, but on
    // the face of a menu: under a dark theme, dark on dark. Its items take the face and the text
    // colour of the panel.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item || !qobject_cast<const QComboBox*>(widget) ||
            (item->state & State_Selected)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem themed(*item);
        const QColor face = item->palette.color(QPalette::Window);
        const QColor text = ::ShownTextColour(kBlack, face, QPalette::WindowText);
        for (auto group : {QPalette::Active, QPalette::Inactive}) themed.palette.setColor(group, QPalette::Text, text);
        painter->fillRect(item->rect, face);
        QProxyStyle::drawControl(element, &themed, painter, widget);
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
