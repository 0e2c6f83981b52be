#pragma once
// The colour themes of the Options window: Qt's Fusion style with palettes of
// our own, under the names the program gives its visual styles. A theme
// recolours every window of the program at once.

#include <QPalette>
#include <QString>
#include <QStringList>

// The system theme first, then the four themes shipped with the program.
const QStringList& ThemeNames();

// The theme in use now: the system theme until another is applied.
QString ActiveThemeName();

// The colours of a theme; the system theme is the style's own palette.
// An unknown name gives the system theme's colours.
QPalette ThemePalette(const QString& name);

// Applies a theme to every window; an unknown name changes nothing and gives false.
bool ApplyTheme(const QString& name);
