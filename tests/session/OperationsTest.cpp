// The operations over the session, without any window: "Now", a zone
// change, the scale and the clock tick, through the session and services
// alone. A recording view checks what is redrawn and in which order.
#include "session/History.h"
#include "session/LogEntry.h"
#include "session/Move.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"

#include "platform/shell/NumberSettings.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lunavex;

namespace {

// Records every call of the operations into the view, with what it showed.
class RecordingView : public SessionView {
public:
    std::vector<std::string> calls;

    void ShowTimeLine(const std::string& text) override { calls.push_back("time " + text); }
    void ShowDates(const Session& s) override { calls.push_back("dates " + s.shown.lines[CalCE].shortText); }
    void ShowEntry(const Session& s) override { calls.push_back("entry " + s.EntryText); }
    void ShowMoonData(const Session&) override { calls.push_back("moon"); }
    void ShowDeltaT(const std::string& text) override { calls.push_back("deltaT " + text); }
    void ShowEclipseReport(const std::string& text) override { calls.push_back("eclipse " + text); }
    void ShowNowMode(bool on) override { calls.push_back(on ? "now on" : "now off"); }
    void ShowHistory(const Session& s) override
    {
        calls.push_back("history " + (s.history.entries.empty() ? std::string() : s.history.entries.back().text));
    }
    void ShowLog(const Session& s) override { calls.push_back("log " + s.log.strPendingLogHeading); }
    void ShowChoices(const Session&) override { calls.push_back("choices"); }
    void EnableSaveState() override { calls.push_back("save enabled"); }
    void OperationDone() override { calls.push_back("focus"); }
};

// A fixed Moon, so that the log's Moon items are known texts.
MoonState FixedMoon(InstantUT, bool, std::string_view)
{
    MoonState moon;
    moon.phaseText = "Full moon, 99.9%";
    moon.ageText = "[0] 15 days, 0 hrs, 0 mins (50.8%)";
    moon.illuminatedFraction = 0.999;
    return moon;
}

class RecordingTimer : public ClockTimer {
public:
    int periodSeconds = 0;
    void StartClock(int seconds) override { periodSeconds = seconds; }
    void StopClock() override { periodSeconds = 0; }
};

class Operations : public ::testing::Test {
protected:
    RecordingView view;
    RecordingTimer timer;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2000, 1, 1, 12, 0, 0}};
    shell::FixedNumberSettings numbers;
    Session session;
    SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, &timer, &FixedMoon};
};

TEST_F(Operations, NowRedrawsInOrderThenRecordsHistoryAndLog)
{
    Now(session, services);
    const std::vector<std::string> expected{
        "entry ",
        "now on",
        "eclipse ",
        "time 12:00 (local=GMT)",
        "dates 2000-01-01 CE",
        "moon",
        "deltaT 1 minute",
        "history 2000-01-01 CE 12:00 (local = GMT)",
        "save enabled",
        "log Now",
        "save enabled",
        "focus",
    };
    EXPECT_EQ(view.calls, expected);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.0);
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_EQ(timer.periodSeconds, 5);
    // Logging is off: the result is held back for "Log this result".
    EXPECT_EQ(session.log.strPendingLogResult, "2000-01-01 CE 12:00 (local = GMT)");
    EXPECT_EQ(session.log.strPendingLogHeading, "Now");
    EXPECT_EQ(session.log.text, "");
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Operations, ZoneChangeIsRecordedAndMovesOnlyAShownInstant)
{
    Now(session, services);
    clock.set({2000, 1, 1, 12, 0, 0});   // the system's zone is GMT: 12:00 UTC
    view.calls.clear();
    // In the now mode the instant is the clock's UTC moment: it stays, and
    // the local time follows the zone chosen.
    ChangeTimeZone(session, services, 35);   // GMT + 05:30
    EXPECT_NEAR(session.instant.jd, 2451545.0, 1e-9);
    EXPECT_EQ(session.AppliedTimeZoneMinutes, 330);
    ASSERT_EQ(session.history.entries.size(), 2u);
    EXPECT_EQ(session.history.entries.back().text, "2000-01-01 CE 17:30 (local = GMT+05:30)");
    EXPECT_EQ(session.log.strPendingLogHeading, "Timezone changed.");
    ASSERT_GE(view.calls.size(), 6u);
    EXPECT_EQ(view.calls[0], "eclipse ");
    EXPECT_EQ(view.calls[1], "time 17:30 (local)");   // the clock still runs: its reading in the zone
    EXPECT_EQ(view.calls[2], "dates 2000-01-01 CE");

    // The same zone again: nothing moves and the history keeps one entry.
    ChangeTimeZone(session, services, 35);
    EXPECT_EQ(session.history.entries.size(), 2u);

    // Greenwich: the instant stays, the entry says so.
    StopNowMode(session, services);
    ChangeTimeScale(session, services, true);
    EXPECT_NEAR(session.instant.jd, 2451545.0, 1e-9);
    EXPECT_EQ(session.shown.timeLine, "12:00 (GMT)");
    EXPECT_EQ(HistoryEntryText(session, session.shown.lines[CalCE].shortText),
              "2000-01-01 CE 12:00 (Greenwich; local = GMT+05:30)");

    // Out of the now mode, in local time, another zone keeps the clock time
    // shown and so moves the instant: 17:30 at GMT + 05:30 is 17:30 at GMT + 06:00.
    ChangeTimeScale(session, services, false);
    const double before = session.instant.jd;
    ChangeTimeZone(session, services, 36);   // GMT + 06:00
    EXPECT_EQ(session.AppliedTimeZoneMinutes, 360);
    EXPECT_NEAR(session.instant.jd, before - 30.0 / 1440, 1e-9);
    EXPECT_EQ(session.shown.timeLine, "17:30 (local)");
}

TEST_F(Operations, ZoneChangeWhileRestoringChangesOnlyTheChoice)
{
    session.RestoringState = true;
    ChangeTimeZone(session, services, 26);
    EXPECT_EQ(session.TimeZoneIndex, 26);
    EXPECT_EQ(session.AppliedTimeZoneMinutes, 0);
    EXPECT_TRUE(view.calls.empty());
    session.RestoringState = false;
    session.RestoringFromHistory = true;
    ChangeTimeZone(session, services, 26);
    EXPECT_TRUE(session.history.entries.empty());   // redrawn, not recorded
}

TEST_F(Operations, ClockTickFollowsTheClockOrMarksAStep)
{
    Now(session, services);
    const size_t entries = session.history.entries.size();
    clock.set({2000, 1, 1, 18, 0, 0});
    ClockTick(session, services);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.25);
    EXPECT_EQ(session.history.entries.size(), entries);   // ticks are not recorded
    StopNowMode(session, services);
    // During a run a tick asks for the next step, and the step is made.
    session.EntryText.clear();
    session.MoveStepIndex = MoveStepDefaultIndex;   // 1 day
    session.Repeatedly = true;
    ASSERT_EQ(Move(session, services).outcome, MoveOutcome::Running);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451546.25);   // the first step at once
    clock.set({2000, 1, 2, 0, 0, 0});
    ClockTick(session, services);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451547.25);
    EXPECT_TRUE(session.Repeating);
    EXPECT_FALSE(session.StepDue);   // asked for that pass only
}

TEST_F(Operations, HistoryKeepsEightAndSkipsTheSameEntry)
{
    Now(session, services);
    StopNowMode(session, services);
    for (int i = 1; i <= 10; ++i) {
        ShowInstant(session, services, 2451545.0 + i);
        InstantChange change;
        change.heading = "Move";
        ShowNewInstant(session, services, change);
        ShowNewInstant(session, services, change);   // the same result again adds nothing
    }
    ASSERT_EQ(session.history.entries.size(), 8u);
    EXPECT_EQ(session.history.entries.front().text, "2000-01-04 CE 12:00 (local = GMT)");
    EXPECT_EQ(session.history.entries.back().text, "2000-01-11 CE 12:00 (local = GMT)");
    EXPECT_EQ(session.history.LastHistoryIndex, 7);
    // CJD and AJD entries carry no time of day.
    session.EntryCalendarIndex = CalAJD;
    EXPECT_EQ(HistoryEntryText(session, "2,451,555.0000 AJD"), "2,451,555.0000 AJD (local = GMT)");
}

TEST_F(Operations, LogEntriesWithLoggingOnAndLogThisResult)
{
    Now(session, services);
    // "Log this result" writes the held-back entry even with logging off.
    LogThisResult(session, services);
    const std::string first = session.log.text;
    EXPECT_EQ(first.rfind("Lunavex 1.02\r\nhttps://quorin.example/\r\n\r\nNow\r\n2000-01-01 CE 12:00 (local = GMT)\r\n", 0), 0u)
        << first;
    // Every calendar but the entry calendar (CE), each cut before its tag.
    EXPECT_NE(first.find("\r\nJC=1999-12-19  ARC=4697-11-25  VK=86-39-12-25  LLT=103-10-09-1  DVG=1-94-08-25  "
                         "QLW=4999-10-4-3  CJD=2,451,545.5000  AJD=2,451,545.0000  \r\n"),
              std::string::npos)
        << first;
    EXPECT_EQ(session.log.strPendingLogHeading, "");
    EXPECT_FALSE(session.blnLogResults);

    // Logging on: the next result goes straight in, without a header.
    session.blnLogResults = true;
    StopNowMode(session, services);
    ShowInstant(session, services, 2452275.25);
    InstantChange change;
    change.heading = "Move 1 day forward";
    ShowNewInstant(session, services, change);
    const std::string second = session.log.text.substr(first.size());
    EXPECT_EQ(second.rfind("Move 1 day forward\r\n2001-12-31 CE 18:00 (local = GMT)\r\n", 0), 0u) << second;
    EXPECT_EQ(second.find("Lunavex 1.02"), std::string::npos);
    EXPECT_NE(second.find("Full moon, illum. =  99.9%, lunat. and age = [0] 15 days"), std::string::npos) << second;
    EXPECT_EQ(second.substr(second.size() - 4), "\r\n\r\n");
}

} // namespace
