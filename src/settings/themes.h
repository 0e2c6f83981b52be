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

// The colours of a theme; the system theme is the style's own palette.
// An unknown name gives the system theme's colours.
QPalette ThemePalette(const QString& name);

// Applies a theme to every window; an unknown name changes nothing and gives false.
bool ApplyTheme(const QString& name);

// The style every theme draws with: Fusion, painting the panels' own text colours
// as the active theme shows them. The application takes ownership.
QStyle* CreateThemeStyle();

// The colour a text given in `given` is painted in on `surface` under the active theme.
// Plain black follows the theme's text colour for that surface; result navy and warning
// red keep their colour on a light surface and take the theme's lighter shades on a dark
// one; any other colour is painted as given.
QColor ShownTextColour(const QColor& given, const QColor& surface);
