/*
 * Holds the fixed list of board materials and hands out their names for filling a list. The row
 * order is part of the contract: the header's SubstrateFr4, SubstrateAir and SubstrateCustom are
 * the indices 0, 44 and 45 into this array, so a row added or moved above Air or Custom shifts
 * them. SubstrateCount has to grow with the table. The constant and the glass temperature are
 * texts, not numbers, and the last row leaves both null, which is what Applies() tests.
 */
#include "app/substratetable.h"

// Each dielectric constant is spelled once, with a point; DecimalText writes it in the user's form.
// clang-format off
const std::array<SubstrateRow, SubstrateCount> SubstrateTable = {{
    {"FR-4 STD", "4.6", "130", 0.98},
    {"FR-5", "4.3", "170", 0.98},
    {"FR406", "4.6", "170", 0.98},
    {"FR408", "3.8", "180", 0.98},
    {"Getek ML200C", "3.8", "175", 0.98},
    {"Getek ML200D", "3.9", "175", 0.98},
    {"Getek ML200M", "3.8", "175", 0.98},
    {"Getek RG200D", "4.2", "175", 0.98},
    {"Isola P95", "3.78", "260", 1.0},
    {"Isola P96", "3.78", "260", 1.0},
    {"Isola P26N", "3.9", "250", 1.0},
    {"RO2800", "2.94", "N/A", 1.0},
    {"RO3003", "3.0", "N/A", 1.0},
    {"RO3006", "6.15", "N/A", 1.0},
    {"RO3010", "10.2", "N/A", 1.0},
    {"RO4003", "3.38", "280", 1.0},
    {"RO4350B", "3.66", "280", 1.0},
    {"RT5500", "2.5", "260", 1.0},
    {"RT5870", "2.35", "260", 1.0},
    {"RT5880", "2.2", "260", 1.0},
    {"RT6002", "2.94", "N/A", 1.0},
    {"RT6006", "6.15", "N/A", 1.0},
    {"RT6010", "10.2", "N/A", 1.0},
    {"Teflon PTFE", "2.1", "240", 1.0},
    {"Arlon 25N", "3.38", "260", 1.0},
    {"Arlon 33N", "4.25", "250", 1.0},
    {"Arlon 85N", "4.2", "250", 1.0},
    {"PCL-FR-226", "4.5", "140", 0.98},
    {"PCL-FR-240", "4.5", "140", 0.98},
    {"PCL-FR-370", "4.5", "175", 0.98},
    {"PCL-FR-370HR", "4.24", "180", 0.98},
    {"N4000-7 EF", "4.1", "165", 0.98},
    {"N4000-13", "3.7", "210", 0.98},
    {"N4000-13SI", "3.4", "210", 0.98},
    {"N4000-13 EP", "3.7", "210", 0.98},
    {"N4000-13 EPSI", "3.4", "210", 0.98},
    {"N4000-29", "4.5", "185", 0.98},
    {"N7000-1", "3.9", "260", 1.0},
    {"Ventec VT-47", "4.6", "180", 0.98},
    {"Ventec VT-901", "4.15", "250", 1.0},
    {"Ventec VT-90H", "4.15", "250", 1.0},
    {"Megtron6", "3.4", "185", 1.0},
    {"Kappa 438", "4.38", "280", 1.0},
    {"Kapton", "3.4", "400", 1.0},
    {"Air", "1", "N/A", 1.0},
    {"Custom", nullptr, nullptr, 0.0},
}};

// Keeps table order and leaves no row out, so a position in the result is also the index into
// SubstrateTable.
QStringList SubstrateNames()
{
    QStringList names;
    for (const SubstrateRow& r : SubstrateTable) names << QString::fromLatin1(r.name);
    return names;
}
