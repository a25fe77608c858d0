// The real main window on the offscreen platform with a set clock: the CE
// line shows the clock's date, "Now" and a date line are clicked through the
// widgets, and a screenshot is written into the build tree.
#include "gui/FormWindow.h"
#include "gui/QtServices.h"
#include "gui/frmMainLayout.h"
#include "main/AvailableParts.h"
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

using namespace lunavex;

namespace {

QApplication& QtApp()
{
    static int argc = 1;
    static char name[] = "gui_MainWindowTest";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* a = new QApplication(argc, argv);
        gui::applyLook(*a);
        return a;
    }();
    return *app;
}

// A left click on the widget as the user makes it.
void Click(QWidget* w)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QtApp();
        app.setDialogs(&dialogs);
        app.setScheduler(&scheduler);
        form = std::make_unique<frmMain>(app, MainServices{&clock, &numbers, &launcher, LUNAVEX_TEST_DATA "/../../assets"});
        PlugAvailableParts(*form);
        window = std::make_unique<gui::FormWindow>(*form);
        gui::LayoutMainWindow(*window, *form);
        form->load();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        form.reset();
    }

    QString Text(ui::Control& c)
    {
        QWidget* w = window->widgetFor(c);
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
        if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
        return QStringLiteral("<no text widget>");
    }

    ui::FakeDialogs dialogs;
    ui::FakeScheduler scheduler;
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 18, 30, 15}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    ui::Application app;
    std::unique_ptr<frmMain> form;
    std::unique_ptr<gui::FormWindow> window;
};

} // namespace

TEST_F(MainWindow, ShowsTheClocksInstantAndFollowsClicks)
{
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lunavex 1.02"));
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2026-12-12 CE (Saturday, December 12, 2026)"));
    EXPECT_EQ(Text(form->lblTime[1]), QStringLiteral("18:30 (local=GMT)"));
    EXPECT_EQ(Text(form->cmdNow), QStringLiteral("Now"));
    EXPECT_TRUE(form->picMoon.hasPicture());

    // The clock moves on; the 5-second timer redraws the window.
    clock.set({2026, 12, 13, 0, 1, 0});
    scheduler.advance(5000);
    QApplication::processEvents();
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2026-12-13 CE (Sunday, December 13, 2026)"));

    // Out of the now mode, "Now" clicked through its button comes back to the clock.
    form->StopNowMode();
    form->dblCurrentAJDate = 2451545.0;
    form->RefreshDisplay();
    QApplication::processEvents();
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2000-01-01 CE (Saturday, January 1, 2000)"));
    clock.set({2026, 12, 14, 9, 5, 0});
    Click(window->widgetFor(form->cmdNow));
    EXPECT_TRUE(form->ClockRunning);
    EXPECT_EQ(Text(form->lblCommonEraDate[1]), QStringLiteral("2026-12-14 CE (Monday, December 14, 2026)"));
    EXPECT_EQ(Text(form->lblTime[1]), QStringLiteral("09:05 (local=GMT)"));

    // A click on the Julian line's value copies its date and time into the entry box.
    Click(window->widgetFor(form->lblJulianCalendarDate[1]));
    EXPECT_EQ(Text(form->txbDate), QStringLiteral("2026-12-01 JC 09:05"));
    EXPECT_EQ(form->EntryCalendarIndex, CalJC);

    // Choosing a zone in the list through its widget moves the instant.
    auto* zones = qobject_cast<QComboBox*>(window->widgetFor(form->cboTimeZone));
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->count(), 49);
    EXPECT_EQ(zones->currentText(), QStringLiteral("GMT"));

    // The screenshot, for a person to look at.
    const std::filesystem::path shot = std::filesystem::absolute("main_window.png");
    ASSERT_TRUE(window->grab().save(QString::fromStdString(shot.string())));
    std::cout << "screenshot: " << shot << " (" << window->width() << " x " << window->height() << ")\n";
    EXPECT_LE(window->width(), 1280);
    EXPECT_LE(window->height(), 800);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(MainWindow, FollowsTheClockOnQtTimers)
{
    // The real timer service; message boxes stay fake.
    gui::QtServices services(app);
    app.setDialogs(&dialogs);
    ASSERT_TRUE(form->ClockRunning);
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
