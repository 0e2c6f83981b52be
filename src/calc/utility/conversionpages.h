#pragma once
// Outside reference pages of the conversion panel's " Charts and Conversions " buttons.

inline constexpr const char* SiPrefixesPage = "https://en.wikipedia.org/wiki/Metric_prefix";
inline constexpr const char* DbmChartPage = "https://en.wikipedia.org/wiki/DBm";
inline constexpr const char* OhmsLawPage = "https://en.wikipedia.org/wiki/Ohm%27s_law";
inline constexpr const char* CapacitorChartPage = "https://www.justradios.com/uFnFpF.html";
inline constexpr const char* ParallelResistorPage = "https://www.omnicalculator.com/physics/parallel-resistor";
