// Move over the session with a recording display: single steps of every
// kind of unit from typed dates (the entry box after the step is the
// result), the day clamps, the local time scale, the lunar week day that
// begins at 06:00, the entry box rule (0.0007 day), the log heading, and
// the steps refused at the ends of the supported range.
#include "session/DateEntry.h"
#include "session/Move.h"
#include "session/RepeatedMove.h"
#include "session/TimeOps.h"

#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "tests/session/RecordingSessionView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace lunavex;
using lunavex::testing::SessionBench;

namespace {

class MoveOp : public ::testing::Test, protected SessionBench {
protected:
    void SetUp() override { ShowInstant(session, services, 2451545.0); }

    MoveResult Step(const std::string& entry, int16_t unit, bool back = false)
    {
        session.EntryText = entry;
        session.MoveStepIndex = unit;
        session.MoveBack = back;
        session.Repeatedly = false;
        return Move(session, services);
    }
};

double CeAjd(int32_t year, int32_t month, int32_t day, int hour, int minute, int zoneMinutes = 0)
{
    return CivilToJdn(year, month, day) + (60.0 * hour + minute - zoneMinutes) / 1440.0 - 0.5;
}

} // namespace

TEST_F(MoveOp, StepsFromTypedDates)
{
    struct Case {
        const char* entry;
        int16_t unit;
        bool back;
        const char* entryBox;   // the result as the entry box shows it
    };
    const Case cases[] = {
        // Time units: exactly that time.
        {"2001-12-31 CE 15:55", UnitDay, false, "2002-01-01 CE 15:55"},
        {"2002-01-01 CE 00:00", UnitMinute, true, "2001-12-31 CE 23:59"},
        {"2001-12-31 CE 23:30", UnitHour, false, "2002-01-01 CE 00:30"},
        // Common Era months, years and centuries: the day clamped to the month.
        {"2001-01-31 CE 15:00", UnitCeMonth, false, "2001-02-28 CE 15:00"},
        {"2001-02-28 CE 15:00", UnitCeMonth, false, "2001-03-28 CE 15:00"},
        {"2001-03-31 CE 10:00", UnitCeMonth, true, "2001-02-28 CE 10:00"},
        {"2000-03-31 CE", UnitCeMonth, true, "2000-02-29 CE 12:00"},
        {"2001-05-31 CE", UnitCeMonth, false, "2001-06-30 CE 12:00"},
        {"2001-12-15 CE", UnitCeMonth, false, "2002-01-15 CE 12:00"},
        {"2002-01-15 CE", UnitCeMonth, true, "2001-12-15 CE 12:00"},
        {"2000-02-29 CE", UnitCeYear, false, "2001-02-28 CE 12:00"},
        {"2000-02-29 CE", UnitCeCentury, false, "2100-02-28 CE 12:00"},
        {"-44-03-15 CE 09:00", UnitCeCentury, true, "-144-03-15 CE 09:00"},
        // The other calendars, each in its own arithmetic; the entry
        // calendar becomes the unit's.
        {"2001-12-31 CE", UnitVkMonth, false, "86-42-01-17 VK 12:00"},
        {"86-40-01-01 VK", UnitVkMonth, false, "86-40-02-01 VK 12:00"},
        {"86-40-01-01 VK", UnitVkYear, true, "86-39-01-01 VK 12:00"},
        {"86-40-01-01 VK", UnitVkCycle, false, "87-40-01-01 VK 12:00"},
        {"1-470-05-10 DVG", UnitDvgYear, false, "2-1-05-10 DVG 12:00"},
        {"2-001-05-10 DVG", UnitDvgCycle, true, "1-1-05-10 DVG 12:00"},
        {"131-07-10-3 LLT", UnitLltMonth, false, "131-08-10-3 LLT 12:00"},
        {"131-07-10-3 LLT", UnitLltYear, false, "132-07-10-3 LLT 12:00"},
        {"131-07-10-3 LLT", UnitLltCycle, false, "1-131-07-10-3 LLT 12:00"},
    };
    for (const Case& c : cases) {
        const MoveResult r = Step(c.entry, c.unit, c.back);
        ASSERT_EQ(r.outcome, MoveOutcome::Moved) << c.entry << ": " << r.message;
        EXPECT_EQ(view.entryBox, c.entryBox) << c.entry << " unit " << c.unit;
        const int16_t calendar = CalendarOfMoveUnit(c.unit);
        EXPECT_EQ(session.EntryCalendarIndex, calendar < 0 ? int16_t{CalCE} : calendar) << c.entry;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(MoveOp, GoddessDay30OfAnOddMonthBecomesTheLastDayOfTheNext)
{
    // Day 30 of an odd month, one DVG month on: day 29 of the even month.
    for (const char* entry : {"1-120-01-30 DVG", "1-120-03-30 DVG", "1-120-11-30 DVG"}) {
        const MoveResult r = Step(entry, UnitDvgMonth);
        ASSERT_EQ(r.outcome, MoveOutcome::Moved) << entry << ": " << r.message;
        const std::string box = view.entryBox;
        EXPECT_EQ(box.substr(box.find("DVG") - 3, 2), "29") << entry << " -> " << box;
    }
}

TEST_F(MoveOp, CalendarStepsKeepTheLocalDateAndTime)
{
    // GMT + 05:30, local time: 02:00 local on 31 January is 20:30 Greenwich
    // on the 30th; the step works on the local date.
    ChangeTimeZone(session, services, 35);
    ASSERT_EQ(TimeZoneMinutes(session), 330);
    Step("2001-01-31 CE 02:00", UnitCeMonth);
    EXPECT_EQ(view.entryBox, "2001-02-28 CE 02:00");
    EXPECT_DOUBLE_EQ(session.instant.jd, CeAjd(2001, 2, 28, 2, 0, 330));
    // The same in Greenwich time: the Greenwich date 2001-01-30 is stepped.
    ChangeTimeScale(session, services, true);
    Step("2001-01-30 CE 20:30", UnitCeMonth);
    EXPECT_EQ(view.entryBox, "2001-02-28 CE 20:30");
    // A time unit moves the instant by exactly that time, whatever the scale.
    const double before = session.instant.jd;
    Step("", UnitHour);
    EXPECT_DOUBLE_EQ(session.instant.jd, before + 1.0 / 24.0);
}

TEST_F(MoveOp, LunarWeekStepsLandExactlyOneUnitOnAtAnyHour)
{
    // The lunar week day begins at 06:00: at 03:00 the date shown is still
    // the day before; the step keeps the time counted from 06:00, so the
    // lunar week date moves by exactly one unit and the clock time stays.
    struct Case {
        int16_t unit;
        const char* time;
    };
    const Case cases[] = {{UnitQlwWeek, "03:00"}, {UnitQlwWeek, "15:00"}, {UnitQlwMonth, "00:10"},
                          {UnitQlwMonth, "05:59"}, {UnitQlwYear, "03:00"}, {UnitQlwYear, "06:00"}};
    for (const Case& c : cases) {
        const int hour = std::stoi(c.time), minute = std::stoi(c.time + 3);
        ShowInstant(session, services, CeAjd(2001, 6, 20, hour, minute));
        // The lunar week date shown before the step, one unit on.
        const std::string before = session.shown.lines[CalQLW].shortText;
        QlwDate date;
        ASSERT_EQ(ParseQlwDate(before.substr(0, before.find(' ')), date), kQlwOk) << before;
        if (c.unit == UnitQlwWeek)
            AddQlwWeek(date, true);
        else if (c.unit == UnitQlwMonth)
            AddQlwMonth(date, true);
        else
            AddQlwYear(date, true);
        Step("", c.unit);
        EXPECT_EQ(session.shown.lines[CalQLW].shortText, QlwDateText(date, 1)) << c.time << " unit " << c.unit;
        EXPECT_EQ(session.EntryCalendarIndex, CalQLW);
        // The clock time stays.
        const double cjd = AjdToCjd(session, session.instant.jd);
        EXPECT_NEAR((cjd - std::floor(cjd)) * 1440.0, hour * 60.0 + minute, 1e-6) << c.time;
    }
}

TEST_F(MoveOp, TheEntryBoxCountsOnlyWhenItDiffersBy0_0007DayOrMore)
{
    // The instant carries 30 seconds that the entry box does not show.
    const double withSeconds = CeAjd(2001, 12, 31, 15, 55) + 30.0 / 86400.0;
    ShowInstant(session, services, withSeconds);
    Step("2001-12-31 CE 15:55", UnitDay);
    EXPECT_DOUBLE_EQ(session.instant.jd, withSeconds + 1.0);
    // Two minutes away is another instant: the move starts there.
    Step("2002-01-01 CE 15:57", UnitDay);
    EXPECT_DOUBLE_EQ(session.instant.jd, CeAjd(2002, 1, 2, 15, 57));
}

TEST_F(MoveOp, RecordsOneHistoryAndLogEntryWithItsHeading)
{
    session.ClockRunning = true;
    session.search.lunation = 77;
    session.shown.eclipseReport = "an old report";
    session.blnLogResults = true;
    const MoveResult r = Step("2001-12-31 CE 15:55", UnitVkMonth, true);
    ASSERT_EQ(r.outcome, MoveOutcome::Moved);
    EXPECT_EQ(r.heading, "Move back 1 VK month.");
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_EQ(session.search.lunation, NoSearchMemory);
    EXPECT_EQ(view.eclipseLabel, "");
    ASSERT_EQ(session.history.entries.size(), 1u);
    EXPECT_EQ(session.history.entries.back().text, r.history);
    EXPECT_NE(session.log.text.find("Move back 1 VK month.\r\n" + r.history + "\r\n"), std::string::npos);
    EXPECT_FALSE(session.move.active);
    EXPECT_FALSE(view.clockRunning);
    // The redraw comes in its order, then the entries, then the controls.
    const int time = view.IndexOf("time "), dates = view.IndexOf("dates "), moon = view.IndexOf("moon");
    const int delta = view.IndexOf("deltaT "), history = view.IndexOf("history"), done = view.IndexOf("run finished");
    EXPECT_LT(time, dates);
    EXPECT_LT(dates, moon);
    EXPECT_LT(moon, delta);
    EXPECT_LT(delta, history);
    EXPECT_LT(history, done);

    EXPECT_EQ(MoveHeading(UnitLltCycle, false, true), "Move forward 1 LLT cycle repeatedly.");
    EXPECT_EQ(MoveHeading(UnitMinute, true, false), "Move back 1 minute.");
}

TEST_F(MoveOp, RefusedEntriesChangeNothing)
{
    struct Case {
        const char* entry;
        const char* message;
    };
    const Case cases[] = {
        {"2001-02-30 CE", "Invalid CE date.  CE dates must be in ISO 8601 format: year-month-day"},
        {"552282.9 AJD", "Resultng date is earlier than -3200-01-01 CE."},
        {"CE 2003-12-31", "Invalid date entry."},
    };
    for (const Case& c : cases) {
        dialogs.reset();
        const double before = session.instant.jd;
        const size_t entries = session.history.entries.size();
        const MoveResult r = Step(c.entry, UnitDay);
        EXPECT_EQ(r.outcome, MoveOutcome::EntryError) << c.entry;
        EXPECT_EQ(r.message, c.message);
        ASSERT_NE(dialogs.last(), nullptr);
        EXPECT_EQ(dialogs.last()->text, c.message);
        EXPECT_EQ(session.instant.jd, before);
        EXPECT_EQ(session.history.entries.size(), entries);
        EXPECT_FALSE(session.move.active);
    }
}

TEST_F(MoveOp, StepsThatWouldLeaveTheRangeAreNotTaken)
{
    struct Case {
        const char* entry;
        int16_t unit;
        bool back;
        const char* message;
    };
    const Case cases[] = {
        {"552283.5 AJD", UnitDay, true, "Earliest date exceeded."},
        {"552283.0 AJD", UnitMinute, true, "Earliest date exceeded."},
        {"-3150-06-01 CE", UnitCeCentury, true, "Earliest date exceeded."},
        {"-3200-01-15 CE", UnitCeMonth, true, "Earliest date exceeded."},
        {"3912514.99 AJD", UnitHour, false, "Latest date exceeded."},
        {"5990-06-01 CE", UnitDvgCycle, false, "Latest date exceeded."},
        {"5999-12-20 CE", UnitQlwMonth, false, "Latest date exceeded."},
        {"5999-12-20 CE", UnitLltYear, false, "Latest date exceeded."},
        {"-3199-06-01 CE", UnitVkCycle, true, "Earliest date exceeded."},
    };
    for (const Case& c : cases) {
        dialogs.reset();
        session.history = History{};
        session.blnLogResults = true;
        session.log.text.clear();
        session.EntryText = c.entry;
        double typed = 0.0;
        ASSERT_EQ(ParseDateEntry(session, services, c.entry, typed), EntryOk) << c.entry;
        const MoveResult r = Step(c.entry, c.unit, c.back);
        EXPECT_EQ(r.outcome, MoveOutcome::OutOfRange) << c.entry;
        // The instant stays at the last one inside, and is shown.
        EXPECT_DOUBLE_EQ(session.instant.jd, typed) << c.entry;
        EXPECT_GE(session.instant.jd, EarliestAjdValue);
        EXPECT_LE(session.instant.jd, LatestAjdValue);
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.entry;
        EXPECT_EQ(dialogs.last()->text, c.message);
        EXPECT_EQ(dialogs.last()->title, "Out of range");
        EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Exclamation);
        // One history entry and one log entry for that instant.
        ASSERT_EQ(session.history.entries.size(), 1u) << c.entry;
        EXPECT_EQ(r.history, session.history.entries[0].text);
        EXPECT_NE(session.log.text.find(MoveHeading(c.unit, c.back, false)), std::string::npos);
        EXPECT_FALSE(session.move.active);
    }
}

TEST_F(MoveOp, RunStepsOnTheClockAndStopsAtTheRange)
{
    // "1 CE century" back from 2000 CE, repeatedly: each tick one step,
    // until a step would pass -3200-01-01 CE.
    session.EntryText = "2000-06-15 CE";
    session.MoveStepIndex = UnitCeCentury;
    session.MoveBack = true;
    session.Repeatedly = true;
    session.RefreshPeriodIndex = 0;
    const MoveResult r = Move(session, services);
    ASSERT_EQ(r.outcome, MoveOutcome::Running);
    EXPECT_EQ(r.heading, "Move back 1 CE century repeatedly.");
    EXPECT_TRUE(session.Repeating);
    EXPECT_TRUE(view.clockRunning);
    EXPECT_EQ(view.clockPeriodMs, 200);
    EXPECT_EQ(view.entryBox, "1900-06-15 CE 12:00");   // the first step at once
    int ticks = 0;
    while (session.Repeating && ticks < 100) {
        ClockTick(session, services);
        ++ticks;
    }
    EXPECT_EQ(ticks, 52);   // 1800 .. -3200: 51 steps, the 52nd refused
    EXPECT_EQ(view.entryBox, "-3200-06-15 CE 12:00");
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.last()->text, "Earliest date exceeded.");
    EXPECT_FALSE(session.Repeating);
    EXPECT_FALSE(view.clockRunning);
    ASSERT_EQ(session.history.entries.size(), 1u);
    EXPECT_EQ(session.history.entries[0].text.substr(0, 17), "-3200-06-15 CE 12");
    EXPECT_EQ(session.log.strPendingLogHeading, "Move back 1 CE century repeatedly.");
    // The run's changes, in order.
    EXPECT_LT(view.IndexOf("run started"), view.IndexOf("run stopped"));
    EXPECT_LT(view.IndexOf("run stopped"), view.IndexOf("run finished"));
}

// StepDue is raised for one pass and is down again however the pass ends:
// a step taken, a step refused at the range (a message box), a paused run,
// a run with no move under way, a run stopped; and while the step is made
// (the redraw sees it down), so no pass started from there steps again.
TEST_F(MoveOp, StepDueIsDownOnEveryWayOutOfAPass)
{
    class DueView : public lunavex::testing::RecordingSessionView {
    public:
        int drawnWhileDue = 0;
        void ShowDates(const Session& s) override
        {
            drawnWhileDue += s.StepDue ? 1 : 0;
            RecordingSessionView::ShowDates(s);
        }
    };
    DueView dueView;
    SessionServices due = services;
    due.view = &dueView;
    due.timer = &dueView;
    const auto start = [&](const char* entry, int16_t unit, bool back, bool repeatedly) {
        session.EntryText = entry;
        session.MoveStepIndex = unit;
        session.MoveBack = back;
        session.Repeatedly = repeatedly;
        return Move(session, due);
    };

    // A single step, taken and refused.
    EXPECT_EQ(start("2000-06-15 CE", UnitDay, false, false).outcome, MoveOutcome::Moved);
    EXPECT_FALSE(session.StepDue);
    EXPECT_EQ(start("552283.5 AJD", UnitDay, true, false).outcome, MoveOutcome::OutOfRange);
    EXPECT_FALSE(session.StepDue);

    // A run: its first step, a tick's step, a tick while paused, the stop.
    ASSERT_EQ(start("2000-06-15 CE", UnitDay, false, true).outcome, MoveOutcome::Running);
    EXPECT_FALSE(session.StepDue);
    const double afterFirst = session.instant.jd;
    ClockTick(session, due);
    EXPECT_DOUBLE_EQ(session.instant.jd, afterFirst + 1.0);   // the tick made its step
    EXPECT_FALSE(session.StepDue);
    PauseOrResumeRepeatedMove(session, due);
    ClockTick(session, due);                                 // paused: no step
    EXPECT_DOUBLE_EQ(session.instant.jd, afterFirst + 1.0);
    EXPECT_FALSE(session.StepDue);
    PauseOrResumeRepeatedMove(session, due);
    StopRepeatedMove(session, due);
    EXPECT_FALSE(session.StepDue);

    // A tick of a run whose move is no longer under way returns at once.
    session.Repeating = true;
    ClockTick(session, due);
    EXPECT_FALSE(session.StepDue);
    session.Repeating = false;

    // A run that reaches the range on a tick: the step is refused.
    ASSERT_EQ(start("3912513.5 AJD", UnitDay, false, true).outcome, MoveOutcome::Running);
    dialogs.reset();
    ClockTick(session, due);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.last()->text, "Latest date exceeded.");
    EXPECT_FALSE(session.Repeating);
    EXPECT_FALSE(session.StepDue);

    EXPECT_EQ(dueView.drawnWhileDue, 0);
}

TEST(MoveUnits, NamesKeysAndCalendars)
{
    struct Case {
        const char* text;
        int16_t unit;
    };
    const Case cases[] = {{"1 minute", 0}, {"day", 2}, {"1 CE month", 3}, {" 1 ce MONTH ", 3}, {"ce-century", 5},
                          {"1 VK cycle", 10}, {"dvg-year", 12}, {"llt-cycle", 16}, {"1 QLW year", 19},
                          {"qlw-week", 17}, {"week", -1}, {"", -1}, {"1 CE months", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(MoveUnitOf(c.text), c.unit) << c.text;
    EXPECT_EQ(CalendarOfMoveUnit(UnitDay), -1);
    EXPECT_EQ(CalendarOfMoveUnit(UnitArcYear), CalARC);
    EXPECT_EQ(CalendarOfMoveUnit(UnitLltMonth), CalLLT);
    EXPECT_EQ(RefreshPeriodMilliseconds(0), 200);
    EXPECT_EQ(RefreshPeriodMilliseconds(1), 500);
    EXPECT_EQ(RefreshPeriodMilliseconds(4), 5000);
    EXPECT_EQ(RefreshPeriodMilliseconds(9), 1000);
}
