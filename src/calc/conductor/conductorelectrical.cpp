/*
 * Turns temperature, frequency and power into copper resistivity, skin depth and dBm, without any
 * state. BandResistivity picks a stepwise value that ResistivityAt then scales linearly around 20
 * C.
 */
#include "calc/conductor/conductorelectrical.h"

#include <cmath>
#include <limits>

namespace conductorelectrical {

namespace {

// Each band holds its upper edge.
struct ResistivityBand {
    double upTo;
    double imperial;
    double metric;
};

constexpr ResistivityBand kBands[] = {
    {-40, 0.000519, 0.02043}, {-20, 0.000572, 0.02252}, {0, 0.000625, 0.02461},
    {20, 0.0006787, 0.02672}, {40, 0.000732, 0.02882},  {60, 0.000785, 0.03091},
};
constexpr ResistivityBand kHot = {0, 0.000839, 0.03303};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double BandResistivity(double conductorTempC, bool metric)
{
    // The first match wins, so the bands must stay in ascending order: 20 C takes the fourth, 20.1
    // C the fifth, above 60 C kHot.
    for (const ResistivityBand& b : kBands)
        if (conductorTempC <= b.upTo) return metric ? b.metric : b.imperial;
    return metric ? kHot.metric : kHot.imperial;
}

double ResistivityAt(double bandResistivity, double conductorTempC)
{
    return bandResistivity * ((conductorTempC - ReferenceTemp) * TempCoefficient + 1);
}

double SkinDepthMetres(double frequencyMHz)
{
    // The negated test also catches NaN. At 1 MHz the result is about 66 um.
    if (!(frequencyMHz > 0)) return NaN;
    const double f = frequencyMHz * FrequencyFactor;
    return std::sqrt(CopperResistivityOhmMetres / (Pi * PermeabilityFactor * f));
}

double PowerDbm(double watts)
{
    if (!(watts > 0)) return NaN;
    return 10 * std::log10(watts / DbmReference);
}

}  // namespace conductorelectrical
