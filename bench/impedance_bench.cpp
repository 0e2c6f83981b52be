// The impedance models one by one, and one solve cycle on "Conductor Impedance".
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/entry.h"
#include "app/form1.h"
#include "calc/impedance/asymstripline.h"
#include "calc/impedance/coplanar.h"
#include "calc/impedance/microstrip.h"
#include "calc/impedance/stripline.h"
#include "gui/application.h"
#include "gui/dialogs.h"

namespace {

// Targets: under 1 us per model.
void BM_Microstrip(benchmark::State& state)
{
    // The width is 17 x 0.0254 = 0.4318, the 17 used by the stripline rows further down expressed
    // in millimetres. The height follows the same rule, 10 x 0.0254 = 0.254, so a changed
    // dimension must be converted before it is put here.
    double w = 0.4318;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(ComputeMicrostrip(w, 0.254, 0.05334, 4.6, 0.5));
    }
}
BENCHMARK(BM_Microstrip);

void BM_EmbeddedMicrostrip(benchmark::State& state)
{
    // This model is given inches: 0.017 is the same 17 divided by 1000, and 0.0007 is the 0.7
    // thickness of the stripline call.
    double w = 0.017;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(ComputeEmbeddedMicrostrip(w, 0.010, 0.008, 0.0007, 4.6));
    }
}
BENCHMARK(BM_EmbeddedMicrostrip);

void BM_Stripline(benchmark::State& state)
{
    // In mils here, as in the other stripline rows, so these arguments can't be swapped with those
    // of the two microstrip rows above.
    double w = 17;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(StriplineZo(w, 10, 0.7, 4.6));
    }
}
BENCHMARK(BM_Stripline);

void BM_AsymStripline(benchmark::State& state)
{
    // The first registered argument selects the formula. The cast does no checking, so a number
    // added to the registration must be a value of AsymFormula.
    const AsymFormula formula = static_cast<AsymFormula>(state.range(0));
    // The second argument is the width. Formula 0 is registered with both 17 and 5, which times
    // its wide and its narrow case; formulas 1 and 2 run with 17 alone.
    double w = state.range(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(ComputeAsymStripline(formula, w, 10, 8, 1.4, 4.6));
    }
}
// Default wide and narrow, IPC-2141, Wadell.
BENCHMARK(BM_AsymStripline)->Args({0, 17})->Args({0, 5})->Args({1, 17})->Args({2, 17});

void BM_DualStripline(benchmark::State& state)
{
    double w = 17;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(DualStriplineZo(w, 10, 8, 0.7, 4.6));
    }
}
BENCHMARK(BM_DualStripline);

void BM_CoplanarWaveguide(benchmark::State& state)
{
    double w = 17;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(ComputeCoplanarWaveguide(w, 10, 8, 4.6));
    }
}
BENCHMARK(BM_CoplanarWaveguide);

// Target: under 100 us median for one whole cycle, widget updates included.
void BM_SolveConductorImpedance(benchmark::State& state)
{
    Program program;
    Form1->SwitchCalculator(Calculator::ConductorImpedance, Form1->TabControl1);
    // The structure index is applied once, before timing starts, so whatever the selection sets
    // off in the window is not counted in the solve time.
    Form1->RadioGroup3->SetItemIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
// Runs the whole function separately for indexes 0 to 5, each with its own Program, so one
// structure's row does not depend on the row before it.
BENCHMARK(BM_SolveConductorImpedance)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
