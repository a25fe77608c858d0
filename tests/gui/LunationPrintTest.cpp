// "Print…" on the lunation calendar window, through the real widgets: the
// button at the window's top right, the print dialog it opens without
// blocking, accepted with the printer sent to a PDF file (one page, the
// page's drawing), and cancelled (nothing printed). Screenshots of the
// window with the button and of the dialog.
#include "gui/QtServices.h"
#include "gui/frmCalendarLayout.h"
#include "lunation/LunationPage.h"
#include "astro/MoonGateway.h"
#include "session/TimeOps.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace lunavex;
using gui::test::Click;

namespace {

std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LunationPrint : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_LunationPrintTest");
        services = std::make_unique<gui::QtServices>(app);
        Open({.beforeLoad = [this] {
            loadingWindow = std::make_unique<gui::FormWindow>(form->LoadingWindow());
            gui::LayoutLoadingWindow(*loadingWindow, form->LoadingWindow());
            calendarWindow = std::make_unique<gui::FormWindow>(form->CalendarWindow());
            gui::LayoutCalendarWindow(*calendarWindow, form->CalendarWindow());
        }});
        ShowInstant(session, form->services(), PhaseInstantUT(333, kPhaseNewMoon).jd + 2.0);
        Click(window->widgetFor(form->cmdDisplayCalendar));
        folder = std::filesystem::temp_directory_path() /
                 ("lunavex-print-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        calendarWindow.reset();
        loadingWindow.reset();
        Close();
        services.reset();
        std::filesystem::remove_all(folder);
    }

    // The dialog the window's Print… button opens.
    QPrintDialog* ClickPrint()
    {
        EXPECT_TRUE(calendarWindow->isVisible());
        auto* print = calendarWindow->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        EXPECT_NE(print, nullptr);
        if (!print)
            return nullptr;
        EXPECT_TRUE(print->isVisible());
        // At the top right, inside the window and clear of the page's title.
        EXPECT_GT(print->x(), calendarWindow->width() / 2);
        EXPECT_LE(print->x() + print->width(), calendarWindow->width());
        EXPECT_GE(print->y(), 0);
        EXPECT_LT(print->y() + print->height(), 60);
        Click(print);
        auto* dialog = calendarWindow->findChild<QPrintDialog*>(QStringLiteral("PrintDialog"));
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(dialog->isVisible());
        }
        return dialog;
    }

    std::unique_ptr<gui::QtServices> services;
    std::unique_ptr<gui::FormWindow> loadingWindow;
    std::unique_ptr<gui::FormWindow> calendarWindow;
    std::filesystem::path folder;
};

TEST_F(LunationPrint, AcceptedPrintsThePageOnOnePage)
{
    ASSERT_EQ(form->CalendarWindow().page().lunation, 333);
    gui::test::Shot(*calendarWindow, "lunation-print-button.png");
    QPrintDialog* dialog = ClickPrint();
    ASSERT_NE(dialog, nullptr);
    gui::test::Shot(*dialog, "lunation-print-dialog.png");
    // Printed to a file, as a user types it in the dialog's file box
    // (without a print server the dialog offers "Print to File (PDF)").
    const std::filesystem::path pdf = folder / "page.pdf";
    auto* fileBox = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fileBox, nullptr);
    fileBox->setText(QString::fromStdString(pdf.string()));
    dialog->accept();
    QApplication::processEvents();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string bytes = ReadAll(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // One page, with a picture on it (the page as lunation --png draws it).
    size_t pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
        if (bytes.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    }
    EXPECT_EQ(pages, 1u);
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_GT(bytes.size(), 20000u);
    QApplication::processEvents();
    EXPECT_EQ(calendarWindow->findChild<QPrintDialog*>(QStringLiteral("PrintDialog")), nullptr);
    EXPECT_TRUE(dialogs.boxes().empty());   // no "not printed" message
}

TEST_F(LunationPrint, CancelledPrintsNothing)
{
    QPrintDialog* dialog = ClickPrint();
    ASSERT_NE(dialog, nullptr);
    const std::filesystem::path pdf = folder / "cancelled.pdf";
    auto* fileBox = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fileBox, nullptr);
    fileBox->setText(QString::fromStdString(pdf.string()));
    dialog->reject();
    QApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(calendarWindow->isVisible());
}

} // namespace
