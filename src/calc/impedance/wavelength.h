#pragma once
// A fraction of the wavelength of a signal in a medium of a given effective
// dielectric constant; the signal given as a period or a frequency.

namespace wavelength {

inline constexpr double SpeedOfLight = 299792458.0;  // m/s

enum class InputMethod { Period, Frequency };

// Fraction of the wavelength by slider position 0..8 (1 .. 1/20, 1/15 as 0.06666); clamped.
double Fraction(int position);

// The signal in MHz: a period in ns or ps (unit 0, 1), or a frequency in GHz, MHz, KHz or Hz (unit 0..3).
double SignalMHz(double value, InputMethod method, int unit);

// k of the wavelength in a medium of effective dielectric constant ee, in centimetres or inches.
double WavelengthPart(double frequencyMHz, double ee, double fraction, bool metric);

}  // namespace wavelength
