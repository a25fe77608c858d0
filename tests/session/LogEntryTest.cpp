// Log entries over the session alone: the header, the box classes and both
// formats, the entry calendar left out, "Log this result", the full log with
// both answers, a cut entry, and the clear operation. The display texts are
// set by hand here (tests/main checks them against the real labels).
#include "session/LogEntry.h"

#include "platform/shell/NumberSettings.h"
#include "tests/session/RecordingSessionView.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lunavex;

namespace {

// Test double that counts ShowLog and LogCleared calls and, at each ShowLog, copies the enabled
// state of "Log this result" and "View log" from the session, so the tests read the menu state
// exactly as the last ShowLog left it.
class LogView : public lunavex::testing::QuietSessionView {
public:
    int showLogCalls = 0;
    int cleared = 0;
    bool logThisResultEnabled = false;
    bool viewLogEnabled = false;

    void ShowLog(const Session& s) override
    {
        ++showLogCalls;
        logThisResultEnabled = s.log.LogThisResultEnabled;
        // "View log" counts as enabled whenever the log holds any text, so it reads false again
        // after a clear.
        viewLogEnabled = !s.log.text.empty();
    }
    void LogCleared() override { ++cleared; }
};

// Expected opening of the log text. Only the first entry of an empty log starts with it; later
// entries never repeat it.
const std::string Header = "Lunavex 1.02\r\nhttps://www.quorinsystems.com/lunavex/\r\n\r\n";
// The result line passed to most entries. It matches the CE date and time shown in SetUp, so the
// composed lines describe one instant.
const std::string Result = "2001-12-31 CE 15:55 (local = GMT)";

// Wires a fresh Session to fake dialogs, a fixed clock and fixed number settings. The fakes are
// declared before services, so they already exist when services takes their addresses.
class LogEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The display of 2001-12-31 CE 15:55 as the labels show it.
        auto& lines = session.shown.lines;
        // Only longText is set. The log cuts each calendar's short form from it: "2001-12-18 JC
        // (Monday, ...)" becomes "JC=2001-12-18" in format 0 and "2001-12-18 JC" in format 1.
        lines[CalCE].longText = "2001-12-31 CE (Monday, December 31, 2001)";
        lines[CalJC].longText = "2001-12-18 JC (Monday, December 18, 2001)";
        lines[CalARC].longText = "4708-01-22 ARC (Dolphin 22, 4708)";
        lines[CalVK].longText = "86-41-13-17 VK (Messier 17, year 41 of cycle 86)";
        lines[CalLLT].longText = "105-11-06-2 LLT (day 2 of triday 6 of month 11)";
        lines[CalDVG].longText = "1-120-03-27 DVG (Anat 27)";
        lines[CalCJD].longText = "2,452,275.6632 CJD";
        lines[CalAJD].longText = "2,452,275.1632 AJD";
        lines[CalQLW].longText = "5001-12-3-2 QLW (Mercer, week 3, day 2)";
        // The phase is split at its comma: "Crescent moon (waxing)" stays in front and "37.3%"
        // follows "illum. =  " in the Moon line, as BothMoon shows.
        session.shown.phaseOfMoon = "Crescent moon (waxing), 37.3%";
        session.shown.ageOfMoon = "[1234] 12 days, 14 hrs, 29 mins (42.7%)";
        // With logging on, AddLogEntry writes at once. Tests that need a held-back result switch
        // it off.
        session.blnLogResults = true;
    }

    LogView view;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2001, 12, 31, 15, 55, 0}};
    shell::FixedNumberSettings numbers;
    Session session;
    SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, nullptr};
};

// Format 0 with the CE entry calendar left out. Every "TAG=date" is followed by two spaces,
// including the last one, before the CRLF.
const std::string AllCalendarsEq = "JC=2001-12-18  ARC=4708-01-22  VK=86-41-13-17  LLT=105-11-06-2  DVG=1-120-03-27  "
                                   "QLW=5001-12-3-2  CJD=2,452,275.6632  AJD=2,452,275.1632  \r\n";
// Format 1 joins the short forms with ", " and has no trailing separator.
const std::string AllCalendarsList = "2001-12-18 JC, 4708-01-22 ARC, 86-41-13-17 VK, 105-11-06-2 LLT, 1-120-03-27 DVG, "
                                     "5001-12-3-2 QLW, 2,452,275.6632 CJD, 2,452,275.1632 AJD\r\n";
// Phase and lunation share one line, and the lunation text follows "lunat. and age = ".
const std::string BothMoon = "Crescent moon (waxing), illum. =  37.3%, lunat. and age = [1234] 12 days, 14 hrs, "
                             "29 mins (42.7%).\r\n";

TEST_F(LogEntries, EntryLinesForEveryClassOfBoxesAndBothFormats)
{
    struct Case {
        const char* what;
        // One tick per calendar. The "only the entry calendar ticked" case shows that index 0 is
        // CE, and the last case shows that indexes 1 and 8 pick JC and QLW.
        std::array<bool, 9> calendars;
        bool phase, lunation;
        // 0 gives the "TAG=date" form and 1 the "date TAG" list form. The lunation-alone case
        // shows the format does not change the Moon line.
        int16_t format;
        int16_t entryCalendar;
        // Empty when nothing but the entry calendar is ticked, so the entry is then just heading,
        // result and a blank line.
        std::string body;   // the lines between the result and the closing empty line
    };
    constexpr std::array<bool, 9> all{true, true, true, true, true, true, true, true, true};
    constexpr std::array<bool, 9> none{};
    const Case cases[] = {
        {"nothing ticked", none, false, false, 0, CalCE, ""},
        {"calendars only", all, false, false, 0, CalCE, AllCalendarsEq},
        {"calendars only, list format", all, false, false, 1, CalCE, AllCalendarsList},
        {"Moon only", none, true, true, 0, CalCE, BothMoon},
        {"phase box alone", none, true, false, 0, CalCE, "Crescent moon (waxing), illum. =  37.3%.\r\n"},
        {"lunation box alone", none, false, true, 1, CalCE,
         "Lunation and age = [1234] 12 days, 14 hrs, 29 mins (42.7%).\r\n"},
        {"everything", all, true, true, 0, CalCE, AllCalendarsEq + BothMoon},
        {"everything, list format", all, true, true, 1, CalCE, AllCalendarsList + BothMoon},
        {"only the entry calendar ticked", {true, false, false, false, false, false, false, false, false}, false,
         false, 0, CalCE, ""},
        {"QLW entry calendar left out", all, false, false, 0, CalQLW,
         "CE=2001-12-31  JC=2001-12-18  ARC=4708-01-22  VK=86-41-13-17  LLT=105-11-06-2  DVG=1-120-03-27  "
         "CJD=2,452,275.6632  AJD=2,452,275.1632  \r\n"},
        {"QLW entry calendar left out, list format", all, false, false, 1, CalQLW,
         "2001-12-31 CE, 2001-12-18 JC, 4708-01-22 ARC, 86-41-13-17 VK, 105-11-06-2 LLT, 1-120-03-27 DVG, "
         "2,452,275.6632 CJD, 2,452,275.1632 AJD\r\n"},
        {"AJD entry calendar, two boxes", {false, true, false, false, false, false, false, false, true}, false,
         false, 1, CalAJD, "2001-12-18 JC, 5001-12-3-2 QLW\r\n"},
    };
    for (const Case& c : cases) {
        // Aggregate order is calendars, phase box, lunation box, format.
        session.log.preferences = {c.calendars, c.phase, c.lunation, c.format};
        session.EntryCalendarIndex = c.entryCalendar;
        // Composes the text without touching the log. The header is never part of it, and failure
        // stays empty when every line holds its cut.
        const LogEntryComposition entry = ComposeLogEntry(session, Result, "Now", "");
        EXPECT_EQ(entry.text, "Now\r\n" + Result + "\r\n" + c.body + "\r\n") << c.what;
        EXPECT_EQ(entry.failure, "") << c.what;
    }
}

TEST_F(LogEntries, HeaderOnlyOnTheFirstEntryAndTheExtraTextLast)
{
    // All boxes off, so each entry is only heading, result, optional extra text and a blank line.
    session.log.preferences = {{}, false, false, 0};
    AddLogEntry(session, services, Result, "Now", "");
    EXPECT_EQ(session.log.text, Header + "Now\r\n" + Result + "\r\n\r\n");
    AddLogEntry(session, services, "2002-01-01 CE 00:00 (local = GMT)", "Search for Total lunar eclipse",
                "Total lunar eclipse, saros 124");
    EXPECT_EQ(session.log.text, Header + "Now\r\n" + Result + "\r\n\r\n" + "Search for Total lunar eclipse\r\n" +
                                    "2002-01-01 CE 00:00 (local = GMT)\r\nTotal lunar eclipse, saros 124\r\n\r\n");
    // Once the result is written nothing is pending, so "Log this result" is disabled.
    EXPECT_TRUE(view.viewLogEnabled);
    EXPECT_FALSE(view.logThisResultEnabled);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(LogEntries, EmptyResultAddsNothingAndKeepsThePendingResult)
{
    // With logging off, the result is held back and "Log this result" is enabled. An empty result
    // then writes nothing and disables that item, but the pending heading is left as "Now".
    session.blnLogResults = false;
    AddLogEntry(session, services, Result, "Now", "");
    EXPECT_TRUE(view.logThisResultEnabled);
    session.blnLogResults = true;
    AddLogEntry(session, services, "", "Timezone changed.", "");
    EXPECT_EQ(session.log.text, "");
    EXPECT_FALSE(view.logThisResultEnabled);
    EXPECT_FALSE(view.viewLogEnabled);
    EXPECT_EQ(session.log.strPendingLogHeading, "Now");
}

TEST_F(LogEntries, LogThisResultWritesExactlyWhatLoggingOnWouldHave)
{
    // Each pass clears the log, so both runs start with the header and can be compared byte for
    // byte.
    for (int16_t format : {0, 1}) {
        session.log.preferences.format = format;
        session.log.text.clear();
        session.blnLogResults = true;
        AddLogEntry(session, services, Result, "Move 1 day forward", "");
        const std::string withLoggingOn = session.log.text;

        session.log.text.clear();
        session.blnLogResults = false;
        AddLogEntry(session, services, Result, "Move 1 day forward", "");
        EXPECT_EQ(session.log.text, "");
        EXPECT_TRUE(view.logThisResultEnabled);
        // Writes the held-back entry without turning logging on, then clears both pending strings.
        LogThisResult(session, services);
        EXPECT_EQ(session.log.text, withLoggingOn) << format;
        EXPECT_FALSE(session.blnLogResults);
        EXPECT_FALSE(view.logThisResultEnabled);
        EXPECT_EQ(session.log.strPendingLogResult, "");
        EXPECT_EQ(session.log.strPendingLogHeading, "");
    }
}

TEST_F(LogEntries, FullLogAsksAndWritesNothingOfTheEntry)
{
    AddLogEntry(session, services, Result, "Now", "");
    const std::string before = session.log.text;
    // Leaves only 100 characters free. The test relies on the second entry being longer than that,
    // even without the header.
    session.log.capacity = before.size() + 100;   // the next entry does not fit

    struct Case {
        const char* what;
        std::vector<ui::MsgBoxAnswer> answers;
        bool cleared;
    };
    // Answers are consumed in order: a Yes opens a second OK/Cancel confirmation. The cases must
    // run in this order, because only the last one empties the log, and before still holds for the
    // first two.
    const Case cases[] = {
        {"No", {ui::MsgBoxAnswer::No}, false},
        {"Yes, then Cancel", {ui::MsgBoxAnswer::Yes, ui::MsgBoxAnswer::Cancel}, false},
        {"Yes, then OK", {ui::MsgBoxAnswer::Yes, ui::MsgBoxAnswer::OK}, true},
    };
    for (const Case& c : cases) {
        // Drops the recorded boxes and any unused answers from the previous case.
        dialogs.reset();
        for (ui::MsgBoxAnswer a : c.answers)
            dialogs.queueAnswer(a);
        const int clearedBefore = view.cleared;
        AddLogEntry(session, services, "2002-01-01 CE 00:00 (local = GMT)", "Move 1 day forward", "");
        ASSERT_GE(dialogs.boxes().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.boxes()[0].text, "Log is full.  Clear log?") << c.what;
        EXPECT_EQ(dialogs.boxes()[0].title, "") << c.what;
        EXPECT_EQ(dialogs.boxes()[0].buttons, ui::MsgBoxButtons::YesNo) << c.what;
        // Exactly one box per queued answer: no further box follows the last answer.
        ASSERT_EQ(dialogs.boxes().size(), c.answers.size()) << c.what;
        if (c.answers.size() > 1) {
            EXPECT_EQ(dialogs.boxes()[1].text, "Erase all data in the log?");
            EXPECT_EQ(dialogs.boxes()[1].title, "Clear log");
            EXPECT_EQ(dialogs.boxes()[1].buttons, ui::MsgBoxButtons::OKCancel);
        }
        // Nothing half-written: the log as it was, or empty after the clear.
        EXPECT_EQ(session.log.text, c.cleared ? "" : before) << c.what;
        EXPECT_EQ(view.cleared - clearedBefore, c.cleared ? 1 : 0) << c.what;
        // Mirrors the empty or non-empty log text after the answers.
        EXPECT_EQ(view.viewLogEnabled, !c.cleared) << c.what;
        // The result is held back, so "Log this result" can still write it.
        EXPECT_TRUE(view.logThisResultEnabled) << c.what;
        EXPECT_EQ(session.log.strPendingLogHeading, "Move 1 day forward") << c.what;
    }
    // After the clear the held-back entry fits again.
    dialogs.reset();
    // The log is empty after the clear, so the held-back entry is written with a fresh header and
    // without any dialog.
    LogThisResult(session, services);
    EXPECT_EQ(session.log.text.rfind(Header + "Move 1 day forward\r\n2002-01-01 CE 00:00 (local = GMT)\r\n", 0), 0u);
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_FALSE(view.logThisResultEnabled);
}

TEST_F(LogEntries, ALineLackingItsCutIsReportedAndTheEntryKeepsWhatCameBefore)
{
    // line is the calendar whose longText is broken, failure the expected box text, and kept the
    // partial calendar line.
    struct Case {
        const char* what;
        int16_t line;
        std::string text;
        int16_t format;
        std::string failure;
        std::string kept;   // the entry's calendar line as far as it got
    };
    const Case cases[] = {
        {"empty QLW line", CalQLW, "", 0, "The QLW date line \"\" does not hold its tag QLW.",
         "JC=2001-12-18  ARC=4708-01-22  VK=86-41-13-17  LLT=105-11-06-2  DVG=1-120-03-27  \r\n"},
        {"VK line without its long form", CalVK, "86-41-13-17 VK", 1, "The VK date line \"86-41-13-17 VK\" holds no \"(\".",
         "2001-12-18 JC, 4708-01-22 ARC, \r\n"},
    };
    for (const Case& c : cases) {
        // Restores the full display and a default session before each case. SetUp has to be called
        // by hand here, because the fixture's fakes are reused.
        session = Session{};
        SetUp();
        session.log.preferences.format = c.format;
        session.shown.lines[static_cast<size_t>(c.line)].longText = c.text;
        session.log.text.clear();
        dialogs.reset();
        AddLogEntry(session, services, Result, "Now", "");
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.last()->text, c.failure) << c.what;
        EXPECT_EQ(dialogs.last()->title, "Error when adding log entry.") << c.what;
        EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Exclamation) << c.what;
        // Writing stops at the broken calendar but the entry is still closed. The empty QLW line
        // keeps JC up to DVG in format 0, and the VK failure in format 1 keeps "JC, ARC, " with
        // its trailing separator.
        EXPECT_EQ(session.log.text, Header + "Now\r\n" + Result + "\r\n" + c.kept + "\r\n") << c.what;
        EXPECT_TRUE(view.viewLogEnabled);
    }
    // A phase line without its comma.
    session = Session{};
    SetUp();
    // An empty phase has no comma, so it fails. With the default preferences, the calendar line is
    // written whole and the Moon line is left out.
    session.shown.phaseOfMoon = "";
    session.log.text.clear();
    dialogs.reset();
    AddLogEntry(session, services, Result, "Now", "");
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.last()->text, "The phase of the Moon \"\" holds no \",\".");
    EXPECT_EQ(session.log.text, Header + "Now\r\n" + Result + "\r\n" + AllCalendarsEq + "\r\n");
}

TEST_F(LogEntries, ClearAsksFirst)
{
    AddLogEntry(session, services, Result, "Now", "");
    const std::string kept = session.log.text;
    // Cancel leaves the text, the rewrite count and the view untouched. OK empties the text,
    // increases rewrites by exactly one and calls LogCleared once.
    dialogs.queueAnswer(ui::MsgBoxAnswer::Cancel);
    EXPECT_FALSE(ClearLog(session, services));
    EXPECT_EQ(session.log.text, kept);
    EXPECT_EQ(view.cleared, 0);
    dialogs.queueAnswer(ui::MsgBoxAnswer::OK);
    const uint32_t rewrites = session.log.rewrites;
    EXPECT_TRUE(ClearLog(session, services));
    EXPECT_EQ(session.log.text, "");
    EXPECT_EQ(session.log.rewrites, rewrites + 1);
    EXPECT_EQ(view.cleared, 1);
    EXPECT_FALSE(view.viewLogEnabled);
    // The next entry begins a new log with its header.
    AddLogEntry(session, services, Result, "Now", "");
    // An empty log always begins again with the header.
    EXPECT_EQ(session.log.text.rfind(Header, 0), 0u);
}

} // namespace
