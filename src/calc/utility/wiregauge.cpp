#include "calc/utility/wiregauge.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace wiregauge {

namespace {

// Each figure is written once and kept both as a number and as its text.
#define GAUGE(name, in, mm, ft, km, amps)            \
    {                                                \
        name, in, mm, ft, #ft, km, #km, #amps, #amps \
    }

const std::array<Gauge, GaugeCount> kGauges = {{
    GAUGE("4/0", 0.46, 11.684, 0.05, 0.16072, 380),
    GAUGE("3/0", 0.4096, 10.40384, 0.06, 0.202704, 328),
    GAUGE("2/0", 0.3648, 9.26592, 0.08, 0.255512, 283),
    GAUGE("1/0", 0.3249, 8.25246, 0.10, 0.322424, 245),
    GAUGE("1", 0.2893, 7.34822, 0.12, 0.406392, 211),
    GAUGE("2", 0.2576, 6.54304, 0.16, 0.512664, 181),
    GAUGE("3", 0.2294, 5.82676, 0.20, 0.64616, 158),
    GAUGE("4", 0.2043, 5.18922, 0.25, 0.81508, 135),
    GAUGE("5", 0.1819, 4.62026, 0.31, 1.027624, 118),
    GAUGE("6", 0.162, 4.1148, 0.40, 1.295928, 101),
    GAUGE("7", 0.1443, 3.66522, 0.50, 1.634096, 89),
    GAUGE("8", 0.1285, 3.2639, 0.63, 2.060496, 73),
    GAUGE("9", 0.1144, 2.90576, 0.79, 2.598088, 64),
    GAUGE("10", 0.1019, 2.58826, 1.00, 3.276392, 55),
    GAUGE("11", 0.0907, 2.30378, 1.26, 4.1328, 47),
    GAUGE("12", 0.0808, 2.05232, 1.59, 5.20864, 41),
    GAUGE("13", 0.072, 1.8288, 2.00, 6.56984, 35),
    GAUGE("14", 0.0641, 1.62814, 2.53, 8.282, 32),
    GAUGE("15", 0.0571, 1.45034, 3.18, 10.44352, 28),
    GAUGE("16", 0.0508, 1.29032, 4.02, 13.17248, 22),
    GAUGE("17", 0.0453, 1.15062, 5.06, 16.60992, 19),
    GAUGE("18", 0.0403, 1.02362, 6.39, 20.9428, 16),
    GAUGE("19", 0.0359, 0.91186, 8.05, 26.40728, 14),
    GAUGE("20", 0.032, 0.8128, 10.15, 33.292, 11),
    GAUGE("21", 0.0285, 0.7239, 12.80, 41.984, 9),
    GAUGE("22", 0.0253, 0.64262, 16.14, 52.9392, 7),
    GAUGE("23", 0.0226, 0.57404, 20.36, 66.7808, 4.7),
    GAUGE("24", 0.0201, 0.51054, 25.67, 84.1976, 3.5),
    GAUGE("25", 0.0179, 0.45466, 32.37, 106.1736, 2.7),
    GAUGE("26", 0.0159, 0.40386, 40.81, 133.8568, 2.2),
    GAUGE("27", 0.0142, 0.36068, 51.47, 168.8216, 1.7),
    GAUGE("28", 0.0126, 0.32004, 64.90, 212.872, 1.4),
    GAUGE("29", 0.0113, 0.28702, 81.83, 268.4024, 1.2),
    {"30", 0.01, 0.254, 103.20, "103.20", 338.496, "338.496", "0.86", "0.89"},
    GAUGE("31", 0.0089, 0.22606, 130.10, 426.728, 0.7),
    GAUGE("32", 0.008, 0.2032, 164.10, 538.248, 0.53),
    GAUGE("33", 0.0071, 0.18034, 206.90, 678.632, 0.43),
    GAUGE("34", 0.0063, 0.16002, 260.9, 855.752, 0.33),
    GAUGE("35", 0.0056, 0.14224, 329.00, 1079.12, 0.27),
    GAUGE("36", 0.005, 0.127, 414.80, 1360, 0.21),
    GAUGE("37", 0.0045, 0.1143, 523.10, 1715, 0.17),
    GAUGE("38", 0.004, 0.1016, 659.60, 2163, 0.13),
    GAUGE("39", 0.0035, 0.0889, 831.80, 2728, 0.11),
    GAUGE("40", 0.0031, 0.07874, 1049.00, 3440, 0.09),
}};

#undef GAUGE

// Drill diameters in ten-thousandths of an inch, drill 97 first, then A to Z.
constexpr int kNumberDrills[97] = {
    2280, 2210, 2130, 2090, 2055, 2040, 2010, 1990, 1960, 1935,  // 1-10
    1910, 1890, 1850, 1820, 1800, 1770, 1730, 1695, 1660, 1610,  // 11-20
    1590, 1570, 1540, 1520, 1495, 1470, 1440, 1405, 1360, 1285,  // 21-30
    1200, 1160, 1130, 1110, 1100, 1065, 1040, 1015, 995,  980,   // 31-40
    960,  935,  890,  860,  820,  810,  785,  760,  730,  700,   // 41-50
    670,  635,  595,  550,  520,  465,  430,  420,  410,  400,   // 51-60
    390,  380,  370,  360,  350,  330,  320,  310,  292,  280,   // 61-70
    260,  250,  240,  225,  210,  200,  180,  160,  145,  135,   // 71-80
    130,  125,  120,  115,  110,  105,  100,  95,   91,   87,    // 81-90
    83,   79,   75,   71,   67,   63,   59,                      // 91-97
};
constexpr int kLetterDrills[26] = {
    2340, 2380, 2420, 2460, 2500, 2570, 2610, 2660, 2720, 2770, 2810, 2900, 2950,  // A-M
    3020, 3160, 3230, 3320, 3390, 3480, 3580, 3680, 3770, 3860, 3970, 4040, 4130,  // N-Z
};

// A count of units of 10^-scale written as a decimal text with the given decimals
// (fewer than scale: rounded half up), trailing zeros dropped down to keepDecimals.
std::string Decimal(long long units, int scale, int decimals, int keepDecimals)
{
    long long divisor = 1;
    for (int i = decimals; i < scale; ++i) divisor *= 10;
    long long v = (units + divisor / 2) / divisor;
    long long whole = 1;
    for (int i = 0; i < decimals; ++i) whole *= 10;
    std::string frac = std::to_string(v % whole);
    frac.insert(0, static_cast<size_t>(decimals) - frac.size(), '0');
    while (static_cast<int>(frac.size()) > keepDecimals && frac.back() == '0') frac.pop_back();
    std::string out = std::to_string(v / whole);
    if (!frac.empty()) out += "." + frac;
    return out;
}

// The drill's inch figure as the series writes it: the smallest drills to a ten-thousandth
// always, the others with the digits they have.
std::string DrillInches(int tenThousandths, bool smallDrill)
{
    return Decimal(tenThousandths, 4, 4, smallDrill ? 4 : 3);
}

// Millimetres worked out in decimal (inch x 25.4 is exact in hundred-thousandths of a mm),
// so 0.0225" gives 0.572 where a binary product would round down.
std::string DrillLine(const std::string& name, int tenThousandths, int mmDecimals, bool exact, bool smallDrill)
{
    const long long mm = static_cast<long long>(tenThousandths) * 254;  // units of 0.00001 mm
    const std::string millimetres = exact ? Decimal(mm, 5, 5, 0) : Decimal(mm, 5, mmDecimals, mmDecimals);
    return name + "\t" + DrillInches(tenThousandths, smallDrill) + "\t" + millimetres;
}

double Round4(double x) { return std::round(x * 10000.0) / 10000.0; }

std::string Fixed4(double x)
{
    char buf[32];
    // Values are small positive inches; the digits are built by hand so no locale enters.
    const long long v = std::llround(x * 10000.0);
    std::snprintf(buf, sizeof buf, "%lld.%04lld", v / 10000, v % 10000);
    return buf;
}

std::string Padded(std::string s, size_t width)
{
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

}  // namespace

const Gauge& GaugeAt(int index)
{
    if (index < 0 || index >= GaugeCount) index = 0;
    return kGauges[static_cast<size_t>(index)];
}

double PowerTransmissionAmps(double diameterMils) { return diameterMils * diameterMils / 700.0; }

// Left to right in this order: grouping the division first rounds the fourth decimal the
// other way now and then (4/0, 3.5 A, 14 feet: 0.0024 against 0.0025).
double VoltageDrop(double amps, double ohmsPer1000, double length) { return amps * ohmsPer1000 / 1000.0 * length; }

const std::vector<std::string>& DrillChartLines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (int drill = 97; drill >= 1; --drill) {
            const int size = kNumberDrills[drill - 1];
            const std::string name = std::to_string(drill);
            if (drill >= 89) {
                out.push_back(DrillLine(name, size, 5, true, true));
            } else if (drill >= 81) {
                out.push_back(DrillLine(name, size, 4, false, true));
            } else {
                out.push_back(DrillLine(name, size, 3, false, drill == 80));
            }
        }
        for (int i = 0; i < 26; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            out.push_back(DrillLine(name, kLetterDrills[i], i >= 23 ? 2 : 3, false, false));
        }
        return out;
    }();
    return lines;
}

ThreadDiameters UnifiedThread(double major, double tpi, int classNumber)
{
    const double pitch = 1.0 / tpi;
    // The cube root of the pitch squared, taken as one over the cube root of the (whole) threads
    // per inch squared: that is exact where it should be (64 threads give 1/16), so a tolerance
    // that is exactly a half, such as 0.00375", rounds up as the standard's does.
    const double pitchTerm = 1.0 / std::cbrt(tpi * tpi);
    // Tolerances and the allowance are taken to a ten-thousandth, as the standard tabulates them;
    // the length of engagement is the basic major diameter.
    const double pitchToleranceSum = 0.0015 * std::cbrt(major) + 0.0015 * std::sqrt(major) + 0.015 * pitchTerm;
    const double pitchTolerance2A = Round4(pitchToleranceSum);
    const double pitchTolerance = classNumber == 3 ? Round4(0.75 * pitchToleranceSum) : pitchTolerance2A;
    const double allowance = classNumber == 3 ? 0.0 : Round4(0.300 * pitchTolerance2A);
    const double majorTolerance = Round4(0.060 * pitchTerm);
    const double pitchBasic = major - 0.649519 * pitch;
    ThreadDiameters d{};
    d.majorBasic = Round4(major);
    d.majorMax = Round4(major - allowance);
    d.majorMin = Round4(major - allowance - majorTolerance);
    d.pitchBasic = Round4(pitchBasic);
    d.pitchMax = Round4(pitchBasic - allowance);
    d.pitchMin = Round4(pitchBasic - allowance - pitchTolerance);
    d.minorMax = Round4(pitchBasic - allowance - 0.577350 * pitch);
    return d;
}

const std::vector<std::string>& ImperialScrewChartLines()
{
    struct Size {
        const char* name;
        double major;
        double tpi;
    };
    static const Size sizes[] = {
        {"0-80", 0.0600, 80},    {"1-64", 0.0730, 64},   {"1-72", 0.0730, 72},   {"2-56", 0.0860, 56},
        {"2-64", 0.0860, 64},    {"3-48", 0.0990, 48},   {"3-56", 0.0990, 56},   {"4-40", 0.1120, 40},
        {"4-48", 0.1120, 48},    {"5-40", 0.1250, 40},   {"5-44", 0.1250, 44},   {"6-32", 0.1380, 32},
        {"6-40", 0.1380, 40},    {"8-32", 0.1640, 32},   {"8-36", 0.1640, 36},   {"10-24", 0.1900, 24},
        {"10-32", 0.1900, 32},   {"1/4-20", 0.2500, 20}, {"1/4-28", 0.2500, 28}, {"5/16-18", 0.3125, 18},
        {"5/16-24", 0.3125, 24}, {"3/8-16", 0.3750, 16}, {"3/8-24", 0.3750, 24}, {"7/16-14", 0.4375, 14},
        {"7/16-20", 0.4375, 20},
    };
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (const Size& s : sizes) {
            for (int cls : {2, 3}) {
                const ThreadDiameters d = UnifiedThread(s.major, s.tpi, cls);
                std::string line = Padded(s.name, 9) + Padded(cls == 2 ? "2A" : "3A", 5);
                for (double v : {d.majorBasic, d.majorMax, d.majorMin, d.pitchBasic, d.pitchMax, d.pitchMin})
                    line += Fixed4(v) + "  ";
                line += Fixed4(d.minorMax);
                out.push_back(line);
            }
        }
        return out;
    }();
    return lines;
}

const std::vector<std::string>& MetricScrewChartLines()
{
    static const std::vector<std::string> lines = [] {
        static const char* const rows[][3] = {
            {"M1.6", "1.6mm", "0.063"}, {"M1.8", "1.8mm", "0.071"}, {"M2.0", "2.0mm", "0.078"},
            {"M3.0", "3.0mm", "0.118"}, {"M3.5", "3.5mm", "0.138"}, {"M4.0", "4.0mm", "0.157"},
            {"M5.0", "5.0mm", "0.197"}, {"M6.0", "6.0mm", "0.236"}, {"M7.0", "7.0mm", "0.275"},
            {"M8.0", "8.0mm", "0.315"}, {"M10", "10mm", "0.394"},   {"M12", "12mm", "0.472"},
            {"M14", "14mm", "0.551"},   {"M16", "16mm", "0.630"},   {"M18", "18mm", "0.708"},
            {"M20", "20mm", "0.787"},   {"M21", "21mm", "0.827"},   {"M22", "22mm", "0.866"},
        };
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(Padded(r[0], 9) + Padded(r[1], 10) + r[2] + "\"");
        return out;
    }();
    return lines;
}

}  // namespace wiregauge
