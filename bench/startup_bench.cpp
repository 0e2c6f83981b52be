// Start-up as a user sees it, each figure in a fresh process: time from process
// start to the splash window's first paint, to the main window's first paint
// (splash pauses off) and the resident memory then. Run under a virtual X server
// (./bench.sh does when xvfb-run is there) the window system's cost is included;
// the platform used is reported with each figure.
#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/entry.h"
#include "app/form1.h"
#include "gui/application.h"
#include "gui/dialogs.h"
#include "gui/numconv.h"
#include "resident.h"
#include "settings/splash.h"
#include "startup_probe.h"

namespace {

struct ProbeResult {
    double seconds = 0;
    double residentBytes = 0;
};

// Starts a probe process and waits for its line; the clock starts before the process does.
ProbeResult RunProbe(const char* which)
{
    QTemporaryDir config;
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    probe.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--startup-probe"), QString::fromLatin1(which)});
    ProbeResult r;
    while (probe.waitForReadyRead(30000)) {
        if (probe.canReadLine()) {
            r.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            r.residentBytes = probe.readLine().trimmed().toDouble();
            break;
        }
    }
    probe.waitForFinished(30000);
    return r;
}

void Report(benchmark::State& state, const std::vector<ProbeResult>& runs, bool memory)
{
    std::vector<double> t, m;
    for (const auto& r : runs) {
        t.push_back(r.seconds);
        m.push_back(r.residentBytes);
    }
    std::sort(t.begin(), t.end());
    std::sort(m.begin(), m.end());
    state.counters["median_s"] = t[t.size() / 2];
    if (memory) state.counters["resident_MiB"] = m[m.size() / 2] / (1024.0 * 1024.0);
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

// Target: median under 0.10 s.
void BM_StartupToSplashPainted(benchmark::State& state)
{
    std::vector<ProbeResult> runs;
    for (auto _ : state) runs.push_back(RunProbe("splash"));
    Report(state, runs, false);
}
BENCHMARK(BM_StartupToSplashPainted)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: median under 0.10 s without the splash pauses (3.03 s + 0.10 s with them);
// resident memory at most 40 MiB.
void BM_StartupToMainWindowPainted(benchmark::State& state)
{
    std::vector<ProbeResult> runs;
    for (auto _ : state) runs.push_back(RunProbe("main"));
    Report(state, runs, true);
}
BENCHMARK(BM_StartupToMainWindowPainted)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writes one line when the watched window has painted, then ends the process at once.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(bool withMemory) : withMemory_(withMemory) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            // Let the window finish this paint, then report.
            const bool handled = QObject::eventFilter(o, e);
            static_cast<QWidget*>(o)->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QTextStream(stdout) << (withMemory_ ? ResidentBytes() : 0.0) << Qt::endl;
                    ::_exit(0);
                },
                Qt::QueuedConnection);
            return handled;
        }
        return false;
    }

private:
    bool withMemory_;
};

}  // namespace

int RunStartupProbe(const QString& which)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Application->SetTitle(QStringLiteral("Quillon PCB Design Trellan"));
    Application->SetDialogs(std::make_unique<ScriptedDialogService>());
    const bool main = which == QLatin1String("main");
    if (main) SplashStepMilliseconds = 0;
    PaintWatch watch(main);
    InitFormatSettings();
    CreateForms();
    (main ? static_cast<QWidget*>(Form1) : static_cast<QWidget*>(Form4))->installEventFilter(&watch);
    Form1->Show();
    Application->Run();
    return 0;
}
