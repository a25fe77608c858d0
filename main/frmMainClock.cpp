// frmMain: the time scale (time zone, Greenwich or local), the conversions
// between the instant and the chronological Julian date, and the now mode
// driven by "Now" and the 5-second clock.
#include "main/frmMain.h"

#include "calendars/DatePr2.h"
#include "main/MainLists.h"
#include "main/TimeScale.h"

namespace lunavex {

int16_t frmMain::TimeZoneMinutes() const
{
    return TimeZoneMinutesOfEntry(cboTimeZone.text());
}

double frmMain::AjdToCjd(double ajd) const
{
    return AjdToCjdWith(ajd, GreenwichShown(), TimeZoneMinutes());
}

double frmMain::CjdToAjd(double cjd) const
{
    return CjdToAjdWith(cjd, GreenwichShown(), TimeZoneMinutes());
}

double frmMain::AjdOfNow() const
{
    // The computer clock is taken to run in the zone chosen in the list,
    // whichever time scale is shown.
    const ClockReading now = ReadClock();
    const int32_t jdn = TodayJdn(now.year, now.month, now.day);
    return AjdOfClockReading(jdn, now.hour, now.minute, now.second, TimeZoneMinutes());
}

std::string frmMain::ShowNow()
{
    lblActualEclipseData.setCaption("");
    ShowTimeLine();
    dblCurrentAJDate = AjdOfNow();
    std::string result = ShowDates();
    if (later_.displayMoonData)
        later_.displayMoonData(NavyColour);
    ShowDeltaT();
    return result;
}

void frmMain::optGreenwich_Click()
{
    PaintOptionPair(optGreenwich, optLocal);
    if (visible() && !RestoringFromHistory) {
        ShowTimeLine();
        ShowDates();
        SetTheFocus();
    }
}

void frmMain::optLocal_Click()
{
    PaintOptionPair(optLocal, optGreenwich);
    if (visible() && !RestoringFromHistory) {
        ShowTimeLine();
        ShowDates();
        SetTheFocus();
    }
}

void frmMain::cboTimeZone_Click()
{
    if (!visible() || RestoringState)
        return;
    lblActualEclipseData.setCaption("");
    const int16_t z = TimeZoneMinutes();
    if (z != AppliedTimeZoneMinutes) {
        // The local reading stays, the instant moves: a time typed for the
        // wrong zone is corrected by choosing the right zone afterwards.
        dblCurrentAJDate += (AppliedTimeZoneMinutes - z) / 1440.0;   // |difference| <= 1440 minutes
        AppliedTimeZoneMinutes = z;
    }
    const std::string result = RefreshDisplay();
    if (!RestoringFromHistory && later_.addHistoryEntry) {
        const std::string history = later_.addHistoryEntry(result, 0);
        if (!history.empty() && later_.addLogEntry)
            later_.addLogEntry(history, "Timezone changed.", "");
    }
    SetTheFocus();
}

void frmMain::cmdNow_Click()
{
    txbDate.setText("");
    txbPlusMinus.setText("");
    SearchMemoryLunation = NoSearchMemory;
    if (later_.isRepeating && later_.isRepeating() && later_.stopRepeatedMove)
        later_.stopRepeatedMove();
    ClockRunning = true;
    picCheck.setVisible(true);

    const std::string result = ShowNow();
    if (later_.addHistoryEntry) {
        const std::string history = later_.addHistoryEntry(result, 0);
        if (!history.empty() && later_.addLogEntry)
            later_.addLogEntry(history, "Now", "");
    }

    Clock.setInterval(ClockPeriodSeconds * 1000);
    Clock.setEnabled(true);
    if (cboTarget.listIndex() == TargetSameSarosIndex)
        cboTarget.setListIndex(TargetEclipseIndex);   // no eclipse is shown any more
    EnableSaveState();
    SetTheFocus();
}

void frmMain::Clock_Timer()
{
    if (ClockRunning) {
        ShowNow();
    } else if (later_.isRepeating && later_.isRepeating()) {
        if (later_.markStepDue)
            later_.markStepDue();
    }
}

void frmMain::StopNowMode()
{
    ClockRunning = false;
    picCheck.setVisible(false);
}

} // namespace lunavex
