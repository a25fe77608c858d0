// Time zone, Greenwich/local, the conversions, "Now" and the clock.
#include "MainFixture.h"

#include "calendars/DatePr2.h"
#include "main/MainLists.h"

#include <cmath>

using namespace lunavex;
using namespace lunavex::testing;

namespace {
constexpr int kZoneMinus0500 = 14;
constexpr int kZoneMinus1130 = 1;
constexpr int kZonePlus0100 = 26;
constexpr int kZonePlus0530 = 35;
} // namespace

TEST_F(MainFixture, TimeZoneMinutesOfTheChosenEntry)
{
    frmMain& f = Start();
    for (int k = 0; k < 49; ++k) {
        f.cboTimeZone.setListIndex(k);
        EXPECT_EQ(f.TimeZoneMinutes(), (k - 24) * 30) << f.cboTimeZone.text();
    }
    f.cboTimeZone.setListIndex(kZoneMinus1130);
    EXPECT_EQ(f.TimeZoneMinutes(), -690);
    f.cboTimeZone.setListIndex(kZonePlus0530);
    EXPECT_EQ(f.TimeZoneMinutes(), 330);
}

TEST_F(MainFixture, AjdToCjdAndBackWithTheWindowsSettings)
{
    frmMain& f = Start();
    f.optGreenwich.setValue(true);
    EXPECT_DOUBLE_EQ(f.AjdToCjd(2451545.0), 2451545.5);
    EXPECT_NEAR(f.CjdToAjd(f.AjdToCjd(2451545.0)), 2451545.0, 1e-9);
    f.optLocal.setValue(true);
    f.cboTimeZone.setListIndex(kZoneMinus0500);
    EXPECT_NEAR(f.AjdToCjd(2451545.0), 2451545.5 - 300.0 / 1440, 1e-9);
    EXPECT_NEAR(f.CjdToAjd(f.AjdToCjd(2451545.0)), 2451545.0, 1e-9);
    // With Greenwich shown the zone does not enter.
    f.optGreenwich.setValue(true);
    EXPECT_DOUBLE_EQ(f.AjdToCjd(2451545.0), 2451545.5);
}

TEST_F(MainFixture, AjdOfNowReadsTheClockInTheChosenZone)
{
    frmMain& f = Start();
    clock.set({2000, 1, 1, 0, 0, 0});
    EXPECT_DOUBLE_EQ(f.AjdOfNow(), 2451544.5);
    f.cboTimeZone.setListIndex(kZonePlus0100);
    EXPECT_DOUBLE_EQ(f.AjdOfNow(), 2451544.5 - 60.0 / 1440);
    // The same with Greenwich shown: the clock still runs in the chosen zone.
    f.optGreenwich.setValue(true);
    EXPECT_DOUBLE_EQ(f.AjdOfNow(), 2451544.5 - 60.0 / 1440);
    clock.set({-3200, 1, 1, 23, 59, 59});
    f.cboTimeZone.setListIndex(24);
    EXPECT_NEAR(f.AjdOfNow(), CivilToJdn(-3200, 1, 1) + 0.5 - 1.0 / 86400, 1e-6);
}

TEST_F(MainFixture, ZoneChangeMovesTheInstantLocal)
{
    frmMain& f = Start();
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "12:00 (local=GMT)");
    const size_t historyBefore = recorder.historyResults.size();
    f.cboTimeZone.userSelect(kZonePlus0100);
    EXPECT_NEAR(f.dblCurrentAJDate, 2451545.0 - 60.0 / 1440, 1e-9);
    EXPECT_EQ(f.AppliedTimeZoneMinutes, 60);
    EXPECT_EQ(TimeLine(), "12:00 (local)");
    EXPECT_EQ(recorder.historyResults.size(), historyBefore + 1);
    EXPECT_EQ(recorder.logHeadings.back(), "Timezone changed.");
    // Choosing the applied zone again moves nothing but still offers a history entry.
    const double before = f.dblCurrentAJDate;
    f.cboTimeZone.userSelect(kZonePlus0100);
    EXPECT_DOUBLE_EQ(f.dblCurrentAJDate, before);
    EXPECT_EQ(recorder.historyResults.size(), historyBefore + 2);
    // Back to GMT restores the first instant.
    f.cboTimeZone.userSelect(24);
    EXPECT_NEAR(f.dblCurrentAJDate, 2451545.0, 1e-9);
}

TEST_F(MainFixture, ZoneChangeMovesTheInstantGreenwich)
{
    frmMain& f = Start();
    f.optGreenwich.userClick();
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "12:00 (GMT=local)");
    f.cboTimeZone.userSelect(kZonePlus0100);
    EXPECT_NEAR(f.dblCurrentAJDate, 2451545.0 - 60.0 / 1440, 1e-9);
    EXPECT_EQ(TimeLine(), "11:00 (GMT)");
}

TEST_F(MainFixture, ZoneChangeWhileRestoringOrHiddenDoesNothing)
{
    frmMain& f = Start();
    ShowInstant(2451545.0);
    f.RestoringState = true;
    f.cboTimeZone.setListIndex(kZonePlus0100);
    EXPECT_DOUBLE_EQ(f.dblCurrentAJDate, 2451545.0);
    EXPECT_EQ(f.AppliedTimeZoneMinutes, 0);
    f.RestoringState = false;
}

TEST_F(MainFixture, GreenwichAndLocalRedrawWithoutMovingTheInstant)
{
    frmMain& f = Start();
    f.cboTimeZone.userSelect(kZonePlus0100);
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "13:00 (local)");
    f.optGreenwich.userClick();
    EXPECT_DOUBLE_EQ(f.dblCurrentAJDate, 2451545.0);
    EXPECT_EQ(TimeLine(), "12:00 (GMT)");
    EXPECT_EQ(f.optGreenwich.foreColour(), HighlightColourValue);
    EXPECT_EQ(f.optLocal.foreColour(), NormalColourValue);
    f.optLocal.userClick();
    EXPECT_EQ(TimeLine(), "13:00 (local)");
    EXPECT_EQ(f.optLocal.foreColour(), HighlightColourValue);
}

TEST_F(MainFixture, NowAndTheClockTick)
{
    int stopped = 0;
    int stepsDue = 0;
    bool repeating = false;
    LaterParts later = RecordingParts();
    later.isRepeating = [&] { return repeating; };
    later.stopRepeatedMove = [&] {
        ++stopped;
        repeating = false;
    };
    later.markStepDue = [&] { ++stepsDue; };
    frmMain& f = Start(later);
    ASSERT_TRUE(f.ClockRunning);
    const size_t historyAfterStart = recorder.historyResults.size();

    // The clock moves on; every 5 seconds the window follows it, without history entries.
    clock.set({2000, 1, 1, 12, 34, 56});
    scheduler.advance(4999);
    EXPECT_DOUBLE_EQ(f.dblCurrentAJDate, 2451545.0);
    scheduler.advance(1);
    EXPECT_NEAR(f.dblCurrentAJDate, 2451545.0 + (34 * 60 + 56) / 86400.0, 1e-9);
    EXPECT_EQ(TimeLine(), "12:34 (local=GMT)");
    EXPECT_EQ(recorder.historyResults.size(), historyAfterStart);

    // Out of the now mode the tick changes nothing, or marks a step during a run.
    ShowInstant(2451000.25);
    clock.set({2000, 1, 1, 13, 0, 0});
    scheduler.advance(5000);
    EXPECT_DOUBLE_EQ(f.dblCurrentAJDate, 2451000.25);
    EXPECT_EQ(stepsDue, 0);
    repeating = true;
    scheduler.advance(5000);
    EXPECT_EQ(stepsDue, 1);

    // "Now" during a run stops it, empties the boxes and resets the target.
    f.txbDate.setText("2001-12-31 CE");
    f.txbPlusMinus.setText("5");
    f.cboTarget.setListIndex(TargetSameSarosIndex);
    f.SearchMemoryLunation = 12;
    f.cmdSaveState.setEnabled(false);
    f.cmdNow.userClick();
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(f.ClockRunning);
    EXPECT_TRUE(f.picCheck.visible());
    EXPECT_EQ(f.txbDate.text(), "");
    EXPECT_EQ(f.txbPlusMinus.text(), "");
    EXPECT_EQ(f.cboTarget.listIndex(), TargetEclipseIndex);
    EXPECT_EQ(f.SearchMemoryLunation, NoSearchMemory);
    EXPECT_TRUE(f.cmdSaveState.enabled());
    EXPECT_EQ(recorder.logHeadings.back(), "Now");
    EXPECT_NEAR(f.dblCurrentAJDate, 2451545.0 + 1.0 / 24, 1e-9);
    EXPECT_EQ(scheduler.dueAt(f.Clock), scheduler.nowMs() + 5000);
}

TEST_F(MainFixture, NowModeTimeLineForms)
{
    frmMain& f = Start();
    clock.set({2000, 1, 1, 3, 0, 0});
    f.cmdNow.userClick();
    EXPECT_EQ(TimeLine(), "03:00 (local=GMT)");
    f.lblQuorinLWCDate.heading().userClick();
    EXPECT_EQ(TimeLine(), "21:00 (local QLW)");
    f.cboTimeZone.userSelect(kZonePlus0100);
    f.optGreenwich.userClick();
    EXPECT_EQ(TimeLine(), "20:00 (Greenwich QLW)");
    f.lblCommonEraDate.heading().userClick();
    EXPECT_EQ(TimeLine(), "02:00 (GMT)");
}
