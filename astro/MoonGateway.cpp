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
        const double tt = SyzygyTT(0, kPhaseNewMoon, info);
        return LunationBase{tt, UtOfTT(tt)};
    }();
    return base;
}

} // namespace

void InitLunationBase()
{
    lunationBase();
}

double Lunation0NewMoon()
{
    return lunationBase().newMoonUT;
}

double DeltaTForYear(int32_t year)
{
    return deltat(static_cast<double>(year), kDeltaTModel);
}

double DeltaTForDate(double ajd)
{
    if (std::isnan(ajd))
        return 0.0;   // no date, no correction (as deltat(NaN))
    return DeltaTMinutesAt(ajd);
}

double UtOfTT(double jdTT)
{
    return ToUT(InstantTT{jdTT}).jd;
}

double SyzygyTT(int32_t lunation, int16_t phase, EclipseInfo& info)
{
    return syzyg(lunation, phase, &info);
}

double SyzygyUT(int32_t lunation, int16_t phase, EclipseInfo& info)
{
    return UtOfTT(SyzygyTT(lunation, phase, info));
}

int32_t SyzygyEclipse(int32_t lunation, int16_t phase, EclipseInfo& info)
{
    return eclipse::eclipseOfSyzygy(lunation, phase, info);
}

bool EclipseContactsUT(const EclipseInfo& info, double& p1UT, double& p4UT)
{
    if (info.type == kEclipseNone)
        return false;
    if (info.type >= kLunarPenumbral) {
        const double half = info.penumbralSemiDuration / 1440.0;
        p1UT = UtOfTT(info.maxEclipseTT) - half;
        p4UT = UtOfTT(info.maxEclipseTT) + half;
        return true;
    }
    eclipse::PenumbralContacts c;
    if (eclipse::solarPenumbralContacts(info.maxEclipseTT, c) != eclipse::ContactStatus::Ok)
        return false;
    p1UT = UtOfTT(c.p1TT);
    p4UT = UtOfTT(c.p4TT);
    return true;
}

double PhaseInstantTT(int32_t lunation, int16_t phase)
{
    return PhaseTT(lunation, phase).jd;
}

double PhaseInstantUT(int32_t lunation, int16_t phase)
{
    return PhaseUT(lunation, phase).jd;
}

int32_t LunationOf(double ajd)
{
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

    double a = PhaseInstantUT(n, kPhaseNewMoon);
    double b = PhaseInstantUT(n + 1, kPhaseNewMoon);
    while (!(a <= ajd && ajd < b)) {
        if (a > ajd) {
            if (n <= kFirstLunation - 1)
                break;
            --n;
            b = a;
            a = PhaseInstantUT(n, kPhaseNewMoon);
        } else {
            if (n >= kLastLunation + 1)
                break;
            ++n;
            a = b;
            b = PhaseInstantUT(n + 1, kPhaseNewMoon);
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
        return PhaseInstantTT(lunation, static_cast<int16_t>(p));
    return lunation < std::numeric_limits<int32_t>::max()
               ? PhaseInstantTT(lunation + 1, kPhaseNewMoon)
               : PhaseInstantTT(lunation, kPhaseNewMoon) + kMeanSynodicMonthDays;
}

} // namespace

int16_t PhaseWithinLunation(int32_t lunation, double jdTT, bool& exact)
{
    return phaseReached(
        lunation, jdTT, jdTT, [lunation](int p) { return phaseOrNextNewMoonTT(lunation, p); }, exact);
}

int16_t GetPhase(int32_t lunation, double ajd, bool& exact)
{
    // The same as PhaseWithinLunation(lunation, ToTT(ajd)), as ToTT is the
    // inverse of ToUT, but compared in UT: the phase instants are then the
    // very numbers SyzygyUT and LunationOf give, so an instant set to a
    // phase always reads that phase as reached, and the lunation LunationOf
    // finds for an instant always holds it (no rounding of the last bit
    // can tip either way).
    return phaseReached(
        lunation, ajd, ToTT(InstantUT{ajd}).jd,
        [lunation](int p) { return ToUT(InstantTT{phaseOrNextNewMoonTT(lunation, p)}).jd; }, exact);
}

std::string EclipseKindName(int16_t type)
{
    if (type < 1 || type > 10)
        return {};
    return std::string(kEclipseKindNames[static_cast<size_t>(type)]);
}

double MoonPosition(double ajd)
{
    const double day = std::floor(ajd + 0.5);
    if (!(day >= kFirstMoonPositionDay))  // also NaN
        return kMoonPositionTooEarly;
    if (day > kLastMoonPositionDay)
        return kMoonPositionTooLate;
    return moonpos(ajd - kJ2000Jde);
}

double SunPosition(double ajd)
{
    double distance = 0.0;
    return sun_app(ajd, &distance);   // 0 for NaN, infinities and instants beyond the theory's limit
}

} // namespace lunavex
