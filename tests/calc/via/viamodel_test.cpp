// The via models against the reference numbers, each compared to the digits given.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "calc/via/viachecks.h"
#include "calc/via/viamodel.h"

namespace {

// Half a unit of the last digit given.
double Digits(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

// ---- Single via: current, resistance, power, thermal results

struct SingleViaCase {
    const char* name;
    bool metric;
    // Passed on as ipcVersion. Going by the case names, 0 is the variant with modifiers, 1 the one
    // without and 2 is IPC-2221A.
    int ipc;
    bool heightDisabled;
    // The expected areas fit pi * (hole + plating) * plating, with the plating lying outside the
    // hole diameter: pi * 11 * 1 = 34.56 square mils.
    double area;  // in the unit system's square unit
    int areaDecimals;
    double amps;
    // Because 0 switches a check off, a result that should really be zero can't be tested through
    // these fields.
    double ohms, watts, dbm, thermal, millivolts, density;  // 0: not given for this case
    int densityDecimals;
};

class ViaSingle : public ::testing::TestWithParam<SingleViaCase> {};

TEST_P(ViaSingle, ReferenceVia)
{
    const SingleViaCase c = GetParam();
    // d 10 mils, t 1 mil, h 62 mils (metric: 0.254, 0.0254, 1.575 mm); rise 20 C, ambient 22 C, FR-4.
    viamodel::CurrentInputs in;
    in.metric = c.metric;
    // The area is computed here, in the case's own units, and handed to SingleVia as an input, so
    // the first check below tests BarrelCrossSection alone.
    in.crossSection = c.metric ? viamodel::BarrelCrossSection(0.254, 0.0254) : viamodel::BarrelCrossSection(10, 1);
    in.length = c.metric ? 1.575 : 62;
    in.tempRise = 20;
    // The conductor temperature is the ambient plus the rise, 22 + 20 = 42; both it and the rise
    // are separate inputs, so change them together.
    in.conductorTemp = 42;
    in.ipcVersion = c.ipc;
    in.heightDisabled = c.heightDisabled;
    in.substrateModifier = 0.98;
    const viamodel::CurrentResults r = viamodel::SingleVia(in);
    EXPECT_NEAR(in.crossSection, c.area, Digits(c.areaDecimals));
    EXPECT_NEAR(r.current, c.amps, Digits(4));
    if (c.ohms) {
        EXPECT_NEAR(r.resistance, c.ohms, Digits(5));
    }
    if (c.watts) {
        // Power is in watts and the dBm check below refers to one milliwatt: 0.00599 W is 5.99 mW,
        // and 10 * log10(5.99) gives about 7.774.
        EXPECT_NEAR(r.power, c.watts, Digits(5));
    }
    if (c.dbm) {
        EXPECT_NEAR(r.powerDbm, c.dbm, Digits(4));
    }
    if (c.thermal) {
        EXPECT_NEAR(r.thermalResistance, c.thermal, Digits(1));
        // Ten equal vias side by side share the heat, so the group has a tenth of the resistance
        // of one: 179.3 / 10 = 17.93.
        EXPECT_NEAR(viamodel::GroupThermalResistance(r.thermalResistance, 10), c.thermal / 10, Digits(1));
    }
    if (c.millivolts) {
        // The drop is in millivolts although current and resistance are in amps and ohms: 1.9785 *
        // 0.00153 is about 0.003027 V, or 3.027 mV.
        EXPECT_NEAR(r.voltageDrop, c.millivolts, Digits(4));
    }
    if (c.density) {
        // Current over cross-section in the case's own square unit, which is why imperial and
        // metric differ so much for the same via: 1.9785 / 34.56 = 0.0573 but 1.9785 / 0.0223 is
        // close to 88.7.
        EXPECT_NEAR(r.currentDensity, c.density, Digits(c.densityDecimals));
    }
}

// Reference numbers: worked examples.
INSTANTIATE_TEST_SUITE_P(
    ViaModel, ViaSingle,
    ::testing::Values(SingleViaCase{"ImperialWithModifiers", false, 0, false, 34.56, 2, 1.9785, 0.00153, 0.00599,
                                    7.7739, 179.3, 3.0273, 0.0573, 4},
                      SingleViaCase{"ImperialHeightDisabled", false, 0, true, 34.56, 2, 2.0826, 0, 0, 0, 179.3, 0, 0,
                                    0},
                      SingleViaCase{"ImperialWithoutModifiers", false, 1, false, 34.56, 2, 1.1698, 0, 0, 0, 0, 0, 0, 0},
                      SingleViaCase{"ImperialIpc2221A", false, 2, true, 34.56, 2, 1.1698, 0, 0, 0, 0, 0, 0, 0},
                      SingleViaCase{"MetricWithModifiers", true, 0, false, 0.0223, 4, 1.9785, 0.00153, 0, 7.7751, 0,
                                    3.0282, 88.74, 2}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ViaModel, GroupThermalResistanceTakesFractionalCounts)
{
    // The initializer is positional: cross-section, length, metric, rise, conductor temperature,
    // IPC version, height disabled, substrate modifier. Reordering the members of CurrentInputs
    // would feed these numbers to the wrong ones.
    const double theta =
        viamodel::SingleVia({viamodel::BarrelCrossSection(10, 1), 62, false, 20, 42, 0, false, 0.98}).thermalResistance;
    // The count is not cut to a whole number: 179.3 / 2.5 = 71.7, whereas 2 vias would give about
    // 89.7.
    EXPECT_NEAR(viamodel::GroupThermalResistance(theta, 2.5), 71.7, Digits(1));
}

// ---- Aspect ratio and electrical model

TEST(ViaModel, AspectRatio)
{
    EXPECT_NEAR(viamodel::AspectRatio(62, 10), 6.20, Digits(2));
    EXPECT_EQ(viamodel::AspectRatio(100, 10), 10.0) << "exactly the limit is no warning";
    EXPECT_GT(viamodel::AspectRatio(101, 10), 10.0);
}

struct ElectricalCase {
    const char* name;
    viamodel::LayerSet layers;
    double hole, pad, opening, length;  // inches
    // Capacitance from an earlier calculation, passed in as previousCapacitance. The microvia row
    // expects it back unchanged, while the two-layer row passes 0.3 and still expects the fixed
    // 1.0.
    double previous;
    // NaN marks a skipped value here, not 0 as in SingleViaCase, since 0 ohms and 0 ps are real
    // expected results. Capacitance and inductance are checked without such a test, so each row
    // must supply them.
    double pf, nh, mhz, ohms, ps;  // NaN: not checked
};

class ViaElectrical : public ::testing::TestWithParam<ElectricalCase> {};

TEST_P(ViaElectrical, ReferenceResults)
{
    const ElectricalCase c = GetParam();
    viamodel::ElectricalInputs in;
    in.layerSet = c.layers;
    // Electrical takes lengths in inches, with no unit flag; the metric row therefore divides its
    // millimetres by 25.4 before they get here.
    in.holeIn = c.hole;
    in.padIn = c.pad;
    in.openingIn = c.opening;
    in.lengthIn = c.length;
    in.er = 4.6;
    in.previousCapacitance = c.previous;
    const viamodel::ElectricalResults r = viamodel::Electrical(in);
    // The multi-layer rows fit 1.41 * er * length * pad / (opening - pad): 1.41 * 4.6 * 0.062 *
    // 0.020 / 0.020 = 0.4021 pF. With a 0.050 pad in a 0.040 opening this would turn negative, and
    // the expected result is 0.
    EXPECT_NEAR(r.capacitance, c.pf, Digits(4));
    // The first row fits 5.08 * length * (ln(4 * length / hole) + 1), which is 0.315 * (3.211 + 1)
    // = 1.3262 nH. For a hole of 0.250 and a length of 0.010 the bracket is negative, and 0 is
    // expected instead.
    EXPECT_NEAR(r.inductance, c.nh, Digits(4));
    // With no inductance or no capacitance the resonance is infinite. Infinity minus infinity is
    // NaN, so a tolerance is no use and the value and its sign are tested directly.
    if (std::isinf(c.mhz)) {
        EXPECT_TRUE(std::isinf(r.resonance) && r.resonance > 0) << r.resonance;
    } else if (!std::isnan(c.mhz)) {
        EXPECT_NEAR(r.resonance, c.mhz, Digits(3));
    }
    if (!std::isnan(c.ohms)) {
        // Impedance is the square root of inductance over capacitance: 1.3262 nH and 0.4021 pF
        // give 57.43 ohms. With zero inductance it is therefore 0.
        EXPECT_NEAR(r.impedance, c.ohms, Digits(3));
    }
    if (!std::isnan(c.ps)) {
        EXPECT_NEAR(r.stepResponse, c.ps, Digits(4));
    }
}

// NaN compares unequal even to itself, so the test has to ask std::isnan and can't compare a field
// with this constant.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The first row: worked example; the other rows have no published numbers.
INSTANTIATE_TEST_SUITE_P(
    ViaModel, ViaElectrical,
    ::testing::Values(ElectricalCase{"MultiLayer", viamodel::MultiLayer, 0.010, 0.020, 0.040, 0.062, 0, 0.4021, 1.3262,
                                     6891.661, 57.429, 25.4032},
                      ElectricalCase{"MultiLayerMetricDefaultHeight", viamodel::MultiLayer, 0.254 / 25.4, 0.508 / 25.4,
                                     1.016 / 25.4, 1.575 / 25.4, 0, 0.4022, 1.3265, kNaN, kNaN, kNaN},
                      ElectricalCase{"TwoLayerFixedCapacitance", viamodel::TwoLayer, 0.010, 0.020, 0.040, 0.062, 0.3,
                                     1.0, 1.3262, kNaN, kNaN, kNaN},
                      ElectricalCase{"MicroviaKeepsTheLastCapacitance", viamodel::Microvia, 0.005, 0.020, 0.040, 0.005,
                                     0.4021, 0.4021, 0.0606, kNaN, kNaN, kNaN},
                      ElectricalCase{"PadWiderThanOpeningHasNoCapacitance", viamodel::MultiLayer, 0.010, 0.050, 0.040,
                                     0.062, 0, 0, 1.3262, kInf, kNaN, kNaN},
                      ElectricalCase{"ShortWideViaHasNoInductance", viamodel::MultiLayer, 0.250, 0.260, 0.300, 0.010, 0,
                                     0.4216, 0, kInf, 0, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- Stub mode

struct StubCase {
    const char* name;
    double scale;  // lengths in mils times this (1 imperial, 0.0254 millimetres)
    // Expected longest stub, in mils when scale is 1 and in millimetres otherwise.
    double stubInUnit;
    int stubDecimals;
};

class ViaStub : public ::testing::TestWithParam<StubCase> {};

TEST_P(ViaStub, ReferencePair)
{
    const StubCase c = GetParam();
    viamodel::StubInputs in;
    in.hole = 10 * c.scale;
    in.spacing = 60 * c.scale;
    in.openingH = 40 * c.scale;
    in.openingW = 62 * c.scale;
    in.er = 4.6;
    // A percentage, half of which is added to the dielectric constant: 4.6 * (1 + 0.18 / 2) =
    // 5.014, the average expected below.
    in.anisotropy = 18;
    in.baudRate = 1;
    const viamodel::StubResults r = viamodel::Stub(in);
    EXPECT_NEAR(r.averageEr, 5.014, Digits(3));
    // The impedances are the same for mils and millimetres because scaling all four lengths alike
    // leaves their ratios unchanged. The pair impedance is twice the odd-mode one, apart from the
    // rounding of the last digit.
    EXPECT_NEAR(r.oddModeImpedance, 53.838, Digits(3));
    EXPECT_NEAR(r.pairImpedance, 107.677, Digits(3));
    EXPECT_NEAR(r.effectiveEr, 7.626, Digits(3));
    // The result comes back in inches whatever unit the inputs had, so it is converted before
    // comparing: about 0.30419 inches is 304.19 mils or 7.7263 mm.
    const double inUnit = c.scale == 1 ? r.maxStubInches * 1000 : r.maxStubInches * 25.4;
    EXPECT_NEAR(inUnit, c.stubInUnit, Digits(c.stubDecimals));
}

// Reference numbers: worked example.
INSTANTIATE_TEST_SUITE_P(ViaModel, ViaStub,
                         ::testing::Values(StubCase{"Mils", 1, 304.19, 2}, StubCase{"Millimetres", 0.0254, 7.7263, 4}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(ViaModel, InsertionLossOfTwoTransitions)
{
    // The numbers fit 40 * log10(1 - r), where r is the impedance difference over the sum. Here r
    // = 7.677 / 207.677 = 0.037, or about -0.327 dB for one transition and twice that for both.
    EXPECT_NEAR(viamodel::InsertionLoss(100, 107.677), -0.6543, Digits(4));
    EXPECT_NEAR(viamodel::InsertionLoss(50, 107.677), -7.9107, Digits(4));
    EXPECT_NEAR(viamodel::InsertionLoss(107.677, 107.677), 0, Digits(4));
    // The via is the lower impedance this time; without taking the magnitude of the difference,
    // this mismatch would come out as a gain.
    EXPECT_LT(viamodel::InsertionLoss(200, 100), 0) << "a mismatch either way loses";
}

// ---- Input limits

using namespace viachecks;

// The rows that fire for the values as read, in order.
std::vector<std::string> Fired(const Values& v, LengthUnit units, bool stub, int layerSet)
{
    std::vector<std::string> out;
    // Walks the rows in table order, so the result is sorted the way the table is. Rows of kind
    // Test::Empty are dropped before Applies or Fails is called.
    for (const Row& row : CheckRows())
        if (row.test != Test::Empty && row.Applies(stub, layerSet) && row.Fails(v, units)) out.emplace_back(row.name);
    return out;
}

// Finds a row by its characters, in CheckRows first and then in StubRows, so the first list wins
// if a name is in both. The reference points into those lists, which must outlive the call.
const Row& Named(const char* name)
{
    for (const Row& row : CheckRows())
        if (std::string(row.name) == name) return row;
    for (const Row& row : StubRows())
        if (std::string(row.name) == name) return row;
    // An unknown name throws, so a typo in a test case ends that test with the name as the message
    // instead of testing some other row.
    throw std::runtime_error(name);
}

// Builds the input with defaults that match the reference via in mils. Metric callers must pass
// length and plating too wherever those matter, since 62 and 1 would be read as millimetres.
// Spacing is not covered and has to be set afterwards.
Values Via(double hole, double pad, double opening, double length = 62, double plating = 1, double er = 4.6)
{
    Values v;
    v.hole = hole;
    v.pad = pad;
    v.opening = opening;
    v.length = length;
    v.plating = plating;
    v.er = er;
    return v;
}

struct LimitCase {
    const char* name;
    // Given in mils for Mils, but in millimetres for both Millimetres and Micrometres: the
    // micrometre case passes 25.4 / 1000 for a hole of 25.4 um.
    Values values;
    LengthUnit units;
    bool stub;
    // Layer set as a plain number: going by the case names, 0 is two-layer, 1 multi-layer, 2
    // microvia and -1 none chosen. It decides which rows apply, so a pad of 5 on a hole of 10
    // fires P2 for 2 and -1 but not for 0.
    int layerSet;
    std::vector<std::string> fired;
};

class ViaLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ViaLimits, RowsThatFire)
{
    const LimitCase c = GetParam();
    // Compares whole lists, so a missing row, an extra one or a different order fails. Checks use
    // the values as entered: with a hole of 300, H1 fires and the pad and opening are still
    // measured against 300.
    EXPECT_EQ(Fired(c.values, c.units, c.stub, c.layerSet), c.fired);
}

// Limits: the published checks table.
INSTANTIATE_TEST_SUITE_P(
    ViaModel, ViaLimits,
    ::testing::Values(
        LimitCase{"ReferenceViaPasses", Via(10, 20, 40), LengthUnit::Mils, false, 1, {}},
        LimitCase{
            "WideHoleAgainstPadAndOpeningAsRead", Via(300, 20, 40), LengthUnit::Mils, false, 1, {"H1", "P2", "O2"}},
        LimitCase{"PadEqualToHole", Via(10, 10, 40), LengthUnit::Mils, false, 1, {"P3"}},
        LimitCase{"OpeningTooCloseToPad", Via(10, 30, 31), LengthUnit::Mils, false, 1, {"O3"}},
        LimitCase{"TwoLayerHasNoPadOrOpening", Via(10, 5, 0), LengthUnit::Mils, false, 0, {}},
        LimitCase{"MicroviaChecksTheHiddenPadOnly", Via(10, 5, 0), LengthUnit::Mils, false, 2, {"P2"}},
        LimitCase{"NoLayerSetStillChecksThePadLengthAndPlating",
                  Via(10, 5, 0, 5000, 0),
                  LengthUnit::Mils,
                  false,
                  -1,
                  {"P2", "L1", "T2"}},
        LimitCase{"PlatingBelowATenthMil", Via(10, 20, 40, 62, 0.05), LengthUnit::Mils, false, 1, {"T2"}},
        LimitCase{"PlatingOfATenthMilPasses", Via(10, 20, 40, 62, 0.1), LengthUnit::Mils, false, 1, {}},
        LimitCase{"StubModeChecksHoleAndEr", Via(0.5, 0, 0, 0, 0, 400), LengthUnit::Mils, true, 1, {"H2", "E1"}},
        LimitCase{
            "MetricThinPlating", Via(0.254, 0.508, 1.016, 1.575, 0.002), LengthUnit::Millimetres, false, 1, {"T2"}},
        LimitCase{"MetricLongVia", Via(0.254, 0.508, 1.016, 26, 0.0254), LengthUnit::Millimetres, false, 1, {"L1"}},
        LimitCase{"MicrometresCompareAsMillimetres",
                  Via(25.4 / 1000, 0.508, 1.016, 1.575, 0.0254),
                  LengthUnit::Micrometres,
                  false,
                  1,
                  {}}),
    [](const auto& c) { return std::string(c.param.name); });

struct ResetCase {
    const char* name;
    const char* row;
    Values values;
    LengthUnit units;
    // Expected in the unit shown to the user, not that of the values. For P2 in micrometres the
    // hole is 0.254 mm, and 0.254 + 0.0254 = 0.2794 mm is returned as 279.4.
    double reset;
};

class ViaResets : public ::testing::TestWithParam<ResetCase> {};

TEST_P(ViaResets, NumberWrittenBack)
{
    const ResetCase c = GetParam();
    // The tolerance only absorbs floating-point noise. A reset such as O3 in millimetres, 0.508 +
    // 0.051 = 0.559, uses the rounded margin, and the exact 0.0508 would fail.
    EXPECT_NEAR(Named(c.row).ResetValue(c.values, c.units), c.reset, 1e-9);
}

// Reset values: the published checks table.
INSTANTIATE_TEST_SUITE_P(
    ViaModel, ViaResets,
    ::testing::Values(ResetCase{"PadFromTheHoleAsRead", "P2", Via(300, 20, 40), LengthUnit::Mils, 301},
                      ResetCase{"OpeningFromTheHole", "O2", Via(300, 20, 40), LengthUnit::Mils, 302},
                      ResetCase{"OpeningFromThePadInMillimetres", "O3", Via(0.254, 0.508, 0.5), LengthUnit::Millimetres,
                                0.559},
                      ResetCase{"PadInMicrometres", "P2", Via(0.254, 0.1, 1), LengthUnit::Micrometres, 279.4},
                      ResetCase{"HoleMinimumInMicrometres", "H2", Via(0, 0, 0), LengthUnit::Micrometres, 25.4},
                      ResetCase{"EmptyHoleInMicrometres", "H0", Via(0, 0, 0), LengthUnit::Micrometres, 254},
                      ResetCase{"ErHasNoUnit", "E1", Via(0, 0, 0), LengthUnit::Micrometres, 350},
                      ResetCase{"SpacingInMillimetres", "S", Via(0.254, 0, 0), LengthUnit::Millimetres, 0.2794},
                      ResetCase{"ClearanceInMicrometres", "H", Via(0.254, 0, 0), LengthUnit::Micrometres, 304.8}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ViaModel, StubRowsRefuseEqualValues)
{
    // Hole and opening are both 10 and the length is 10.5, which puts one input exactly on the
    // hole diameter and another just above it.
    Values v = Via(10, 0, 10, 10.5);
    v.spacing = 10;
    EXPECT_TRUE(Named("S").Fails(v, LengthUnit::Mils));
    EXPECT_TRUE(Named("H").Fails(v, LengthUnit::Mils));
    EXPECT_FALSE(Named("W").Fails(v, LengthUnit::Mils));
    // Half a mil above the hole is enough to pass, although the value S writes back lies a full
    // mil above it: the comparison has no margin of its own.
    v.spacing = 10.5;
    EXPECT_FALSE(Named("S").Fails(v, LengthUnit::Mils));
}

TEST(ViaModel, MessagesBySeparator)
{
    // The flag selects the text with a decimal comma. The strings are compared by content, so the
    // unit suffix and the spacing count as well.
    EXPECT_STREQ(Named("T2").MessageFor(LengthUnit::Mils, false),
                 "Minimum plating thickness can't be less than 0.1mils");
    EXPECT_STREQ(Named("T2").MessageFor(LengthUnit::Mils, true),
                 "Minimum plating thickness can't be less than 0,1mils");
    EXPECT_STREQ(Named("L2").MessageFor(LengthUnit::Micrometres, false),
                 "Minimum via length can't be less than 25,4um");
    EXPECT_STREQ(Named("O2").MessageFor(LengthUnit::Millimetres, true),
                 "Minimum reference plane opening diameter can't be less than via hole diameter + 0,051mm");
    EXPECT_STREQ(Named("T1").MessageFor(LengthUnit::Millimetres, true),
                 "Maximum plating thickness can't be greater than 0.127mm");
}

}  // namespace
