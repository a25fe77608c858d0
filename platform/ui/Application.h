#pragma once
// Application: the one object of a run that holds every form and the
// installed services. main() creates it, installs the real services (the
// Qt binding's), creates the forms with it and passes it by reference;
// tests install fakes. Until a service is installed the application uses
// the quiet ones of Services.h (boxes answered with their first button,
// timers that never fire, a clipboard in memory). Installed services are not owned
// and must outlive the application's use of them.
#include "platform/ui/Notifier.h"
#include "platform/ui/Services.h"

#include <functional>
#include <string>
#include <vector>

namespace lunavex::ui {

class Form;

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Dialogs& dialogs() { return *dialogs_; }
    Scheduler& scheduler() { return *scheduler_; }
    Clipboard& clipboard() { return *clipboard_; }
    // nullptr puts the built-in quiet service back. Changing the scheduler moves the
    // running timers of every form over to the new one.
    void setDialogs(Dialogs* d);
    void setScheduler(Scheduler* s);
    void setClipboard(Clipboard* c);

    // Shorthand for dialogs().msgBox(...).
    MsgBoxAnswer msgBox(const std::string& text, const std::string& title,
                        MsgBoxButtons buttons = MsgBoxButtons::OK,
                        MsgBoxIcon icon = MsgBoxIcon::None);

    // Every form of the run, in creation order.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* findForm(const std::string& name) const;
    // The form shown or activated last that is still visible, or nullptr.
    Form* activeForm() const;

    // Ends the program: sets ended() and runs onEnd,
    // through which the binding quits its event loop. Runs once.
    void end();
    bool ended() const { return ended_; }
    std::function<void()> onEnd;

    // Screen resolution: twips per pixel (15 at 96 dots per inch).
    int twipsPerPixel() const { return twipsPerPixel_; }
    void setTwipsPerPixel(int t) { twipsPerPixel_ = t > 0 ? t : 15; }

    // Fired when a form is created or destroyed.
    Notifier formsChanged;

private:
    friend class Form;
    void addForm(Form& f);
    void removeForm(Form& f);
    void activated(Form& f);

    DefaultAnswerDialogs defaultDialogs_;
    IdleScheduler defaultScheduler_;
    MemoryClipboard defaultClipboard_;
    Dialogs* dialogs_ = &defaultDialogs_;
    Scheduler* scheduler_ = &defaultScheduler_;
    Clipboard* clipboard_ = &defaultClipboard_;
    std::vector<Form*> forms_;
    Form* active_ = nullptr;
    bool ended_ = false;
    int twipsPerPixel_ = 15;
};

} // namespace lunavex::ui
