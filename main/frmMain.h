#pragma once
// frmMain: the main window. It lives for the whole run and owns the session
// state: the instant, the entry calendar, the time-zone choice, the mode
// flags of the operations and the constants fixed at start-up.
//
// The window is a platform/ui form: every control is a public member, so the
// Qt binding can mirror it and the operations built in their own modules can
// attach their handlers. This header declares the window; its behaviour is
// spread over
//   frmMain.cpp         controls, start-up, enable/focus operations, quit
//   frmMainDisplay.cpp  the display panel: date lines, time line, delta T
//   frmMainClock.cpp    time zone, Greenwich/local, "Now" and the clock
//   frmMainPlatform.cpp the clock reading, number settings, web-page opener
// The computer clock, the number settings and the web-page opener are
// injected (MainServices); message boxes and timers come from the
// application's services, so tests run the window without a screen.
#include "main/LaterParts.h"
#include "main/SessionState.h"
#include "main/TimeScale.h"
#include "platform/ui/Ui.h"

#include <array>
#include <cstdint>
#include <string>

namespace lunavex {

namespace shell {
class Clock;
class NumberSettings;
class Launcher;
} // namespace shell

// What the main window takes from the platform besides the window toolkit.
// The pointers are not owned and must outlive the window; none may be null.
struct MainServices {
    shell::Clock* clock = nullptr;
    shell::NumberSettings* numbers = nullptr;
    shell::Launcher* web = nullptr;      // starts the web-page opener
    // Folder of the program's picture files (strPicPath is it plus "/").
    std::string programFolder;
};

class frmMain : public ui::Form {
public:
    frmMain(ui::Application& app, MainServices services, LaterParts later = {});
    ~frmMain() override;

    // ---- session state (public values are read by other windows) ----
    double dblCurrentAJDate = 0.0;          // instant, AJD in universal time
    bool blnStartUpCompleted = false;
    bool blnExact = false;
    std::string strPicPath;                 // folder of the Moon pictures, ending in "/"
    int16_t intMaxX = MoonPictureMax;
    int16_t intMaxY = MoonPictureMax;

    int16_t EntryCalendarIndex = 0;         // 0..8
    bool ClockRunning = false;              // the now mode
    bool RestoringState = false;
    bool RestoringFromHistory = false;
    int16_t AppliedTimeZoneMinutes = 0;
    bool blnLogResults = false;
    std::string StateFilePath;
    ui::Colour HighlightColour = HighlightColourValue;
    ui::Colour NormalColour = NormalColourValue;
    int16_t ClockPeriodSeconds = ClockPeriodSecondsValue;
    int16_t CalendarCount = CalendarCountValue;
    int16_t HistorySize = HistorySizeValue;
    double EarliestAjd = EarliestAjdValue;
    double LatestAjd = LatestAjdValue;
    int32_t SearchMemoryLunation = NoSearchMemory;   // last eclipse found
    int16_t SearchMemoryPhase = 0;
    std::array<std::string, 9> CalendarTags;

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

    // ---- session and start-up ----
    void Form_Load();
    void Form_Unload();
    int16_t CalendarIndexOfTag(std::string_view tag) const;
    // The date line of calendar index 0..8.
    ui::LabelArray& DateLine(int16_t calendarIndex);
    void EnableDisableFunctions(bool enable);
    void EnableSaveState();
    void FocusMoveButton();
    void FocusSearchButton();
    void FocusDateEntry();
    void SetTheFocus();
    void cmdHelp_Click();
    void lblQuorinSystems_Click();
    void lblOnlineDocumentation_Click();
    void cmdQuit_Click();

    // ---- display panel ----
    std::string ShowDates();
    void ShowTimeLine();
    void ShowDeltaT();
    void BlankDisplay();
    void HighlightEntryCalendar();
    void CopyDateToEntry();
    void AppendTimeToEntry();
    // Click on element 0 (heading) or 1 (value) of a date line.
    void DateLine_Click(int16_t calendarIndex, int element);
    void lblTime_Click(int element);
    // The texts last written into date line i (short form, long form, tooltip).
    const DateLineTexts& ShownDateLine(int16_t calendarIndex) const;

    // ---- time scale and clock ----
    int16_t TimeZoneMinutes() const;
    double AjdToCjd(double ajd) const;
    double CjdToAjd(double cjd) const;
    double AjdOfNow() const;
    std::string ShowNow();
    void optGreenwich_Click();
    void optLocal_Click();
    void cboTimeZone_Click();
    void cmdNow_Click();
    void Clock_Timer();
    // Ends the now mode: the instant stays where it is.
    void StopNowMode();

    // The display refresh after the instant has changed (time line, dates,
    // Moon data, delta T); returns the entry calendar's short date text.
    std::string RefreshDisplay();

    // Thousands and decimal separators of the user's number settings.
    void NumberSeparators(std::string& thousands, std::string& decimal) const;

    // The modules plugged into the window.
    LaterParts& laterParts() { return later_; }
    const MainServices& services() const { return services_; }

private:
    void SetCaptions();
    void ConnectHandlers();
    void SetDefaultState();
    void FillCalendarTables();
    void FillLists();
    void PaintOptionPair(ui::OptionButton& selected, ui::OptionButton& other);
    void PaintCheckBox(ui::CheckBox& box);
    void DrawCheckMark();
    void OpenWebPage(std::string_view address);
    void OpenWithShell(std::string_view address);
    // The computer clock's local date and time of day.
    ClockReading ReadClock() const;
    bool GreenwichShown() const { return optGreenwich.value(); }

    MainServices services_;
    LaterParts later_;
    std::array<DateLineTexts, 9> shownLines_;
};

} // namespace lunavex
