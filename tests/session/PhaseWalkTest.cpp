// Phase searches over the whole range: at every phase that lies within
// delta T of the turn of a year (where UT and TT fall in different years)
// the phase reads as reached and a search moves on to the next or previous
// one; sampled walks over the range, in Greenwich time and in a zone, give
// strictly increasing (decreasing) instants without an error.
#include "tests/session/SearchFixture.h"

#include "astro/MoonGateway.h"
#include "astronomy/Constants.h"
#include "astronomy/Phases.h"
#include "calendars/DatePr2.h"
#include "session/MainLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace lunavex::testing {
namespace {

constexpr int16_t kZonePlus0530 = 35;

int32_t YearOf(double ajd)
{
    return GregorianYearOfDay(static_cast<int32_t>(std::floor(ajd + 0.5)));
}

constexpr SearchTarget kPhaseTargets[] = {SearchTarget::FullMoon, SearchTarget::DarkMoon, SearchTarget::FirstQuarter,
                                          SearchTarget::LastQuarter, SearchTarget::Quarter};

// The target that looks for `phase`.
SearchTarget TargetOfPhase(int16_t phase)
{
    for (const SearchTarget t : kPhaseTargets) {
        if (PhaseOfTarget(t) == phase)
            return t;
    }
    return SearchTarget::Quarter;
}

struct PhaseAt {
    int32_t lunation;
    int16_t phase;
};

// Every phase of the supported range whose UT and TT instants may fall in
// different Gregorian years: a turn of the year lies within 1.3 days after
// its estimate (delta T is at most 1.1 days in -3200).
std::vector<PhaseAt> PhasesAtTheTurnOfAYear()
{
    std::vector<PhaseAt> phases;
    for (int32_t n = kFirstLunation; n <= kLastLunation; ++n) {
        for (int16_t p = 0; p < 4; ++p) {
            const double estimate = PhaseEstimateUT(n, p).jd;
            if (YearOf(estimate - 0.05) != YearOf(estimate + 1.3))
                phases.push_back({n, p});
        }
    }
    return phases;
}

// The old conversions, each direction with the delta T of its own date's
// year: the instants where they disagreed so that a phase did not read as
// reached at its own UT instant.
bool StuckUnderTheYearOfEachScale(double jdTT)
{
    const double ut = jdTT - DeltaTForDate(jdTT) / 1440.0;
    return ut + DeltaTForDate(ut) / 1440.0 < jdTT;
}

class PhaseWalk : public SearchFixture {};

// At each phase near the turn of a year: the phase is reached (exactly) at
// its own instant, inside the lunation LunationOf gives; the next and the
// previous search for that phase, and for "Quarter", land on the next and
// previous phase instants.
TEST_F(PhaseWalk, EveryPhaseAtTheTurnOfAYearIsReachedAndPassed)
{
    InitLunationBase();
    const std::vector<PhaseAt> phases = PhasesAtTheTurnOfAYear();
    ASSERT_GT(phases.size(), 1000u);
    int stuckBefore = 0;
    int bad = 0;
    for (const PhaseAt& at : phases) {
        const double tt = PhaseInstantTT(at.lunation, at.phase);
        stuckBefore += StuckUnderTheYearOfEachScale(tt);
        const double u = PhaseInstantUT(at.lunation, at.phase);
        if (u < EarliestAjdValue || u > LatestAjdValue)
            continue;
        const int32_t n = LunationOf(u);
        bool exact = false;
        const int16_t p = GetPhase(n, u, exact);
        if (n != at.lunation || p != at.phase || !exact) {
            ADD_FAILURE() << "lunation " << at.lunation << " phase " << at.phase << ": read " << n << "/" << p;
            if (++bad > 5)
                return;
            continue;
        }
        const int32_t nextLunation = at.lunation + (at.phase == 3 ? 1 : 0);
        const auto nextPhase = static_cast<int16_t>((at.phase + 1) % 4);
        const int32_t previousLunation = at.lunation - (at.phase == 0 ? 1 : 0);
        const auto previousPhase = static_cast<int16_t>((at.phase + 3) % 4);
        struct Expect {
            SearchTarget target;
            bool previous;
            double ajd;
        };
        const Expect expects[] = {
            {TargetOfPhase(at.phase), false, PhaseInstantUT(at.lunation + 1, at.phase)},
            {TargetOfPhase(at.phase), true, PhaseInstantUT(at.lunation - 1, at.phase)},
            {SearchTarget::Quarter, false, PhaseInstantUT(nextLunation, nextPhase)},
            {SearchTarget::Quarter, true, PhaseInstantUT(previousLunation, previousPhase)},
        };
        for (const Expect& e : expects) {
            if (e.ajd < EarliestAjdValue || e.ajd > LatestAjdValue)
                continue;
            const SearchHit hit = FindSearchTarget(session, e.target, e.previous, u);
            if (hit.status != SearchStatus::Found || hit.ajd != e.ajd) {
                ADD_FAILURE() << "from lunation " << at.lunation << " phase " << at.phase << " target " << SearchTargetName(e.target)
                              << (e.previous ? " previous" : " next") << ": " << hit.message << " "
                              << std::to_string(hit.ajd) << " for " << std::to_string(e.ajd);
                if (++bad > 5)
                    return;
            }
        }
    }
    // The table holds the phases that used to repeat.
    EXPECT_GT(stuckBefore, 100);
    std::cout << phases.size() << " phases at the turn of a year, " << stuckBefore
              << " of them not reached at their own instant under the year of each scale\n";
}

// The instants of the report: searches from them move on, and the phase
// is read without an error.
TEST_F(PhaseWalk, TheInstantsThatRepeatedOrFailed)
{
    // Four full moons from 2495-12-20, in the GMT zone shown locally.
    session.Greenwich = false;
    At(2450000.0);
    session.EntryText = "2495-12-20 CE";
    double last = -1e300;
    for (int i = 0; i < 4; ++i) {
        const SearchResult r = Run(SearchTarget::FullMoon, false);
        ASSERT_EQ(r.status, SearchStatus::Found) << i << " " << r.message;
        EXPECT_GT(r.ajd, last + 29.0) << i;
        last = r.ajd;
    }
    // Two new moons from 5972-12-20 at Greenwich.
    session.Greenwich = true;
    session.EntryText = "5972-12-20 CE";
    last = -1e300;
    for (int i = 0; i < 2; ++i) {
        const SearchResult r = Run(SearchTarget::DarkMoon, false);
        ASSERT_EQ(r.status, SearchStatus::Found) << i << " " << r.message;
        EXPECT_GT(r.ajd, last + 29.0) << i;
        last = r.ajd;
    }
    // The instant that could not be shown.
    for (double ajd : {3902653.273065, 3902653.2730648}) {
        bool exact = false;
        const int16_t p = GetPhase(LunationOf(ajd), ajd, exact);
        EXPECT_GE(p, 0) << ajd;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Sampled walks: from starting points across the range, 30 searches for
// each phase target, next and previous, at Greenwich and in GMT+05:30: the
// results strictly increase (decrease), by less than two lunations, and
// only the ends of the range stop a walk.
TEST_F(PhaseWalk, SampledWalksMoveStrictlyOn)
{
    for (bool greenwich : {true, false}) {
        session.Greenwich = greenwich;
        session.TimeZoneIndex = greenwich ? TimeZoneGmtIndex : kZonePlus0530;
        session.AppliedTimeZoneMinutes = TimeZoneMinutes(session);
        for (double start = EarliestAjdValue; start <= LatestAjdValue; start += 365.2425 * 613) {
            for (double from : {start, start + 365.0 - 10.0}) {
                for (const SearchTarget target : kPhaseTargets) {
                    for (bool previous : {false, true}) {
                        At(std::min(from, LatestAjdValue));
                        double last = session.instant.jd;
                        for (int i = 0; i < 30; ++i) {
                            const SearchResult r = Run(target, previous);
                            if (r.status == SearchStatus::RangeEnd) {
                                EXPECT_TRUE(previous ? last - EarliestAjdValue < 60.0 : LatestAjdValue - last < 60.0)
                                    << last;
                                break;
                            }
                            ASSERT_EQ(r.status, SearchStatus::Found) << r.message << " from " << from;
                            const double step = previous ? last - r.ajd : r.ajd - last;
                            ASSERT_GT(step, 0.0) << "target " << SearchTargetName(target) << " from " << from << " step " << i;
                            ASSERT_LT(step, 60.0) << "target " << SearchTargetName(target) << " from " << from << " step " << i;
                            last = r.ajd;
                        }
                    }
                }
            }
        }
    }
    // The only messages: the ends of the range.
    for (const auto& box : dialogs.boxes())
        EXPECT_NE(box.text.find("the supported range"), std::string::npos) << box.text;
}

} // namespace
} // namespace lunavex::testing
