// The coincidence of first days over the whole supported range: the days
// found by "next" repeated from -3200-01-01 are those found by "previous"
// repeated from 6000-01-01, each is checked against the four calendars
// directly, a day-by-day scan of the range finds no other, and a result is
// noon of its day in the displayed time scale.
#include "tests/session/SearchFixture.h"

#include "calendars/ArcCal.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/VkLltCal.h"
#include "session/Coincidence.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace lunavex::testing {
namespace {

// The definition, each calendar asked on its own.
bool BeginsAllFour(int32_t jdn)
{
    VkDate vk{};
    vk.jdn = jdn;
    JdnToVkDate(vk);
    EuroDate arc{};
    arc.jdn = jdn;
    arc.calendar = kLetterArchetypes;
    JdnToArcDate(arc);
    LltDate llt{};
    llt.jdn = jdn;
    JdnToLltDate(llt);
    DvgDate dvg;
    dvg.jdn = jdn;
    JdnToDvgDate(dvg);
    return vk.day == 1 && arc.day == 1 && llt.day == 1 && dvg.day == 1;
}

std::string CeText(int32_t jdn)
{
    const EuroDate d = JdnToCivil(jdn, kLetterGregorian);
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// -2979-09-18 and 5991-02-11 CE: pinned from a run, and checked below
// against the definition and the day-by-day scan.
constexpr int32_t kFirstCoincidenceDay = 633263;
constexpr int32_t kLastCoincidenceDay = 3909269;

class SearchCoincidence : public SearchFixture {};

TEST_F(SearchCoincidence, ChainedBothWaysOverTheWholeRange)
{
    const SearchTarget target = SearchTarget::Coincidence;
    std::vector<int32_t> forward, backward;
    for (const bool previous : {false, true}) {
        At(previous ? LatestAjdValue : EarliestAjdValue);
        std::vector<int32_t>& days = previous ? backward : forward;
        for (;;) {
            const SearchResult r = Run(target, previous);
            if (r.status == SearchStatus::RangeEnd) {
                EXPECT_EQ(r.message, SearchRangeEndMessage(target, previous));
                break;
            }
            ASSERT_EQ(r.status, SearchStatus::Found) << r.message;
            // Greenwich: noon of day d is AJD d.
            EXPECT_EQ(r.ajd, std::floor(r.ajd));
            EXPECT_EQ(r.eclipseType, 0);
            days.push_back(static_cast<int32_t>(r.ajd));
            ASSERT_LT(days.size(), 100000u);
        }
    }
    std::reverse(backward.begin(), backward.end());
    ASSERT_FALSE(forward.empty());
    EXPECT_EQ(forward, backward);
    for (const int32_t d : forward)
        ASSERT_TRUE(BeginsAllFour(d)) << d;

    // Nothing between them: every day of the range by the definition.
    std::vector<int32_t> scanned;
    for (auto d = static_cast<int32_t>(EarliestAjdValue); d <= static_cast<int32_t>(LatestAjdValue); ++d) {
        if (BeginsAllFour(d))
            scanned.push_back(d);
    }
    EXPECT_EQ(forward, scanned);

    // The first from -3200-01-01 and the last before 6000-01-01.
    std::cout << forward.size() << " coincidences; first " << forward.front() << " (" << CeText(forward.front())
              << " CE), last " << forward.back() << " (" << CeText(forward.back()) << " CE)\n";
    EXPECT_EQ(forward.front(), kFirstCoincidenceDay);
    EXPECT_EQ(forward.back(), kLastCoincidenceDay);
}

TEST_F(SearchCoincidence, NoonOfTheDayInTheDisplayedScale)
{
    session.Greenwich = false;
    session.TimeZoneIndex = 35;   // GMT + 05:30
    session.AppliedTimeZoneMinutes = 330;
    At(2451545.0);
    const SearchResult r = Run(SearchTarget::Coincidence, false);
    ASSERT_EQ(r.status, SearchStatus::Found);
    const double cjd = AjdToCjd(session, session.instant.jd);
    EXPECT_NEAR(cjd - std::floor(cjd), 0.5, 1e-9);
    EXPECT_TRUE(IsCoincidenceDay(static_cast<int32_t>(std::floor(cjd))));
    EXPECT_EQ(view.searching, (std::vector<bool>{true, false}));
    EXPECT_EQ(session.log.strPendingLogHeading, "Search for next coincidence of 1sts of month.");
    // Previous from there: an earlier one; next again: back to it.
    const double found = session.instant.jd;
    ASSERT_EQ(Run(SearchTarget::Coincidence, true).status, SearchStatus::Found);
    EXPECT_LT(session.instant.jd, found);
    ASSERT_EQ(Run(SearchTarget::Coincidence, false).status, SearchStatus::Found);
    EXPECT_DOUBLE_EQ(session.instant.jd, found);
}

} // namespace
} // namespace lunavex::testing
