#pragma once
// Padstack sizes: thru-hole pads and thermal reliefs, hole-type presets, the default
// inputs of each calculator mode, BGA lands, conductors between pads, and the corner
// to corner distance of a rectangular pin. Numbers and plain texts in and out.
//
// Lengths are in mils (imperial) or millimetres (metric); a micrometre box is read
// as millimetres and shown times 1000.

#include <array>
#include <string>

#include "calc/lengthunit.h"

namespace padstack {

// The calculator's modes, in the order of " Pad Calculator Type ".
enum Mode : int {
    ThruHolePad,
    BgaLandSize,
    ConductorPadTh,
    ConductorPadBga,
    TwoConductorsPadTh,
    TwoConductorsPadBga,
    CornerToCorner,
    ModeCount
};

// ---- Thru-hole pads

inline double PadDiameter(double hole, double annularRing) { return hole + 2 * annularRing; }
// Outer diameter of the thermal relief around a pad.
inline double ReliefOuterDiameter(double pad, double isolationWidth) { return pad + 2 * isolationWidth; }

// A non-plated hole's internal pads are the hole plus 50 mils (1.27 mm).
constexpr double NonPlatedMarginMils = 50.0;
constexpr double NonPlatedMarginMm = 1.27;
inline double NonPlatedInnerPad(double hole, bool metric)
{
    return hole + (metric ? NonPlatedMarginMm : NonPlatedMarginMils);
}

// Allowed finished hole diameters, in the unit the box shows.
struct HoleLimits {
    double minimum, maximum;
};
HoleLimits HoleLimitsFor(LengthUnit unit);

// Thermal-relief spoke width: the band of the hole as the box shows it (0 to 5, each
// band's upper bound belongs to it) and the band's text in the shown unit, with a point.
int SpokeBand(double hole, LengthUnit unit);
const char* SpokeWidthText(int band, LengthUnit unit);

// Hole-type presets of the "Hole Type" list, in list order; texts with a point.
struct HolePreset {
    const char* item;
    const char* mils;
    const char* mm;
    const char* um;
    bool plated;
};
extern const std::array<HolePreset, 7> HoleTypePresets;
const char* PresetHoleText(const HolePreset& preset, LengthUnit unit);

// Default inputs written on entering a mode (Edit33, Edit34, Edit35, Edit211, Edit213;
// null where the mode writes nothing), texts with a point.
struct ModeDefaults {
    std::array<const char*, 5> texts;
};
ModeDefaults ModeDefaultsFor(int mode, LengthUnit unit);

// ---- BGA lands

// One ball size: ball, nominal land and land variation texts, in millimetres with a
// point and in micrometres.
struct BgaLand {
    const char* ball;
    const char* land;
    const char* variation;
    const char* ballUm;
    const char* landUm;
    const char* variationUm;
};
extern const std::array<BgaLand, 13> BgaLandTable;

// Which text form the ball list and land boxes use.
enum class BgaVariant { Point, Comma, Micrometres };
// The row's texts in the given form.
std::string BgaBallText(int row, BgaVariant variant);
std::string BgaLandText(int row, BgaVariant variant);
std::string BgaVariationText(int row, BgaVariant variant);

// ---- Conductors between pads

// Largest pad that leaves room for one (mode 2) or two (mode 4) conductors of width w
// with spacing s to each pad, on a pad pitch p.
double MaxPadDiameter(int mode, double pitch, double width, double spacing);
// The annular ring that pad leaves on the hole.
inline double AnnularRingLeft(double pad, double hole) { return (pad - hole) / 2; }
// Smallest pad the hole and its minimum ring need.
inline double MinimumPad(double hole, double minimumRing) { return hole + 2 * minimumRing; }

// Widest conductor, or each of two conductors (mode 5), between lands of diameter l.
double MaxConductorWidth(int mode, double pitch, double land, double spacing);

// The value as the general number text keeps it: rounded to 15 significant digits.
double RoundToShownDigits(double x);
// The distance check: the pads do not fit on the pitch. Both sides are compared as
// their texts show them, so a distance reset to the minimum pad passes.
bool PitchBelowMinimumPad(double pitch, double minimumPad);
// The land pitch check, compared the same way.
bool PitchBelowLand(double pitch, double land);

// ---- Corner to corner

inline constexpr double MinDrillExtraMils = 2.0;
inline constexpr double MaxDrillExtraMils = 11.0;
inline constexpr double MinDrillExtraMm = 0.0508;
inline constexpr double MaxDrillExtraMm = 0.2794;

double CornerDistance(double a, double b);
// x rounded to a whole number of steps (1 / stepsPerUnit each), a value halfway
// between two steps to the even one.
double RoundHalfEven(double x, double stepsPerUnit);
// Suggested drills for a square pin whose corner distance is c: rounded to a whole mil,
// or to 0.001 mm in metric.
double SuggestedMinDrill(double c, bool metric);
double SuggestedMaxDrill(double c, bool metric);

}  // namespace padstack
