// The crosstalk model (target: under 1 us) and one solve of the crosstalk window
// (target: under 100 us median, widget updates included).
#include <benchmark/benchmark.h>

#include "calc/diffpair/crosstalk.h"
#include "calc/diffpair/crosstalkmodel.h"
#include "program.h"

namespace {

void BM_CrosstalkModel(benchmark::State& state)
{
    crosstalk::Inputs in;
    in.structure = crosstalk::Structure::Stripline;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(crosstalk::Compute(in));
    }
}
BENCHMARK(BM_CrosstalkModel);

void BM_CrosstalkWindowSolve(benchmark::State& state)
{
    Program program;
    for (auto _ : state) Form12->Button1Click(Form12->Button1);
}
BENCHMARK(BM_CrosstalkWindowSolve)->Unit(benchmark::kMicrosecond);

}  // namespace
