#pragma once
// Crosstalk between two parallel conductors: the coupling coefficient of a
// microstrip or stripline pair, scaled down for a line shorter than the rise
// time, as a coefficient in dB and a coupled voltage. Lengths in inches.

#include <array>

namespace crosstalk {

enum class Structure { Microstrip, Stripline };

// Round-trip delay (ns) of a line of the given length: 1.017 ns per foot in air.
double RoundTripDelayNs(double lengthInches, double er);

// Coupling coefficient of two microstrips a spacing s apart, a height h above their plane.
double MicrostripCoupling(double s, double h);
// Coupling coefficient of two striplines between planes h apart, at depths h1 and h2 below the upper one.
double StriplineCoupling(double s, double h, double h1, double h2);
// The stripline formula needs both conductors between the planes.
bool StriplineHeightsFit(double h, double h1, double h2);

// A line whose round trip is no longer than the rise time couples in proportion to it.
double ShortLineScaled(double coupling, double delayNs, double riseNs);

double CoefficientDb(double coupling);

struct Inputs {
    Structure structure = Structure::Microstrip;
    double er = 4.6;
    double riseNs = 1;
    double signalVolts = 5;
    // Inches.
    double length = 0.25, spacing = 0.01, height = 0.03, height1 = 0.02, height2 = 0.01;
};

struct Result {
    double delayNs = 0;
    double coupling = 0;  // after the short-line scaling
    double db = 0;
    double volts = 0;
};

Result Compute(const Inputs& in);

// The window's own material list: name and dielectric constant, spelled with a point.
struct Material {
    const char* name;
    const char* er;  // null: the Er box keeps what it holds
};
constexpr int MaterialCount = 46;
constexpr int MaterialFr4 = 0;
constexpr int MaterialCustom = 45;
extern const std::array<Material, MaterialCount> Materials;

}  // namespace crosstalk
