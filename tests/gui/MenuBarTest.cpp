// The main window's menu bar and status line, through the real widgets:
// every menu holds its entries over the same operations as the buttons
// (keys included), "Export…" opens the export dialog, every button of
// every window says what it does, and the status line shows "Searching ..."
// and the notes that need no answer.
#include "gui/ExportDialog.h"
#include "session/TimeOps.h"
#include "tests/gui/DesktopHarness.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace lunavex;
using gui::test::Click;

namespace {

class MenuBar : public ::testing::Test, protected gui::test::DesktopHarness {
protected:
    void SetUp() override { gui::test::testApp("gui_MenuBarTest"); }

    QAction* Entry(const QString& menu, const QString& entry)
    {
        for (QAction* m : desktop->menu.menuBar()->actions()) {
            if (m->text().remove('&') != menu || !m->menu())
                continue;
            for (QAction* a : m->menu()->actions())
                if (a->text().remove('&') == entry)
                    return a;
        }
        ADD_FAILURE() << "no entry " << menu.toStdString() << " > " << entry.toStdString();
        return nullptr;
    }
};

} // namespace

TEST_F(MenuBar, HoldsEveryEntryWithItsKey)
{
    Open();
    struct Case {
        const char* menu;
        const char* entry;
        const char* key;   // "" for none
    };
    const Case cases[] = {
        {"File", "Save state", ""},  {"File", "Save log as\u2026", ""}, {"File", "Export\u2026", ""},
        {"File", "Quit", "Ctrl+Q"},  {"View", "Log", ""},                {"View", "Lunation page", ""},
        {"View", "Log preferences", ""}, {"View", "Your place\u2026", "Ctrl+L"}, {"Go", "Now", "Ctrl+N"},       {"Go", "Move", "Ctrl+M"},
        {"Go", "Search", "Ctrl+F"},  {"Help", "Help", "F1"},             {"Help", "Credits", ""},
        {"Help", "About Lunavex", ""},
    };
    for (const Case& c : cases) {
        QAction* a = Entry(QString::fromUtf8(c.menu), QString::fromUtf8(c.entry));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut().toString().toStdString(), c.key) << c.entry;
    }
    QAction* exportEntry = Entry(QStringLiteral("File"), QStringLiteral("Export\u2026"));
    EXPECT_EQ(desktop->menu.exportAction(), exportEntry);
    // File > Export… opens the export dialog, as the button beside
    // "Display lunation with" does.
    ASSERT_TRUE(exportEntry->isEnabled());
    exportEntry->trigger();
    QApplication::processEvents();
    auto* dialog = main().findChild<gui::ExportDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    QApplication::processEvents();
    // The window has room for the groups' height with the bar and the line
    // (the offscreen screen is tall enough): nothing squeezed.
    EXPECT_GE(main().height(), main().minimumSizeHint().height())
        << "screen " << main().screen()->availableGeometry().height();
    auto* scroll = main().findChild<QScrollArea*>(QStringLiteral("mainScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    gui::test::Shot(main(), "main_with_menu.png");
}

TEST_F(MenuBar, EntriesAndKeysDoWhatTheButtonsDo)
{
    Open();
    // Go > Now by its key: the display follows the clock again.
    ShowInstant(session, form->services(), 2451545.0);
    ASSERT_FALSE(session.ClockRunning);
    QTest::keyClick(&main(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(session.ClockRunning);
    // Go > Move by its key: one step from the shown moment.
    const double before = session.instant.jd;
    QTest::keyClick(&main(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_NE(session.instant.jd, before);
    EXPECT_FALSE(session.ClockRunning);
    // Go > Search by its key: a search moves to the next event.
    const double moved = session.instant.jd;
    QTest::keyClick(&main(), Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NE(session.instant.jd, moved);
    // View > Lunation page and View > Log preferences open their windows.
    Entry(QStringLiteral("View"), QStringLiteral("Lunation page"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(desktop->calendar.isVisible());
    Entry(QStringLiteral("View"), QStringLiteral("Log preferences"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(desktop->logPreferences.isVisible());
    // Help > Help and Help > Credits.
    Entry(QStringLiteral("Help"), QStringLiteral("Help"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(help->helpWindow.isVisible());
    Entry(QStringLiteral("Help"), QStringLiteral("Credits"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(help->creditsWindow.isVisible());
    // View > Log is unusable while the log is empty, as its button is.
    ASSERT_TRUE(session.log.text.empty());
    for (QAction* m : desktop->menu.menuBar()->actions())
        emit m->menu()->aboutToShow();   // as when the user opens each menu
    EXPECT_FALSE(Entry(QStringLiteral("View"), QStringLiteral("Log"))->isEnabled());
    EXPECT_FALSE(Entry(QStringLiteral("File"), QStringLiteral("Save log as\u2026"))->isEnabled());
    // File > Quit ends the program (no unsaved log).
    Entry(QStringLiteral("File"), QStringLiteral("Quit"))->trigger();
    EXPECT_TRUE(app.ended());
}

TEST_F(MenuBar, EveryButtonOfEveryWindowSaysWhatItDoes)
{
    Open();
    int buttons = 0;
    for (QWidget* window : {static_cast<QWidget*>(&main()), static_cast<QWidget*>(&desktop->log),
                            static_cast<QWidget*>(&desktop->logPreferences), static_cast<QWidget*>(&desktop->calendar),
                            static_cast<QWidget*>(&help->helpWindow), static_cast<QWidget*>(&help->creditsWindow)}) {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->text().toStdString() << " in " << window->windowTitle().toStdString();
            ++buttons;
        }
    }
    // Main (Export… among them), log, log preferences, lunation (Print…
    // among them), help, credits.
    EXPECT_EQ(buttons, 16 + 4 + 3 + 4 + 2 + 1);
}

TEST_F(MenuBar, TheStatusLineShowsSearchingAndNotes)
{
    Open(true);
    QStatusBar* line = desktop->menu.statusLine();
    ASSERT_TRUE(line->isVisible());
    EXPECT_TRUE(line->currentMessage().isEmpty());
    // While a search runs.
    form->ShowSearching(true);
    EXPECT_EQ(line->currentMessage(), QStringLiteral("Searching ..."));
    form->ShowSearching(false);
    EXPECT_TRUE(line->currentMessage().isEmpty());
    // A note that needs no answer goes to the line, not into a box.
    main().activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(session.log.text.empty());
    form->cmdViewLog_Click();   // "Log is empty"
    EXPECT_EQ(line->currentMessage(), QStringLiteral("Log is empty"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    gui::test::Shot(main(), "status_line_note.png");
}
