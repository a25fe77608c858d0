// The full walk of the phase searches over -3200 .. 6000: for each phase
// target (full, new, first quarter, last quarter, quarter), next from the
// first instant and previous from the last, at Greenwich and in GMT+05:30,
// search after search until the end of the range. A walk that does not
// move strictly on, or stops on anything but the range's end, fails the
// benchmark with the instant where it happened. Run by hand (minutes):
//   phase_walk_bench --benchmark_filter='PhaseWalk/4/'   (the quarter target only)
// Counters: steps per walk and the time per search.
#include "session/Search.h"
#include "session/TimeOps.h"

#include "astro/MoonGateway.h"
#include "platform/shell/NumberSettings.h"
#include "tests/session/RecordingSessionView.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace lunavex;

constexpr int16_t kZonePlus0530 = 35;

void PhaseWalk(benchmark::State& state)
{
    const SearchTarget target = *TargetOfListRow(static_cast<int>(state.range(0)));
    const bool previous = state.range(1) != 0;
    const bool greenwich = state.range(2) != 0;
    testing::QuietSessionView view;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock;
    shell::FixedNumberSettings numbers;
    Session session;
    SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, nullptr};
    InitLunationBase();
    session.Greenwich = greenwich;
    session.TimeZoneIndex = greenwich ? TimeZoneGmtIndex : kZonePlus0530;
    session.AppliedTimeZoneMinutes = TimeZoneMinutes(session);
    session.Target = target;
    session.SearchPrevious = previous;
    int64_t steps = 0;
    for (auto _ : state) {
        session.instant.jd = previous ? LatestAjdValue : EarliestAjdValue;
        double last = session.instant.jd;
        for (;;) {
            session.EntryText.clear();
            const SearchResult r = Search(session, services);
            if (r.status == SearchStatus::RangeEnd)
                break;
            if (r.status != SearchStatus::Found || !(previous ? r.ajd < last : r.ajd > last)) {
                state.SkipWithError(("stuck or failed after " + std::to_string(last) + ": " + r.message).c_str());
                return;
            }
            last = r.ajd;
            ++steps;
        }
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
    state.counters["per_search"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Arguments: target (its row in the window's target list, 0..4), previous (0/1), Greenwich (1) or GMT+05:30 (0).
BENCHMARK(PhaseWalk)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
