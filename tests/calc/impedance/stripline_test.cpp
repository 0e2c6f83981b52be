// Stripline, dual stripline and embedded microstrip models against the reference results.
#include <gtest/gtest.h>

#include "calc/impedance/stripline.h"

namespace {

TEST(StriplineModel, ReferenceResults)
{
    struct Case {
        // Lengths are in mils. The 60 by 5 row expects a negative impedance: the formula's value
        // comes back as computed, neither clamped to 0 nor turned into NaN.
        double w, h, t, zo;
    };
    // Reference numbers: worked examples.
    const Case cases[] = {{17, 10, 0.7, 28.3}, {60, 5, 0.7, -24.4}};
    for (const Case& c : cases) EXPECT_NEAR(StriplineZo(c.w, c.h, c.t, 4.6), c.zo, 0.05) << c.w;
}

TEST(StriplineModel, DelayCapacitanceInductance)
{
    const double zo = StriplineZo(17, 10, 0.7, 4.6);
    // The delay takes the permittivity alone, so width, height and thickness have no part in it.
    const double tpd = StriplineDelayPsPerInch(4.6);
    EXPECT_NEAR(tpd, 182, 0.5);
    EXPECT_NEAR(tpd / 2.54, 71.6, 0.05);
    // Picoseconds per ohm are pF per inch, and ohms times picoseconds over 1000 are nH per inch:
    // 182 / 28.3 is about 6.43. The further division by 2.54 turns per inch into per cm.
    EXPECT_NEAR(tpd / zo, 6.42, 0.005);
    EXPECT_NEAR(zo * tpd / 1000, 5.14, 0.005);
    EXPECT_NEAR(tpd / 2.54 / zo, 2.53, 0.005);
    EXPECT_NEAR(zo * tpd / 2.54 / 1000, 2.03, 0.005);
}

TEST(DualStriplineModel, ReferenceResults)
{
    struct Case {
        double w, h, c, zo;
    };
    // Reference numbers: worked examples.
    const Case cases[] = {{17, 10, 8, 32.7}, {17, 10, 0, 28.9}, {17, 10, 1e6, 37.7}, {60, 5, 8, -29.6}};
    for (const Case& c : cases) EXPECT_NEAR(DualStriplineZo(c.w, c.h, c.c, 0.7, 4.6), c.zo, 0.05) << c.w << " " << c.c;
}

TEST(DualStriplineModel, CapacitanceAndInductance)
{
    const double zo = DualStriplineZo(17, 10, 8, 0.7, 4.6);
    // The dual model shares the single stripline's delay function; its own Zo is what moves
    // capacitance from 6.42 to 5.56.
    const double tpd = StriplineDelayPsPerInch(4.6);
    EXPECT_NEAR(tpd / zo, 5.56, 0.005);
    EXPECT_NEAR(zo * tpd / 1000, 5.94, 0.005);
    EXPECT_NEAR(tpd / 2.54 / zo, 2.19, 0.005);
    EXPECT_NEAR(zo * tpd / 2.54 / 1000, 2.34, 0.005);
}

TEST(EmbeddedMicrostripModel, ReferenceResults)
{
    // The block works in inches.
    const auto r = ComputeEmbeddedMicrostrip(0.017, 0.010, 0.008, 0.0007, 4.6);
    EXPECT_NEAR(r.erEff, 3.94, 0.005);
    EXPECT_NEAR(r.zo, 36.5, 0.05);
    EXPECT_NEAR(r.tpdPsPerInch, 168, 0.5);
    EXPECT_NEAR(r.tpdPsPerInch / r.zo, 4.60, 0.005);
    EXPECT_NEAR(r.zo * r.tpdPsPerInch / 1000, 6.13, 0.005);
    EXPECT_NEAR(r.tpdPsPerInch / 2.54, 66.1, 0.05);
    EXPECT_NEAR(r.tpdPsPerInch / 2.54 / r.zo, 1.81, 0.005);
    EXPECT_NEAR(r.zo * r.tpdPsPerInch / 2.54 / 1000, 2.41, 0.005);
    // Raising the third argument from 0.008 to 0.012, with the others kept, lifts Zo from 36.5 to
    // 53.0.
    EXPECT_NEAR(ComputeEmbeddedMicrostrip(0.017, 0.010, 0.012, 0.0007, 4.6).zo, 53.0, 0.05);
}

TEST(EmbeddedMicrostripModel, DelayFollowsTheHeightsNotTheWidth)
{
    const double tpd = ComputeEmbeddedMicrostrip(0.017, 0.010, 0.008, 0.0007, 4.6).tpdPsPerInch;
    // A width of 0.030 instead of 0.017 must leave the delay the same to within a few units in the
    // last place, while the next line changes one height and must see it move.
    EXPECT_DOUBLE_EQ(ComputeEmbeddedMicrostrip(0.030, 0.010, 0.008, 0.0007, 4.6).tpdPsPerInch, tpd);
    EXPECT_NE(ComputeEmbeddedMicrostrip(0.017, 0.012, 0.008, 0.0007, 4.6).tpdPsPerInch, tpd);
}

}  // namespace
