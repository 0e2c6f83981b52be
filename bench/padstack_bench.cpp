// The padstack models, and one solve on the "Padstack Calculator" panel.
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/form1.h"
#include "calc/padstack/padstack.h"

namespace {

// Target: under 1 us each.
void BM_PadstackThruHoleModel(benchmark::State& state)
{
    double hole = 32;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hole);
        // The pad depends on the hole, which the barrier above makes unknown to the compiler, and
        // the relief diameter in turn depends on the pad.
        const double pad = padstack::PadDiameter(hole, 12);
        benchmark::DoNotOptimize(padstack::ReliefOuterDiameter(pad, 12));
        // The spoke band is computed and then turned into its text, so the cost of formatting is
        // part of this row's time.
        benchmark::DoNotOptimize(
            padstack::SpokeWidthText(padstack::SpokeBand(hole, LengthUnit::Mils), LengthUnit::Mils));
        benchmark::DoNotOptimize(padstack::ModeDefaultsFor(padstack::ThruHolePad, LengthUnit::Micrometres));
    }
}
BENCHMARK(BM_PadstackThruHoleModel);

void BM_PadstackBgaLandModel(benchmark::State& state)
{
    // The row index moves on each pass, so the two lookups below are averaged over the rows
    // instead of repeating one.
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(padstack::BgaLandText(row, padstack::BgaVariant::Comma));
        benchmark::DoNotOptimize(padstack::BgaVariationText(row, padstack::BgaVariant::Micrometres));
        // Keeps the row between 0 and 12. The 13 is written out here and not taken from a
        // constant, so it has to be kept in step with the rows both text functions accept.
        row = (row + 1) % 13;
    }
}
BENCHMARK(BM_PadstackBgaLandModel);

void BM_PadstackConductorModel(benchmark::State& state)
{
    double pitch = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pitch);
        // The largest pad for this pitch feeds the annular ring on the next line, where 32 is the
        // hole; the same 32 goes into the minimum pad that the pitch is then compared with.
        const double pad = padstack::MaxPadDiameter(padstack::ConductorPadTh, pitch, 12, 12);
        benchmark::DoNotOptimize(padstack::AnnularRingLeft(pad, 32));
        benchmark::DoNotOptimize(padstack::PitchBelowMinimumPad(pitch, padstack::MinimumPad(32, 7)));
        benchmark::DoNotOptimize(padstack::MaxConductorWidth(padstack::TwoConductorsPadBga, 40, 13, 6));
    }
}
BENCHMARK(BM_PadstackConductorModel);

void BM_PadstackCornerModel(benchmark::State& state)
{
    double a = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        // Computed once per pass and used for both drill suggestions, which take opposite values
        // of the flag.
        const double c = padstack::CornerDistance(a, 100);
        benchmark::DoNotOptimize(padstack::SuggestedMinDrill(c, true));
        benchmark::DoNotOptimize(padstack::SuggestedMaxDrill(c, false));
    }
}
BENCHMARK(BM_PadstackCornerModel);

// Target: under 100 us median, widget updates included.
void BM_SolvePadstack(benchmark::State& state)
{
    Program program;
    // Done before the loop, so the panel is already showing and the row times the solve with its
    // widget updates, not the switch.
    Form1->SwitchCalculator(Calculator::Padstack, Form1->TabControl1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
BENCHMARK(BM_SolvePadstack)->Unit(benchmark::kMicrosecond);

}  // namespace
