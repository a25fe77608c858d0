// The cheap screen: gamma from mean elements at the mean phase (Meeus,
// Astronomical Algorithms, 2nd ed., ch. 54). It needs no position of the Sun
// or the Moon, only a handful of sines, and it decides most syzygies.
//
// Meeus' gamma stays within 0.009 Earth radius of DE431's for every eclipse
// at the ends of -3200..6000 (checked against tests/data/de431), where its
// mean elements have drifted most; the limits below carry a margin of 0.15
// Earth radius (about 1.6 degrees of the argument of latitude), and still
// only about one syzygy in ten that passes turns out to be no eclipse.
#include "astronomy/Eclipse.h"

#include "platform/base/Angles.h"
#include "astronomy/LunarTheory.h"

#include <cmath>

namespace lunavex::eclipse {
namespace {

using angles::kDegToRad;
constexpr double kMargin = 0.15;

} // namespace

bool mayBeEclipse(int32_t lunation, int phase, double* meanGamma)
{
    // k: lunation for a new moon, lunation + 0.5 for a full moon.
    const double k = lunation + (phase == 2 ? 0.5 : 0.0);
    const theory::MeanPhaseArguments a = theory::meanPhaseArguments(k);
    const double f = a.argLatitudeRad;
    // Beyond about 26 degrees from a node no eclipse of either kind is
    // possible: |sin F| > 0.44 rejects seven syzygies in ten.
    if (std::fabs(std::sin(f)) > 0.44) {
        if (meanGamma)
            *meanGamma = 99.0;
        return false;
    }

    const double m = a.sunAnomalyRad;
    const double mp = a.moonAnomalyRad;
    const double om = a.nodeRad;
    const double e = a.eccentricityFactor;
    const double f1 = f - 0.02665 * kDegToRad * std::sin(om);

    const double p = 0.2070 * e * std::sin(m) + 0.0024 * e * std::sin(2 * m) - 0.0392 * std::sin(mp)
        + 0.0116 * std::sin(2 * mp) - 0.0073 * e * std::sin(mp + m) + 0.0067 * e * std::sin(mp - m)
        + 0.0118 * std::sin(2 * f1);
    const double q = 5.2207 - 0.0048 * e * std::cos(m) + 0.0020 * e * std::cos(2 * m) - 0.3299 * std::cos(mp)
        - 0.0060 * e * std::cos(mp + m) + 0.0041 * e * std::cos(mp - m);
    const double w = std::fabs(std::cos(f1));
    const double gamma = (p * std::cos(f1) + q * std::sin(f1)) * (1.0 - 0.0048 * w);
    const double u = 0.0059 + 0.0046 * e * std::cos(m) - 0.0182 * std::cos(mp) + 0.0004 * std::cos(2 * mp)
        - 0.0005 * std::cos(m + mp);
    if (meanGamma)
        *meanGamma = gamma;

    // Limits of any eclipse: solar |gamma| < 1.5433 + u, lunar (penumbral)
    // |gamma| < 1.5573 + u (Meeus 54).
    const double limit = (phase == 2 ? 1.5573 : 1.5433) + u + kMargin;
    return std::fabs(gamma) < limit;
}

} // namespace lunavex::eclipse
