#pragma once
// Crystal frequency tolerance in parts per million, and the load that two
// capacitors present to a crystal. Hertz and picofarads.

namespace ppmxtal {

struct Tolerance {
    double variation = 0;
    double maximum = 0;
    double minimum = 0;
};
Tolerance PpmToHertz(double centre, double ppm);

struct Deviation {
    double variation = 0;  // maximum - centre
    double ppm = 0;
};
Deviation HertzToPpm(double centre, double maximum);

// The two capacitors in series plus the stray capacitance.
double LoadOfCapacitors(double c1, double c2, double stray);
// Each of two equal capacitors that give the crystal its load.
double RuleOfThumb(double load, double stray);

}  // namespace ppmxtal
