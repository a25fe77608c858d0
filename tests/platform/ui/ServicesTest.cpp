// The services of the toolkit: scripted message boxes, timers on a clock
// advanced by hand, the in-memory clipboard, and swapping services.
#include "platform/ui/Ui.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lunavex::ui;

namespace {

// The script is a queue used front first: the first call gets No and the second gets Cancel. Each
// call must also leave a record of its text, title, buttons, icon and the answer it got.
TEST(FakeDialogsTest, RecordsEveryBoxAndAnswersFromTheScript)
{
    Application app;
    FakeDialogs dialogs;
    app.setDialogs(&dialogs);
    dialogs.queueAnswer(MsgBoxAnswer::No);
    dialogs.queueAnswer(MsgBoxAnswer::Cancel);

    EXPECT_EQ(app.msgBox("Reset log preferences too?", "Reset", MsgBoxButtons::YesNo, MsgBoxIcon::Question),
              MsgBoxAnswer::No);
    EXPECT_EQ(app.msgBox("Clear log?", "Log", MsgBoxButtons::OKCancel, MsgBoxIcon::Exclamation),
              MsgBoxAnswer::Cancel);
    // Script used up: the first button.
    EXPECT_EQ(app.msgBox("Again?", "Q", MsgBoxButtons::YesNo, MsgBoxIcon::Question), MsgBoxAnswer::Yes);
    EXPECT_EQ(app.msgBox("Error-2 when calling GetPhase() in DisplayMoonData().", "Error"), MsgBoxAnswer::OK);

    // ASSERT rather than EXPECT, so the indexing below never runs when fewer than four boxes were
    // recorded.
    ASSERT_EQ(dialogs.boxes().size(), 4u);
    const auto& first = dialogs.boxes()[0];
    EXPECT_EQ(first.text, "Reset log preferences too?");
    EXPECT_EQ(first.title, "Reset");
    EXPECT_EQ(first.buttons, MsgBoxButtons::YesNo);
    EXPECT_EQ(first.icon, MsgBoxIcon::Question);
    EXPECT_EQ(first.answer, MsgBoxAnswer::No);
    // last() is dereferenced, so it must point at the fourth record, the box shown with the
    // default icon.
    EXPECT_EQ(dialogs.last()->icon, MsgBoxIcon::None);

    // A responder decides from the box itself.
    dialogs.responder = [](const FakeDialogs::Box& b) -> std::optional<MsgBoxAnswer> {
        if (b.title == "Log") return MsgBoxAnswer::OK;
        return std::nullopt;
    };
    // This queued No survives the "Log" box below, because the responder answers that one first.
    // The "Other" box then gets nullopt from the responder and takes the No, so the responder is
    // asked before the queue.
    dialogs.queueAnswer(MsgBoxAnswer::No);
    EXPECT_EQ(app.msgBox("x", "Log", MsgBoxButtons::OKCancel, MsgBoxIcon::None), MsgBoxAnswer::OK);
    EXPECT_EQ(app.msgBox("y", "Other", MsgBoxButtons::YesNo, MsgBoxIcon::None), MsgBoxAnswer::No);
}

// Two timers on one form, each built from the form and a name; the scheduler tests use them to
// check how timers interleave.
struct TimerForm : Form {
    explicit TimerForm(Application& app) : Form(app, "frmMain") {}
    Timer Clock{*this, "Clock"};
    Timer Other{*this, "Other"};
};

// Trace: Clock every 5000 ms from 0 is due at 5000 and 10000. Other every 2000 ms from 1000 is due
// at 3000, 5000, 7000 and 9000. At 5000 both are due, and the expected list puts Clock first.
TEST(FakeSchedulerTest, FiresDueTimersInOrderAsTheClockAdvances)
{
    Application app;
    FakeScheduler scheduler;
    app.setScheduler(&scheduler);
    TimerForm form{app};
    // Each entry is the timer's letter and the fake clock's time when its handler ran, so the
    // order and the firing times are checked together.
    std::vector<std::pair<char, std::int64_t>> ticks;
    form.Clock.onTimer = [&] { ticks.push_back({'C', scheduler.nowMs()}); };
    form.Other.onTimer = [&] { ticks.push_back({'O', scheduler.nowMs()}); };

    form.Clock.setInterval(5000);
    scheduler.advance(1000);
    form.Other.setInterval(2000);     // starts at 1000
    // Both timers count as active once an interval is set; neither gets a separate enable call.
    EXPECT_EQ(scheduler.activeTimers(), 2);
    scheduler.advance(9000);          // to 10000
    const std::vector<std::pair<char, std::int64_t>> expected{
        {'O', 3000}, {'C', 5000}, {'O', 5000}, {'O', 7000}, {'O', 9000}, {'C', 10000}};
    EXPECT_EQ(ticks, expected);

    // Disabled timers do not tick; enabling again restarts the count.
    ticks.clear();
    // Other stops at 10000, so only Clock can tick in the rest of the test.
    form.Other.setEnabled(false);
    scheduler.advance(4000);          // 14000, Clock next due at 15000
    form.Clock.setEnabled(false);
    // Re-enabling at 14000 counts a full interval from now: 14000 + 5000 = 19000.
    form.Clock.setEnabled(true);      // the count restarts: next at 19000, not 15000
    scheduler.advance(5000);          // 19000
    EXPECT_EQ(ticks, (std::vector<std::pair<char, std::int64_t>>{{'C', 19000}}));
    // A disabled timer reports -1. Clock fired at 19000, so its next tick is at 24000.
    EXPECT_EQ(scheduler.dueAt(form.Other), -1);
    EXPECT_EQ(scheduler.dueAt(form.Clock), 24000);
}

// Changing the interval and disabling from inside onTimer must not upset advance(). It still
// reaches 60000, stops after exactly four ticks and leaves no active timer.
TEST(FakeSchedulerTest, HandlersMayChangeTimersWhileFiring)
{
    Application app;
    FakeScheduler scheduler;
    app.setScheduler(&scheduler);
    TimerForm form{app};
    int clockTicks = 0;
    // The first tick switches to a faster pace (as a repeated move does), the
    // fourth stops the timer.
    form.Clock.onTimer = [&] {
        ++clockTicks;
        if (clockTicks == 1) form.Clock.setInterval(200);
        if (clockTicks == 4) form.Clock.setEnabled(false);
    };
    // setInterval alone starts the timer; no setEnabled call comes before the first tick.
    form.Clock.setInterval(5000);
    scheduler.advance(60000);
    EXPECT_EQ(clockTicks, 4);
    EXPECT_EQ(scheduler.nowMs(), 60000);
    EXPECT_EQ(scheduler.activeTimers(), 0);
}

// The timer starts on the built-in scheduler before the fake is installed, so installing the fake
// must carry the running timer across.
TEST(FakeSchedulerTest, SwappingTheSchedulerMovesRunningTimers)
{
    Application app;
    TimerForm form{app};
    form.Clock.setInterval(1000);
    int ticks = 0;
    form.Clock.onTimer = [&] { ++ticks; };
    FakeScheduler scheduler;
    app.setScheduler(&scheduler);
    EXPECT_EQ(scheduler.activeTimers(), 1);
    // At a 1000 ms interval, 3500 ms holds ticks at 1000, 2000 and 3000, which gives three.
    scheduler.advance(3500);
    EXPECT_EQ(ticks, 3);
    // nullptr restores the built-in scheduler and takes the running timer off the fake.
    app.setScheduler(nullptr);   // back to the built-in one
    EXPECT_EQ(scheduler.activeTimers(), 0);
}

// The built-in clipboard holds text too. Once replaced, app.clipboard() reaches the
// MemoryClipboard, which keeps CRLF as given, and clear() leaves an empty string.
TEST(ClipboardTest, MemoryClipboardHoldsText)
{
    Application app;
    app.clipboard().setText("built-in");
    EXPECT_EQ(app.clipboard().text(), "built-in");
    MemoryClipboard clip;
    app.setClipboard(&clip);
    app.clipboard().setText("log text\r\nline 2");
    EXPECT_EQ(clip.text(), "log text\r\nline 2");
    app.clipboard().clear();
    EXPECT_EQ(clip.text(), "");
}

} // namespace
