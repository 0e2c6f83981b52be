#pragma once
// Coupled pairs: the six topologies' impedances, the saturation length, the
// odd/even-mode and near-end coupling results, and the tolerance band around a
// target differential impedance. Lengths of one call share one unit unless a
// function says otherwise.

#include "calc/impedance/asymstripline.h"

namespace diffpair {

// Length (inches) beyond which near-end crosstalk no longer grows: 11.8 / sqrt(E) x tr / 2,
// with E the topology's dielectric constant and tr in nanoseconds.
double SaturationLengthInches(double er, double riseNs);

struct PairImpedance {
    double zo = 0;     // single conductor, ohms
    double zdiff = 0;  // differential, ohms
};

// "Edge Cpld Ext": surface pair at height H over its plane; T includes the plating.
struct ExternalPair : PairImpedance {
    double erEff = 0;
};
ExternalPair ExternalPairImpedance(double w, double s, double h, double t, double er);

// "Edge Cpld Int Sym": pair centred between planes B apart. The metric form of the
// formula uses its own constant, so the two unit systems differ slightly.
PairImpedance SymmetricPairImpedance(double w, double s, double b, double t, double er, bool metric);

// "Edge Cpld Int Asym": pair at H1 from one plane and H2 from the other. Zo comes from the
// asymmetric stripline routine with its mode decided on W / (H1 + H2); mode None means no Zo.
struct AsymmetricPair : PairImpedance {
    AsymMode mode = AsymMode::None;
    double planeSpacing = 0;  // B = H1 + H2 + T
};
AsymmetricPair AsymmetricPairImpedance(double w, double s, double h1, double h2, double t, double er);

// "Edge Cpld Embed": pair at H1 over its plane under a dielectric H2 thick; lengths in mils.
struct EmbeddedPair : PairImpedance {
    double erEff = 0;
};
EmbeddedPair EmbeddedPairImpedance(double w, double s, double h1, double h2, double t, double er);

// "Broad Cpld NShld": pair stacked S apart, no planes.
double BroadsideZdiff(double w, double s, double t, double er);
// "Broad Cpld Shld": the same between planes B apart. h = (B - 2T - S) / 2 in the unit of
// W, S, T; the plane term takes h in mils (hMils).
double BroadsideDielectricHeight(double b, double s, double t);
double ShieldedBroadsideZdiff(double w, double s, double t, double er, double hMils);
// Whether the stacked pair leaves no room between its planes (equality counts as no room).
bool BroadsideDoesNotFit(double b, double s, double t);

// Odd/even-mode impedances, backward coupling (terminated Kb, unterminated Kb'), their
// decibels and the near-end voltages over the coupled length L (the unit of Lsat).
struct Coupling {
    double zodd = 0, zeven = 0;
    double kb = 0, kbUnterminated = 0;
    double kbDb = 0, kbUnterminatedDb = 0;
    double next = 0, nextUnterminated = 0;
};
Coupling CouplingOf(double zo, double zdiff, double length, double lsat, double volts);
double OddModeImpedance(double zdiff);

// Band multipliers of the tolerance slider (2.5 % steps). A position outside the
// slider's range gives no band.
struct ToleranceBand {
    double upper = 0, lower = 0;
};
bool ToleranceOf(int position, ToleranceBand& band);
// Inside the band, limits included; a Zdiff that is no number is outside.
bool WithinBand(double zdiff, double lower, double upper);

}  // namespace diffpair
