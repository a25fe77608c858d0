// Convert over the session with a recording display: the day counts, the
// log heading, "Nothing to do!", the refusals (each with its message box
// and nothing changed), the order of the redraw and the number settings of
// the day count.
#include "session/Convert.h"
#include "session/DateEntry.h"
#include "session/TimeOps.h"

#include "calendars/DatePr2.h"
#include "tests/session/RecordingSessionView.h"

#include <gtest/gtest.h>

#include <string>

using namespace lunavex;
using lunavex::testing::SessionBench;

namespace {

// Each test starts from AJD 2451545.0 on the bench's session. Run fills the entry box, the day
// count and the minus flag the way a user would, then calls Convert.
class ConvertOp : public ::testing::Test, protected SessionBench {
protected:
    void SetUp() override { ShowInstant(session, services, 2451545.0); }

    ConvertResult Run(const std::string& entry, const std::string& days = "", bool minus = false)
    {
        session.EntryText = entry;
        session.PlusMinusText = days;
        session.Minus = minus;
        return Convert(session, services);
    }
};

// A day number names the day's noon, so subtracting 0.5 gives midnight. For example, 12:00 adds
// 720/1440 = 0.5 and returns exactly the day number.
double CeAjd(int32_t year, int32_t month, int32_t day, int hour, int minute)
{
    return CivilToJdn(year, month, day) + (60.0 * hour + minute) / 1440.0 - 0.5;
}

} // namespace

TEST_F(ConvertOp, DayCountsAndHeadings)
{
    struct Case {
        const char* entry;
        const char* days;
        bool minus;
        double ajd;
        const char* heading;
        const char* entryBox;
    };
    // An entry without a time means noon, so 2001-12-31 plus 1 is 2002-01-01 12:00 and plus 1.5 is
    // 2002-01-02 00:00. The heading keeps the count as typed ("minus +5", "plus -1"), with
    // surrounding spaces trimmed, and uses "day" only for exactly 1. The entry box is rewritten
    // with the calendar in upper case.
    const Case cases[] = {
        {"2001-12-31 CE", "1", false, CeAjd(2002, 1, 1, 12, 0), "Convert date plus 1 day", "2002-01-01 CE 12:00"},
        {"2001-12-31 CE", "1.5", false, CeAjd(2002, 1, 2, 0, 0), "Convert date plus 1.5 days", "2002-01-02 CE 00:00"},
        {"2001-12-31 CE", "1,000", false, CeAjd(2004, 9, 26, 12, 0), "Convert date plus 1,000 days", "2004-09-26 CE 12:00"},
        {"2001-12-31 CE", "+5", true, CeAjd(2001, 12, 26, 12, 0), "Convert date minus +5 days", "2001-12-26 CE 12:00"},
        {"2001-12-31 CE", "-1", false, CeAjd(2001, 12, 30, 12, 0), "Convert date plus -1 day", "2001-12-30 CE 12:00"},
        {"2001-12-31 CE", "  0.25 ", true, CeAjd(2001, 12, 31, 6, 0), "Convert date minus 0.25 days", "2001-12-31 CE 06:00"},
        {"2001-12-31 ce 15:55", "", false, CeAjd(2001, 12, 31, 15, 55), "Convert date", "2001-12-31 CE 15:55"},
        {"2,451,545 AJD", "2", false, 2451547.0, "Convert date plus 2 days", "2,451,547.0000 AJD"},
    };
    for (const Case& c : cases) {
        // Every case converts from the same shown instant, so one case's result never carries into
        // the next.
        ShowInstant(session, services, 2451545.0);
        const ConvertResult r = Run(c.entry, c.days, c.minus);
        ASSERT_EQ(r.outcome, ConvertOutcome::Converted) << c.entry << " " << c.days << ": " << r.message;
        EXPECT_NEAR(session.instant.jd, c.ajd, 1e-9) << c.entry << " " << c.days;
        EXPECT_EQ(r.heading, c.heading);
        EXPECT_EQ(session.log.strPendingLogHeading, c.heading);
        EXPECT_EQ(view.entryBox, c.entryBox);
    }
    // No successful conversion may show a message box.
    EXPECT_TRUE(dialogs.boxes().empty());
}

// A conversion also stops the running clock, forgets the search lunation and clears the old
// eclipse report. With logging on, it writes the heading and the history line to the log.
TEST_F(ConvertOp, RedrawsInOrderAndRecords)
{
    session.ClockRunning = true;
    session.search.lunation = 1234;
    session.shown.eclipseReport = "an old report";
    session.blnLogResults = true;
    view.calls.clear();
    const ConvertResult r = Run("2001-12-31 CE", "1");
    ASSERT_EQ(r.outcome, ConvertOutcome::Converted);
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_EQ(session.search.lunation, NoSearchMemory);
    EXPECT_EQ(session.shown.eclipseReport, "");
    EXPECT_EQ(r.history, "2002-01-01 CE 12:00 (local = GMT)");
    ASSERT_FALSE(session.history.entries.empty());
    EXPECT_EQ(session.history.entries.back().text, r.history);
    EXPECT_EQ(session.history.entries.back().eclipseType, 0);
    EXPECT_NE(session.log.text.find("Convert date plus 1 day\r\n2002-01-01 CE 12:00 (local = GMT)\r\n"), std::string::npos)
        << session.log.text;
    // Time line, dates, the entry copy, Moon, delta T, then history, log, focus.
    const int dates = view.IndexOf("dates 2002-01-01 CE");
    const int entry = view.IndexOf("entry 2002-01-01 CE 12:00");
    const int moon = view.IndexOf("moon");
    const int delta = view.IndexOf("deltaT");
    const int history = view.IndexOf("history");
    ASSERT_GE(dates, 0);
    EXPECT_LT(view.IndexOf("now off"), dates);
    EXPECT_LT(dates, entry);
    EXPECT_LT(entry, moon);
    EXPECT_LT(moon, delta);
    EXPECT_LT(delta, history);
    EXPECT_EQ(view.calls.back(), "focus");
}

// The same entry as the shown instant, with no day count, is refused with an exclamation box and
// changes nothing.
TEST_F(ConvertOp, NothingToDoAndPlusZero)
{
    ASSERT_EQ(Run("2001-12-31 CE 15:55").outcome, ConvertOutcome::Converted);
    const size_t entries = session.history.entries.size();
    const ConvertResult again = Run("2001-12-31 CE 15:55");
    EXPECT_EQ(again.outcome, ConvertOutcome::NothingToDo);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.last()->text, "Nothing to do!");
    EXPECT_EQ(dialogs.last()->title, "Compute date");
    EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Exclamation);
    // With plus 0 it converts and logs again; the history takes no second entry.
    const ConvertResult zero = Run("2001-12-31 CE 15:55", "0");
    EXPECT_EQ(zero.outcome, ConvertOutcome::Converted);
    EXPECT_EQ(zero.history, "");
    EXPECT_EQ(session.history.entries.size(), entries);
    EXPECT_EQ(session.log.strPendingLogHeading, "Convert date plus 0 days");
    // lunavex-cli's fresh session converts the instant it already shows.
    session.EntryText = "2001-12-31 CE 15:55";
    session.PlusMinusText.clear();
    // With refuseSameInstant off, the same instant converts instead of giving "Nothing to do!".
    ConvertOptions cli;
    cli.refuseSameInstant = false;
    EXPECT_EQ(Convert(session, services, cli).outcome, ConvertOutcome::Converted);
}

TEST_F(ConvertOp, RefusalsChangeNothing)
{
    ASSERT_EQ(Run("2001-12-31 CE").outcome, ConvertOutcome::Converted);
    // 400 nines are far past the largest finite double, which has 309 integer digits, so the count
    // cannot be read.
    const std::string tooManyDigits(400, '9');   // beyond a double
    struct Case {
        const char* entry;
        const char* days;
        bool minus;
        const char* message;
        const char* title;
    };
    // A "-" inside the count and an exponent are both refused. The AJD cases sit just past each
    // limit, either in the entry itself or after adding or subtracting the day count.
    const Case cases[] = {
        {"", "", false, "No date given.", "Invalid date/time entry"},
        {"   ", "3", false, "No date given.", "Invalid date/time entry"},
        {"2001-12-31 CE", "5-3", false, "Value for addition or subtraction is invalid.", "Invalid date/time entry"},
        {"2001-12-31 CE", "1e5", false, "Value for addition or subtraction is invalid.", "Invalid date/time entry"},
        {"2001-12-31 CE", tooManyDigits.c_str(), false, "Value for addition or subtraction is invalid.",
         "Invalid date/time entry"},
        {"2001-12-31x CE", "", false, "Invalid CE date.  CE dates must be in ISO 8601 format: year-month-day",
         "Invalid date/time entry"},
        {"2003-12-31 15:55", "", false,
         "Calendar must be specified (one of CE, JC, ARC, VK, LLT, DVG, CJD, AJD and QLW).", "Invalid date/time entry"},
        {"552283.0 AJD", "1", true, "Resultng date is earlier than -3200-01-01 CE.", "Date out of range"},
        {"552282.9 AJD", "", false, "Resultng date is earlier than -3200-01-01 CE.", "Date out of range"},
        {"3912515.1 AJD", "", false, "Resulting date is later than 6000-01-01 CE.", "Date out of range"},
        {"3912515.0 AJD", "0.1", false, "Resulting date is later than 6000-01-01 CE.", "Date out of range"},
    };
    for (const Case& c : cases) {
        const double before = session.instant.jd;
        const auto history = session.history.entries.size();
        const std::string heading = session.log.strPendingLogHeading;
        const std::string lines = session.shown.lines[CalCE].longText;
        // The dialog record is emptied first, so the single box counted belongs to this case.
        dialogs.reset();
        const int focus = view.focusCalls;
        const ConvertResult r = Run(c.entry, c.days, c.minus);
        EXPECT_EQ(r.outcome, ConvertOutcome::Refused) << c.entry;
        EXPECT_EQ(r.message, c.message) << c.entry;
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.entry;
        EXPECT_EQ(dialogs.last()->text, c.message);
        EXPECT_EQ(dialogs.last()->title, c.title);
        EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Exclamation);
        EXPECT_EQ(dialogs.last()->buttons, ui::MsgBoxButtons::OK);
        EXPECT_EQ(session.instant.jd, before) << c.entry;
        EXPECT_EQ(session.history.entries.size(), history) << c.entry;
        EXPECT_EQ(session.log.strPendingLogHeading, heading) << c.entry;
        EXPECT_EQ(session.shown.lines[CalCE].longText, lines) << c.entry;
        // Only entry refusals send the focus back to the entry box; range refusals are not checked
        // for it.
        if (std::string(c.title) == "Invalid date/time entry") {
            EXPECT_GT(view.focusCalls, focus) << "the focus goes back to the entry box: " << c.entry;
        }
    }
    // The range limits themselves are accepted.
    for (const char* limit : {"552283.0 AJD", "3912515.0 AJD"}) {
        EXPECT_EQ(Run(limit).outcome, ConvertOutcome::Converted) << limit;
        EXPECT_EQ(session.instant.jd, limit[0] == '5' ? EarliestAjdValue : LatestAjdValue);
    }
}

TEST_F(ConvertOp, EmptyEntryWithDaysIsNoDate)
{
    // Convert itself refuses an empty box (the parser's copy of the shown
    // date is for the operations that accept an empty box).
    const ConvertResult r = Run("", "1");
    EXPECT_EQ(r.errorCode, EntryNoDate);
    // The parser, given days: the box shows the current date first.
    session.PlusMinusText = "1";
    session.EntryCalendarIndex = CalJC;
    double t = 0;
    // The parser, unlike Convert, accepts an empty-looking entry: it fills the box with the shown
    // date in the entry calendar, JC here, and returns the shown instant without the day count
    // added.
    EXPECT_EQ(ParseDateEntry(session, services, " , ", t), 0);
    EXPECT_EQ(view.entryBox, "1999-12-19 JC 12:00");
    EXPECT_NEAR(t, 2451545.0, 1e-9);
}

TEST_F(ConvertOp, DayCountWithTheUsersNumberSettings)
{
    // The pair is group separator, then decimal mark. With a comma grouping, "+1,5" reads as 15. A
    // second decimal mark, an empty string and letters are all refused.
    EXPECT_EQ(PlusMinusDays("1,000", {",", "."}), 1000.0);
    EXPECT_EQ(PlusMinusDays("+1,5", {",", "."}), 15.0);   // English: the comma groups
    EXPECT_EQ(PlusMinusDays("1,5", {".", ","}), 1.5);
    EXPECT_EQ(PlusMinusDays("1.000,5", {".", ","}), 1000.5);
    EXPECT_EQ(PlusMinusDays("-0,25", {"\u202f", ","}), -0.25);
    EXPECT_FALSE(PlusMinusDays("1.5.2", {",", "."}));
    EXPECT_FALSE(PlusMinusDays("1,5,2", {".", ","}));
    EXPECT_FALSE(PlusMinusDays("", {",", "."}));
    EXPECT_FALSE(PlusMinusDays("abc", {",", "."}));
    // With these settings "1,5" is 1.5 days: 2001-12-31 12:00 + 1.5 = 2002-01-02 00:00. The
    // heading keeps "1,5" as typed.
    numbers.set({".", ","});
    ShowInstant(session, services, 2451545.0);
    const ConvertResult r = Run("2001-12-31 CE", "1,5");
    ASSERT_EQ(r.outcome, ConvertOutcome::Converted);
    EXPECT_NEAR(session.instant.jd, CeAjd(2002, 1, 2, 0, 0), 1e-9);
    EXPECT_EQ(r.heading, "Convert date plus 1,5 days");
}

TEST_F(ConvertOp, AQlwConvertLogsEveryCalendarButTheEntrys)
{
    // Every box ticked, list format: the entry in QLW makes QLW the entry
    // calendar, so its date (already the result line) is left out of the
    // calendars line, and every other calendar's date is there as shown.
    session.blnLogResults = true;
    session.log.preferences.calendars.fill(true);
    session.log.preferences.format = 1;
    // An entry written in QLW makes QLW the entry calendar, which decides which date the calendars
    // line leaves out.
    const ConvertResult r = Run("5001-10-3-1 QLW 09:55");
    ASSERT_EQ(r.outcome, ConvertOutcome::Converted);
    EXPECT_EQ(session.EntryCalendarIndex, CalQLW);
    EXPECT_EQ(r.history, "5001-10-3-1 QLW 09:55 (local = GMT)");
    const size_t at = session.log.text.find("Convert date\r\n" + r.history + "\r\n");
    ASSERT_NE(at, std::string::npos) << session.log.text;
    // Skipping 14 characters passes "Convert date\r\n", and the history text and its CRLF follow.
    // The next line holds the comma-separated calendars.
    const size_t start = session.log.text.find("\r\n", at + 14 + r.history.size()) + 2;
    const std::string calendars = session.log.text.substr(start, session.log.text.find("\r\n", start) - start);
    std::string expected;
    for (int16_t cal = 0; cal < CalendarCountValue; ++cal) {
        if (cal == CalQLW)
            continue;
        // The expected list takes each other calendar's shown text up to " (", in calendar index
        // order, joined by ", ".
        const std::string& line = session.shown.lines[static_cast<size_t>(cal)].longText;
        const size_t paren = line.find(" (");
        expected += (expected.empty() ? "" : ", ") + line.substr(0, paren);
    }
    EXPECT_EQ(calendars, expected);
    EXPECT_EQ(calendars.find("QLW"), std::string::npos);
}
