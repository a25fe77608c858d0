#pragma once
// A headless main window with a set clock, English number settings, fake
// message boxes, a fake timer scheduler and a fake web launcher.
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lunavex::testing {

// Records what the window passes to the history and log hooks.
struct Recorder {
    std::vector<std::string> historyResults;
    std::vector<std::string> logHeadings;
    int restoreCalls = 0;
};

class MainFixture : public ::testing::Test {
protected:
    ui::FakeScheduler scheduler;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2000, 1, 1, 12, 0, 0}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    ui::Application app;
    Recorder recorder;
    std::unique_ptr<frmMain> form;

    void SetUp() override
    {
        app.setScheduler(&scheduler);
        app.setDialogs(&dialogs);
    }

    // History and log hooks that record; restore fails (no saved state).
    LaterParts RecordingParts()
    {
        LaterParts later;
        later.addHistoryEntry = [this](const std::string& result, int16_t) {
            recorder.historyResults.push_back(result);
            return "history: " + result;
        };
        later.addLogEntry = [this](const std::string&, const std::string& heading, const std::string&) {
            recorder.logHeadings.push_back(heading);
        };
        later.restoreSavedState = [this] {
            ++recorder.restoreCalls;
            return false;
        };
        return later;
    }

    frmMain& Start(LaterParts later)
    {
        form = std::make_unique<frmMain>(app, MainServices{&clock, &numbers, &launcher, ""}, std::move(later));
        form->load();
        return *form;
    }
    frmMain& Start() { return Start(RecordingParts()); }

    // Sets the instant as an operation outside the now mode does.
    void ShowInstant(double ajd)
    {
        form->StopNowMode();
        form->dblCurrentAJDate = ajd;
        form->RefreshDisplay();
    }

    std::string Value(int16_t calendarIndex) { return form->DateLine(calendarIndex).value().caption(); }
    std::string TimeLine() { return form->lblTime.value().caption(); }
};

} // namespace lunavex::testing
