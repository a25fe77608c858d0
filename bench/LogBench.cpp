// Log entries with every box ticked: AddLogEntry into an empty log and into
// one that already holds 10,000 entries (appending must cost the entry, not
// the log), over the session alone and through the headless main window
// with the log viewer open (its text box appends too); and "Log this
// result" on a long log.
#include "bench/BenchWindow.h"
#include "main/frmMain.h"
#include "session/LogEntry.h"
#include "session/TimeOps.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "tests/session/RecordingSessionView.h"
#include "tests/support/FakeShell.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using namespace lunavex;

const std::string Result = "2001-12-31 CE 15:55 (local = GMT)";
const std::string Heading = "Move 1 day forward";

// The headless main window at a set instant, logging on, the viewer open.
struct LoggingWindow : bench::BenchWindow {
    explicit LoggingWindow(int64_t entries) : BenchWindow("", {2001, 12, 31, 15, 55, 0})
    {
        session.log.capacity = std::numeric_limits<std::size_t>::max();   // the loop keeps appending
        form->chkLog.setValue(1);
        for (int64_t i = 0; i < entries; ++i)
            AddLogEntry(session, form->services(), Result, Heading, "");
        if (entries > 0)
            form->cmdViewLog.click();
    }
};

void Check(benchmark::State& state, const LoggingWindow& w, std::size_t before, int64_t added)
{
    const std::size_t entry = LogEntryText(w.session, Result, Heading, "").size();
    if (w.session.log.text.size() < before + static_cast<std::size_t>(added) * entry)
        state.SkipWithError("entries were not appended");
    state.counters["entry_bytes"] = static_cast<double>(entry);
    state.counters["log_MB_at_start"] = static_cast<double>(before) / 1e6;
}

void BM_AddLogEntrySession(benchmark::State& state)
{
    LoggingWindow w(0);   // for the display texts
    testing::QuietSessionView view;   // session alone: the view ignores the log (a window-less caller)
    SessionServices services = w.form->services();
    services.view = &view;
    for (int64_t i = 0; i < state.range(0); ++i)
        AddLogEntry(w.session, services, Result, Heading, "");
    const std::size_t before = w.session.log.text.size();
    for (auto _ : state)
        AddLogEntry(w.session, services, Result, Heading, "");
    Check(state, w, before, state.iterations());
}
BENCHMARK(BM_AddLogEntrySession)->Arg(0)->Arg(10000)->Iterations(20000)->Repetitions(5)->ReportAggregatesOnly();

void BM_AddLogEntryWindow(benchmark::State& state)
{
    LoggingWindow w(state.range(0));
    const std::size_t before = w.session.log.text.size();
    for (auto _ : state)
        AddLogEntry(w.session, w.form->services(), Result, Heading, "");
    Check(state, w, before, state.iterations());
    if (w.form->LogWindow().txbText.text().size() != w.session.log.text.size())
        state.SkipWithError("the viewer does not show the log");
}
BENCHMARK(BM_AddLogEntryWindow)->Arg(0)->Arg(10000)->Iterations(20000)->Repetitions(5)->ReportAggregatesOnly();

void BM_LogThisResult(benchmark::State& state)
{
    LoggingWindow w(state.range(0));
    w.form->chkLog.setValue(0);
    for (auto _ : state) {
        AddLogEntry(w.session, w.form->services(), Result, Heading, "");   // held back
        LogThisResult(w.session, w.form->services());
    }
    if (!w.session.log.strPendingLogHeading.empty())
        state.SkipWithError("the result was not logged");
}
BENCHMARK(BM_LogThisResult)->Arg(0)->Arg(10000)->Iterations(20000)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
