// Start-up as a user sees it, each figure in a fresh process: time from process
// start to the splash window's first paint, to the main window's first paint
// (splash pauses off) and the resident memory once the start-up is done. Run under a virtual X server
// (./bench.sh does when xvfb-run is there) the window system's cost is included;
// the platform used is reported with each figure.
#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/entry.h"
#include "gui/application.h"
#include "gui/dialogs.h"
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
    // The first line marks the paint; the second, once what waits for it has run, the memory.
    int lines = 0;
    while (lines < 2 && probe.waitForReadyRead(30000)) {
        while (lines < 2 && probe.canReadLine()) {
            const QByteArray line = probe.readLine().trimmed();
            if (++lines == 1)
                r.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            else
                r.residentBytes = line.toDouble();
        }
    }
    probe.waitForFinished(30000);
    return r;
}

// Runs the probe once per iteration, each in a fresh process, and reports the medians.
void ProbeRuns(benchmark::State& state, const char* which, bool memory)
{
    std::vector<double> t, m;
    for (auto _ : state) {
        const ProbeResult r = RunProbe(which);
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
void BM_StartupToSplashPainted(benchmark::State& state) { ProbeRuns(state, "splash", false); }
BENCHMARK(BM_StartupToSplashPainted)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole start without the splash pauses: the work to the first results.
void BM_StartupToMainWindowPainted(benchmark::State& state) { ProbeRuns(state, "main", true); }
BENCHMARK(BM_StartupToMainWindowPainted)->Iterations(11)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start as a user sees it, splash animation included. Target: median under
// 3.03 s + 0.10 s; resident memory at most 40 MiB.
void BM_StartupToMainWindowWithSplash(benchmark::State& state) { ProbeRuns(state, "main-with-splash", true); }
BENCHMARK(BM_StartupToMainWindowWithSplash)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writes one line when the watched window has first painted and a second with the resident
// memory once the work waiting for that paint has run, then ends the process at once.
class PaintWatch : public QObject {
public:
    PaintWatch(const char* windowClass, bool withMemory) : windowClass_(windowClass), withMemory_(withMemory) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only a paint on screen counts (the program also draws the main window off screen).
        if (e->type() == QEvent::Paint && !seen_ && o->isWidgetType() && o->inherits(windowClass_) &&
            static_cast<QWidget*>(o)->windowHandle() && static_cast<QWidget*>(o)->windowHandle()->isExposed()) {
            seen_ = true;
            // Let the window finish this paint, then report.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QTextStream(stdout) << "painted" << Qt::endl;
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            QTextStream(stdout) << (withMemory_ ? ResidentBytes() : 0.0) << Qt::endl;
                            ::_exit(0);
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const char* windowClass_;
    bool withMemory_;
    bool seen_ = false;
};

}  // namespace

int RunStartupProbe(const QString& which)
{
    Application->SetDialogs(std::make_unique<ScriptedDialogService>());
    const bool splash = which == QLatin1String("splash");
    if (which == QLatin1String("main")) SplashStepMilliseconds = 0;
    // Watches every paint, so the program starts exactly as it does for a user.
    PaintWatch watch(splash ? "TForm4" : "TForm1", !splash);
    qApp->installEventFilter(&watch);
    return RunProgram();
}
