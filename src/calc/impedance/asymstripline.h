#pragma once
// Asymmetric stripline: a strip between two planes, off centre. The "Default"
// routine switches between a narrow-strip and a wide-strip formula; the
// differential pairs calculator uses it for its off-centre pair too.

enum class AsymMode { None, Narrow, Wide };

struct AsymStriplineResult {
    double zo = 0;                   // ohms
    AsymMode mode = AsymMode::None;  // None: the Default routine found no Zo (not a number)
};

// W, T, the plane spacing B, the height difference d (one length unit) and Er.
// The mode follows W / (B - T); a ratio that is not a number selects no mode.
AsymStriplineResult ComputeAsymStriplineZo(double w, double t, double b, double d, double er);
// The same, with the mode decided by W / conductorGap (the caller's own B - T).
AsymStriplineResult ComputeAsymStriplineZo(double w, double t, double b, double d, double er, double conductorGap);

enum class AsymFormula { Default, Ipc2141, Wadell };

// The structure's three formula choices from the two heights (mils: the Wadell width
// correction adds lengths in mils). Only the Default choice reports a mode; the
// others always give a Zo and leave the mode None.
AsymStriplineResult ComputeAsymStripline(AsymFormula formula, double w, double h1, double h2, double t, double er);
