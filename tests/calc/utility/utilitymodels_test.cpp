// The models of "Ohm's Law", "PDN Calculator", "PPM-XTAL Calculator" and
// "XL-XC Reactance" against their reference results. Tolerances are half a unit
// of the last digit each reference gives.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calc/utility/ohmslaw.h"
#include "calc/utility/pdn.h"
#include "calc/utility/ppmxtal.h"
#include "calc/utility/reactance.h"
#include "calc/utility/thermal.h"

namespace {

// A case prints as its name in failure reports.
#define PRINTS_AS_NAME(Case) \
    [[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Google Test builds the test's name from this, so a case name must be unique within its suite and
// made of letters, digits and underscores.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// ---------------------------------------------------------------- E-I-R and LED

struct EirCase {
    const char* name;
    // Decides what the two inputs mean: amps and ohms for Volts, volts and ohms for Amps, volts
    // and amps for Ohms.
    ohmslaw::SolveFor what;
    double first, second;
    double result, power;
};
// Has to stand after the struct and in its namespace, where Google Test finds PrintTo by
// argument-dependent lookup.
PRINTS_AS_NAME(EirCase)

class OhmsLawEir : public testing::TestWithParam<EirCase> {};

TEST_P(OhmsLawEir, ResultAndPower)
{
    const EirCase& c = GetParam();
    // Worked for a negative current: -2 A x 3 Ohms = -6 V, and -6 V x -2 A = 12 W, so the sign
    // cancels in the power.
    const auto r = ohmslaw::SolveEir(c.what, c.first, c.second);
    EXPECT_NEAR(r.result, c.result, 0.00005);
    EXPECT_NEAR(r.power, c.power, 0.00005);
}

// Reference numbers: worked examples; the negative current worked by hand.
INSTANTIATE_TEST_SUITE_P(
    OhmsLawModel, OhmsLawEir,
    testing::Values(EirCase{"VoltsFromOneAmpTwelveOhms", ohmslaw::SolveFor::Volts, 1, 12, 12, 12},
                    EirCase{"AmpsFromOneVoltTwelveOhms", ohmslaw::SolveFor::Amps, 1, 12, 0.0833, 0.0833},
                    EirCase{"OhmsFromOneVoltTwelveAmps", ohmslaw::SolveFor::Ohms, 1, 12, 0.0833, 12},
                    EirCase{"NegativeCurrent", ohmslaw::SolveFor::Volts, -2, 3, -6, 12}),
    CaseName<EirCase>);

// The model does not refuse a zero divisor; it lets floating-point division decide. 5 V over 0
// Ohms is +infinity for the current and for the power.
TEST(OhmsLawModel, ZeroDivisorsGiveInfinityAndNegativeNoNumber)
{
    const auto amps = ohmslaw::SolveEir(ohmslaw::SolveFor::Amps, 5, 0);
    EXPECT_TRUE(std::isinf(amps.result) && amps.result > 0);
    EXPECT_TRUE(std::isinf(amps.power) && amps.power > 0);
    // 0 / 0 is the processor's default not-a-number, which carries the sign bit.
    const auto ohms = ohmslaw::SolveEir(ohmslaw::SolveFor::Ohms, 0, 0);
    EXPECT_TRUE(std::isnan(ohms.result));
    // The sign is pinned as well as the not-a-number, since a formatter can show it, as in "-NAN".
    EXPECT_TRUE(std::signbit(ohms.result));
    // The power is 0 V x 0 A and does not pass through the undefined resistance, which would make
    // it not-a-number too.
    EXPECT_EQ(ohms.power, 0);
}

// The third input is the LED current in milliamps when the resistor is wanted, and the resistor in
// ohms when the current is wanted. The value comes back in the opposite unit, ohms or milliamps;
// the power is in watts.
struct LedCase {
    const char* name;
    bool solveCurrent;
    double supply, drop, third;
    double value, power;
};
PRINTS_AS_NAME(LedCase)

class OhmsLawLed : public testing::TestWithParam<LedCase> {};

TEST_P(OhmsLawLed, ValueAndPower)
{
    const LedCase& c = GetParam();
    // Both ways describe the same circuit: (12 - 2) V / 10 mA = 1000 Ohms, (12 - 2) V / 1000 Ohms
    // = 10 mA, and 10 V x 10 mA = 0.1 W. A supply below the drop is not clamped: -1 V / 10 mA =
    // -100 Ohms.
    const auto r = c.solveCurrent ? ohmslaw::LedCurrent(c.supply, c.drop, c.third)
                                  : ohmslaw::LedResistor(c.supply, c.drop, c.third);
    EXPECT_NEAR(r.value, c.value, 0.05);
    EXPECT_NEAR(r.power, c.power, 0.00005);
}

// Reference numbers: worked examples; the last two rows worked by hand.
INSTANTIATE_TEST_SUITE_P(OhmsLawModel, OhmsLawLed,
                         testing::Values(LedCase{"ResistorForTenMilliamps", false, 12, 2, 10, 1000.0, 0.1000},
                                         LedCase{"CurrentThroughOneKilohm", true, 12, 2, 1000, 10.0, 0.1000},
                                         LedCase{"EqualVoltages", false, 3, 3, 10, 0.0, 0.0},
                                         LedCase{"SupplyBelowDrop", false, 1, 2, 10, -100.0, -0.0100}),
                         CaseName<LedCase>);

// The power is the voltage left over times the current, 10 V x 0 = 0. Taken from the resistor it
// would be infinity times zero, which is not a number.
TEST(OhmsLawModel, LedAtZeroCurrentNeedsAnInfiniteResistor)
{
    const auto r = ohmslaw::LedResistor(12, 2, 0);
    EXPECT_TRUE(std::isinf(r.value) && r.value > 0);
    EXPECT_EQ(r.power, 0);
}

// ---------------------------------------------------------------- resistor chains

struct ChainCase {
    // Totals are in ohms, the current in amps and the drop in volts across one resistor.
    const char* name;
    int count;
    double seriesTotal, seriesCurrent, seriesDrop;
    double parallelTotal;
};
PRINTS_AS_NAME(ChainCase)

class OhmsLawChains : public testing::TestWithParam<ChainCase> {};

// 5 V across 330-ohm resistors.
TEST_P(OhmsLawChains, SeriesAndParallelOfEqualResistors)
{
    const ChainCase& c = GetParam();
    // The array has five places whatever the count; the count says how many of them take part.
    const ohmslaw::Values r = {330, 330, 330, 330, 330};
    const auto s = ohmslaw::SeriesResistors(5, r, c.count);
    EXPECT_NEAR(s.total, c.seriesTotal, 0.0005);
    // The reference gives eight decimals, hence the narrow tolerance: 5 / 660 = 0.00757576.
    EXPECT_NEAR(s.current, c.seriesCurrent, 0.000000005);
    // In series a row holds the resistor's voltage: 5 V shared by two equal resistors is 2.5 V
    // each.
    for (int k = 0; k < c.count; ++k) EXPECT_NEAR(s.perRow[static_cast<size_t>(k)], c.seriesDrop, 0.00005);
    const auto p = ohmslaw::ParallelResistors(5, r, c.count);
    EXPECT_NEAR(p.total, c.parallelTotal, 0.00005);
    // In parallel a row holds the resistor's current, 5 / 330 = 0.0152 A, which does not depend on
    // the count.
    for (int k = 0; k < c.count; ++k) EXPECT_NEAR(p.perRow[static_cast<size_t>(k)], 0.0152, 0.00005);
}

// Reference numbers: worked examples; the parallel 82.5 worked by hand.
INSTANTIATE_TEST_SUITE_P(OhmsLawModel, OhmsLawChains,
                         testing::Values(ChainCase{"TwoResistors", 2, 660, 0.00757576, 2.5, 165},
                                         ChainCase{"ThreeResistors", 3, 990, 0.00505051, 1.6667, 110},
                                         ChainCase{"FourResistors", 4, 1320, 0.00378788, 1.25, 82.5},
                                         ChainCase{"FiveResistors", 5, 1650, 0.00303030, 1.0, 66}),
                         CaseName<ChainCase>);

TEST(OhmsLawModel, TwoResistorDefaultsCurrentsAndPowers)
{
    const ohmslaw::Values r = {330, 330, 1, 1, 1};
    const auto s = ohmslaw::SeriesResistors(5, r, 2);
    // Each series resistor sees 2.5 V: 2.5 x 2.5 / 330 = 0.0189 W. In parallel it sees the full 5
    // V, and 25 / 330 = 0.0758 W.
    EXPECT_NEAR(s.power[0], 0.0189, 0.00005);
    EXPECT_EQ(s.perRow[2], 0) << "rows beyond the count are not computed";
    const auto p = ohmslaw::ParallelResistors(5, r, 2);
    // The supply delivers the current of both branches: 5 / 165 = 0.03030303 A.
    EXPECT_NEAR(p.current, 0.03030303, 0.000000005);
    EXPECT_NEAR(p.power[1], 0.0758, 0.00005);
}

// A row's current comes from the supply and its own resistor, not from the total. That is why the
// neighbours of the shorted row keep 0.0152 A while the total is 0 and the total current infinite.
TEST(OhmsLawModel, ZeroParallelResistorShortsOnlyItsOwnRow)
{
    const auto p = ohmslaw::ParallelResistors(5, {330, 0, 330, 330, 330}, 3);
    EXPECT_EQ(p.total, 0);
    EXPECT_TRUE(std::isinf(p.current));
    EXPECT_TRUE(std::isinf(p.perRow[1]) && std::isinf(p.power[1]));
    EXPECT_NEAR(p.perRow[0], 0.0152, 0.00005);
    EXPECT_NEAR(p.perRow[2], 0.0152, 0.00005);
}

TEST(OhmsLawModel, CombinationRules)
{
    const ohmslaw::Values v = {330, 330, 330, 330, 330};
    EXPECT_NEAR(ohmslaw::ReciprocalSumOf(v, 2), 165, 0.00005);
    EXPECT_NEAR(ohmslaw::ReciprocalSumOf(v, 4), 82.5, 0.00005);
    EXPECT_NEAR(ohmslaw::SumOf(v, 3), 990, 0.00005);
    // 1 / 0 is infinite, and the reciprocal of an infinite sum is 0.
    EXPECT_EQ(ohmslaw::ReciprocalSumOf({330, 0, 1, 1, 1}, 2), 0) << "a zero value makes the total zero";
    // 1/2 - 1/2 leaves a sum of 0, whose reciprocal is infinite. The sign is left open.
    EXPECT_TRUE(std::isinf(ohmslaw::ReciprocalSumOf({2, -2, 1, 1, 1}, 2))) << "cancelling reciprocals";
}

// ---------------------------------------------------------------- attenuators

struct AttenuatorCase {
    const char* name;
    // Decibels, then the impedances in ohms at the input and at the output.
    double db, zin, zout;
    double pi[3];  // R1 (input side), R2 (output side), R3
    // In the same order as the PI values: input side, output side, middle.
    double t[3];
};
PRINTS_AS_NAME(AttenuatorCase)

class OhmsLawAttenuators : public testing::TestWithParam<AttenuatorCase> {};

TEST_P(OhmsLawAttenuators, RowsShowInputSideOutputSideAndMiddle)
{
    // The model works with a larger and a smaller side, and InputSide and OutputSide map them back
    // to the way round the user gave. So 50 to 75 and 75 to 50 at 10 dB give the same resistors
    // with the ends exchanged: 77.11 and 207.43 for the PI pad, 18.08 and 48.63 for the T pad.
    const AttenuatorCase& c = GetParam();
    const auto pi = ohmslaw::PiAttenuator(c.db, c.zin, c.zout);
    EXPECT_NEAR(pi.InputSide(), c.pi[0], 0.005);
    // A negative resistor is returned as it is: 3 dB lies below the 5.7195 dB that 50 to 75 Ohms
    // needs, and the PI output side comes to -160.62.
    EXPECT_NEAR(pi.OutputSide(), c.pi[1], 0.005);
    EXPECT_NEAR(pi.middle, c.pi[2], 0.005);
    const auto t = ohmslaw::TAttenuator(c.db, c.zin, c.zout);
    EXPECT_NEAR(t.InputSide(), c.t[0], 0.005);
    EXPECT_NEAR(t.OutputSide(), c.t[1], 0.005);
    EXPECT_NEAR(t.middle, c.t[2], 0.005);
    // Equal impedances count as the input being the larger.
    EXPECT_EQ(pi.inputLarger, c.zin >= c.zout);
}

// Reference numbers: worked examples.
INSTANTIATE_TEST_SUITE_P(
    OhmsLawModel, OhmsLawAttenuators,
    testing::Values(
        AttenuatorCase{"ThreeDbFiftyToFifty", 3, 50, 50, {292.40, 292.40, 17.61}, {8.55, 8.55, 141.93}},
        AttenuatorCase{"TenDbFiftyToSeventyFive", 10, 50, 75, {77.11, 207.43, 87.14}, {18.08, 48.63, 43.03}},
        AttenuatorCase{"TenDbSeventyFiveToFifty", 10, 75, 50, {207.43, 77.11, 87.14}, {48.63, 18.08, 43.03}},
        AttenuatorCase{
            "ThreeDbFiftyToSeventyFiveGoesNegative", 3, 50, 75, {72.27, -160.62, 21.57}, {-23.35, 51.89, 173.82}},
        AttenuatorCase{"TwentyDbFiftyToFifty", 20, 50, 50, {61.11, 61.11, 247.50}, {40.91, 40.91, 10.10}}),
    CaseName<AttenuatorCase>);

// The least attenuation of a matched pad between unequal impedances, worked by hand from
// 20 log10(sqrt(r) + sqrt(r - 1)), r the larger impedance over the smaller: 35 to 80 Ohms
// gives sqrt(7), 10 log10(7) dB; 255.025 to 10 Ohms gives 5.05 + 4.95 = 10, 20 dB. Just
// below it a resistor of both pads comes out negative, at it and just above none does.
TEST(OhmsLawModel, MinimumAttenuationIsWhereAResistorTurnsNegative)
{
    struct Case {
        double zin, zout, least;
    };
    // Worked for 50 to 75: r = 1.5, so 1.2247 + 0.7071 = 1.9319, which is 5.7195 dB. Equal
    // impedances give r = 1 and a minimum of 0 dB.
    const Case cases[] = {{30, 65, 8.1379}, {35, 80, 8.4510}, {50, 75, 5.7195}, {255.025, 10, 20.0000}, {50, 50, 0}};
    // Comparing a not-a-number with 0 is false, so such a resistor would not count as negative
    // here. The loop below stays off 0 dB, where the resistors have no number.
    const auto anyNegative = [](const ohmslaw::Attenuator& a) {
        return a.largerSide < 0 || a.smallerSide < 0 || a.middle < 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zin << " to " << c.zout);
        const double least = ohmslaw::MinimumAttenuation(c.zin, c.zout);
        EXPECT_NEAR(least, c.least, 0.00005);
        // Compared exactly: exchanging the impedances must lead to the very same ratio of larger
        // to smaller, not to its reciprocal.
        EXPECT_EQ(ohmslaw::MinimumAttenuation(c.zout, c.zin), least) << "either way round";
        // At the minimum itself a PI pad's resistor is open: its sign is the rounding's.
        EXPECT_FALSE(ohmslaw::BelowMinimumAttenuation(least, c.zin, c.zout));
        // For equal impedances the lower step is a negative attenuation, -0.001 dB, which must
        // also turn a resistor negative.
        for (double db : {least - 0.001, least + 0.001}) {
            SCOPED_TRACE(db);
            const bool below = db < least;
            EXPECT_EQ(ohmslaw::BelowMinimumAttenuation(db, c.zin, c.zout), below);
            EXPECT_EQ(anyNegative(ohmslaw::PiAttenuator(db, c.zin, c.zout)), below);
            EXPECT_EQ(anyNegative(ohmslaw::TAttenuator(db, c.zin, c.zout)), below);
        }
    }
    // Exactly at 20 dB the T pad's smaller-side resistor is zero, but for rounding.
    EXPECT_NEAR(ohmslaw::TAttenuator(20, 255.025, 10).smallerSide, 0, 1e-9);
    // No finite minimum to an impedance of zero: nothing is said to lie below it.
    EXPECT_FALSE(ohmslaw::BelowMinimumAttenuation(3, 0, 50));
}

// At 0 dB the ratio of the pad is 1 and the formulas lose their divisor. The PI pad's middle
// closes to 0 and the T pad's opens to infinity, while the sides become undefined.
TEST(OhmsLawModel, ZeroDecibelsGiveNoNumbers)
{
    const auto pi = ohmslaw::PiAttenuator(0, 50, 50);
    EXPECT_TRUE(std::isnan(pi.largerSide) && std::signbit(pi.largerSide));
    EXPECT_TRUE(std::isnan(pi.smallerSide) && std::signbit(pi.smallerSide));
    EXPECT_EQ(pi.middle, 0);
    const auto t = ohmslaw::TAttenuator(0, 50, 50);
    EXPECT_TRUE(std::isinf(t.middle) && t.middle > 0);
    EXPECT_TRUE(std::isnan(t.largerSide) && std::signbit(t.largerSide));
    // No sign is asked for here, unlike the three sides above.
    EXPECT_TRUE(std::isnan(t.smallerSide));
}

// ---------------------------------------------------------------- thermal

TEST(ThermalModel, PowerTimesResistanceAboveAmbient)
{
    // 5 x 3 + 22 = 37, and with 25 instead of 3, 5 x 25 + 22 = 147.
    EXPECT_NEAR(thermal::JunctionTemperature(5, 3, 22), 37.000, 0.0005);
    EXPECT_NEAR(thermal::JunctionTemperature(5, 25, 22), 147.000, 0.0005);
    EXPECT_EQ(thermal::JunctionTemperature(0, 25, 22), 22);
    // Negative power is not refused and puts the junction under the ambient: -1 x 3 + 22 = 19.
    EXPECT_LT(thermal::JunctionTemperature(-1, 3, 22), 22);
}

// ---------------------------------------------------------------- PDN

struct TargetCase {
    const char* name;
    // Both are percentages, of the rail voltage and of the current.
    double ripple, transient;
    double ohms;
};
PRINTS_AS_NAME(TargetCase)

class PdnTarget : public testing::TestWithParam<TargetCase> {};

// 5 V rail, 2 A.
TEST_P(PdnTarget, Impedance)
{
    // The allowed ripple voltage over the current step. Defaults: 5 V x 5 % = 0.25 V over 2 A x 50
    // % = 1 A gives 0.25 Ohms; a 1 % step is 0.02 A and gives 12.5 Ohms.
    EXPECT_NEAR(pdn::TargetImpedance(5, GetParam().ripple, 2, GetParam().transient), GetParam().ohms, 0.00005);
}

// Reference numbers: worked examples.
INSTANTIATE_TEST_SUITE_P(PdnModel, PdnTarget,
                         testing::Values(TargetCase{"Defaults", 5, 50, 0.2500},
                                         TargetCase{"OnePercentTransient", 5, 1, 12.5000},
                                         TargetCase{"NoRipple", 0, 50, 0.0000}),
                         CaseName<TargetCase>);

struct PlaneCase {
    const char* name;
    LengthUnit units;
    // Area and separation are in the row's unit, the area squared; the last number is the
    // dielectric constant.
    double area, separation, er;
    double picofarads;
    // NAN marks a row whose reactance is not checked.
    double ohmsAt1MHz;
};
PRINTS_AS_NAME(PlaneCase)

class PdnPlanes : public testing::TestWithParam<PlaneCase> {};

TEST_P(PdnPlanes, CapacitanceAndReactance)
{
    const PlaneCase& c = GetParam();
    // The geometry is brought to a common unit first, which is why the mils, millimetre and
    // micrometre rows agree: 3225.81 square millimetres are 5 square inches to within the
    // tolerance, and 0.0508 mm are 2 mils. The capacitance is proportional to the dielectric
    // constant: 562.50 x 4.6 = 2587.50.
    const double pf = pdn::PlaneCapacitancePf(c.er, pdn::PlaneGeometry(c.area, c.separation, c.units));
    EXPECT_NEAR(pf, c.picofarads, 0.005);
    // The guard is needed because a comparison with NAN fails whatever the other value is.
    if (!std::isnan(c.ohmsAt1MHz)) {
        // Takes megahertz and picofarads, not base units.
        EXPECT_NEAR(pdn::CapacitiveReactance(1, pf), c.ohmsAt1MHz, 0.00005);
    }
}

// Reference numbers: worked examples.
INSTANTIATE_TEST_SUITE_P(
    PdnModel, PdnPlanes,
    testing::Values(PlaneCase{"FiveSquareInchesTwoMils", LengthUnit::Mils, 5, 2, 4.6, 2587.50, 61.5092},
                    PlaneCase{"DielectricOne", LengthUnit::Mils, 5, 2, 1, 562.50, 282.9424},
                    PlaneCase{"SquareMillimetres", LengthUnit::Millimetres, 3225.81, 0.0508, 4.6, 2587.50, NAN},
                    PlaneCase{"SquareMicrometres", LengthUnit::Micrometres, 3225810000, 50.8, 4.6, 2587.50, NAN}),
    CaseName<PlaneCase>);

TEST(PdnModel, ReactanceFallsWithFrequencyAndVanishesForTouchingPlanes)
{
    const double pf = pdn::PlaneCapacitancePf(4.6, pdn::PlaneGeometry(5, 2, LengthUnit::Mils));
    // A hundred times the frequency gives a hundredth of the 61.5092 Ohms at 1 MHz.
    EXPECT_NEAR(pdn::CapacitiveReactance(100, pf), 0.6151, 0.00005);
    // Zero separation makes the capacitance infinite, and one over infinity is exactly 0, so the
    // comparison needs no tolerance.
    const double touching = pdn::PlaneCapacitancePf(4.6, pdn::PlaneGeometry(5, 0, LengthUnit::Mils));
    EXPECT_TRUE(std::isinf(touching));
    EXPECT_EQ(pdn::CapacitiveReactance(1, touching), 0);
}

// ---------------------------------------------------------------- PPM and crystal load

TEST(PpmXtalModel, DefaultsBothWays)
{
    // 50 MHz x 25 / 1,000,000 = 1250 Hz, added to and taken from the centre.
    const auto t = ppmxtal::PpmToHertz(50000000, 25);
    EXPECT_NEAR(t.variation, 1250.00, 0.005);
    EXPECT_NEAR(t.maximum, 50001250.00, 0.005);
    EXPECT_NEAR(t.minimum, 49998750.00, 0.005);
    // The centre comes first, then the maximum: 1 Hz in 32000 Hz is 31.25 ppm. The difference
    // keeps its sign, so 31999 gives a negative ppm.
    const auto d = ppmxtal::HertzToPpm(32000, 32001);
    EXPECT_NEAR(d.variation, 1.00, 0.005);
    EXPECT_NEAR(d.ppm, 31.25, 0.005);
    const auto below = ppmxtal::HertzToPpm(32000, 31999);
    EXPECT_LT(below.ppm, 0) << "a maximum below the centre";
}

struct LoadCase {
    const char* name;
    double load, stray, c1, c2;
    // The load that the two capacitors give, and the capacitor value suggested for a wanted load.
    double basedOn, ruleOfThumb;
};
PRINTS_AS_NAME(LoadCase)

class PpmXtalLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(PpmXtalLoad, CapacitorsAndRuleOfThumb)
{
    const LoadCase& c = GetParam();
    // The capacitors act in series with the stray capacitance added: 14 x 14 / 28 + 3 = 10, and 14
    // x 22 / 36 + 3 = 11.56.
    EXPECT_NEAR(ppmxtal::LoadOfCapacitors(c.c1, c.c2, c.stray), c.basedOn, 0.005);
    // Twice the load less the stray: 2 x (10 - 3) = 14. A load below the stray is not clamped: 2 x
    // (2 - 3) = -2.
    EXPECT_NEAR(ppmxtal::RuleOfThumb(c.load, c.stray), c.ruleOfThumb, 0.005);
}

// Reference numbers: worked examples; the load below the stray capacitance worked by hand.
INSTANTIATE_TEST_SUITE_P(PpmXtalModel, PpmXtalLoad,
                         testing::Values(LoadCase{"Defaults", 10, 3, 14, 14, 10.00, 14.00},
                                         LoadCase{"UnequalCapacitors", 10, 3, 14, 22, 11.56, 14.00},
                                         LoadCase{"LoadBelowStray", 2, 3, 14, 14, 10.00, -2.00}),
                         CaseName<LoadCase>);

// ---------------------------------------------------------------- reactance

struct ReactanceCase {
    const char* name;
    double frequency;
    // An index, not a factor: 0 GHz, 1 MHz, 2 kHz, 3 Hz. Here the largest unit comes first.
    int frequencyUnit;
    double capacitance;
    // 0 microfarads, 1 nanofarads, 2 picofarads.
    int capacitanceUnit;
    double inductance;
    // 0 millihenries, 1 microhenries, 2 nanohenries.
    int inductanceUnit;
    double xc, xl, f0;
};
PRINTS_AS_NAME(ReactanceCase)

class ReactanceResults : public testing::TestWithParam<ReactanceCase> {};

TEST_P(ReactanceResults, XcXlAndResonance)
{
    const ReactanceCase& c = GetParam();
    // The three formulas below work in hertz, farads and henries, so the unit index has to be
    // resolved first.
    const double f = reactance::Hertz(c.frequency, c.frequencyUnit);
    const double farads = reactance::Farads(c.capacitance, c.capacitanceUnit);
    const double henries = reactance::Henries(c.inductance, c.inductanceUnit);
    // Each reference is the given digits scaled by powers of ten.
    EXPECT_NEAR(reactance::CapacitiveReactance(f, farads), c.xc, std::abs(c.xc) * 1e-9 + 0.00005);
    // The fixed part covers small results given to four decimals, the relative part large ones
    // such as 6283.1800, where the scaled digits differ by floating-point rounding.
    EXPECT_NEAR(reactance::InductiveReactance(f, henries), c.xl, std::abs(c.xl) * 1e-9 + 0.00005);
    // The resonance references are the default's digits scaled by the units: 1e-8 of the value.
    EXPECT_NEAR(reactance::ResonantFrequency(farads, henries), c.f0, std::abs(c.f0) * 1e-8);
}

// Reference numbers: worked example; the other rows are the same circuit in other units, worked
// by hand. 2 pi as 6.28318: Xl at 1 MHz and 1 mH is 6283.1800, not 6283.1853.
INSTANTIATE_TEST_SUITE_P(ReactanceModel, ReactanceResults,
                         testing::Values(ReactanceCase{"OneMegahertzMicrofaradMillihenry", 1, 1, 1, 0, 1, 0, 0.1592,
                                                       6283.1800, 5032.9255},
                                         ReactanceCase{"OneHertz", 1, 3, 1, 0, 1, 0, 159155.0775, 0.0063, 5032.9255},
                                         ReactanceCase{"OneGigahertzPicofaradNanohenry", 1, 0, 1, 2, 1, 2, 159.1550775,
                                                       6.28318, 5032.9255e6},
                                         ReactanceCase{"OneKilohertzNanofaradMicrohenry", 1, 2, 1, 1, 1, 1, 159155.0775,
                                                       0.0063, 5032.9255e3}),
                         CaseName<ReactanceCase>);

// Nothing is refused in the model: a zero frequency or capacitance ends in a division by zero, and
// a negative capacitance in the square root of a negative number. The sign bit of that
// not-a-number is checked too, because the panel shows it as "-NAN".
TEST(ReactanceModel, ZeroAndNegativeInputs)
{
    EXPECT_TRUE(std::isinf(reactance::CapacitiveReactance(0, 1e-6)));
    EXPECT_TRUE(std::isinf(reactance::ResonantFrequency(0, 1e-3)));
    const double f0 = reactance::ResonantFrequency(-1e-6, 1e-3);
    EXPECT_TRUE(std::isnan(f0));
    EXPECT_TRUE(std::signbit(f0));
}

}  // namespace
