// The mechanical, conversion, embedded resistor and planar inductor models, and one
// solve on each of their panels.
#include <benchmark/benchmark.h>

#include "program.h"

#include "calc/utility/embeddedresistor.h"
#include "calc/utility/planarinductor.h"
#include "calc/utility/unitconverters.h"
#include "calc/utility/wiregauge.h"

namespace {

// Target: under 1 us.
void BM_WireGaugeModel(benchmark::State& state)
{
    // Steps through the gauge table one row per pass, so the time is an average over the rows and
    // not the cost of a single gauge.
    int row = 0;
    for (auto _ : state) {
        const wiregauge::Gauge& g = wiregauge::GaugeAt(row);
        // The table holds the diameter in inches, and this model takes mils, hence the factor
        // 1000.
        benchmark::DoNotOptimize(wiregauge::PowerTransmissionAmps(g.inches * 1000));
        benchmark::DoNotOptimize(wiregauge::VoltageDrop(5, g.ohmsPer1000Feet, 10));
        // Wraps to 0 after row GaugeCount - 1, so GaugeAt is never asked for a row at or past the
        // count.
        row = (row + 1) % wiregauge::GaugeCount;
    }
}
BENCHMARK(BM_WireGaugeModel);

// Target: under 1 us.
void BM_ConversionModel(benchmark::State& state)
{
    double x = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(unitconverters::CelsiusFromFahrenheit(x));
        benchmark::DoNotOptimize(unitconverters::ConvertDistance(x, false));
        const double gain = unitconverters::VoltageGain(x);
        benchmark::DoNotOptimize(gain);
        // Two conversions in a chain: the level computed from -60, x and 10 goes straight into
        // PowerOfLevel.
        benchmark::DoNotOptimize(unitconverters::PowerOfLevel(unitconverters::OutputLevelDbm(-60, x, 10)));
        // Negating x gives the pair -10 and 4, so the conversion is timed with a negative first
        // component.
        benchmark::DoNotOptimize(unitconverters::ToPolar(-x, 4));
        // Read as degrees, 53.1301 is the angle whose tangent is 4/3, so a magnitude of 10 has
        // components of about 6 and 8.
        benchmark::DoNotOptimize(unitconverters::ToRectangular(x, 53.1301));
    }
}
BENCHMARK(BM_ConversionModel);

// Target: under 1 us.
void BM_EmbeddedResistorModel(benchmark::State& state)
{
    using namespace embeddedresistor;
    double rs = 25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rs);
        // Both sides are converted from mils to inches first, 100 to 0.1 and 50 to 0.05, which
        // makes the resistor two squares long.
        const double l = Inches(100, LengthUnit::Mils), w = Inches(50, LengthUnit::Mils);
        benchmark::DoNotOptimize(RectangleOhms(l, w, rs));
        benchmark::DoNotOptimize(RectangleArea(l, w, LengthUnit::Mils));
        // The ring's diameter is solved in inches from an inner diameter of 0.02, then turned back
        // into mils, because RingArea below is given the same inner diameter as 20 mils.
        const double outer = FromInches(RingOuterDiameter(0.02, 10, rs), LengthUnit::Mils);
        benchmark::DoNotOptimize(RingArea(20, outer, LengthUnit::Mils));
    }
}
BENCHMARK(BM_EmbeddedResistorModel);

// Target: under 1 us.
void BM_PlanarInductorModel(benchmark::State& state)
{
    int geometry = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(planarinductor::Solve(geometry, 5, 254, 254, 8890));
        // Cycles through the geometries with the other arguments fixed, so the row averages over
        // all GeometryCount of them and the index stays below that count.
        geometry = (geometry + 1) % planarinductor::GeometryCount;
    }
}
BENCHMARK(BM_PlanarInductorModel);

// Target: under 100 us median, widget updates included.
void SolveOn(benchmark::State& state, Calculator calculator)
{
    // Shared by the four panel benchmarks below; as a local it gives each of them newly created
    // windows and tears them down on return.
    Program program;
    Form1->SwitchCalculator(calculator, Form1->TabControl1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}

// BENCHMARK registers a function that takes just the state, so this thin wrapper supplies the
// calculator, as do the three after it.
void BM_SolveMechanicalInformation(benchmark::State& state) { SolveOn(state, Calculator::MechanicalInformation); }
BENCHMARK(BM_SolveMechanicalInformation)->Unit(benchmark::kMicrosecond);

void BM_SolveConversions(benchmark::State& state) { SolveOn(state, Calculator::Conversions); }
BENCHMARK(BM_SolveConversions)->Unit(benchmark::kMicrosecond);

void BM_SolveEmbeddedResistors(benchmark::State& state) { SolveOn(state, Calculator::EmbeddedResistors); }
BENCHMARK(BM_SolveEmbeddedResistors)->Unit(benchmark::kMicrosecond);

void BM_SolvePlanarInductors(benchmark::State& state) { SolveOn(state, Calculator::PlanarInductors); }
BENCHMARK(BM_SolvePlanarInductors)->Unit(benchmark::kMicrosecond);

}  // namespace
