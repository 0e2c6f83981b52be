// Building the ten windows, the program's memory with the main window shown,
// and the number helpers every result goes through.
#include <QApplication>
#include <QProcess>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

#include "app/entry.h"
#include "app/form1.h"
#include "gui/numconv.h"

namespace {

// Target: under 50 MB resident with the main window shown.
void BM_ResidentMemoryWithMainWindow(benchmark::State& state)
{
    double bytes = 0;
    for (auto _ : state) {
        QProcess probe;
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--resident-probe")});
        probe.waitForFinished(60000);
        bytes = probe.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["resident_MB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_ResidentMemoryWithMainWindow)->Iterations(1);

// Target: all ten windows built in under 150 ms.
void BM_BuildAllWindows(benchmark::State& state)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    for (auto _ : state) {
        CreateForms();
        state.PauseTiming();
        DestroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAllWindows)->Unit(benchmark::kMillisecond);

void BM_StrToFloat(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(StrToFloat(QStringLiteral("1234.5678")));
}
BENCHMARK(BM_StrToFloat);

void BM_FloatToStr(benchmark::State& state)
{
    double v = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(v));
        v += 1.37;
    }
}
BENCHMARK(BM_FloatToStr);

void BM_FormatResult(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Format("%.4f Ohms", 49.98765));
}
BENCHMARK(BM_FormatResult);

}  // namespace
