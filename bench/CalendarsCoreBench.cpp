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

// Day number -> date: date.jdn is the day number, set by the caller.
template <typename Date>
void timeJdnToDate(benchmark::State& state, Date date, void (*jdnToDate)(Date&))
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(date.jdn);
        jdnToDate(date);
        benchmark::DoNotOptimize(date);
    }
}

// Date -> day number, from the date of source.jdn (made here with jdnToDate).
template <typename Date>
void timeDateToJdn(benchmark::State& state, Date source, void (*jdnToDate)(Date&), bool (*dateToJdn)(Date&))
{
    jdnToDate(source);
    for (auto _ : state) {
        Date date = source;
        benchmark::DoNotOptimize(date);
        benchmark::DoNotOptimize(dateToJdn(date));
        benchmark::DoNotOptimize(date);
    }
}

EuroDate euroAt(benchmark::State& state, int32_t letter)
{
    return EuroDate{0, 0, 0, letter, static_cast<int32_t>(state.range(0)), 0};
}

DvgDate dvgAt(benchmark::State& state)
{
    DvgDate date;
    date.jdn = static_cast<int32_t>(state.range(0));
    return date;
}

void BM_JdnToArcDate(benchmark::State& state)
{
    timeJdnToDate(state, euroAt(state, kLetterArchetypes), JdnToArcDate);
}
BENCHMARK(BM_JdnToArcDate)->Apply(spreadPoints);

void BM_ArcDateToJdn(benchmark::State& state)
{
    timeDateToJdn(state, euroAt(state, kLetterArchetypes), JdnToArcDate, ArcDateToJdn);
}
BENCHMARK(BM_ArcDateToJdn)->Apply(spreadPoints);

void BM_JdnToDvgDate(benchmark::State& state) { timeJdnToDate(state, dvgAt(state), JdnToDvgDate); }
BENCHMARK(BM_JdnToDvgDate)->Apply(spreadPoints);

void BM_DvgDateToJdn(benchmark::State& state) { timeDateToJdn(state, dvgAt(state), JdnToDvgDate, DvgDateToJdn); }
BENCHMARK(BM_DvgDateToJdn)->Apply(spreadPoints);

void BM_JdnToGregorian(benchmark::State& state)
{
    timeJdnToDate(state, euroAt(state, kLetterGregorian), JdnToDate);
}
BENCHMARK(BM_JdnToGregorian)->Apply(spreadPoints);

} // namespace
