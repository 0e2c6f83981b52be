#pragma once
// Minimum electrical spacing between conductors by device type and peak voltage
// (the IPC-2221 table): nine fixed voltage classes up to 500 V, and above 500 V a
// linear rule per device type. The table's numbers are kept as written
// ("0.075", "31.50"); the mils column is its own data, not converted from millimetres.

namespace spacing {

constexpr int DeviceTypeCount = 8;   // B1 .. B5, A6 .. A8
constexpr int FixedClassCount = 9;   // "0 -15V" .. "301 - 500V"
constexpr int HighVoltageClass = 9;  // "> 500V"
constexpr double MinimumHighVoltage = 501.0;
constexpr double HighVoltageStart = 500.0;

struct Cell {
    const char* mils;  // e.g. "25.17"
    const char* mm;    // e.g. "0.64"
};

// The table cell of a device type (0..7) and a fixed voltage class (0..8).
const Cell& ConductorSpacingTable(int deviceType, int voltageClass);

// The millimetre number of a cell in micrometres, as a whole number ("0.075" -> 75, "12.50" -> 12500).
long MicrometresOf(const char* mm);

// Above 500 V: base + (V - 500) * step, in mils or millimetres.
struct HighVoltageRule {
    double baseMils, stepMils, baseMm, stepMm;
};
const HighVoltageRule& HighVoltageRuleOf(int deviceType);
double HighVoltageSpacing(int deviceType, double volts, bool metric);

}  // namespace spacing
