// The main window laid out in pixels (converted to the model's twips by the
// binder): the display panel with its date and Moon lines on the left, the
// time scale and the date entry under it; the Moon picture with the eclipse
// report beside it, moving, searching and the history and log buttons on the
// right; the two web links across the bottom.
#include "gui/frmMainLayout.h"

#include "gui/BusyCursor.h"
#include "gui/FormBinder.h"
#include "gui/FormWindow.h"
#include "main/frmMain.h"

namespace lunavex::gui {

namespace {

// Window size in pixels; fits a 1280 x 800 screen with its title bar and panel.
constexpr int kWidth = 1240;
constexpr int kHeight = 644;
constexpr int kLineHeight = 25;    // one display line
constexpr int kRowHeight = 28;     // buttons, lists and boxes

} // namespace

void LayoutMainWindow(FormWindow& window, frmMain& f)
{
    const int twips = f.app().twipsPerPixel();
    f.move(f.left(), f.top(), kWidth * twips, kHeight * twips);

    // Frame titles: the groups read as what they are for.
    f.fraDates.setCaption("Date and Moon");
    f.fraTime.setCaption("Time");
    f.fraConvert.setCaption("Convert");
    f.fraMove.setCaption("Move");
    f.fraStopPauseResume.setCaption("Repeated move");
    f.fraSearch.setCaption("Search");
    f.fraHistory.setCaption("History and log");

    // The date and Moon values are what the window is for: a size larger.
    for (int16_t i = 0; i < 9; ++i)
        f.DateLine(i).value().setFontSize(10.5);
    for (ui::LabelArray* line : {&f.lblPhaseOfMoon, &f.lblAgeOfMoon, &f.lblTime, &f.lblDeltaT})
        line->value().setFontSize(10.5);

    FormBinder b(window);
    b.setUnits(FormBinder::Units::Pixels);

    // ---- left column ----
    b.frame(f.fraDates, {10, 8, 720, 360});
    constexpr int headingLeft = 12, headingWidth = 200, valueLeft = 216, valueWidth = 494;
    int y = 24;
    for (int16_t i = 0; i < 9; ++i, y += kLineHeight)
        b.labels(f.DateLine(i), {headingLeft, y, headingWidth, kLineHeight}, {valueLeft, y, valueWidth, kLineHeight});
    y += 6;
    b.labels(f.lblPhaseOfMoon, {headingLeft, y, headingWidth, kLineHeight}, {valueLeft, y, valueWidth, kLineHeight});
    y += kLineHeight;
    b.labels(f.lblAgeOfMoon, {headingLeft, y, headingWidth, kLineHeight}, {valueLeft, y, valueWidth, kLineHeight});
    y += kLineHeight + 8;
    b.button(f.cmdNow, {valueLeft, y, 90, kRowHeight});
    b.picture(f.picCheck, {valueLeft + 100, y + 6, 16, 16});

    b.frame(f.fraTime, {10, 374, 720, 118});
    b.label(f.lblTimeSystem, {12, 26, 150, kRowHeight});
    b.combo(f.cboTimeZone, {166, 26, 130, kRowHeight});
    b.label(f.lblTimeZone, {330, 26, 90, kRowHeight});
    b.option(f.optLocal, {420, 26, 80, kRowHeight});
    b.option(f.optGreenwich, {500, 26, 110, kRowHeight});
    b.labels(f.lblTime, {headingLeft, 60, 150, kLineHeight}, {166, 60, 540, kLineHeight});
    b.labels(f.lblDeltaT, {headingLeft, 86, 150, kLineHeight}, {166, 86, 540, kLineHeight});

    b.frame(f.fraConvert, {10, 498, 720, 100});
    b.label(f.lblEnterDateTime, {12, 26, 120, kRowHeight});
    b.text(f.txbDate, {134, 26, 360, kRowHeight});
    b.button(f.cmdClearDate, {504, 26, 80, kRowHeight});
    b.button(f.cmdCompute, {594, 26, 110, kRowHeight});
    b.option(f.optPlus, {134, 62, 60, kRowHeight});
    b.option(f.optMinus, {196, 62, 70, kRowHeight});
    b.text(f.txbPlusMinus, {270, 62, 90, kRowHeight});
    b.label(f.lblDays, {366, 62, 50, kRowHeight});
    b.button(f.cmdReset, {594, 62, 110, kRowHeight});

    // ---- right column ----
    constexpr int right = 742, rightWidth = 488;
    b.picture(f.picMoon, {right + 4, 14, 90, 90});
    // The eclipse report beside the Moon: six lines of up to 50 characters.
    b.label(f.lblActualEclipseData, {right + 104, 8, rightWidth - 104, 104});

    b.frame(f.fraMove, {right, 112, rightWidth, 112});
    b.frame(f.fraMoveStep, {10, 22, 180, 50});
    b.combo(f.cboMoveStep, {8, 14, 164, kRowHeight});
    b.frame(f.fraMoveDirection, {198, 22, 160, 50});
    b.option(f.optMoveDirection[0], {8, 16, 80, kRowHeight});
    b.option(f.optMoveDirection[1], {90, 16, 64, kRowHeight});
    b.button(f.cmdMove, {368, 26, 108, kRowHeight});
    b.check(f.chkRepeatedly, {368, 74, 110, kRowHeight});

    b.frame(f.fraStopPauseResume, {right, 230, rightWidth, 64});
    b.button(f.cmdStop, {10, 26, 70, kRowHeight});
    b.button(f.cmdPauseResume, {86, 26, 80, kRowHeight});
    b.label(f.lblRefreshPeriod, {176, 26, 200, kRowHeight});
    b.combo(f.cboRefreshPeriod, {380, 26, 96, kRowHeight});

    b.frame(f.fraSearch, {right, 300, rightWidth, 100});
    b.combo(f.cboTarget, {10, 26, 250, kRowHeight});
    b.option(f.optPrevious, {270, 26, 90, kRowHeight});
    b.option(f.optNext, {364, 26, 60, kRowHeight});
    b.button(f.cmdSearch, {10, 62, 120, kRowHeight});
    // On the window itself, beside "Search for".
    b.label(f.lblSearching, {right + 140, 300 + 62, 200, kRowHeight});
    ShowBusyCursorWhileVisible(window, f.lblSearching);   // the wait cursor while searching

    // Start-up moves this button to the search frame's left edge.
    b.button(f.cmdDisplayCalendar, {right, 408, 170, kRowHeight});
    b.combo(f.cboMonthCalendar, {right + 180, 408, 250, kRowHeight});

    b.frame(f.fraHistory, {right, 444, rightWidth, 154});
    b.combo(f.cboHistory, {10, 26, 466, kRowHeight});
    b.button(f.cmdLogPreferences, {10, 62, 150, kRowHeight});
    b.button(f.cmdLogThisResult, {168, 62, 130, kRowHeight});
    b.button(f.cmdViewLog, {306, 62, 90, kRowHeight});
    b.check(f.chkLog, {10, 98, 140, kRowHeight});
    b.button(f.cmdSaveState, {168, 98, 130, kRowHeight});
    b.button(f.cmdHelp, {306, 98, 80, kRowHeight});
    b.button(f.cmdQuit, {394, 98, 82, kRowHeight});

    // ---- the web links across the bottom ----
    b.label(f.lblQuorinSystems, {12, 608, 200, kLineHeight});
    b.label(f.lblOnlineDocumentation, {222, 608, 200, kLineHeight});

    b.bindRest();
}

} // namespace lunavex::gui
