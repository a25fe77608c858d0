/*
 * Bridges a Timer control to the application's scheduler. Changing the interval or the control's
 * availability asks the scheduler to re-time it. Destruction removes it from the scheduler. Each
 * tick runs onTimer only while the timer is running.
 */
#include "platform/ui/Timer.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"

namespace lunavex::ui {

Timer::Timer(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Timer) {}
Timer::Timer(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::Timer) {}

Timer::~Timer()
{
    form().app().scheduler().timerRemoved(*this);
}

void Timer::reschedule()
{
    form().app().scheduler().timerChanged(*this);
}

void Timer::setInterval(int ms)
{
    intervalMs_ = ms < 0 ? 0 : ms;
    notifyChanged();
    reschedule();   // setting the interval restarts the count, even unchanged
}

void Timer::availabilityChanged()
{
    reschedule();
}

void Timer::tick()
{
    if (running() && onTimer) onTimer();
}

} // namespace lunavex::ui
