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

TEST_F(MainFixture, AjdOfNowIsTheClocksUtcInstant)
{
    frmMain& f = Start();
    clock.set({2000, 1, 1, 0, 0, 0});
    EXPECT_DOUBLE_EQ(AjdOfNow(clock), 2451544.5);
    // A system zone an hour east: the local reading is 01:00, the instant the same.
    clock.setUtc({2000, 1, 1, 0, 0, 0}, 60);
    EXPECT_EQ(clock.now(), (shell::LocalDateTime{2000, 1, 1, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(AjdOfNow(clock), 2451544.5);
    // The zone and scale chosen in the window do not enter.
    f.cboTimeZone.setListIndex(kZonePlus0100);
    f.optGreenwich.setValue(true);
    EXPECT_DOUBLE_EQ(AjdOfNow(clock), 2451544.5);
    clock.setUtc({-3200, 1, 1, 23, 59, 59}, 0);
    EXPECT_NEAR(AjdOfNow(clock), CivilToJdn(-3200, 1, 1) + 0.5 - 1.0 / 86400, 1e-6);
}

// "Now" with the system's zone at +05:45 (Kathmandu), +14:00 (Kiritimati),
// -03:30 (St John's in winter) and GMT (what the system reports for a TZ it
// does not know): the first start picks the list's nearest zone, and the
// instant is the clock's UTC instant in every case; the time line shows it
// in the chosen zone. Choosing GMT + 05:30 and pressing Now shows the same
// instant again, its time line in that zone.
TEST_F(MainFixture, NowIsTheUtcInstantInEverySystemZone)
{
    const shell::LocalDateTime utc{2026, 12, 13, 9, 38, 57};
    const double expected = CivilToJdn(2026, 12, 13) - 0.5 + (9 * 3600 + 38 * 60 + 57) / 86400.0;
    const struct {
        int systemMinutes;
        int zoneIndex;
        const char* timeLine;
    } cases[] = {
        {345, 36, "15:38 (local)"},      // GMT + 06:00, the nearest entry
        {840, 48, "21:38 (local)"},      // GMT + 12:00, the list's last
        {-210, 17, "06:08 (local)"},     // GMT - 03:30
        {0, 24, "09:38 (local=GMT)"},
    };
    for (const auto& c : cases) {
        form.reset();
        session = Session{};
        clock.setUtc(utc, c.systemMinutes);
        frmMain& f = Start();
        EXPECT_EQ(f.cboTimeZone.listIndex(), c.zoneIndex) << c.systemMinutes;
        EXPECT_DOUBLE_EQ(session.instant.jd, expected) << c.systemMinutes;
        EXPECT_EQ(TimeLine(), c.timeLine) << c.systemMinutes;
        EXPECT_EQ(Value(CalCE).substr(0, 13), "2026-12-13 CE") << c.systemMinutes;

        f.cboTimeZone.userSelect(kZonePlus0530);
        EXPECT_DOUBLE_EQ(session.instant.jd, expected) << c.systemMinutes;   // the now mode keeps the clock's
        ShowInstant(2451545.0);
        f.cmdNow.userClick();
        EXPECT_DOUBLE_EQ(session.instant.jd, expected) << c.systemMinutes;
        EXPECT_EQ(TimeLine(), "15:08 (local)") << c.systemMinutes;
        f.optGreenwich.userClick();
        EXPECT_EQ(TimeLine(), "09:38 (GMT)") << c.systemMinutes;
        f.optLocal.userClick();
        EXPECT_TRUE(dialogs.boxes().empty());
    }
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

    // Out of the now mode the tick changes nothing, or makes a step during a run.
    ShowInstant(2451000.25);
    clock.set({2000, 1, 1, 13, 0, 0});
    scheduler.advance(5000);
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451000.25);
    EXPECT_FALSE(session.StepDue);
    f.cboMoveStep.setListIndex(MoveStepDefaultIndex);   // 1 day
    f.chkRepeatedly.setValue(1);
    f.cmdMove.click();
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451001.25);   // the first step at once
    scheduler.advance(f.Clock.interval());
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451002.25);   // the tick's step
    EXPECT_TRUE(session.Repeating);
    EXPECT_FALSE(session.StepDue);                      // asked for that pass only

    // "Now" during a run stops it, empties the boxes and resets the target.
    f.txbDate.setText("2001-12-31 CE");
    f.txbPlusMinus.setText("5");
    f.cboTarget.setListIndex(ListRowOfTarget(SearchTarget::SameSaros));
    session.search.lunation = 12;
    f.cmdSaveState.setEnabled(false);
    f.cmdNow.userClick();
    EXPECT_FALSE(session.Repeating);
    EXPECT_FALSE(session.StepDue);
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_TRUE(f.picCheck.visible());
    EXPECT_EQ(f.txbDate.text(), "");
    EXPECT_EQ(f.txbPlusMinus.text(), "");
    EXPECT_EQ(f.cboTarget.listIndex(), ListRowOfTarget(SearchTarget::Eclipse));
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
    // The clock reads 03:00 UTC: 04:00 in GMT + 01:00, 03:00 at Greenwich.
    f.cboTimeZone.userSelect(kZonePlus0100);
    EXPECT_EQ(TimeLine(), "22:00 (local QLW)");
    f.optGreenwich.userClick();
    EXPECT_EQ(TimeLine(), "21:00 (Greenwich QLW)");
    f.lblCommonEraDate.heading().userClick();
    EXPECT_EQ(TimeLine(), "03:00 (GMT)");
}
