// The Ohm's Law, thermal, PDN, crystal and reactance models one by one, and one
// solve cycle on each of their tabs.
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/form1.h"
#include "calc/utility/ohmslaw.h"
#include "calc/utility/pdn.h"
#include "calc/utility/ppmxtal.h"
#include "calc/utility/reactance.h"
#include "calc/utility/thermal.h"

namespace {

// Targets: under 1 us per model.
void BM_EirAndLed(benchmark::State& state)
{
    // Not const, so that DoNotOptimize can pass it off as changed in each pass.
    double v = 12;
    for (auto _ : state) {
        // Makes the compiler treat v as possibly modified here; without it the calls below could
        // be folded to constants or moved out of the loop, and the timing would show next to
        // nothing.
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(ohmslaw::SolveEir(ohmslaw::SolveFor::Amps, v, 12));
        benchmark::DoNotOptimize(ohmslaw::LedResistor(v, 2, 10));
    }
}
BENCHMARK(BM_EirAndLed);

void BM_ResistorChains(benchmark::State& state)
{
    // Five values are filled in, and the count of 5 in the calls below has to follow if the list
    // changes.
    ohmslaw::Values r = {330, 330, 330, 330, 330};
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(ohmslaw::SeriesResistors(5, r, 5));
        benchmark::DoNotOptimize(ohmslaw::ParallelResistors(5, r, 5));
        benchmark::DoNotOptimize(ohmslaw::ReciprocalSumOf(r, 5));
    }
}
BENCHMARK(BM_ResistorChains);

void BM_Attenuators(benchmark::State& state)
{
    double db = 10;
    for (auto _ : state) {
        // The time reported is for one pass, so it is the sum of both attenuator calls, not the
        // cost of one model.
        benchmark::DoNotOptimize(db);
        benchmark::DoNotOptimize(ohmslaw::PiAttenuator(db, 50, 75));
        benchmark::DoNotOptimize(ohmslaw::TAttenuator(db, 50, 75));
    }
}
BENCHMARK(BM_Attenuators);

void BM_ThermalPdnCrystalReactance(benchmark::State& state)
{
    // A single x stands in for unlike quantities in the calls below; 5 is merely a value they all
    // accept.
    double x = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(thermal::JunctionTemperature(x, 3, 22));
        benchmark::DoNotOptimize(pdn::TargetImpedance(x, 5, 2, 50));
        // pf needs no DoNotOptimize of its own: the reactance computed from it is kept, which
        // keeps this step in the timing too.
        const double pf = pdn::PlaneCapacitancePf(4.6, pdn::PlaneGeometry(x, 2, LengthUnit::Millimetres));
        benchmark::DoNotOptimize(pdn::CapacitiveReactance(1, pf));
        benchmark::DoNotOptimize(ppmxtal::PpmToHertz(50e6, x));
        benchmark::DoNotOptimize(ppmxtal::HertzToPpm(32000, 32001));
        benchmark::DoNotOptimize(ppmxtal::LoadOfCapacitors(14, 14, x));
        // Each of the three converted values feeds two of the calls below, so the conversions are
        // timed along with the models.
        const double f = reactance::Hertz(x, 1), c = reactance::Farads(1, 0), l = reactance::Henries(1, 0);
        benchmark::DoNotOptimize(reactance::CapacitiveReactance(f, c));
        benchmark::DoNotOptimize(reactance::InductiveReactance(f, l));
        benchmark::DoNotOptimize(reactance::ResonantFrequency(c, l));
    }
}
BENCHMARK(BM_ThermalPdnCrystalReactance);

// Target: under 100 us median for one whole cycle, widget updates included.
// Ohm's Law on each of its nine sub-tabs (0 to 8).
void BM_SolveOhmsLaw(benchmark::State& state)
{
    // Set-up stands ahead of the loop, as only the loop is timed.
    Program program;
    Form1->SwitchCalculator(Calculator::OhmsLaw, Form1->TabControl1);
    Form1->TabControl3->SetTabIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
// DenseRange includes both ends, giving nine runs named /0 to /8; a further sub-tab needs a higher
// upper bound.
BENCHMARK(BM_SolveOhmsLaw)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

void BM_SolveUtility(benchmark::State& state)
{
    Program program;
    // The argument is a calculator's stored number, not its tab place, and the cast does not check
    // it.
    Form1->SwitchCalculator(static_cast<Calculator>(state.range(0)), Form1->TabControl1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
// Arg takes an integer, hence StoredNumber; the runs are therefore named by number, such as
// BM_SolveUtility/15 for ThermalManagement.
BENCHMARK(BM_SolveUtility)
    ->Arg(StoredNumber(Calculator::ThermalManagement))
    ->Arg(StoredNumber(Calculator::PdnCalculator))
    ->Arg(StoredNumber(Calculator::PpmXtal))
    ->Arg(StoredNumber(Calculator::Reactance))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
