// The astronomy's C entry points and the program's gateway with arbitrary
// doubles (NaN, infinities, denormals, any size) and integers: every result
// finite, or the documented value, and in its documented range.
#include "astro/MoonGateway.h"
#include "astronomy/sun.h"
#include "astronomy/syzyg.h"
#include "platform/base/Angles.h"

#include "FuzzInput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace lunavex;

namespace {

// Aborting makes the fuzzer record the input that broke a check.
void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Both ends are accepted, so 0 and exactly kTwoPi count as angles.
bool isAngle(double a) { return a >= 0.0 && a <= angles::kTwoPi; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    // Too few bytes leave the values zero, because take() copies only what remains into a zeroed
    // value.
    const uint8_t which = in.byte();
    const double x = in.anyDouble();
    const int32_t n = in.int32();
    const int32_t p = in.int32();
    switch (which % 5) {
    case 0: {
        const double m = moonpos(x);
        check(isAngle(m));
        // A NaN time must give a position of exactly 0.
        check(!std::isnan(x) || m == 0.0);
        // Starting at -1, outside both accepted results, catches a call that leaves the distance
        // unwritten.
        double au = -1.0;
        const double s = sun_app(x, &au);
        check(isAngle(s) && std::isfinite(au) && (au == 0.0 || (au > 0.95 && au < 1.05)));
        // A null distance pointer has to be accepted as well.
        check(isAngle(sun_app(x, nullptr)));
        break;
    }
    case 1: {
        const double d = deltat(x, p);
        check(std::isfinite(d));
        check(!std::isnan(x) || d == 0.0);
        check(std::isfinite(DeltaTMinutes(InstantUT{x})));
        check(!std::isnan(x) || DeltaTMinutes(InstantUT{x}) == 0.0);
        check(std::isfinite(DeltaTForYear(n)));
        // For a non-NaN input, the UT value is finite exactly when the TT value is.
        check(std::isnan(x) || std::isfinite(UtOf(InstantTT{x}).jd) == std::isfinite(x));
        break;
    }
    case 2: {
        // Every int32 lunation and phase; eclipse circumstances for 0 and 2.
        EclipseInfo info{};
        // Bit 0x40 passes any int32 phase instead of 0 to 3; bit 0x80 asks for eclipse
        // circumstances.
        const double t = syzyg(n, (which & 0x40) ? p : (p & 3), (which & 0x80) ? &info : nullptr);
        check(std::isfinite(t));
        if (which & 0x80)
            check(info.lunation == n && info.type >= kEclipseNone && info.type <= kLunarTotal);
        break;
    }
    case 3: {
        bool exact = false;
        const int16_t phase = GetPhase(n, InstantUT{x}, exact);
        check(phase >= kPhaseBeforeLunation && phase <= kPhaseLastQuarter);
        const int16_t within = PhaseWithinLunation(n, InstantTT{x}, exact);
        check(within >= kPhaseBeforeLunation && within <= kPhaseLastQuarter);
        break;
    }
    default: {
        const int32_t lunation = LunationOf(InstantUT{x});
        // One lunation past either end is allowed.
        check(lunation >= kFirstLunation - 1 && lunation <= kLastLunation + 1);
        const double m = MoonPosition(InstantUT{x});
        // Outside the range, only the two marker values may come back.
        check(isAngle(m) || m == kMoonPositionTooEarly || m == kMoonPositionTooLate);
        check(isAngle(SunPosition(InstantUT{x})));
        break;
    }
    }
    return 0;
}
