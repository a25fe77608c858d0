#pragma once
// The services a running program takes from its platform: message boxes
// (Dialogs), timing (Scheduler) and the clipboard (Clipboard). The Qt
// binding implements them with QMessageBox, QTimer and the system
// clipboard; the quiet versions below serve a program without a screen
// (and the Application until real ones are installed). They are installed into the
// Application, which every form reaches through form.app().
#include <string>
#include <vector>

namespace lunavex::ui {

class Timer;

// SaveDiscardCancel: "Save…", "Discard", "Cancel" (the question before
// data would be lost). OKCopyAddress: "OK" and "Copy address" (a web
// address that could not be opened).
enum class MsgBoxButtons { OK, OKCancel, YesNo, SaveDiscardCancel, OKCopyAddress };
enum class MsgBoxIcon { None, Exclamation, Question, Information, Critical };
enum class MsgBoxAnswer { OK, Cancel, Yes, No, Save, Discard, CopyAddress };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a modal message box and returns the button the user pressed.
    // Closing the box without a button counts as Cancel (OKCancel,
    // SaveDiscardCancel), No (YesNo) or OK (OK, OKCopyAddress).
    virtual MsgBoxAnswer msgBox(const std::string& text, const std::string& title,
                                MsgBoxButtons buttons, MsgBoxIcon icon) = 0;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // The timer was created or its enabled/interval changed: restart its
    // count from now when timer.running(), otherwise stop it.
    virtual void timerChanged(Timer& timer) = 0;
    // The timer is being destroyed: forget it.
    virtual void timerRemoved(Timer& timer) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

// Message boxes nobody sees: every box is answered with its first button
// (OK, OK, Yes, Save).
class DefaultAnswerDialogs : public Dialogs {
public:
    MsgBoxAnswer msgBox(const std::string& text, const std::string& title,
                        MsgBoxButtons buttons, MsgBoxIcon icon) override;
};

// Timers that never fire: a program without an event loop never blocks on one.
class IdleScheduler : public Scheduler {
public:
    void timerChanged(Timer&) override {}
    void timerRemoved(Timer&) override {}
};

class MemoryClipboard : public Clipboard {
public:
    void clear() override { text_.clear(); }
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

} // namespace lunavex::ui
