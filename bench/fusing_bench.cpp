// The fusing and spacing models, and one solve on each of their panels.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/entry.h"
#include "app/form1.h"
#include "calc/conductor/fusing.h"
#include "calc/conductor/spacing.h"
#include "gui/application.h"
#include "gui/dialogs.h"
#include "settings/splash.h"

namespace {

// Target: under 1 us.
void BM_FusingModel(benchmark::State& state)
{
    // Passed through the barrier on each pass, so neither the cross-section nor the fusing current
    // that depends on it can be computed ahead of the loop.
    double width = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(width);
        const double area = fusing::CrossSection(1, width, 2.1);
        // Takes the area just computed, so the row times the two steps as one chain, from width to
        // current.
        benchmark::DoNotOptimize(fusing::FusingCurrent(area, 25, 1, 1));
    }
}
BENCHMARK(BM_FusingModel);

// Target: under 1 us.
void BM_SpacingModel(benchmark::State& state)
{
    // Changes from pass to pass, so the reported time is an average over the device types, not the
    // cost of one of them.
    int device = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spacing::MicrometresOf(spacing::ConductorSpacingTable(device, 8).mm));
        benchmark::DoNotOptimize(spacing::HighVoltageSpacing(device, 1000, true));
        // The remainder keeps the index between 0 and DeviceTypeCount - 1, so a change to that
        // count is followed here without an edit.
        device = (device + 1) % spacing::DeviceTypeCount;
    }
}
BENCHMARK(BM_SpacingModel);

// Target: under 100 us median, widget updates included.
void BM_SolveFusingCurrent(benchmark::State& state)
{
    Program program;
    // Switching calculators happens before the loop because it has a cost of its own; the loop
    // then repeats the solve on unchanged inputs.
    Form1->SwitchCalculator(Calculator::FusingCurrent, Form1->TabControl1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
BENCHMARK(BM_SolveFusingCurrent)->Unit(benchmark::kMicrosecond);

// Target: under 100 us median.
void BM_SolveConductorSpacing(benchmark::State& state)
{
    // A new set of windows is built for this row, so no panel state is left over from the fusing
    // row.
    Program program;
    Form1->SwitchCalculator(Calculator::ConductorSpacing, Form1->TabControl1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
BENCHMARK(BM_SolveConductorSpacing)->Unit(benchmark::kMicrosecond);

}  // namespace
