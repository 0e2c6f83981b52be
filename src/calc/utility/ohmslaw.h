#pragma once
// Ohm's law and the small circuits built on it: the E-I-R relation, an LED's
// series resistor, resistor chains, resistive attenuators and capacitor or
// inductor combinations. Volts, amperes, ohms and watts unless named otherwise.

#include <array>

namespace ohmslaw {

// E-I-R: which quantity the two inputs give.
enum class SolveFor { Volts, Amps, Ohms };

struct EirResult {
    double result = 0;  // the quantity solved for
    double power = 0;   // V x I of this solve
};
// Volts: first = I, second = R. Amps: first = V, second = R. Ohms: first = V, second = I.
EirResult SolveEir(SolveFor what, double first, double second);

struct LedResult {
    double value = 0;  // the resistor (ohms) or the LED current (milliamperes)
    double power = 0;  // watts in the resistor
};
// The series resistor for a current in milliamperes.
LedResult LedResistor(double supply, double forwardDrop, double currentMilliamps);
// The LED current (milliamperes) through a resistor.
LedResult LedCurrent(double supply, double forwardDrop, double resistor);

constexpr int kMaxParts = 5;
using Values = std::array<double, kMaxParts>;

struct ResistorChain {
    double total = 0;    // ohms
    double current = 0;  // series current, or total current of the parallel set
    Values perRow{};     // series: voltage drop; parallel: branch current (first n only)
    Values power{};
};
// The first n of the five resistors in series across the voltage.
ResistorChain SeriesResistors(double voltage, const Values& r, int n);
// The first n of the five resistors in parallel across the voltage.
ResistorChain ParallelResistors(double voltage, const Values& r, int n);

// Combination rules of the first n values.
double SumOf(const Values& v, int n);
double ReciprocalSumOf(const Values& v, int n);  // 1 / (1/v1 + ... + 1/vn)

struct Attenuator {
    double largerSide = 0;    // resistor on the side of the larger impedance
    double smallerSide = 0;   // resistor on the side of the smaller impedance
    double middle = 0;        // PI: the series resistor; T: the shunt resistor
    bool inputLarger = true;  // Zin >= Zout: the larger side is the input side
    double InputSide() const { return inputLarger ? largerSide : smallerSide; }
    double OutputSide() const { return inputLarger ? smallerSide : largerSide; }
};
Attenuator PiAttenuator(double decibels, double zin, double zout);
Attenuator TAttenuator(double decibels, double zin, double zout);

// The least attenuation in decibels of a matched attenuator between two impedances, PI or T:
// 20 log10(sqrt(Z1/Z2) + sqrt(Z1/Z2 - 1)), Z1 the larger, 0 for equal ones. At it the
// resistor on the larger side is open (PI) or the one on the smaller side is zero (T);
// below it that resistor comes out negative.
double MinimumAttenuation(double zin, double zout);
// Whether an attenuation lies below that minimum, by more than the rounding of its
// computation, so the minimum itself never counts as below it; never where there is no
// finite minimum (an impedance of zero).
bool BelowMinimumAttenuation(double decibels, double zin, double zout);

}  // namespace ohmslaw
