// The main window's layout on an offscreen 2560 x 1440 screen, at the scale
// of QT_SCALE_FACTOR (ctest runs this file at 1 and at 2): the default size
// fits the screen, the minimum size cuts nothing off, growth goes to the
// date lines, the repeated move's group takes its place between Move and
// Search only while shown, and the eclipse report shows all six lines.
// Screenshots main_window_<scale>x*.png are written into the working folder.
#include "gui/QtServices.h"
#include "tests/gui/MainWindowHarness.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

using namespace lunavex;

namespace {

// One 2560 x 1440 offscreen screen (the platform's own default is smaller).
QApplication& LayoutApp()
{
    static QApplication* app = [] {
        // One file per process: ctest runs these tests side by side, and a
        // shared name let one process read another's half-written file.
        const std::string config = (std::filesystem::temp_directory_path() /
                                    ("lunavex_layout_screen_" + std::to_string(getpid()) + ".json"))
                                       .string();
        std::ofstream(config) << R"({"screens":[{"name":"big","x":0,"y":0,"width":2560,"height":1440,)"
                                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        static int argc = 1;
        static char name[] = "gui_LayoutTest";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);
        std::error_code ignored;
        std::filesystem::remove(config, ignored);  // read once, while the platform starts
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

class Layout : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        LayoutApp();
        Open();
    }

    QRect InWindow(QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); }

    // Every visible widget lies inside the window, and inside its parent.
    void ExpectNothingCutOff(const char* where)
    {
        const QRect all = window->rect();
        int checked = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get()) || w->isWindow() || w->objectName().startsWith("qt_"))
                continue;
            const QRect r = InWindow(w);
            EXPECT_TRUE(all.contains(r)) << where << ": " << w->metaObject()->className() << " "
                                         << w->property("text").toString().toStdString() << " at " << r.x() << ","
                                         << r.y() << " " << r.width() << "x" << r.height() << " outside "
                                         << all.width() << "x" << all.height();
            // Inside its parent, and clear of its visible siblings.
            if (QWidget* parent = w->parentWidget(); parent && parent != window.get()) {
                EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(w->geometry()))
                    << where << ": " << Name(w) << " outside its parent " << Name(parent);
            }
            for (QObject* o : w->parent() ? w->parent()->children() : QObjectList{}) {
                auto* sibling = qobject_cast<QWidget*>(o);
                if (!sibling || sibling == w || sibling->isWindow() || !sibling->isVisibleTo(window.get()) ||
                    sibling->objectName().startsWith("qt_"))
                    continue;
                if (w < sibling) {   // each pair once
                    EXPECT_FALSE(w->geometry().intersects(sibling->geometry()))
                        << where << ": " << Name(w) << " overlaps " << Name(sibling);
                }
            }
            ++checked;
        }
        EXPECT_GT(checked, 60) << where;
    }

    static std::string Name(const QWidget* w)
    {
        const QRect r = w->geometry();
        return std::string(w->metaObject()->className()) + " '" + w->property("text").toString().toStdString() +
               "' " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }

    void Shot(const std::string& name) { gui::test::Shot(*window, "main_window_" + Scale() + "x" + name + ".png"); }
};

} // namespace

TEST_F(Layout, DefaultSizeFitsTheScreen)
{
    const QRect screen = window->screen()->availableGeometry();
    std::cout << "screen " << screen.width() << " x " << screen.height() << " (logical), window " << window->width()
              << " x " << window->height() << ", minimum " << window->minimumWidth() << " x "
              << window->minimumHeight() << "\n";
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height() - 40);   // with room for a title bar
    if (screen.width() >= 1300) {
        EXPECT_EQ(window->width(), 1240);
    }
    EXPECT_LE(window->height(), 730);
    ExpectNothingCutOff("default size");
    // No empty band: the history group ends with the date entry, the links under both.
    const QRect convert = InWindow(W(form->fraConvert));
    const QRect history = InWindow(W(form->fraHistory));
    EXPECT_EQ(convert.bottom(), history.bottom());
    EXPECT_LT(window->height() - InWindow(W(form->lblQuorinSystems)).bottom(), 16);
    Shot("");
}

TEST_F(Layout, MinimumSizeCutsNothingOff)
{
    const QSize minimum = window->minimumSize();
    EXPECT_LE(minimum.width(), 1180);   // fits 1280 at twice the scale
    EXPECT_LE(minimum.height(), 640);
    window->resize(minimum);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), minimum);
    ExpectNothingCutOff("minimum size");
    // Date texts keep their room.
    for (int16_t i = 0; i < 9; ++i) {
        auto* value = qobject_cast<QLabel*>(W(form->DateLine(i).value()));
        EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text()))
            << value->text().toStdString();
    }
    Shot("_minimum");
}

TEST_F(Layout, GrowthGoesToTheDateLines)
{
    const int valueWidth = W(form->lblCommonEraDate.value())->width();
    const int valueHeight = W(form->lblCommonEraDate.value())->height();
    const int searchWidth = W(form->fraSearch)->width();
    window->resize(window->width() + 300, window->height() + 110);
    QApplication::processEvents();
    EXPECT_GE(W(form->lblCommonEraDate.value())->width(), valueWidth + 250);
    EXPECT_GT(W(form->lblCommonEraDate.value())->height(), valueHeight);
    EXPECT_LE(W(form->fraSearch)->width(), 488);
    EXPECT_GE(W(form->fraSearch)->width(), searchWidth);
    // The model follows the widgets (in twips, on the window).
    const ui::Rect r = form->fraSearch.geometry();
    EXPECT_EQ(r.left / app.twipsPerPixel(), InWindow(W(form->fraSearch)).x());
    EXPECT_EQ(r.width / app.twipsPerPixel(), W(form->fraSearch)->width());
    ExpectNothingCutOff("grown");
}

TEST_F(Layout, RepeatedMoveGroupTakesItsPlaceOnlyWhileShown)
{
    EXPECT_FALSE(W(form->fraStopPauseResume)->isVisible());
    const int moveBottom = InWindow(W(form->fraMove)).bottom();
    EXPECT_LT(InWindow(W(form->fraSearch)).top() - moveBottom, 16);   // no gap where the group is not

    form->fraStopPauseResume.setVisible(true);
    QApplication::processEvents();
    const QRect repeat = InWindow(W(form->fraStopPauseResume));
    EXPECT_TRUE(W(form->cmdStop)->isVisible());
    EXPECT_GT(repeat.top(), InWindow(W(form->fraMove)).bottom());
    EXPECT_LT(repeat.top() - InWindow(W(form->fraMove)).bottom(), 16);
    EXPECT_LT(repeat.bottom(), InWindow(W(form->fraSearch)).top());
    ExpectNothingCutOff("repeated move shown");
    // Six report lines beside the Moon, all shown.
    form->lblActualEclipseData.setCaption("Total solar eclipse\r\nLunation 295, saros 139\r\nline three.\r\n"
                                          "line four.\r\nline five.\r\nline six: the last one.");
    QApplication::processEvents();
    auto* report = qobject_cast<QLabel*>(W(form->lblActualEclipseData));
    EXPECT_GE(report->height(), 6 * report->fontMetrics().lineSpacing());
    EXPECT_GE(InWindow(report).left(), InWindow(W(form->picMoon)).right());
    EXPECT_LT(InWindow(report).bottom(), InWindow(W(form->fraMove)).top());
    // The groups follow each other without gaps.
    EXPECT_LT(InWindow(W(form->fraSearch)).top() - repeat.bottom(), 16);
    EXPECT_LT(InWindow(W(form->cmdDisplayCalendar)).top() - InWindow(W(form->fraSearch)).bottom(), 16);
    Shot("_repeated_move");
}
