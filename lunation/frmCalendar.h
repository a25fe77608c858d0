#pragma once
// frmCalendar: the lunation calendar window. It shows one whole lunation,
// from the day of its new moon to the day before the next, as a calendar
// page (lunation/LunationPage.h) in the lunar calendar chosen in the main
// window's list "Display lunation with" (s.MonthCalendarIndex, read at every
// drawing): a Moon picture, the lunation day, the calendar's date and the
// Common Era date in every cell, today framed, weekends underlined. The
// user steps to the previous or next lunation or closes the window.
//
// The window's scale is pixels. It is drawn on its own surface (texts and
// today's frame); the thirty day pictures are read from the program's
// folder once per run, when the window is first loaded. A picture file
// that is missing or cannot be read leaves its cell without a picture.
//
// Reads: the session's calendar choice, Greenwich/local choice and zone;
// today from the computer clock; the main window's colour and position.
// Changes: only its own public values (lngLunationNumber,
// lngJDN1stOfMonth). Messages: the two range limits of the step buttons.
#include "lunation/LunationLayout.h"
#include "lunation/LunationPage.h"
#include "session/Session.h"
#include "platform/ui/Ui.h"

#include <array>
#include <cstdint>
#include <string>

namespace lunavex {

namespace shell {
class Clock;
}

// The waiting window shown while the day pictures load.
class frmMsgNowLoading : public ui::Form {
public:
    explicit frmMsgNowLoading(ui::Application& app);
    ui::Label lblNowLoading{*this, "lblNowLoading"};
    static constexpr int WidthPixels = 240;
    static constexpr int HeightPixels = 64;
};

class frmCalendar : public ui::Form {
public:
    // session, clock and mainWindow must outlive the window.
    frmCalendar(ui::Application& app, Session& session, const shell::Clock& clock, ui::Form& mainWindow,
                frmMsgNowLoading& loadingWindow);

    // ---- public values (set by the main window and the step buttons) ----
    int32_t lngLunationNumber = 0;
    int32_t lngJDN1stOfMonth = 0;
    bool blnFormLoaded = false;
    // The next activation places the window (at the screen's right edge,
    // level with the main window). The main window sets it each time it
    // shows a page; a click that only activates the window leaves the
    // window where it is.
    bool blnPlaceWindow = true;
    // Folder of the day pictures, ending in "/" (the main window's strPicPath).
    std::string strPicPath;
    // The screen's usable size in pixels; the binding sets it. The window
    // is kept on it.
    int ScreenWidthPixels = 1280;
    int ScreenHeightPixels = 800;

    // ---- layout constants (pixels, lunation/LunationLayout.h) ----
    static constexpr int GridTop = lunation_layout::GridTop;
    static constexpr int GridLeft = lunation_layout::GridLeft;
    static constexpr int RowHeight = lunation_layout::RowHeight;
    static constexpr int WideColumnWidth = lunation_layout::WideColumnWidth;
    static constexpr int NarrowColumnWidth = lunation_layout::NarrowColumnWidth;
    static constexpr int CellTextGap = lunation_layout::CellTextGap;
    static constexpr int DayNumberOffset = lunation_layout::DayNumberOffset;
    static constexpr int CalendarLineOffset = lunation_layout::CalendarLineOffset;
    static constexpr int CommonEraLineOffset = lunation_layout::CommonEraLineOffset;
    static constexpr int PictureSize = lunation_layout::PictureSize;
    static constexpr int ButtonHeight = lunation_layout::ButtonHeight;
    static constexpr int PreviousButtonWidth = lunation_layout::PreviousButtonWidth;

    // ---- controls ----
    ui::ImageArray imgMoon{*this, "imgMoon", LunationGridCells};
    ui::Label lblTitle{*this, "lblTitle"};
    ui::Label lblYearAndMonth{*this, "lblYearAndMonth"};
    ui::CommandButtonArray cmdShowPreviousOrNext{*this, "cmdShowPreviousOrNext", 2};   // 0 previous, 1 next
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // ---- events and handlers ----
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void cmdShowPreviousOrNext_Click(int index);
    void cmdClose_Click();
    // Reads the day pictures (run by Form_Load).
    void LoadDayImages();
    // Computes the page of lngLunationNumber from lngJDN1stOfMonth and draws it.
    void DrawLunationCalendar();

    // The column width of the chosen calendar.
    int ColumnWidth() const;
    // The page last drawn.
    const LunationPage& page() const { return page_; }
    // The displayed time scale of the session.
    PageTimeScale TimeScale() const;
    // Day pictures read so far (for the tests: a file read once per run).
    int PictureFilesRead() const { return pictureFilesRead_; }

private:
    Session& session_;
    const shell::Clock& clock_;
    ui::Form& mainWindow_;
    frmMsgNowLoading& loadingWindow_;
    std::array<ui::PicturePtr, LunationGridCells> pictures_{};
    LunationPage page_;
    bool layingOut_ = false;
    int pictureFilesRead_ = 0;
};

} // namespace lunavex
