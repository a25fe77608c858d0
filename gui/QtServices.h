#pragma once
// The Qt implementations of the toolkit's services, and the program's look.
//
//     QApplication qapp(argc, argv);
//     gui::applyLook(qapp);
//     ui::Application app;
//     gui::QtServices services(app);   // message boxes, timers, clipboard, End
//     ... create forms and their FormWindows ...
//     return gui::runEventLoop(app);
#include "platform/ui/Application.h"
#include "platform/ui/Services.h"

#include <functional>
#include <memory>
#include <unordered_map>

class QApplication;
class QTimer;

namespace lunavex::gui {

// Modal QMessageBox over the active window. The box is wide enough for its
// title and for every line of its text up to most of the screen's width (a
// line such as "year-month-day" is never broken at its hyphens). An OK/Cancel
// question (in this program: "Erase all data in the log?") defaults to
// Cancel; Save…/Discard/Cancel defaults to Save…, Escape cancels.
class QtDialogs : public ui::Dialogs {
public:
    ui::MsgBoxAnswer msgBox(const std::string& text, const std::string& title, ui::MsgBoxButtons buttons,
                            ui::MsgBoxIcon icon) override;
    // A note that needs no answer (OK alone, no icon or the information
    // icon): when this is set and answers true, it has shown the note (on
    // the main window's status line) and no box opens.
    std::function<bool(const std::string& text, const std::string& title)> note;
};

// One QTimer per running model Timer.
class QtScheduler : public ui::Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    void timerChanged(ui::Timer& timer) override;
    void timerRemoved(ui::Timer& timer) override;
    int activeTimers() const;

private:
    std::unordered_map<ui::Timer*, QTimer*> timers_;
    QTimer* firing_ = nullptr;   // the QTimer whose timeout runs now
};

// The system clipboard's text.
class QtClipboard : public ui::Clipboard {
public:
    void clear() override;
    void setText(const std::string& text) override;
    std::string text() const override;
};

// Installs the three services into the application for its lifetime and
// makes Application::end() quit the Qt event loop (also when End comes
// before the loop runs). The destructor puts the built-in fakes back.
class QtServices {
public:
    explicit QtServices(ui::Application& app);
    ~QtServices();
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    QtDialogs dialogs;
    QtScheduler scheduler;
    QtClipboard clipboard;

private:
    ui::Application& app_;
};

// Fusion style and DejaVu Sans as the default font, so the window looks
// the same everywhere and stays readable at any scaling.
void applyLook(QApplication& qapp);

// Runs the Qt event loop unless the program has already ended; returns
// the exit code.
int runEventLoop(ui::Application& app);

} // namespace lunavex::gui
