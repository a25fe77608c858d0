// The choice between the generic and the AVX2/FMA build of the series
// kernels (SeriesPath.h).
#include "astronomy/SeriesPath.h"

#include <atomic>

namespace lunavex::theory::detail {
namespace {

bool detectAvx2Fma()
{
#if LUNAVEX_SERIES_TWO_BUILDS
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

// -1 until the first question, then 0 (generic) or 1 (AVX2/FMA). Every
// thread that finds -1 detects the same answer.
std::atomic<int> gPath{-1};

int currentPath()
{
    int path = gPath.load(std::memory_order_relaxed);
    if (path < 0) {
        path = detectAvx2Fma() ? 1 : 0;
        gPath.store(path, std::memory_order_relaxed);
    }
    return path;
}

} // namespace

bool avx2FmaAvailable()
{
    static const bool available = detectAvx2Fma();
    return available;
}

SeriesPath seriesPath()
{
    return currentPath() == 1 ? SeriesPath::Avx2Fma : SeriesPath::Generic;
}

bool setSeriesPath(SeriesPath path)
{
    if (path == SeriesPath::Avx2Fma && !avx2FmaAvailable())
        return false;
    gPath.store(path == SeriesPath::Avx2Fma ? 1 : 0, std::memory_order_relaxed);
    return true;
}

bool useAvx2Fma()
{
    return currentPath() == 1;
}

} // namespace lunavex::theory::detail
