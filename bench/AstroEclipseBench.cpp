// Benchmarks of the astronomy interface (astro/syzyg) and the eclipse
// classification. Run, e.g.:
//   astro_eclipse_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "astro/MoonGateway.h"
#include "astronomy/SeriesPath.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace lunavex;

constexpr int32_t kFirst = -64316;
constexpr int32_t kLast = 49472;

// New moons over the whole range that are no eclipse.
const std::vector<int32_t>& nonEclipseNewMoons()
{
    static const std::vector<int32_t> list = [] {
        std::vector<int32_t> v;
        std::mt19937 rng(7);
        std::uniform_int_distribution<int32_t> dist(kFirst, kLast - 1);
        EclipseInfo info{};
        while (v.size() < 1024) {
            const int32_t n = dist(rng);
            syzyg(n, 0, &info);
            if (info.type == 0)
                v.push_back(n);
        }
        return v;
    }();
    return list;
}

// Eclipse syzygies (solar and lunar) over the whole range.
const std::vector<std::pair<int32_t, int16_t>>& eclipseSyzygies()
{
    static const std::vector<std::pair<int32_t, int16_t>> list = [] {
        std::vector<std::pair<int32_t, int16_t>> v;
        std::mt19937 rng(11);
        std::uniform_int_distribution<int32_t> dist(kFirst, kLast - 1);
        EclipseInfo info{};
        while (v.size() < 256) {
            const int32_t n = dist(rng);
            for (int16_t p : {int16_t{0}, int16_t{2}}) {
                syzyg(n, p, &info);
                if (info.type != 0)
                    v.push_back({n, p});
            }
        }
        return v;
    }();
    return list;
}

std::vector<double> randomInstants(size_t count)
{
    std::vector<double> v;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> dist(552283.0, 3912515.0);
    for (size_t i = 0; i < count; ++i)
        v.push_back(dist(rng));
    return v;
}

// SyzygyUT for the given phase of the lunations of nonEclipseNewMoons, in turn.
void timeSyzygyUTOfNonEclipseLunations(benchmark::State& state, int16_t phase)
{
    const auto& list = nonEclipseNewMoons();
    EclipseInfo info{};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SyzygyUT(list[i++ & 1023], phase, info).jd);
}

void BM_SyzygyUT_NoEclipseNewMoon(benchmark::State& state)
{
    InitLunationBase();
    timeSyzygyUTOfNonEclipseLunations(state, 0);
}
BENCHMARK(BM_SyzygyUT_NoEclipseNewMoon);

void BM_SyzygyUT_FirstQuarter(benchmark::State& state) { timeSyzygyUTOfNonEclipseLunations(state, 1); }
BENCHMARK(BM_SyzygyUT_FirstQuarter);

void BM_SyzygyUT_Eclipse(benchmark::State& state)
{
    const auto& list = eclipseSyzygies();
    EclipseInfo info{};
    size_t i = 0;
    for (auto _ : state) {
        const auto& [n, p] = list[i++ % list.size()];
        benchmark::DoNotOptimize(SyzygyUT(n, p, info).jd);
    }
}
BENCHMARK(BM_SyzygyUT_Eclipse);

void BM_LunationOf(benchmark::State& state)
{
    InitLunationBase();
    const auto instants = randomInstants(1024);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LunationOf(InstantUT{instants[i++ & 1023]}));
}
BENCHMARK(BM_LunationOf);

void BM_GetPhase(benchmark::State& state)
{
    InitLunationBase();
    const auto instants = randomInstants(1024);
    std::vector<int32_t> lunations;
    for (double t : instants)
        lunations.push_back(LunationOf(InstantUT{t}));
    size_t i = 0;
    bool exact = false;
    for (auto _ : state) {
        const size_t k = i++ & 1023;
        benchmark::DoNotOptimize(GetPhase(lunations[k], InstantUT{instants[k]}, exact));
    }
}
BENCHMARK(BM_GetPhase);

// Every new and full moon of 1000 years (lunations 0..12368, 2000-3000 CE)
// through SyzygyUT with its eclipse circumstances, as the eclipse search and
// the eclipses command scan them; counts the eclipses found.
void BM_EclipseScan1000Years(benchmark::State& state)
{
    EclipseInfo info{};
    for (auto _ : state) {
        int eclipses = 0;
        for (int32_t n = 0; n <= 12368; ++n) {
            for (int16_t p : {kPhaseNewMoon, kPhaseFullMoon}) {
                benchmark::DoNotOptimize(SyzygyUT(n, p, info).jd);
                eclipses += info.type != 0;
            }
        }
        state.counters["eclipses"] = eclipses;
    }
}
BENCHMARK(BM_EclipseScan1000Years)->Unit(benchmark::kMillisecond);

// The same 1000 years as the eclipse list scans them (SyzygyEclipse: the
// phase instant only where the mean elements allow an eclipse), with the
// series kernels of the generic build (0) or, where the processor has
// them, the AVX2/FMA build (1).
void BM_EclipseListScan1000Years(benchmark::State& state)
{
    using theory::detail::SeriesPath;
    const SeriesPath saved = theory::detail::seriesPath();
    if (!theory::detail::setSeriesPath(state.range(0) ? SeriesPath::Avx2Fma : SeriesPath::Generic)) {
        state.SkipWithError("no AVX2/FMA on this processor");
        return;
    }
    EclipseInfo info{};
    for (auto _ : state) {
        int eclipses = 0;
        for (int32_t n = 0; n <= 12368; ++n) {
            for (int16_t p : {kPhaseNewMoon, kPhaseFullMoon})
                eclipses += SyzygyEclipse(n, p, info) != kEclipseNone;
        }
        state.counters["eclipses"] = eclipses;
    }
    theory::detail::setSeriesPath(saved);
}
BENCHMARK(BM_EclipseListScan1000Years)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
