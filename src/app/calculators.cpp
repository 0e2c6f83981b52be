#include "app/calculators.h"

#include "gui/events.h"

namespace {

using F = TForm1;
using C = Calculator;

constexpr std::array<const char*, 6> kLayers = {"Internal Layer", "External Layer"};
constexpr std::array<const char*, 6> kPassive = {"Microstrip", "Stripline"};
constexpr SubtypeSetup kNoSubtype = {" Conductor Layer ", kLayers, -1, false, false};

// Enable states of the shared controls, one letter each; a typing slip stops the build.
consteval SharedEnables E(const char (&s)[14])
{
    for (int i = 0; i < 13; ++i)
        if (s[i] != 'y' && s[i] != 'n' && s[i] != '-' && s[i] != 'p') throw "enable letters are y, n, - and p";
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12]};
}

// clang-format off
constexpr std::array<CalculatorRow, CalculatorCount> kCalculators = {{
    // Each row: calculator, group box, set-up, calculation routine, switch handler, menu item, menu caption;
    // then what the switch writes. Enable letters: b base copper, p plating, m manual boxes,
    // 3 GroupBox31, M material, e Er, t Tg, r temperature rise, a ambient, G GroupBox3, H GroupBox4,
    // u units, S "Solve!". Then the sub-type selector (caption, items, selected, enabled, tall), the
    // plane group's items, its visible and enabled states, and the decimal-comma passes.
    //   bpm3MetraGHuS
    {C::Bandwidth,             &F::GroupBox6,  &F::SetUpBandwidthPanel,   &F::SolveBandwidth,             &F::SignalProperties1Click,     "SignalProperties1",     "&Bandwidth && Max Conductor Length",
     {E("nnn-yynnn--yy"), {" Passive Circuits ", kPassive, 0, true, false}, PlaneItems::Plane, 'y', 'n', true, true}},
    {C::ConductorImpedance,    &F::GroupBox15, &F::SetUpImpedancePanel,   &F::SolveConductorImpedance,    &F::RFImpedances1Click,         "RFImpedances1",         "Conductor &Impedance",
     {E("y-yyyynnn--yy"), {" Passive Circuits ", {"Microstrip", "Microstrip Embed", "Stripline", "Stripline Asym", "Dual Stripline", "Coplanar Wave"}, 0, true, true}, PlaneItems::Plane, 'n', '-', true, false}},
    {C::ConductorProperties,   &F::GroupBox5,  &F::SetUpConductorPanel,   &F::SolveConductorProperties,   &F::ConductorProperties1Click,  "ConductorProperties1",  "&Conductor Properties",
     {E("y-yyynyyyyyyy"), {" Conductor Layer ", kLayers, 1, true, false}, PlaneItems::Plane, 'y', 'c', true, true}},
    {C::Conversions,           &F::GroupBox7,  &F::SetUpConversionPanel,  &F::SolveConversions,           &F::ConversionData1Click,       "ConversionData1",       "C&onversion Calculator",
     {E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::DifferentialPairs,     &F::GroupBox8,  &F::SetUpDiffPairPanel,    &F::SolveDifferentialPairs,     &F::DifferentialPairs1Click,    "DifferentialPairs1",    "&Differential Pair Calculator",
     {E("yyyyyynnn--yy"), {" Differential Layer ", {"Edge Cpld Ext", "Edge Cpld Int Sym", "Edge Cpld Int Asym", "Edge Cpld Embed", "Broad Cpld Shld", "Broad Cpld NShld"}, 0, true, true}, PlaneItems::PointPlane, 'n', 'n', false, false}},
    {C::EmbeddedResistors,     &F::GroupBox34, &F::SetUpEmbeddedPanel,    &F::SolveEmbeddedResistors,     &F::EmbeddedRs1Click,           "EmbeddedRs1",           "Embedded &Resistors",
     {E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::ErEffective,           &F::GroupBox43, &F::SetUpErEffectivePanel, &F::SolveErEffective,           &F::ErEffective1Click,          "ErEffective1",          "Er Effecti&ve",
     {E("yyy-yynnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::FusingCurrent,         &F::GroupBox33, &F::SetUpFusingPanel,      &F::SolveFusingCurrent,         &F::FuseCurrent1Click,          "FuseCurrent1",          "&Fusing Current",
     {E("yyy-nnnny-yyy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::MechanicalInformation, &F::GroupBox11, &F::SetUpMechanicalPanel,  &F::SolveMechanicalInformation, &F::Mechanical1Click,           "Mechanical1",           "&Mechanical Information",
     {E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, true}},
    {C::ConductorSpacing,      &F::GroupBox13, &F::SetUpSpacingPanel,     &F::SolveConductorSpacing,      &F::ConductorSpacing1Click,     "ConductorSpacing1",     "M&inimum Conductor &Spacing",
     {E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, true}},
    {C::OhmsLaw,               &F::GroupBox47, &F::SetUpOhmsLawPanel,     &F::SolveOhmsLaw,               &F::OhmsLaw1Click,              "OhmsLaw1",              "&Ohm's Law",
     {E("nnn-nnnnn--ny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::Padstack,              &F::GroupBox10, &F::SetUpPadstackPanel,    &F::SolvePadstack,              &F::Padstacks1Click,            "Padstacks1",            "&Padstack Calculator",
     {E("nnn-nnnnn--yp"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, true}},
    {C::PdnCalculator,         &F::GroupBox23, &F::SetUpPdnPanel,         &F::SolvePdnImpedance,          &F::PDNImpedance1Click,         "PDNImpedance1",         "P&DN Calculator",
     {E("nnn-yynnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::PlanarInductors,       &F::GroupBox20, &F::SetUpPlanarPanel,      &F::SolvePlanarInductors,       &F::PlanarInductors1Click,      "PlanarInductors1",      "Planar I&nductors",
     {E("nnn-nnnnn--yy"), {" Inductor Geometry ", {"Square", "Hexagonal", "Octagonal", "Circular"}, 0, true, true}, PlaneItems::Plane, 'n', 'n', true, false}},
    {C::PpmXtal,               &F::GroupBox36, &F::SetUpPpmXtalPanel,     &F::SolvePpmXtal,               &F::PPMCalculator1Click,        "PPMCalculator1",        "PPM-XTAL C&alculator",
     {E("nnn-nnnnn--ny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::ThermalManagement,     &F::GroupBox27, &F::SetUpThermalPanel,     &F::SolveThermalManagement,     &F::ThermalManagement1Click,    "ThermalManagement1",    "&Thermal Management",
     {E("nnn-nnnny-yny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
    {C::ViaProperties,         &F::GroupBox1,  &F::SetUpViaPanel,         &F::SolveViaProperties,         &F::ViaProperties1Click,        "ViaProperties1",        "&Via Properties",
     {E("nnn-yyyyyyyyy"), {" Layer Set ", {"2 Layer", "Multi Layer", "Microvia"}, 1, true, false}, PlaneItems::Via, 'y', 'y', false, false}},
    {C::Wavelength,            &F::GroupBox22, &F::SetUpWavelengthPanel,  &F::SolveWavelength,            &F::WavelengthCalculator1Click, "WavelengthCalculator1", "Wavelength Calc&ulator",
     {E("nnn-nnnnn--yy"), {" Conductor Layer ", kPassive, 0, false, false}, PlaneItems::Plane, 'y', 'n', true, false}},
    // The menu item is spelled "Xc", its handler "XC".
    {C::Reactance,             &F::GroupBox48, &F::SetUpReactancePanel,   &F::SolveReactance,             &F::XlXCReactance1Click,        "XlXcReactance1",        "&XC XL Reactance",
     {E("nnn-nnnnn--ny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false}},
}};
// clang-format on

// A row out of place or left short would show, solve and store the wrong calculator or none.
// Columns are given in order, so a row that names its sub-type caption names all before it.
constexpr bool RowsComplete()
{
    for (const CalculatorRow& row : kCalculators)
        if (!row.box || !row.menuCaption || !row.switchStates.subtype.caption) return false;
    return true;
}
static_assert(RowsComplete(), "the calculator table has a row left short");
// Settings and data files name a calculator by its number: a number that moved would open an
// earlier file in another calculator. Tab places may change; the numbers never do.
static_assert(StoredNumbersHold(kCalculators),
              "the calculator numbers differ from kStoredNumbers (app/calculators.h): a number changed or "
              "swapped, or a new calculator has no row appended there with the next free number");
static_assert(TabOf(kCalculators, FirstStartCalculator) >= 0);
static_assert(MenuItemsFree(kCalculators),
              "a calculator's menu item is named as an item of the fixed menu (app/mainmenu.h) or as another "
              "calculator's: give it a name of its own");

}  // namespace

const std::array<CalculatorRow, CalculatorCount>& CalculatorTable() { return kCalculators; }

const CalculatorRow& RowOf(Calculator c)
{
    for (const CalculatorRow& row : kCalculators)
        if (row.calculator == c) return row;
    throw Exception(QStringLiteral("No calculator numbered %1.").arg(StoredNumber(c)));
}
