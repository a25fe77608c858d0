// Day number <-> date conversions of the calendar core at five points spread
// over the supported range (JDN 552283..3912515). The argument is the day
// number itself.
#include <benchmark/benchmark.h>

#include "calendars/ArcCal.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"

using namespace lunavex;

namespace {

void spreadPoints(benchmark::internal::Benchmark* b)
{
    for (int64_t jdn : {552283, 1400000, 2451545, 3100000, 3912515})
        b->Arg(jdn);
}

void BM_JdnToArcDate(benchmark::State& state)
{
    EuroDate date{0, 0, 0, kLetterArchetypes, static_cast<int32_t>(state.range(0)), 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.jdn);
        JdnToArcDate(date);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_JdnToArcDate)->Apply(spreadPoints);

void BM_ArcDateToJdn(benchmark::State& state)
{
    EuroDate source{0, 0, 0, kLetterArchetypes, static_cast<int32_t>(state.range(0)), 0};
    JdnToArcDate(source);
    for (auto _ : state) {
        EuroDate date = source;
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(ArcDateToJdn(date));
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_ArcDateToJdn)->Apply(spreadPoints);

void BM_JdnToDvgDate(benchmark::State& state)
{
    DvgDate date;
    date.jdn = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.jdn);
        JdnToDvgDate(date);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_JdnToDvgDate)->Apply(spreadPoints);

void BM_DvgDateToJdn(benchmark::State& state)
{
    DvgDate source;
    source.jdn = static_cast<int32_t>(state.range(0));
    JdnToDvgDate(source);
    for (auto _ : state) {
        DvgDate date = source;
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(DvgDateToJdn(date));
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_DvgDateToJdn)->Apply(spreadPoints);

void BM_JdnToGregorian(benchmark::State& state)
{
    EuroDate date{0, 0, 0, kLetterGregorian, static_cast<int32_t>(state.range(0)), 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.jdn);
        JdnToDate(date);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_JdnToGregorian)->Apply(spreadPoints);

} // namespace
