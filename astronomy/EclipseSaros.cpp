// Saros numbers of eclipses, NASA's numbering (van den Bergh's saros-inex
// panorama). Every eclipse of one kind sits on the lattice
//     lunation = k0 + 358 * (saros - s0) + 223 * j,
// one saros (223 lunations) between members of a series and one inex
// (358 lunations) between neighbouring series. 223 and 358 are coprime, so
// the lunation fixes the saros number modulo 223; the series of that residue
// that is alive at the time is the one whose number lies nearest to the
// linear trend of series numbers with time (series live 1200-1500 years,
// about +-25 numbers around the trend; the next candidate is 223 away).
#include "astronomy/Eclipse.h"

#include "platform/base/FloorDiv.h"

#include <cmath>

namespace lunavex::eclipse {
namespace {

constexpr int64_t kSaros = 223;
constexpr int64_t kInex = 358;

// 358 * 38 = 13604 = 61 * 223 + 1: the inverse of the inex modulo the saros.
constexpr int64_t kInexInverseModSaros = 38;
static_assert((kInex * kInexInverseModSaros) % kSaros == 1);

struct SarosCalibration {
    int64_t lunation;         // an eclipse of the series ...
    int64_t saros;            // ... with this number
    double seriesPerLunation; // trend of series numbers with time
    double trendAtLunation0;  // trend's value at lunation 0
};

// Solar: total eclipse of 2017-08-21 (lunation 218) is saros 145.
// Lunar: total eclipse of 2000-01-21 (full moon of lunation 0) is saros 124.
// Trend: least-squares line through NASA's catalogues 1701-2200.
constexpr SarosCalibration kSolar{218, 145, 0.0025865, 135.81};
constexpr SarosCalibration kLunar{0, 124, 0.0027280, 128.94};

} // namespace

int32_t sarosNumber(int32_t lunation, int phase)
{
    const SarosCalibration& c = (phase == 0) ? kSolar : kLunar;
    // |lunation - c.lunation| < 2^31, times 38: well inside int64.
    const int64_t dk = static_cast<int64_t>(lunation) - c.lunation;
    const int64_t residue = floorMod(dk * kInexInverseModSaros, kSaros);  // 0..222
    const double trend = c.trendAtLunation0 + c.seriesPerLunation * lunation;
    // saros = c.saros + residue + 223 m, with m chosen nearest to the trend.
    const double base = static_cast<double>(c.saros + residue);
    const double m = std::floor((trend - base) / kSaros + 0.5);
    return static_cast<int32_t>(base + m * kSaros);
}

} // namespace lunavex::eclipse
