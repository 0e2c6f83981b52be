/*
 * Keeps the limits of a via's input boxes as two constant tables and interprets a row against a
 * set of numbers. To use a table, walk its rows in order: Applies tells whether a row counts for
 * the mode and layer set, Fails whether the box breaks it, and ResetValue gives the replacement
 * number. Comparisons are in mils or millimetres; the micrometre mode shares the metric limits and
 * is scaled just in ResetValue. Several rows refer to the hole or pad, so a corrected number must
 * be stored in Values before later rows are tested.
 */
#include "calc/via/viachecks.h"

#include "calc/padstack/padstack.h"

namespace viachecks {

namespace {

// The bits 2 | 4 = 6. Row::Applies compares a row's mask with this exact value to recognise rows
// that leave out just the two-layer set, so a new row of that kind should use the constant.
constexpr unsigned kNotTwoLayer = kMultiLayer | kMicrovia;

}  // namespace

// Box has int as its underlying type, so a number outside the enumerators is possible; it reads as
// 0 here.
double Values::Of(Box box) const
{
    switch (box) {
    case Hole: return hole;
    case Pad: return pad;
    case Opening: return opening;
    case Length: return length;
    case Plating: return plating;
    case Er: return er;
    case Spacing: return spacing;
    }
    return 0;
}

// The reference points into this object, so assigning through it changes what later rows see, and
// it must not outlive the Values it came from. Unlike Of, which can answer 0, a reference needs a
// real field: Spacing and a number outside the enumerators both end at spacing.
double& Values::At(Box box)
{
    switch (box) {
    case Hole: return hole;
    case Pad: return pad;
    case Opening: return opening;
    case Length: return length;
    case Plating: return plating;
    case Er: return er;
    case Spacing: break;
    }
    return spacing;
}

// Filters by mode first, then by layer set. Layer set 1 gives the bit 1 << 1 = 2, so a row with
// mask 6 runs; layer set 0 gives the bit 1, and 6 & 1 = 0 skips it.
bool Row::Applies(bool stubMode, int layerSet) const
{
    // Scope is a bit mask as well: BothModes is 3 and passes this test in either mode.
    if (!(scope & (stubMode ? StubMode : SingleVia))) return false;
    // The stub mode ignores the layer mask, and so does a row meant for both modes.
    if (stubMode || scope == BothModes) return true;
    // The range test also protects the shift, which is undefined for a negative count. An index
    // such as -1 goes on to the fallback below, where rows for the multi-layer set alone are
    // skipped.
    if (layerSet >= 0 && layerSet <= 2) return (layers & (1u << layerSet)) != 0;
    // A data file may leave no layer set chosen: the rows of every set still run, and so do those
    // that only skip "2 Layer", so no impossible via reaches the formulas.
    return layers == kAllLayers || layers == kNotTwoLayer;
}

// Tells whether the row's box breaks its condition. Above, Below and the margin tests are strict,
// so a value equal to the limit passes: a 250 mil hole does not fail H1, and the number a reset
// writes is accepted when tested again.
bool Row::Fails(const Values& v, LengthUnit unit) const
{
    // Both sides as a box shows them: a limit that is a sum (pad + 0.051) or a micrometre
    // text divided by 1000 lands a hair off the typed value in binary, and would refuse
    // the very number its reset writes.
    using padstack::RoundToShownDigits;
    const double x = RoundToShownDigits(v.Of(box));
    // The metric limit is in millimetres even in the micrometre mode, so the values must arrive in
    // millimetres there too.
    const double l = IsMetric(unit) ? limit.metric : limit.imperial;
    const double hole = RoundToShownDigits(v.hole);
    switch (test) {
    // Row H0 therefore never fails through this method; whoever runs the table has to look at the
    // text of the hole box itself.
    case Test::Empty: return false;  // decided by the box's text, not its value
    case Test::Above: return x > RoundToShownDigits(l);
    case Test::Below: return x < RoundToShownDigits(l);
    case Test::BelowHole: return x < hole;
    case Test::EqualsHole: return x == hole;
    case Test::AtMostHole: return x <= hole;
    // The margin is added to the unrounded hole and the sum rounded once. With a hole of 10 and a
    // margin of 2 mils, an opening of 12 passes and 11.9 fails.
    case Test::HoleMarginAbove: return RoundToShownDigits(v.hole + l) > x;
    case Test::PadMarginAbove: return RoundToShownDigits(v.pad + l) > x;
    }
    return false;
}

// Works out the replacement in the unit the box displays, while v stays in mils or millimetres.
// For row P2 in the micrometre mode a hole of 0.254 mm gives 0.254 x 1000 + 0.0254 x 1000 = 279.4.
// The hole or pad in v must already be corrected, because the margin resets build on it.
double Row::ResetValue(const Values& v, LengthUnit unit) const
{
    // The dielectric constant has no unit.
    const double scale = box != Er ? ShownPerWorking(unit) : 1.0;
    // The margin is scaled here and the hole or pad below, so both terms of the sum are in the
    // displayed unit.
    const double add = (IsMetric(unit) ? resetValue.metric : resetValue.imperial) * scale;
    switch (reset) {
    case Reset::Fixed: return add;
    case Reset::HolePlus: return v.hole * scale + add;
    case Reset::PadPlus: return v.pad * scale + add;
    }
    return add;
}

// Order matters, because later rows lean on earlier boxes: the hole is settled first, then the
// pad, then the plane opening. Take hole 30, pad 20 and opening 25 mils on a multi-layer board,
// storing each reset: P2 makes the pad 31, O2 makes the opening 32, and O3 then finds 31 + 2 = 33
// above 32 and makes it 33.
const std::vector<Row>& CheckRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each row follows the field order of Row, with messages in UnitIndex order; a message
    // given one text uses it for both decimal separators. P2 lets a pad equal to the hole pass,
    // and P3 refuses that case for the multi-layer set alone.
    static const std::vector<Row> rows = {
        {"H0",
         Hole,
         BothModes,
         kAllLayers,
         Test::Empty,
         {},
         Reset::Fixed,
         {10, 0.254},
         {{"Via hole diameter can't be empty, using default of 10mils"},
          {"Via hole diameter can't be empty, using default of 0.254mm",
           "Via hole diameter can't be empty, using default of 0,254mm"},
          {"Via hole diameter can't be empty, using default of 254um"}}},
        {"H1",
         Hole,
         BothModes,
         kAllLayers,
         Test::Above,
         {250, 6.35},
         Reset::Fixed,
         {250, 6.35},
         {{"Maximum via hole diameter can't be greater than 250mils"},
          {"Maximum via hole diameter can't be greater than 6.35mm",
           "Maximum via hole diameter can't be greater than 6,35mm"},
          {"Maximum via hole diameter can't be greater than 6350um"}}},
        {"H2",
         Hole,
         BothModes,
         kAllLayers,
         Test::Below,
         {1, 0.0254},
         Reset::Fixed,
         {1, 0.0254},
         {{"Minimum via hole diameter can't be less than 1mil"},
          {"Minimum via hole diameter can't be less than 0.0254mm",
           "Minimum via hole diameter can't be less than 0,0254mm"},
          {"Minimum via hole diameter can't be less than 25.4um",
           "Minimum via hole diameter can't be less than 25,4um"}}},
        {"P1",
         Pad,
         SingleVia,
         kAllLayers,
         Test::Above,
         {500, 12.7},
         Reset::Fixed,
         {500, 12.7},
         {{"Maximum via pad diameter can't be greater than 500mils"},
          {"Maximum via pad diameter can't be greater than 12.7mm",
           "Maximum via pad diameter can't be greater than 12,7mm"},
          {"Maximum via pad diameter can't be greater than 12700um"}}},
        {"P2",
         Pad,
         SingleVia,
         kNotTwoLayer,
         Test::BelowHole,
         {},
         Reset::HolePlus,
         {1, 0.0254},
         {{"Minimum via pad diameter can't be less than via hole diameter"},
          {"Minimum via pad diameter can't be less than via hole diameter"},
          {"Minimum via pad diameter can't be less than via hole diameter"}}},
        {"P3",
         Pad,
         SingleVia,
         kMultiLayer,
         Test::EqualsHole,
         {},
         Reset::HolePlus,
         {1, 0.0254},
         {{"The PTH via pad diameter should be larger than via hole diameter"},
          {"The PTH via pad diameter should be larger than via hole diameter"},
          {"The PTH via pad diameter should be larger than via hole diameter"}}},
        {"O1",
         Opening,
         SingleVia,
         kMultiLayer,
         Test::Above,
         {1000, 25.4},
         Reset::Fixed,
         {1000, 25.4},
         {{"Maximum reference plane opening diameter can't be greater than 1000mils"},
          {"Maximum reference plane opening diameter can't be greater than 25.4mm",
           "Maximum reference plane opening diameter can't be greater than 25,4mm"},
          {"Maximum reference plane opening diameter can't be greater than 25400um"}}},
        {"O2",
         Opening,
         SingleVia,
         kMultiLayer,
         Test::HoleMarginAbove,
         {2, 0.051},
         Reset::HolePlus,
         {2, 0.051},
         {{"Minimum reference plane opening diameter can't be less than via hole diameter + 2mils"},
          {"Minimum reference plane opening diameter can't be less than via hole diameter + 0.051mm",
           "Minimum reference plane opening diameter can't be less than via hole diameter + 0,051mm"},
          {"Minimum reference plane opening diameter can't be less than via hole diameter + 51um"}}},
        {"O3",
         Opening,
         SingleVia,
         kMultiLayer,
         Test::PadMarginAbove,
         {2, 0.051},
         Reset::PadPlus,
         {2, 0.051},
         {{"Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils"},
          {"Minimum reference plane opening diameter can't be less than internal pad diameter + 0.051mm",
           "Minimum reference plane opening diameter can't be less than internal pad diameter + 0,051mm"},
          {"Minimum reference plane opening diameter can't be less than internal pad diameter + 51um"}}},
        {"L1",
         Length,
         SingleVia,
         kAllLayers,
         Test::Above,
         {1000, 25.4},
         Reset::Fixed,
         {1000, 25.4},
         {{"Maximum via length can't be greater than 1000mils"},
          {"Maximum via length can't be greater than 25.4mm", "Maximum via length can't be greater than 25,4mm"},
          {"Maximum via length can't be greater than 25400um"}}},
        {"L2",
         Length,
         SingleVia,
         kAllLayers,
         Test::Below,
         {1, 0.0254},
         Reset::Fixed,
         {1, 0.0254},
         {{"Minimum via length can't be less than 1mil"},
          {"Minimum via length can't be less than 0.0254mm", "Minimum via length can't be less than 0,0254mm"},
          {"Minimum via length can't be less than 25,4um"}}},
        {"T1",
         Plating,
         SingleVia,
         kAllLayers,
         Test::Above,
         {3, 0.127},
         Reset::Fixed,
         {3, 0.127},
         {{"Maximum plating thickness can't be greater than 3mils"},
          {"Maximum plating thickness can't be greater than 0.127mm"},
          {"Maximum plating thickness can't be greater than 127um"}}},
        {"T2",
         Plating,
         SingleVia,
         kAllLayers,
         Test::Below,
         {0.1, 0.0025},
         Reset::Fixed,
         {0.1, 0.0025},
         {{"Minimum plating thickness can't be less than 0.1mils",
           "Minimum plating thickness can't be less than 0,1mils"},
          {"Minimum plating thickness can't be less than 2.5um", "Minimum plating thickness can't be less than 2,5um"},
          {"Minimum plating thickness can't be less than 2.5um",
           "Minimum plating thickness can't be less than 2,5um"}}},
        {"E1",
         Er,
         BothModes,
         kAllLayers,
         Test::Above,
         {350, 350},
         Reset::Fixed,
         {350, 350},
         {{"Maximum dielectric constant value can't be greater than 350"},
          {"Maximum dielectric constant value can't be greater than 350"},
          {"Maximum dielectric constant value can't be greater than 350"}}},
        {"E2",
         Er,
         BothModes,
         kAllLayers,
         Test::Below,
         {1, 1},
         Reset::Fixed,
         {1, 1},
         {{"Minimum dielectric constant value can't be less than 1"},
          {"Minimum dielectric constant value can't be less than 1"},
          {"Minimum dielectric constant value can't be less than 1"}}},
    };
    return rows;
}

// Limits that keep viamodel::Stub within its domain. A spacing equal to the hole would make its
// acosh term 0, and a smaller one would take the root of a negative number. Openings H and W that
// are both above the hole keep H + W above twice the hole, so its other logarithm stays positive.
// With a 10 mil hole, a spacing of 10 is reset to 11 and an opening of 10 to 12.
const std::vector<Row>& StubRows()
{
    // Names no number, so one text serves both openings in each unit and separator.
    static const char* const kClearance = "Minimum gnd clearance can't be less than or equal to via hole diameter";
    // Each row compares its own box with the hole and nothing else, so these three do not depend
    // on one another's order.
    static const std::vector<Row> rows = {
        {"S",
         Spacing,
         StubMode,
         kAllLayers,
         Test::AtMostHole,
         {},
         Reset::HolePlus,
         {1, 0.0254},
         {{"Minimum via spacing can't be less than or equal to via hole diameter + 1mil"},
          {"Minimum via spacing can't be less than or equal to via hole diameter + 0.0254mm",
           "Minimum via spacing can't be less than or equal to via hole diameter + 0,0254mm"},
          {"Minimum via spacing can't be less than or equal to via hole diameter + 25.4um",
           "Minimum via spacing can't be less than or equal to via hole diameter + 25,4um"}}},
        {"H",
         Opening,
         StubMode,
         kAllLayers,
         Test::AtMostHole,
         {},
         Reset::HolePlus,
         {2, 0.0508},
         {{kClearance}, {kClearance}, {kClearance}}},
        {"W",
         Length,
         StubMode,
         kAllLayers,
         Test::AtMostHole,
         {},
         Reset::HolePlus,
         {2, 0.0508},
         {{kClearance}, {kClearance}, {kClearance}}},
    };
    return rows;
}

}  // namespace viachecks
