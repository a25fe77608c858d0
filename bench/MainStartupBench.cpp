// Start-up of the main window without a screen: constructing the form with
// all its controls and Form_Load up to the first display of the clock's
// instant ("Now"); a clock tick; and the date lines of every redraw.
#include "bench/BenchWindow.h"
#include "main/frmMain.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "tests/support/FakeShell.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lunavex;

void BM_StartUpAllModules(benchmark::State& state)
{
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 18, 30, 15}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    for (auto _ : state) {
        ui::Application app;
        Session session;
        frmMain form(app, session, MainServices{&clock, &numbers, &launcher, LUNAVEX_ASSETS_FOLDER});
        form.load();
        benchmark::DoNotOptimize(session.instant.jd);
        if (!session.blnStartUpCompleted || form.lblCommonEraDate.value().caption().empty() ||
            !form.picMoon.hasPicture())
            state.SkipWithError("start-up did not show the instant and the Moon");
    }
}

// The main window loaded at the fake clock's instant.
struct LoadedWindow : bench::BenchWindow {
    LoadedWindow() : BenchWindow(LUNAVEX_ASSETS_FOLDER) {}
};

void BM_ClockTick(benchmark::State& state)
{
    LoadedWindow w;
    for (auto _ : state) {
        w.clock.advanceSeconds(5);
        w.form->Clock_Timer();
        benchmark::DoNotOptimize(w.session.instant.jd);
    }
}

// All nine date lines (short forms, tooltips, long forms) at instants spread
// over the supported range: the work of every redraw.
void BM_ShowDates(benchmark::State& state)
{
    LoadedWindow w;
    frmMain& form = *w.form;
    StopNowMode(w.session, form.services());
    w.session.instant.jd = static_cast<double>(state.range(0)) + 0.3;
    for (auto _ : state)
        benchmark::DoNotOptimize(RedrawDates(w.session, form.services()));
    if (form.lblQuorinLWCDate.value().caption().empty())
        state.SkipWithError("the lunar week line stayed empty");
}

// The whole redraw of a new instant: time line, nine date lines, Moon data
// (texts and picture) and delta T, at instants spread over the range.
void BM_Redraw(benchmark::State& state)
{
    LoadedWindow w;
    StopNowMode(w.session, w.form->services());
    w.session.instant.jd = static_cast<double>(state.range(0)) + 0.3;
    for (auto _ : state)
        benchmark::DoNotOptimize(RedrawInstant(w.session, w.form->services()));
    if (!w.form->picMoon.hasPicture())
        state.SkipWithError("the Moon was not drawn");
}

} // namespace

BENCHMARK(BM_Redraw)->Arg(552300)->Arg(2451545)->Arg(2461381)->Arg(3912500)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShowDates)->Arg(552300)->Arg(1400000)->Arg(2451545)->Arg(2461381)->Arg(3100000)->Arg(3912500)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartUpAllModules)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
