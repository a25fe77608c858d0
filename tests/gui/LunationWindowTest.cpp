// The lunation calendar as real Qt windows on the offscreen platform: a
// calendar chosen in the list and "Display lunation with" clicked through
// their widgets; a 29-day and a 30-day page with today framed, saved as
// screenshots at 1x and 2x; the pixels of a few cells checked (the Moon
// picture, the weekend underline, today's frame, the 30th day's cell);
// "Display next lunation" and "Close" clicked.
#include "gui/QtServices.h"
#include "gui/frmCalendarLayout.h"
#include "lunation/LunationPage.h"
#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"
#include "session/TimeOps.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

using namespace lunavex;
using gui::test::Click;

namespace {

bool IsNavy(QRgb c) { return qRed(c) < 20 && qGreen(c) < 20 && qBlue(c) > 100 && qBlue(c) < 150; }
bool IsYellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80; }

// Pixels in the rectangle that are not the navy background.
int LitPixels(const QImage& img, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += IsNavy(img.pixel(x, y)) ? 0 : 1;
    return n;
}

// The longest horizontal run of non-navy pixels in rows y0..y1 between x0 and x1.
int LongestRun(const QImage& img, int x0, int x1, int y0, int y1)
{
    int best = 0;
    for (int y = y0; y <= y1; ++y) {
        int run = 0;
        for (int x = x0; x <= x1; ++x) {
            run = IsNavy(img.pixel(x, y)) ? 0 : run + 1;
            best = std::max(best, run);
        }
    }
    return best;
}

class LunationWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_LunationWindowTest");
        services = std::make_unique<gui::QtServices>(app);
        clock.set({2001, 12, 25, 12, 0, 0});
        Open({.beforeLoad = [this] {
            loadingWindow = std::make_unique<gui::FormWindow>(form->LoadingWindow());
            gui::LayoutLoadingWindow(*loadingWindow, form->LoadingWindow());
            calendarWindow = std::make_unique<gui::FormWindow>(form->CalendarWindow());
            gui::LayoutCalendarWindow(*calendarWindow, form->CalendarWindow());
        }});
    }
    void TearDown() override
    {
        calendarWindow.reset();
        loadingWindow.reset();
        Close();
        services.reset();
    }

    // Shows lunation n in calendar `calendar` through the widgets, with today on lunation day `todayDay`.
    void OpenThroughWidgets(int32_t n, int16_t calendar, int todayDay)
    {
        const PageTimeScale scale{session.Greenwich, TimeZoneMinutes(session)};
        const int32_t first = FirstDayOfLunation(n, calendar, scale);
        const EuroDate today = JdnToCivil(first + todayDay - 1);
        clock.set({today.year, today.month, today.day, 12, 0, 0});
        ShowInstant(session, form->services(), PhaseInstantUT(n, kPhaseNewMoon).jd + 2.0);
        auto* list = qobject_cast<QComboBox*>(window->widgetFor(form->cboMonthCalendar));
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(calendar);
        emit list->activated(calendar);
        QApplication::processEvents();
        ASSERT_EQ(session.MonthCalendarIndex, calendar);
        Click(window->widgetFor(form->cmdDisplayCalendar));
        ASSERT_TRUE(calendarWindow->isVisible());
    }

    std::filesystem::path Shot(const char* name, double ratio)
    {
        QImage img(calendarWindow->size() * ratio, QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        {
            QPainter painter(&img);
            calendarWindow->render(&painter);
        }
        return gui::test::SaveShot(img, name);
    }

    // Checks the drawn page's pixels: the Moon pictures, today's frame, weekend underlines.
    void CheckPixels(const QImage& img)
    {
        const frmCalendar& c = form->CalendarWindow();
        const LunationPage& page = c.page();
        const int w = c.ColumnWidth();
        ASSERT_EQ(img.width(), 40 + 8 * w);
        for (const LunationCell& cell : page.cells) {
            const int x = cell.column * w + 20, y = cell.row * 122 + 80;
            // Days 3..27 show a clearly sunlit Moon in their picture's square.
            if (cell.lunationDay >= 3 && cell.lunationDay <= 27) {
                EXPECT_GT(LitPixels(img, QRect(x + 10, y + 1, 52, 52)), 40) << "day " << cell.lunationDay;
            }
            // The yellow day number below the picture.
            int yellow = 0;
            for (int yy = y + 52; yy < y + 78; ++yy)
                for (int xx = x; xx < x + w - 20; ++xx) yellow += IsYellow(img.pixel(xx, yy)) ? 1 : 0;
            EXPECT_GT(yellow, 20) << "day " << cell.lunationDay;
            // The Common Era line: underlined (a long straight run) on weekend days only.
            const int run = LongestRun(img, x - 4, x + w - 14, y + 52 + 28 + 14 + 8, y + 52 + 28 + 14 + 18);
            if (cell.weekend)
                EXPECT_GE(run, 40) << cell.commonEraLine;
            else
                EXPECT_LT(run, 20) << cell.commonEraLine;
            // The two text lines end before the next column's begin: the
            // last pixels of the column stay background (left of them, at
            // x + w - 10, the next cell's today frame may stand).
            for (int yy = y + 52 + 28; yy < y + 52 + 28 + 14 + 18; ++yy)
                for (int xx = x + w - frmCalendar::CellTextGap; xx < x + w - 4; ++xx)
                    ASSERT_TRUE(IsNavy(img.pixel(xx, yy)))
                        << "day " << cell.lunationDay << " at " << xx << "," << yy << ": " << cell.calendarLine
                        << " / " << cell.commonEraLine;
            // Today's frame: a yellow left edge down the cell; none elsewhere.
            int edge = 0;
            for (int yy = y; yy < y + 110; ++yy) edge += IsYellow(img.pixel(x - 10, yy)) ? 1 : 0;
            if (cell.today)
                EXPECT_GT(edge, 100);
            else
                EXPECT_LT(edge, 5) << "day " << cell.lunationDay;
        }
        // The last cell of row 3 holds day 30 or nothing.
        const QRect last(7 * w + 20, 3 * 122 + 80, w - 12, 110);
        if (page.length == 30)
            EXPECT_GT(LitPixels(img, last), 100);
        else
            EXPECT_EQ(LitPixels(img, last), 0);
    }

    std::unique_ptr<gui::QtServices> services;
    std::unique_ptr<gui::FormWindow> loadingWindow, calendarWindow;
};

int32_t LunationOfLength(int16_t length, int16_t calendar)
{
    for (int32_t n = 20; n < 80; ++n) {
        const PageTimeScale scale{false, 0};
        if (ComputeLunationPage(n, FirstDayOfLunation(n, calendar, scale), calendar, scale, 0).length == length)
            return n;
    }
    return 20;
}

} // namespace

TEST_F(LunationWindow, A29DayPageWithTodayFramed)
{
    const int32_t n = LunationOfLength(29, MonthCalendarARC);
    OpenThroughWidgets(n, MonthCalendarARC, 12);
    const frmCalendar& c = form->CalendarWindow();
    ASSERT_EQ(c.page().length, 29);
    ASSERT_EQ(c.page().todayCell, 12);
    EXPECT_EQ(calendarWindow->windowTitle(), QStringLiteral("Archetypes Calendar dates"));
    EXPECT_EQ(calendarWindow->width(), 920);
    EXPECT_FALSE(loadingWindow->isVisible());
    Shot("lunation_29_days.png", 1.0);
    CheckPixels(calendarWindow->grab().toImage());
    const auto crisp = Shot("lunation_29_days_2x.png", 2.0);
    const QImage twice(QString::fromStdString(crisp.string()));
    EXPECT_EQ(twice.width(), 2 * 920);

    // "Display next lunation", then "Close", through their buttons.
    Click(calendarWindow->widgetFor(c.cmdShowPreviousOrNext[1]));
    EXPECT_EQ(c.lngLunationNumber, n + 1);
    EXPECT_EQ(c.page().todayCell, -1);   // today is not on the next page
    Click(calendarWindow->widgetFor(c.cmdClose));
    EXPECT_FALSE(calendarWindow->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(LunationWindow, A30DayTridayPageWithTodayFramed)
{
    const int32_t n = LunationOfLength(30, MonthCalendarLLT);
    OpenThroughWidgets(n, MonthCalendarLLT, 30);
    const frmCalendar& c = form->CalendarWindow();
    ASSERT_EQ(c.page().length, 30);
    ASSERT_EQ(c.page().todayCell, 31);
    EXPECT_EQ(calendarWindow->windowTitle(), QStringLiteral("Lunar Liberalia Triday dates"));
    EXPECT_EQ(calendarWindow->width(), 40 + 8 * 129);
    Shot("lunation_30_days_llt.png", 1.0);
    CheckPixels(calendarWindow->grab().toImage());
    Shot("lunation_30_days_llt_2x.png", 2.0);
}

TEST_F(LunationWindow, PngOfTheDrawnPage)
{
    // Lunation 333 holds the lunar week calendar's longest lines
    // ("Moonday W1/W2/W3 Jensen").
    OpenThroughWidgets(333, MonthCalendarQLW, 5);
    const std::filesystem::path file = std::filesystem::absolute("lunation_png_qlw.png");
    std::string error;
    ASSERT_TRUE(gui::SaveCalendarPng(form->CalendarWindow(), file.string(), 1.0, &error)) << error;
    const QImage png(QString::fromStdString(file.string()));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), calendarWindow->size());
    CheckPixels(png);
    EXPECT_FALSE(gui::SaveCalendarPng(form->CalendarWindow(), "/nonexistent/dir/x.png", 1.0, &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}
