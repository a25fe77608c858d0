// The date entry parser for each of the nine calendars, one whole Convert
// (parse, redraw of the nine lines and the Moon, history entry, log entry)
// in the headless main window, and `lunavex-cli convert` as a whole process.
#include "bench/BenchWindow.h"
#include "bench/CliProcess.h"
#include "main/frmMain.h"
#include "session/Convert.h"
#include "session/DateEntry.h"
#include "session/TimeOps.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "tests/support/FakeShell.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using namespace lunavex;

// One entry per calendar, in table order (all 2001-12-31 or near it).
constexpr std::array<const char*, 9> kEntries{
    "2001-12-31 CE 15:55", "2001-12-18 JC 15:55", "4699-12-17 ARC 15:55", "86-41-13-17 VK 15:55",
    "105-11-06-2 LLT 15:55", "1-96-07-17 DVG 15:55", "2,452,275.6632 CJD", "2,452,275.1632 AJD",
    "5001-10-3-1 QLW 09:55",
};

void BM_ParseDateEntry(benchmark::State& state)
{
    const char* entry = kEntries[static_cast<size_t>(state.range(0))];
    DateEntrySettings settings;
    settings.zoneMinutes = 60;
    for (auto _ : state) {
        const DateEntryParse p = ParseDateEntryText(entry, settings);
        benchmark::DoNotOptimize(p.ajd);
        if (p.errorCode != 0)
            state.SkipWithError("the entry was refused");
    }
    state.SetLabel(entry);
}

// The main window loaded at the fake clock's instant.
struct LoadedWindow : bench::BenchWindow {
    LoadedWindow() : BenchWindow(LUNAVEX_ASSETS_FOLDER) {}
};

void BM_ConvertWhole(benchmark::State& state)
{
    LoadedWindow w;
    w.session.blnLogResults = true;
    int i = 0;
    for (auto _ : state) {
        // Two dates in turn, each with a day count, so every run converts.
        w.form->txbDate.setText(i % 2 == 0 ? "2001-12-31 CE 15:55" : "4699-12-17 ARC 09:30");
        w.form->txbPlusMinus.setText(std::to_string(i % 97));
        w.form->cmdCompute_Click();
        ++i;
        if (w.session.log.text.size() > (1u << 20))
            w.session.log.text.clear();
        benchmark::DoNotOptimize(w.session.instant.jd);
    }
    if (w.session.history.entries.empty() || w.session.log.text.find("Convert date plus") == std::string::npos)
        state.SkipWithError("Convert did not record its result");
}

// lunavex-cli convert, started and waited for.
void BM_CliConvertProcess(benchmark::State& state)
{
    char program[] = LUNAVEX_CLI;
    char command[] = "convert";
    char entry[] = "2001-12-31 CE 15:55";
    char plus[] = "--plus";
    char days[] = "1.5";
    char* argv[] = {program, command, entry, plus, days, nullptr};
    bench::RunProcessEachIteration(state, argv, "lunavex-cli convert failed");
}

} // namespace

BENCHMARK(BM_ParseDateEntry)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertWhole)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CliConvertProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)
    ->ReportAggregatesOnly(true);
