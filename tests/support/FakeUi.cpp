/*
 * Implements the message-box double and a hand-driven timer scheduler. Timers report starts and
 * stops through timerChanged and timerRemoved. advance then fires them in due order against the
 * fake clock.
 */
#include "tests/support/FakeUi.h"

#include "platform/ui/Timer.h"

#include <algorithm>

namespace lunavex::ui {

MsgBoxAnswer FakeDialogs::msgBox(const std::string& text, const std::string& title,
                                 MsgBoxButtons buttons, MsgBoxIcon icon)
{
    // The default answer depends on the buttons: Yes for YesNo, Save for SaveDiscardCancel, OK for
    // any other set.
    MsgBoxAnswer answer = buttons == MsgBoxButtons::YesNo               ? MsgBoxAnswer::Yes
                          : buttons == MsgBoxButtons::SaveDiscardCancel ? MsgBoxAnswer::Save
                                                                        : MsgBoxAnswer::OK;
    Box box{text, title, buttons, icon, answer};
    std::optional<MsgBoxAnswer> chosen;
    // The responder sees the box carrying the default answer and is asked first. Only if it
    // returns nothing is a scripted answer consumed. The box is stored only after the final answer
    // is set.
    if (responder) chosen = responder(box);
    if (!chosen && !script_.empty()) {
        chosen = script_.front();
        script_.pop_front();
    }
    if (chosen) answer = *chosen;
    box.answer = answer;
    boxes_.push_back(std::move(box));
    return answer;
}

void FakeScheduler::timerChanged(Timer& timer)
{
    if (!timer.running()) {
        due_.erase(&timer);
        return;
    }
    // A start or restart sets the due time to now plus the interval and takes a fresh order
    // number. At equal due times it therefore fires after timers started earlier.
    due_[&timer] = Entry{nowMs_ + timer.interval(), nextOrder_++};
}

void FakeScheduler::timerRemoved(Timer& timer)
{
    due_.erase(&timer);
}

std::int64_t FakeScheduler::dueAt(const Timer& timer) const
{
    const auto it = due_.find(const_cast<Timer*>(&timer));
    return it == due_.end() ? -1 : it->second.dueMs;
}

void FakeScheduler::advance(std::int64_t ms)
{
    // A negative step is treated as 0, so the clock never runs backwards.
    if (ms < 0) ms = 0;
    const std::int64_t target = nowMs_ + ms;
    for (;;) {
        // The earliest due timer (ties: started first).
        auto next = due_.end();
        for (auto it = due_.begin(); it != due_.end(); ++it)
            if (next == due_.end() || it->second.dueMs < next->second.dueMs ||
                (it->second.dueMs == next->second.dueMs && it->second.order < next->second.order))
                next = it;
        if (next == due_.end() || next->second.dueMs > target) break;
        Timer* timer = next->first;
        nowMs_ = next->second.dueMs;
        // The timer is rescheduled before tick. A handler that stops, restarts or changes it then
        // overwrites this entry rather than being overwritten. next is not used after tick, since
        // the handler may have erased it.
        next->second = Entry{nowMs_ + timer->interval(), nextOrder_++};
        timer->tick();   // may change or remove any timer
    }
    nowMs_ = target;
}

} // namespace lunavex::ui
