// frmMain: "Display lunation with" opens the lunation calendar window at the
// lunation of the current instant in the calendar chosen in the list beside
// it; choosing in that list moves the focus to the button.
#include "main/frmMain.h"

#include "astro/MoonGateway.h"
#include "lunation/LunationPage.h"

namespace lunavex {

void frmMain::ConnectLunationHandlers()
{
    cboMonthCalendar.onClick = [this] { cboMonthCalendar_Click(); };
    cmdDisplayCalendar.onClick = [this] { cmdDisplayCalendar_Click(); };
}

void frmMain::cboMonthCalendar_Click()
{
    session_.MonthCalendarIndex = static_cast<int16_t>(cboMonthCalendar.listIndex());
    if (session_.blnStartUpCompleted)
        cmdDisplayCalendar.setFocus();
}

void frmMain::cmdDisplayCalendar_Click()
{
    // The main window goes to the top left (its frame's corner, so the title
    // bar stays on the screen) and the page opens level with it at the
    // screen's right edge. A second click finds it there and moves nothing.
    move(0, 400);
    frmCalendar& calendar = calendarWindow_;
    const int32_t n = LunationOf(session_.instant);
    calendar.lngLunationNumber = n;
    calendar.lngJDN1stOfMonth = FirstDayOfLunation(n, session_.MonthCalendarIndex, calendar.TimeScale());
    calendar.strPicPath = strPicPath;
    calendar.blnPlaceWindow = true;
    if (!calendar.blnFormLoaded) {
        // The waiting window over the move group while the pictures load.
        loadingWindow_.move(left() + fraMove.left(), top() + fraMove.top());
        loadingWindow_.show(ui::ShowMode::Modeless);
        loadingWindow_.refresh();
    }
    if (calendar.windowState() == ui::WindowState::Minimized)
        calendar.setWindowState(ui::WindowState::Normal);
    calendar.show(ui::ShowMode::Modeless);
}

} // namespace lunavex
