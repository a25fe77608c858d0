// Day number -> date of the solilunar (VK), triday (LLT) and lunar week (QLW)
// calendars, at the ends and the middle of the supported range and over days
// spread across it.
#include "astro/MoonGateway.h"
#include "calendars/QLWC.h"
#include "calendars/VkLltCal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using namespace lunavex;

constexpr int32_t kFirstJdn = 552283;    // -3201-12-31
constexpr int32_t kLastJdn = 3912515;    // 6000-01-01

// Days spread over the whole range, in an order that defeats any caching.
std::vector<int32_t> spreadDays(int count)
{
    std::vector<int32_t> days;
    uint32_t x = 12345;
    for (int i = 0; i < count; ++i) {
        x = x * 1664525u + 1013904223u;
        days.push_back(kFirstJdn + static_cast<int32_t>(x % static_cast<uint32_t>(kLastJdn - kFirstJdn + 1)));
    }
    return days;
}

// One conversion of the day number state.range(0), again and again.
template <typename Date>
void timeJdnToDate(benchmark::State& state, void (*jdnToDate)(Date&))
{
    Date date{};
    const auto jdn = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        date.jdn = jdn;
        benchmark::DoNotOptimize(jdn);
        jdnToDate(date);
        benchmark::DoNotOptimize(date);
    }
}

// Conversions of 4096 days spread over the range, in turn.
template <typename Date>
void timeJdnToDateSpread(benchmark::State& state, void (*jdnToDate)(Date&))
{
    const auto days = spreadDays(4096);
    Date date{};
    std::size_t i = 0;
    for (auto _ : state) {
        date.jdn = days[i++ & 4095];
        jdnToDate(date);
        benchmark::DoNotOptimize(date);
    }
}

void BM_JdnToVkDate(benchmark::State& state) { timeJdnToDate<VkDate>(state, JdnToVkDate); }
BENCHMARK(BM_JdnToVkDate)->Arg(kFirstJdn)->Arg(2451545)->Arg(kLastJdn);

void BM_JdnToVkDateSpread(benchmark::State& state) { timeJdnToDateSpread<VkDate>(state, JdnToVkDate); }
BENCHMARK(BM_JdnToVkDateSpread);

void BM_JdnToLltDate(benchmark::State& state) { timeJdnToDate<LltDate>(state, JdnToLltDate); }
BENCHMARK(BM_JdnToLltDate)->Arg(kFirstJdn)->Arg(2451545)->Arg(kLastJdn);

void BM_JdnToLltDateSpread(benchmark::State& state) { timeJdnToDateSpread<LltDate>(state, JdnToLltDate); }
BENCHMARK(BM_JdnToLltDateSpread);

void BM_VkAndLltTexts(benchmark::State& state)
{
    VkDate vk{};
    LltDate llt{};
    vk.jdn = llt.jdn = 2461381;
    JdnToVkDate(vk);
    JdnToLltDate(llt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(VkDateText(vk, 1));
        benchmark::DoNotOptimize(VkDateText(vk, 4));
        benchmark::DoNotOptimize(VkDateText(vk, 2));
        benchmark::DoNotOptimize(LltDateText(llt, 1));
        benchmark::DoNotOptimize(LltDateText(llt, 3));
        benchmark::DoNotOptimize(LltDateText(llt, 2));
    }
}
BENCHMARK(BM_VkAndLltTexts);

} // namespace

// ---- Quorin Lunar Week ----

namespace {

void BM_JdnToQlwDate(benchmark::State& state)
{
    QlwDate date;
    const auto jdn = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        date.jdn = jdn;
        benchmark::DoNotOptimize(JdnToQlwDate(date));
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_JdnToQlwDate)->Arg(552400)->Arg(2451545)->Arg(2461381)->Arg(3912000)->Unit(benchmark::kMicrosecond);

void BM_JdnToQlwDateSpread(benchmark::State& state)
{
    const auto days = spreadDays(512);
    QlwDate date;
    std::size_t i = 0;
    for (auto _ : state) {
        date.jdn = days[i++ & 511];
        benchmark::DoNotOptimize(JdnToQlwDate(date));
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(BM_JdnToQlwDateSpread)->Unit(benchmark::kMicrosecond);

// The time of one conversion varies with the day (a phase near 06:00 UT asks
// the full theory): the median and the 90th percentile over 2048 days spread
// across the range, each day timed on its own (best of 3), as counters.
void BM_JdnToQlwDateMedianOverDays(benchmark::State& state)
{
    const auto days = spreadDays(2048);
    std::vector<double> micros(days.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < days.size(); ++i) {
            double best = 1e9;
            for (int repeat = 0; repeat < 3; ++repeat) {
                QlwDate date;
                date.jdn = days[i];
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(JdnToQlwDate(date));
                const auto stop = std::chrono::steady_clock::now();
                best = std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
            }
            micros[i] = best;
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_JdnToQlwDateMedianOverDays)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QlwDateToJdn(benchmark::State& state)
{
    QlwDate date;
    date.jdn = 2461381;
    JdnToQlwDate(date);
    int16_t status = 0;
    for (auto _ : state) {
        QlwDate copy = date;
        benchmark::DoNotOptimize(QlwDateToJdn(copy, status));
    }
}
BENCHMARK(BM_QlwDateToJdn)->Unit(benchmark::kMicrosecond);

void BM_MarchEquinox(benchmark::State& state)
{
    int32_t year = 2026;
    for (auto _ : state) {
        benchmark::DoNotOptimize(year);
        benchmark::DoNotOptimize(MarchEquinox(year));
    }
}
BENCHMARK(BM_MarchEquinox);

// One phase instant of the astronomy interface, for the cost model of the conversions above.
void timeSyzygyUT(benchmark::State& state, int16_t phase)
{
    EclipseInfo info{};
    int32_t lunation = 330;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lunation);
        benchmark::DoNotOptimize(SyzygyUT(lunation, phase, info));
    }
}

void BM_SyzygyUTNewMoon(benchmark::State& state) { timeSyzygyUT(state, kPhaseNewMoon); }
BENCHMARK(BM_SyzygyUTNewMoon)->Unit(benchmark::kMicrosecond);

void BM_SyzygyUTFirstQuarter(benchmark::State& state) { timeSyzygyUT(state, kPhaseFirstQuarter); }
BENCHMARK(BM_SyzygyUTFirstQuarter)->Unit(benchmark::kMicrosecond);

void BM_LunationOf(benchmark::State& state)
{
    double t = 2461381.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(LunationOf(t));
    }
}
BENCHMARK(BM_LunationOf)->Unit(benchmark::kMicrosecond);

} // namespace
