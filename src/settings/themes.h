#pragma once
// The colour themes of the Options window: Qt's Fusion style with palettes of
// our own, under the names the program gives its visual styles. A theme
// recolours every window of the program at once.

#include <QPalette>
#include <QString>
#include <QStringList>

class QStyle;

// The system theme first, then the four themes shipped with the program.
const QStringList& ThemeNames();

// The theme in use now: the system theme until another is applied.
QString ActiveThemeName();

// The colours of a theme; the system theme is the style's own palette. In every theme the
// highlight is a shade on which selected text reads at kTextContrast.
// An unknown name gives the system theme's colours.
QPalette ThemePalette(const QString& name);

// Applies a theme to every window; an unknown name changes nothing and gives false.
bool ApplyTheme(const QString& name);

// The style every theme draws with: Fusion, painting the panels' own text colours
// as the active theme shows them. The application takes ownership.
QStyle* CreateThemeStyle();

// The least contrast with what lies behind it that a text needs, and a lone sign (a
// warning "!") or large text.
constexpr double kTextContrast = 4.5;
constexpr double kSignContrast = 3.0;

// The colour a text given in `given` with `textRole` is painted in on `surface` under the
// active theme. Plain black follows the theme's text colour for that surface. Result navy
// and warning red keep their colour where it reaches `least` against the surface and
// against every shade of its kind the theme paints behind such text (a button's face, the
// tab page), else take the nearest darker shade (on a light surface) or lighter one (on a
// dark surface) that does. Any other colour is painted as given.
QColor ShownTextColour(const QColor& given, const QColor& surface, QPalette::ColorRole textRole = QPalette::WindowText,
                       double least = kTextContrast);
