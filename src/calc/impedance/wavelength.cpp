/*
 * Converts a period or frequency to MHz, the unit the wavelength formula needs before it applies
 * the medium and the fraction.
 */
#include "calc/impedance/wavelength.h"

#include <algorithm>
#include <cmath>

#include "calc/lengthunit.h"

namespace wavelength {

namespace {

constexpr double kFractions[] = {1, 0.75, 0.625, 0.5, 0.25, 0.1, 0.06666, 0.0625, 0.05};
constexpr double kToMHz[] = {1000, 1, 0.001, 0.000001};

}  // namespace

double Fraction(int position) { return kFractions[std::clamp(position, 0, 8)]; }

double SignalMHz(double value, InputMethod method, int unit)
{
    if (method == InputMethod::Period) {
        const double perSecond = unit == 1 ? 1e12 : 1e9;
        // 2 ns gives 500 MHz; a zero period gives infinity, which Button4Click filters out.
        return 1 / (value / perSecond) / 1e6;
    }
    return value * kToMHz[std::clamp(unit, 0, 3)];
}

double WavelengthPart(double frequencyMHz, double ee, double fraction, bool metric)
{
    // 0.0001 combines 100 cm per metre with 1e6 Hz per MHz: 300 MHz at ee = 4 gives about 49.97 cm
    // for the full wave.
    const double cm = SpeedOfLight / (std::sqrt(ee) * frequencyMHz) * 0.0001 * fraction;
    return metric ? cm : cm / kCmPerInch;
}

}  // namespace wavelength
