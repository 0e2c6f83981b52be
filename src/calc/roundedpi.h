#pragma once
// The formulas take pi rounded to five decimals, and 2 pi as twice that rounded value.
// This is on purpose: the reference results were worked with these very numbers, so the
// calculators use them, not the exact pi, to give the same digits.

inline constexpr double RoundedPi = 3.14159;
inline constexpr double RoundedTwoPi = 6.28318;
