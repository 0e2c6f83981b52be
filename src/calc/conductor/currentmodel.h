#pragma once
// Current capacity of a copper conductor on a board: I = k * dT^0.44 * A^0.725
// (dT the temperature rise in degrees C, A the cross-section in square mils),
// with the IPC-2152 area factor and the conductor calculator's modifiers.
// Numbers in, numbers out: shared by the conductor and the via calculators.

namespace currentmodel {

// The Options window's " IPC version for conductor calc " items.
enum IpcMode : int { WithModifiers = 0, WithoutModifiers = 1, Ipc2221A = 2 };
// The Options window's " Conductor Etch Factor " items.
enum EtchFactor : int { Etch1to1 = 0, Etch2to1 = 1, EtchNone = 2 };

constexpr double RiseExponent = 0.44;
constexpr double AreaExponent = 0.725;
constexpr double KInternal = 0.024;
constexpr double KExternal2221A = 0.048;
// Square millimetres to square mils rounded to 1550: the current charts were read in these
// units, and the metric results agree with them only through the same round factor.
constexpr double SqMmToSqMilsRounded = 1550.0;

struct FormulaConstants {
    double k = KInternal;
    double riseExponent = RiseExponent;
    double areaExponent = AreaExponent;
};

// k = 0.048 only for IPC-2221A on an external layer, 0.024 otherwise.
FormulaConstants ConductorConstants(int ipcMode, bool externalLayer);
// The via calculator's constants: k = 0.024 in every mode.
FormulaConstants ViaConstants();

// k * dT^0.44 * A^0.725, A in square mils.
double BareCurrent(const FormulaConstants& c, double tempRise, double areaSqMils);
// The cross-section (square mils) that carries the current at the rise: the bare formula inverted.
double AreaForCurrent(const FormulaConstants& c, double tempRise, double current);

// IPC-2152 area factor kA * A^e, its band chosen by the rise: dT <= 20, 20 < dT < 60,
// 60 <= dT < 100, dT >= 100.
struct AreaBand {
    double kA;
    double e;
};
AreaBand AreaFactorBand(double tempRise);
double AreaFactor(double tempRise, double areaSqMils);
// The same for an area in square millimetres (times 1550).
double AreaFactorMetric(double tempRise, double areaSqMm);

// Board-thickness modifier by the thickness in mils (metric: millimetres).
double ThicknessModifier(double boardThickness, bool metric);
// Plane modifier by the distance to the plane in mils (metric: millimetres) and the
// plane copper (false "0.5oz / 1oz", true "2oz").
double PlaneModifier(double distance, bool metric, bool twoOunce);

// Cross-section of N conductors of width W and thickness T by the etch factor
// ((W - T) * N * T, (W - T/2) * N * T, W * T * N), in the square of the length unit.
double EtchedCrossSection(int etchFactor, double width, double thickness, double count = 1);
// The width of one conductor whose etched cross-section is the area: the inverse of the above.
double WidthForCrossSection(int etchFactor, double area, double thickness);

// Temperature rise (degrees C) of a conductor of A square mils carrying the load current,
// with the product of the modifiers (1 without). Has no value (NaN) for a negative
// current or a non-positive capacity.
double LoadedRise(const FormulaConstants& c, double loadCurrent, double areaSqMils, double modifiers = 1.0);

// Degrees C to degrees F for a rise (x 1.8) and for a temperature.
constexpr double RiseToF(double riseC) { return riseC * 1.8; }

}  // namespace currentmodel
