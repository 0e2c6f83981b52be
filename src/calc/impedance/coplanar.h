#pragma once
// Grounded coplanar waveguide: a strip W wide with ground copper at the gap G
// on both sides, on a dielectric H thick over a ground plane.

// Complete elliptic integral of the first kind K(k), by seven arithmetic-geometric
// mean steps (no convergence test: the seven-step value is the result).
double CompleteEllipticK(double k);

struct CoplanarResult {
    double erEff = 0;
    double zo = 0;  // ohms
};

// W, H and G in one length unit.
CoplanarResult ComputeCoplanarWaveguide(double w, double h, double g, double er);
