// Start-up of the main window without a screen: constructing the form with
// all its controls, plugging in the calendar and astronomy modules, and
// Form_Load up to the first display of the clock's instant ("Now").
#include "main/AvailableParts.h"
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lunavex;

void StartUpToFirstInstant(benchmark::State& state, bool plugged)
{
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 18, 30, 15}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    for (auto _ : state) {
        ui::Application app;
        frmMain form(app, MainServices{&clock, &numbers, &launcher, LUNAVEX_ASSETS_FOLDER});
        if (plugged)
            PlugAvailableParts(form);
        form.load();
        benchmark::DoNotOptimize(form.dblCurrentAJDate);
        if (!form.blnStartUpCompleted || form.lblCommonEraDate.value().caption().empty() ||
            (plugged && !form.picMoon.hasPicture()))
            state.SkipWithError("start-up did not show the instant and the Moon");
    }
}

void BM_StartUpAllModules(benchmark::State& state) { StartUpToFirstInstant(state, true); }
void BM_StartUpWindowOnly(benchmark::State& state) { StartUpToFirstInstant(state, false); }

void BM_ClockTick(benchmark::State& state)
{
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 18, 30, 15}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    ui::Application app;
    frmMain form(app, MainServices{&clock, &numbers, &launcher, LUNAVEX_ASSETS_FOLDER});
    PlugAvailableParts(form);
    form.load();
    for (auto _ : state) {
        clock.advanceSeconds(5);
        form.Clock_Timer();
        benchmark::DoNotOptimize(form.dblCurrentAJDate);
    }
}

} // namespace

BENCHMARK(BM_StartUpAllModules)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartUpWindowOnly)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
