#pragma once
// Timer: runs onTimer every interval milliseconds while it is enabled and
// the interval is above 0. Setting the interval (even to the same value),
// or switching enabled off and on, restarts the count from zero. The application's Scheduler does the timing (QTimer in
// the program, FakeScheduler in tests); a Timer never blocks.
#include "platform/ui/Control.h"

namespace lunavex::ui {

class Timer : public Control {
public:
    Timer(Form& form, std::string name);
    Timer(Frame& frame, std::string name);
    ~Timer() override;

    int interval() const { return intervalMs_; }
    // Milliseconds, negative counts as 0 (0 stops the timer).
    void setInterval(int ms);
    // True while the timer should tick (enabled and interval > 0).
    bool running() const { return enabled() && intervalMs_ > 0; }

    std::function<void()> onTimer;

    // Called by the scheduler when the interval has elapsed; runs onTimer
    // when the timer is running.
    void tick();

protected:
    void availabilityChanged() override;

private:
    void reschedule();
    int intervalMs_ = 0;
};

} // namespace lunavex::ui
