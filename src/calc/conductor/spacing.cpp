/*
 * Supplies conductor spacings by device type. Up to a voltage limit they come from a table of
 * texts by voltage class; above it they grow linearly from a base, at a rate set for each type.
 * Both tables use the same device-type order, so one index fits either, and a change of order must
 * be made in both.
 */
#include "calc/conductor/spacing.h"

namespace spacing {

namespace {

// Each cell holds mils first, then millimetres, as text, which keeps the digits exactly as
// written, such as the last zero of "0.10".
constexpr Cell kTable[DeviceTypeCount][FixedClassCount] = {
    // B1
    {{"1.97", "0.05"},
     {"1.97", "0.05"},
     {"3.94", "0.10"},
     {"3.94", "0.10"},
     {"7.87", "0.20"},
     {"7.87", "0.20"},
     {"7.87", "0.20"},
     {"7.87", "0.20"},
     {"9.84", "0.25"}},
    // B2
    {{"3.94", "0.10"},
     {"3.94", "0.10"},
     {"25.17", "0.64"},
     {"25.17", "0.64"},
     {"25.17", "0.64"},
     {"49.21", "1.25"},
     {"49.21", "1.25"},
     {"49.21", "1.25"},
     {"98.43", "2.50"}},
    // B3
    {{"3.94", "0.10"},
     {"3.94", "0.10"},
     {"25.17", "0.64"},
     {"59.06", "1.50"},
     {"125.98", "3.20"},
     {"125.98", "3.20"},
     {"251.97", "6.40"},
     {"492.13", "12.50"},
     {"492.13", "12.50"}},
    // B4
    {{"2.95", "0.075"},
     {"2.95", "0.075"},
     {"11.81", "0.30"},
     {"11.81", "0.30"},
     {"31.50", "0.80"},
     {"31.50", "0.80"},
     {"31.50", "0.80"},
     {"31.50", "0.80"},
     {"62.99", "1.60"}},
    // B5
    {{"2.95", "0.075"},
     {"2.95", "0.075"},
     {"5.12", "0.13"},
     {"5.12", "0.13"},
     {"15.75", "0.40"},
     {"15.75", "0.40"},
     {"15.75", "0.40"},
     {"15.75", "0.40"},
     {"31.50", "0.80"}},
    // A6
    {{"5.12", "0.13"},
     {"5.12", "0.13"},
     {"5.12", "0.13"},
     {"5.12", "0.13"},
     {"15.75", "0.40"},
     {"15.75", "0.40"},
     {"15.75", "0.40"},
     {"15.75", "0.40"},
     {"31.50", "0.80"}},
    // A7
    {{"5.12", "0.13"},
     {"9.84", "0.25"},
     {"15.75", "0.40"},
     {"19.69", "0.50"},
     {"31.50", "0.80"},
     {"31.50", "0.80"},
     {"31.50", "0.80"},
     {"31.50", "0.80"},
     {"59.06", "1.50"}},
    // A8
    {{"5.12", "0.13"},
     {"9.84", "0.25"},
     {"31.50", "0.80"},
     {"39.37", "1.00"},
     {"62.99", "1.60"},
     {"62.99", "1.60"},
     {"62.99", "1.60"},
     {"62.99", "1.60"},
     {"118.11", "3.00"}},
};

// Bases are the "301 - 500V" spacing at full precision; the mils steps are their own
// numbers (0.12007, not the 0.120079 that 0.00305 mm converts to).
constexpr HighVoltageRule kHighVoltage[DeviceTypeCount] = {
    {9.8425, 0.098425, 0.25, 0.0025},    // B1
    {98.42519, 0.19685, 2.5, 0.005},     // B2
    {492.12598, 0.984252, 12.5, 0.025},  // B3
    {62.99, 0.12007, 1.6, 0.00305},      // B4
    {31.49606, 0.12007, 0.8, 0.00305},   // B5
    {31.49606, 0.12007, 0.8, 0.00305},   // A6
    {59.05512, 0.12007, 1.5, 0.00305},   // A7
    {118.11, 0.240157, 3, 0.0061},       // A8
};

}  // namespace

// The reference points into the constant table and stays valid for the whole run. Neither index is
// checked, so both must lie within the table's dimensions.
const Cell& ConductorSpacingTable(int deviceType, int voltageClass) { return kTable[deviceType][voltageClass]; }

// Turns millimetre text into whole micrometres: "12.50" gives 12 and 50, the 50 is padded to 500,
// and the result is 12500. The pointer must not be null.
long MicrometresOf(const char* mm)
{
    // Digit by digit, so no binary fraction and no locale comes into it.
    long whole = 0;
    const char* p = mm;
    // Stops at the first character that is not a digit, so empty text or a leading sign yields 0.
    for (; *p >= '0' && *p <= '9'; ++p) whole = whole * 10 + (*p - '0');
    long fraction = 0;
    int digits = 0;
    if (*p == '.') {
        // Takes at most three decimals and drops the rest without rounding: "0.0759" gives 75.
        for (++p; *p >= '0' && *p <= '9' && digits < 3; ++p, ++digits) fraction = fraction * 10 + (*p - '0');
    }
    // Scales short fractions to thousandths; without it "0.4" would count as 4 micrometres instead
    // of 400.
    for (; digits < 3; ++digits) fraction *= 10;
    return whole * 1000 + fraction;
}

const HighVoltageRule& HighVoltageRuleOf(int deviceType) { return kHighVoltage[deviceType]; }

double HighVoltageSpacing(int deviceType, double volts, bool metric)
{
    const HighVoltageRule& r = kHighVoltage[deviceType];
    // Only the volts above HighVoltageStart add to the base. For the first type, 100 V above it
    // gives 0.25 + 100 * 0.0025 = 0.5 mm, or 9.8425 + 9.8425 = 19.685 mils. Lower voltages would
    // fall below the base, so they belong to the fixed table.
    return metric ? r.baseMm + (volts - HighVoltageStart) * r.stepMm
                  : r.baseMils + (volts - HighVoltageStart) * r.stepMils;
}

}  // namespace spacing
