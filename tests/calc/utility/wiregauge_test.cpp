// Gauge data, currents, voltage drop and the reference charts of the mechanical panel.
#include <QByteArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "calc/utility/wiregauge.h"

namespace {

using namespace wiregauge;

// One expected row for the parameterized suite. The resistance strings serve twice: compared
// character for character, then parsed into the expected numbers, so "0.10" must keep its trailing
// zero as text yet equal 0.1 as a value.
struct GaugeCase {
    const char* name;
    // Index handed to GaugeAt, not the gauge number: gauge "22" sits at row 25 because 4/0, 3/0,
    // 2/0 and 1/0 take rows 0 to 3.
    int row;
    double inches, mm;
    const char *ohmsFeet, *ohmsKm, *chassis, *chassisMetric;
    double powerAmps;  // to the three decimals shown
};

class WireGauges : public testing::TestWithParam<GaugeCase> {};

TEST_P(WireGauges, RowReadsAsWritten)
{
    // Runs once per GaugeCase; the diameters are checked first because the same stored values feed
    // the amps checks at the end.
    const GaugeCase c = GetParam();
    const Gauge& g = GaugeAt(c.row);
    EXPECT_STREQ(g.name, c.name);
    EXPECT_DOUBLE_EQ(g.inches, c.inches);
    EXPECT_DOUBLE_EQ(g.millimetres, c.mm);
    EXPECT_STREQ(g.ohmsPer1000FeetText, c.ohmsFeet);
    EXPECT_STREQ(g.ohmsPerKmText, c.ohmsKm);
    EXPECT_DOUBLE_EQ(g.ohmsPer1000Feet, QByteArray(c.ohmsFeet).toDouble());
    EXPECT_DOUBLE_EQ(g.ohmsPerKm, QByteArray(c.ohmsKm).toDouble());
    EXPECT_STREQ(g.chassisAmpsText, c.chassis);
    EXPECT_STREQ(g.chassisAmpsMetricText, c.chassisMetric);
    // The function takes the diameter in mils, hence the factor 1000. The expected amps fit the
    // diameter squared over 700: gauge 4/0 is 460 mils, and 460 * 460 / 700 = 302.286. The
    // tolerance is half a unit of the third decimal.
    EXPECT_NEAR(PowerTransmissionAmps(g.inches * 1000), c.powerAmps, 0.0005);
    // The metric diameter has to lead to the same amps: 11.684 / 25.4 * 1000 is again 460 mils.
    EXPECT_NEAR(PowerTransmissionAmps(g.millimetres / 25.4 * 1000), c.powerAmps, 0.0005);
}

// Gauge columns: the published gauge table; the power-transmission amps: worked examples where
// there are any, the other rows worked by hand.
INSTANTIATE_TEST_SUITE_P(
    WireGauge, WireGauges,
    testing::Values(GaugeCase{"4/0", 0, 0.46, 11.684, "0.05", "0.16072", "380", "380", 302.286},
                    GaugeCase{"1/0", 3, 0.3249, 8.25246, "0.10", "0.322424", "245", "245", 150.800},
                    GaugeCase{"22", 25, 0.0253, 0.64262, "16.14", "52.9392", "7", "7", 0.914},
                    GaugeCase{"23", 26, 0.0226, 0.57404, "20.36", "66.7808", "4.7", "4.7", 0.730},
                    GaugeCase{"30", 33, 0.01, 0.254, "103.20", "338.496", "0.86", "0.89", 0.143},
                    GaugeCase{"34", 37, 0.0063, 0.16002, "260.9", "855.752", "0.33", "0.33", 0.057},
                    GaugeCase{"36", 39, 0.005, 0.127, "414.80", "1360", "0.21", "0.21", 0.036},
                    GaugeCase{"40", 43, 0.0031, 0.07874, "1049.00", "3440", "0.09", "0.09", 0.014}),
    [](const auto& c) {
        // GoogleTest accepts only letters, digits and underscores in a parameterized test's name,
        // so the slash has to go: "4/0" becomes "Gauge4_0". Names must also stay unique within the
        // suite.
        std::string n = c.param.name;
        std::replace(n.begin(), n.end(), '/', '_');
        return "Gauge" + n;
    });

// Reference numbers: the published gauge table.
// Every row of the gauge list, in list order: gauge, diameter in inches and millimetres,
// ohms per 1000 feet and per km, chassis amps in imperial and metric units.
const char* const kGaugeTable[][7] = {
    {"4/0", "0.46", "11.684", "0.05", "0.16072", "380", "380"},
    {"3/0", "0.4096", "10.40384", "0.06", "0.202704", "328", "328"},
    {"2/0", "0.3648", "9.26592", "0.08", "0.255512", "283", "283"},
    {"1/0", "0.3249", "8.25246", "0.10", "0.322424", "245", "245"},
    {"1", "0.2893", "7.34822", "0.12", "0.406392", "211", "211"},
    {"2", "0.2576", "6.54304", "0.16", "0.512664", "181", "181"},
    {"3", "0.2294", "5.82676", "0.20", "0.64616", "158", "158"},
    {"4", "0.2043", "5.18922", "0.25", "0.81508", "135", "135"},
    {"5", "0.1819", "4.62026", "0.31", "1.027624", "118", "118"},
    {"6", "0.162", "4.1148", "0.40", "1.295928", "101", "101"},
    {"7", "0.1443", "3.66522", "0.50", "1.634096", "89", "89"},
    {"8", "0.1285", "3.2639", "0.63", "2.060496", "73", "73"},
    {"9", "0.1144", "2.90576", "0.79", "2.598088", "64", "64"},
    {"10", "0.1019", "2.58826", "1.00", "3.276392", "55", "55"},
    {"11", "0.0907", "2.30378", "1.26", "4.1328", "47", "47"},
    {"12", "0.0808", "2.05232", "1.59", "5.20864", "41", "41"},
    {"13", "0.072", "1.8288", "2.00", "6.56984", "35", "35"},
    {"14", "0.0641", "1.62814", "2.53", "8.282", "32", "32"},
    {"15", "0.0571", "1.45034", "3.18", "10.44352", "28", "28"},
    {"16", "0.0508", "1.29032", "4.02", "13.17248", "22", "22"},
    {"17", "0.0453", "1.15062", "5.06", "16.60992", "19", "19"},
    {"18", "0.0403", "1.02362", "6.39", "20.9428", "16", "16"},
    {"19", "0.0359", "0.91186", "8.05", "26.40728", "14", "14"},
    {"20", "0.032", "0.8128", "10.15", "33.292", "11", "11"},
    {"21", "0.0285", "0.7239", "12.80", "41.984", "9", "9"},
    {"22", "0.0253", "0.64262", "16.14", "52.9392", "7", "7"},
    {"23", "0.0226", "0.57404", "20.36", "66.7808", "4.7", "4.7"},
    {"24", "0.0201", "0.51054", "25.67", "84.1976", "3.5", "3.5"},
    {"25", "0.0179", "0.45466", "32.37", "106.1736", "2.7", "2.7"},
    {"26", "0.0159", "0.40386", "40.81", "133.8568", "2.2", "2.2"},
    {"27", "0.0142", "0.36068", "51.47", "168.8216", "1.7", "1.7"},
    {"28", "0.0126", "0.32004", "64.90", "212.872", "1.4", "1.4"},
    {"29", "0.0113", "0.28702", "81.83", "268.4024", "1.2", "1.2"},
    {"30", "0.01", "0.254", "103.20", "338.496", "0.86", "0.89"},
    {"31", "0.0089", "0.22606", "130.10", "426.728", "0.7", "0.7"},
    {"32", "0.008", "0.2032", "164.10", "538.248", "0.53", "0.53"},
    {"33", "0.0071", "0.18034", "206.90", "678.632", "0.43", "0.43"},
    {"34", "0.0063", "0.16002", "260.9", "855.752", "0.33", "0.33"},
    {"35", "0.0056", "0.14224", "329.00", "1079.12", "0.27", "0.27"},
    {"36", "0.005", "0.127", "414.80", "1360", "0.21", "0.21"},
    {"37", "0.0045", "0.1143", "523.10", "1715", "0.17", "0.17"},
    {"38", "0.004", "0.1016", "659.60", "2163", "0.13", "0.13"},
    {"39", "0.0035", "0.0889", "831.80", "2728", "0.11", "0.11"},
    {"40", "0.0031", "0.07874", "1049.00", "3440", "0.09", "0.09"},
};

TEST(WireGauge, EveryRowAsTabulated)
{
    // This has to be an ASSERT, which leaves the test on failure: the loop runs to GaugeCount and
    // would read past the end of kGaugeTable if the gauge list were longer.
    ASSERT_EQ(std::size(kGaugeTable), static_cast<size_t>(GaugeCount));
    for (int i = 0; i < GaugeCount; ++i) {
        const auto& row = kGaugeTable[i];
        // Adds the gauge name to each failure message inside the loop, since the checks themselves
        // don't show which row they belong to.
        SCOPED_TRACE(row[0]);
        const Gauge& g = GaugeAt(i);
        EXPECT_STREQ(g.name, row[0]);
        // Compared exactly, without tolerance. The stored value must be the very double that the
        // decimal text parses to; millimetres computed from inches at run time could differ in the
        // last bit and fail here.
        EXPECT_EQ(g.inches, QByteArray(row[1]).toDouble());
        EXPECT_EQ(g.millimetres, QByteArray(row[2]).toDouble());
        EXPECT_STREQ(g.ohmsPer1000FeetText, row[3]);
        EXPECT_EQ(g.ohmsPer1000Feet, QByteArray(row[3]).toDouble());
        EXPECT_STREQ(g.ohmsPerKmText, row[4]);
        EXPECT_EQ(g.ohmsPerKm, QByteArray(row[4]).toDouble());
        EXPECT_STREQ(g.chassisAmpsText, row[5]);
        // The metric chassis amps are a column of their own and can't be replaced by the imperial
        // one: gauge 30 reads "0.86" in one and "0.89" in the other.
        EXPECT_STREQ(g.chassisAmpsMetricText, row[6]);
    }
}

TEST(WireGauge, ListOrderAndOutOfRangeIndex)
{
    // Four zero gauges come first, so from gauge 1 on the index is the gauge number plus 3: gauge
    // 1 is at 4 and gauge 40 at 43, the last row.
    EXPECT_STREQ(GaugeAt(4).name, "1");
    EXPECT_STREQ(GaugeAt(GaugeCount - 1).name, "40");
    // An index outside the list, one step below or one step past the end, falls back to row 0 and
    // still yields a usable gauge.
    EXPECT_STREQ(GaugeAt(-1).name, "4/0");
    EXPECT_STREQ(GaugeAt(GaugeCount).name, "4/0");
}

TEST(WireGauge, VoltageDropOfOneConductor)
{
    // Resistances: the published gauge table; drops: worked examples, the rest worked by hand.
    const struct {
        // The expected drop is amps * ohms * length / 1000, as the resistance is per 1000 units of
        // length: 5 * 1049 * 10 / 1000 = 52.45. The same formula serves feet with ohms per 1000
        // feet and metres with ohms per km.
        double amps, ohms, length, volts, tolerance;
    } cases[] = {
        {5, 0.05, 10, 0.0025, 0.00005}, {5, 0.16072, 10, 0.0080, 0.00005}, {5, 1049.00, 10, 52.45, 0.00005},
        {5, 3440, 10, 172.0, 0.00005},  {0, 0.05, 10, 0.0, 0.00005},       {-5, 0.05, 10, -0.0025, 0.00005},
        {5, 0, 10, 0.0, 0.0},
    };
    // A negative current keeps its sign in the drop, and the zero-ohm row has tolerance 0, so it
    // must give exactly 0. The resistance is printed on failure to tell the rows apart.
    for (const auto& c : cases) EXPECT_NEAR(VoltageDrop(c.amps, c.ohms, c.length), c.volts, c.tolerance) << c.ohms;
}

TEST(WireGauge, DrillChartRows)
{
    const auto& lines = DrillChartLines();
    // Number drills 97 down to 1 fill indexes 0 to 96 and letters A to Z fill 97 to 122, which
    // makes 123. The size is asserted first because fixed indexes are read below.
    ASSERT_EQ(lines.size(), 123u);
    EXPECT_EQ(lines.front(), "97\t0.0059\t0.14986");
    EXPECT_EQ(lines[96], "1\t0.228\t5.791");
    EXPECT_EQ(lines[97], "A\t0.234\t5.944");
    EXPECT_EQ(lines.back(), "Z\t0.413\t10.49");
    // These rows are looked up by their whole text, tabs included, so their position is left open.
    // Decimals vary between rows ("0.1905" but "0.343"), which means a uniform number format would
    // not reproduce the chart.
    for (const char* row : {"93\t0.0075\t0.1905", "87\t0.0100\t0.2540", "80\t0.0135\t0.343", "74\t0.0225\t0.572",
                            "W\t0.386\t9.804", "60\t0.040\t1.016"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << row;
}

TEST(WireGauge, UnifiedThreadDiameters)
{
    // The first three rows: worked examples; the 64-thread rows have no published numbers.
    const struct {
        const char* name;
        double major, tpi;
        // Thread class: 2 stands for 2A and 3 for 3A. In the 2A rows an allowance comes off the
        // maximum diameters, 0.2500 to 0.2489 for 1/4-20; in the 3A rows the maximum equals the
        // basic size.
        int cls;
        // Filled by position, so the numbers depend on the order of the members in
        // ThreadDiameters.
        ThreadDiameters d;
    } cases[] = {
        {"0-80 2A", 0.06, 80, 2, {0.0600, 0.0595, 0.0563, 0.0519, 0.0514, 0.0496, 0.0442}},
        {"0-80 3A", 0.06, 80, 3, {0.0600, 0.0600, 0.0568, 0.0519, 0.0519, 0.0506, 0.0447}},
        {"1/4-20 2A", 0.25, 20, 2, {0.2500, 0.2489, 0.2408, 0.2175, 0.2164, 0.2127, 0.1876}},
        // 64 threads: the major tolerance is exactly 0.00375", which rounds up to 0.0038.
        {"1-64 2A", 0.073, 64, 2, {0.0730, 0.0724, 0.0686, 0.0629, 0.0623, 0.0603, 0.0532}},
        {"2-64 3A", 0.086, 64, 3, {0.0860, 0.0860, 0.0822, 0.0759, 0.0759, 0.0744, 0.0668}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ThreadDiameters d = UnifiedThread(c.major, c.tpi, c.cls);
        EXPECT_NEAR(d.majorBasic, c.d.majorBasic, 0.00005);
        EXPECT_NEAR(d.majorMax, c.d.majorMax, 0.00005);
        // The 64-thread rows test the rounding of the tolerance here: 0.0860 - 0.0038 = 0.0822,
        // while an unrounded 0.00375 would give 0.08225, at the very edge of what is accepted.
        EXPECT_NEAR(d.majorMin, c.d.majorMin, 0.00005);
        EXPECT_NEAR(d.pitchBasic, c.d.pitchBasic, 0.00005);
        EXPECT_NEAR(d.pitchMax, c.d.pitchMax, 0.00005);
        EXPECT_NEAR(d.pitchMin, c.d.pitchMin, 0.00005);
        EXPECT_NEAR(d.minorMax, c.d.minorMax, 0.00005);
    }
}

TEST(WireGauge, ScrewChartsHoldEverySizeInOrder)
{
    const auto& imperial = ImperialScrewChartLines();
    ASSERT_EQ(imperial.size(), 50u);
    // Calling rfind with position 0 can match only at the start, so a result of 0 means the line
    // begins with this text.
    EXPECT_EQ(imperial[0].rfind("0-80", 0), 0u);
    EXPECT_NE(imperial[0].find("2A"), std::string::npos);
    EXPECT_NE(imperial[1].find("3A"), std::string::npos);
    // These are the seven diameters of the 0-80 2A case in UnifiedThreadDiameters, printed with
    // four decimals and two spaces between them; a change to the spacing breaks this check.
    EXPECT_NE(imperial[0].find("0.0600  0.0595  0.0563  0.0519  0.0514  0.0496  0.0442"), std::string::npos);
    EXPECT_EQ(imperial[49].rfind("7/16-20", 0), 0u);

    const auto& metric = MetricScrewChartLines();
    ASSERT_EQ(metric.size(), 18u);
    EXPECT_EQ(metric[0].rfind("M1.6", 0), 0u);
    EXPECT_NE(metric[2].find("2.0mm"), std::string::npos);
    // 2.0 mm is 0.0787 inches, and the expected text has the digits cut after the third decimal;
    // rounding would print 0.079 and not match.
    EXPECT_NE(metric[2].find("0.078\""), std::string::npos);
    EXPECT_NE(metric[14].find("0.708\""), std::string::npos);
    EXPECT_EQ(metric[17].rfind("M22", 0), 0u);
}

}  // namespace
