#pragma once
// Capacitive and inductive reactance and the resonant frequency of an LC pair.
// 2 pi is the formulas' rounded value (RoundedTwoPi) throughout.

namespace reactance {

// Selector items to base units: hertz, farads, henries.
double Hertz(double value, int unitItem);    // 0 GHz, 1 MHz, 2 KHz, 3 Hz
double Farads(double value, int unitItem);   // 0 uF, 1 nF, 2 pF
double Henries(double value, int unitItem);  // 0 mH, 1 uH, 2 nH

double CapacitiveReactance(double hertz, double farads);
double InductiveReactance(double hertz, double henries);
double ResonantFrequency(double farads, double henries);

}  // namespace reactance
