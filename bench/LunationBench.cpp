// The lunation calendar window: DrawLunationCalendar of a page (pictures
// already loaded) in each calendar, the first load of the thirty day
// pictures, and `lunavex-cli lunation` (the text page) as a whole process.
#include "bench/BenchWindow.h"
#include "bench/CliProcess.h"
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "session/TimeOps.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <benchmark/benchmark.h>


namespace {

using namespace lunavex;

struct Window : bench::BenchWindow {
    Window() : BenchWindow(LUNAVEX_ASSETS_FOLDER, {2026, 12, 12, 18, 30, 0}) {}
};

// One page drawn, stepping through the lunations, after the first load.
void BM_DrawLunationCalendar(benchmark::State& state)
{
    Window w;
    w.session.MonthCalendarIndex = static_cast<int16_t>(state.range(0));
    w.form->cmdDisplayCalendar_Click();
    frmCalendar& c = w.form->CalendarWindow();
    int step = 0;
    for (auto _ : state) {
        c.cmdShowPreviousOrNext_Click((step++ / 50) % 2);   // 50 forward, 50 back
        benchmark::DoNotOptimize(c.page().cells.size());
    }
    if (c.PictureFilesRead() != 30)
        state.SkipWithError("the day pictures were not read");
}

// The first "Display lunation with" of a run: the thirty pictures read and
// the window laid out and drawn.
void BM_FirstLoad(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>();
        state.ResumeTiming();
        w->form->cmdDisplayCalendar_Click();
        benchmark::DoNotOptimize(w->form->CalendarWindow().PictureFilesRead());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}

// lunavex-cli lunation (the text page of now), started and waited for.
void BM_CliLunationProcess(benchmark::State& state)
{
    char program[] = LUNAVEX_CLI;
    char command[] = "lunation";
    char option[] = "--calendar";
    char calendar[] = "qlw";
    char* argv[] = {program, command, option, calendar, nullptr};
    bench::RunProcessEachIteration(state, argv, "lunavex-cli lunation failed");
}

} // namespace

BENCHMARK(BM_DrawLunationCalendar)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CliLunationProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ReportAggregatesOnly(true);
