#pragma once
// Microstrip on an outer layer: Hammerstad-Jensen with the conductor-thickness
// correction and Kirschning-Jansen dispersion. Shared by the "Microstrip"
// structure and the Er Effective calculator.

struct MicrostripResult {
    double staticErEff = 0;  // thickness-corrected static effective Er (Ees)
    double staticZo = 0;     // static Zo with the thickness correction (Z0s), ohms
    double erEff = 0;        // effective Er at the frequency
    double zo = 0;           // Zo at the frequency, ohms
};

// Lengths in millimetres, frequency in GHz.
MicrostripResult ComputeMicrostrip(double widthMm, double heightMm, double thicknessMm, double er, double frequencyGHz);

// Propagation delay in ps per inch for an effective Er.
double MicrostripDelayPsPerInch(double erEff);
