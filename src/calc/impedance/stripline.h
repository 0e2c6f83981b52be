#pragma once
// Inner-layer structures with closed-form impedances: embedded microstrip,
// symmetric stripline and dual stripline. Lengths in any one unit.

// Delay of a stripline in ps per inch (depends on Er alone).
double StriplineDelayPsPerInch(double er);

// Conductor midway between two planes, H to each plane.
double StriplineZo(double w, double h, double t, double er);

// Two signal layers between two planes: H to the nearer plane, C between the layers.
double DualStriplineZo(double w, double h, double c, double t, double er);

struct EmbeddedMicrostripResult {
    double erEff = 0;  // Er' of the partly covered field
    double zo = 0;     // ohms
    double tpdPsPerInch = 0;
};

// Conductor at H2 above its plane inside a dielectric H1 thick.
EmbeddedMicrostripResult ComputeEmbeddedMicrostrip(double w, double h1, double h2, double t, double er);
