#pragma once
// Program-wide state of the "Conductor Properties" calculator: written by each run
// (lengths in mils, or millimetres in metric units) and kept until the next one.
// The current model's own variables are in app/globals.h.

#include "app/globals.h"  // ConductorWidth, ConductorCurrent (amperes: computed, or desired when solving for width)

namespace conductorprops {

extern double ConductorLength;
extern double BoardThickness;
extern double ParallelConductorCount;
extern double PlaneDistance;
extern double PlaneModifier;
extern double HalfCopperThickness;
extern double LoadCurrent;

extern double BandResistivity;
extern double BandResistivityMetric;
extern double CopperResistivity;
extern double ConductorResistance;
extern double PowerDissipation;
extern double PowerDissipationDbm;
extern double VoltageDrop;
extern double LoadedVoltageDrop;
extern double SkinDepth;  // mils, or micrometres in metric units
extern double SkinDepthPercentage;
extern double CurrentDensity;

// Back to the program-start state (tests build the program many times).
void Reset();

}  // namespace conductorprops
