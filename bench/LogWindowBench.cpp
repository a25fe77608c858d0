// The cost of one Move with "Log results" on, in the real Qt windows
// (offscreen): the main window and the log viewer open and showing the
// newest entry, with 100 and with 30,000 entries in the log already. An
// entry is appended to the viewer, never the whole log shown again, so the
// two must cost the same within noise. Also the memory the process holds
// (rss_MB; rss_before_viewer_MB before the viewer was opened on the log)
// and the log's size.
#include "bench/BenchWindow.h"
#include "gui/FormWindow.h"
#include "gui/QtServices.h"
#include "gui/frmLogLayout.h"
#include "gui/frmMainLayout.h"
#include "session/LogEntry.h"
#include "tests/session/RecordingSessionView.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace lunavex;

QApplication& App()
{
    static int argc = 1;
    static char name[] = "log_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* a = new QApplication(argc, argv);
        gui::applyLook(*a);
        return a;
    }();
    return *app;
}

double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The main window and the log viewer as the program makes them, logging on,
// `entries` Moves logged before the viewer is opened.
struct LoggingWindows : bench::BenchWindow {
    std::unique_ptr<gui::FormWindow> mainWindow, logWindow;
    double rssBeforeViewerMB = 0;   // the log made, the viewer not yet opened

    explicit LoggingWindows(int64_t entries) : BenchWindow("", {2001, 12, 31, 15, 55, 0})
    {
        App();
        mainWindow = std::make_unique<gui::FormWindow>(*form);
        gui::LayoutMainWindow(*mainWindow, *form);
        logWindow = std::make_unique<gui::FormWindow>(form->LogWindow());
        gui::LayoutLogWindow(*logWindow, form->LogWindow());
        session.log.capacity = std::numeric_limits<std::size_t>::max();   // the run keeps appending
        form->chkLog.setValue(1);
        // The earlier entries straight into the session (a view that ignores
        // the log), then the viewer opened on all of them.
        testing::QuietSessionView quiet;
        SessionServices services = form->services();
        services.view = &quiet;
        const std::string result = "2001-12-31 CE 15:55 (local = GMT)";
        for (int64_t i = 0; i < entries; ++i)
            AddLogEntry(session, services, result, "Move 1 day forward", "");
        rssBeforeViewerMB = ResidentMegabytes();
        form->cmdViewLog.click();
        QApplication::processEvents();
    }
    ~LoggingWindows()
    {
        logWindow.reset();
        mainWindow.reset();
        form.reset();
    }
};

void BM_MoveLoggedWithTheViewerOpen(benchmark::State& state)
{
    LoggingWindows w(state.range(0));
    auto* viewer = qobject_cast<QPlainTextEdit*>(w.logWindow->widgetFor(w.form->LogWindow().txbText));
    if (!viewer || !viewer->isVisible()) {
        state.SkipWithError("the log viewer is not shown");
        return;
    }
    const std::size_t before = w.session.log.text.size();
    const int blocksBefore = viewer->document()->blockCount();
    for (auto _ : state) {
        w.form->cmdMove.click();
        QApplication::processEvents();   // painted, as the user sees it
    }
    if (w.session.log.text.size() <= before || viewer->document()->blockCount() <= blocksBefore)
        state.SkipWithError("the entries were not shown");
    state.counters["entries_at_start"] = static_cast<double>(state.range(0));
    state.counters["log_MB"] = static_cast<double>(w.session.log.text.size()) / 1e6;
    state.counters["rss_MB"] = ResidentMegabytes();
    state.counters["rss_before_viewer_MB"] = w.rssBeforeViewerMB;
}
BENCHMARK(BM_MoveLoggedWithTheViewerOpen)
    ->Arg(100)
    ->Arg(30000)
    ->Iterations(300)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly();

} // namespace
