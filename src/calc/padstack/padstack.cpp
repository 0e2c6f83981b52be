/*
 * Works out pad, land, conductor and drill sizes, and hands out the fixed texts that go with a
 * hole, mode or ball size. The look-ups pick a table column by unit or text form, and most also
 * turn a bad index into a usable row. The arithmetic runs in one working unit, mils or
 * millimetres, and does not clamp its results, so a negative width means that the parts do not
 * fit. The pitch checks compare both sides at 15 significant digits. The tables are constant and
 * no function keeps state, so calls can come in any order.
 */
#include "calc/padstack/padstack.h"

#include <charconv>
#include <cmath>

namespace padstack {

// The three pairs are the same range: 250 mils x 0.0254 is 6.35 mm, or 6350 um. The micrometre
// pair is in shown numbers, so compare the box's number before dividing it by 1000.
HoleLimits HoleLimitsFor(LengthUnit unit)
{
    return ByUnit(unit, HoleLimits{1.0, 250.0}, HoleLimits{0.0254, 6.35}, HoleLimits{25.4, 6350.0});
}

namespace {

// Upper bounds of the first five spoke bands; the metric ones are the mils ones times 0.0254.
constexpr double kBandMils[] = {14, 22, 45, 65, 124};
// Written out as literals, so that a hole of exactly 0.5588 meets its bound without a product's
// rounding deciding the band.
constexpr double kBandMm[] = {0.3556, 0.5588, 1.143, 1.651, 3.1496};
constexpr double kBandUm[] = {355.6, 558.8, 1143, 1651, 3149.6};

// Five bounds make six bands, so there is one row more than bounds. Columns follow UnitIndex.
constexpr const char* kSpokeTexts[6][3] = {
    {"6 mils", "0.1524 mm", "152.4 um"}, {"8 mils", "0.2032 mm", "203.2 um"}, {"10 mils", "0.254 mm", "254 um"},
    {"15 mils", "0.381 mm", "381 um"},   {"20 mils", "0.508 mm", "508 um"},   {"25 mils", "0.635 mm", "635 um"},
};

}  // namespace

// Takes the first bound that is not below the hole: 22 mils gives band 1, 22.1 gives band 2. The
// bounds must stay in rising order.
int SpokeBand(double hole, LengthUnit unit)
{
    const double* bounds = ByUnit<const double*>(unit, kBandMils, kBandMm, kBandUm);
    for (int band = 0; band < 5; ++band)
        if (hole <= bounds[band]) return band;
    return 5;  // above the last bound, and a value that is not a number
}

const char* SpokeWidthText(int band, LengthUnit unit)
{
    // Clamps the band, so a bad one yields an end row instead of a read outside the table.
    if (band < 0) band = 0;
    if (band > 5) band = 5;
    return kSpokeTexts[band][UnitIndex(unit)];
}

// Entry 0 must stay "Custom": the panel treats index 0 as the free choice and locks the hole box
// for the others.
const std::array<HolePreset, 7> HoleTypePresets = {{
    {"Custom", "32", "0.8128", "812.8", true},
    {"Std Tooling", "125", "3.175", "3175", false},
    {"NP MTG #2", "106", "2.6924", "2692.4", false},
    {"NP MTG #4", "136", "3.4544", "3454.4", false},
    {"NP MTG #6", "156", "3.9624", "3962.4", false},
    {"NP MTG #8", "185", "4.699", "4699", false},
    {"NP MTG #10", "209", "5.3086", "5308.6", false},
}};

const char* PresetHoleText(const HolePreset& preset, LengthUnit unit)
{
    return ByUnit(unit, preset.mils, preset.mm, preset.um);
}

// Rows follow the Mode order. The metric texts are not all conversions of the mils ones: a land
// pitch of 40 mils stands beside 1.00 mm, not 1.016, so do not regenerate them by formula.
ModeDefaults ModeDefaultsFor(int mode, LengthUnit unit)
{
    // Per mode: mils, millimetres, micrometres.
    static const ModeDefaults table[ModeCount][3] = {
        {{{"32", "12", "12", nullptr, nullptr}},
         {{"0.8128", "0.3048", "0.3048", nullptr, nullptr}},
         {{"812.8", "304.8", "304.8", nullptr, nullptr}}},
        {{{nullptr, nullptr, nullptr, nullptr, nullptr}},
         {{nullptr, nullptr, nullptr, nullptr, nullptr}},
         {{nullptr, nullptr, nullptr, nullptr, nullptr}}},
        {{{"100", "12", "12", "32", "7"}},
         {{"2.54", "0.3048", "0.3048", "0.8128", "0.1778"}},
         {{"2540", "304.8", "304.8", "812.8", "177.8"}}},
        {{{"40", "13", "6", nullptr, nullptr}},
         {{"1.00", "0.45", "0.1524", nullptr, nullptr}},
         {{"1000", "450", "152.4", nullptr, nullptr}}},
        {{{"100", "10", "10", "32", "7"}},
         {{"2.54", "0.2540", "0.2540", "0.8128", "0.1778"}},
         {{"2540", "254", "254", "812.8", "177.8"}}},
        {{{"40", "13", "6", nullptr, nullptr}},
         {{"1.00", "0.45", "0.1524", nullptr, nullptr}},
         {{"1000", "450", "152.4", nullptr, nullptr}}},
        {{{"100", "100", nullptr, nullptr, nullptr}},
         {{"2.54", "2.54", nullptr, nullptr, nullptr}},
         {{"2540", "2540", nullptr, nullptr, nullptr}}},
    };
    // An unknown mode gets the look-up mode's row, which is all null, so the caller writes
    // nothing.
    if (mode < 0 || mode >= ModeCount) return table[BgaLandSize][0];
    return table[mode][UnitIndex(unit)];
}

// Largest ball first; row 0 is also what the panel shows when no ball is selected.
const std::array<BgaLand, 13> BgaLandTable = {{
    {"0.75 mm", "0.55 mm", "0.60 mm - 0.50 mm", "750 um", "550 um", "600 um - 500 um"},
    {"0.65 mm", "0.50 mm", "0.55 mm - 0.45 mm", "650 um", "500 um", "550 um - 450 um"},
    {"0.60 mm", "0.45 mm", "0.50 mm - 0.40 mm", "600 um", "450 um", "500 um - 400 um"},
    {"0.55 mm", "0.40 mm", "0.45 mm - 0.35 mm", "550 um", "400 um", "450 um - 350 um"},
    {"0.50 mm", "0.40 mm", "0.45 mm - 0.35 mm", "500 um", "400 um", "450 um - 350 um"},
    {"0.45 mm", "0.35 mm", "0.40 mm - 0.30 mm", "450 um", "350 um", "400 um - 300 um"},
    {"0.40 mm", "0.30 mm", "0.35 mm - 0.25 mm", "400 um", "300 um", "350 um - 250 um"},
    {"0.35 mm", "0.30 mm", "0.35 mm - 0.25 mm", "350 um", "300 um", "350 um - 250 um"},
    {"0.30 mm", "0.25 mm", "0.25 mm - 0.20 mm", "300 um", "250 um", "250 um - 200 um"},
    {"0.25 mm", "0.20 mm", "0.20 mm - 0.17 mm", "250 um", "200 um", "200 um - 170 um"},
    {"0.20 mm", "0.17 mm", "0.20 mm - 0.14 mm", "200 um", "170 um", "200 um - 140 um"},
    {"0.17 mm", "0.15 mm", "0.18 mm - 0.12 mm", "170 um", "150 um", "180 um - 120 um"},
    {"0.15 mm", "0.13 mm", "0.15 mm - 0.10 mm", "150 um", "130 um", "150 um - 100 um"},
}};

namespace {

// The comma form swaps every point, so "0.60 mm - 0.50 mm" becomes "0,60 mm - 0,50 mm".
std::string InVariant(const char* point, const char* micrometres, BgaVariant variant)
{
    if (variant == BgaVariant::Micrometres) return micrometres;
    std::string text = point;
    if (variant == BgaVariant::Comma)
        for (char& c : text)
            if (c == '.') c = ',';
    return text;
}

// Falls back to the first row, also for the -1 of an empty selection.
const BgaLand& Row(int row)
{
    if (row < 0 || row >= static_cast<int>(BgaLandTable.size())) row = 0;
    return BgaLandTable[static_cast<std::size_t>(row)];
}

}  // namespace

std::string BgaBallText(int row, BgaVariant variant) { return InVariant(Row(row).ball, Row(row).ballUm, variant); }
std::string BgaLandText(int row, BgaVariant variant) { return InVariant(Row(row).land, Row(row).landUm, variant); }
std::string BgaVariationText(int row, BgaVariant variant)
{
    return InVariant(Row(row).variation, Row(row).variationUm, variant);
}

// Pitch 100, width 12 and spacing 12 leave 100 - (24 + 12) = 64 for one conductor.
double MaxPadDiameter(int mode, double pitch, double width, double spacing)
{
    // Two conductors need three spacings.
    if (mode == TwoConductorsPadTh) return pitch - (2 * width + 3 * spacing);
    return pitch - (2 * spacing + width);
}

// Pitch 40, land 13 and spacing 6 leave 40 - 13 - 12 = 15 for one conductor, or (40 - 13 - 18) / 2
// = 4.5 for each of two.
double MaxConductorWidth(int mode, double pitch, double land, double spacing)
{
    if (mode == TwoConductorsPadBga) return (pitch - land - 3 * spacing) / 2;
    return pitch - land - 2 * spacing;
}

// Prints one digit before the point and 14 after it, then reads the text back: 0.30000000000000004
// becomes 0.3.
double RoundToShownDigits(double x)
{
    if (!std::isfinite(x) || x == 0.0) return x;
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    // Starts as x because from_chars leaves it untouched when the rounded text lies beyond the
    // largest double.
    double rounded = x;
    std::from_chars(buf, written.ptr, rounded, std::chars_format::scientific);
    return rounded;
}

// Without the rounding, a minimum pad of 0.30000000000000004 would fail against a pitch of 0.3.
bool PitchBelowMinimumPad(double pitch, double minimumPad)
{
    return RoundToShownDigits(minimumPad) > RoundToShownDigits(pitch);
}

bool PitchBelowLand(double pitch, double land) { return RoundToShownDigits(pitch) < RoundToShownDigits(land); }

double CornerDistance(double a, double b) { return std::sqrt(a * a + b * b); }

// With 1000 steps per unit, 0.0625 is 62.5 steps and goes to 62, giving 0.062. Floor keeps the
// fraction between 0 and 1 for negative values too.
double RoundHalfEven(double x, double stepsPerUnit)
{
    const double steps = x * stepsPerUnit;
    const double below = std::floor(steps);
    const double fraction = steps - below;
    double whole = below;
    if (fraction > 0.5) {
        whole = below + 1;
    } else if (fraction == 0.5) {
        whole = std::fmod(below, 2.0) == 0.0 ? below : below + 1;
    }
    return whole / stepsPerUnit;
}

// c is in mils, or in millimetres for both metric units. A corner distance of 141.42 mils gives
// 143.42, rounded to 143.
double SuggestedMinDrill(double c, bool metric)
{
    return metric ? RoundHalfEven(c + MinDrillExtraMm, kUmPerMm) : RoundHalfEven(c + MinDrillExtraMils, 1.0);
}

double SuggestedMaxDrill(double c, bool metric)
{
    return metric ? RoundHalfEven(c + MaxDrillExtraMm, kUmPerMm) : RoundHalfEven(c + MaxDrillExtraMils, 1.0);
}

}  // namespace padstack
