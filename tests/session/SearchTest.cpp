// Search over the session with a recording view: the phase targets at and
// around a phase, the eclipse memory, the saros jump, the coincidence at
// noon, what a search records (history, log, report), its messages, and
// the ends of the supported range.
#include "tests/session/SearchFixture.h"

#include "astro/MoonGateway.h"
#include "session/History.h"

#include <cmath>

namespace lunavex::testing {
namespace {

constexpr double kMinute = 1.0 / 1440.0;

// Lunation 300 (2024): its phase instants in UT.
constexpr int32_t kN = 300;

class SearchPhases : public SearchFixture {};

TEST_F(SearchPhases, AtAndAroundAPhaseInstant)
{
    struct Case {
        const char* what;
        int16_t startPhase;      // the phase of lunation kN the start is taken from
        double offsetDays;       // start = that phase's instant + offset
        SearchTarget target;
        bool previous;
        int32_t lunation;        // expected phase instant: of this lunation ...
        int16_t phase;           // ... and phase
    };
    const Case cases[] = {
        {"at a full moon, next full moon", 2, 0.0, SearchTarget::FullMoon, false, kN + 1, 2},
        {"at a full moon, previous full moon", 2, 0.0, SearchTarget::FullMoon, true, kN - 1, 2},
        {"a minute after a full moon, previous", 2, kMinute, SearchTarget::FullMoon, true, kN, 2},
        {"0.00004 day after a full moon is still at it", 2, 0.00004, SearchTarget::FullMoon, true, kN - 1, 2},
        {"a minute before a full moon, next", 2, -kMinute, SearchTarget::FullMoon, false, kN, 2},
        {"just after a first quarter, next quarter", 1, kMinute, SearchTarget::Quarter, false, kN, 2},
        {"at a first quarter, previous quarter", 1, 0.0, SearchTarget::Quarter, true, kN, 0},
        {"just after a first quarter, previous quarter", 1, kMinute, SearchTarget::Quarter, true, kN, 1},
        {"at a last quarter, next quarter", 3, 0.0, SearchTarget::Quarter, false, kN + 1, 0},
        {"at a new moon, previous quarter", 0, 0.0, SearchTarget::Quarter, true, kN - 1, 3},
        {"after a new moon, next dark moon", 0, 1.0, SearchTarget::DarkMoon, false, kN + 1, 0},
        {"after a new moon, previous dark moon", 0, 1.0, SearchTarget::DarkMoon, true, kN, 0},
        {"before a first quarter, next 1st quarter", 1, -1.0, SearchTarget::FirstQuarter, false, kN, 1},
        {"at a last quarter, previous last quarter", 3, 0.0, SearchTarget::LastQuarter, true, kN - 1, 3},
    };
    for (const Case& c : cases) {
        At(PhaseInstantUT(kN, c.startPhase) + c.offsetDays);
        const SearchResult r = Run(c.target, c.previous);
        ASSERT_EQ(r.status, SearchStatus::Found) << c.what;
        EXPECT_DOUBLE_EQ(session.instant.jd, PhaseInstantUT(c.lunation, c.phase)) << c.what;
        EXPECT_EQ(r.heading, SearchHeading(c.target, c.previous));
        EXPECT_TRUE(view.eclipseReport.empty()) << c.what;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_TRUE(view.searching.empty());   // phases need no "Searching ..."
}

TEST_F(SearchPhases, RecordsTheEclipseTypeOfAFullMoonButShowsNoReport)
{
    // 2000-01-21: the full moon of lunation 0 is a total lunar eclipse.
    At(2451560.0);
    const SearchResult r = Run(SearchTarget::FullMoon, false);
    ASSERT_EQ(r.status, SearchStatus::Found);
    EXPECT_EQ(r.eclipseType, 10);
    ASSERT_FALSE(session.history.entries.empty());
    EXPECT_EQ(session.history.entries.back().eclipseType, 10);
    EXPECT_EQ(session.history.entries.back().text, "2000-01-21 CE 04:40 (Greenwich; local = GMT)");
    EXPECT_TRUE(view.eclipseReport.empty());
    EXPECT_TRUE(session.shown.eclipseReport.empty());
    EXPECT_EQ(session.log.strPendingLogHeading, "Search for next full moon.");
    EXPECT_EQ(session.log.strPendingLogExtra, "");
    // The search memory is an eclipse search's only.
    EXPECT_EQ(session.search.lunation, NoSearchMemory);
}

class SearchEclipses : public SearchFixture {};

TEST_F(SearchEclipses, ReportHistoryLogAndMemory)
{
    session.ClockRunning = true;
    timer.running = true;
    At(2451545.0);   // 2000-01-01
    session.ClockRunning = true;
    session.EntryText = "2000-01-01 CE 12:00";   // the instant shown, typed
    const SearchResult r = Run(SearchTarget::TotalLunarEclipse, false);
    ASSERT_EQ(r.status, SearchStatus::Found);
    // 2000-01-21 04:44 UT, saros 124 (NASA).
    EXPECT_NEAR(session.instant.jd, 2451564.5 + (4 * 60 + 44) / 1440.0, kMinute);
    EXPECT_EQ(r.eclipseType, 10);
    EXPECT_EQ(r.saros, 124);
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(session.search.lunation, 0);
    EXPECT_EQ(session.search.phase, 2);
    EXPECT_TRUE(session.search.wasLunar);
    EXPECT_EQ(view.eclipseReport.rfind("Total lunar eclipse\r\nLunation number = 0\r\nSaros number = 124\r\n"
                                       "Penumbral phase starts ", 0),
              0u)
        << view.eclipseReport;
    EXPECT_EQ(session.shown.eclipseReport, view.eclipseReport);
    EXPECT_EQ(r.reportText.rfind("Total lunar eclipse, lunation number = 0, saros number = 124, penumbral phase", 0), 0u)
        << r.reportText;
    // 04:43:4x, shown to the minute.
    EXPECT_EQ(session.history.entries.back().text, "2000-01-21 CE 04:43 (Greenwich; local = GMT)");
    EXPECT_EQ(session.history.entries.back().eclipseType, 10);
    EXPECT_EQ(r.historyText, session.history.entries.back().text);
    EXPECT_EQ(session.log.strPendingLogHeading, "Search for next total lunar eclipse.");
    EXPECT_EQ(session.log.strPendingLogExtra, r.reportText);
    EXPECT_EQ(session.EntryText, "2000-01-21 CE 04:43");   // the result copied into the entry box
    EXPECT_EQ(view.searching, (std::vector<bool>{true, false}));
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(SearchEclipses, RepeatedSearchesNeverReturnTheSameEclipse)
{
    // A lunar eclipse whose greatest eclipse comes before its full moon:
    // the instant shown is then still in the first quarter's part of the
    // lunation, and only the memory keeps the search from finding it again.
    int32_t n = 0;
    EclipseInfo info{};
    for (;; ++n) {
        const double full = SyzygyUT(n, 2, info);
        if (info.type >= 8 && UtOfTT(info.maxEclipseTT) < full - 5 * kMinute)
            break;
        ASSERT_LT(n, 200);
    }
    At(PhaseInstantUT(n, 0));
    for (const bool previous : {false, true}) {
        SCOPED_TRACE(previous ? "previous" : "next");
        At(previous ? PhaseInstantUT(n + 1, 0) : PhaseInstantUT(n, 0));
        session.search = SearchMemory{};   // as Move and Convert leave it
        ASSERT_EQ(Run(SearchTarget::LunarEclipse, previous).status, SearchStatus::Found);
        EXPECT_EQ(session.search.lunation, n);
        const double first = session.instant.jd;
        ASSERT_EQ(Run(SearchTarget::LunarEclipse, previous).status, SearchStatus::Found);
        EXPECT_NE(session.search.lunation, n);
        EXPECT_GT(std::fabs(session.instant.jd - first), 20.0);
        // And back the other way: the one before again, not the one shown.
        ASSERT_EQ(Run(SearchTarget::LunarEclipse, !previous).status, SearchStatus::Found);
        EXPECT_EQ(session.search.lunation, n);
    }
    // "Lunar or solar eclipse" alternates between new and full moons and
    // never stands still.
    At(2451545.0);
    double last = session.instant.jd;
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(Run(SearchTarget::Eclipse, false).status, SearchStatus::Found);
        EXPECT_GT(session.instant.jd, last + 10.0);
        last = session.instant.jd;
    }
}

TEST_F(SearchEclipses, SameSarosJumpsOneSarosAndKeepsTheTarget)
{
    At(2459880.0);   // 2022-11-01
    ASSERT_EQ(Run(SearchTarget::TotalLunarEclipse, false).status, SearchStatus::Found);   // 2022-11-08 total lunar, saros 136
    const double first = session.instant.jd;
    const SearchResult r = Run(SearchTarget::SameSaros, false);
    ASSERT_EQ(r.status, SearchStatus::Found) << r.message;
    EXPECT_EQ(r.saros, 136);
    EXPECT_GE(r.eclipseType, 8);
    // 18 years 11 days later: 2040-11-18.
    EXPECT_NEAR(session.instant.jd - first, 6585.32, 0.5);
    EXPECT_EQ(session.Target, SearchTarget::SameSaros);
    EXPECT_EQ(session.log.strPendingLogHeading, "Search for next eclipse in same saros series.");
    EXPECT_NE(view.eclipseReport.find("Saros number = 136"), std::string::npos);
    // And back.
    ASSERT_EQ(Run(SearchTarget::SameSaros, true).status, SearchStatus::Found);
    EXPECT_NEAR(session.instant.jd, first, 1e-9);
}

TEST_F(SearchEclipses, MessagesChangeNothingOrClearAsTheyShould)
{
    At(2451545.0);
    ASSERT_EQ(Run(SearchTarget::TotalLunarEclipse, false).status, SearchStatus::Found);
    const double shown = session.instant.jd;
    const size_t entries = session.history.entries.size();
    const std::string report = view.eclipseReport;
    for (const int separatorRow : {5, 14}) {   // the blank rows of the window's list choose no target
        const SearchResult r = Run(TargetOfListRow(separatorRow), false);
        EXPECT_EQ(r.status, SearchStatus::NoTarget);
        ASSERT_NE(dialogs.last(), nullptr);
        EXPECT_EQ(dialogs.last()->text, "Please specify target for search.");
        EXPECT_EQ(dialogs.last()->title, "Search");
        EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Exclamation);
        EXPECT_EQ(session.instant.jd, shown);
        EXPECT_EQ(view.eclipseReport, report);
    }
    EXPECT_EQ(session.history.entries.size(), entries);

    // Same saros without an eclipse shown: the message; the entry box and
    // the report cleared, the now mode ended, the instant kept.
    At(2451545.0);
    session.shown.eclipseReport.clear();
    session.EntryText = "2000-01-01 CE 12:00";
    session.ClockRunning = true;
    timer.running = true;
    const SearchResult r = Run(SearchTarget::SameSaros, false);
    EXPECT_EQ(r.status, SearchStatus::NoEclipseShown);
    EXPECT_EQ(dialogs.last()->text, "Eclipse date must be displayed in order to search for the next or previous "
                                    "eclipse in the same saros series.");
    EXPECT_EQ(dialogs.last()->title, "No eclipse displayed");
    EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::None);
    EXPECT_EQ(session.EntryText, "");
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(session.instant.jd, 2451545.0);
}

TEST_F(SearchEclipses, TheEntryBoxGivesTheStartingInstant)
{
    At(2451545.0);
    session.EntryText = "  2460400.5 AJD ";   // 2024-04-01
    ASSERT_EQ(Run(SearchTarget::TotalSolarEclipse, false).status, SearchStatus::Found);
    // 2024-04-08 18:17 UT, saros 139.
    EXPECT_NEAR(session.instant.jd, 2460408.5 + (18 * 60 + 17) / 1440.0, 1.5 * kMinute);
    // An entry closer than 0.0007 day to the instant shown is that instant.
    const double shown = session.instant.jd;
    session.EntryText = std::to_string(shown - 0.0006) + " AJD";
    ASSERT_EQ(Run(SearchTarget::FullMoon, true).status, SearchStatus::Found);   // previous full moon
    EXPECT_LT(session.instant.jd, shown);
    // An entry outside the range: the range message, nothing changes.
    const double before = session.instant.jd;
    session.EntryText = "552282.9 AJD";
    EXPECT_EQ(Run(SearchTarget::FullMoon, false).status, SearchStatus::EntryError);
    EXPECT_EQ(dialogs.last()->text, "Resultng date is earlier than -3200-01-01 CE.");
    EXPECT_EQ(dialogs.last()->title, "Date out of range");
    session.EntryText = "3912515.1 AJD";
    EXPECT_EQ(Run(SearchTarget::FullMoon, false).status, SearchStatus::EntryError);
    EXPECT_EQ(dialogs.last()->text, "Resulting date is later than 6000-01-01 CE.");
    EXPECT_EQ(session.instant.jd, before);
}

TEST_F(SearchEclipses, EveryCalendarsEntryGivesTheStart)
{
    // The same day, 2024-04-01 at 00:00 local GMT, typed in several systems:
    // the next total solar eclipse is 2024-04-08 18:17 UT.
    const char* entries[] = {"2024-04-01 CE", "2024-03-19 JC 00:00", "2460401.5000 CJD", "2,460,400.5 AJD"};
    for (const char* text : entries) {
        At(2451545.0);
        session.search = SearchMemory{};   // as after a Convert: no eclipse found before
        session.EntryText = text;
        ASSERT_EQ(Run(SearchTarget::TotalSolarEclipse, false).status, SearchStatus::Found) << text;
        EXPECT_NEAR(session.instant.jd, 2460408.5 + (18 * 60 + 17) / 1440.0, 1.5 * kMinute) << text;
    }
    // A refused entry: its message, and the instant stays.
    At(2451545.0);
    session.EntryText = "2001-13-45 CE";
    const SearchResult r = Run(SearchTarget::TotalSolarEclipse, false);
    EXPECT_EQ(r.status, SearchStatus::EntryError);
    EXPECT_EQ(dialogs.last()->title, "Invalid date/time entry");
    EXPECT_EQ(session.instant.jd, 2451545.0);
}

TEST_F(SearchEclipses, TheEndsOfTheSupportedRange)
{
    struct Case {
        double start;
        SearchTarget target;
        bool previous;
        const char* message;
    };
    const Case cases[] = {
        {LatestAjdValue - 2, SearchTarget::TotalLunarEclipse, false,
         "No later total lunar eclipse found: the search reached 6000-01-01 CE, the end of the supported range."},
        {LatestAjdValue - 2, SearchTarget::TotalSolarEclipse, false,
         "No later total solar eclipse found: the search reached 6000-01-01 CE, the end of the supported range."},
        {EarliestAjdValue + 2, SearchTarget::AnnularSolarEclipse, true,
         "No earlier annular solar eclipse found: the search reached -3200-01-01 CE, the start of the supported "
         "range."},
        {EarliestAjdValue + 2, SearchTarget::Eclipse, true,
         "No earlier lunar or solar eclipse found: the search reached -3200-01-01 CE, the start of the supported "
         "range."},
        {LatestAjdValue - 0.5, SearchTarget::LastQuarter, false,
         "No later half moon (last quarter) found: the search reached 6000-01-01 CE, the end of the supported range."},
        {EarliestAjdValue + 0.5, SearchTarget::Quarter, true,
         "No earlier quarter found: the search reached -3200-01-01 CE, the start of the supported range."},
    };
    for (const Case& c : cases) {
        At(c.start);
        const size_t entries = session.history.entries.size();
        const SearchResult r = Run(c.target, c.previous);
        EXPECT_EQ(r.status, SearchStatus::RangeEnd) << c.message;
        ASSERT_NE(dialogs.last(), nullptr);
        EXPECT_EQ(dialogs.last()->text, c.message);
        EXPECT_EQ(dialogs.last()->title, "Search");
        EXPECT_EQ(session.instant.jd, c.start);
        EXPECT_EQ(session.history.entries.size(), entries);
    }
    // From the ends themselves every eclipse target finds its first and last
    // eclipse inside the range.
    for (const SearchTarget target : kEclipseKinds) {
        At(EarliestAjdValue);
        ASSERT_EQ(Run(target, false).status, SearchStatus::Found) << SearchTargetName(target);
        EXPECT_GE(session.instant.jd, EarliestAjdValue);
        At(LatestAjdValue);
        ASSERT_EQ(Run(target, true).status, SearchStatus::Found) << SearchTargetName(target);
        EXPECT_LE(session.instant.jd, LatestAjdValue);
    }

    // The saros jump and the coincidence walk stop at the ends too, and
    // change nothing: the last total solar eclipse (5999-09-06, saros 267)
    // has its next member past 6000; the first (-3200-11-26, saros -29) its
    // previous one before -3200; no coincidence follows 5991-02-11.
    struct Walk {
        double start;
        bool previousFirst;   // direction of the search for the eclipse
        SearchTarget target;  // then this target ...
        bool previous;        // ... in this direction
        const char* message;
    };
    const Walk walks[] = {
        {LatestAjdValue - 1, true, SearchTarget::SameSaros, false,
         "No later eclipse in same saros series found: the search reached 6000-01-01 CE, the end of the supported "
         "range."},
        {EarliestAjdValue + 1, false, SearchTarget::SameSaros, true,
         "No earlier eclipse in same saros series found: the search reached -3200-01-01 CE, the start of the "
         "supported range."},
        {LatestAjdValue - 1, true, SearchTarget::Coincidence, false,
         "No later coincidence of 1sts of month found: the search reached 6000-01-01 CE, the end of the supported "
         "range."},
    };
    for (const Walk& w : walks) {
        At(w.start);
        session.search = SearchMemory{};
        ASSERT_EQ(Run(SearchTarget::TotalSolarEclipse, w.previousFirst).status, SearchStatus::Found) << w.message;
        const double shown = session.instant.jd;
        const size_t entries = session.history.entries.size();
        const std::string report = view.eclipseReport;
        const std::string log = session.log.text;
        const SearchResult r = Run(w.target, w.previous);
        EXPECT_EQ(r.status, SearchStatus::RangeEnd) << w.message;
        ASSERT_NE(dialogs.last(), nullptr);
        EXPECT_EQ(dialogs.last()->text, w.message);
        EXPECT_EQ(session.instant.jd, shown) << w.message;
        EXPECT_EQ(session.history.entries.size(), entries) << w.message;
        EXPECT_EQ(view.eclipseReport, report) << w.message;
        EXPECT_EQ(session.log.text, log) << w.message;
    }
}

} // namespace
} // namespace lunavex::testing
