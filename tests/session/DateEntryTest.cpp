// The date entry parser as a pure function: the grammar's cases, every
// refusal with its code, the messages, the number settings of CJD and AJD,
// the range limits; and the window's parse over the session.
#include "session/DateEntry.h"

#include "calendars/DatePr2.h"
#include "session/Redraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace lunavex;

namespace {

// The instant of a Common Era date and time read at Greenwich (local = GMT).
double CeAjd(int32_t year, int32_t month, int32_t day, int hour, int minute)
{
    // Noon adds (60*12 + 0)/1440 = 0.5, which the - 0.5 cancels, so a date at 12:00 is exactly the
    // day number CivilToJdn returns. Other times are that day number plus (minutes - 720)/1440.
    return CivilToJdn(year, month, day) + (60.0 * hour + minute) / 1440.0 - 0.5;
}

// These are the default DateEntrySettings with only the calendar for untagged texts set. The
// German and French cases below override the separators, and the zone cases override the zone.
DateEntrySettings English(int16_t entryCalendar = CalCE)
{
    DateEntrySettings s;
    s.entryCalendarIndex = entryCalendar;
    return s;
}

// A row of the grammar table. A code of 0 means the text must be accepted, and any other value is
// the refusal code expected from the parser.
struct Case {
    const char* text;
    int16_t code;
    double ajd;          // expected when code is 0
    int16_t calendar;    // expected when code is 0
};

} // namespace

TEST(DateEntry, GrammarTable)
{
    // A date with no time is read at noon, so untagged-time entries of 2003-12-31 all expect this
    // instant.
    const double ce20031231 = CeAjd(2003, 12, 31, 12, 0);
    // Minutes are not capped at 59: 12:75 is 720 + 75 = 795 minutes, the same as 13:15. An hour of
    // 24 is refused with 4. A JC date 13 days behind names the same instant as the CE date. A QLW
    // clock reads 6 hours behind Greenwich, so QLW 00:00 is 06:00 CE and QLW 18:00 is 00:00 of the
    // next CE day. CJD 2451545.5 is AJD 2451545.0 at zone 0.
    const Case cases[] = {
        // Tags, times, case.
        {"2003-12-31 CE 15:55", 0, CeAjd(2003, 12, 31, 15, 55), CalCE},
        {"2003-12-31 ce 9:05", 0, CeAjd(2003, 12, 31, 9, 5), CalCE},
        {"  2003-12-31 CE   ", 0, ce20031231, CalCE},
        {"2003-12-31", 0, ce20031231, CalCE},
        {"2003-12-31CE15:55", 0, CeAjd(2003, 12, 31, 15, 55), CalCE},
        {"2003-12-31 CE 23:59", 0, CeAjd(2003, 12, 31, 23, 59), CalCE},
        {"2003-12-31 CE 00:00", 0, CeAjd(2003, 12, 31, 0, 0), CalCE},
        {"2003-12-31 CE 12:75", 0, CeAjd(2003, 12, 31, 13, 15), CalCE},
        {"2003-12-31 CE (Wednesday, December 31, 2003)", 0, ce20031231, CalCE},
        {"2003-12-31 CE 15:55 (Greenwich; local = GMT)", 0, CeAjd(2003, 12, 31, 15, 55), CalCE},
        {"-500-03-01 CE", 0, CeAjd(-500, 3, 1, 12, 0), CalCE},
        {"2003-12-18 JC 15:55", 0, CeAjd(2003, 12, 31, 15, 55), CalJC},
        {"2000-02-29 JC", 0, CivilToJdn(2000, 2, 29, kLetterJulian) - 0.0, CalJC},
        {"4699-12-17 ARC", 0, CeAjd(2001, 12, 31, 12, 0), CalARC},
        {"86-41-13-17 VK 06:00", 0, CeAjd(2001, 12, 31, 6, 0), CalVK},
        {"105-11-06-2 LLT", 0, CeAjd(2001, 12, 31, 12, 0), CalLLT},
        {"0-105-11-06-2 LLT", 0, CeAjd(2001, 12, 31, 12, 0), CalLLT},
        {"1-96-07-17 DVG 23:00", 0, CeAjd(2001, 12, 31, 23, 0), CalDVG},
        {"5001-10-3-1 QLW 00:00", 0, CeAjd(2001, 12, 31, 6, 0), CalQLW},
        {"5001-10-3-1 QLW 18:00", 0, CeAjd(2002, 1, 1, 0, 0), CalQLW},   // the day number + 1 at 00:00
        {"5001-10-3-1 QLW 20:30", 0, CeAjd(2002, 1, 1, 2, 30), CalQLW},
        {"2,451,545 AJD", 0, 2451545.0, CalAJD},
        {"2451545.25 AJD", 0, 2451545.25, CalAJD},
        {"2,451,545.5000 CJD", 0, 2451545.0, CalCJD},
        {"2451545.5 CJD (anything)", 0, 2451545.0, CalCJD},
        // A note in parentheses after the tag is not read, whatever it holds.
        {"2003-12-31 CE 15:55 (local = GMT+05:30)", 0, CeAjd(2003, 12, 31, 15, 55), CalCE},
        {"2003-12-31 CE (at 10:30)", 0, ce20031231, CalCE},
        {"2003-12-31 CE (note 5.5/6)", 0, ce20031231, CalCE},
        {"2003-12-31 CE (AJD)", 0, ce20031231, CalCE},
        {"2,451,545 AJD (note: x)", 0, 2451545.0, CalAJD},
        {"2003-12-31(x) CE", 6, 0, 0},
        // ... but a time after the note is read, never replaced by noon.
        {"2003-12-31 CE (note) 15:55", 0, CeAjd(2003, 12, 31, 15, 55), CalCE},
        {"2003-12-31 CE(Wed)9:30", 0, CeAjd(2003, 12, 31, 9, 30), CalCE},
        {"2003-12-31 CE (Wed) 9:30 (local = GMT)", 0, CeAjd(2003, 12, 31, 9, 30), CalCE},
        {"2003-12-31 CE (a) (b) 15:55", 0, CeAjd(2003, 12, 31, 15, 55), CalCE},
        {"2003-12-31 CE (note 15:55", 0, ce20031231, CalCE},   // a note without its ")" runs to the end
        {"2003-12-31 CE (note) x", 2, 0, 0},
        {"2003-12-31 CE (note) 15:555", 4, 0, 0},
        {"2451545 AJD (note) 12:00", 3, 0, 0},
        // White space of any kind around the entry is trimmed (a line copied
        // from the log with its break, a pasted tab); a tab within is a blank.
        {"2003-12-31 CE\n", 0, ce20031231, CalCE},
        {"2003-12-31 CE\r\n", 0, ce20031231, CalCE},
        {"\t 2003-12-31 CE 15:55\t\r\n", 0, CeAjd(2003, 12, 31, 15, 55), CalCE},
        {"2003-12-31\tCE", 0, ce20031231, CalCE},
        {"\v\f2,451,545 AJD\n", 0, 2451545.0, CalAJD},
        // Refusals with their codes.
        {"", 1, 0, 0},
        {"   ", 1, 0, 0},
        {",,", 1, 0, 0},
        {"CE 2003-12-31", 1, 0, 0},
        {"x2003-12-31 CE", 1, 0, 0},
        {"\r\n", 1, 0, 0},
        {"2003-12-31 CE\n15:55", 1, 0, 0},   // a line break within is no date
        {"2003-12-31\x01 CE", 1, 0, 0},
        {"2003-12-31 15:55", 2, 0, 0},
        {"2003-12-31CEX", 2, 0, 0},
        {"2003-12-31 XY", 2, 0, 0},
        {"2451545.5 AJD 12:00", 3, 0, 0},
        {"2451545 AJD 1:00", 3, 0, 0},
        {"2003-12-31 CE 24:00", 4, 0, 0},
        {"2003-12-31 CE 99:99", 4, 0, 0},
        {"2003-12-31 CE 15:5", 4, 0, 0},
        {"2003-12-31 CE 15:", 4, 0, 0},
        {"2003-12-31 CE 1a:30", 4, 0, 0},
        {"2003-12-31 CE 12:3x", 4, 0, 0},
        {"2003-12-31 CE 15:555", 4, 0, 0},
        {"2003-12-31 CE 15:55xyz", 4, 0, 0},
        {"1:30 CE", 4, 0, 0},
        {"2:", 4, 0, 0},
        {"2003/12/31 CE", 5, 0, 0},
        {"2003.12.31 CE", 5, 0, 0},
        {"2001.5-12-31 CE", 5, 0, 0},
        {"2001-02-29 CE", 6, 0, 0},
        {"2001-12-31x CE", 6, 0, 0},
        {"0x7d1-12-31 CE", 6, 0, 0},
        {"2001-13-01 CE", 6, 0, 0},
        {"2001-12 CE", 6, 0, 0},
        {"2001-02-29 JC", 7, 0, 0},
        {"4699-14-17 ARC", 8, 0, 0},
        {"4699-12-17+ ARC", 8, 0, 0},
        {"86-41-14-17 VK", 9, 0, 0},
        {"86-41-13 VK", 9, 0, 0},
        {"105-11-06-4 LLT", 10, 0, 0},
        {"1-96-14-17 DVG", 11, 0, 0},
        {"1-96-07-17x DVG", 11, 0, 0},
        {"-2451545-5 AJD", 12, 0, 0},
        {"2451545.5.5 AJD", 12, 0, 0},
        {"2451545x AJD", 12, 0, 0},
        {"- AJD", 12, 0, 0},
        {"15:55 CE", 13, 0, 0},
        {"5001-10-3 QLW", 15, 0, 0},
        {"5001-10-3-1x QLW", 15, 0, 0},
        {"15:55 QLW", 13, 0, 0},
        {"5001-14-1-1 QLW", 16, 0, 0},
        {"5001-10-5-1 QLW", 17, 0, 0},
        {"5001-10-3-10 QLW", 18, 0, 0},
    };
    // Every text is parsed with the CE entry calendar, so texts without a tag are read as CE
    // dates.
    for (const Case& c : cases) {
        const DateEntryParse p = ParseDateEntryText(c.text, English());
        EXPECT_EQ(p.errorCode, c.code) << "'" << c.text << "'";
        // Instant and calendar are compared only when both sides accept, so a wrong code is
        // reported once. Every other outcome must show the refused shape.
        if (c.code == 0 && p.errorCode == 0) {
            EXPECT_NEAR(p.ajd, c.ajd, 1e-9) << c.text;
            EXPECT_EQ(p.calendarIndex, c.calendar) << c.text;
        } else {
            // Every refusal has the same result shape: ajd 0.0 and calendarIndex -1, whatever the
            // code.
            EXPECT_EQ(p.ajd, 0.0) << c.text;
            EXPECT_EQ(p.calendarIndex, -1) << c.text;
        }
    }
}

// The entry text is trimmed and upper-cased, and the time keeps its typed form (9:05 stays 9:05).
// A missing tag is filled with the entry calendar's tag.
TEST(DateEntry, EntryTextIsUpperCaseWithTheTagAppended)
{
    EXPECT_EQ(ParseDateEntryText("  2003-12-31 ce 9:05 ", English()).entryText, "2003-12-31 CE 9:05");
    EXPECT_EQ(ParseDateEntryText("2003-12-31", English()).entryText, "2003-12-31 CE");
    EXPECT_EQ(ParseDateEntryText("86-41-13-17", English(CalVK)).entryText, "86-41-13-17 VK");
    EXPECT_EQ(ParseDateEntryText("86-41-13-17", English(CalVK)).calendarIndex, CalVK);
    // An untagged number read with CJD as the entry calendar is taken as a CJD, so 2451545.5
    // becomes AJD 2451545.0.
    EXPECT_EQ(ParseDateEntryText("2451545.5", English(CalCJD)).ajd, 2451545.0);
    // A refused entry keeps what was typed, in upper case.
    EXPECT_EQ(ParseDateEntryText("ce 2003-12-31", English()).entryText, "CE 2003-12-31");
}

// With a zone of +330 minutes, local 17:30 minus 5:30 is 12:00 GMT, which is AJD 2451545.0. A CJD
// is shifted by the same 330/1440 day, but an AJD is never shifted.
TEST(DateEntry, TimeScaleAndZone)
{
    DateEntrySettings local = English();
    local.zoneMinutes = 330;   // GMT + 05:30, local time shown
    EXPECT_NEAR(ParseDateEntryText("2000-01-01 CE 17:30", local).ajd, 2451545.0, 1e-9);
    EXPECT_NEAR(ParseDateEntryText("2,451,545.7292 CJD", local).ajd, 2451545.0 + 0.2292 - 330.0 / 1440, 1e-9);
    EXPECT_EQ(ParseDateEntryText("2451545 AJD", local).ajd, 2451545.0);   // the AJD is universal time
    DateEntrySettings greenwich = local;
    // With greenwich set, the zone is ignored, so 12:00 is read as GMT even though zoneMinutes is
    // still 330.
    greenwich.greenwich = true;
    EXPECT_NEAR(ParseDateEntryText("2000-01-01 CE 12:00", greenwich).ajd, 2451545.0, 1e-9);
    // Restoring from the history, a time after a Julian date is accepted (and ignored).
    DateEntrySettings restoring = English();
    // The same text without this flag is refused with code 3 in the grammar table.
    restoring.restoringFromHistory = true;
    const DateEntryParse p = ParseDateEntryText("2451545.5 AJD 12:00", restoring);
    EXPECT_EQ(p.errorCode, 0);
    EXPECT_EQ(p.ajd, 2451545.5);
}

// Only the numbers of CJD and AJD follow the user's separators; the dash rule for dates does not
// change.
TEST(DateEntry, JulianDatesReadWithTheUsersNumberSettings)
{
    DateEntrySettings german = English();
    german.thousandsSeparator = ".";
    german.decimalSeparator = ",";
    struct JdCase {
        const char* text;
        int16_t code;
        double ajd;
    };
    // 2.451.546,0000 CJD is AJD 2451545.5, since a CJD at zone 0 is the AJD plus 0.5. Under German
    // settings "2,451,545.5" has two decimal commas and is refused with 12.
    const JdCase cases[] = {
        {"2.451.545,5000 AJD", 0, 2451545.5},
        {"2.451.545,0000 AJD", 0, 2451545.0},
        {"2451545,25 AJD", 0, 2451545.25},
        {"2.451.546,0000 CJD", 0, 2451545.5},
        {"2.451.545 AJD", 0, 2451545.0},
        {"2,451,545.5 AJD", 12, 0},     // English grouping means two decimal commas here
        {"2451545,5,5 AJD", 12, 0},
        {"2003.12.31 CE", 5, 0},        // dates keep their rule
    };
    for (const JdCase& c : cases) {
        const DateEntryParse p = ParseDateEntryText(c.text, german);
        EXPECT_EQ(p.errorCode, c.code) << c.text;
        EXPECT_EQ(p.ajd, c.ajd) << c.text;
    }
    // A French grouping with a narrow no-break space.
    DateEntrySettings french = English();
    // The thousands separator here is a multi-byte UTF-8 sequence, so grouping is matched as a
    // string, not as one byte. The English decimal point is then refused.
    french.thousandsSeparator = "\u202f";
    french.decimalSeparator = ",";
    EXPECT_EQ(ParseDateEntryText("2\u202f451\u202f545,5000 AJD", french).ajd, 2451545.5);
    EXPECT_EQ(ParseDateEntryText("2451545.5 AJD", french).errorCode, 12);
}

// A 401-digit number overflows a double and is refused as a Julian date (12), not accepted as
// infinity.
TEST(DateEntry, BoundsOfHugeAndOddTexts)
{
    // A number a double cannot hold.
    const std::string huge = "1" + std::string(400, '0') + " AJD";
    EXPECT_EQ(ParseDateEntryText(huge, English()).errorCode, 12);
    // A very long date text and embedded zero characters.
    EXPECT_EQ(ParseDateEntryText(std::string(5000, '9') + "-01-01 CE", English()).errorCode, 6);
    // The embedded zero byte counts as a disallowed character, like \x01 in the grammar table,
    // giving code 1.
    EXPECT_EQ(ParseDateEntryText(std::string("2003-12-31\0CE", 13), English()).errorCode, 1);
    // A text of dashes with no tag is read as a CE date and refused with that calendar's code, 6.
    EXPECT_EQ(ParseDateEntryText(std::string(3000, '-'), English()).errorCode, 6);   // no tag: read as a CE date
    EXPECT_EQ(ParseDateEntryText("--------- AJD", English()).errorCode, 12);
    // A year beyond the parsers' limit and one within it but out of range.
    EXPECT_EQ(ParseDateEntryText("99999999-01-01 CE", English()).errorCode, 6);
    // Parsing and the range check are separate: year 5000000 parses with code 0, and only
    // DateRangeMessage reports it.
    const DateEntryParse far = ParseDateEntryText("5000000-01-01 CE", English());
    EXPECT_EQ(far.errorCode, 0);
    EXPECT_FALSE(DateRangeMessage(far.ajd).empty());
}

TEST(DateEntry, Messages)
{
    // The messages are indexed by code - 1 for codes 1 to 19. Any code outside that range,
    // including 0 and negatives, gives "Unknown error.".
    const char* expected[] = {
        "Invalid date entry.",
        "Calendar must be specified (one of CE, JC, ARC, VK, LLT, DVG, CJD, AJD and QLW).",
        "Time specification not permitted with CJD or AJD.",
        "Invalid time specification.  Times must be, e.g., 23:50.",
        "Date separator must be a dash, '-'.",
        "Invalid CE date.  CE dates must be in ISO 8601 format: year-month-day",
        "Invalid JC date.  JC dates must be in ISO 8601 format: year-month-day",
        "Invalid ARC date.  ARC dates must be in the form: year-month-day",
        "Invalid VK date.  VK dates must be in the form: cycle-year-month-day",
        "Invalid LLT date.  LLT dates must be in the form: cycle-year-month-triday-day or year-month-triday-day",
        "Invalid DVG date.  DVG dates must be in the form: cycle-year-month-day or year-month-day",
        "Invalid CJD or AJD date.  These must be, e.g., 999999.99 CJD or 2,111,111 AJD.",
        "Error when parsing date string.",
        "Value for addition or subtraction is invalid.",
        "Invalid QLW date.  QWL dates must be in the form: year-month-week-day",
        "Invalid month value in QLW date.",
        "Invalid week value in QLW date.",
        "Invalid day value in QLW date.",
        "No date given.",
    };
    for (int16_t code = 1; code <= 19; ++code)
        EXPECT_EQ(DateEntryErrorMessage(code), expected[code - 1]) << code;
    EXPECT_EQ(DateEntryErrorMessage(0), "Unknown error.");
    EXPECT_EQ(DateEntryErrorMessage(20), "Unknown error.");
    EXPECT_EQ(DateEntryErrorMessage(-1), "Unknown error.");
    // DateEntryErrorTitle is the caption shown with these messages.
    EXPECT_EQ(DateEntryErrorTitle, "Invalid date/time entry");
}

// Both limits are inclusive: 552283.0 and 3912515.0 give an empty message, while one tenth of a
// day beyond either end gives its message. The CE rows show the same edges through the parser, one
// minute apart.
TEST(DateEntry, RangeLimitsAreInclusive)
{
    struct RangeCase {
        const char* text;
        const char* message;
    };
    const RangeCase cases[] = {
        {"552282.9 AJD", "Resultng date is earlier than -3200-01-01 CE."},
        {"552283.0 AJD", ""},
        {"3912515.0 AJD", ""},
        {"3912515.1 AJD", "Resulting date is later than 6000-01-01 CE."},
        {"-3201-12-31 CE 12:00", ""},   // 552283.0 at Greenwich
        {"-3201-12-31 CE 11:59", "Resultng date is earlier than -3200-01-01 CE."},
        {"6000-01-01 CE 12:00", ""},
        {"6000-01-01 CE 12:01", "Resulting date is later than 6000-01-01 CE."},
    };
    for (const RangeCase& c : cases) {
        const DateEntryParse p = ParseDateEntryText(c.text, English());
        ASSERT_EQ(p.errorCode, 0) << c.text;
        EXPECT_EQ(DateRangeMessage(p.ajd), c.message) << c.text;
    }
    // A NaN instant gets the too-early message, not an empty one.
    EXPECT_EQ(DateRangeMessage(std::nan("")), "Resultng date is earlier than -3200-01-01 CE.");
}

TEST(DateEntry, RandomTextsAreReadOrRefusedWithACode)
{
    // Texts built from the characters the grammar cares about (and a few it
    // does not); under the sanitizers this also shows that nothing is read
    // past a text.
    const std::string alphabet = "0123456789--::,,.. ()/CEJARVKLTDGQWX\t\x01\xc3\xa9";
    // The fixed seed makes every run produce the same 100000 texts, so a failure can be
    // reproduced.
    uint32_t seed = 12345;
    auto next = [&seed] {
        // The unsigned arithmetic wraps modulo 2^32. The low bits of this generator repeat
        // quickly, so the shift keeps only the top 24 bits.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    DateEntrySettings settings = English();
    int accepted = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        // Lengths run from 0 to 23, so the empty text is among the cases.
        const uint32_t length = next() % 24;
        for (uint32_t k = 0; k < length; ++k)
            text += alphabet[next() % alphabet.size()];
        // The entry calendar ranges over 0..8 and the history flag over both values, so untagged
        // texts reach every calendar's reader.
        settings.entryCalendarIndex = static_cast<int16_t>(next() % 9);
        settings.restoringFromHistory = next() % 2 == 0;
        const DateEntryParse p = ParseDateEntryText(text, settings);
        // ASSERT stops at the first bad result instead of reporting thousands of them. Codes above
        // 18 are never expected from the parser.
        ASSERT_GE(p.errorCode, 0) << text;
        ASSERT_LE(p.errorCode, 18) << text;
        if (p.errorCode == 0) {
            ++accepted;
            ASSERT_GE(p.calendarIndex, 0) << text;
            ASSERT_LE(p.calendarIndex, 8) << text;
            // An accepted parse must give a finite instant and a calendar index within 0..8.
            ASSERT_TRUE(std::isfinite(p.ajd)) << text;
        }
    }
    // At least one acceptance shows the generator really reaches the grammar and does not only
    // produce refusals.
    EXPECT_GT(accepted, 0);
}
