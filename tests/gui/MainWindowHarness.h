#pragma once
// The main window of a GUI test: the fake platform services, the headless
// application, a session, the window model and its Qt window laid out and
// loaded; and the helpers that click a widget and save a screenshot.
// A test fixture derives from ::testing::Test and MainWindowHarness and
// calls Open() in SetUp once it has made the QApplication.
#include "gui/FormWindow.h"
#include "gui/frmMainLayout.h"
#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Ui.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace lunavex::gui::test {

// A left press and release at `p` in the widget, as the user makes them,
// without running the event loop afterwards.
inline void PressAt(QWidget* w, QPointF p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// The same in the middle of the widget.
inline void Press(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    PressAt(w, QPointF(w->width() / 2.0, w->height() / 2.0));
}

// A left click at `p` in the widget, then the events it causes.
inline void ClickAt(QWidget* w, QPointF p)
{
    PressAt(w, p);
    QApplication::processEvents();
}

// A left click in the middle of the widget, then the events it causes.
inline void Click(QWidget* w)
{
    Press(w);
    QApplication::processEvents();
}

// Saves a picture as `file` in the working folder and says where.
inline std::filesystem::path SaveShot(const QImage& image, const std::string& file)
{
    const std::filesystem::path shot = std::filesystem::absolute(file);
    EXPECT_TRUE(image.save(QString::fromStdString(shot.string()))) << shot;
    std::cout << "screenshot: " << shot << " (" << image.width() << " x " << image.height() << ")\n";
    return shot;
}

// The screenshot of a widget as it is drawn, saved as `file` in the working folder.
inline std::filesystem::path Shot(QWidget& w, const std::string& file)
{
    return SaveShot(w.grab().toImage(), file);
}

// What a test may change in the making of the window; every part may stay empty.
struct MainWindowOptions {
    ui::Dialogs* dialogs = nullptr;       // the message boxes instead of the fake `dialogs`
    ui::Scheduler* scheduler = nullptr;   // the timers instead of the fake `scheduler`
    // Changes the services before the window is made (the fakes are installed by then).
    std::function<void(MainServices&)> services = {};
    // Runs after the main window is laid out, before load (other windows).
    std::function<void()> beforeLoad = {};
    // Runs after load, before the pending events are processed.
    std::function<void()> afterLoad = {};
};

struct MainWindowHarness {
    ui::FakeDialogs dialogs;
    ui::FakeScheduler scheduler;
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 18, 30, 15}};
    shell::FixedNumberSettings numbers;
    shell::FakeLauncher launcher;
    ui::Application app;
    Session session;
    std::unique_ptr<frmMain> form;
    std::unique_ptr<gui::FormWindow> window;

    MainWindowHarness() = default;
    MainWindowHarness(const MainWindowHarness&) = delete;
    MainWindowHarness& operator=(const MainWindowHarness&) = delete;
    ~MainWindowHarness() { Close(); }

    // Installs the message boxes and timers, makes the window model and its
    // Qt window, lays it out and loads it. The QApplication must exist.
    void Open(const MainWindowOptions& options = {})
    {
        app.setDialogs(options.dialogs ? options.dialogs : &dialogs);
        app.setScheduler(options.scheduler ? options.scheduler : &scheduler);
        MainServices services{&clock, &numbers, &launcher, LUNAVEX_TEST_DATA "/../../assets"};
        if (options.services)
            options.services(services);
        form = std::make_unique<frmMain>(app, session, std::move(services));
        window = std::make_unique<gui::FormWindow>(*form);
        gui::LayoutMainWindow(*window, *form);
        if (options.beforeLoad)
            options.beforeLoad();
        form->load();
        if (options.afterLoad)
            options.afterLoad();
        QApplication::processEvents();
    }

    // The Qt window first, then the window model.
    void Close()
    {
        window.reset();
        form.reset();
    }

    QWidget* W(ui::Control& c) { return window->widgetFor(c); }
};

} // namespace lunavex::gui::test
