#pragma once
// A headless main window over a fresh session, with a set clock, English
// number settings, fake message boxes, a fake timer scheduler and a fake
// web launcher.
#include "main/frmMain.h"
#include "session/TimeOps.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "tests/support/FakeUi.h"
#include "tests/support/FakeShell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lunavex::testing {

class MainFixture : public ::testing::Test {
protected:
    ui::FakeScheduler scheduler;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2000, 1, 1, 12, 0, 0}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    ui::Application app;
    Session session;
    int restoreCalls = 0;
    std::unique_ptr<frmMain> form;

    void SetUp() override
    {
        app.setScheduler(&scheduler);
        app.setDialogs(&dialogs);
    }

    // The window's services; the restore counts its calls and fails (no
    // saved state).
    MainServices Services()
    {
        MainServices services{&clock, &numbers, &launcher, ""};
        services.restoreSavedState = [this](Session&, const SessionServices&) {
            ++restoreCalls;
            return false;
        };
        return services;
    }

    frmMain& Start(MainServices services)
    {
        form = std::make_unique<frmMain>(app, session, std::move(services));
        form->load();
        return *form;
    }
    frmMain& Start() { return Start(Services()); }

    // Sets the instant as an operation outside the now mode does.
    void ShowInstant(double ajd) { lunavex::ShowInstant(session, form->services(), ajd); }

    // The history list's texts, oldest first.
    std::vector<std::string> HistoryTexts() const
    {
        std::vector<std::string> texts;
        for (const HistoryEntry& e : session.history.entries)
            texts.push_back(e.text);
        return texts;
    }
    // The heading of the last result handed to the log (logging is off, so
    // it is held back).
    std::string LastLogHeading() const { return session.log.strPendingLogHeading; }

    std::string Value(int16_t calendarIndex) { return form->DateLine(calendarIndex).value().caption(); }
    std::string TimeLine() { return form->lblTime.value().caption(); }
};

} // namespace lunavex::testing
