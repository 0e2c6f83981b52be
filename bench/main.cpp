#include <QApplication>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include "app/entry.h"
#include "program.h"
#include "resident.h"
#include "startup_probe.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool startupProbe = argc > 2 && QByteArray(argv[1]) == "--startup-probe";
    // The probe starts as the program's own entry does.
    if (startupProbe) LoadFontConfigurationAhead();
    QApplication app(argc, argv);
    // A fresh process that only starts the program and reports its resident memory,
    // so the figure is not inflated by the benchmarks run before it.
    if (argc > 1 && QByteArray(argv[1]) == "--resident-probe") {
        Program program;
        QTextStream(stdout) << ResidentBytes() << Qt::endl;
        return 0;
    }
    if (startupProbe) return RunStartupProbe(QString::fromLatin1(argv[2]));
    // The painted rows time the program's own painting: its style and its helper threads.
    SetUpDrawing();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
