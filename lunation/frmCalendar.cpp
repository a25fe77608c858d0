/*
 * The lunation calendar window and its loading notice: frmCalendar reads the Moon pictures once,
 * lays out its grid and buttons when activated, and draws the page that ComputeLunationPage builds
 * for lngLunationNumber starting on lngJDN1stOfMonth. Form_Load must run first: it takes the main
 * window's colour before the pictures are keyed to it and sets blnFormLoaded, which lets resizes
 * redraw. layingOut_ keeps the moves in Form_Activate from redrawing midway. The previous and next
 * buttons step the lunation and recompute its first day in the same scale before drawing again.
 */
#include "lunation/frmCalendar.h"

#include "calendars/DatePr2.h"
#include "platform/shell/Clock.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace lunavex {

namespace {

// The key colour of the Moon pictures: every pixel without sunlit Moon.
constexpr ui::Colour kPictureKey = ui::rgb(200, 0, 0);
// Today's frame and the captions of the page.
constexpr ui::Colour kTodayFrame = ui::kYellow;
constexpr ui::Colour kCalendarLineColour = ui::kWhite;
constexpr ui::Colour kCommonEraLineColour = ui::kGrey200;
// Texts of the cells: the condensed face keeps the longest lines inside a column.
constexpr const char* kCellFont = "DejaVu Sans Condensed";

// Text is drawn without a background box, so the page's colour shows behind every line.
ui::TextStyle CellStyle(double size, ui::Colour colour, bool underline)
{
    ui::TextStyle style;
    style.font.name = kCellFont;
    style.font.size = size;
    style.font.bold = false;
    style.font.underline = underline;
    style.colour = colour;
    style.transparent = true;
    return style;
}

} // namespace

frmMsgNowLoading::frmMsgNowLoading(ui::Application& app) : ui::Form(app, "frmMsgNowLoading")
{
    setCaption("One moment please");
    setScaleMode(ui::ScaleMode::Pixels);
    setBackColour(ui::kYellow);
    const int twips = app.twipsPerPixel();
    // The form's size is given in twips, so the pixel sizes are multiplied by twipsPerPixel.
    move(0, 0, WidthPixels * twips, HeightPixels * twips);
    lblNowLoading.setCaption("Now loading images ...");
    lblNowLoading.setBackColour(ui::kYellow);
    lblNowLoading.setForeColour(ui::kBlack);
    lblNowLoading.setAlignment(ui::Alignment::Center);
    lblNowLoading.setFontSize(10);
    lblNowLoading.move(0, 20, WidthPixels, 24);
}

frmCalendar::frmCalendar(ui::Application& app, Session& session, const shell::Clock& clock, ui::Form& mainWindow,
                         frmMsgNowLoading& loadingWindow)
    : ui::Form(app, "frmCalendar"), session_(session), clock_(clock), mainWindow_(mainWindow),
      loadingWindow_(loadingWindow)
{
    setScaleMode(ui::ScaleMode::Pixels);
    setBackColour(ui::kNavy);
    cmdShowPreviousOrNext[0].setCaption("Display previous lunation");
    cmdShowPreviousOrNext[1].setCaption("Display next lunation");
    cmdClose.setCaption("Close");
    for (int i = 0; i < 2; ++i)
        cmdShowPreviousOrNext[i].setFontBold(false);
    cmdClose.setFontBold(false);
    lblTitle.setAlignment(ui::Alignment::Center);
    lblTitle.setFontSize(14);
    lblYearAndMonth.setAlignment(ui::Alignment::Center);
    lblYearAndMonth.setFontSize(12);
    lblYearAndMonth.setFontBold(true);
    for (int i = 0; i < LunationGridCells; ++i) {
        // Pictures start hidden, and each drawing shows only those of the page's visible cells.
        imgMoon[i].setVisible(false);
        imgMoon[i].move(0, 0, PictureSize, PictureSize);
    }
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onResize = [this] { Form_Resize(); };
    cmdShowPreviousOrNext.onClick = [this](int i) { cmdShowPreviousOrNext_Click(i); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

PageTimeScale frmCalendar::TimeScale() const
{
    return PageTimeScale{session_.Greenwich, TimeZoneMinutes(session_)};
}

int frmCalendar::ColumnWidth() const
{
    const int16_t c = session_.MonthCalendarIndex;
    // DVG and LLT take the wide column and every other index the narrow one.
    return c == MonthCalendarDVG || c == MonthCalendarLLT ? WideColumnWidth : NarrowColumnWidth;
}

void frmCalendar::Form_Load()
{
    // Set before loading because LoadDayImages replaces key pixels with backColour() as it is at
    // that moment.
    setBackColour(mainWindow_.backColour());
    LoadDayImages();
    blnFormLoaded = true;
}

void frmCalendar::LoadDayImages()
{
    // Cells 7 and 23 (the quarter days 8 and 24) are never shown: their
    // files are never read. Each picture is read once per run.
    const ui::Colour background = backColour();
    for (int i = 0; i < LunationGridCells; ++i) {
        // A picture already held is skipped, but a file that failed to load is tried again on the
        // next call, and every try counts in pictureFilesRead_.
        if (i == 7 || i == 23 || pictures_[static_cast<size_t>(i)])
            continue;
        // Cell i reads day(i + 1), so cell 0 reads day1.gif.
        const std::string path = strPicPath + "day" + std::to_string(i + 1) + ".gif";
        ++pictureFilesRead_;
        std::optional<ui::Picture> picture = ui::loadPictureFile(path);
        if (!picture)
            continue;   // missing or unreadable: the cell shows no picture
        for (ui::Colour& c : picture->pixels) {
            if (c == kPictureKey || c == ui::kTransparent)
                c = background;
        }
        pictures_[static_cast<size_t>(i)] = std::make_shared<const ui::Picture>(std::move(*picture));
        imgMoon[i].setPicture(pictures_[static_cast<size_t>(i)]);
    }
}

void frmCalendar::Form_Activate()
{
    layingOut_ = true;
    const int w = ColumnWidth();
    for (int i = 0; i < LunationGridCells; ++i) {
        const int r = i / LunationGridColumns, c = i % LunationGridColumns;
        imgMoon[i].move(c * w + GridLeft + 10, r * RowHeight + GridTop + 1, PictureSize, PictureSize);
    }
    // With narrow columns the height is 4 * 122 + 80 + 28 + 60 = 656 and the width 2 * 20 + 8 *
    // 110 = 920; wide columns give a width of 1072.
    const int height = LunationGridRows * RowHeight + GridTop + ButtonHeight + 60;
    const int width = 2 * GridLeft + LunationGridColumns * w;
    // Beside the right edge of the screen, level with the main window; kept
    // on the screen when the screen is smaller than the window.
    const int tpp = app().twipsPerPixel();
    // The screen placement happens once, while blnPlaceWindow is set and the user has not given
    // the window a place. Later activations keep its position and only resize it.
    if (blnPlaceWindow && !keepsPlace()) {
        const int leftPixels = std::max(ScreenWidthPixels - width, 0);
        int topPixels = mainWindow_.top() / tpp;
        // Clamped so the bottom stays on the screen and the top does not go above it.
        topPixels = std::max(std::min(topPixels, ScreenHeightPixels - height), 0);
        move(leftPixels * tpp, topPixels * tpp, width * tpp, height * tpp);
        blnPlaceWindow = false;
    } else {
        move(left(), top(), width * tpp, height * tpp);
    }

    // 656 - 28 - 47 = 581 for the narrow layout.
    const int buttonTop = height - ButtonHeight - 47;
    const int bw = PreviousButtonWidth;
    // Example at width 920: the gap is (920 - 500) / 4 = 105, the buttons start at 105, 410 and
    // 715, and the last, half as wide, ends 105 pixels from the right edge.
    const int gap = static_cast<int>(std::lround((width - 2.5 * bw) / 4.0));
    cmdShowPreviousOrNext[0].move(gap, buttonTop, bw, ButtonHeight);
    cmdShowPreviousOrNext[1].move(2 * gap + bw, buttonTop, bw, ButtonHeight);
    cmdClose.move(3 * gap + 2 * bw, buttonTop, bw / 2, ButtonHeight);
    lblTitle.move(0, 10, width, 28);
    lblYearAndMonth.move(0, 40, width, 26);
    layingOut_ = false;

    loadingWindow_.hide();
    DrawLunationCalendar();
}

void frmCalendar::Form_Resize()
{
    // Resizes before loading, and those caused by Form_Activate's own moves, draw nothing.
    if (blnFormLoaded && !layingOut_)
        DrawLunationCalendar();
}

void frmCalendar::DrawLunationCalendar()
{
    const ui::Colour background = mainWindow_.backColour();
    const int16_t calendar = session_.MonthCalendarIndex;
    lblTitle.setBackColour(background);
    lblTitle.setForeColour(ui::kYellow);
    setCaption(MonthCalendarTitle(calendar));

    // The page is recomputed on every draw, so today's frame follows the clock.
    page_ = ComputeLunationPage(lngLunationNumber, lngJDN1stOfMonth, calendar, TimeScale(), TodayJdn(clock_));
    for (int i = 0; i < LunationGridCells; ++i)
        imgMoon[i].setVisible(LunationCellVisible(i, page_.length));

    lblTitle.setCaption(page_.title);
    lblYearAndMonth.setBackColour(background);
    lblYearAndMonth.setForeColour(ui::kYellow);
    lblYearAndMonth.setCaption(page_.yearAndMonth);

    setBackColour(background);
    ui::Surface& s = surface();
    s.clear(background);
    const int w = ColumnWidth();
    const ui::TextStyle dayStyle = CellStyle(18, ui::kYellow, false);
    ui::TextStyle calendarStyle = CellStyle(10, kCalendarLineColour, false);
    ui::TextStyle weekdayStyle = CellStyle(10, kCommonEraLineColour, false);
    ui::TextStyle weekendStyle = CellStyle(10, kCommonEraLineColour, true);
    // A long line ("Moonday W1/W2/W3 Jensen") stays out of the next column.
    for (ui::TextStyle* style : {&calendarStyle, &weekdayStyle, &weekendStyle})
        style->maxWidth = w - CellTextGap;
    for (const LunationCell& cell : page_.cells) {
        const int x = cell.column * w + GridLeft;
        const int y = cell.row * RowHeight + GridTop;
        if (cell.today) {
            // The frame runs from 10 pixels left of the cell to 20 short of the next column, and
            // is one row high starting 4 pixels above it.
            ui::DrawRect frame;
            frame.x1 = x - 10;
            frame.y1 = y - 4;
            frame.x2 = x - 10 + w - 10;
            frame.y2 = y - 4 + RowHeight;
            frame.colour = kTodayFrame;
            frame.lineWidth = 2;
            s.rect(frame);
        }
        s.text(x + w / 5, y + DayNumberOffset, cell.dayNumberText, dayStyle);
        s.text(x - 4, y + DayNumberOffset + CalendarLineOffset + CommonEraLineOffset, cell.commonEraLine,
               cell.weekend ? weekendStyle : weekdayStyle);
        s.text(x - 4, y + DayNumberOffset + CalendarLineOffset, cell.calendarLine, calendarStyle);
    }
}

void frmCalendar::cmdShowPreviousOrNext_Click(int index)
{
    const std::string title = std::string("Show ") + (index == 0 ? "previous" : "next") + " lunation";
    // At either end a message explains why and the lunation is left unchanged.
    if (index == 0 && lngLunationNumber <= EarliestLunationShown) {
        app().msgBox("This is the earliest lunation which can be displayed.", title, ui::MsgBoxButtons::OK,
                     ui::MsgBoxIcon::None);
        return;
    }
    if (index == 1 && lngLunationNumber >= LatestLunationShown) {
        app().msgBox("This is the latest lunation which can be displayed.", title, ui::MsgBoxButtons::OK,
                     ui::MsgBoxIcon::None);
        return;
    }
    lngLunationNumber += index == 0 ? -1 : 1;
    // The first day in the main window's scale, as the page was opened.
    lngJDN1stOfMonth = FirstDayOfLunation(lngLunationNumber, session_.MonthCalendarIndex, TimeScale());
    DrawLunationCalendar();
}

void frmCalendar::cmdClose_Click()
{
    hide();
    // Closing hides this window and shows the main window again.
    mainWindow_.show();
}

} // namespace lunavex
