// Start-up in the computer's zone when nothing is restored, and the "Save
// state" and "Reset" buttons of the headless window.
#include "MainFixture.h"

#include "session/SavedState.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

using namespace lunavex;
using namespace lunavex::testing;

TEST_F(MainFixture, FirstStartInTheComputersZoneShowsThePresent)
{
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    const struct { const char* tz; int16_t zone; const char* text; } cases[] = {
        {"IST-5:30", 35, "GMT + 05:30"},
        {"HST10", 4, "GMT - 10:00"},
    };
    for (const auto& c : cases) {
        setenv("TZ", c.tz, 1);
        shell::SystemClock systemClock;
        Session s;
        frmMain f(app, s, MainServices{&systemClock, &numbers, &launcher, ""});
        f.load();
        EXPECT_EQ(s.TimeZoneIndex, c.zone) << c.tz;
        EXPECT_EQ(f.cboTimeZone.text(), c.text);
        EXPECT_EQ(s.AppliedTimeZoneMinutes, TimeZoneMinutes(s));
        // The instant shown is the present one, in universal time.
        const double ajdNow = static_cast<double>(std::time(nullptr)) / 86400.0 + 2440587.5;
        EXPECT_NEAR(s.instant.jd, ajdNow, 2.0 / 1440) << c.tz;
    }
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST_F(MainFixture, SaveStateAndResetButtons)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lunavex-main-state";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    MainServices services = Services();
    services.stateFilePath = (folder / "lunavex.usr").string();
    frmMain& f = Start(std::move(services));
    EXPECT_TRUE(f.cmdSaveState.enabled());
    f.cmdSaveState.userClick();
    EXPECT_FALSE(f.cmdSaveState.enabled());
    EXPECT_TRUE(std::filesystem::exists(folder / "lunavex.usr"));
    EXPECT_TRUE(dialogs.boxes().empty());
    // A failing save says so and leaves the button usable.
    std::filesystem::remove_all(folder);
    f.cboTimeZone.userSelect(30);
    f.cmdSaveState.userClick();
    ASSERT_NE(dialogs.last(), nullptr);
    EXPECT_EQ(dialogs.last()->title, "Save state");
    EXPECT_TRUE(f.cmdSaveState.enabled());
    // Reset answered No: the choices go back, the zone stays as it is, and
    // "Now" shows the clock's UTC instant.
    f.optGreenwich.userClick();
    f.optMoveDirection[1].userClick();
    dialogs.queueAnswer(ui::MsgBoxAnswer::No);
    f.cmdReset.userClick();
    EXPECT_TRUE(f.optLocal.value());
    EXPECT_TRUE(f.optMoveDirection[0].value());
    EXPECT_EQ(f.cboTimeZone.listIndex(), 30);
    EXPECT_EQ(f.optLocal.foreColour(), HighlightColourValue);
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.0);   // the clock: 2000-01-01 12:00 UTC
}
