#pragma once
// A result as the conversion, mechanical, embedded resistor and planar inductor panels
// show it: formatted with a point, then the decimal-comma rule; "+INF" and "-NAN" texts
// stay as they are, so a unit after them keeps its point.
#include <cmath>

#include "settings/decimalcomma.h"

inline QString ShownResult(const char* format, double value)
{
    return std::isfinite(value) ? FormatResult(format, value) : Format(format, value);
}
