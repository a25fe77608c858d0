// Time zone, Greenwich/local, the conversions, "Now" and the clock.
#include "MainFixture.h"

#include "calendars/DatePr2.h"
#include "session/MainLists.h"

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
        EXPECT_EQ(TimeZoneMinutes(session), (k - 24) * 30) << f.cboTimeZone.text();
    }
    f.cboTimeZone.setListIndex(kZoneMinus1130);
    EXPECT_EQ(TimeZoneMinutes(session), -690);
    f.cboTimeZone.setListIndex(kZonePlus0530);
    EXPECT_EQ(TimeZoneMinutes(session), 330);
}

TEST_F(MainFixture, AjdToCjdAndBackWithTheWindowsSettings)
{
    frmMain& f = Start();
    f.optGreenwich.setValue(true);
    EXPECT_DOUBLE_EQ(AjdToCjd(session, 2451545.0), 2451545.5);
    EXPECT_NEAR(CjdToAjd(session, AjdToCjd(session, 2451545.0)), 2451545.0, 1e-9);
    f.optLocal.setValue(true);
    f.cboTimeZone.setListIndex(kZoneMinus0500);
    EXPECT_NEAR(AjdToCjd(session, 2451545.0), 2451545.5 - 300.0 / 1440, 1e-9);
    EXPECT_NEAR(CjdToAjd(session, AjdToCjd(session, 2451545.0)), 2451545.0, 1e-9);
    // With Greenwich shown the zone does not enter.
    f.optGreenwich.setValue(true);
    EXPECT_DOUBLE_EQ(AjdToCjd(session, 2451545.0), 2451545.5);
}

TEST_F(MainFixture, AjdOfNowReadsTheClockInTheChosenZone)
{
    frmMain& f = Start();
    clock.set({2000, 1, 1, 0, 0, 0});
    EXPECT_DOUBLE_EQ(AjdOfNow(session, clock), 2451544.5);
    f.cboTimeZone.setListIndex(kZonePlus0100);
    EXPECT_DOUBLE_EQ(AjdOfNow(session, clock), 2451544.5 - 60.0 / 1440);
    // The same with Greenwich shown: the clock still runs in the chosen zone.
    f.optGreenwich.setValue(true);
    EXPECT_DOUBLE_EQ(AjdOfNow(session, clock), 2451544.5 - 60.0 / 1440);
    clock.set({-3200, 1, 1, 23, 59, 59});
    f.cboTimeZone.setListIndex(24);
    EXPECT_NEAR(AjdOfNow(session, clock), CivilToJdn(-3200, 1, 1) + 0.5 - 1.0 / 86400, 1e-6);
}

TEST_F(MainFixture, ZoneChangeMovesTheInstantLocal)
{
    frmMain& f = Start();
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "12:00 (local=GMT)");
    const size_t historyBefore = HistoryTexts().size();
    f.cboTimeZone.userSelect(kZonePlus0100);
    EXPECT_NEAR(session.instant.jd, 2451545.0 - 60.0 / 1440, 1e-9);
    EXPECT_EQ(session.AppliedTimeZoneMinutes, 60);
    EXPECT_EQ(TimeLine(), "12:00 (local)");
    EXPECT_EQ(HistoryTexts().size(), historyBefore + 1);
    EXPECT_EQ(HistoryTexts().back(), "2000-01-01 CE 12:00 (local = GMT+01:00)");
    EXPECT_EQ(LastLogHeading(), "Timezone changed.");
    // Choosing the applied zone again moves nothing; the history is offered
    // the same entry again and keeps one.
    const double before = session.instant.jd;
    f.cboTimeZone.userSelect(kZonePlus0100);
    EXPECT_DOUBLE_EQ(session.instant.jd, before);
    EXPECT_EQ(HistoryTexts().size(), historyBefore + 1);
    // Back to GMT restores the first instant.
    f.cboTimeZone.userSelect(24);
    EXPECT_NEAR(session.instant.jd, 2451545.0, 1e-9);
}

TEST_F(MainFixture, ZoneChangeMovesTheInstantGreenwich)
{
    frmMain& f = Start();
    f.optGreenwich.userClick();
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "12:00 (GMT=local)");
    f.cboTimeZone.userSelect(kZonePlus0100);
    EXPECT_NEAR(session.instant.jd, 2451545.0 - 60.0 / 1440, 1e-9);
    EXPECT_EQ(TimeLine(), "11:00 (GMT)");
}

TEST_F(MainFixture, ZoneChangeWhileRestoringOrHiddenDoesNothing)
{
    frmMain& f = Start();
    ShowInstant(2451545.0);
    session.RestoringState = true;
    f.cboTimeZone.setListIndex(kZonePlus0100);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.0);
    EXPECT_EQ(session.AppliedTimeZoneMinutes, 0);
    session.RestoringState = false;
}

TEST_F(MainFixture, GreenwichAndLocalRedrawWithoutMovingTheInstant)
{
    frmMain& f = Start();
    f.cboTimeZone.userSelect(kZonePlus0100);
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "13:00 (local)");
    f.optGreenwich.userClick();
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.0);
    EXPECT_EQ(TimeLine(), "12:00 (GMT)");
    EXPECT_EQ(f.optGreenwich.foreColour(), HighlightColourValue);
    EXPECT_EQ(f.optLocal.foreColour(), NormalColourValue);
    f.optLocal.userClick();
    EXPECT_EQ(TimeLine(), "13:00 (local)");
    EXPECT_EQ(f.optLocal.foreColour(), HighlightColourValue);
}

TEST_F(MainFixture, NowAndTheClockTick)
{
    frmMain& f = Start();
    ASSERT_TRUE(session.ClockRunning);
    const size_t historyAfterStart = HistoryTexts().size();

    // The clock moves on; every 5 seconds the window follows it, without history entries.
    clock.set({2000, 1, 1, 12, 34, 56});
    scheduler.advance(4999);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.0);
    scheduler.advance(1);
    EXPECT_NEAR(session.instant.jd, 2451545.0 + (34 * 60 + 56) / 86400.0, 1e-9);
    EXPECT_EQ(TimeLine(), "12:34 (local=GMT)");
    EXPECT_EQ(HistoryTexts().size(), historyAfterStart);

    // Out of the now mode the tick changes nothing, or marks a step during a run.
    ShowInstant(2451000.25);
    clock.set({2000, 1, 1, 13, 0, 0});
    scheduler.advance(5000);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451000.25);
    EXPECT_FALSE(session.StepDue);
    session.Repeating = true;
    f.StartClock(ClockPeriodSecondsValue);
    scheduler.advance(5000);
    EXPECT_TRUE(session.StepDue);

    // "Now" during a run stops it, empties the boxes and resets the target.
    f.txbDate.setText("2001-12-31 CE");
    f.txbPlusMinus.setText("5");
    f.cboTarget.setListIndex(TargetSameSarosIndex);
    session.search.lunation = 12;
    f.cmdSaveState.setEnabled(false);
    f.cmdNow.userClick();
    EXPECT_FALSE(session.Repeating);
    EXPECT_FALSE(session.StepDue);
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_TRUE(f.picCheck.visible());
    EXPECT_EQ(f.txbDate.text(), "");
    EXPECT_EQ(f.txbPlusMinus.text(), "");
    EXPECT_EQ(f.cboTarget.listIndex(), TargetEclipseIndex);
    EXPECT_EQ(session.search.lunation, NoSearchMemory);
    EXPECT_TRUE(f.cmdSaveState.enabled());
    EXPECT_EQ(LastLogHeading(), "Now");
    EXPECT_NEAR(session.instant.jd, 2451545.0 + 1.0 / 24, 1e-9);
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
