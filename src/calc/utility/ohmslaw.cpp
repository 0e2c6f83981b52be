/*
 * Computes the figures shown by the Ohm's law panel in functions that keep no state, so each
 * result depends on its arguments alone and call order does not matter. The two resistor chains
 * take their totals from SumOf and ReciprocalSumOf, which also serve capacitors and inductors.
 * Both attenuators go through Match, which sorts the impedances and turns decibels into a ratio.
 * Inputs are not range-checked: a zero divisor gives an infinity or NaN, which is passed on to the
 * caller.
 */
#include "calc/utility/ohmslaw.h"

#include <algorithm>
#include <cmath>

namespace ohmslaw {

EirResult SolveEir(SolveFor what, double first, double second)
{
    double v = 0, i = 0, r = 0;
    EirResult out;
    switch (what) {
    case SolveFor::Volts:
        i = first;
        r = second;
        v = i * r;
        out.result = v;
        break;
    case SolveFor::Amps:
        v = first;
        r = second;
        i = v / r;
        out.result = i;
        break;
    case SolveFor::Ohms:
        v = first;
        i = second;
        r = v / i;
        out.result = r;
        break;
    }
    // Each case has filled both v and i, so one product serves all three: 2 A through 6 ohms gives
    // 12 V and 24 W.
    out.power = v * i;
    return out;
}

LedResult LedResistor(double supply, double forwardDrop, double currentMilliamps)
{
    // With a 12 V supply, a 2 V drop and 10 mA, 10 V over 0.01 A gives 1000 ohms and 0.1 W.
    const double i = currentMilliamps / 1000;
    return {(supply - forwardDrop) / i, (supply - forwardDrop) * i};
}

LedResult LedCurrent(double supply, double forwardDrop, double resistor)
{
    const double milliamps = (supply - forwardDrop) / resistor * 1000;
    return {milliamps, (supply - forwardDrop) * (milliamps / 1000)};
}

double SumOf(const Values& v, int n)
{
    double sum = 0;
    for (int k = 0; k < n && k < kMaxParts; ++k) sum += v[static_cast<size_t>(k)];
    return sum;
}

double ReciprocalSumOf(const Values& v, int n)
{
    double sum = 0;
    // A zero value makes the sum infinite and the result 0, like a short across a parallel set.
    for (int k = 0; k < n && k < kMaxParts; ++k) sum += 1 / v[static_cast<size_t>(k)];
    return 1 / sum;
}

ResistorChain SeriesResistors(double voltage, const Values& r, int n)
{
    ResistorChain c;
    c.total = SumOf(r, n);
    c.current = voltage / c.total;
    for (int k = 0; k < n && k < kMaxParts; ++k) {
        const auto i = static_cast<size_t>(k);
        // 100 and 400 ohms across 10 V carry 0.02 A and drop 2 V and 8 V.
        c.perRow[i] = r[i] * c.current;
        c.power[i] = c.perRow[i] * c.current;
    }
    return c;
}

ResistorChain ParallelResistors(double voltage, const Values& r, int n)
{
    ResistorChain c;
    c.total = ReciprocalSumOf(r, n);
    c.current = voltage / c.total;
    for (int k = 0; k < n && k < kMaxParts; ++k) {
        const auto i = static_cast<size_t>(k);
        c.perRow[i] = voltage / r[i];
        c.power[i] = voltage * c.perRow[i];
    }
    return c;
}

namespace {

struct Matched {
    double k, k2, z1, z2;
    bool inputLarger;
};

Matched Match(double decibels, double zin, double zout)
{
    Matched m;
    // 20 dB gives k = 10 and k2 = 100.
    m.k = std::pow(10.0, decibels / 20);
    m.k2 = std::pow(m.k, 2);
    m.inputLarger = zin >= zout;
    // Sorting keeps z1 / z2 at 1 or more for positive impedances; inputLarger remembers which side
    // was which.
    m.z1 = m.inputLarger ? zin : zout;
    m.z2 = m.inputLarger ? zout : zin;
    return m;
}

}  // namespace

Attenuator PiAttenuator(double decibels, double zin, double zout)
{
    const Matched m = Match(decibels, zin, zout);
    Attenuator a;
    a.inputLarger = m.inputLarger;
    a.largerSide = m.z1 * (m.k2 - 1) / (m.k2 - 2 * m.k * std::sqrt(m.z1 / m.z2) + 1);
    a.smallerSide = m.z2 * (m.k2 - 1) / (m.k2 - 2 * m.k / std::sqrt(m.z1 / m.z2) + 1);
    a.middle = std::sqrt(m.z1 * m.z2) * 0.5 * (m.k2 - 1) / m.k;
    return a;
}

Attenuator TAttenuator(double decibels, double zin, double zout)
{
    const Matched m = Match(decibels, zin, zout);
    Attenuator a;
    a.inputLarger = m.inputLarger;
    a.middle = 2 * std::sqrt(m.z1 * m.z2) * m.k / (m.k2 - 1);
    a.largerSide = m.z1 * (m.k2 + 1) / (m.k2 - 1) - a.middle;
    a.smallerSide = m.z2 * (m.k2 + 1) / (m.k2 - 1) - a.middle;
    return a;
}

double MinimumAttenuation(double zin, double zout)
{
    const double ratio = std::max(zin, zout) / std::min(zin, zout);
    return 20 * std::log10(std::sqrt(ratio) + std::sqrt(ratio - 1));
}

bool BelowMinimumAttenuation(double decibels, double zin, double zout)
{
    constexpr double kRounding = 1e-9;  // decibels; far below any attenuation typed
    const double least = MinimumAttenuation(zin, zout);
    return std::isfinite(least) && decibels < least - kRounding;
}

}  // namespace ohmslaw
