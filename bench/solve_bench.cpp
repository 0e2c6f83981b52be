// One solve cycle, one calculator switch with its nested solves, and a tab click and the
// mouse over the tabs, into the strip and out of it, as the window paints them.
#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "program.h"

#include "app/entry.h"
#include "app/form1.h"
#include "gui/application.h"
#include "gui/dialogs.h"
#include "gui/tabcontrol.h"
#include "settings/splash.h"

namespace {

// Target: under 100 us median, widget updates included.
void BM_Solve(benchmark::State& state)
{
    Program program;
    for (auto _ : state) Form1->Solve(Form1->Button1);
}
BENCHMARK(BM_Solve)->Unit(benchmark::kMicrosecond);

// Target: under 2 ms with its nested solves.
void BM_CalculatorSwitch(benchmark::State& state)
{
    Program program;
    int n = 0;
    for (auto _ : state) {
        Form1->SwitchCalculator(static_cast<Calculator>(n), Form1->TabControl1);
        n = (n + 1) % TForm1::CalculatorCount;
    }
}
BENCHMARK(BM_CalculatorSwitch)->Unit(benchmark::kMicrosecond);

// The same switch with the window then painting what it changed (the newly shown panel),
// as the event loop does right after it: most of what a switch costs the user.
void BM_CalculatorSwitchPainted(benchmark::State& state)
{
    Program program;
    QWidget* const window = Form1->window();
    int n = 0;
    for (auto _ : state) {
        Form1->SwitchCalculator(static_cast<Calculator>(n), Form1->TabControl1);
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        n = (n + 1) % TForm1::CalculatorCount;
    }
}
BENCHMARK(BM_CalculatorSwitchPainted)->Unit(benchmark::kMicrosecond);

// A user's click on the next tab, pressed and released on the strip, with the window then
// painting what it changed (the tabs and the newly shown panel): what a click costs the user.
void BM_TabClickPainted(benchmark::State& state)
{
    Program program;
    QWidget* const window = Form1->window();
    TTabControl* const strip = Form1->TabControl1;
    int n = 0;
    for (auto _ : state) {
        n = (n + 1) % TForm1::CalculatorCount;
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->TabRect(n).center());
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_TabClickPainted)->Unit(benchmark::kMicrosecond);

// The mouse moved along the tab strip, one tab further each time (round and round), as the
// window system sends it, with the window painting what that changed.
void BM_TabHoverSweepPainted(benchmark::State& state)
{
    Program program;
    QWidget* const window = Form1->window();
    TTabControl* const strip = Form1->TabControl1;
    int n = 0;
    for (auto _ : state) {
        n = (n + 1) % TForm1::CalculatorCount;
        QTest::mouseMove(window->windowHandle(), strip->mapTo(window, strip->TabRect(n).center()));
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_TabHoverSweepPainted)->Unit(benchmark::kMicrosecond);

// The mouse moved from the menu bar onto a tab of the strip and back, as the window system
// sends it, with the window painting what each move changed: entering and leaving the strip.
void BM_TabEnterLeavePainted(benchmark::State& state)
{
    Program program;
    QWidget* const window = Form1->window();
    TTabControl* const strip = Form1->TabControl1;
    QMenuBar* const bar = Form1->menuBar();
    const QPoint onBar = bar->mapTo(window, QPoint(bar->width() - 4, bar->height() / 2));
    int n = 0;
    for (auto _ : state) {
        n = (n + 1) % TForm1::CalculatorCount;
        QTest::mouseMove(window->windowHandle(), strip->mapTo(window, strip->TabRect(n).center()));
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        QTest::mouseMove(window->windowHandle(), onBar);
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    }
}
BENCHMARK(BM_TabEnterLeavePainted)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Start-up to the first results, without the splash animation's pauses.
// Targets: the splash on screen within 0.25 s of the start; the main window right after the 3.03 s animation.
void BM_StartupToFirstResults(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    auto saved = Application->SetDialogs(std::make_unique<ScriptedDialogService>());
    const int pause = SplashStepMilliseconds;
    SplashStepMilliseconds = 0;
    for (auto _ : state) {
        CreateForms();
        Form1->show();
        state.PauseTiming();
        DestroyForms();
        state.ResumeTiming();
    }
    SplashStepMilliseconds = pause;
    Application->SetDialogs(std::move(saved));
}
BENCHMARK(BM_StartupToFirstResults)->Unit(benchmark::kMillisecond);

// One unit switch there and back, with its conversions, list refills and solves.
void BM_UnitSwitchRoundTrip(benchmark::State& state)
{
    Program program;
    for (auto _ : state) {
        Form1->RadioGroup6->SetItemIndex(1);
        Form1->RadioGroup6->SetItemIndex(0);
    }
}
BENCHMARK(BM_UnitSwitchRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
