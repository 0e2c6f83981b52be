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
#include <string_view>
#include <utility>

#include "app/form1.h"
#include "app/mainmenu.h"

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

// ---- Every stored number
// What each number stored by any version names: a row for every calculator, in the order the
// numbers were given, so row n holds number n. A new calculator is appended with the next
// number; a row is never changed, moved or removed, or files written before would open in
// another calculator. The menu item names the calculator apart from its enumerator.
struct StoredNumberRow {
    int number;
    Calculator calculator;
    const char* menuItem;
};
// clang-format off
inline constexpr StoredNumberRow kStoredNumbers[] = {
    {0, Calculator::Bandwidth, "SignalProperties1"},
    {1, Calculator::ConductorImpedance, "RFImpedances1"},
    {2, Calculator::ConductorProperties, "ConductorProperties1"},
    {3, Calculator::Conversions, "ConversionData1"},
    {4, Calculator::DifferentialPairs, "DifferentialPairs1"},
    {5, Calculator::EmbeddedResistors, "EmbeddedRs1"},
    {6, Calculator::ErEffective, "ErEffective1"},
    {7, Calculator::FusingCurrent, "FuseCurrent1"},
    {8, Calculator::MechanicalInformation, "Mechanical1"},
    {9, Calculator::ConductorSpacing, "ConductorSpacing1"},
    {10, Calculator::OhmsLaw, "OhmsLaw1"},
    {11, Calculator::Padstack, "Padstacks1"},
    {12, Calculator::PdnCalculator, "PDNImpedance1"},
    {13, Calculator::PlanarInductors, "PlanarInductors1"},
    {14, Calculator::PpmXtal, "PPMCalculator1"},
    {15, Calculator::ThermalManagement, "ThermalManagement1"},
    {16, Calculator::ViaProperties, "ViaProperties1"},
    {17, Calculator::Wavelength, "WavelengthCalculator1"},
    {18, Calculator::Reactance, "XlXcReactance1"},
    // A new calculator: its row here, with the next number.
};
// clang-format on
using StoredNumberRows = std::span<const StoredNumberRow>;

// Whether a table keeps the stored numbers sound: the list holds one row per calculator of the
// table, row n with number n; each row's calculator has that number (Calculator,
// app/calculatorid.h) and a row in the table under the row's menu item. A number changed in
// the enumeration or in the list, two numbers swapped, a row inserted in the middle or a
// calculator left out of the list all fail.
constexpr bool StoredNumbersHold(CalculatorRows table, StoredNumberRows numbers = kStoredNumbers)
{
    if (numbers.size() != table.size()) return false;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        const StoredNumberRow& row = numbers[n];
        if (row.number != static_cast<int>(n) || StoredNumber(row.calculator) != row.number) return false;
        const int tab = TabOf(table, row.calculator);
        if (tab < 0) return false;
        const char* item = table[static_cast<std::size_t>(tab)].menuItem;
        if (!item || !row.menuItem || std::string_view(item) != std::string_view(row.menuItem)) return false;
    }
    // Every calculator of the table is in the list: as many rows, and the list's are all different.
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].calculator == table[i].calculator) return false;
    return true;
}

// Whether every calculator's menu item has a name of its own: the menu and the tests find an
// item by its name, so a calculator's item named as one of the fixed menu's ("CopperWeight1"
// is Program Options) or as another calculator's would open that item in its place.
constexpr bool MenuItemsFree(CalculatorRows table, std::span<const MainMenuRow> menu = kMainMenu)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].menuItem) return false;
        const std::string_view item = table[i].menuItem;
        for (const MainMenuRow& row : menu)
            if (item == row.parent || (row.name && item == row.name)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (table[j].menuItem && item == table[j].menuItem) return false;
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
