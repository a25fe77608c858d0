// "Export…" beside "Display lunation with", through the real widgets: the
// dialog opened by the button, kinds ticked, a range typed, the file
// written through the atomic writer with the events the export operation
// gives; a range before 0001-01-01 CE refused on the status line; a long
// range shows its progress dialog, and Cancel there leaves no file.
// Screenshots of the main window with the button and of the dialog.
#include "gui/ExportDialog.h"
#include "session/CalendarExport.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace lunavex;
using gui::test::Click;

namespace {

// Tests the export dialog by driving the real main window, with a temporary folder made for each
// test. OpenDialog clicks the button and finds the dialog by its object name, and each test then
// fills the dialog's widgets and clicks Export. The first test checks the written file against
// ExportCalendar, run directly on the same request. The second test checks that a range starting
// before year one is refused. The third test uses a timer that fires while the export runs inside
// the click, so it can cancel from the progress dialog and then check that the file was not
// changed.
std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // Counts matches that do not overlap, because each search starts again after the previous
    // match: "aaaa" searched for "aa" gives 2.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

class ExportWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        // The test application has to exist before Open builds the window.
        gui::test::testApp("gui_ExportWindowTest");
        Open();
        window->show();
        QApplication::processEvents();
        // The process id and the test name make the folder unique, so tests run side by side never
        // share files; TearDown removes it.
        folder = std::filesystem::temp_directory_path() /
                 ("lunavex-export-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        Close();
        std::filesystem::remove_all(folder);
    }

    // The dialog the button opens.
    gui::ExportDialog* OpenDialog()
    {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdExport"));
        // Uses EXPECT rather than ASSERT because gtest ASSERT macros need a void function.
        // Returning nullptr lets the caller ASSERT instead.
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        EXPECT_TRUE(button->isVisible());
        Click(button);
        auto* dialog = window->findChild<gui::ExportDialog*>(QStringLiteral("ExportDialog"));
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            EXPECT_TRUE(dialog->isVisible());
        return dialog;
    }

    std::filesystem::path folder;
};

TEST_F(ExportWindow, TheButtonOpensTheDialogThatWritesTheFile)
{
    auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdExport"));
    ASSERT_NE(button, nullptr);
    // Beside "Display lunation with", on its row.
    const QWidget* display = W(form->cmdDisplayCalendar);
    const QPoint buttonAt = button->mapTo(window.get(), QPoint(0, 0));
    const QPoint displayAt = display->mapTo(window.get(), QPoint(0, 0));
    // Same row means the vertical offset is smaller than the height of the display button; the
    // larger x puts the export button to its right.
    EXPECT_LT(std::abs(buttonAt.y() - displayAt.y()), display->height());
    EXPECT_GT(buttonAt.x(), displayAt.x());
    gui::test::Shot(*window, "export-main-window.png");

    gui::ExportDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Phases is set directly, while the other two boxes are clicked 8 pixels from their left edge,
    // where the check box is drawn.
    dialog->phases->setChecked(true);
    // Ticked where the box is drawn, at the left of the control.
    gui::test::ClickAt(dialog->eclipses, QPointF(8, dialog->eclipses->height() / 2.0));
    gui::test::ClickAt(dialog->months[1], QPointF(8, dialog->months[1]->height() / 2.0));   // VK
    EXPECT_TRUE(dialog->months[1]->isChecked());
    EXPECT_TRUE(dialog->eclipses->isChecked());
    // Typed into the boxes.
    const std::filesystem::path file = folder / "moon.ics";
    const std::pair<QLineEdit*, QString> typed[] = {
        {dialog->from, QStringLiteral("2024-01-01 CE")},
        {dialog->to, QStringLiteral("2024-12-31 CE 23:59")},
        {dialog->file, QString::fromStdString(file.string())}};
    for (const auto& [box, text] : typed) {
        // Selecting everything and then pressing Delete clears the text already in the box, so the
        // typed value replaces it instead of being added to it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        EXPECT_EQ(box->text(), text);
    }
    QApplication::processEvents();
    gui::test::Shot(*dialog, "export-dialog.png");
    Click(dialog->exportButton);

    ASSERT_TRUE(std::filesystem::exists(file)) << dialog->status->text().toStdString();
    const std::string text = ReadAll(file);
    // The same operation as lunavex-cli export: the same events.
    ExportRequest request;
    request.what.phases = true;
    request.what.eclipses = true;
    request.what.monthCalendars = {CalVK};
    std::string message;
    ASSERT_TRUE(ReadExportRange(session, "2024-01-01 CE", "2024-12-31 CE 23:59", numbers.separators(), request,
                                message));
    const ExportResult expected = ExportCalendar(request);
    ASSERT_EQ(expected.status, ExportStatus::Ok);
    // Compares event counts per kind instead of the two texts byte for byte.
    EXPECT_EQ(Count(text, "BEGIN:VEVENT"), Count(expected.text, "BEGIN:VEVENT"));
    EXPECT_EQ(Count(text, "UID:phase-"), static_cast<size_t>(expected.counts.phases));
    EXPECT_EQ(Count(text, "-eclipse-"), 4u);   // 2024: two lunar, two solar
    EXPECT_EQ(Count(text, "UID:month-vk-"), static_cast<size_t>(expected.counts.monthStarts));
    EXPECT_NE(text.find("UID:lunar-eclipse-299@"), std::string::npos);
    // "BEGIN:VCALENDAR" has 15 characters, and the CRLF line end brings it to 17.
    EXPECT_EQ(text.substr(0, 17), "BEGIN:VCALENDAR\r\n");
    const QString said = dialog->status->text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Written to "))) << said.toStdString();
    // The status line must name the same phase count that the direct export produced.
    EXPECT_TRUE(said.contains(QString::number(expected.counts.phases) + QStringLiteral(" phases"))) << said.toStdString();
    gui::test::Shot(*dialog, "export-dialog-written.png");
    Click(dialog->closeButton);
    // Lets the close take effect before the dialog is looked up again.
    QApplication::processEvents();
    EXPECT_EQ(window->findChild<gui::ExportDialog*>(QStringLiteral("ExportDialog")), nullptr);
}

TEST_F(ExportWindow, ARangeBeforeYearOneIsRefusedAndNothingWritten)
{
    gui::ExportDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The start year -5 is before 0001-01-01 CE, which is enough to be refused even though the end
    // of the range is after it.
    dialog->from->setText(QStringLiteral("-0005-01-01 CE"));
    dialog->to->setText(QStringLiteral("0002-01-01 CE"));
    const std::filesystem::path file = folder / "early.ics";
    dialog->file->setText(QString::fromStdString(file.string()));
    Click(dialog->exportButton);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(dialog->status->text().toStdString(), "Not exported: " + ExportBeforeYearOneMessage() + ".");
    gui::test::Shot(*dialog, "export-dialog-refused.png");
}

TEST_F(ExportWindow, ALongRangeShowsItsProgressAndCancelLeavesTheOldFile)
{
    gui::ExportDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    for (QCheckBox* box : dialog->months)
        box->setChecked(true);
    dialog->from->setText(QStringLiteral("0001-01-01 CE"));
    dialog->to->setText(QStringLiteral("6000-01-01 CE"));
    const std::filesystem::path file = folder / "long.ics";
    {
        // The file is given old content first, so the test can tell that a cancelled write left it
        // untouched.
        std::ofstream(file) << "old";
    }
    dialog->file->setText(QString::fromStdString(file.string()));
    // While the export runs: the progress dialog is up; then Cancel.
    bool sawProgress = false;
    int shown = 0;
    QTimer poll;
    // Ticks every 20 ms. The screenshot is taken only on the first tick that finds the progress
    // dialog visible, and cancel is pressed once its value passes 50.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = dialog->findChild<QProgressDialog*>(QStringLiteral("ExportProgress"));
        if (progress && progress->isVisible()) {
            sawProgress = true;
            if (++shown == 1)
                gui::test::Shot(*progress, "export-progress.png");
            if (progress->value() > 50)
                progress->cancel();
        }
    });
    poll.start(20);
    // Click returns only after the export has finished or been cancelled, so the timer does its
    // work during this call.
    Click(dialog->exportButton);
    poll.stop();
    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(dialog->status->text().toStdString(), "Not exported: the export was cancelled.");
    EXPECT_EQ(ReadAll(file), "old");
}

} // namespace
