// The via models alone, and one full solve on "Via Properties" in each mode.
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/form1.h"
#include "calc/via/viachecks.h"
#include "calc/via/viamodel.h"

namespace {

// Target: under 1 us. Cross-section, current, resistance, power and thermal results.
void BM_ViaCurrentModel(benchmark::State& state)
{
    double hole = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hole);
        viamodel::CurrentInputs in;
        in.crossSection = viamodel::BarrelCrossSection(hole, 1);
        in.length = 62;
        in.tempRise = 20;
        in.conductorTemp = 42;
        in.substrateModifier = 0.98;
        const viamodel::CurrentResults r = viamodel::SingleVia(in);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(viamodel::GroupThermalResistance(r.thermalResistance, 10));
    }
}
BENCHMARK(BM_ViaCurrentModel)->Unit(benchmark::kNanosecond);

// Target: under 1 us. Aspect ratio and the electrical model.
void BM_ViaElectricalModel(benchmark::State& state)
{
    viamodel::ElectricalInputs in;
    in.holeIn = 0.010;
    in.padIn = 0.020;
    in.openingIn = 0.040;
    in.lengthIn = 0.062;
    in.er = 4.6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(viamodel::AspectRatio(in.lengthIn, in.holeIn));
        benchmark::DoNotOptimize(viamodel::Electrical(in));
    }
}
BENCHMARK(BM_ViaElectricalModel)->Unit(benchmark::kNanosecond);

// Target: under 1 us. The via pair's impedance, stub length and insertion loss.
void BM_ViaStubModel(benchmark::State& state)
{
    viamodel::StubInputs in;
    in.hole = 10;
    in.spacing = 60;
    in.openingH = 40;
    in.openingW = 62;
    in.er = 4.6;
    in.anisotropy = 18;
    in.baudRate = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        const viamodel::StubResults r = viamodel::Stub(in);
        benchmark::DoNotOptimize(viamodel::InsertionLoss(100, r.pairImpedance));
    }
}
BENCHMARK(BM_ViaStubModel)->Unit(benchmark::kNanosecond);

// Target: under 1 us. Every limit row against the reference via.
void BM_ViaCheckRows(benchmark::State& state)
{
    viachecks::Values v;
    v.hole = 10;
    v.pad = 20;
    v.opening = 40;
    v.length = 62;
    v.plating = 1;
    v.er = 4.6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        int fired = 0;
        for (const viachecks::Row& row : viachecks::CheckRows())
            if (row.Applies(false, 1) && row.Fails(v, LengthUnit::Mils)) ++fired;
        benchmark::DoNotOptimize(fired);
    }
}
BENCHMARK(BM_ViaCheckRows)->Unit(benchmark::kNanosecond);

// Target: under 100 us median, widget updates included.
void BM_ViaPropertiesSolve(benchmark::State& state)
{
    Program program;
    Form1->ViaProperties1Click(Form1->TabControl1);
    if (state.range(0) == 1) Form1->RadioGroup5->SetItemIndex(1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
BENCHMARK(BM_ViaPropertiesSolve)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
