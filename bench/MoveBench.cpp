// Move: one StepOnce with its whole redraw (time line, nine date lines,
// entry box, Moon data and picture, delta T) in the headless main window,
// for every unit; and 100,000 "1 day" steps of a repeated move through the
// run machinery, paced by the fake timer, with the memory the process holds
// before and after (the history takes one entry for the whole run).
#include "bench/BenchWindow.h"
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "session/Move.h"
#include "session/TimeOps.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

namespace {

using namespace lunavex;

// Resident memory of the process in kB (Linux), 0 when unknown.
long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// The main window loaded at the fake clock's instant, out of the now mode.
struct LoadedWindow : bench::BenchWindow {
    LoadedWindow() : BenchWindow(LUNAVEX_ASSETS_FOLDER, {2026, 12, 12, 18, 30, 15}, bench::BenchTimers::Fake)
    {
        StopNowMode(session, form->services());
    }
};

// One step forward, one back, alternately, so the instant stays near
// 2026-12-12 (a time of day of 18:30, past the lunar week day's start).
void BM_StepOnceWithRedraw(benchmark::State& state)
{
    LoadedWindow w;
    w.session.MoveStepIndex = static_cast<int16_t>(state.range(0));
    bool back = false;
    for (auto _ : state) {
        w.session.MoveBack = back;
        back = !back;
        const StepResult r = StepOnce(w.session, w.form->services());
        benchmark::DoNotOptimize(r.resultText.data());
        if (r.status != StepStatus::Stepped)
            state.SkipWithError("a step was refused");
    }
    state.SetLabel(w.form->cboMoveStep.list(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_StepOnceWithRedraw)->DenseRange(0, MoveUnitCount - 1)->Unit(benchmark::kMicrosecond);

// 100,000 "1 day" steps of a run at 0.2 s: the first at once, then one per
// tick of the fake clock, then Stop.
void BM_RepeatedMove100000Days(benchmark::State& state)
{
    constexpr int kSteps = 100000;
    for (auto _ : state) {
        LoadedWindow w;
        frmMain& f = *w.form;
        const double start = w.session.instant.jd;
        const size_t entries = w.session.history.entries.size();
        f.cboMoveStep.setListIndex(UnitDay);
        w.session.RefreshPeriodIndex = 0;   // "0.2"
        f.chkRepeatedly.setValue(1);
        f.txbDate.setText("");
        const long before = ResidentKb();
        f.cmdMove.click();
        for (int i = 1; i < kSteps; ++i)
            w.scheduler.advance(200);
        f.cmdStop.click();
        const long after = ResidentKb();
        if (std::lround(w.session.instant.jd - start) != kSteps)
            state.SkipWithError("the run did not make 100,000 steps");
        if (w.session.history.entries.size() != entries + 1)
            state.SkipWithError("the run did not make exactly one history entry");
        state.counters["rss_before_kB"] = static_cast<double>(before);
        state.counters["rss_growth_kB"] = static_cast<double>(after - before);
        state.counters["history_entries_added"] = static_cast<double>(w.session.history.entries.size() - entries);
    }
}
BENCHMARK(BM_RepeatedMove100000Days)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
