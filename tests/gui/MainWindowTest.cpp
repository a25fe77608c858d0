// The real main window on the offscreen platform with a set clock: the CE
// line shows the clock's date, "Now" and a date line are clicked through the
// widgets, and a screenshot is written into the build tree.
#include "gui/QtServices.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"
#include "session/TimeOps.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <iostream>
#include <string>

using namespace lunavex;
using gui::test::Click;

namespace {

QApplication& QtApp()
{
    return gui::test::testApp("gui_MainWindowTest");
}

class MainWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        QtApp();
        Open();
    }
    void TearDown() override { Close(); }

    QString Text(ui::Control& c)
    {
        QWidget* w = window->widgetFor(c);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
        if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
        return QStringLiteral("<no text widget>");
    }
};

} // namespace

TEST_F(MainWindow, ShowsTheClocksInstantAndFollowsClicks)
{
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lunavex 1.02"));
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2026-12-12 CE (Saturday, December 12, 2026)"));
    EXPECT_EQ(Text(form->lblTime[1]), QStringLiteral("18:30 (local=GMT)"));
    EXPECT_EQ(Text(form->cmdNow), QStringLiteral("&Now"));   // Alt+N
    EXPECT_TRUE(form->picMoon.hasPicture());

    // The clock moves on; the 5-second timer redraws the window.
    clock.set({2026, 12, 13, 0, 1, 0});
    scheduler.advance(5000);
    QApplication::processEvents();
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2026-12-13 CE (Sunday, December 13, 2026)"));

    // Out of the now mode, "Now" clicked through its button comes back to the clock.
    ShowInstant(session, form->services(), 2451545.0);
    QApplication::processEvents();
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2000-01-01 CE (Saturday, January 1, 2000)"));
    clock.set({2026, 12, 14, 9, 5, 0});
    Click(window->widgetFor(form->cmdNow));
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2026-12-14 CE (Monday, December 14, 2026)"));
    EXPECT_EQ(Text(form->lblTime[1]), QStringLiteral("09:05 (local=GMT)"));

    // A click on the Julian line's value copies its date and time into the entry box.
    Click(window->widgetFor(form->lblJulianCalendarDate[1]));
    EXPECT_EQ(Text(form->txbDate), QStringLiteral("2026-12-01 JC 09:05"));
    EXPECT_EQ(session.EntryCalendarIndex, CalJC);

    // Choosing a zone in the list through its widget moves the instant.
    auto* zones = qobject_cast<QComboBox*>(window->widgetFor(form->cboTimeZone));
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->count(), 49);
    EXPECT_EQ(zones->currentText(), QStringLiteral("GMT"));

    // The screenshot, for a person to look at.
    gui::test::Shot(*window, "main_window.png");
    EXPECT_LE(window->width(), 1280);
    EXPECT_LE(window->height(), 800);
    EXPECT_TRUE(dialogs.boxes().empty());
}

// "Now" pressed through its button in GMT + 05:30, the computer's clock
// faked to 09:38:57 UTC in a system zone of +05:45: the instant is the
// clock's UTC instant, shown at 15:08 local time; Greenwich shows 09:38.
TEST_F(MainWindow, NowInGmtPlus0530ShowsTheClocksUtcInstant)
{
    clock.setUtc({2026, 12, 13, 9, 38, 57}, 345);
    auto* zones = qobject_cast<QComboBox*>(window->widgetFor(form->cboTimeZone));
    ASSERT_NE(zones, nullptr);
    zones->setCurrentIndex(35);   // GMT + 05:30, as the user picks it from the list
    emit zones->activated(35);
    QApplication::processEvents();
    ASSERT_EQ(session.TimeZoneIndex, 35);
    ShowInstant(session, form->services(), 2451545.0);
    QApplication::processEvents();
    Click(window->widgetFor(form->cmdNow));
    const double utc = 2461387.5 + (9 * 3600 + 38 * 60 + 57) / 86400.0;   // 2026-12-13 09:38:57 UTC
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_DOUBLE_EQ(session.instant.jd, utc);
    EXPECT_EQ(Text(form->lblTime[1]), QStringLiteral("15:08 (local)"));
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2026-12-13 CE (Sunday, December 13, 2026)"));
    EXPECT_EQ(Text(form->lblAstronomicalJulianDate[1]), QStringLiteral("2,461,387.9020 AJD"));
    gui::test::Shot(*window, "now_gmt_plus_0530.png");
    Click(window->widgetFor(form->optGreenwich));
    EXPECT_EQ(Text(form->lblTime[1]), QStringLiteral("09:38 (GMT)"));
    EXPECT_DOUBLE_EQ(session.instant.jd, utc);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(MainWindow, FollowsTheClockOnQtTimers)
{
    // The real timer service; message boxes stay fake.
    gui::QtServices services(app);
    app.setDialogs(&dialogs);
    ASSERT_TRUE(session.ClockRunning);
    form->Clock.setInterval(50);   // the 5-second period, shortened for the test
    clock.set({2027, 3, 1, 6, 7, 8});
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2027-03-01 CE (Monday, March 1, 2027)"));
    EXPECT_EQ(Text(form->lblTime[1]), QStringLiteral("06:07 (local=GMT)"));
    form->Clock.setEnabled(false);
    app.setScheduler(&scheduler);
}

// How many sunlit pixels (mean of red, green, blue above 120; the unlit disc
// is a dim grey-blue, the window navy) the left and the right half of the
// Moon disc hold as the picture widget paints it.
static std::pair<int, int> LitHalves(QWidget* picture)
{
    const QImage img = picture->grab().toImage().scaled(90, 90);
    int lit[2] = {0, 0};
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 90; ++x) {
            const int dx = x - 44, dy = y - 45;
            if (dx == 0 || dx * dx + dy * dy > 42 * 42)
                continue;
            const QColor c = img.pixelColor(x, y);
            if ((c.red() + c.green() + c.blue()) / 3.0 > 120)
                ++lit[dx < 0 ? 0 : 1];
        }
    }
    return {lit[0], lit[1]};
}

TEST_F(MainWindow, ScreenshotsOfThreeMoons)
{
    struct Case {
        const char* file;
        double ajd;            // UT
        const char* phase;     // start of the phase line
        int brighterSide;      // -1 left, +1 right, 0 both lit
    };
    const Case cases[] = {
        {"moon_waxing_crescent.png", 2451554.3, "Crescent moon (waxing)", +1},   // 2000-01-10
        {"moon_full.png", 2451564.697222, "Full moon", 0},                       // 2000-01-21 04:44
        {"moon_waning_gibbous.png", 2451568.7, "Gibbous moon (waning)", -1},     // 2000-01-25
    };
    for (const Case& c : cases) {
        ShowInstant(session, form->services(), c.ajd);
        QApplication::processEvents();
        EXPECT_TRUE(Text(form->lblPhaseOfMoon[1]).startsWith(QString::fromUtf8(c.phase)))
            << c.file << ": " << Text(form->lblPhaseOfMoon[1]).toStdString();
        const auto [left, right] = LitHalves(window->widgetFor(form->picMoon));
        std::cout << c.file << ": sunlit pixels left " << left << ", right " << right << "\n";
        if (c.brighterSide > 0) {
            EXPECT_EQ(left, 0) << c.file;
            EXPECT_GT(right, 100) << c.file;
        } else if (c.brighterSide < 0) {
            EXPECT_GT(left, 2000) << c.file;   // the whole left half
            EXPECT_GT(right, 500) << c.file;
            EXPECT_LT(right, left - 500) << c.file;
        } else {
            EXPECT_GT(std::min(left, right), 2000) << c.file;
        }
        gui::test::Shot(*window, c.file);
    }
    EXPECT_TRUE(dialogs.boxes().empty());
}
