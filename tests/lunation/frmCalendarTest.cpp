// The lunation calendar window through its model: "Display lunation with"
// at the current instant, the pictures read once (and a missing or damaged
// one), the drawing on the window's surface, the two step limits, the
// column widths, the placement, the list's focus rule, and one time scale
// for a page opened and stepped in local time far from Greenwich.
#include "lunation/frmCalendar.h"

#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"
#include "session/MainLists.h"
#include "session/TimeScale.h"
#include "tests/main/MainFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace lunavex;

namespace {

// The picture folder used by every test that reads real pictures; the damaged-picture test copies
// its originals from here.
const std::string kAssets = LUNAVEX_TEST_DATA "/../../assets";
const double kLunation24 = 2452258.5;   // 2001-12-15 00:00 UT, inside lunation 24

// Each test starts the main window with StartWith and then opens the calendar through the main
// window's controls with Open.
class CalendarWindow : public lunavex::testing::MainFixture {
protected:
    // Copies the fixture's services and changes only the program folder, so the calendar reads its
    // day pictures from the given folder while the failing restore still starts a fresh session.
    frmMain& StartWith(const std::string& folder)
    {
        MainServices s = Services();
        s.programFolder = folder;
        return Start(std::move(s));
    }
    // Sets the instant first, then chooses the calendar in the list, then clicks the display
    // button. It returns the main window's single calendar window, so a reference from an earlier
    // Open is still the same window after Close and a later Open.
    frmCalendar& Open(int16_t calendar, double ajd = kLunation24)
    {
        ShowInstant(ajd);
        form->cboMonthCalendar.setListIndex(calendar);
        form->cmdDisplayCalendar.click();
        return form->CalendarWindow();
    }
    // Searches the zone list for the entry whose text gives the wanted offset in minutes. If none
    // matches, it marks the test failed but returns the GMT index so the rest of the test still
    // runs.
    int16_t ZoneIndexOf(int16_t minutes)
    {
        const auto entries = TimeZoneEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (TimeZoneMinutesOfEntry(entries[i].text) == minutes) return static_cast<int16_t>(i);
        ADD_FAILURE() << "no zone " << minutes;
        return TimeZoneGmtIndex;
    }
};

// Counts the visible slots over all imgMoon slots, so comparing the count with the page's cells
// shows that only the page's cells get a picture.
int VisibleImages(const frmCalendar& c)
{
    int n = 0;
    for (int i = 0; i < c.imgMoon.count(); ++i) n += c.imgMoon[i].visible() ? 1 : 0;
    return n;
}

} // namespace

// The clock (2001-12-25) decides the framed "today" cell, while Open's default instant decides
// which lunation is shown.
TEST_F(CalendarWindow, OpensAtTheLunationOfTheInstantWithEveryPicture)
{
    clock.set({2001, 12, 25, 10, 0, 0});
    StartWith(kAssets);
    // The waiting window is on the screen while the pictures load, and
    // gone when the page is drawn.
    std::vector<std::string> events;
    frmCalendar& calendar = form->CalendarWindow();
    bool loadingVisible = false;
    // Both subscriptions record only changes: loading-window visibility flips, and a run of
    // picture updates collapses into one "picture" entry. The expected list therefore proves that
    // the pictures load while the waiting window is up.
    form->LoadingWindow().changed.subscribe([&] {
        if (form->LoadingWindow().visible() != loadingVisible) {
            loadingVisible = form->LoadingWindow().visible();
            events.push_back(loadingVisible ? "waiting shown" : "waiting hidden");
        }
    });
    calendar.imgMoon[0].changed.subscribe([&] {
        if (events.empty() || events.back() != "picture")
            events.push_back("picture");
    });
    frmCalendar& c = Open(MonthCalendarARC);
    EXPECT_EQ(events, (std::vector<std::string>{"waiting shown", "picture", "waiting hidden"}));
    EXPECT_EQ(form->left(), 0);
    EXPECT_EQ(form->top(), 400);
    EXPECT_TRUE(c.visible());
    EXPECT_TRUE(c.blnFormLoaded);
    EXPECT_FALSE(form->LoadingWindow().visible());
    EXPECT_EQ(form->LoadingWindow().caption(), "One moment please");
    EXPECT_EQ(form->LoadingWindow().lblNowLoading.caption(), "Now loading images ...");
    EXPECT_EQ(c.lngLunationNumber, 24);
    // Lunation 24 begins on 2001-12-14, so cell 0 is "Fri Dec 14" and 2001-12-25 is day 12.
    EXPECT_EQ(c.lngJDN1stOfMonth, CivilToJdn(2001, 12, 14));
    EXPECT_EQ(c.caption(), "Archetypes Calendar dates");
    EXPECT_EQ(c.lblTitle.caption(), c.page().title);
    EXPECT_EQ(c.lblYearAndMonth.caption(), "December 2001 - January 2002");
    EXPECT_EQ(c.lblTitle.foreColour(), ui::kYellow);
    // There are 30 files, day1.gif to day32.gif without 8 and 24.
    EXPECT_EQ(c.PictureFilesRead(), 30);

    const LunationPage& page = c.page();
    EXPECT_EQ(VisibleImages(c), static_cast<int>(page.cells.size()));
    for (const LunationCell& cell : page.cells) {
        const ui::Image& img = c.imgMoon[cell.cellIndex];
        ASSERT_TRUE(img.picture()) << cell.cellIndex;
        EXPECT_EQ(img.picture()->width, 52);
        // For this calendar a column is 110 pixels and a row 122 pixels; each picture sits 10
        // pixels right of and 1 below its text origin (20, 80).
        EXPECT_EQ(img.left(), cell.column * 110 + 30);
        EXPECT_EQ(img.top(), cell.row * 122 + 81);
        // The key colour is gone: the corners show the window's navy.
        EXPECT_EQ(img.picture()->at(0, 0), ui::kNavy);
    }
    // Today (2001-12-25) is day 12, cell 12: framed.
    EXPECT_EQ(page.todayCell, 12);

    // Three texts per cell and one frame, at the cell's places.
    const auto texts = c.surface().texts();
    ASSERT_EQ(texts.size(), 3 * page.cells.size());
    EXPECT_EQ(texts[0].text, " 1");
    // For column 0 the day number is at x = 20 + 22 = 42, and at y = 132, just under the 52-pixel
    // picture.
    EXPECT_EQ(texts[0].x, 20 + 110 / 5);
    EXPECT_EQ(texts[0].y, 80 + 52);
    EXPECT_EQ(texts[0].style.font.size, 18);
    EXPECT_EQ(texts[0].style.colour, ui::kYellow);
    EXPECT_EQ(texts[1].text, "Fri Dec 14");
    // The date line (y = 174) is drawn under the calendar line (y = 160), although it comes second
    // in the text list.
    EXPECT_EQ(texts[1].y, 80 + 52 + 28 + 14);
    EXPECT_FALSE(texts[1].style.font.underline);
    EXPECT_EQ(texts[2].y, 80 + 52 + 28);
    EXPECT_EQ(texts[2].text, page.cells[0].calendarLine);
    // Day 2 is Saturday 2001-12-15: underlined.
    EXPECT_EQ(texts[4].text, "Sat Dec 15");
    EXPECT_TRUE(texts[4].style.font.underline);
    EXPECT_FALSE(texts[5].style.font.underline);
    int frames = 0;
    for (const auto& cmd : c.surface().commands()) {
        if (const auto* r = std::get_if<ui::DrawRect>(&cmd)) {
            ++frames;
            // Cell 12: row 1, column 4.
            EXPECT_EQ(r->x1, 4 * 110 + 20 - 10);
            EXPECT_EQ(r->y1, 1 * 122 + 80 - 4);
            EXPECT_EQ(r->x2, 4 * 110 + 20 - 10 + 110 - 10);
            EXPECT_EQ(r->y2, 1 * 122 + 80 - 4 + 122);
        }
    }
    EXPECT_EQ(frames, 1);
}

// The second Open uses another calendar and an instant 40 days later. The read count staying at 30
// shows the pictures from the first opening are reused.
TEST_F(CalendarWindow, PicturesAreReadOncePerRun)
{
    StartWith(kAssets);
    frmCalendar& c = Open(MonthCalendarVK);
    c.cmdClose.click();
    EXPECT_FALSE(c.visible());
    EXPECT_TRUE(form->visible());
    Open(MonthCalendarQLW, kLunation24 + 40);
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(c.PictureFilesRead(), 30);
    EXPECT_EQ(c.caption(), "Quorin Lunar Week dates");
    // The waiting window was shown only the first time.
    EXPECT_FALSE(form->LoadingWindow().visible());
}

TEST_F(CalendarWindow, MissingOrDamagedPicturesLeaveTheirCellsEmpty)
{
    const auto folder = std::filesystem::temp_directory_path() / "lunavex_calendar_pictures";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (int n = 1; n <= 32; ++n) {
        // Pictures 8 and 24 do not exist in the assets, so only day3.gif is actually left out.
        if (n == 8 || n == 24 || n == 3) continue;   // day3.gif is missing
        std::filesystem::copy_file(kAssets + "/day" + std::to_string(n) + ".gif",
                                   folder / ("day" + std::to_string(n) + ".gif"));
    }
    // The file is rewritten with a GIF header followed by text; cell 4 then has no picture, just
    // like the missing cell 2.
    std::ofstream(folder / "day5.gif", std::ios::trunc) << "GIF89a not really";
    StartWith(folder.string());
    frmCalendar& c = Open(MonthCalendarDVG);
    EXPECT_TRUE(c.visible());
    EXPECT_FALSE(c.imgMoon[2].picture());
    EXPECT_FALSE(c.imgMoon[4].picture());
    EXPECT_TRUE(c.imgMoon[3].picture());
    EXPECT_EQ(c.surface().texts().size(), 3 * c.page().cells.size());   // every cell still drawn
    std::filesystem::remove_all(folder);

    // No picture folder at all.
    form.reset();
    StartWith("/nonexistent/lunavex");
    frmCalendar& bare = Open(MonthCalendarARC);
    EXPECT_TRUE(bare.visible());
    for (int i = 0; i < 32; ++i) EXPECT_FALSE(bare.imgMoon[i].picture());
    EXPECT_EQ(bare.surface().texts().size(), 3 * bare.page().cells.size());
}

TEST_F(CalendarWindow, StepsStopAtBothLimits)
{
    StartWith(kAssets);
    frmCalendar& c = Open(MonthCalendarARC);
    struct Case {
        int32_t lunation;
        int button;
        const char* message;   // "" : allowed
        const char* title;
        int32_t after;
    };
    const Case cases[] = {
        {-64316, 0, "This is the earliest lunation which can be displayed.", "Show previous lunation", -64316},
        {-64316, 1, "", "", -64315},
        {-64315, 0, "", "", -64316},
        {49472, 1, "This is the latest lunation which can be displayed.", "Show next lunation", 49472},
        {49472, 0, "", "", 49471},
        {49471, 1, "", "", 49472},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.lunation) + " button " + std::to_string(k.button));
        // The window is put at the limit directly. The first day comes from the window's own time
        // scale, so it matches what a step would have produced.
        c.lngLunationNumber = k.lunation;
        c.lngJDN1stOfMonth = FirstDayOfLunation(k.lunation, MonthCalendarARC, c.TimeScale());
        const int32_t firstBefore = c.lngJDN1stOfMonth;
        // Clearing the dialogs lets each case count only its own message box.
        dialogs.reset();
        c.cmdShowPreviousOrNext[k.button].click();
        EXPECT_EQ(c.lngLunationNumber, k.after);
        // A refused step leaves the lunation, the first day and the page as they were. An allowed
        // step redraws a page for the new lunation.
        if (*k.message) {
            ASSERT_EQ(dialogs.boxes().size(), 1u);
            EXPECT_EQ(dialogs.last()->text, k.message);
            EXPECT_EQ(dialogs.last()->title, k.title);
            EXPECT_EQ(dialogs.last()->buttons, ui::MsgBoxButtons::OK);
            EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::None);
            EXPECT_EQ(c.lngJDN1stOfMonth, firstBefore);
        } else {
            EXPECT_TRUE(dialogs.boxes().empty());
            EXPECT_EQ(c.page().lunation, k.after);
            EXPECT_GE(c.page().cells.size(), 29u);
        }
    }
}

TEST_F(CalendarWindow, GoddessAndTridayCalendarsWidenTheColumns)
{
    StartWith(kAssets);
    const int tpp = app.twipsPerPixel();
    struct Case {
        int16_t calendar;
        int column;
    };
    // Only DVG and LLT widen the column to 129 pixels.
    for (const Case& k : {Case{MonthCalendarARC, 110}, Case{MonthCalendarVK, 110}, Case{MonthCalendarDVG, 129},
                          Case{MonthCalendarLLT, 129}, Case{MonthCalendarQLW, 110}}) {
        SCOPED_TRACE(k.calendar);
        frmCalendar& c = Open(k.calendar);
        EXPECT_EQ(c.ColumnWidth(), k.column);
        // With 110-pixel columns the window is 40 + 880 = 920 pixels wide. Its height is 4 × 122 +
        // 168 = 656 pixels for every calendar.
        EXPECT_EQ(c.width(), (40 + 8 * k.column) * tpp);
        EXPECT_EQ(c.height(), (4 * 122 + 80 + 28 + 60) * tpp);
        // Image 9 is row 1, column 1, so its left edge moves with the column width.
        EXPECT_EQ(c.imgMoon[9].left(), 1 * k.column + 30);
        const int bw = c.cmdShowPreviousOrNext[0].width();
        // Two full buttons and a half-width Close take 2.5 button widths, and the rest of the
        // width is split into four equal gaps.
        const int gap = static_cast<int>(std::lround((40 + 8 * k.column - 2.5 * bw) / 4.0));
        EXPECT_EQ(c.cmdShowPreviousOrNext[0].left(), gap);
        EXPECT_EQ(c.cmdShowPreviousOrNext[1].left(), 2 * gap + bw);
        EXPECT_EQ(c.cmdClose.left(), 3 * gap + 2 * bw);
        EXPECT_EQ(c.cmdClose.width(), bw / 2);
        // Close sits 75 pixels above the window's bottom edge, at 656 − 75 = 581.
        EXPECT_EQ(c.cmdClose.top(), 4 * 122 + 80 + 28 + 60 - 28 - 47);
        c.cmdClose.click();
    }
}

TEST_F(CalendarWindow, PlacedAtTheRightEdgeAndKeptOnScreen)
{
    StartWith(kAssets);
    const int tpp = app.twipsPerPixel();
    frmCalendar& c = form->CalendarWindow();
    struct Case {
        int screenWidth, screenHeight;
        int left, top;   // pixels
    };
    // The main window moves to top 400 twips (26 pixels).
    for (const Case& k : {Case{1920, 1080, 1920 - 920, 400 / tpp}, Case{800, 600, 0, 0}, Case{1024, 640, 104, 0}}) {
        // The screen size is set on the calendar window before each Open.
        c.ScreenWidthPixels = k.screenWidth;
        c.ScreenHeightPixels = k.screenHeight;
        Open(MonthCalendarARC);
        EXPECT_EQ(c.left(), k.left * tpp) << k.screenWidth;
        EXPECT_EQ(c.top(), k.top * tpp) << k.screenWidth;
    }
}

TEST_F(CalendarWindow, ChoosingACalendarFocusesTheButtonAfterStartUp)
{
    StartWith(kAssets);
    // The focus move is checked only once start-up has completed.
    ASSERT_TRUE(session.blnStartUpCompleted);
    form->txbDate.setFocus();
    form->cboMonthCalendar.setListIndex(3);
    EXPECT_EQ(session.MonthCalendarIndex, 3);
    EXPECT_TRUE(form->cmdDisplayCalendar.hasFocus());
}

TEST_F(CalendarWindow, LocalPagesFarFromGreenwichUseOneTimeScale)
{
    // A new moon near Greenwich noon is near local midnight in GMT+12:00 and GMT-12:00.
    int32_t n = 0;
    for (int32_t k = 0; k < 300; ++k) {
        const double cjd = PhaseInstantUT(k, kPhaseNewMoon).jd + 0.5;
        const double h = (cjd - std::floor(cjd)) * 24;
        if (h > 11.5 && h < 12.5) { n = k; break; }
    }
    ASSERT_NE(n, 0);
    StartWith(kAssets);
    for (int16_t minutes : {int16_t(720), int16_t(-720)}) {
        SCOPED_TRACE(minutes);
        form->cboTimeZone.setListIndex(ZoneIndexOf(minutes));
        form->optLocal.setValue(true);
        ASSERT_FALSE(session.Greenwich);
        // Opening one day after the new moon keeps the instant inside lunation n.
        frmCalendar& c = Open(MonthCalendarARC, PhaseInstantUT(n, kPhaseNewMoon).jd + 1.0);
        // Gives the local civil day, in the session's zone, of lunation k's new moon.
        auto localDay = [&](int32_t k) {
            return static_cast<int32_t>(std::floor(AjdToCjd(session, PhaseInstantUT(k, kPhaseNewMoon).jd)));
        };
        ASSERT_EQ(c.lngLunationNumber, n);
        EXPECT_EQ(c.lngJDN1stOfMonth, localDay(n));
        // The page's length must reach exactly the local first day of the next lunation.
        EXPECT_EQ(c.lngJDN1stOfMonth + c.page().length, localDay(n + 1));
        // The display panel shows the new moon on the page's first day.
        ShowInstant(PhaseInstantUT(n, kPhaseNewMoon).jd);
        EXPECT_EQ(session.shown.lines[CalCE].shortText.substr(0, 10),
                  CivilDateLineTexts(c.page().cells[0].jdn, kLetterGregorian).shortText.substr(0, 10));
        // The steps go next, next, previous, previous, previous, visiting n + 1, n + 2, n + 1, n
        // and n − 1, and each page must still start and end on local new-moon days.
        for (int step : {1, 1, 0, 0, 0}) {
            c.cmdShowPreviousOrNext[step].click();
            const int32_t k = c.lngLunationNumber;
            EXPECT_EQ(c.lngJDN1stOfMonth, localDay(k)) << "lunation " << k;
            EXPECT_EQ(c.lngJDN1stOfMonth + c.page().length, localDay(k + 1)) << "lunation " << k;
        }
        c.cmdClose.click();
    }
}
