// The bandwidth and wavelength models. Target: under 1 us each.
#include <benchmark/benchmark.h>

#include "calc/impedance/bandwidth.h"
#include "calc/impedance/wavelength.h"

namespace {

void BM_BandwidthFromRiseTime(benchmark::State& state)
{
    double risetime = 1, er = 4.6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(risetime);
        benchmark::DoNotOptimize(er);
        benchmark::DoNotOptimize(bandwidth::FromRiseTime(risetime, er, bandwidth::PassiveCircuit::Microstrip,
                                                         bandwidth::RiseDistanceFactor(1),
                                                         bandwidth::WavelengthFraction(1), false));
    }
}
BENCHMARK(BM_BandwidthFromRiseTime);

void BM_BandwidthFromFrequency(benchmark::State& state)
{
    double value = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(
            bandwidth::FromFrequency(bandwidth::FrequencyMHz(value, 1), bandwidth::WavelengthFraction(1), true));
    }
}
BENCHMARK(BM_BandwidthFromFrequency);

void BM_Wavelength(benchmark::State& state)
{
    double period = 10, ee = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(period);
        benchmark::DoNotOptimize(ee);
        const double f = wavelength::SignalMHz(period, wavelength::InputMethod::Period, 0);
        benchmark::DoNotOptimize(wavelength::WavelengthPart(f, ee, wavelength::Fraction(6), false));
    }
}
BENCHMARK(BM_Wavelength);

}  // namespace
