// Benchmarks of the sky from a place: the day's sky (altitude and azimuth
// of the Moon and the Sun at an instant with their rise, transit and set of
// the day) and the search for the next solar eclipse visible from a place.
// Run, e.g.:
//   sky_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "astronomy/LocalEclipse.h"
#include "astronomy/RiseSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace lunavex;
using namespace lunavex::sky;

struct Case {
    Place place;
    double dayStartUT;
    double atUT;
};

// Places over the whole globe (polar ones included) and days over
// -3200..6000, or only around the present.
std::vector<Case> cases(double firstJd, double lastJd, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> lat(-90, 90), lon(-180, 180), day(firstJd, lastJd), frac(0, 1);
    std::vector<Case> v;
    for (int i = 0; i < 256; ++i) {
        const double start = std::floor(day(rng)) + 0.5 - lon(rng) / 360.0;
        v.push_back({{lat(rng), lon(rng), 100.0}, start, start + frac(rng)});
    }
    return v;
}

void BM_SkyStateOfADay(benchmark::State& state)
{
    const std::vector<Case> list = state.range(0) == 0 ? cases(kFirstSkyJdUT + 2, kLastSkyJdUT - 2, 1)
                                                       : cases(2440000.5, 2470000.5, 2);
    size_t i = 0;
    for (auto _ : state) {
        const Case& c = list[i++ % list.size()];
        SkyState s;
        benchmark::DoNotOptimize(
            skyState(c.place, InstantUT{c.atUT}, InstantUT{c.dayStartUT}, InstantUT{c.dayStartUT + 1.0}, s));
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SkyStateOfADay)->Arg(0)->Arg(1)->ArgName("modern");

// Each search timed on its own: the counter median_us is the median over
// the places and dates, the benchmark's time their mean.
void BM_NextVisibleSolarEclipse(benchmark::State& state)
{
    const std::vector<Case> list = cases(kFirstSkyJdUT + 2, kLastSkyJdUT - 20000, 3);
    std::vector<double> us;
    size_t i = 0;
    for (auto _ : state) {
        const Case& c = list[i++ % list.size()];
        VisibleEclipse v;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(findVisibleEclipse(c.place, EclipseFamily::Solar, InstantUT{c.atUT}, true, 0, v));
        const auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::nth_element(us.begin(), us.begin() + us.size() / 2, us.end());
    state.counters["median_us"] = us[us.size() / 2];
}
BENCHMARK(BM_NextVisibleSolarEclipse)->Unit(benchmark::kMillisecond);

void BM_NextVisibleLunarEclipse(benchmark::State& state)
{
    const std::vector<Case> list = cases(kFirstSkyJdUT + 2, kLastSkyJdUT - 20000, 4);
    size_t i = 0;
    for (auto _ : state) {
        const Case& c = list[i++ % list.size()];
        VisibleEclipse v;
        benchmark::DoNotOptimize(findVisibleEclipse(c.place, EclipseFamily::Lunar, InstantUT{c.atUT}, true, 0, v));
    }
}
BENCHMARK(BM_NextVisibleLunarEclipse)->Unit(benchmark::kMillisecond);

} // namespace
