/*
 * Turns a rise time or a frequency into a wavelength in air and maximum conductor lengths. The
 * small lookup functions translate control positions into the factors that callers then pass to
 * FromRiseTime or FromFrequency. Both share AirWavelength, and neither checks for a zero or
 * negative time or frequency, so the caller has to withhold those results.
 */
#include "calc/impedance/bandwidth.h"

#include <algorithm>
#include <cmath>

#include "calc/lengthunit.h"

namespace bandwidth {

namespace {

constexpr double kRiseFactors[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5};
constexpr double kFractions[] = {0.25, 0.142857, 0.1, 0.05};
constexpr double kToMHz[] = {1000, 1, 0.001, 0.000001};

template <std::size_t N>
double At(const double (&table)[N], int i)
{
    // An index of -1 reads the first entry and one past the end reads the last, so no position can
    // read outside the table.
    return table[std::clamp(i, 0, static_cast<int>(N) - 1)];
}

// Wavelength in air in centimetres, or inches.
double AirWavelength(double frequencyMHz, bool metric)
{
    const double cm = SpeedOfLight / frequencyMHz * kCmPerUm;  // c / MHz is micrometres
    return metric ? cm : cm / kCmPerInch;
}

}  // namespace

double RiseDistanceFactor(int position) { return At(kRiseFactors, position); }
double WavelengthFraction(int position) { return At(kFractions, position); }
double FrequencyMHz(double value, int unit) { return value * At(kToMHz, unit); }

RiseTimeResult FromRiseTime(double risetimeNs, double er, PassiveCircuit circuit, double riseFactor, double fraction,
                            bool metric)
{
    RiseTimeResult r{};
    // 0.35 over nanoseconds is in GHz, hence the 1000: 1 ns gives 350 MHz.
    r.bandwidthMHz = 0.35 / risetimeNs * 1000;
    r.wavelength = AirWavelength(r.bandwidthMHz, metric);
    // Microstrip uses a reduced constant for the rise distance: Er = 4 becomes 2.498. The speed
    // below keeps the plain Er for both structures.
    const double ee = circuit == PassiveCircuit::Microstrip ? 0.457 * er + 0.67 : er;
    const double riseDistance = risetimeNs * 1e-9 * SpeedOfLight / std::sqrt(ee);  // metres
    const double length = riseDistance * riseFactor;
    r.riseLength = metric ? MetresToCm(length) : MetresToInches(length);
    r.speed = SpeedOfLight / std::sqrt(er);
    r.wavelengthLength = r.wavelength * fraction;
    return r;
}

FrequencyResult FromFrequency(double frequencyMHz, double fraction, bool metric)
{
    FrequencyResult r{};
    r.wavelength = AirWavelength(frequencyMHz, metric);
    r.wavelengthLength = r.wavelength * fraction;
    return r;
}

}  // namespace bandwidth
