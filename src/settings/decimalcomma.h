#pragma once
// Decimal-comma mode: numbers on screen follow the user's decimal separator.
// The mode is decided once at start-up and held in the main window's hidden
// label Label165 ("1" comma, "0" point, anything else undecided).

#include <QString>
#include <cmath>

#include "gui/numconv.h"

// True only when the mode is on (the separator is exactly ",").
bool DecimalCommaOn();
// True only when the mode is off (the separator is exactly "."); the undecided state fails both tests.
bool DecimalCommaOff();

// A result formatted with a point, as shown: the number's first "." becomes "," when the mode
// is on; a unit word keeps its point ("12,34 Sq.mils", "+INF Sq.mils").
QString ResultText(const QString& formatted);

// printf-style formatting followed by the result text rule.
template <class... Args>
QString FormatResult(const char* format, const Args&... args)
{
    return ResultText(Format(format, args...));
}

// A number typed with one "." or "," as its decimal separator, whatever the user's separator;
// anything else throws the conversion error for the text as typed.
double StrToFloatPointOrComma(const QString& s);

// The comma twin of a fixed text when the mode is on, else the point twin.
QString Twin(const QString& point, const QString& comma);

// A fixed number text with its comma twin; when the mode is undecided, the number in the
// user's own form.
QString DecimalText(const char* point, const char* comma, double value);

// The separator text read at start-up (kept for the run; nothing else reads it).
extern QString DecimalSeparatorText;
