#pragma once
// The setup the benchmarks of the window share: the headless main window
// loaded at a fake clock's instant, with fake message boxes and timers. (A
// view that draws nothing, for an operation measured over the session
// alone: tests/session/RecordingSessionView.h, QuietSessionView.)
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "session/Session.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <memory>
#include <string>
#include <utility>

namespace lunavex::bench {

// Which timers the window runs on: the toolkit's idle ones (never fire) or
// the fake scheduler, advanced by hand.
enum class BenchTimers { Idle, Fake };

// The main window without a screen, made and loaded at `now` with the
// pictures of `assetsFolder` ("" for none); message boxes go to `dialogs`.
struct BenchWindow {
    ui::FakeScheduler scheduler;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock;
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    ui::Application app;
    Session session;
    std::unique_ptr<frmMain> form;

    explicit BenchWindow(std::string assetsFolder, shell::LocalDateTime now = {2026, 12, 12, 18, 30, 15},
                         BenchTimers timers = BenchTimers::Idle)
        : clock(now)
    {
        if (timers == BenchTimers::Fake)
            app.setScheduler(&scheduler);
        app.setDialogs(&dialogs);
        form = std::make_unique<frmMain>(app, session, MainServices{&clock, &numbers, &launcher, std::move(assetsFolder)});
        form->load();
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
};

} // namespace lunavex::bench
