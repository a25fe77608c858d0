// The desktop program's windows as the user meets them, through their real
// widgets: the lunation page has its size when it first appears; a window
// asked for again comes to the front; Ctrl+Q from every window and Escape
// in the log, lunation, help and credits windows; the caret after
// "Nothing to do!"; the real message boxes (the log's erase question
// defaults to Cancel, titles and lines are not cut, a web address that
// cannot be opened can be copied); quitting with an unsaved log asks first.
#include "session/LogEntry.h"
#include "tests/gui/DesktopHarness.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

using namespace lunavex;
using gui::test::Click;
using gui::test::WhenABoxOpens;

namespace {

// Two results in the log through the window: "Log results" and Now.
void LogTwoResultsIn(gui::test::DesktopHarness& h)
{
    Click(h.W(h.form->chkLog));
    ASSERT_TRUE(h.session.blnLogResults);
    Click(h.W(h.form->cmdNow));
    h.clock.set({2026, 12, 12, 18, 31, 0});
    Click(h.W(h.form->cmdNow));
    ASSERT_FALSE(h.session.log.text.empty());
}

class WindowFaults : public ::testing::Test, protected gui::test::DesktopHarness {
protected:
    void SetUp() override { gui::test::testApp("gui_WindowFaultsTest"); }

    void LogTwoResults() { LogTwoResultsIn(*this); }
};

// Records the window's size when Qt first shows it.
class FirstShowSize : public QObject {
public:
    QSize size;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !size.isValid())
            size = static_cast<QWidget*>(parent())->size();
        return false;
    }
};

} // namespace

TEST_F(WindowFaults, TheLunationPageHasItsSizeWhenItFirstAppears)
{
    // Several fresh starts, each opening the page once.
    for (int start = 0; start < 4; ++start) {
        Open();
        FirstShowSize seen;
        seen.setParent(&desktop->calendar);
        desktop->calendar.installEventFilter(&seen);
        Click(W(form->cmdDisplayCalendar));
        ASSERT_TRUE(desktop->calendar.isVisible()) << start;
        const int tpp = app.twipsPerPixel();
        const QSize laidOut(form->CalendarWindow().width() / tpp, form->CalendarWindow().height() / tpp);
        EXPECT_EQ(seen.size, laidOut) << "start " << start;
        EXPECT_EQ(desktop->calendar.size(), laidOut);
        EXPECT_GT(seen.size.width(), 800) << start;
        // Its buttons are inside it from the first moment.
        for (ui::CommandButton* b : {&form->CalendarWindow().cmdClose, &form->CalendarWindow().cmdShowPreviousOrNext[1]}) {
            QWidget* w = desktop->calendar.widgetFor(*b);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(QRect(QPoint(0, 0), seen.size).contains(w->geometry())) << start;
        }
        if (start == 0)
            gui::test::Shot(desktop->calendar, "first_lunation_page.png");
        desktop->calendar.removeEventFilter(&seen);
        seen.setParent(nullptr);
        Close();
    }
}

TEST_F(WindowFaults, TheLunationPageStaysWhereItIsWhenClicked)
{
    Open();
    // The main window's frame goes to (0, 400 twips) once; a second click
    // finds it there and moves nothing.
    Click(W(form->cmdDisplayCalendar));
    const QPoint mainPlaced(0, 400 / form->app().twipsPerPixel());
    EXPECT_EQ(main().pos(), mainPlaced);
    Click(W(form->cmdDisplayCalendar));
    EXPECT_EQ(main().pos(), mainPlaced) << "the main window moved again";
    const QPoint pageBefore = desktop->calendar.pos();
    // The user moves the page; "next" (which activates it) leaves it there.
    desktop->calendar.move(pageBefore + QPoint(-40, 30));
    QApplication::processEvents();
    const QPoint moved = desktop->calendar.pos();
    main().activateWindow();
    QApplication::processEvents();
    Click(desktop->calendar.widgetFor(form->CalendarWindow().cmdShowPreviousOrNext[1]));
    desktop->calendar.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(desktop->calendar.pos(), moved);
}

// Some window managers put a new window's inside, not its frame, at the
// place asked for, so the title bar lands above the screen (seen under
// openbox in 4 of 5 starts). Once framed, the window is brought down onto
// the screen; a window the user left partly past the right or bottom edge
// is not moved.
TEST(WindowFrame, TheTitleBarIsBroughtOntoTheScreen)
{
    const QRect screen(0, 0, 1600, 1000);
    struct Case {
        QRect frame;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(5, -14, 1242, 659), QPoint(5, 0)},      // title bar above the screen
        {QRect(-30, 6, 1242, 659), QPoint(0, 6)},      // left edge off the screen
        {QRect(-30, -20, 400, 300), QPoint(0, 0)},     // both
        {QRect(6, 6, 1242, 659), QPoint(6, 6)},        // on the screen: stays
        {QRect(900, 800, 1242, 659), QPoint(900, 800)},  // past the right and bottom: the user's choice
    };
    for (const Case& c : cases)
        EXPECT_EQ(gui::FormWindow::FrameOnScreen(c.frame, screen), c.expected) << c.frame.x() << "," << c.frame.y();
    // A screen that does not start at 0 (a second monitor, a top panel).
    EXPECT_EQ(gui::FormWindow::FrameOnScreen(QRect(1600, 10, 800, 600), QRect(1600, 28, 1920, 1052)),
              QPoint(1600, 28));
}

TEST_F(WindowFaults, AskingForAnOpenWindowBringsItToTheFront)
{
    Open();
    LogTwoResults();
    struct Case {
        const char* name;
        ui::CommandButton* button;
        QWidget* window;
    };
    const Case cases[] = {
        {"View log", &form->cmdViewLog, &desktop->log},
        {"Set log preferences", &form->cmdLogPreferences, &desktop->logPreferences},
        {"Help", &form->cmdHelp, &help->helpWindow},
        {"Display lunation with", &form->cmdDisplayCalendar, &desktop->calendar},
    };
    for (const Case& c : cases) {
        Click(W(*c.button));
        ASSERT_TRUE(c.window->isVisible()) << c.name;
        // The main window comes in front of it...
        main().raise();
        main().activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &main()) << c.name;
        // ...and asking again brings it back.
        Click(W(*c.button));
        EXPECT_EQ(QApplication::activeWindow(), c.window)
            << c.name << " active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
        // Minimised, it is restored too.
        c.window->showMinimized();
        QApplication::processEvents();
        main().activateWindow();
        QApplication::processEvents();
        Click(W(*c.button));
        EXPECT_FALSE(c.window->isMinimized()) << c.name;
        EXPECT_EQ(QApplication::activeWindow(), c.window) << c.name;
    }
}

TEST_F(WindowFaults, CtrlQQuitsFromEveryWindow)
{
    // Each window in a fresh program: Ctrl+Q there ends it.
    for (int which = 0; which < 6; ++which) {
        gui::test::DesktopHarness h;
        h.Open();
        LogTwoResultsIn(h);
        Session& session = h.session;
        auto& form = h.form;
        auto& desktop = h.desktop;
        auto& help = h.help;
        auto W = [&h](ui::Control& c) { return h.W(c); };
        auto& app = h.app;
        session.log.savedText = session.log.text;   // nothing to ask about
        QWidget* target = nullptr;
        switch (which) {
        case 0: target = &h.main(); break;
        case 1: Click(W(form->cmdViewLog)); target = &desktop->log; break;
        case 2: Click(W(form->cmdLogPreferences)); target = &desktop->logPreferences; break;
        case 3: Click(W(form->cmdDisplayCalendar)); target = &desktop->calendar; break;
        case 4: Click(W(form->cmdHelp)); target = &help->helpWindow; break;
        case 5:
            Click(W(form->cmdHelp));
            Click(help->helpWindow.widgetFor(help->form.cmdCredits));
            target = &help->creditsWindow;
            break;
        }
        ASSERT_TRUE(target->isVisible()) << which;
        target->activateWindow();
        QApplication::processEvents();
        ASSERT_FALSE(app.ended()) << which;
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_TRUE(app.ended()) << "Ctrl+Q in window " << which;
    }
}

TEST_F(WindowFaults, EscapeClosesTheLogLunationHelpAndCreditsWindows)
{
    Open();
    LogTwoResults();
    Click(W(form->cmdViewLog));
    Click(W(form->cmdLogPreferences));
    Click(W(form->cmdDisplayCalendar));
    Click(W(form->cmdHelp));
    Click(help->helpWindow.widgetFor(help->form.cmdCredits));
    for (QWidget* w : {static_cast<QWidget*>(&desktop->log), static_cast<QWidget*>(&desktop->logPreferences),
                       static_cast<QWidget*>(&desktop->calendar), static_cast<QWidget*>(&help->creditsWindow),
                       static_cast<QWidget*>(&help->helpWindow)}) {
        ASSERT_TRUE(w->isVisible()) << w->windowTitle().toStdString();
        w->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    }
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(app.ended());
}

TEST_F(WindowFaults, NothingToDoLeavesTheCaretWhereItWas)
{
    Open(true);
    auto* entry = qobject_cast<QLineEdit*>(W(form->txbDate));
    ASSERT_NE(entry, nullptr);
    // An instant converted, then typed again: nothing to do.
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("2001-12-31 CE 15:55"));
    Click(W(form->cmdCompute));
    ASSERT_TRUE(dialogs.boxes().empty());
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("2001-12-31 CE 15:55"));
    const std::string typed = entry->text().toStdString();
    entry->setCursorPosition(7);
    std::string message;
    WhenABoxOpens([&](QMessageBox& box) {
        message = box.text().toStdString();
        std::cout << "caret while the box is open: " << entry->cursorPosition() << "\n";
        gui::test::Shot(box, "nothing_to_do.png");
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::keyClick(entry, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(message, "Nothing to do!") << typed;
    // Back in the main window (a window manager gives it back at once).
    main().activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(entry->cursorPosition(), 7);
    EXPECT_EQ(entry->text().toStdString(), typed);
}

TEST_F(WindowFaults, TheLogsEraseQuestionDefaultsToCancel)
{
    Open(true);
    LogTwoResults();
    Click(W(form->cmdViewLog));
    const std::string before = session.log.text;
    std::string question, defaultButton;
    WhenABoxOpens([&](QMessageBox& box) {
        question = box.text().toStdString();
        defaultButton = box.defaultButton() ? box.defaultButton()->text().toStdString() : "";
        QTest::keyClick(&box, Qt::Key_Return);   // the default
    });
    Click(desktop->log.widgetFor(form->LogWindow().cmdClear));
    ASSERT_EQ(question, "Erase all data in the log?");
    EXPECT_EQ(defaultButton, "Cancel");
    EXPECT_EQ(session.log.text, before);
}

TEST_F(WindowFaults, MessageBoxesShowTheirWholeTitleAndUnbrokenLines)
{
    Open(true);
    auto* entry = qobject_cast<QLineEdit*>(W(form->txbDate));
    struct Case {
        const char* typed;
        const char* line;   // a line that must stay whole
    };
    const Case cases[] = {
        {"2026-13-45 CE", "year-month-day"},
        {"1-2-3-4-5 VK", "cycle-year-month-day"},
    };
    for (const Case& c : cases) {
        entry->setFocus();
        entry->selectAll();
        QTest::keyClicks(entry, QString::fromUtf8(c.typed));
        std::string text;
        bool wholeTitle = false, wholeLines = false;
        WhenABoxOpens([&](QMessageBox& box) {
            text = box.text().toStdString();
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QFontMetrics fm(label->font());
            int widest = 0;
            for (const QString& line : box.text().split(QChar('\n')))
                widest = std::max(widest, fm.horizontalAdvance(line));
            wholeLines = label->width() >= widest;
            wholeTitle = box.width() >= QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + 120;
            gui::test::Shot(box, std::string("box_") + (c.line[0] == 'y' ? "ce" : "vk") + ".png");
            QTest::keyClick(&box, Qt::Key_Return);
        });
        Click(W(form->cmdCompute));
        ASSERT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_TRUE(wholeLines) << text;
        EXPECT_TRUE(wholeTitle) << text;
    }
    // The short message with the longer title.
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("2001-12-31 CE 15:55"));
    Click(W(form->cmdCompute));
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("2001-12-31 CE 15:55"));
    int boxWidth = 0, titleWidth = 0;
    WhenABoxOpens([&](QMessageBox& box) {
        boxWidth = box.width();
        titleWidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    Click(W(form->cmdCompute));
    EXPECT_GE(boxWidth, titleWidth + 120);
}

TEST_F(WindowFaults, AWebAddressThatCannotBeOpenedCanBeCopied)
{
    Open(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    launcher.queueResult({shell::LaunchResult::Status::SpawnFailed, ENOENT});
    std::string text;
    WhenABoxOpens([&](QMessageBox& box) {
        text = box.text().toStdString();
        gui::test::Shot(box, "web_link_failed.png");
        for (QAbstractButton* b : box.buttons())
            if (b->text() == QStringLiteral("&Copy address"))
                b->click();
    });
    QTest::keyClick(W(form->lblOnlineDocumentation), Qt::Key_Return);
    QApplication::processEvents();
    const std::string address = OnlineManualAddress();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), address);
    const std::string first = text.substr(0, text.find("\n\n", text.find(address)));
    EXPECT_NE(first.find(address), std::string::npos) << text;
    EXPECT_EQ(text.find("error code"), std::string::npos) << text;
    EXPECT_EQ(text.find("File extension"), std::string::npos) << text;
    // The head of the log names the same home page.
    EXPECT_NE(LogHeaderText().find(std::string(ProjectHomePage)), std::string::npos);
    EXPECT_EQ(std::string(ProjectHomePage).find(".example"), std::string::npos);
}

TEST_F(WindowFaults, QuittingWithAnUnsavedLogAsksFirst)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lunavex-quit-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        const char* how;        // "button", "ctrl+q", "close box"
        ui::MsgBoxAnswer answer;
        bool ends;
        bool written;
    };
    const Case cases[] = {
        {"button", ui::MsgBoxAnswer::Cancel, false, false},
        {"ctrl+q", ui::MsgBoxAnswer::Cancel, false, false},
        {"close box", ui::MsgBoxAnswer::Cancel, false, false},
        {"button", ui::MsgBoxAnswer::Discard, true, false},
        {"close box", ui::MsgBoxAnswer::Discard, true, false},
        {"ctrl+q", ui::MsgBoxAnswer::Save, true, true},
        {"close box", ui::MsgBoxAnswer::Save, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::filesystem::path file = folder / ("log" + std::to_string(n++) + ".txt");
        gui::test::DesktopHarness h;
        h.Open();
        auto& form = h.form;
        auto& dialogs = h.dialogs;
        auto& app = h.app;
        Session& session = h.session;
        auto W = [&h](ui::Control& c) { return h.W(c); };
        auto main = [&h]() -> gui::FormWindow& { return h.main(); };
        form->LogWindow().chooseSaveFile = [&](const std::string&) { return file.string(); };
        LogTwoResultsIn(h);
        dialogs.queueAnswer(c.answer);
        const size_t boxesBefore = dialogs.boxes().size();
        if (std::string(c.how) == "button")
            Click(W(form->cmdQuit));
        else if (std::string(c.how) == "ctrl+q")
            QTest::keyClick(&main(), Qt::Key_Q, Qt::ControlModifier);
        else
            main().close();
        QApplication::processEvents();
        ASSERT_EQ(dialogs.boxes().size(), boxesBefore + 1) << c.how;
        const auto& box = dialogs.boxes().back();
        EXPECT_EQ(box.text, "Save the log before quitting?");
        EXPECT_EQ(box.buttons, ui::MsgBoxButtons::SaveDiscardCancel);
        EXPECT_EQ(app.ended(), c.ends) << c.how;
        if (!c.ends)
            EXPECT_TRUE(main().isVisible()) << c.how;
        EXPECT_EQ(std::filesystem::exists(file), c.written) << c.how;
        if (!c.ends) {
            EXPECT_FALSE(session.log.text.empty());
            // Saved once, the same log no longer asks.
            ASSERT_TRUE(form->LogWindow().SaveLogAs());
            Click(W(form->cmdQuit));
            EXPECT_EQ(dialogs.boxes().size(), boxesBefore + 1);
            EXPECT_TRUE(app.ended());
        }
    }
    std::filesystem::remove_all(folder);
}

TEST_F(WindowFaults, TheQuitQuestionsDefaultKeepsTheLog)
{
    Open(true);
    LogTwoResults();
    std::string defaultButton, escapeButton;
    std::vector<std::string> buttons;
    WhenABoxOpens([&](QMessageBox& box) {
        defaultButton = box.defaultButton()->text().toStdString();
        escapeButton = box.escapeButton() ? box.escapeButton()->text().toStdString() : "";
        for (QAbstractButton* b : box.buttons())
            buttons.push_back(b->text().toStdString());
        gui::test::Shot(box, "quit_question.png");
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    QTest::keyClick(&main(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(defaultButton, "&Save\u2026");
    EXPECT_EQ(escapeButton, "Cancel");
    EXPECT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(app.ended());
    EXPECT_FALSE(session.log.text.empty());
}
