// The conductor current model and the electrical formulas of the conductor
// calculator, against reference results worked by hand from the formulas and the published tables.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "calc/conductor/conductorelectrical.h"
#include "calc/conductor/currentmodel.h"

namespace cm = currentmodel;
namespace ce = conductorelectrical;

namespace {

// The worked examples' conductor: 0.5 oz base (0.7 mils) plus 1 oz plating (1.4 mils), 50 mils wide.
constexpr double kThickness = 0.7 + 1.4;
constexpr double kWidth = 50;

struct BandCase {
    const char* name;
    double rise;
    double kA;
    double e;
};

class CurrentModelAreaBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(CurrentModelAreaBand, EdgesBelongToTheDocumentedBand)
{
    const BandCase c = GetParam();
    const cm::AreaBand b = cm::AreaFactorBand(c.rise);
    EXPECT_EQ(b.kA, c.kA) << "rise " << c.rise;
    EXPECT_EQ(b.e, c.e) << "rise " << c.rise;
}

// kA and e: the published area-factor table, at the edges of its bands.
INSTANTIATE_TEST_SUITE_P(
    CurrentModel, CurrentModelAreaBand,
    ::testing::Values(BandCase{"Rise1", 1, 3.0364, -0.145}, BandCase{"Rise20", 20, 3.0364, -0.145},
                      BandCase{"JustAbove20", 20.001, 2.9143, -0.129}, BandCase{"JustBelow60", 59.999, 2.9143, -0.129},
                      BandCase{"Rise60", 60, 2.7877, -0.114}, BandCase{"JustBelow100", 99.999, 2.7877, -0.114},
                      BandCase{"Rise100", 100, 2.801, -0.111}, BandCase{"Rise200", 200, 2.801, -0.111}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(CurrentModel, AreaFactorOfOneHundredSquareMilsInEachBand)
{
    // Worked example: 100 square mils in each band.
    const struct {
        double rise, expected;
    } cases[] = {{10, 1.56}, {40, 1.61}, {80, 1.65}, {150, 1.68}};
    for (const auto& c : cases) EXPECT_NEAR(cm::AreaFactor(c.rise, 100), c.expected, 0.005) << "rise " << c.rise;
}

TEST(CurrentModel, MetricAreaFactorUsesExactly1550)
{
    EXPECT_DOUBLE_EQ(cm::AreaFactorMetric(20, 0.1), cm::AreaFactor(20, 155));
    EXPECT_NEAR(cm::AreaFactorMetric(20, 0.1), 1.46, 0.005);
}

TEST(CurrentModel, ConstantsByModeAndLayer)
{
    // k: the published table of constants by mode and layer.
    const struct {
        int mode;
        bool external;
        double k;
    } cases[] = {{cm::WithModifiers, false, 0.024},    {cm::WithModifiers, true, 0.024},
                 {cm::WithoutModifiers, false, 0.024}, {cm::WithoutModifiers, true, 0.024},
                 {cm::Ipc2221A, false, 0.024},         {cm::Ipc2221A, true, 0.048}};
    for (const auto& c : cases) {
        const auto k = cm::ConductorConstants(c.mode, c.external);
        EXPECT_EQ(k.k, c.k) << "mode " << c.mode << " external " << c.external;
        EXPECT_EQ(k.riseExponent, 0.44);
        EXPECT_EQ(k.areaExponent, 0.725);
    }
    EXPECT_EQ(cm::ViaConstants().k, 0.024);
}

// The reference conductor at a rise of 20 C: cross-sections and currents worked by hand from the etched
// cross-section (W - T/2) * T and the current formula I = k * dT^0.44 * A^0.725, the modifier rows
// with the published tables' factors.
TEST(CurrentModel, ReferenceConductorCurrents)
{
    const auto bare = cm::ConductorConstants(cm::WithoutModifiers, true);
    const double etched = cm::EtchedCrossSection(cm::Etch2to1, kWidth, kThickness);
    EXPECT_NEAR(etched, 103, 0.5);
    EXPECT_NEAR(cm::BareCurrent(bare, 20, etched), 2.58, 0.005);

    const double plain = cm::EtchedCrossSection(cm::EtchNone, kWidth, kThickness);
    EXPECT_NEAR(plain, 105, 1e-9);
    EXPECT_NEAR(cm::BareCurrent(bare, 20, plain), 2.62, 0.005);

    const double internal = cm::EtchedCrossSection(cm::Etch2to1, kWidth, 0.7);
    EXPECT_NEAR(internal, 34.8, 0.05);
    EXPECT_NEAR(cm::BareCurrent(bare, 20, internal), 1.17, 0.005);

    EXPECT_NEAR(cm::BareCurrent(cm::ConductorConstants(cm::Ipc2221A, true), 20, etched), 5.16, 0.005);

    // With modifiers: area factor, board of 62 mils (0.95), no plane, material factor 1.0 or 0.98.
    const double product =
        cm::BareCurrent(bare, 20, etched) * cm::AreaFactor(20, etched) * cm::ThicknessModifier(62, false);
    EXPECT_NEAR(product * 1.0, 3.80, 0.005);
    EXPECT_NEAR(product * 0.98, 3.72, 0.005);

    // Sixteen parallel conductors: the current of one of them.
    const double all = cm::EtchedCrossSection(cm::EtchNone, kWidth, kThickness, 16);
    EXPECT_NEAR(all, 16 * 50 * 2.1, 1e-9);
    EXPECT_NEAR(cm::BareCurrent(bare, 20, all) * cm::AreaFactor(20, all) * 0.95 / 16, 1.20, 0.005);
}

TEST(CurrentModel, WidthForADesiredCurrent)
{
    const auto bare = cm::ConductorConstants(cm::WithoutModifiers, true);
    const double area = cm::AreaForCurrent(bare, 20, 1);
    EXPECT_NEAR(area, 27.8, 0.05);
    EXPECT_NEAR(cm::WidthForCrossSection(cm::EtchNone, area, kThickness), 13.3, 0.05);
    EXPECT_NEAR(cm::WidthForCrossSection(cm::Etch1to1, area, kThickness), 15.4, 0.05);
    EXPECT_NEAR(cm::WidthForCrossSection(cm::Etch2to1, area, kThickness), 14.3, 0.05);
    // Each width gives back the cross-section it was found for.
    for (int etch : {cm::Etch1to1, cm::Etch2to1, cm::EtchNone})
        EXPECT_NEAR(cm::EtchedCrossSection(etch, cm::WidthForCrossSection(etch, area, kThickness), kThickness), area,
                    1e-9);
}

struct ModifierCase {
    const char* name;
    double value;
    bool metric;
    double expected;
};

class CurrentModelThickness : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(CurrentModelThickness, BandsIncludeTheirLowerEdge)
{
    const ModifierCase c = GetParam();
    EXPECT_EQ(cm::ThicknessModifier(c.value, c.metric), c.expected) << c.value << (c.metric ? " mm" : " mils");
}

// Modifiers: the published board-thickness table, at the edges of its bands.
INSTANTIATE_TEST_SUITE_P(
    CurrentModel, CurrentModelThickness,
    ::testing::Values(ModifierCase{"Mils100", 100, false, 1.3}, ModifierCase{"MilsJustBelow100", 99.99, false, 1.2},
                      ModifierCase{"Mils62", 62, false, 0.95}, ModifierCase{"Mils70", 70, false, 1.0},
                      ModifierCase{"Mils10", 10, false, 0.48}, ModifierCase{"MilsJustBelow10", 9.99, false, 0.4},
                      ModifierCase{"Mm2p54", 2.54, true, 1.3}, ModifierCase{"MmJustBelow2p54", 2.5399, true, 1.2},
                      ModifierCase{"Mm1p5748", 1.5748, true, 0.95}, ModifierCase{"Mm1p016", 1.016, true, 0.75},
                      ModifierCase{"MmJustBelow1p016", 1.0159, true, 0.67}, ModifierCase{"Mm0p762", 0.762, true, 0.67},
                      ModifierCase{"MmJustBelow0p762", 0.7619, true, 0.58}, ModifierCase{"Mm0p254", 0.254, true, 0.48},
                      ModifierCase{"MmJustBelow0p254", 0.2539, true, 0.4}),
    [](const auto& c) { return std::string(c.param.name); });

struct PlaneCase {
    const char* name;
    double distance;
    bool metric;
    bool twoOunce;
    double expected;
};

class CurrentModelPlane : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(CurrentModelPlane, ByDistanceAndPlaneCopper)
{
    const PlaneCase c = GetParam();
    EXPECT_EQ(cm::PlaneModifier(c.distance, c.metric, c.twoOunce), c.expected) << c.distance;
}

// Modifiers: the published plane-modifier table, at the edges of its bands.
INSTANTIATE_TEST_SUITE_P(CurrentModel, CurrentModelPlane,
                         ::testing::Values(PlaneCase{"Mils10TwoOunce", 10, false, true, 1.59},
                                           PlaneCase{"MilsJustBelow10TwoOunce", 9.99, false, true, 1.63},
                                           PlaneCase{"Mils100TwoOunce", 100, false, true, 1.24},
                                           PlaneCase{"Mils1000TwoOunce", 1000, false, true, 1.24},
                                           PlaneCase{"Mils10", 10, false, false, 1.55},
                                           PlaneCase{"MilsJustBelow10", 9.99, false, false, 1.59},
                                           PlaneCase{"Mils55", 55, false, false, 1.42},
                                           PlaneCase{"Mm2p54", 2.54, true, false, 1.2},
                                           PlaneCase{"Mm1p016", 1.016, true, false, 1.45},
                                           PlaneCase{"MmJustBelow1p016", 1.0159, true, false, 1.48},
                                           PlaneCase{"Mm0p762TwoOunce", 0.762, true, true, 1.52},
                                           PlaneCase{"MmJustBelow0p762TwoOunce", 0.7619, true, true, 1.56},
                                           PlaneCase{"Mm0p254TwoOunce", 0.254, true, true, 1.59},
                                           PlaneCase{"MmJustBelow0p254TwoOunce", 0.2539, true, true, 1.63}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(CurrentModel, LoadedRiseOfTheDocumentedExample)
{
    // Without modifiers, A = 100 square mils, 1 A, ambient 25 C.
    const auto bare = cm::ConductorConstants(cm::WithoutModifiers, false);
    const double rise = cm::LoadedRise(bare, 1, 100);
    EXPECT_NEAR(rise, 2.43, 0.005);
    EXPECT_NEAR(cm::RiseToF(rise) + 77, 81.4, 0.05);
    EXPECT_NEAR(rise + 25, 27.4, 0.05);
    EXPECT_EQ(cm::LoadedRise(bare, 0, 100), 0) << "no load, no rise";
    // k 0.048 on an external layer under IPC-2221A.
    EXPECT_NEAR(cm::LoadedRise(cm::ConductorConstants(cm::Ipc2221A, true), 1, 100) / rise, 0.21, 0.005);
}

TEST(CurrentModel, LoadedRiseHasNoValueWithoutACapacityOrForANegativeLoad)
{
    const auto bare = cm::ConductorConstants(cm::WithoutModifiers, false);
    EXPECT_TRUE(std::isnan(cm::LoadedRise(bare, -1, 100)));
    EXPECT_TRUE(std::isnan(cm::LoadedRise(bare, 1, 0)));
    EXPECT_TRUE(std::isnan(cm::LoadedRise(bare, 1, 100, 0)));
}

TEST(CurrentModelElectrical, ResistivityBandsHoldTheirUpperEdge)
{
    // Resistivities: the published band table, at the edges of its bands.
    const struct {
        double tc, imperial, metric;
    } cases[] = {{-41, 0.000519, 0.02043},  {-40, 0.000519, 0.02043}, {-39.9, 0.000572, 0.02252},
                 {-20, 0.000572, 0.02252},  {0, 0.000625, 0.02461},   {20, 0.0006787, 0.02672},
                 {20.1, 0.000732, 0.02882}, {42, 0.000785, 0.03091},  {60, 0.000785, 0.03091},
                 {61, 0.000839, 0.03303},   {400, 0.000839, 0.03303}};
    for (const auto& c : cases) {
        EXPECT_EQ(ce::BandResistivity(c.tc, false), c.imperial) << c.tc;
        EXPECT_EQ(ce::BandResistivity(c.tc, true), c.metric) << c.tc;
    }
}

TEST(CurrentModelElectrical, ReferenceConductorResults)
{
    // Rise 20 C, ambient 22 C (Tc 42 C): the band's resistivity raised by 22 degrees above 20 C.
    EXPECT_NEAR(ce::ResistivityAt(ce::BandResistivity(42, false), 42), 0.00085287, 0.000000005);
    EXPECT_NEAR(ce::ResistivityAt(ce::BandResistivity(42, true), 42), 0.033582, 0.0000005);
    // About 55 milliwatts are 17.4 dBm.
    EXPECT_NEAR(ce::PowerDbm(0.055), 17.4, 0.05);
    EXPECT_NEAR(ce::PowerDbm(1), 30.0, 1e-9);
    // (R, P, V and J come from the panel, checked against their references there.)
}

TEST(CurrentModelElectrical, SkinDepth)
{
    const double um1 = ce::SkinDepthMetres(1) * ce::MetresToMicrometres;
    const double um100 = ce::SkinDepthMetres(100) * ce::MetresToMicrometres;
    EXPECT_NEAR(um1 * ce::MicrometresToMils, 2.60, 0.005);
    EXPECT_NEAR(um100 * ce::MicrometresToMils, 0.26, 0.005);
    EXPECT_NEAR(um1, 66.0, 0.05);
    EXPECT_NEAR(um100, 6.60, 0.005);
    EXPECT_NEAR(um100 * ce::MicrometresToMils / (kThickness / 2) * 100, 24.7, 0.05);
    EXPECT_TRUE(std::isnan(ce::SkinDepthMetres(0)));
    EXPECT_TRUE(std::isnan(ce::SkinDepthMetres(-1)));
    EXPECT_TRUE(std::isnan(ce::PowerDbm(0)));
}

}  // namespace
