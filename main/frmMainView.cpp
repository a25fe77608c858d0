// frmMain: the display the operations redraw (SessionView), the clock timer
// they start and stop, the display panel's own clicks, and the handlers of
// the time group, each handing the user's choice to its operation.
#include "main/frmMain.h"

#include "main/MoonDisplay.h"
#include "platform/shell/NumberSettings.h"
#include "session/Redraw.h"
#include "session/SavedState.h"
#include "session/TimeLineClick.h"
#include "session/TimeOps.h"

namespace lunavex {

// ---- SessionView ----------------------------------------------------------

void frmMain::ShowTimeLine(const std::string& text)
{
    // Replaces the time line's text whole; the caller builds it, suffix included.
    lblTime.value().setCaption(text);
}

void frmMain::ShowDates(const Session& s)
{
    // Each line gets its long form as the caption; lines for which IsJulianNumberCalendar holds
    // keep whatever tooltip they already have.
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        const DateLineTexts& texts = s.shown.lines[static_cast<size_t>(i)];
        ui::Label& value = DateLine(i).value();
        value.setCaption(texts.longText);
        if (!IsJulianNumberCalendar(i))
            value.setToolTip(texts.tooltip);
    }
}

void frmMain::ShowEntry(const Session& s)
{
    // An unchanged text keeps the caret where the user left it.
    if (txbDate.text() != s.EntryText)
        txbDate.setText(s.EntryText);
    // The same rule for the plus/minus field: it is written only when its text differs from the
    // session's.
    if (txbPlusMinus.text() != s.PlusMinusText)
        txbPlusMinus.setText(s.PlusMinusText);
}

void frmMain::ShowMoonData(const Session& s)
{
    // The drawing gets the form's phase and age labels and moon picture, plus the picture folder
    // and the drawing limits; moonShown, when set, is told after the drawing is done.
    MoonDataContext ctx{lblPhaseOfMoon, lblAgeOfMoon, picMoon};
    ctx.strPicPath = strPicPath;
    ctx.intMaxX = intMaxX;
    ctx.intMaxY = intMaxY;
    DrawMoonState(ctx, s.shown.moon, NavyColour);
    if (moonShown) moonShown();
}

void frmMain::ShowDeltaT(const std::string& text)
{
    lblDeltaT.value().setCaption(text);
}

void frmMain::ShowSky(const Session& s)
{
    sky.Show(s.shown.sky);
}

void frmMain::ShowEclipseReport(const std::string& text)
{
    lblActualEclipseData.setCaption(text);
    // Listeners of moonShown hear of the eclipse report too, once its text is on the label.
    if (moonShown) moonShown();
}

void frmMain::ShowNowMode(bool on)
{
    picCheck.setVisible(on);
}

void frmMain::ShowHistory(const Session& s)
{
    const History& h = s.history;
    // The flag stays set while the list is cleared, refilled and given its index, so handlers that
    // check it only record into the session and start no operation.
    showingChoices_ = true;
    cboHistory.clear();
    for (const HistoryEntry& entry : h.entries) {
        cboHistory.addItem(entry.text);
        // Each row carries its entry's eclipse type as item data, set on the row just added.
        cboHistory.setItemData(cboHistory.newIndex(), entry.eclipseType);
    }
    // The remembered row is chosen only when it exists in the rebuilt list; -1, or an index at or
    // past the count, leaves the list as clear left it.
    if (h.LastHistoryIndex >= 0 && h.LastHistoryIndex < cboHistory.listCount())
        cboHistory.setListIndex(h.LastHistoryIndex);
    showingChoices_ = false;
    cmdViewLog.setEnabled(!s.log.text.empty());
}

void frmMain::ShowLog(const Session& s)
{
    // "Log this result" is usable while a result is held back.
    cmdLogThisResult.setEnabled(s.log.LogThisResultEnabled);
    cmdViewLog.setEnabled(!s.log.text.empty());
    logWindow_.ShowLogText();
}

void frmMain::ShowChoices(const Session& s)
{
    // Every setListIndex or setValue below can fire its control's click; with the flag set,
    // optGreenwich_Click, optLocal_Click, cboTimeZone_Click and cboRefreshPeriod_Click write the
    // value into the session instead of calling their operation.
    showingChoices_ = true;
    cboTimeZone.setListIndex(s.TimeZoneIndex);
    (s.Greenwich ? optGreenwich : optLocal).setValue(true);
    cboMoveStep.setListIndex(s.MoveStepIndex);
    // Element 1 of the direction pair is "back", element 0 is "forward".
    optMoveDirection[s.MoveBack ? 1 : 0].setValue(true);
    chkRepeatedly.setValue(s.Repeatedly ? 1 : 0);
    cboRefreshPeriod.setListIndex(s.RefreshPeriodIndex);
    cboTarget.setListIndex(ListRowOfTarget(s.Target));
    (s.SearchPrevious ? optPrevious : optNext).setValue(true);
    (s.Minus ? optMinus : optPlus).setValue(true);
    cboMonthCalendar.setListIndex(s.MonthCalendarIndex);
    chkLog.setValue(s.blnLogResults ? 1 : 0);
    logPreferencesWindow_.ShowPreferences();
    // The flag is cleared before the highlight, which reads the entry calendar that was just set.
    showingChoices_ = false;
    HighlightEntryCalendar();
}

void frmMain::EnableSaveState()
{
    cmdSaveState.setEnabled(true);
}

void frmMain::DisableSaveState()
{
    cmdSaveState.setEnabled(false);
}

void frmMain::OperationDone()
{
    SetTheFocus();
}

void frmMain::SetTheFocus()
{
    // The date box gets the focus only when the window is shown and the convert group is usable; a
    // repeated move disables that group. The time line is redrawn either way.
    if (visible() && fraConvert.enabled())
        FocusDateEntry();
    RedrawTimeLine(session_, sessionServices_);
}

// ---- ClockTimer -----------------------------------------------------------

void frmMain::StartClock(int periodSeconds)
{
    // The period comes in seconds and the timer takes milliseconds: 60 becomes 60000.
    Clock.setInterval(periodSeconds * 1000);
    Clock.setEnabled(true);
}

void frmMain::StopClock()
{
    Clock.setEnabled(false);
}

// ---- the display panel's own controls -------------------------------------

const DateLineTexts& frmMain::ShownDateLine(int16_t calendarIndex) const
{
    // Callers always get a reference; an index out of range yields this empty set of texts.
    static const DateLineTexts none;
    if (calendarIndex < 0 || calendarIndex >= CalendarCountValue)
        return none;
    return session_.shown.lines[static_cast<size_t>(calendarIndex)];
}

void frmMain::BlankDisplay()
{
    for (ui::Label* heading : {&lblPhaseOfMoon.heading(), &lblAgeOfMoon.heading(), &lblTime.heading(),
                               &lblDeltaT.heading(), &lblTimeSystem, &lblTimeZone, &lblDays})
        heading->setForeColour(NormalColour);
    // The session's shown state is reset first, so ShownDateLine and later clicks read empty lines
    // rather than stale ones.
    session_.shown = DisplayState{};
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        DateLine(i).value().setCaption("");
        DateLine(i).value().setToolTip("");
    }
    for (ui::LabelArray* line : {&lblPhaseOfMoon, &lblAgeOfMoon, &lblTime, &lblDeltaT})
        line->value().setCaption("");
    picMoon.clearPicture();
}

void frmMain::HighlightEntryCalendar()
{
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        // A heading is highlighted when its tag maps to the entry calendar; every other heading is
        // reset to the normal colour.
        const bool entry = CalendarIndexOfTag(CalendarTags[static_cast<size_t>(i)]) == session_.EntryCalendarIndex;
        DateLine(i).heading().setForeColour(entry ? HighlightColour : NormalColour);
    }
}

void frmMain::DateLine_Click(int16_t calendarIndex, int element)
{
    if (calendarIndex < 0 || calendarIndex >= CalendarCountValue)
        return;
    session_.EntryCalendarIndex = calendarIndex;
    // Element 1 is the value label: it copies that line's entry text into the box. A click on the
    // heading only picks the entry calendar.
    if (element == 1) {
        session_.EntryText = EntryTextOfDateLine(session_, calendarIndex);
        txbDate.setText(session_.EntryText);
    }
    HighlightEntryCalendar();
    SetTheFocus();
}

void frmMain::lblTime_Click(int /*element*/)
{
    // A Julian date takes no time; the caret goes after the text either way.
    const std::string entry = EntryAfterTimeLineClick(session_, session_.EntryText);
    // The box is rewritten only when the click changed the entry, so an unchanged entry keeps its
    // text untouched.
    if (entry != session_.EntryText) {
        session_.EntryText = entry;
        txbDate.setText(session_.EntryText);
    }
    if (visible())
        FocusDateEntry();
}

// ---- the time group -------------------------------------------------------

void frmMain::optGreenwich_Click()
{
    PaintOptionPair(optGreenwich, optLocal);
    // While choices are being shown, or the window is hidden, the choice is only stored; otherwise
    // ChangeTimeScale applies it and redraws.
    if (showingChoices_ || !visible())
        session_.Greenwich = true;
    else
        ChangeTimeScale(session_, sessionServices_, true);
}

void frmMain::optLocal_Click()
{
    PaintOptionPair(optLocal, optGreenwich);
    if (showingChoices_ || !visible())
        session_.Greenwich = false;
    else
        ChangeTimeScale(session_, sessionServices_, false);
}

void frmMain::cboTimeZone_Click()
{
    const auto k = static_cast<int16_t>(cboTimeZone.listIndex());
    // Same rule as the option pair: store while showing choices or hidden, otherwise hand the
    // index to ChangeTimeZone.
    if (showingChoices_ || !visible())
        session_.TimeZoneIndex = k;
    else
        ChangeTimeZone(session_, sessionServices_, k);
}

void frmMain::cmdNow_Click()
{
    Now(session_, sessionServices_);
}

void frmMain::Clock_Timer()
{
    ClockTick(session_, sessionServices_);
}

// ---- saved state ----------------------------------------------------------

void frmMain::cmdSaveState_Click()
{
    // The state file path and any problem found with it are passed through to SaveState.
    SaveState(session_, sessionServices_, services_.stateFilePath, services_.stateFilePathProblem);
}

void frmMain::cmdReset_Click()
{
    ResetState(session_, sessionServices_);
}

} // namespace lunavex
