// The conversion panel's converters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/utility/unitconverters.h"

namespace {

using namespace unitconverters;

// Worked: (72 - 32) x 5 / 9 = 22.22 one way and 72 x 9 / 5 + 32 = 161.60 the other.
TEST(UnitConverters, Temperatures)
{
    EXPECT_NEAR(CelsiusFromFahrenheit(72), 22.22, 0.005);
    EXPECT_NEAR(CelsiusFromFahrenheit(0), -17.78, 0.005);
    EXPECT_NEAR(FahrenheitFromCelsius(100), 212.00, 0.005);
    EXPECT_NEAR(FahrenheitFromCelsius(72), 161.60, 0.005);
}

// The flag says that the input is in millimetres, and the meaning of the fields depends on it.
// From mils they are millimetres, inches and micrometres; from millimetres they are mils,
// micrometres and inches, so the last two trade places.
TEST(UnitConverters, Distances)
{
    const Distances mils = ConvertDistance(10, false);
    EXPECT_NEAR(mils.first, 0.2540, 0.00005);
    EXPECT_NEAR(mils.second, 0.0100, 0.00005);
    EXPECT_NEAR(mils.third, 254.0000, 0.00005);
    const Distances mm = ConvertDistance(10, true);
    EXPECT_NEAR(mm.first, 393.70, 0.005);
    EXPECT_NEAR(mm.second, 10000.0000, 0.00005);
    EXPECT_NEAR(mm.third, 0.3937, 0.00005);
}

TEST(UnitConverters, GainAndOutputLevel)
{
    // Voltage gain takes 20 dB per decade: 10^(23 / 20) = 14.1254.
    EXPECT_NEAR(VoltageGain(23), 14.1254, 0.00005);
    EXPECT_NEAR(VoltageGain(0), 1.0, 1e-12);
    // The gain is added and the third argument taken off: -60 + 23 - 10 = -47.
    EXPECT_NEAR(OutputLevelDbm(-60, 23, 10), -47.00, 0.005);
    EXPECT_NEAR(OutputLevelDbm(-12, 0, 0), -12, 1e-12);
}

// The value is already scaled to the unit named in the format, and the tolerance is half a unit of
// the last decimal that the format prints.
struct PowerCase {
    const char* name;
    double dbm;
    double value;
    const char* format;
    double tolerance;
};

class PowerRanges : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerRanges, ValueAndUnit)
{
    const PowerCase c = GetParam();
    // A range includes its lower edge: -60, -30, 0 and 30 dBm each give 1.0 of the larger unit,
    // not 1000 of the smaller. For -47 dBm, 10^-4.7 mW is 19.952623 nW.
    const Power p = PowerOfLevel(c.dbm);
    EXPECT_STREQ(p.format, c.format);
    EXPECT_NEAR(p.value, c.value, c.tolerance);
}

// The first row: worked example; the range edges worked by hand.
INSTANTIATE_TEST_SUITE_P(UnitConverters, PowerRanges,
                         testing::Values(PowerCase{"Minus47", -47, 19.952623, "%.6f nWatts", 0.0000005},
                                         PowerCase{"Zero", 0, 1.0, "%.4f mWatts", 0.00005},
                                         PowerCase{"Plus10", 10, 10.0, "%.4f mWatts", 0.00005},
                                         PowerCase{"Plus30", 30, 1.0, "%.4f Watts", 0.00005},
                                         PowerCase{"Minus30", -30, 1.0, "%.4f uWatts", 0.00005},
                                         PowerCase{"Minus60", -60, 1.0, "%.6f nWatts", 0.0000005}),
                         [](const auto& c) { return std::string(c.param.name); });

// The degrees carry the model's pi of 3.14159, slightly below the true one, so a half turn reads
// 180.0002 and a quarter turn 90.0001. Exact angles here would miss the tolerance.
struct PolarCase {
    const char* name;
    double re, im, magnitude, degrees;
};

class PolarForm : public testing::TestWithParam<PolarCase> {};

TEST_P(PolarForm, KeepsTheQuadrant)
{
    const PolarCase c = GetParam();
    // The signs of both parts decide the quadrant: a plain arctangent of 4 / 3 would give 53.1301
    // for (-3, -4) as well as for (3, 4).
    const Polar p = ToPolar(c.re, c.im);
    EXPECT_NEAR(p.magnitude, c.magnitude, 0.00005);
    EXPECT_NEAR(p.degrees, c.degrees, 0.00005);
}

// Reference numbers: worked examples; the other quadrants worked by hand.
INSTANTIATE_TEST_SUITE_P(UnitConverters, PolarForm,
                         testing::Values(PolarCase{"Design", 50, 0, 50, 0},
                                         PolarCase{"FirstQuadrant", 3, 4, 5, 53.1301},
                                         PolarCase{"ThirdQuadrant", -3, -4, 5, -126.8700},
                                         PolarCase{"SecondQuadrant", -1, 1, 1.4142, 135.0001},
                                         PolarCase{"NegativeReal", -50, 0, 50, 180.0002},
                                         PolarCase{"PositiveImaginary", 0, 1, 1, 90.0001},
                                         PolarCase{"Origin", 0, 0, 0, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

// The 1e-9 holds only while both directions share the same shortened pi. With the exact pi on one
// side, (-3, -4) would come back off by about 1e-5.
TEST(UnitConverters, PolarRoundTripsThroughRectangular)
{
    for (auto [re, im] : {std::pair{-3.0, -4.0}, {-1.0, 1.0}, {2.0, -7.0}}) {
        const Polar p = ToPolar(re, im);
        const Rectangular r = ToRectangular(p.magnitude, p.degrees);
        EXPECT_NEAR(r.re, re, 1e-9);
        EXPECT_NEAR(r.im, im, 1e-9);
    }
}

TEST(UnitConverters, RectangularAndAngles)
{
    const Rectangular r = ToRectangular(5, 53.1301);
    EXPECT_NEAR(r.re, 3.0000, 0.00005);
    EXPECT_NEAR(r.im, 4.0000, 0.00005);
    const Rectangular up = ToRectangular(1, 90);
    EXPECT_NEAR(up.re, 0.0000, 0.00005);
    EXPECT_NEAR(up.im, 1.0000, 0.00005);
    EXPECT_NEAR(1 * DegreesToRadians, 0.0175, 0.00005);
    EXPECT_NEAR(180 * DegreesToRadians, 3.1416, 0.00005);
    // 3.14159, not the library's pi, is what maps to 180 degrees.
    EXPECT_NEAR(3.14159 * RadiansToDegrees, 180.0000, 0.00005);
    EXPECT_NEAR(1 * RadiansToDegrees, 57.2958, 0.00005);
}

}  // namespace
