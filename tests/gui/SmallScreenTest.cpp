// The main window on small screens, through the real widgets: on a
// 1024 x 768 screen, and on a 1280 x 800 screen at 1.5 times (853 x 533
// logical pixels; ctest runs this file a second time with
// QT_SCALE_FACTOR=1.5), the window fits the screen's usable area and every
// control can be scrolled into view inside the window, where a click on it
// works (Move, Quit).
#include "session/TimeOps.h"
#include "tests/gui/DesktopHarness.h"
#include "tests/gui/MainWindowHarness.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace lunavex;
using gui::test::Click;

namespace {

// The screen in physical pixels: 1024 x 768, or 1280 x 800 under a scale factor.
QApplication& SmallScreenApp()
{
    static QApplication* app = [] {
        const char* f = std::getenv("QT_SCALE_FACTOR");
        const bool scaled = f && *f && std::string(f) != "1";
        const int width = scaled ? 1280 : 1024, height = scaled ? 800 : 768;
        const std::string config = (std::filesystem::temp_directory_path() /
                                    ("lunavex_small_screen_" + std::to_string(getpid()) + ".json"))
                                       .string();
        std::ofstream(config) << R"({"screens":[{"name":"small","x":0,"y":0,"width":)" << width
                              << R"(,"height":)" << height << R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        static int argc = 1;
        static char name[] = "gui_SmallScreenTest";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        std::error_code ignored;
        std::filesystem::remove(config, ignored);
        gui::applyLook(*a);
        return a;
    }();
    return *app;
}

std::string Scale()
{
    const char* f = std::getenv("QT_SCALE_FACTOR");
    return f && *f ? f : "1";
}

class SmallScreen : public ::testing::Test, protected gui::test::DesktopHarness {
protected:
    void SetUp() override
    {
        SmallScreenApp();
        Open();
        main().show();
        QApplication::processEvents();
    }

    QRect InWindow(QWidget* w) { return QRect(w->mapTo(&main(), QPoint(0, 0)), w->size()); }
};

} // namespace

TEST_F(SmallScreen, TheWindowFitsAndEveryControlScrollsIntoView)
{
    const QRect screen = main().screen()->availableGeometry();
    std::cout << "screen " << screen.width() << " x " << screen.height() << " logical at " << Scale()
              << "x, window " << main().width() << " x " << main().height() << ", minimum " << main().minimumWidth()
              << " x " << main().minimumHeight() << "\n";
    EXPECT_LE(main().width(), screen.width() - 16);
    EXPECT_LE(main().height(), screen.height() - 40);   // room for the title bar
    EXPECT_LE(main().minimumWidth(), main().width());
    EXPECT_LE(main().minimumHeight(), main().height());
    auto* scroll = main().findChild<QScrollArea*>(QStringLiteral("mainScroll"));
    ASSERT_NE(scroll, nullptr);
    const QRect all = main().rect();
    const QRect view = InWindow(scroll->viewport());
    EXPECT_TRUE(all.contains(view));
    EXPECT_TRUE(all.contains(InWindow(desktop->menu.menuBar())));
    EXPECT_TRUE(all.contains(InWindow(desktop->menu.statusLine())));
    gui::test::Shot(main(), "small_screen_" + Scale() + "x_top.png");

    int checked = 0;
    for (QWidget* w : scroll->widget()->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w);
        if (!control || !w->isVisibleTo(&main()) || w->objectName().startsWith("qt_"))
            continue;
        scroll->ensureWidgetVisible(w, 0, 0);
        QApplication::processEvents();
        const QRect r = InWindow(w);
        // Within a logical pixel: at 1.5 times the scrolled places are rounded.
        EXPECT_TRUE(view.adjusted(-1, -1, 1, 1).contains(r)) << w->metaObject()->className() << " '"
                                      << w->property("text").toString().toStdString() << "' at " << r.x() << ","
                                      << r.y() << " " << r.width() << "x" << r.height() << " not in the view "
                                      << view.width() << "x" << view.height();
        ++checked;
    }
    EXPECT_GT(checked, 60);
    // Scrolled to the bottom right: Move and Quit are there and work.
    scroll->ensureWidgetVisible(W(form->cmdMove), 0, 0);
    QApplication::processEvents();
    ShowInstant(session, form->services(), 2451545.0);
    Click(W(form->cmdMove));
    EXPECT_NE(session.instant.jd, 2451545.0);
    scroll->ensureWidgetVisible(W(form->cmdQuit), 0, 0);
    QApplication::processEvents();
    gui::test::Shot(main(), "small_screen_" + Scale() + "x_bottom.png");
    Click(W(form->cmdQuit));
    EXPECT_TRUE(app.ended());
}
