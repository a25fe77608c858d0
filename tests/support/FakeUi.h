#pragma once
// Test versions of the window services: FakeDialogs records every message
// box and answers from a script; FakeScheduler runs timers on a clock
// advanced by hand. Linked by the tests only.
#include "platform/ui/Services.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace lunavex::ui {

class FakeDialogs : public Dialogs {
public:
    struct Box {
        std::string text;
        std::string title;
        MsgBoxButtons buttons;
        MsgBoxIcon icon;
        MsgBoxAnswer answer;     // what was returned
    };

    // Answers given to the next boxes, in order. With the script empty the
    // first button is pressed (OK, OK, Yes).
    void queueAnswer(MsgBoxAnswer answer) { script_.push_back(answer); }
    // Called for each box when set (after the box is recorded, before the
    // script is consulted); a non-empty result is the answer.
    std::function<std::optional<MsgBoxAnswer>(const Box&)> responder;

    MsgBoxAnswer msgBox(const std::string& text, const std::string& title,
                        MsgBoxButtons buttons, MsgBoxIcon icon) override;

    const std::vector<Box>& boxes() const { return boxes_; }
    const Box* last() const { return boxes_.empty() ? nullptr : &boxes_.back(); }
    std::size_t pendingAnswers() const { return script_.size(); }
    void reset() { boxes_.clear(); script_.clear(); }

private:
    std::vector<Box> boxes_;
    std::deque<MsgBoxAnswer> script_;
};

class FakeScheduler : public Scheduler {
public:
    void timerChanged(Timer& timer) override;
    void timerRemoved(Timer& timer) override;

    // Milliseconds since the scheduler was made.
    std::int64_t nowMs() const { return nowMs_; }
    // Moves the clock forward by ms (>= 0), firing every timer that falls
    // due on the way, in time order (ties: the one started first). A timer
    // due at t fires with nowMs() == t and is next due at t + interval;
    // handlers may stop, restart or change timers while being run.
    void advance(std::int64_t ms);
    // Number of running timers.
    int activeTimers() const { return static_cast<int>(due_.size()); }
    // When the timer fires next (-1 when it is not running).
    std::int64_t dueAt(const Timer& timer) const;

private:
    struct Entry {
        std::int64_t dueMs;
        std::uint64_t order;
    };
    std::map<Timer*, Entry> due_;
    std::int64_t nowMs_ = 0;
    std::uint64_t nextOrder_ = 0;
};


} // namespace lunavex::ui
