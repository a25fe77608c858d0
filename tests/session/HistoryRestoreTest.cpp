// A pick from the history list over the session: scale, zone and instant
// come back (the zone's own "-" and ":" never reach the date parser); a
// refused entry changes nothing; an eclipse entry shows its report; the
// pick is logged under "Selection from history".
#include "session/Convert.h"
#include "session/History.h"
#include "session/HistoryRestore.h"
#include "session/Redraw.h"
#include "session/Search.h"
#include "session/TimeOps.h"

#include "astro/MoonGateway.h"
#include "tests/session/RecordingSessionView.h"

#include <gtest/gtest.h>

#include <string>

using namespace lunavex;
using lunavex::testing::SessionBench;

namespace {

class Restore : public ::testing::Test, protected SessionBench {
protected:
    void SetUp() override { ShowInstant(session, services, 2451545.0); }

    // Shows ajd in the given scale and zone, entry calendar cal, and records
    // it as an operation does; returns the entry's index.
    int16_t Record(double ajd, bool greenwich, int16_t zone, int16_t cal, int16_t eclipseType = 0)
    {
        session.Greenwich = greenwich;
        session.TimeZoneIndex = zone;
        session.AppliedTimeZoneMinutes = TimeZoneMinutes(session);
        session.EntryCalendarIndex = cal;
        session.instant.jd = ajd;
        InstantChange change;
        change.heading = "Search for";
        change.eclipseType = eclipseType;
        ShowNewInstant(session, services, change);
        return static_cast<int16_t>(session.history.entries.size() - 1);
    }
    // Something else shown afterwards, so that the entry can be picked;
    // returns the index the entry made at `index` has then (the list keeps
    // eight, so the oldest may have gone).
    int16_t MoveOn(int16_t index)
    {
        const std::string text = session.history.entries[static_cast<size_t>(index)].text;
        Record(2460000.25, false, TimeZoneGmtIndex, CalCE);
        for (size_t i = 0; i < session.history.entries.size(); ++i) {
            if (session.history.entries[i].text == text)
                return static_cast<int16_t>(i);
        }
        return -1;
    }
};

} // namespace

TEST(HistoryEntryParts, DatePartAndScale)
{
    EXPECT_EQ(HistoryEntryDatePart("2003-12-31 CE 15:55 (Greenwich; local = GMT+01:00)"), "2003-12-31 CE 15:55");
    EXPECT_EQ(HistoryEntryDatePart("2,451,545.0000 AJD (local = GMT-10:00)"), "2,451,545.0000 AJD");
    EXPECT_EQ(HistoryEntryDatePart("2003-12-31 CE"), "2003-12-31 CE");
    struct Case {
        const char* entry;
        bool greenwich;
        int16_t zone;
    };
    const Case cases[] = {
        {"2003-12-31 CE 15:55 (Greenwich; local = GMT+01:00)", true, 26},
        {"2003-12-31 CE 15:55 (local = GMT+05:30)", false, 35},
        {"2003-12-31 CE 15:55 (local = GMT-10:00)", false, 4},
        {"2003-12-31 CE 15:55 (local = GMT-12:00)", false, 0},
        {"2003-12-31 CE 15:55 (local = GMT+12:00)", false, 48},
        {"2003-12-31 CE 15:55 (local = GMT)", false, 24},
        {"2003-12-31 CE 15:55 (local = GMT+99:00)", false, 48},   // held to the list
        {"2003-12-31 CE", false, 24},
    };
    for (const Case& c : cases) {
        const HistoryEntryScale scale = ScaleOfHistoryEntry(c.entry);
        EXPECT_EQ(scale.greenwich, c.greenwich) << c.entry;
        EXPECT_EQ(scale.zoneIndex, c.zone) << c.entry;
    }
}

TEST_F(Restore, ScaleZoneAndInstantComeBack)
{
    struct Case {
        double ajd;
        bool greenwich;
        int16_t zone;
        int16_t cal;
        double tolerance;
    };
    const Case cases[] = {
        {2451545.3, false, 35, CalCE, 1.0 / 1440},     // local GMT+05:30
        {2451545.3, true, 35, CalCE, 1.0 / 1440},      // Greenwich
        {2451545.3, false, 4, CalAJD, 0.00005},        // GMT-10:00: the zone holds "-" and ":"
        {2451545.3, false, 4, CalCJD, 0.00005},
        {2451545.3, true, 4, CalQLW, 1.0 / 1440},
        {900000.7, false, 1, CalDVG, 1.0 / 1440},      // GMT-11:30
    };
    for (const Case& c : cases) {
        const int16_t index = MoveOn(Record(c.ajd, c.greenwich, c.zone, c.cal));
        const std::string entry = session.history.entries[static_cast<size_t>(index)].text;
        // The scale and zone of the moment are different from the entry's.
        session.Greenwich = !c.greenwich;
        session.TimeZoneIndex = 30;
        session.AppliedTimeZoneMinutes = 180;
        session.EntryCalendarIndex = CalVK;
        session.ClockRunning = true;
        view.clockRunning = true;
        session.EntryText = "typed";
        session.PlusMinusText = "3";
        view.calls.clear();
        ASSERT_EQ(RestoreFromHistory(session, services, index), RestoreOutcome::Restored) << entry;
        EXPECT_NEAR(session.instant.jd, c.ajd, c.tolerance + 1e-8) << entry;
        EXPECT_LE(session.instant.jd, c.ajd + 1e-8) << entry;
        EXPECT_EQ(session.Greenwich, c.greenwich) << entry;
        EXPECT_EQ(session.TimeZoneIndex, c.zone) << entry;
        EXPECT_EQ(session.AppliedTimeZoneMinutes, TimeZoneMinutes(session)) << entry;
        EXPECT_EQ(session.EntryCalendarIndex, c.cal) << entry;
        EXPECT_FALSE(session.ClockRunning);
        EXPECT_FALSE(view.clockRunning);
        EXPECT_FALSE(session.RestoringFromHistory);
        EXPECT_EQ(session.EntryText, "");
        EXPECT_EQ(session.PlusMinusText, "");
        EXPECT_EQ(session.history.LastHistoryIndex, index);
        EXPECT_EQ(session.log.strPendingLogHeading, "Selection from history");
        EXPECT_EQ(session.log.strPendingLogResult, entry);
        // The entry box is not refilled and no new history entry is made.
        EXPECT_EQ(view.entryBox, "");
        EXPECT_EQ(view.IndexOf("history"), -1);
        // The restored display gives back the same entry text.
        EXPECT_EQ(HistoryEntryText(session, session.shown.lines[static_cast<size_t>(c.cal)].shortText), entry);
        EXPECT_TRUE(dialogs.boxes().empty()) << entry << ": " << dialogs.last()->text;
    }
}

TEST_F(Restore, TheSameEntryAgainAndWhileAddingDoNothing)
{
    const int16_t added = Record(2451546.0, false, 24, CalCE);
    const double shown = session.instant.jd;
    view.calls.clear();
    EXPECT_EQ(RestoreFromHistory(session, services, added), RestoreOutcome::Ignored);   // the entry last added
    EXPECT_TRUE(view.calls.empty());
    const int16_t index = MoveOn(added);
    session.history.AddingHistoryEntry = true;
    EXPECT_EQ(RestoreFromHistory(session, services, index), RestoreOutcome::Ignored);
    EXPECT_EQ(view.calls.back(), "focus");
    session.history.AddingHistoryEntry = false;
    EXPECT_EQ(RestoreFromHistory(session, services, 99), RestoreOutcome::Ignored);
    EXPECT_EQ(RestoreFromHistory(session, services, index), RestoreOutcome::Restored);
    EXPECT_EQ(session.instant.jd, shown);
    EXPECT_EQ(RestoreFromHistory(session, services, index), RestoreOutcome::Ignored);   // the entry last restored
}

TEST_F(Restore, ARefusedEntryChangesNeitherScaleNorZoneNorInstant)
{
    MoveOn(Record(2451546.0, false, 24, CalCE));
    session.history.entries[0].text = "2003-13-31 CE 15:55 (Greenwich; local = GMT+05:30)";
    const double before = session.instant.jd;
    const int16_t last = session.history.LastHistoryIndex;
    EXPECT_EQ(RestoreFromHistory(session, services, 0), RestoreOutcome::Refused);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.last()->text, "Error6 when selecting from History.");
    EXPECT_EQ(dialogs.last()->title, "Error");
    EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Exclamation);
    EXPECT_EQ(session.instant.jd, before);
    EXPECT_FALSE(session.Greenwich);
    EXPECT_EQ(session.TimeZoneIndex, TimeZoneGmtIndex);
    EXPECT_FALSE(session.RestoringFromHistory);
    EXPECT_EQ(session.history.LastHistoryIndex, last);
    EXPECT_NE(session.log.strPendingLogHeading, "Selection from history");
}

TEST_F(Restore, AnEclipseEntryShowsItsReport)
{
    // The total lunar eclipse of 2000-01-21 (full moon of lunation 0) and the
    // total solar eclipse of 2024-04-08, each at its greatest eclipse in UT,
    // as Search records them.
    struct Case {
        int32_t lunation;
        int16_t phase;
        const char* kind;
        size_t reportLines;
    };
    const int32_t april2024 = LunationOf(2460409.5);   // the new moon of 2024-04-08
    const Case cases[] = {{0, kPhaseFullMoon, "Total lunar eclipse", 6}, {april2024, kPhaseNewMoon, "Central total solar eclipse", 3}};
    for (const Case& c : cases) {
        EclipseInfo info{};
        SyzygyUT(c.lunation, c.phase, info);
        ASSERT_NE(info.type, 0) << c.kind;
        const double greatest = UtOfTT(info.maxEclipseTT);
        const int16_t index = MoveOn(Record(greatest, true, 26, CalCE, static_cast<int16_t>(info.type)));
        ASSERT_EQ(RestoreFromHistory(session, services, index), RestoreOutcome::Restored);
        EXPECT_NE(view.eclipseLabel.find(c.kind), std::string::npos)
            << session.history.entries[static_cast<size_t>(index)].text << ": " << view.eclipseLabel;
        EXPECT_EQ(session.shown.eclipseReport, view.eclipseLabel);
        size_t lines = 0;
        for (size_t at = 0; (at = view.eclipseLabel.find("\r\n", at)) != std::string::npos; at += 2)
            ++lines;
        EXPECT_EQ(lines, c.reportLines) << view.eclipseLabel;
        EXPECT_EQ(session.log.strPendingLogHeading, "Selection from history");
        EXPECT_EQ(session.log.strPendingLogExtra.rfind(c.kind, 0), 0u) << session.log.strPendingLogExtra;
    }
    // At the first quarter before it, no report.
    const int16_t plain = MoveOn(Record(2451560.0, false, 24, CalCE));
    ASSERT_EQ(RestoreFromHistory(session, services, plain), RestoreOutcome::Restored);
    EXPECT_EQ(view.eclipseLabel, "");
    EXPECT_EQ(session.log.strPendingLogExtra, "");
}

// A total lunar eclipse found (2025-03-14), then a day after it picked from
// the history: the report is shown (the full moon reached is the eclipse),
// and "Eclipse in same saros series" walks that eclipse's series, next and
// previous, one saros (223 lunations) away.
TEST_F(Restore, SameSarosWalksTheSeriesOfTheReportShown)
{
    session.Greenwich = false;
    session.TimeZoneIndex = TimeZoneGmtIndex;
    session.AppliedTimeZoneMinutes = 0;
    session.EntryText = "2025-03-01 CE";
    session.Target = SearchTarget::TotalLunarEclipse;
    session.SearchPrevious = false;
    const SearchResult found = Search(session, services);
    ASSERT_EQ(found.status, SearchStatus::Found) << found.message;
    ASSERT_EQ(found.eclipseType, 10);
    EXPECT_NEAR(found.ajd, 2460748.79, 0.01);   // 2025-03-14 06:58 UT
    const int32_t lunation = session.search.lunation;

    for (bool previous : {false, true}) {
        const int16_t dayAfter = MoveOn(Record(found.ajd + 1.5, false, TimeZoneGmtIndex, CalCE));
        ASSERT_GE(dayAfter, 0);
        ASSERT_EQ(RestoreFromHistory(session, services, dayAfter), RestoreOutcome::Restored);
        ASSERT_NE(session.shown.eclipseReport, "");
        ASSERT_NE(session.shown.eclipseReport.find("Total lunar eclipse"), std::string::npos)
            << session.shown.eclipseReport;
        session.Target = SearchTarget::SameSaros;
        session.SearchPrevious = previous;
        const SearchResult same = Search(session, services);
        ASSERT_EQ(same.status, SearchStatus::Found) << same.message;
        EXPECT_EQ(same.saros, found.saros);
        EXPECT_EQ(session.search.lunation, lunation + (previous ? -SarosLunations : SarosLunations));
        EXPECT_NEAR(same.ajd, found.ajd + (previous ? -6585.32 : 6585.32), 0.5);
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

// Entries at the ends of the range, shown in zones whose minute rounds the
// instant outward: the restored instant stays inside -3200 .. 6000, at the
// bound the minute stands for.
TEST_F(Restore, AnEntryAtAnEndOfTheRangeStaysInsideIt)
{
    struct Case {
        double ajd;
        bool greenwich;
        int16_t zone;
    };
    const Case cases[] = {
        {EarliestAjdValue, false, 25},    // GMT + 00:30
        {EarliestAjdValue, false, 23},    // GMT - 00:30
        {EarliestAjdValue, false, 35},    // GMT + 05:30
        {EarliestAjdValue + 0.2 / 1440, true, 24},
        {LatestAjdValue, false, 25},
        {LatestAjdValue, false, 11},      // GMT - 06:30
        {LatestAjdValue - 0.2 / 1440, true, 24},
    };
    for (const Case& c : cases) {
        for (int16_t cal : {CalCE, CalJC, CalCJD}) {
            const int16_t index = MoveOn(Record(c.ajd, c.greenwich, c.zone, cal));
            ASSERT_GE(index, 0);
            const std::string text = session.history.entries[static_cast<size_t>(index)].text;
            ASSERT_EQ(RestoreFromHistory(session, services, index), RestoreOutcome::Restored) << text;
            EXPECT_GE(session.instant.jd, EarliestAjdValue) << text;
            EXPECT_LE(session.instant.jd, LatestAjdValue) << text;
            EXPECT_NEAR(session.instant.jd, c.ajd, 1.0 / 1440) << text;
        }
    }
}
