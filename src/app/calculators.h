#pragma once
// The calculator table: one row a calculator, in tab order. The window builds,
// binds, dispatches and switches every calculator from its row, so a new
// calculator is its members, its number in Calculator (app/calculatorid.h) and
// one row. A row's place is the calculator's tab place; what is stored is the
// calculator's own number, which never follows the tab order.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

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
    Calculator calculator;    // CurrentCalculator; its number is the stored "Program" and a data file's line 2
    TGroupBox* TForm1::*box;  // its group box in Panel1, shown while it is current
    void (TForm1::*setUp)();  // fills the group box from the panel's definition, once
    void (TForm1::*solve)();  // what Solve runs while it is current
    void (TForm1::*switchHandler)(TObject* Sender);  // makes it current; bound to its menu item
    const char* menuItem;                            // its item of "&Program Function"
    const char* menuCaption;
    SwitchStates switchStates;
};

// The rows in tab order: row n is tab n.
const std::array<CalculatorRow, CalculatorCount>& CalculatorTable();

// ---- Tab places and stored numbers
// Each takes the table it reads, so that a check can run it on a table other than the program's.
using CalculatorRows = std::span<const CalculatorRow>;

// The tab place of a calculator; -1 where the table has no row for it.
constexpr int TabOf(CalculatorRows table, Calculator c)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].calculator == c) return static_cast<int>(i);
    return -1;
}

// The calculator at a tab place; none outside the table.
constexpr std::optional<Calculator> CalculatorAt(CalculatorRows table, int tab)
{
    if (tab < 0 || tab >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<std::size_t>(tab)].calculator;
}

// The calculator a stored number names; none where no row has that number.
constexpr std::optional<Calculator> CalculatorNumbered(CalculatorRows table, int number)
{
    for (const CalculatorRow& row : table)
        if (StoredNumber(row.calculator) == number) return row.calculator;
    return std::nullopt;
}

// The numbers that files written by earlier versions hold: never changed, never given to another calculator.
inline constexpr std::array<std::pair<Calculator, int>, 19> kEarlierNumbers = {{
    {Calculator::Bandwidth, 0},          {Calculator::ConductorImpedance, 1}, {Calculator::ConductorProperties, 2},
    {Calculator::Conversions, 3},        {Calculator::DifferentialPairs, 4},  {Calculator::EmbeddedResistors, 5},
    {Calculator::ErEffective, 6},        {Calculator::FusingCurrent, 7},      {Calculator::MechanicalInformation, 8},
    {Calculator::ConductorSpacing, 9},   {Calculator::OhmsLaw, 10},           {Calculator::Padstack, 11},
    {Calculator::PdnCalculator, 12},     {Calculator::PlanarInductors, 13},   {Calculator::PpmXtal, 14},
    {Calculator::ThermalManagement, 15}, {Calculator::ViaProperties, 16},     {Calculator::Wavelength, 17},
    {Calculator::Reactance, 18},
}};

// Whether a table keeps the stored numbers sound: every earlier number still names its
// calculator, and the numbers are those from 0 to one less than the rows, each once, so a
// new calculator has taken the next free number.
constexpr bool StoredNumbersHold(CalculatorRows table)
{
    for (const auto& [calculator, number] : kEarlierNumbers)
        if (StoredNumber(calculator) != number || TabOf(table, calculator) < 0) return false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int number = StoredNumber(table[i].calculator);
        if (number < 0 || number >= static_cast<int>(table.size())) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].calculator == table[i].calculator) return false;
    }
    return true;
}

// The same on the program's table.
inline int TabOf(Calculator c) { return TabOf(CalculatorTable(), c); }
inline std::optional<Calculator> CalculatorAt(int tab) { return CalculatorAt(CalculatorTable(), tab); }
inline std::optional<Calculator> CalculatorNumbered(int number)
{
    return CalculatorNumbered(CalculatorTable(), number);
}
// The row of a calculator.
const CalculatorRow& RowOf(Calculator c);
