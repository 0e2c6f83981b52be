#pragma once
// The calculator table: one row a calculator, in tab order. The window builds,
// binds, dispatches and switches every calculator from its row, so a new
// calculator is its members, its index in TForm1::Calculator and one row.

#include <array>

#include "app/form1.h"

// What a switch writes into the shared controls of the Options and Information panels.
// Enable letters: 'y'/'n' enable/disable, '-' keeps what the control has, 'p' decided by the pad type.
struct SharedEnables {
    char base, plating, manual, group31, material, er, tg, rise, ambient, group3, group4, units, solve;
};

enum class PlaneItems { Plane, PointPlane, Via };

struct SubtypeSetup {
    const char* caption;
    std::array<const char*, 6> items;  // places past the last item are null
    int selected;                      // -1: left without a selection
    bool enabled;
    bool tall;  // height 169 at top 336, over the plane group
};

struct SwitchStates {
    SharedEnables enables;
    SubtypeSetup subtype;
    PlaneItems planeItems;
    char planeVisible, planeEnabled;  // 'y', 'n', '-' (unchanged) or 'c' (by the conductor panel)
    bool commaPass;                   // step 6 again with the comma plane item
    bool commaRepeatsSubtype;         // ... and steps 4 and 5 before it
};

struct CalculatorRow {
    TForm1::Calculator index;  // the tab, CurrentCalculator, the stored "Program", the data file's number
    TGroupBox* TForm1::*box;   // its group box in Panel1, shown while it is current
    void (TForm1::*setUp)();   // fills the group box from the panel's definition, once
    void (TForm1::*solve)();   // what Solve runs while it is current
    void (TForm1::*switchHandler)(TObject* Sender);  // makes it current; bound to its menu item
    const char* menuItem;                            // its item of "&Program Function"
    const char* menuCaption;
    SwitchStates switchStates;
};

// Row n is calculator n.
const std::array<CalculatorRow, TForm1::CalculatorCount>& CalculatorTable();
