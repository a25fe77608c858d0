#pragma once
// A session with the search's services and a view that records what the
// search shows (the eclipse report, the entry box, "Searching ...") and
// draws nothing, for the search tests of this folder.
#include "session/Search.h"
#include "session/TimeOps.h"

#include "platform/shell/NumberSettings.h"
#include "tests/session/RecordingSessionView.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lunavex::testing {

// The kinds of eclipse a search can look for.
inline constexpr SearchTarget kEclipseKinds[] = {
    SearchTarget::Eclipse,           SearchTarget::LunarEclipse,      SearchTarget::TotalLunarEclipse,
    SearchTarget::UmbralLunarEclipse, SearchTarget::SolarEclipse,     SearchTarget::TotalSolarEclipse,
    SearchTarget::AnnularSolarEclipse,
};

class SearchView : public QuietSessionView {
public:
    std::string eclipseReport;
    std::string entry;
    std::vector<bool> searching;     // every ShowSearching call
    bool nowMode = false;
    int focusCalls = 0;

    void ShowEntry(const Session& s) override { entry = s.EntryText; }
    void ShowEclipseReport(const std::string& text) override { eclipseReport = text; }
    void ShowNowMode(bool on) override { nowMode = on; }
    void OperationDone() override { ++focusCalls; }
    void ShowSearching(bool on) override { searching.push_back(on); }
};

class SearchTimer : public ClockTimer {
public:
    bool running = false;
    void StartClock(int) override { running = true; }
    void StopClock() override { running = false; }
};

class SearchFixture : public ::testing::Test {
protected:
    SearchView view;
    SearchTimer timer;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2000, 1, 1, 12, 0, 0}};
    shell::FixedNumberSettings numbers;
    Session session;
    SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, &timer};

    void SetUp() override
    {
        session.TimeZoneIndex = TimeZoneGmtIndex;
        session.Greenwich = true;
    }

    // The instant shown as an operation outside the now mode leaves it.
    void At(double ajd)
    {
        ShowInstant(session, services, ajd);
        session.EntryText.clear();
    }

    SearchResult Run(TargetChoice target, bool previous)
    {
        session.Target = target;
        session.SearchPrevious = previous;
        return Search(session, services);
    }
};

} // namespace lunavex::testing
