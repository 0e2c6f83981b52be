#pragma once
// The via calculator's input limits as data: each row names the box it checks,
// when it applies, its condition, its message in each unit system and separator,
// and the number written back. Numbers and texts only; the panel shows them.

#include <vector>

#include "calc/lengthunit.h"

namespace viachecks {

// The boxes the rows check. In the stub mode the plane opening box holds H and the
// via height box holds W.
enum Box : int { Hole, Pad, Opening, Length, Plating, Er, Spacing };

// The values as read, lengths in mils or millimetres.
struct Values {
    double hole = 0, pad = 0, opening = 0, length = 0, plating = 0, er = 0, spacing = 0;
    double Of(Box box) const;
    double& At(Box box);
};

enum class Test {
    Empty,            // the hole box holds no text
    Above,            // value > limit
    Below,            // value < limit
    BelowHole,        // value < hole
    EqualsHole,       // value == hole
    AtMostHole,       // value <= hole
    HoleMarginAbove,  // hole + limit > value
    PadMarginAbove,   // pad + limit > value
};

enum class Reset { Fixed, HolePlus, PadPlus };

// A number per unit system: mils, and millimetres (micrometres are 1000 times these).
struct PerUnit {
    double imperial = 0;
    double metric = 0;
};

// A message in point form, and its comma form where it differs.
struct Message {
    const char* point = nullptr;
    const char* comma = nullptr;
    const char* For(bool commaMode) const { return commaMode && comma ? comma : point; }
};

enum Scope : unsigned { SingleVia = 1, StubMode = 2, BothModes = 3 };
// Bits of the layer sets a single-via row applies in.
constexpr unsigned kTwoLayer = 1, kMultiLayer = 2, kMicrovia = 4, kAllLayers = 7;

struct Row {
    const char* name;
    Box box;
    unsigned scope;
    unsigned layers;
    Test test;
    PerUnit limit;
    Reset reset;
    PerUnit resetValue;  // the fixed value, or the margin added to the hole or pad
    Message message[3];  // by UnitIndex

    bool Applies(bool stubMode, int layerSet) const;
    // Micrometre values are compared as millimetres.
    bool Fails(const Values& v, LengthUnit unit) const;
    // The number written back, in the box's own unit (micrometres in the micrometre mode).
    double ResetValue(const Values& v, LengthUnit unit) const;
    const char* MessageFor(LengthUnit unit, bool commaMode) const { return message[UnitIndex(unit)].For(commaMode); }
};

// The check pass, in order.
const std::vector<Row>& CheckRows();
// The stub mode's spacing and plane opening checks, against the checked hole.
const std::vector<Row>& StubRows();

}  // namespace viachecks
