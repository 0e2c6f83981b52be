// Start-up as a user sees it, each figure in a fresh process: time from process
// start to the splash window's first paint, to the main window's first paint
// (splash pauses off), and the resident memory of the program itself once its
// start-up is done. Run under a virtual X server
// (./bench.sh does when xvfb-run is there) the window system's cost is included;
// the platform used is reported with each figure.
#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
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

// Starts a probe process and waits for its paint line; the clock starts before the process does.
double RunProbe(const char* which)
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
    double seconds = 0;
    if (probe.waitForReadyRead(30000)) seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    probe.waitForFinished(30000);
    return seconds;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the probe once per iteration, each in a fresh process, and reports the median.
void ProbeRuns(benchmark::State& state, const char* which)
{
    std::vector<double> t;
    for (auto _ : state) t.push_back(RunProbe(which));
    state.counters["median_s"] = Median(t);
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

// Target: median under 0.10 s.
void BM_StartupToSplashPainted(benchmark::State& state) { ProbeRuns(state, "splash"); }
BENCHMARK(BM_StartupToSplashPainted)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole start without the splash pauses: the work to the first results.
void BM_StartupToMainWindowPainted(benchmark::State& state) { ProbeRuns(state, "main"); }
BENCHMARK(BM_StartupToMainWindowPainted)->Iterations(11)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start as a user sees it, splash animation included. Target: median under
// 3.03 s + 0.10 s.
void BM_StartupToMainWindowWithSplash(benchmark::State& state) { ProbeRuns(state, "main-with-splash"); }
BENCHMARK(BM_StartupToMainWindowWithSplash)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's own resident memory once its start is done, read from outside:
// the probe processes above carry the benchmark binary's code and library too.
// The start writes its collected settings right after the main window's first
// paint, so the settings file appearing marks the end of the start; the figure
// is taken once the memory has stopped growing. Target: at most 45 MiB.
double ProgramResidentAfterStart()
{
    QTemporaryDir config;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TRELLAN_PROGRAM), {});
    if (!program.waitForStarted(30000)) return 0;
    const QString settings = config.path() + QStringLiteral("/Quillon PCB Design, Inc./PCB Trellan.ini");
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(settings) && clock.elapsed() < 30000) QThread::msleep(5);
    double bytes = ResidentBytes(program.processId());
    for (double before = 0; bytes != before && clock.elapsed() < 30000;) {
        before = bytes;
        QThread::msleep(100);
        bytes = ResidentBytes(program.processId());
    }
    program.kill();
    program.waitForFinished(30000);
    return bytes;
}

void BM_StartupResidentMemory(benchmark::State& state)
{
    std::vector<double> m;
    for (auto _ : state) m.push_back(ProgramResidentAfterStart());
    state.counters["resident_MiB"] = Median(m) / (1024.0 * 1024.0);
    state.SetLabel(QGuiApplication::platformName().toStdString());
}
BENCHMARK(BM_StartupResidentMemory)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writes one line when the watched window has first painted, then ends the process at once.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const char* windowClass) : windowClass_(windowClass) {}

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
                [] {
                    QTextStream(stdout) << "painted" << Qt::endl;
                    ::_exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const char* windowClass_;
    bool seen_ = false;
};

}  // namespace

int RunStartupProbe(const QString& which)
{
    Application->SetDialogs(std::make_unique<ScriptedDialogService>());
    const bool splash = which == QLatin1String("splash");
    if (which == QLatin1String("main")) SplashStepMilliseconds = 0;
    // Watches every paint, so the program starts exactly as it does for a user.
    PaintWatch watch(splash ? "TForm4" : "TForm1");
    qApp->installEventFilter(&watch);
    return RunProgram();
}
