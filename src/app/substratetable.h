#pragma once
// The substrate materials of the main window's material list, in list order.

#include <QStringList>
#include <array>

struct SubstrateRow {
    const char* name;
    const char* er;   // dielectric constant, with a point (DecimalText writes it)
    const char* tg;   // maximum glass temperature in degrees C, or "N/A"
    double modifier;  // material factor of the "IPC-2152 with modifiers" current formulas
    // "Custom" carries no values: choosing it keeps what the boxes and the factor hold.
    bool Applies() const { return er != nullptr; }
};

constexpr int SubstrateCount = 46;
constexpr int SubstrateFr4 = 0;
constexpr int SubstrateAir = 44;
constexpr int SubstrateCustom = 45;

extern const std::array<SubstrateRow, SubstrateCount> SubstrateTable;

// The material names, for filling a list.
QStringList SubstrateNames();
