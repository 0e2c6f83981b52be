// Building the ten windows, the program's memory with the main window shown,
// and the number helpers every result goes through.
#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/entry.h"
#include "app/form1.h"
#include "gui/numconv.h"

namespace {

// Resident set size of this process in bytes.
double ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) : 0;
}

// Target: under 50 MB resident with the main window shown.
void BM_ResidentMemoryWithMainWindow(benchmark::State& state)
{
    CreateForms();
    Form1->show();
    QApplication::processEvents();
    for (auto _ : state) benchmark::DoNotOptimize(ResidentBytes());
    state.counters["resident_MB"] = ResidentBytes() / (1024.0 * 1024.0);
    DestroyForms();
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
