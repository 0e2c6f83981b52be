// The conductor current model alone, and one full solve on "Conductor Properties".
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/entry.h"
#include "app/form1.h"
#include "calc/conductor/conductorelectrical.h"
#include "calc/conductor/currentmodel.h"
#include "gui/application.h"
#include "gui/dialogs.h"

namespace {

// Target: under 1 us. Current with modifiers, loaded rise and resistance of one conductor.
void BM_ConductorCurrentModel(benchmark::State& state)
{
    // Kept as a variable, not a literal, so that the barrier at the top of the loop can make the
    // compiler treat it as changed on every pass; with a plain constant the whole chain could be
    // worked out once, outside the timing.
    double width = 50;
    for (auto _ : state) {
        benchmark::DoNotOptimize(width);
        const auto c = currentmodel::ConductorConstants(currentmodel::WithModifiers, true);
        const double area = currentmodel::EtchedCrossSection(currentmodel::Etch2to1, width, 2.1);
        // The product is kept apart from the current because LoadedRise below needs the same
        // factor, along with the same constants and area.
        const double modifiers = currentmodel::AreaFactor(20, area) * currentmodel::ThicknessModifier(62, false) *
                                 currentmodel::PlaneModifier(10, false, false) * 0.98;
        const double current = currentmodel::BareCurrent(c, 20, area) * modifiers;
        const double rise = currentmodel::LoadedRise(c, 5, area, modifiers);
        const double rho = conductorelectrical::ResistivityAt(conductorelectrical::BandResistivity(42, false), 42);
        benchmark::DoNotOptimize(current);
        benchmark::DoNotOptimize(rise);
        // The resistance is built from the resistivity at 42 and the area found above, so the
        // division is timed too.
        benchmark::DoNotOptimize(rho * 1000 / area);
    }
}
BENCHMARK(BM_ConductorCurrentModel)->Unit(benchmark::kNanosecond);

// Target: under 100 us median, widget updates included.
void BM_ConductorPropertiesSolve(benchmark::State& state)
{
    // Has to come before the first use of Form1: its constructor creates the forms and its
    // destructor destroys them, both outside the timed loop.
    Program program;
    Form1->ConductorProperties1Click(Form1->TabControl1);
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
// Five repetitions are run and just their aggregates are printed, the median among them, which is
// the figure the target is set for.
BENCHMARK(BM_ConductorPropertiesSolve)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
