#pragma once
// DC resistance, skin depth and power of a copper conductor: numbers in, numbers out.

#include "calc/lengthunit.h"
#include "calc/roundedpi.h"

namespace conductorelectrical {

constexpr double TempCoefficient = 0.00393;  // per degree C, from 20 C
constexpr double ReferenceTemp = 20;
constexpr double CopperResistivityOhmMetres = 1.72e-8;
constexpr double PermeabilityFactor = 1.256636e-05;
constexpr double Pi = RoundedPi;
constexpr double FrequencyFactor = 100000;  // per MHz, together with the permeability factor
constexpr double MetresToMicrometres = 1000000;
constexpr double MicrometresToMils = kMilsPerUm;
constexpr double DbmReference = 0.001;  // W
constexpr double SqMilsToSqMm = 0.00064516;

// Copper resistivity of the band that holds the conductor temperature (degrees C):
// ohm * square mil per mil (imperial), or per millimetre of length over square mils (metric).
double BandResistivity(double conductorTempC, bool metric);
// The band's resistivity corrected to the conductor temperature.
double ResistivityAt(double bandResistivity, double conductorTempC);

// Skin depth in metres at the frequency in MHz; no value (NaN) at 0 MHz or below.
double SkinDepthMetres(double frequencyMHz);

// Power in dBm; no value (NaN) for no power.
double PowerDbm(double watts);

}  // namespace conductorelectrical
