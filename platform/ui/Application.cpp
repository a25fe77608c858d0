/*
 * Keeps the forms, the form last activated and the installed services, falling back to the
 * built-in quiet services whenever a null pointer is installed. addForm, removeForm and activated
 * are private, reachable through the friend Form.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace lunavex::ui {

Application::Application() = default;

Application::~Application() = default;

void Application::setDialogs(Dialogs* d)
{
    dialogs_ = d ? d : &defaultDialogs_;
}

void Application::setScheduler(Scheduler* s)
{
    // Timers are gathered from every form before the switch and removed from the old scheduler;
    // then only the running ones go to the new one. Installing the current scheduler again returns
    // early and changes nothing.
    Scheduler* next = s ? s : &defaultScheduler_;
    if (next == scheduler_) return;
    std::vector<Timer*> timers;
    for (Form* f : forms_)
        for (Control* c : f->controls())
            if (c->kind() == ControlKind::Timer) timers.push_back(static_cast<Timer*>(c));
    for (Timer* t : timers) scheduler_->timerRemoved(*t);
    scheduler_ = next;
    for (Timer* t : timers)
        if (t->running()) scheduler_->timerChanged(*t);
}

void Application::setClipboard(Clipboard* c)
{
    clipboard_ = c ? c : &defaultClipboard_;
}

MsgBoxAnswer Application::msgBox(const std::string& text, const std::string& title,
                                 MsgBoxButtons buttons, MsgBoxIcon icon)
{
    return dialogs_->msgBox(text, title, buttons, icon);
}

Form* Application::findForm(const std::string& name) const
{
    for (Form* f : forms_)
        if (f->name() == name) return f;
    return nullptr;
}

Form* Application::activeForm() const
{
    return active_ && active_->visible() ? active_ : nullptr;
}

void Application::end()
{
    if (ended_) return;
    ended_ = true;
    if (onEnd) onEnd();
}

void Application::addForm(Form& f)
{
    forms_.push_back(&f);
    formsChanged.notify();
}

void Application::removeForm(Form& f)
{
    std::erase(forms_, &f);
    // Clearing active_ keeps activeForm from returning a removed form.
    if (active_ == &f) active_ = nullptr;
    formsChanged.notify();
}

void Application::activated(Form& f)
{
    active_ = &f;
}

} // namespace lunavex::ui
