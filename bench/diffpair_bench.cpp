// The coupled-pair models one by one, and one solve cycle on "Differential Pairs / XTALK".
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/form1.h"
#include "calc/diffpair/pairmodel.h"

namespace {

using namespace diffpair;

// Targets: under 1 us per model.
void BM_PairExternal(benchmark::State& state)
{
    double w = 10;
    for (auto _ : state) {
        // Marks w as possibly modified, so the impedance is worked out again on every pass
        // although the value stays 10.
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(ExternalPairImpedance(w, 5, 15, 2.1, 4.6));
    }
}
BENCHMARK(BM_PairExternal);

void BM_PairSymmetric(benchmark::State& state)
{
    double w = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(SymmetricPairImpedance(w, 5, 15, 0.7, 4.6, false));
    }
}
BENCHMARK(BM_PairSymmetric);

// Wide and narrow mode.
void BM_PairAsymmetric(benchmark::State& state)
{
    // The width comes from the registration below, 10 for one run and 5 for the other; it is an
    // integer there and is converted once, before the loop.
    double w = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(AsymmetricPairImpedance(w, 5, 10, 8, 0.7, 4.6));
    }
}
BENCHMARK(BM_PairAsymmetric)->Arg(10)->Arg(5);

void BM_PairEmbedded(benchmark::State& state)
{
    double w = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(EmbeddedPairImpedance(w, 5, 15, 5, 0.7, 4.6));
    }
}
BENCHMARK(BM_PairEmbedded);

void BM_PairBroadside(benchmark::State& state)
{
    double w = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        // The dielectric height is worked out inside the timed statement, so this row covers that
        // helper and both broadside formulas, shielded and unshielded; its time is not that of a
        // single model.
        benchmark::DoNotOptimize(ShieldedBroadsideZdiff(w, 5, 0.7, 4.6, BroadsideDielectricHeight(15, 5, 0.7)));
        benchmark::DoNotOptimize(BroadsideZdiff(w, 5, 0.7, 4.6));
    }
}
BENCHMARK(BM_PairBroadside);

void BM_PairCouplingAndBand(benchmark::State& state)
{
    double zo = 77.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zo);
        // The saturation length comes back in inches, and the factor 1000 turns it into mils
        // before it is passed on.
        benchmark::DoNotOptimize(CouplingOf(zo, 101, 100, SaturationLengthInches(3.22, 1) * 1000, 1));
        // Declared inside the loop, so that each pass starts with a new band and nothing is
        // carried over from the pass before.
        ToleranceBand band;
        // Must run before the next statement, which reads the limits of the same band.
        benchmark::DoNotOptimize(ToleranceOf(4, band));
        // The limits are multipliers, not absolute values: both are scaled by the target of 100,
        // and the value tested, 101, lies 1% above that target.
        benchmark::DoNotOptimize(WithinBand(101, 100 * band.lower, 100 * band.upper));
    }
}
BENCHMARK(BM_PairCouplingAndBand);

// Target: under 100 us median for one whole cycle, widget updates included.
void BM_SolveDifferentialPairs(benchmark::State& state)
{
    Program program;
    Form1->SwitchCalculator(Calculator::DifferentialPairs, Form1->TabControl1);
    // Set after the calculator switch and before the loop, so neither step is timed. The impedance
    // benchmark sets this same radio group for its own calculator, so the index has to be read
    // together with the calculator chosen just above.
    Form1->RadioGroup3->SetItemIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
// DenseRange includes both ends, which gives six rows, one for each index from 0 to 5.
BENCHMARK(BM_SolveDifferentialPairs)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
