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

// A computed number in the general number text (FloatToStr), shown as a result: with a point, a
// comma when the mode is on; a separator that is neither keeps results in the point form.
QString ResultNumber(double value);

// printf-style formatting followed by the result text rule.
template <class... Args>
QString FormatResult(const char* format, const Args&... args)
{
    return ResultText(Format(format, args...));
}

// A number typed with one "." or "," as its decimal separator, whatever the user's separator;
// anything else throws the conversion error for the text as typed.
double StrToFloatPointOrComma(const QString& s);

// The comma twin of a fixed text when the mode is on, else the point twin. For a caption or a
// message only: a text that a box holds and a solve reads back takes DecimalText.
QString Twin(const QString& point, const QString& comma);
// ... where the comma twin is the point text with its points turned into commas.
QString Twin(const QString& point);

// A fixed number text that a box holds and a solve or the unit switch reads back (a default, a
// reset), spelled once with a point ("4.6", "3.0", "0.0254"): as spelled when the mode is off,
// with a comma when it is on, and with the user's own separator when the mode is undecided
// ("4 6" for a space), so every mode reads back the same number. A text without a point is
// the same in every mode.
QString DecimalText(const QString& point);
QString DecimalText(const char* point);

// The separator text read at start-up (kept for the run; nothing else reads it).
extern QString DecimalSeparatorText;
