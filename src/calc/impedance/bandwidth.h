#pragma once
// Bandwidth of a signal edge and the longest conductor that may run without
// transmission-line treatment, by the rise distance and by a fraction of the
// wavelength in air. Lengths come out in inches (imperial) or centimetres (metric).

namespace bandwidth {

inline constexpr double SpeedOfLight = 299792458.0;  // m/s

// The structure that decides the effective dielectric constant of the rise distance.
enum class PassiveCircuit { Microstrip, Stripline };

// Factor of the rise distance by slider position 0..6 (0.2 .. 0.5); positions outside are clamped.
double RiseDistanceFactor(int position);
// Fraction of the wavelength by slider position 0..3 (1/4, 1/7, 1/10, 1/20); clamped likewise.
double WavelengthFraction(int position);

// A frequency typed in GHz, MHz, KHz or Hz (unit 0..3) in MHz.
double FrequencyMHz(double value, int unit);

struct RiseTimeResult {
    double bandwidthMHz;      // 0.35 / tr
    double wavelength;        // full wavelength in air at that bandwidth
    double riseLength;        // maximum length from the rise distance
    double speed;             // c / sqrt(Er) in m/s
    double wavelengthLength;  // maximum length from the wavelength fraction
};

// From a rise time in ns and the substrate Er.
RiseTimeResult FromRiseTime(double risetimeNs, double er, PassiveCircuit circuit, double riseFactor, double fraction,
                            bool metric);

struct FrequencyResult {
    double wavelength;        // full wavelength in air
    double wavelengthLength;  // maximum length from the wavelength fraction
};

FrequencyResult FromFrequency(double frequencyMHz, double fraction, bool metric);

}  // namespace bandwidth
