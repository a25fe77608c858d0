// The export to iCalendar (session/CalendarExport) over 100 years,
// 2000-01-01 to 2100-01-01 CE: phases alone (about 4,950 events), eclipses,
// the months of one lunar calendar, and every kind. The whole process
// `lunavex-cli export --ics --from "2000-01-01 CE" --to "2100-01-01 CE"` is
// timed from outside (README: performance). Run, e.g.:
//   export_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "calendars/CalendarTable.h"
#include "session/CalendarExport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lunavex;

ExportRequest Century(ExportWhat what)
{
    ExportRequest r;
    r.what = std::move(what);
    r.fromAjdUT = 2451544.5;   // 2000-01-01 00:00 UT
    r.toAjdUT = 2488069.5;     // 2100-01-01 00:00 UT
    r.fromDay = 2451545;
    r.toDay = 2488070;
    r.stamp = {2026, 12, 13, 12, 0, 0};
    return r;
}

void Run(benchmark::State& state, const ExportWhat& what)
{
    const ExportRequest request = Century(what);
    int64_t events = 0;
    for (auto _ : state) {
        const ExportResult result = ExportCalendar(request);
        if (result.status != ExportStatus::Ok)
            state.SkipWithError(result.message.c_str());
        events = result.counts.phases + result.counts.eclipses + result.counts.monthStarts;
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["events"] = static_cast<double>(events);
}

void BM_ExportCenturyOfPhases(benchmark::State& state)
{
    ExportWhat what;
    what.phases = true;
    Run(state, what);
}
BENCHMARK(BM_ExportCenturyOfPhases)->Unit(benchmark::kMillisecond);

void BM_ExportCenturyOfEclipses(benchmark::State& state)
{
    ExportWhat what;
    what.eclipses = true;
    Run(state, what);
}
BENCHMARK(BM_ExportCenturyOfEclipses)->Unit(benchmark::kMillisecond);

void BM_ExportCenturyOfQlwMonths(benchmark::State& state)
{
    ExportWhat what;
    what.monthCalendars = {CalQLW};
    Run(state, what);
}
BENCHMARK(BM_ExportCenturyOfQlwMonths)->Unit(benchmark::kMillisecond);

void BM_ExportCenturyOfEverything(benchmark::State& state)
{
    ExportWhat what;
    what.phases = true;
    what.eclipses = true;
    what.monthCalendars = {CalARC, CalVK, CalLLT, CalDVG, CalQLW};
    Run(state, what);
}
BENCHMARK(BM_ExportCenturyOfEverything)->Unit(benchmark::kMillisecond);

} // namespace
