// Hot paths of the astronomy library: the phase instant of a syzygy that is
// no eclipse (what every lunation walk pays), the Moon's and the Sun's
// apparent longitudes, and delta T.
#include "astronomy/SolarTheory.h"
#include "astronomy/sun.h"
#include "astronomy/LunarTheory.h"
#include "astronomy/syzyg.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Lunations spread over -3200..6000 whose new and full moons are no eclipse.
std::vector<int32_t> nonEclipseLunations(int phase)
{
    std::vector<int32_t> out;
    for (int32_t n = lunavex::kFirstLunation; n <= lunavex::kLastLunation && out.size() < 512;
         n += 211) {
        EclipseInfo info;
        syzyg(n, phase, &info);
        if (info.type == 0)
            out.push_back(n);
    }
    return out;
}

// syzyg for the given phase of each of those lunations in turn.
void timeSyzygNoEclipse(benchmark::State& state, int phase)
{
    const auto lunations = nonEclipseLunations(phase);
    EclipseInfo info;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(syzyg(lunations[i], phase, &info));
        i = (i + 1) % lunations.size();
    }
}

void BM_SyzygNewMoonNoEclipse(benchmark::State& state) { timeSyzygNoEclipse(state, 0); }
BENCHMARK(BM_SyzygNewMoonNoEclipse);

void BM_SyzygFullMoonNoEclipse(benchmark::State& state) { timeSyzygNoEclipse(state, 2); }
BENCHMARK(BM_SyzygFullMoonNoEclipse);

void BM_SyzygQuarter(benchmark::State& state)
{
    EclipseInfo info;
    int32_t n = -60000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(syzyg(n, 1, &info));
        n = n < 49000 ? n + 997 : -60000;
    }
}
BENCHMARK(BM_SyzygQuarter);

void BM_PhaseJdTT(benchmark::State& state)
{
    int32_t n = -60000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lunavex::theory::phaseJdTT(n, 3));
        n = n < 49000 ? n + 997 : -60000;
    }
}
BENCHMARK(BM_PhaseJdTT);

void BM_Moonpos(benchmark::State& state)
{
    double d = -1.0e6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(moonpos(d));
        d = d < 1.3e6 ? d + 1234.5678 : -1.0e6;
    }
}
BENCHMARK(BM_Moonpos);

void BM_SunApp(benchmark::State& state)
{
    double jd = 2451545.0 - 1.0e6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sun_app(jd, nullptr));
        jd = jd < 2451545.0 + 1.3e6 ? jd + 1234.5678 : 2451545.0 - 1.0e6;
    }
}
BENCHMARK(BM_SunApp);

void BM_MoonApparentFull(benchmark::State& state)
{
    double jd = 2451545.0 - 1.0e6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lunavex::theory::moonApparent(jd));
        jd = jd < 2451545.0 + 1.3e6 ? jd + 1234.5678 : 2451545.0 - 1.0e6;
    }
}
BENCHMARK(BM_MoonApparentFull);

void BM_Deltat(benchmark::State& state)
{
    double y = -3200.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deltat(y, 1915));
        y = y < 6000.0 ? y + 7.0 : -3200.0;
    }
}
BENCHMARK(BM_Deltat);

} // namespace
