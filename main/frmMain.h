#pragma once
// frmMain: the main window. It lives for the whole run, shows the session
// (session/Session.h) and sends the user's choices and actions to the
// operations over it (session/TimeOps.h and the files beside it). It holds
// no session state of its own: every value it shows comes from the
// session, and every choice the user makes is written into the session at
// once.
//
// The window is a platform/ui form: every control is a public member, so
// the Qt binding can mirror it. Its behaviour is spread over
//   frmMain.cpp         controls, start-up, enable/focus operations, quit
//   frmMainView.cpp     the display (what the operations redraw) and the
//                       time scale and zone handlers
//   frmMainConvert.cpp  the date entry, "Convert", "Clear" and the history list
//   frmMainLunation.cpp "Display lunation with" and its calendar list
//   frmMainLog.cpp      "Log this result", the log preferences and the log viewer
//   frmMainSearch.cpp   the search group's handler and its "Searching ..."
//   frmMainMove.cpp     "Move", and the repeated move's Stop, Pause/Resume
//                       and refresh period
// The computer clock, the number settings and the web-page opener are
// injected (MainServices); message boxes and timers come from the
// application's services, so tests run the window without a screen.
#include "log/frmLog.h"
#include "log/frmLogPreferences.h"
#include "lunation/frmCalendar.h"
#include "main/SkyDisplay.h"
#include "main/frmPlace.h"
#include "session/Session.h"
#include "session/SessionServices.h"
#include "platform/base/Product.h"
#include "platform/ui/Ui.h"

#include <array>
#include <functional>
#include <cstdint>
#include <string>

namespace lunavex {

namespace shell {
class Clock;
class NumberSettings;
class Launcher;
} // namespace shell

// Platform colour value: red + 256 * green + 65536 * blue (0..16777215).
constexpr int32_t PlatformRgb(int32_t red, int32_t green, int32_t blue)
{
    return red + 256 * green + 65536 * blue;
}

inline constexpr int32_t NavyColour = PlatformRgb(0, 0, 128);        // window background
inline constexpr int32_t HighlightColourValue = PlatformRgb(255, 255, 255);
inline constexpr int32_t NormalColourValue = PlatformRgb(200, 200, 200);


// What the main window takes from the platform besides the window toolkit.
// The pointers are not owned and must outlive the window; none may be null.
struct MainServices {
    MainServices(shell::Clock* c, shell::NumberSettings* n, shell::Launcher* w, std::string folder)
        : clock(c), numbers(n), web(w), programFolder(std::move(folder))
    {
    }

    shell::Clock* clock = nullptr;
    shell::NumberSettings* numbers = nullptr;
    shell::Launcher* web = nullptr;      // starts the web-page opener
    // Folder of the program's picture files (strPicPath is it plus "/").
    std::string programFolder;
    // Restores the saved state at start-up; true when it has shown the
    // restored instant. Empty, or false, sends start-up to "Now".
    std::function<bool(Session&, const SessionServices&)> restoreSavedState;
    // Full path of the saved-state file ("" when there is none: saving then
    // reports its failure).
    std::string stateFilePath;
    // Why there is no path (UserDataFilePath's problem), for Save's message.
    std::string stateFilePathProblem;
    // Shows the help window (or restores it when minimised); may be empty.
    std::function<void()> showHelp;
    // At start-up, just before the window is first shown: puts it where the
    // user last had it (it stays at its usual place when this does
    // nothing); may be empty.
    std::function<void(ui::Form&)> placeWindow;
    // Full path of the place file (session/PlaceFile.h: PlaceFilePath); ""
    // for none: no place is read, and setting one reports that it cannot
    // be kept.
    std::string placeFilePath;
};

class frmMain : public ui::Form, public SessionView, public ClockTimer {
public:
    // session and services must outlive the window.
    frmMain(ui::Application& app, Session& session, MainServices services);
    ~frmMain() override;

    Session& session() { return session_; }
    const Session& session() const { return session_; }
    // What the operations take: this window as their view and timer, the
    // application's dialogs and clipboard, and the injected services.
    const SessionServices& services() const { return sessionServices_; }

    // ---- values fixed at start-up (read by other windows) ----
    std::string strPicPath;                 // folder of the Moon pictures, ending in "/"
    int16_t intMaxX = MoonPictureMax;
    int16_t intMaxY = MoonPictureMax;
    std::array<std::string, 9> CalendarTags;
    // Called after the Moon data or the eclipse report is shown (the
    // window's drawn Moon and its report follow them); may be empty.
    std::function<void()> moonShown;
    ui::Colour HighlightColour = HighlightColourValue;
    ui::Colour NormalColour = NormalColourValue;

    // ---- controls, frames first ----
    ui::Frame fraDates{*this, "fraDates"};
    ui::Frame fraTime{*this, "fraTime"};
    ui::Frame fraConvert{*this, "fraConvert"};
    ui::Frame fraMove{*this, "fraMove"};
    ui::Frame fraMoveStep{fraMove, "fraMoveStep"};
    ui::Frame fraMoveDirection{fraMove, "fraMoveDirection"};
    ui::Frame fraStopPauseResume{*this, "fraStopPauseResume"};
    ui::Frame fraSearch{*this, "fraSearch"};
    ui::Frame fraHistory{*this, "fraHistory"};

    // fraDates: the nine date lines in table order, the Moon lines, "Now".
    ui::LabelArray lblCommonEraDate{fraDates, "lblCommonEraDate"};
    ui::LabelArray lblJulianCalendarDate{fraDates, "lblJulianCalendarDate"};
    ui::LabelArray lblArchetypesDate{fraDates, "lblArchetypesDate"};
    ui::LabelArray lblVarnelKeshSLCDate{fraDates, "lblVarnelKeshSLCDate"};
    ui::LabelArray lblLTCLunarDate{fraDates, "lblLTCLunarDate"};
    ui::LabelArray lblDVGDate{fraDates, "lblDVGDate"};
    ui::LabelArray lblChronologicalJulianDate{fraDates, "lblChronologicalJulianDate"};
    ui::LabelArray lblAstronomicalJulianDate{fraDates, "lblAstronomicalJulianDate"};
    ui::LabelArray lblQuorinLWCDate{fraDates, "lblQuorinLWCDate"};
    ui::LabelArray lblPhaseOfMoon{fraDates, "lblPhaseOfMoon"};
    ui::LabelArray lblAgeOfMoon{fraDates, "lblAgeOfMoon"};
    ui::CommandButton cmdNow{fraDates, "cmdNow"};
    ui::PictureBox picCheck{fraDates, "picCheck"};

    // fraTime
    ui::ComboBox cboTimeZone{fraTime, "cboTimeZone"};
    ui::OptionButton optLocal{fraTime, "optLocal"};
    ui::OptionButton optGreenwich{fraTime, "optGreenwich"};
    ui::LabelArray lblTime{fraTime, "lblTime"};
    ui::LabelArray lblDeltaT{fraTime, "lblDeltaT"};
    ui::Label lblTimeSystem{fraTime, "lblTimeSystem"};
    ui::Label lblTimeZone{fraTime, "lblTimeZone"};

    // fraConvert
    ui::Label lblEnterDateTime{fraConvert, "lblEnterDateTime"};
    ui::TextBox txbDate{fraConvert, "txbDate"};
    ui::CommandButton cmdClearDate{fraConvert, "cmdClearDate"};
    ui::CommandButton cmdCompute{fraConvert, "cmdCompute"};
    ui::OptionButton optPlus{fraConvert, "optPlus"};
    ui::OptionButton optMinus{fraConvert, "optMinus"};
    ui::TextBox txbPlusMinus{fraConvert, "txbPlusMinus"};
    ui::Label lblDays{fraConvert, "lblDays"};
    ui::CommandButton cmdReset{fraConvert, "cmdReset"};

    // fraMove
    ui::ComboBox cboMoveStep{fraMoveStep, "cboMoveStep"};
    ui::OptionButtonArray optMoveDirection{fraMoveDirection, "optMoveDirection", 2};   // 0 forward, 1 back
    ui::CommandButton cmdMove{fraMove, "cmdMove"};
    ui::CheckBox chkRepeatedly{fraMove, "chkRepeatedly"};

    // fraStopPauseResume
    ui::CommandButton cmdStop{fraStopPauseResume, "cmdStop"};
    ui::CommandButton cmdPauseResume{fraStopPauseResume, "cmdPauseResume"};
    ui::ComboBox cboRefreshPeriod{fraStopPauseResume, "cboRefreshPeriod"};
    ui::Label lblRefreshPeriod{fraStopPauseResume, "lblRefreshPeriod"};

    // fraSearch
    ui::ComboBox cboTarget{fraSearch, "cboTarget"};
    ui::OptionButton optPrevious{fraSearch, "optPrevious"};
    ui::OptionButton optNext{fraSearch, "optNext"};
    ui::CommandButton cmdSearch{fraSearch, "cmdSearch"};

    // fraHistory
    ui::CommandButton cmdLogPreferences{fraHistory, "cmdLogPreferences"};
    ui::CommandButton cmdSaveState{fraHistory, "cmdSaveState"};
    ui::CommandButton cmdLogThisResult{fraHistory, "cmdLogThisResult"};
    ui::CheckBox chkLog{fraHistory, "chkLog"};
    ui::CommandButton cmdQuit{fraHistory, "cmdQuit"};
    ui::CommandButton cmdHelp{fraHistory, "cmdHelp"};
    ui::CommandButton cmdViewLog{fraHistory, "cmdViewLog"};
    ui::ComboBox cboHistory{fraHistory, "cboHistory"};

    // Directly on the window.
    ui::ComboBox cboMonthCalendar{*this, "cboMonthCalendar"};
    ui::CommandButton cmdDisplayCalendar{*this, "cmdDisplayCalendar"};
    ui::PictureBox picMoon{*this, "picMoon"};
    ui::Timer Clock{*this, "Clock"};
    ui::Label lblQuorinSystems{*this, "lblQuorinSystems"};
    ui::Label lblOnlineDocumentation{*this, "lblOnlineDocumentation"};
    ui::Label lblSearching{*this, "lblSearching"};
    ui::Label lblActualEclipseData{*this, "lblActualEclipseData"};
    // The sky from the user's place (hidden without a place).
    SkyDisplay sky{*this};

    // ---- session and start-up ----
    void Form_Load();
    void Form_Unload();
    int16_t CalendarIndexOfTag(std::string_view tag) const;
    // The date line of calendar index 0..8.
    ui::LabelArray& DateLine(int16_t calendarIndex);
    void EnableDisableFunctions(bool enable);
    void FocusMoveButton();
    void FocusSearchButton();
    void FocusDateEntry();
    // The usual focus (the date entry while the Convert group is usable)
    // and the time line redrawn.
    void SetTheFocus();
    void cmdHelp_Click();
    void lblQuorinSystems_Click();
    void lblOnlineDocumentation_Click();
    void cmdQuit_Click();
    // Before the program ends: when the log holds entries not yet saved,
    // asks "Save the log before quitting?" (Save…, Discard, Cancel). True
    // when the program may end: the log was saved, or the user discarded it.
    bool MayQuit();

    // ---- display panel ----
    void BlankDisplay();
    void HighlightEntryCalendar();
    // Click on element 0 (heading) or 1 (value) of a date line.
    void DateLine_Click(int16_t calendarIndex, int element);
    void lblTime_Click(int element);
    // The texts last shown in date line i (short form, long form, tooltip).
    const DateLineTexts& ShownDateLine(int16_t calendarIndex) const;

    // ---- handlers that call the operations ----
    void optGreenwich_Click();
    void optLocal_Click();
    void cboTimeZone_Click();
    void cmdNow_Click();
    void Clock_Timer();
    void cmdSaveState_Click();
    void cmdReset_Click();

    // ---- the log (frmMainLog.cpp) ----
    void cmdLogThisResult_Click();
    void cmdLogPreferences_Click();
    void cmdViewLog_Click();
    // The log windows: made with the main window, loaded on first use.
    frmLog& LogWindow() { return logWindow_; }
    frmLogPreferences& LogPreferencesWindow() { return logPreferencesWindow_; }

    // ---- date entry, Convert and the history list (frmMainConvert.cpp) ----
    void cmdCompute_Click();
    void cmdClearDate_Click();
    void txbDate_KeyDown(int keyCode, int shift);
    void txbPlusMinus_KeyDown(int keyCode, int shift);
    void txbDate_LostFocus();
    void cboHistory_Click();
    void cmdSearch_Click();   // frmMainSearch.cpp
    // The place dialog, with the session's place in its fields.
    void ShowPlaceDialog();   // frmMainSearch.cpp
    frmPlace& PlaceWindow() { return placeWindow_; }

    // ---- moving, once or repeatedly (frmMainMove.cpp) ----
    void cmdMove_Click();
    void cmdStop_Click();
    void cmdPauseResume_Click();
    void cboRefreshPeriod_Click();
    // The operations' controls during a repeated move: the Move, Convert
    // and Search groups with their buttons, Help, Reset, View log and Log
    // this result.
    void SetOperationControlsEnabled(bool enabled);
    // ---- the lunation calendar (frmMainLunation.cpp) ----
    void cmdDisplayCalendar_Click();
    void cboMonthCalendar_Click();
    // The lunation calendar window and its waiting window: made with the
    // main window, loaded on first use.
    frmCalendar& CalendarWindow() { return calendarWindow_; }
    frmMsgNowLoading& LoadingWindow() { return loadingWindow_; }

    // ---- SessionView ----
    void ShowTimeLine(const std::string& text) override;
    void ShowDates(const Session& s) override;
    void ShowEntry(const Session& s) override;
    void ShowMoonData(const Session& s) override;
    void ShowDeltaT(const std::string& text) override;
    void ShowSky(const Session& s) override;
    void ShowEclipseReport(const std::string& text) override;
    void ShowNowMode(bool on) override;
    void ShowHistory(const Session& s) override;
    void ShowLog(const Session& s) override;
    void LogCleared() override;
    void ShowChoices(const Session& s) override;
    void EnableSaveState() override;
    void DisableSaveState() override;
    void OperationDone() override;
    void ShowEntryCalendar(const Session& s) override;
    void ShowSearching(bool on) override;   // frmMainSearch.cpp
    void ShowRepeatedMove(const Session& s, RepeatedMoveChange change) override;   // frmMainMove.cpp

    // ---- ClockTimer ----
    void StartClock(int periodSeconds) override;
    void StopClock() override;
    void StartClockMilliseconds(int periodMs) override;   // frmMainMove.cpp

private:
    void SetCaptions();
    void ConnectHandlers();
    void ConnectConvertHandlers();
    void SetDefaultState();
    void FillCalendarTables();
    void FillLists();
    void PaintOptionPair(ui::OptionButton& selected, ui::OptionButton& other);
    void PaintCheckBox(ui::CheckBox& box);
    void DrawCheckMark();
    void OpenWebPage(std::string_view address);
    void EndProgram();
    void ConnectLogHandlers();
    void ConnectMoveHandlers();
    void ConnectLunationHandlers();

    Session& session_;
    MainServices services_;
    SessionServices sessionServices_;
    bool showingChoices_ = false;   // the view sets controls from the session
    frmLogPreferences logPreferencesWindow_{app(), session_, sessionServices_};
    frmLog logWindow_{app(), session_, sessionServices_, *this};
    frmMsgNowLoading loadingWindow_{app()};
    frmCalendar calendarWindow_{app(), session_, *services_.clock, *this, loadingWindow_};
    frmPlace placeWindow_{app(), session_, sessionServices_, services_.placeFilePath};
};

} // namespace lunavex
