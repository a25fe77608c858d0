// A click on the time line: the time of day after a calendar date, nothing
// after a chronological or astronomical Julian date. Every result the click
// makes is read back by the date entry parser.
#include "session/TimeLineClick.h"

#include "session/DateEntry.h"
#include "session/SessionState.h"

#include <gtest/gtest.h>

using namespace lunavex;

TEST(TimeLineClick, JulianDatesTakeNoTime)
{
    Session s;
    s.instant.jd = 2451545.0 + 2.0 / 24 + 28.0 / 1440;   // 2000-01-01 14:28 at Greenwich
    s.Greenwich = true;
    struct Case {
        int16_t entryCalendar;
        const char* entry;
        const char* result;
        int16_t code;   // the parser's code for the result
    };
    const Case cases[] = {
        {CalCE, "2001-12-31 CE", "2001-12-31 CE 14:28", EntryOk},
        {CalCE, "2001-12-31 ce 9:05", "2001-12-31 ce 14:28", EntryOk},
        {CalCE, "2,451,545.5 CJD", "2,451,545.5 CJD", EntryOk},
        {CalCE, "2451545.5 ajd", "2451545.5 ajd", EntryOk},
        {CalCE, "2451545.5AJD", "2451545.5AJD", EntryOk},
        {CalAJD, "2451545.5", "2451545.5", EntryOk},            // no tag: the entry calendar's
        {CalCJD, "2451545", "2451545", EntryOk},
        {CalAJD, "2001-12-31 CE", "2001-12-31 CE 14:28", EntryOk},   // a tag of its own
        {CalCE, "2001-12-31", "2001-12-31 14:28", EntryNoCalendar},
        {CalCE, "ab", "ab", EntryInvalid},
    };
    for (const Case& c : cases) {
        s.EntryCalendarIndex = c.entryCalendar;
        const std::string after = EntryAfterTimeLineClick(s, c.entry);
        EXPECT_EQ(after, c.result) << c.entry;
        // The parser reads what the click made: a Julian date keeps no time (no code 3).
        const DateEntryReading r = ReadDateEntry(s, after, {",", "."});
        EXPECT_EQ(r.errorCode, c.code) << after << ": " << r.message;
    }
}
