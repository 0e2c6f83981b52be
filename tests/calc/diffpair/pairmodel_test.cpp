// Coupled-pair models: each topology's impedances, the saturation length, the
// coupling results and the tolerance band, against reference values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "calc/diffpair/pairmodel.h"

namespace {

using namespace diffpair;

// The reference impedances and saturation lengths below were worked for this Er, so changing it
// invalidates them.
constexpr double kEr = 4.6;

// One topology's reference Zo and Zdiff (ohms), compared to the digits given.
struct ImpedanceCase {
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture and each spells out its
    // own dimensions. Where a topology has its own result type, the lambda converts it to
    // PairImpedance to fit this signature.
    PairImpedance (*compute)();
    double zo, zdiff;
    // Applies to zdiff alone; zo is held to 0.0005 in each case. AsymmetricCentred widens it to
    // 0.05 because its reference, 77.0, has one decimal.
    double tolerance = 0.0005;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ImpedanceCase.
void PrintTo(const ImpedanceCase& c, std::ostream* os) { *os << c.name; }

class PairImpedanceTable : public testing::TestWithParam<ImpedanceCase> {};

TEST_P(PairImpedanceTable, MatchesReference)
{
    const ImpedanceCase& c = GetParam();
    const PairImpedance r = c.compute();
    EXPECT_NEAR(r.zo, c.zo, 0.0005);
    EXPECT_NEAR(r.zdiff, c.zdiff, c.tolerance);
}

// Reference numbers: the worked examples of each topology.
INSTANTIATE_TEST_SUITE_P(
    Topologies, PairImpedanceTable,
    testing::Values(
        ImpedanceCase{"ExternalImperial", [] { return PairImpedance(ExternalPairImpedance(10, 5, 15, 2.1, kEr)); },
                      77.504, 100.979},
        ImpedanceCase{"ExternalMetric",
                      [] { return PairImpedance(ExternalPairImpedance(0.254, 0.127, 0.381, 0.053, kEr)); }, 77.551,
                      101.041},
        ImpedanceCase{"SymmetricImperial", [] { return SymmetricPairImpedance(10, 5, 15, 0.7, kEr, false); }, 33.200,
                      56.955},
        ImpedanceCase{"AsymmetricWide", [] { return PairImpedance(AsymmetricPairImpedance(10, 5, 15, 5, 0.7, kEr)); },
                      36.650, 59.693},
        ImpedanceCase{"AsymmetricNarrow", [] { return PairImpedance(AsymmetricPairImpedance(5, 5, 10, 8, 0.7, kEr)); },
                      56.467, 93.484},
        ImpedanceCase{"AsymmetricCentred",
                      [] { return PairImpedance(AsymmetricPairImpedance(10, 5, 10, 10, 0.7, kEr)); }, 47.273, 77.0,
                      0.05},
        ImpedanceCase{"Embedded", [] { return PairImpedance(EmbeddedPairImpedance(10, 5, 15, 5, 0.7, kEr)); }, 102.753,
                      167.737}),
    [](const testing::TestParamInfo<ImpedanceCase>& c) { return c.param.name; });

TEST(PairModel, SymmetricMetricConstantDiffersFromImperial)
{
    // Same board in mm: lower by 60 / sqrt(Er) x ln(1.900359 / 1.9), about 5 milliohms.
    const double imperial = SymmetricPairImpedance(10, 5, 15, 0.7, kEr, false).zo;
    // Each dimension is scaled by 0.0254, thickness included, so the ratios match the imperial
    // call and the constant is what differs.
    const double metric = SymmetricPairImpedance(0.254, 0.127, 0.381, 0.0254 * 0.7, kEr, true).zo;
    EXPECT_NEAR(imperial - metric, 60 / std::sqrt(kEr) * std::log(1.900359 / 1.9), 1e-5);
}

TEST(PairModel, AsymmetricModeDecidedOnTheGapBetweenPlanesLessCopper)
{
    // W / (H1 + H2) = 10.85 / 31 = 0.35 exactly: wide. W / (B - T) would give 0.3499999999999999.
    const AsymmetricPair r = AsymmetricPairImpedance(10.85, 5, 10, 21, 4.2, kEr);
    EXPECT_EQ(r.mode, AsymMode::Wide);
    EXPECT_NEAR(r.zo, 45.710, 0.0005);
    // 5 / (10 + 8) = 0.278 lies under the 0.35 limit.
    EXPECT_EQ(AsymmetricPairImpedance(5, 5, 10, 8, 0.7, kEr).mode, AsymMode::Narrow);
}

TEST(PairModel, AsymmetricWithoutRatioHasNoImpedance)
{
    // 0 / (0 + 0) is NaN, which compares false with 0.35 either way, so this input needs a mode of
    // its own instead of falling into Wide or Narrow.
    const AsymmetricPair r = AsymmetricPairImpedance(0, 5, 0, 0, 0.7, kEr);
    EXPECT_EQ(r.mode, AsymMode::None);
    EXPECT_TRUE(std::isnan(r.zo));
    EXPECT_TRUE(std::isnan(r.zdiff));
}

TEST(PairModel, AsymmetricSwappedHeightsGiveTheSameResults)
{
    const AsymmetricPair a = AsymmetricPairImpedance(10, 5, 15, 5, 0.7, kEr);
    const AsymmetricPair b = AsymmetricPairImpedance(10, 5, 5, 15, 0.7, kEr);
    // DOUBLE_EQ allows a few units in the last place, so the two heights may enter the sums in a
    // different order.
    EXPECT_DOUBLE_EQ(a.zo, b.zo);
    EXPECT_DOUBLE_EQ(a.zdiff, b.zdiff);
}

TEST(PairModel, EmbeddedSecondReferenceRow)
{
    const EmbeddedPair r = EmbeddedPairImpedance(10, 5, 5, 10, 0.7, kEr);
    EXPECT_NEAR(r.erEff, 4.39, 0.005);
    // Inches x 1000 gives mils. 5.9 / sqrt(4.39) is about 2.816 inches; the reference has three
    // digits, so the tolerance is half a unit of the last one.
    EXPECT_NEAR(SaturationLengthInches(r.erEff, 1) * 1000, 2820, 5);
    EXPECT_NEAR(r.zo, 35.3, 0.05);
    EXPECT_NEAR(r.zdiff, 49.7, 0.05);
}

TEST(PairModel, ExternalEffectivePermittivityForms)
{
    // W < H adds 0.04 (1 - W/H)^2 to the whole expression; W = H uses the plain form.
    EXPECT_NEAR(ExternalPairImpedance(10, 5, 15, 2.1, kEr).erEff, 3.22, 0.005);
    // With W = H the root is of 1 + 12 = 13. In the line above it is of 1 + 12 x 1.5 = 19: 2.8 +
    // 1.8 / sqrt(19) + 0.04 / 9 = 3.217.
    EXPECT_DOUBLE_EQ(ExternalPairImpedance(10, 5, 10, 2.1, kEr).erEff, (kEr + 1) / 2 + (kEr - 1) / 2 / std::sqrt(13.0));
}

TEST(PairModel, SaturationLengths)
{
    struct Case {
        const char* name;
        double er, mils;
    };
    // Reference numbers: worked examples.
    const Case cases[] = {
        {"external effective Er", ExternalPairImpedance(10, 5, 15, 2.1, kEr).erEff, 3289.27},
        {"plain Er", kEr, 2750.89},
        {"embedded effective Er", EmbeddedPairImpedance(10, 5, 15, 5, 0.7, kEr).erEff, 4330.66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The references follow 5.9 / sqrt(Er) inches for a rise time of 1: plain Er gives 5.9 /
        // 2.14476 = 2.75089 inches. A smaller effective Er gives a longer length.
        EXPECT_NEAR(SaturationLengthInches(c.er, 1) * 1000, c.mils, 0.005);
    }
    // Er is a ratio without a unit, so the metric pair still yields inches here; 3.289 x 25.4 =
    // 83.55 mm.
    EXPECT_NEAR(SaturationLengthInches(ExternalPairImpedance(0.254, 0.127, 0.381, 0.053, kEr).erEff, 1) * 25.4, 83.55,
                0.005);
    EXPECT_EQ(SaturationLengthInches(kEr, 0), 0);
}

TEST(PairModel, BroadsidePairs)
{
    // W 10, S 5, T 0.7 mils.
    EXPECT_NEAR(ShieldedBroadsideZdiff(10, 5, 0.7, kEr, BroadsideDielectricHeight(15, 5, 0.7)), 43.730, 0.0005);
    EXPECT_NEAR(ShieldedBroadsideZdiff(10, 5, 0.7, kEr, BroadsideDielectricHeight(7.8, 5, 0.7)), 16.227, 0.0005);
    EXPECT_NEAR(BroadsideZdiff(10, 5, 0.7, kEr), 47.315, 0.0005);
    // The plane term takes h in mils in either unit.
    EXPECT_NEAR(ShieldedBroadsideZdiff(0.254, 0.127, 0.0178, kEr, 4.3), 43.7, 0.05);
}

TEST(PairModel, BroadsideFitCountsEquality)
{
    EXPECT_TRUE(BroadsideDoesNotFit(6, 5, 0.7));
    // S + 2T = 5 + 1.4 = 6.4: the two strips and their gap use up the whole spacing and leave a
    // dielectric height of zero.
    EXPECT_TRUE(BroadsideDoesNotFit(6.4, 5, 0.7));
    EXPECT_FALSE(BroadsideDoesNotFit(6.400001, 5, 0.7));
    EXPECT_FALSE(BroadsideDoesNotFit(7.8, 5, 0.7));
}

TEST(PairModel, CouplingOfTheExternalDesignCase)
{
    const ExternalPair p = ExternalPairImpedance(10, 5, 15, 2.1, kEr);
    // The coupled length and the saturation length enter as a ratio, so both must be in the same
    // unit, mils here; the last argument is the driving voltage.
    const Coupling c = CouplingOf(p.zo, p.zdiff, 100, SaturationLengthInches(p.erEff, 1) * 1000, 1);
    // Zodd is Zdiff / 2, and Zeven is Zo x Zo / Zodd = 77.504 x 77.504 / 50.490 = 118.971.
    EXPECT_NEAR(c.zodd, 50.490, 0.0005);
    EXPECT_NEAR(c.zeven, 118.971, 0.0005);
    // (Zo - Zodd) / (Zo + Zodd) = 27.014 / 127.994. The unterminated value puts Zeven in place of
    // Zo: 68.481 / 169.461 = 0.4041.
    EXPECT_NEAR(c.kb, 0.2111, 0.00005);
    EXPECT_NEAR(c.kbUnterminated, 0.4041, 0.00005);
    EXPECT_NEAR(c.kbDb, -13.512, 0.0005);
    EXPECT_NEAR(c.kbUnterminatedDb, -7.870, 0.0005);
    // 0.2111 x 100 / 3289.27: the pair is far shorter than its saturation length.
    EXPECT_NEAR(c.next, 0.0064, 0.00005);
    EXPECT_NEAR(c.nextUnterminated, 0.0123, 0.00005);
}

TEST(PairModel, NearEndVoltageSaturatesAtTheSaturationLength)
{
    struct Case {
        const char* name;
        double length, lsat, share;
    };
    // No published numbers: the share is the coupled length over the saturation length, at most 1.
    const Case cases[] = {
        {"half way", 50, 100, 0.5},
        {"at the length", 100, 100, 1},
        {"beyond", 300, 100, 1},
        {"no rise time", 100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Coupling r = CouplingOf(77.5, 101, c.length, c.lsat, 2);
        // Built from the result's own kb, so this checks the length share and the voltage of 2,
        // not kb itself. A zero saturation length has to count as fully saturated.
        EXPECT_DOUBLE_EQ(r.next, c.share * r.kb * 2);
        EXPECT_DOUBLE_EQ(r.nextUnterminated, c.share * r.kbUnterminated * 2);
    }
}

TEST(PairModel, UncoupledPairHasNoCouplingAndInfiniteDecibels)
{
    const ExternalPair p = ExternalPairImpedance(10, 20000, 15, 2.1, kEr);
    // The embedded pair's Zo far apart, where Zo x Zo / Zo is not Zo in doubles.
    for (const double zo : {p.zo, 102.75330839537804}) {
        SCOPED_TRACE(zo);
        // Zdiff of exactly 2 x Zo makes Zodd equal Zo. A Zeven off by one last digit would leave a
        // tiny kb and finite decibels, hence the exact comparisons.
        const Coupling c = CouplingOf(zo, 2 * zo, 100, 3289, 1);
        EXPECT_EQ(c.zeven, c.zodd);
        // Negative zero equals zero, so the next check alone would let it pass.
        EXPECT_FALSE(std::signbit(c.kb));
        EXPECT_EQ(c.kb, 0);
        EXPECT_EQ(c.next, 0);
        EXPECT_EQ(c.kbDb, -std::numeric_limits<double>::infinity());
        EXPECT_EQ(c.kbUnterminatedDb, -std::numeric_limits<double>::infinity());
    }
}

TEST(PairModel, ToleranceTableAndBandEdges)
{
    // Limits: the published tolerance table.
    ToleranceBand band;
    // ASSERT, because the checks below read a band that is filled when the call succeeds. 1.125
    // and 0.875 are exact in binary, so they can be compared with EXPECT_EQ.
    ASSERT_TRUE(ToleranceOf(4, band));
    EXPECT_EQ(band.upper, 1.125);
    EXPECT_EQ(band.lower, 0.875);
    EXPECT_TRUE(WithinBand(112.5, 100 * band.lower, 100 * band.upper));
    EXPECT_TRUE(WithinBand(87.5, 100 * band.lower, 100 * band.upper));
    // The next double above 112.5: the edges belong to the band, but nothing past them does.
    EXPECT_FALSE(WithinBand(112.50000000000001, 100 * band.lower, 100 * band.upper));
    // An impedance that could not be computed must count as out of band.
    EXPECT_FALSE(WithinBand(std::nan(""), 100 * band.lower, 100 * band.upper));

    // 1.025 has no exact binary form: 100 x 1.025 falls just below 102.5.
    ASSERT_TRUE(ToleranceOf(0, band));
    EXPECT_FALSE(WithinBand(102.5, 100 * band.lower, 100 * band.upper));

    ASSERT_TRUE(ToleranceOf(9, band));
    EXPECT_EQ(band.upper, 1.25);
    EXPECT_EQ(band.lower, 0.75);

    // Outside the slider the band stays as it was.
    band = {7, 3};
    // 7 and 3 differ from the limits read before, so a write made ahead of the range check would
    // show in upper. Positions 0 and 9 are accepted above; these are their outer neighbours.
    EXPECT_FALSE(ToleranceOf(10, band));
    EXPECT_FALSE(ToleranceOf(-1, band));
    EXPECT_EQ(band.upper, 7);
}

}  // namespace
