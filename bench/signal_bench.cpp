// The bandwidth and wavelength models (target: under 1 us each), and one solve cycle on the
// "Bandwidth & Max Conductor Length", "Er Effective" and "Wavelength Calculator" tabs.
#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "calc/impedance/bandwidth.h"
#include "calc/impedance/wavelength.h"
#include "program.h"

namespace {

void BM_BandwidthFromRiseTime(benchmark::State& state)
{
    // Both inputs get a barrier of their own in the loop; if one were left out, the compiler could
    // treat it as the constant given here.
    double risetime = 1, er = 4.6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(risetime);
        benchmark::DoNotOptimize(er);
        // The distance factor and the wavelength fraction are looked up as arguments inside the
        // timed call, so their cost belongs to this row as well.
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
        // The entered value is converted to MHz first and the result handed to the model, which
        // puts the unit conversion in the measured time.
        benchmark::DoNotOptimize(
            bandwidth::FromFrequency(bandwidth::FrequencyMHz(value, 1), bandwidth::WavelengthFraction(1), true));
    }
}
BENCHMARK(BM_BandwidthFromFrequency);

void BM_Wavelength(benchmark::State& state)
{
    // The period sets the frequency and ee enters the second step alone, so both are hidden from
    // the optimizer to keep the two steps live.
    double period = 10, ee = 4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(period);
        benchmark::DoNotOptimize(ee);
        // Converts the period to a frequency in MHz, which the next line needs; this is the path
        // taken when the input method is a period, and the frequency method is not timed by this
        // row.
        const double f = wavelength::SignalMHz(period, wavelength::InputMethod::Period, 0);
        benchmark::DoNotOptimize(wavelength::WavelengthPart(f, ee, wavelength::Fraction(6), false));
    }
}
BENCHMARK(BM_Wavelength);

// Target: under 100 us median for one whole cycle, widget updates included.
// The input method: 0 rise time, 1 frequency.
void BM_SolveBandwidth(benchmark::State& state)
{
    Program program;
    Form1->SwitchCalculator(Calculator::Bandwidth, Form1->TabControl1);
    // The input method is chosen after the switch to the tab and before the loop, so a row times
    // solves with one method and never the change between them.
    Form1->RadioGroup12->SetItemIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
// Both ends are included, so there are two rows, index 0 for the rise time and index 1 for the
// frequency.
BENCHMARK(BM_SolveBandwidth)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_SolveErEffective(benchmark::State& state)
{
    // Takes no argument, unlike its two neighbours: one row, solved with the tab's inputs as they
    // stand after the switch.
    Program program;
    Form1->SwitchCalculator(Calculator::ErEffective, Form1->TabControl1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
BENCHMARK(BM_SolveErEffective)->Unit(benchmark::kMicrosecond);

// The input method: 0 period, 1 frequency.
void BM_SolveWavelength(benchmark::State& state)
{
    Program program;
    Form1->SwitchCalculator(Calculator::Wavelength, Form1->TabControl1);
    Form1->RadioGroup22->SetItemIndex(static_cast<int>(state.range(0)));
    // Nothing changes the inputs between passes, so each one repeats the same solve, with the
    // widget updates that a repeated solve brings.
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
BENCHMARK(BM_SolveWavelength)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
