// syzyg: the program's astronomy module over the engine (astronomy/).
#include "astro/MoonGateway.h"

#include "astronomy/Eclipse.h"
#include "astronomy/EclipseClassify.h"
#include "astronomy/SolarTheory.h"
#include "astronomy/sun.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace lunavex {

namespace {

constexpr double kExactToleranceDays = 0.00005;  // about 4.3 s

// MoonPosition's range: day numbers of 1600-01-01 and 2099-12-31 CE.
constexpr double kFirstMoonPositionDay = 2305448.0;
constexpr double kLastMoonPositionDay = 2488069.0;

constexpr std::array<std::string_view, 11> kEclipseKindNames = {
    "",
    "Partial solar eclipse",
    "Central annular solar eclipse",
    "Central total solar eclipse",
    "Non-central total solar eclipse",
    "Non-central annular solar eclipse",
    "Central annular-total solar eclipse",
    "Non-central annular-total solar eclipse",
    "Penumbral lunar eclipse",
    "Partial lunar eclipse",
    "Total lunar eclipse",
};

// The new moon of lunation 0, the origin of the first guesses of LunationOf
// (UT) and PhaseWithinLunation (TT); computed once, on first use.
struct LunationBase {
    double newMoonTT;
    double newMoonUT;
};

const LunationBase& lunationBase()
{
    static const LunationBase base = [] {
        EclipseInfo info{};
        const InstantTT tt = SyzygyTT(0, kPhaseNewMoon, info);
        return LunationBase{tt.jd, UtOf(tt).jd};
    }();
    return base;
}

} // namespace

void InitLunationBase()
{
    lunationBase();
}

InstantUT Lunation0NewMoon()
{
    return InstantUT{lunationBase().newMoonUT};
}

double DeltaTForYear(int32_t year)
{
    return deltat(static_cast<double>(year), kDeltaTModel);
}

double DeltaTMinutes(InstantUT t)
{
    if (std::isnan(t.jd))
        return 0.0;   // no date, no correction (as deltat(NaN))
    return DeltaTMinutesAt(t.jd);
}

InstantUT UtOf(InstantTT t)
{
    return ToUT(t);
}

InstantTT SyzygyTT(int32_t lunation, int16_t phase, EclipseInfo& info)
{
    return InstantTT{syzyg(lunation, phase, &info)};
}

InstantUT SyzygyUT(int32_t lunation, int16_t phase, EclipseInfo& info)
{
    return UtOf(SyzygyTT(lunation, phase, info));
}

int32_t SyzygyEclipse(int32_t lunation, int16_t phase, EclipseInfo& info)
{
    return eclipse::eclipseOfSyzygy(lunation, phase, info);
}

bool EclipseContactsUT(const EclipseInfo& info, InstantUT& p1, InstantUT& p4)
{
    if (info.type == kEclipseNone)
        return false;
    if (info.type >= kLunarPenumbral) {
        const double half = info.penumbralSemiDuration / 1440.0;
        const double greatestUT = UtOf(InstantTT{info.maxEclipseTT}).jd;
        p1 = InstantUT{greatestUT - half};
        p4 = InstantUT{greatestUT + half};
        return true;
    }
    eclipse::PenumbralContacts c;
    if (eclipse::solarPenumbralContacts(info.maxEclipseTT, c) != eclipse::ContactStatus::Ok)
        return false;
    p1 = UtOf(InstantTT{c.p1TT});
    p4 = UtOf(InstantTT{c.p4TT});
    return true;
}

InstantTT PhaseInstantTT(int32_t lunation, int16_t phase)
{
    return PhaseTT(lunation, phase);
}

InstantUT PhaseInstantUT(int32_t lunation, int16_t phase)
{
    return PhaseUT(lunation, phase);
}

int32_t LunationOf(InstantUT t)
{
    const double ajd = t.jd;
    // Estimate from the mean month, held inside the supported lunations
    // (+-1) so that no instant, however wild, overflows or walks forever.
    const double estimate = std::floor((ajd - lunationBase().newMoonUT) / kMeanSynodicMonthDays);
    int32_t n;
    if (!(estimate >= kFirstLunation - 1))  // also NaN
        n = kFirstLunation - 1;
    else if (estimate > kLastLunation + 1)
        n = kLastLunation + 1;
    else
        n = static_cast<int32_t>(estimate);
    if (std::isnan(ajd))
        return n;

    double a = PhaseInstantUT(n, kPhaseNewMoon).jd;
    double b = PhaseInstantUT(n + 1, kPhaseNewMoon).jd;
    while (!(a <= ajd && ajd < b)) {
        if (a > ajd) {
            if (n <= kFirstLunation - 1)
                break;
            --n;
            b = a;
            a = PhaseInstantUT(n, kPhaseNewMoon).jd;
        } else {
            if (n >= kLastLunation + 1)
                break;
            ++n;
            a = b;
            b = PhaseInstantUT(n + 1, kPhaseNewMoon).jd;
        }
    }
    return n;
}

namespace {

// The latest phase q(p) <= t of the lunation, where q(4) is the next
// lunation's new moon: -1 when q(4) <= t, -2 when t < q(0). instantOf(p)
// gives q(p) on the scale of t; jdTT is t in TT, for the first guess. The
// phase instants increase with p, so instead of trying p = 3, 2, 1, 0 in
// turn (up to five library calls) the search starts at the phase that the
// mean month suggests and walks from there: two calls when the guess is
// right, one more per phase it is off.
template <class InstantOf>
int16_t phaseReached(int32_t lunation, double t, double jdTT, InstantOf instantOf, bool& exact)
{
    exact = false;
    const double lunation0NewMoonTT = lunationBase().newMoonTT;
    const double quarters =
        (jdTT - lunation0NewMoonTT - lunation * kMeanSynodicMonthDays) / (kMeanSynodicMonthDays / 4.0);
    int p = quarters >= 3.0 ? 3 : quarters >= 0.0 ? static_cast<int>(quarters) : 0;  // also NaN -> 0

    double upper = instantOf(p + 1);
    if (upper <= t) {
        // Later than the guess: walk up; q(p + 1) <= t is known.
        for (;;) {
            if (p == 3)
                return kPhaseInNextLunation;
            const double lower = upper;
            ++p;
            upper = instantOf(p + 1);
            if (t < upper) {
                exact = std::fabs(lower - t) < kExactToleranceDays;
                return static_cast<int16_t>(p);
            }
        }
    }
    // t < q(p + 1): walk down to the first q(p) <= t.
    for (;; --p) {
        const double q = instantOf(p);
        if (q <= t) {
            exact = std::fabs(q - t) < kExactToleranceDays;
            return static_cast<int16_t>(p);
        }
        if (p == 0)
            return kPhaseBeforeLunation;
    }
}

// q(p) in TT for phaseReached: phase p of the lunation for p < 4, the next
// lunation's new moon for p = 4. The last int32 lunation has no successor
// number: its next new moon is a mean month on, as the theory places
// lunations that far out.
double phaseOrNextNewMoonTT(int32_t lunation, int p)
{
    if (p < 4)
        return PhaseInstantTT(lunation, static_cast<int16_t>(p)).jd;
    return lunation < std::numeric_limits<int32_t>::max()
               ? PhaseInstantTT(lunation + 1, kPhaseNewMoon).jd
               : PhaseInstantTT(lunation, kPhaseNewMoon).jd + kMeanSynodicMonthDays;
}

} // namespace

int16_t PhaseWithinLunation(int32_t lunation, InstantTT t, bool& exact)
{
    const double jdTT = t.jd;
    return phaseReached(
        lunation, jdTT, jdTT, [lunation](int p) { return phaseOrNextNewMoonTT(lunation, p); }, exact);
}

int16_t GetPhase(int32_t lunation, InstantUT t, bool& exact)
{
    const double ajd = t.jd;
    // The same as PhaseWithinLunation(lunation, ToTT(ajd)), as ToTT is the
    // inverse of ToUT, but compared in UT: the phase instants are then the
    // very numbers SyzygyUT and LunationOf give, so an instant set to a
    // phase always reads that phase as reached, and the lunation LunationOf
    // finds for an instant always holds it (no rounding of the last bit
    // can tip either way).
    return phaseReached(
        lunation, ajd, ToTT(t).jd,
        [lunation](int p) { return ToUT(InstantTT{phaseOrNextNewMoonTT(lunation, p)}).jd; }, exact);
}

std::string EclipseKindName(int16_t type)
{
    if (type < 1 || type > 10)
        return {};
    return std::string(kEclipseKindNames[static_cast<size_t>(type)]);
}

double MoonPosition(InstantUT t)
{
    const double ajd = t.jd;
    const double day = std::floor(ajd + 0.5);
    if (!(day >= kFirstMoonPositionDay))  // also NaN
        return kMoonPositionTooEarly;
    if (day > kLastMoonPositionDay)
        return kMoonPositionTooLate;
    return moonpos(ajd - kJ2000Jde);
}

double SunPosition(InstantUT t)
{
    double distance = 0.0;
    return sun_app(t.jd, &distance);   // 0 for NaN, infinities and instants beyond the theory's limit
}

} // namespace lunavex
