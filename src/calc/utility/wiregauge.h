#pragma once
// American Wire Gauge data, the 700-circular-mil current rule, the voltage drop
// along one wire, and the fixed reference charts of the mechanical panel.

#include <string>
#include <vector>

namespace wiregauge {

// One gauge of the list. The resistance and chassis figures are kept as the texts
// shown, each with its number, so a figure reads exactly as written ("0.10", "260.9").
struct Gauge {
    const char* name;
    double inches;
    double millimetres;
    double ohmsPer1000Feet;
    const char* ohmsPer1000FeetText;
    double ohmsPerKm;
    const char* ohmsPerKmText;
    const char* chassisAmpsText;        // imperial units
    const char* chassisAmpsMetricText;  // metric units (differs only for gauge 30)
};

inline constexpr int GaugeCount = 44;
// Row 0 is "4/0", row 43 gauge 40; an index outside the table gives row 0.
const Gauge& GaugeAt(int index);

// Maximum current for power transmission: the area in circular mils over 700.
double PowerTransmissionAmps(double diameterMils);
// Volts along one conductor (no return path): amperes x ohms per 1000 units x length.
double VoltageDrop(double amps, double ohmsPer1000, double length);

// The chart lines, fields separated by a tab (drill chart) or blanks (screw charts).
const std::vector<std::string>& DrillChartLines();
const std::vector<std::string>& ImperialScrewChartLines();
const std::vector<std::string>& MetricScrewChartLines();

// The seven diameters of an external Unified inch thread, in inches rounded to four
// decimals: major basic, max, min; pitch basic, max, min; minor max.
struct ThreadDiameters {
    double majorBasic, majorMax, majorMin, pitchBasic, pitchMax, pitchMin, minorMax;
};
// classNumber 2 (2A) or 3 (3A).
ThreadDiameters UnifiedThread(double majorDiameter, double threadsPerInch, int classNumber);

}  // namespace wiregauge
