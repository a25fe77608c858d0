// Benchmarks of the search (session/Search.h) over a session with a view
// that draws nothing, so the walk itself is measured. Run, e.g.:
//   search_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
// EclipseTargetFromRandomInstants reports, besides the mean per search, the
// median and the worst of 1000 random instants over the whole range.
#include "session/Coincidence.h"
#include "session/Search.h"
#include "session/TimeOps.h"

#include "astro/MoonGateway.h"
#include "platform/shell/NumberSettings.h"
#include "tests/session/RecordingSessionView.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using namespace lunavex;

struct Bench {
    testing::QuietSessionView view;   // draws nothing
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2000, 1, 1, 12, 0, 0}};
    shell::FixedNumberSettings numbers;
    Session session;
    SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, nullptr};

    Bench()
    {
        session.Greenwich = true;
        InitLunationBase();
    }
    SearchResult From(double ajd, SearchTarget target, bool previous)
    {
        session.instant.jd = ajd;
        session.EntryText.clear();
        session.shown.eclipseReport.clear();
        session.search = SearchMemory{};
        session.Target = target;
        session.SearchPrevious = previous;
        return Search(session, services);
    }
};

std::vector<double> RandomInstants(size_t count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> dist(EarliestAjdValue + 1, LatestAjdValue - 1);
    std::vector<double> v(count);
    for (double& x : v)
        x = dist(rng);
    return v;
}

// The phase search itself (FindSearchTarget): the lunation and phase of
// the instant, then the phase wanted; full moon, next and previous.
void BM_PhaseFind(benchmark::State& state)
{
    Bench b;
    const std::vector<double> instants = RandomInstants(1024, 3);
    size_t i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(FindSearchTarget(b.session, SearchTarget::FullMoon, (i & 1) != 0, instants[i & 1023]).ajd);
    }
}
BENCHMARK(BM_PhaseFind);

// The whole search operation for a full moon: the find, the date lines,
// history and log entries (the view draws nothing).
void BM_PhaseSearch(benchmark::State& state)
{
    Bench b;
    const std::vector<double> instants = RandomInstants(1024, 3);
    size_t i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(b.From(instants[i & 1023], SearchTarget::FullMoon, (i & 1) != 0).ajd);
    }
}
BENCHMARK(BM_PhaseSearch);

// One eclipse target (the argument is its row in the window's target
// list, 6..12), next and previous alternately, from 1000 random instants;
// median and worst of them as counters (ms).
void BM_EclipseTargetFromRandomInstants(benchmark::State& state)
{
    const auto row = static_cast<int16_t>(state.range(0));
    const SearchTarget target = *TargetOfListRow(row);
    Bench b;
    const std::vector<double> instants = RandomInstants(1000, 17 + row);
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (size_t i = 0; i < instants.size(); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(b.From(instants[i], target, (i & 1) != 0).ajd);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * instants.size()));
}
BENCHMARK(BM_EclipseTargetFromRandomInstants)->DenseRange(6, 12)->Iterations(1)->Unit(benchmark::kMillisecond);

// The coincidence search from the instants that make its longest walks:
// the start of the range (the first coincidence is 220 years on), the
// last coincidence day (none follows before 6000-01-01) and 1000 random
// instants; the worst as a counter (ms).
void BM_CoincidenceWorst(benchmark::State& state)
{
    Bench b;
    std::vector<double> starts = RandomInstants(1000, 5);
    starts.push_back(EarliestAjdValue);
    starts.push_back(3909269.0);   // 5991-02-11, the last coincidence: the walk runs to the end
    starts.push_back(633263.0);    // -2979-09-18, the first: previous runs to the start
    double worst = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < starts.size(); ++i) {
            for (const bool previous : {false, true}) {
                const auto t0 = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(b.From(starts[i], SearchTarget::Coincidence, previous).ajd);
                worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
        }
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_CoincidenceWorst)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef LUNAVEX_CLI
// The whole process: lunavex-cli search total-solar from 1701-01-01, 400
// results as CSV (output discarded).
void BM_CliFourHundredTotalSolar(benchmark::State& state)
{
    const std::string command = std::string("'") + LUNAVEX_CLI +
                                "' search total-solar --from '1701-01-01 CE' --count 400 --csv >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("lunavex-cli failed");
    }
}
BENCHMARK(BM_CliFourHundredTotalSolar)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace
