// Microstrip model (also the Er Effective calculation) against the reference results.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/impedance/microstrip.h"

namespace {

// One mil is 0.0254 mm, so a 17 mil width becomes 0.4318 mm, the width the zero-thickness test
// passes directly.
constexpr double kMilToMm = 25.4 / 1000;

// Takes lengths in mils and frequency in MHz, where the model wants mm and GHz: 500 MHz goes in as
// 0.5. The permittivity is a ratio and passes unchanged.
MicrostripResult Mils(double w, double h, double t, double er, double fMHz)
{
    return ComputeMicrostrip(w * kMilToMm, h * kMilToMm, t * kMilToMm, er, fMHz / 1000);
}

TEST(MicrostripModel, ReferenceResults)
{
    struct Case {
        double w, h, t, er, fMHz;
        double erEff, erEffTol, zo, zoTol;  // zoTol 0: no reference Zo
    };
    // Reference numbers: worked examples.
    const Case cases[] = {
        {17, 10, 2.1, 4.6, 500, 3.2776, 0.00005, 49.7, 0.05},
        {17, 10, 2.1, 4.6, 1, 3.28, 0.005, 0, 0},
        {17, 10, 2.1, 4.6, 10000, 3.31, 0.005, 50.2, 0.05},
        {300, 10, 2.1, 4.6, 500, 4.30, 0.005, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.w << " f " << c.fMHz);
        const auto r = Mils(c.w, c.h, c.t, c.er, c.fMHz);
        EXPECT_NEAR(r.erEff, c.erEff, c.erEffTol);
        // Rows without a reference carry 0 in zo, so comparing them would fail; their erEff has
        // been checked by then.
        if (c.zoTol > 0) {
            EXPECT_NEAR(r.zo, c.zo, c.zoTol);
        }
    }
}

TEST(MicrostripModel, ZeroFrequencyGivesTheStaticValues)
{
    const auto r = Mils(17, 10, 2.1, 4.6, 0);
    EXPECT_DOUBLE_EQ(r.erEff, r.staticErEff);
    EXPECT_DOUBLE_EQ(r.zo, r.staticZo);
    EXPECT_NEAR(r.zo, 49.7, 0.05);
    // Both results round to 49.7, so it takes a strict comparison to show that frequency raises
    // Zo.
    EXPECT_LT(r.zo, Mils(17, 10, 2.1, 4.6, 500).zo);
}

TEST(MicrostripModel, DelayCapacitanceInductanceOfTheDefaults)
{
    const auto r = Mils(17, 10, 2.1, 4.6, 500);
    const double tpd = MicrostripDelayPsPerInch(r.erEff);
    EXPECT_NEAR(tpd, 153, 0.5);
    EXPECT_NEAR(tpd / 2.54, 60.4, 0.05);
    // Delay over impedance is capacitance in pF per inch, and their product over 1000 is
    // inductance in nH per inch: 49.7 x 153.4 / 1000 is about 7.62.
    EXPECT_NEAR(tpd / r.zo, 3.09, 0.005);
    EXPECT_NEAR(r.zo * tpd / 1000, 7.63, 0.005);
}

TEST(MicrostripModel, StripWithoutThicknessTakesTheLimit)
{
    const auto flat = ComputeMicrostrip(0.4318, 0.254, 0, 4.6, 0.5);
    ASSERT_TRUE(std::isfinite(flat.zo));
    // A strip 1e-9 mm thick stands for the limit, so thickness 0 must join the curve smoothly.
    EXPECT_NEAR(flat.zo, ComputeMicrostrip(0.4318, 0.254, 1e-9, 4.6, 0.5).zo, 1e-4);
}

TEST(MicrostripModel, NegativeFrequencyGivesNoNumberWithoutTrapping)
{
    // NaN equals nothing, itself included, so the check needs isnan.
    EXPECT_TRUE(std::isnan(Mils(17, 10, 2.1, 4.6, -500).erEff));
}

}  // namespace
