#pragma once
// The colours of the calculator panels: results in navy, warnings in red, plain lines in black.

#include <QColor>
#include <initializer_list>

inline const QColor kNavy(0, 0, 128);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

// The result colour, or red when the value warns.
inline const QColor& ResultColour(bool warning) { return warning ? kRed : kNavy; }

// Shows the given boxes (or lines) in the result colour.
template <class Control>
void MarkResults(std::initializer_list<Control*> controls)
{
    for (Control* c : controls) c->SetFontColor(kNavy);
}
