// The export operation: what it refuses, what it counts, that its UIDs
// and events do not depend on when it runs, and that it stops when asked.
#include "session/CalendarExport.h"

#include "astro/MoonGateway.h"
#include "calendars/CalendarTable.h"

#include <gtest/gtest.h>

#include <string>

namespace lunavex {
namespace {

// fromDay and toDay are the UT day numbers holding each instant: midnight 2451544.5 + 0.5 gives
// day 2451545, and noon 2451545.0 + 0.5 truncates to the same day. The fixed stamp is the DTSTAMP
// that the stamp test later swaps back in.
ExportRequest Range(double fromAjd, double toAjd)
{
    ExportRequest r;
    r.fromAjdUT = fromAjd;
    r.toAjdUT = toAjd;
    r.fromDay = static_cast<int32_t>(fromAjd + 0.5);
    r.toDay = static_cast<int32_t>(toAjd + 0.5);
    r.stamp = {2026, 12, 13, 12, 0, 0};
    return r;
}

// The cases show kind names read case-blind, a repeated month calendar counted once (arc twice
// gives 2), and a calendar without lunar months refused. An empty name after "months:" is refused,
// and so is an empty item between commas.
TEST(CalendarExportTest, ReadsTheListOfKinds)
{
    struct Case {
        const char* text;
        bool ok;
        bool phases, eclipses;
        size_t months;
    };
    const Case cases[] = {
        {"phases", true, true, false, 0},
        {"Eclipses, phases", true, true, true, 0},
        {"months:arc,months:QLW,months:arc", true, false, false, 2},
        {"phases,eclipses,months:arc,months:vk,months:llt,months:dvg,months:qlw", true, true, true, 5},
        {"months:ce", false, false, false, 0},     // no lunar calendar
        {"months:", false, false, false, 0},
        {"moons", false, false, false, 0},
        {"phases,,eclipses", false, false, false, 0},
    };
    for (const Case& c : cases) {
        ExportWhat what;
        std::string message;
        // A false result must come with a message; the streamed text names the failing case.
        EXPECT_EQ(ParseExportWhat(c.text, what, message), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(what.phases, c.phases) << c.text;
            EXPECT_EQ(what.eclipses, c.eclipses) << c.text;
            EXPECT_EQ(what.monthCalendars.size(), c.months) << c.text;
        } else {
            EXPECT_FALSE(message.empty()) << c.text;
        }
    }
}

// Year one starts exactly at 1721425.5, so 1721425.4999 is refused. Every refusal must leave the
// text empty.
TEST(CalendarExportTest, RefusesWhatItCannotWrite)
{
    struct Case {
        double from, to;
        ExportStatus status;
    };
    const Case cases[] = {
        {1721425.5, 1721500.5, ExportStatus::Ok},            // from 0001-01-01 00:00 UT
        {1721425.4999, 1721500.5, ExportStatus::BeforeYearOne},
        {552283.0, 552400.0, ExportStatus::BeforeYearOne},   // -3200
        {2451545.0, 2451544.0, ExportStatus::Reversed},
        {3912400.0, 3912515.0, ExportStatus::Ok},            // to noon of 6000-01-01
        {3912400.0, 3912516.0, ExportStatus::OutOfRange},
    };
    for (const Case& c : cases) {
        ExportRequest r = Range(c.from, c.to);
        // A kind is always chosen here, so the status depends only on the range.
        r.what.phases = true;
        r.what.monthCalendars = {CalQLW};
        const ExportResult result = ExportCalendar(r);
        EXPECT_EQ(result.status, c.status) << c.from << ".." << c.to << ": " << result.message;
        if (c.status == ExportStatus::BeforeYearOne) {
            EXPECT_EQ(result.message, ExportBeforeYearOneMessage());
        }
        if (c.status != ExportStatus::Ok) {
            EXPECT_TRUE(result.text.empty());
        }
    }
    // A valid range with no kind chosen is refused on its own.
    ExportRequest nothing = Range(2451545.0, 2451600.0);
    EXPECT_EQ(ExportCalendar(nothing).status, ExportStatus::NothingChosen);
    ExportRequest offEarth = Range(2451545.0, 2451600.0);
    // Eclipses are chosen, so the place is checked. The test expects a first place value of 91.0
    // to be refused.
    offEarth.what.eclipses = true;
    offEarth.place = sky::Place{91.0, 0.0, 0.0};
    EXPECT_EQ(ExportCalendar(offEarth).status, ExportStatus::PlaceRefused);
}

TEST(CalendarExportTest, AFirstDayEastOfGreenwichStartsAtYearOneUT)
{
    // 0001-01-01 00:00 at GMT+03:00 is 0000-12-31 21:00 UT: the first local
    // day is in year one, so the export runs from 0001-01-01 00:00 UT, and
    // gives what a range from that instant gives. At GMT-03:00 the day
    // before (0000-12-31) is still refused.
    struct Case {
        int zoneMinutes;
        int32_t fromDay;
        ExportStatus status;
    };
    const Case cases[] = {
        {180, 1721426, ExportStatus::Ok},
        {720, 1721426, ExportStatus::Ok},
        {-180, 1721425, ExportStatus::BeforeYearOne},
    };
    ExportRequest atYearOne = Range(1721425.5, 1721600.5);
    atYearOne.what.phases = true;
    atYearOne.what.eclipses = true;
    atYearOne.what.monthCalendars = {CalQLW};
    const ExportResult expected = ExportCalendar(atYearOne);
    ASSERT_EQ(expected.status, ExportStatus::Ok);
    for (const Case& c : cases) {
        ExportRequest r = atYearOne;
        r.fromAjdUT = 1721425.5 - c.zoneMinutes / 1440.0;
        r.fromDay = c.fromDay;
        const ExportResult result = ExportCalendar(r);
        EXPECT_EQ(result.status, c.status) << c.zoneMinutes << ": " << result.message;
        if (c.status == ExportStatus::Ok) {
            // The same text as the year-one request, so an early start is moved to 0001-01-01
            // 00:00 UT rather than exported.
            EXPECT_EQ(result.text, expected.text) << c.zoneMinutes;
            EXPECT_EQ(result.counts.phases, expected.counts.phases);
            // The clamp must also keep any event from starting in year 0000.
            EXPECT_EQ(result.text.find("DTSTART:0000"), std::string::npos);
        } else {
            EXPECT_EQ(result.message, ExportBeforeYearOneMessage());
        }
    }
}

TEST(CalendarExportTest, SolarEclipsesRunFromFirstToLastContact)
{
    // 2024: the total eclipse of 8 April and the annular one of 2 October.
    ExportRequest r = Range(2460310.5, 2460676.5);
    r.what.eclipses = true;
    const ExportResult result = ExportCalendar(r);
    ASSERT_EQ(result.status, ExportStatus::Ok);
    int solar = 0;
    // Each new moon in this lunation window is tried, and only those whose greatest eclipse falls
    // inside the range are kept; exactly two must pass.
    for (int32_t n = 290; n <= 312; ++n) {
        EclipseInfo info{};
        if (SyzygyEclipse(n, kPhaseNewMoon, info) == kEclipseNone)
            continue;
        const double greatestUT = UtOf(InstantTT{info.maxEclipseTT}).jd;
        if (greatestUT < r.fromAjdUT || greatestUT > r.toAjdUT)
            continue;
        InstantUT p1Instant{0}, p4Instant{0};
        // The first and last contacts must exist and bracket the greatest eclipse; the event must
        // run between them.
        ASSERT_TRUE(EclipseContactsUT(info, p1Instant, p4Instant)) << n;
        const double p1 = p1Instant.jd, p4 = p4Instant.jd;
        EXPECT_LT(p1, greatestUT);
        EXPECT_GT(p4, greatestUT);
        const std::string uid = "UID:solar-eclipse-" + std::to_string(n) + "@lunavex.quorin";
        const size_t at = result.text.find(uid);
        ASSERT_NE(at, std::string::npos) << uid;
        const size_t endOfEvent = result.text.find("END:VEVENT", at);
        // The event is cut from its UID up to its own END:VEVENT, so the DTSTART and DTEND
        // searches cannot match a later event.
        const std::string event = result.text.substr(at, endOfEvent - at);
        // The trailing CRLF makes the whole value match, to the second, and not merely a prefix of
        // it.
        EXPECT_NE(event.find("DTSTART:" + ics::UtcDateTimeText(CivilOfAjdUT(p1)) + "\r\n"), std::string::npos)
            << event;
        EXPECT_NE(event.find("DTEND:" + ics::UtcDateTimeText(CivilOfAjdUT(p4)) + "\r\n"), std::string::npos)
            << event;
        ++solar;
    }
    EXPECT_EQ(solar, 2);
}

TEST(CalendarExportTest, TheSameEventsWhateverTheStamp)
{
    ExportRequest a = Range(2460310.5, 2460676.5);   // 2024
    a.what.phases = true;
    a.what.eclipses = true;
    a.what.monthCalendars = {CalARC, CalVK, CalLLT, CalDVG, CalQLW};
    ExportRequest b = a;
    b.stamp = {2031, 1, 2, 3, 4, 5};
    const ExportResult ra = ExportCalendar(a), rb = ExportCalendar(b);
    ASSERT_EQ(ra.status, ExportStatus::Ok);
    ASSERT_EQ(rb.status, ExportStatus::Ok);
    // The 24 characters replaced are the whole "DTSTAMP:" field with its value. The new text has
    // the same length, so the search moves on and never matches the replacement. After the swap
    // the two texts must be equal byte for byte.
    std::string textB = rb.text;
    for (size_t at = textB.find("DTSTAMP:20310102T030405Z"); at != std::string::npos;
         at = textB.find("DTSTAMP:20310102T030405Z", at))
        textB.replace(at, 24, "DTSTAMP:20261213T120000Z");
    EXPECT_EQ(ra.text, textB);
    // 2024: 49 or 50 phases, 4 eclipses, 12 or 13 months of each calendar.
    EXPECT_GE(ra.counts.phases, 49);
    EXPECT_LE(ra.counts.phases, 50);
    EXPECT_EQ(ra.counts.eclipses, 4);
    // Five calendars at 12 to 14 month starts each give a range of 60 to 70.
    EXPECT_GE(ra.counts.monthStarts, 5 * 12);
    EXPECT_LE(ra.counts.monthStarts, 5 * 14);
}

TEST(CalendarExportTest, APhaseAtTheEdgeIsIn)
{
    // Both ends of the range are included: a range of one instant, a phase's.
    const double full = PhaseInstantUT(333, kPhaseFullMoon).jd;
    // from equals to, and the single full moon inside must still count, so both ends are
    // inclusive.
    ExportRequest r = Range(full, full);
    r.what.phases = true;
    const ExportResult result = ExportCalendar(r);
    ASSERT_EQ(result.status, ExportStatus::Ok);
    EXPECT_EQ(result.counts.phases, 1);
    EXPECT_NE(result.text.find("UID:phase-333-2@"), std::string::npos);
    // A comma in the description is escaped as "\," as iCalendar text requires; the C++ literal
    // doubles the backslash.
    EXPECT_NE(result.text.find("DESCRIPTION:Full moon\\, lunation 333"), std::string::npos);
}

TEST(CalendarExportTest, StopsWhenTheProgressSaysSo)
{
    // A century gives enough steps that the callback must run more than ten times, with shares
    // that never fall, never pass 1 and end above 0.9.
    ExportRequest r = Range(2451544.5, 2488069.5);   // a century
    r.what.phases = true;
    r.what.monthCalendars = {CalARC};
    int calls = 0;
    double last = -1;
    bool rising = true;
    const ExportResult all = ExportCalendar(r, [&](double share) {
        rising = rising && share >= last && share <= 1.0;
        last = share;
        ++calls;
        return true;
    });
    EXPECT_EQ(all.status, ExportStatus::Ok);
    EXPECT_GT(calls, 10);
    EXPECT_TRUE(rising);
    EXPECT_GT(last, 0.9);
    int stopAfter = 3;
    // --stopAfter gives 2, 1, then 0, so the third call returns false. The export must report
    // Cancelled and return no partial text.
    const ExportResult stopped = ExportCalendar(r, [&](double) { return --stopAfter > 0; });
    EXPECT_EQ(stopped.status, ExportStatus::Cancelled);
    EXPECT_TRUE(stopped.text.empty());
}

TEST(CalendarExportTest, CivilTimesToTheSecond)
{
    EXPECT_EQ(ics::UtcDateTimeText(CivilOfAjdUT(2451545.0)), "20000101T120000Z");
    EXPECT_EQ(ics::UtcDateTimeText(CivilOfAjdUT(1721425.5)), "00010101T000000Z");
    // Times round to the nearest second: 0.4 s before midnight rounds up to the new day, and 0.6 s
    // before rounds down to 23:59:59.
    EXPECT_EQ(ics::UtcDateTimeText(CivilOfAjdUT(2451544.5 - 0.4 / 86400.0)), "20000101T000000Z");
    EXPECT_EQ(ics::UtcDateTimeText(CivilOfAjdUT(2451544.5 - 0.6 / 86400.0)), "19991231T235959Z");
    EXPECT_EQ(ics::UtcDateTimeText(CivilOfUnixSeconds(0)), "19700101T000000Z");
    EXPECT_EQ(ics::UtcDateTimeText(CivilOfUnixSeconds(1797166800)), "20261213T130000Z");   // date -u -d @1797166800
    // A negative Unix time must fall back into the previous day, not round toward zero.
    EXPECT_EQ(ics::UtcDateTimeText(CivilOfUnixSeconds(-1)), "19691231T235959Z");
    EXPECT_EQ(ics::DateText(CivilOfDay(2299161)), "15821015");
}

} // namespace
} // namespace lunavex
