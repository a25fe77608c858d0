// The lunation calendar window: DrawLunationCalendar of a page (pictures
// already loaded) in each calendar, the first load of the thirty day
// pictures, and `lunavex-cli lunation` (the text page) as a whole process.
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "session/TimeOps.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace lunavex;

struct Window {
    ui::Application app;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 18, 30, 0}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    Session session;
    std::unique_ptr<frmMain> form;
    Window()
    {
        app.setDialogs(&dialogs);
        form = std::make_unique<frmMain>(app, session,
                                         MainServices{&clock, &numbers, &launcher, LUNAVEX_ASSETS_FOLDER});
        form->load();
    }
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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start lunavex-cli");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("lunavex-cli lunation failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

BENCHMARK(BM_DrawLunationCalendar)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CliLunationProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ReportAggregatesOnly(true);
