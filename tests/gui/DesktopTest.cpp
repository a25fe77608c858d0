// The main window as a desktop program, through its real widgets: the
// Alt+letter mnemonics, F1 opening the help (and the help opening the
// credits, neither blocking the main window), Ctrl+Q quitting, the web
// links reached and opened by keyboard, and a click on the time line.
#include "gui/HelpWindows.h"
#include "gui/QtServices.h"
#include "session/TimeOps.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <iostream>

using namespace lunavex;
using gui::test::Click;

namespace {

class Desktop : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_DesktopTest");
        Open({.services =
                  [this](MainServices& services) {
                      help = std::make_unique<gui::HelpWindows>(app);
                      services.showHelp = [this] { help->form.ShowHelp(); };
                  },
              .afterLoad = [this] { window->activateWindow(); }});
    }
    void TearDown() override
    {
        Close();
        help.reset();
    }

    std::unique_ptr<gui::HelpWindows> help;
};

} // namespace

TEST_F(Desktop, EveryButtonHasItsOwnMnemonicAndAltLetterPressesIt)
{
    std::set<QChar> letters;
    int buttons = 0;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        const QString text = b->text();
        const qsizetype amp = text.indexOf('&');
        ASSERT_GE(amp, 0) << text.toStdString() << " has no mnemonic";
        EXPECT_TRUE(letters.insert(text[amp + 1].toLower()).second) << text.toStdString() << ": letter used twice";
        ++buttons;
    }
    EXPECT_EQ(buttons, 16);   // with "Export…"
    // Alt+N presses "Now": the display follows the clock again.
    ShowInstant(session, form->services(), 2451545.0);
    ASSERT_FALSE(session.ClockRunning);
    QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
    QTest::qWait(300);   // a mnemonic presses its button visibly, then clicks it
    EXPECT_TRUE(session.ClockRunning);
}

TEST_F(Desktop, F1OpensTheHelpWhichOpensTheCredits)
{
    ASSERT_FALSE(help->helpWindow.isVisible());
    QTest::keyClick(window.get(), Qt::Key_F1);
    QApplication::processEvents();
    ASSERT_TRUE(help->helpWindow.isVisible());
    EXPECT_EQ(help->helpWindow.windowTitle(), QStringLiteral("Lunavex help"));
    EXPECT_EQ(help->helpWindow.windowModality(), Qt::NonModal);
    auto* text = qobject_cast<QPlainTextEdit*>(help->helpWindow.widgetFor(help->form.txbText));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Example: 2001-12-31 CE 15:55")));
    EXPECT_FALSE(text->toPlainText().contains(QChar('\r')));
    gui::test::Shot(help->helpWindow, "help_window.png");

    // The main window still works while the help is open.
    EXPECT_TRUE(W(form->cmdNow)->isEnabled());
    Click(W(form->cmdNow));
    EXPECT_TRUE(session.ClockRunning);

    // "Credits" opens the credits window beside it.
    Click(help->helpWindow.widgetFor(help->form.cmdCredits));
    ASSERT_TRUE(help->creditsWindow.isVisible());
    auto* credits = qobject_cast<QPlainTextEdit*>(help->creditsWindow.widgetFor(help->form.CreditsWindow().txbText));
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->toPlainText().contains(QStringLiteral("ELP/MPP02")));
    gui::test::Shot(help->creditsWindow, "credits_window.png");
    // Both texts read without sideways scrolling.
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(credits->horizontalScrollBar()->isVisible());


    // "Help" again brings back a minimised help window; "Close" hides it.
    help->form.setWindowState(ui::WindowState::Minimized);
    Click(W(form->cmdHelp));
    EXPECT_EQ(help->form.windowState(), ui::WindowState::Normal);
    Click(help->helpWindow.widgetFor(help->form.cmdClose));
    EXPECT_FALSE(help->helpWindow.isVisible());
    EXPECT_TRUE(dialogs.boxes().empty());
}

// The help's time zone section, scrolled to as the user reads it: the zone
// choice keeps the clock time, "Now" is the clock's UTC moment.
TEST_F(Desktop, TheHelpSaysWhatTheZoneAndNowDo)
{
    QTest::keyClick(window.get(), Qt::Key_F1);
    QApplication::processEvents();
    ASSERT_TRUE(help->helpWindow.isVisible());
    auto* text = qobject_cast<QPlainTextEdit*>(help->helpWindow.widgetFor(help->form.txbText));
    ASSERT_NE(text, nullptr);
    const QString plain = text->toPlainText();
    EXPECT_FALSE(plain.contains(QStringLiteral("keeps the moment")));
    EXPECT_TRUE(plain.contains(QStringLiteral("the zone chosen only decides how it is shown")));
    EXPECT_TRUE(plain.contains(QStringLiteral("The history and the log are not\nsaved.")));
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    text->ensureCursorVisible();
    QTextCursor at = text->document()->find(QStringLiteral("TIME ZONE, LOCAL AND GREENWICH"));
    ASSERT_FALSE(at.isNull());
    text->setTextCursor(at);
    text->ensureCursorVisible();
    QApplication::processEvents();
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
    gui::test::Shot(help->helpWindow, "help_time_zone.png");
}

TEST_F(Desktop, CtrlQQuits)
{
    ASSERT_FALSE(app.ended());
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(app.ended());
}

TEST_F(Desktop, WebLinksOpenFromTheKeyboard)
{
    for (ui::Label* link : {&form->lblQuorinSystems, &form->lblOnlineDocumentation})
        EXPECT_EQ(W(*link)->focusPolicy(), Qt::StrongFocus);
    // Tab reaches both links, in turn, from the focus's first place.
    std::set<QWidget*> reached;
    W(form->txbDate)->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 80 && reached.size() < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        if (now == W(form->lblQuorinSystems) || now == W(form->lblOnlineDocumentation))
            reached.insert(now);
    }
    EXPECT_EQ(reached.size(), 2u) << "Tab did not reach both web links";
    QWidget* home = W(form->lblQuorinSystems);
    home->setFocus(Qt::TabFocusReason);
    QTest::keyClick(home, Qt::Key_Return);
    QTest::keyClick(home, Qt::Key_Space);
    QTest::keyClick(W(form->lblOnlineDocumentation), Qt::Key_Enter);
    ASSERT_EQ(launcher.calls().size(), 3u);
    EXPECT_EQ(launcher.calls()[0].argument, "https://www.quorinsystems.com/lunavex/");
    EXPECT_EQ(launcher.calls()[1].argument, "https://www.quorinsystems.com/lunavex/");
    EXPECT_EQ(launcher.calls()[2].argument, "https://www.quorinsystems.com/lunavex/manual.html");
    // A failing opener: the message with its second paragraph.
    launcher.queueResult({shell::LaunchResult::Status::SpawnFailed, ENOMEM});
    QTest::keyClick(home, Qt::Key_Return);
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "Lunavex could not open this address in a web browser:\r\n\r\n"
                                       "https://www.quorinsystems.com/lunavex/\r\n\r\nOut of memory.");
}

TEST_F(Desktop, TimeLineClickLeavesJulianDatesAloneAndTheCursorAtTheEnd)
{
    ShowInstant(session, form->services(), 2451545.0 + 2.0 / 24 + 28.0 / 1440);   // 14:28 at GMT
    QApplication::processEvents();
    auto* box = qobject_cast<QLineEdit*>(W(form->txbDate));
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"2451545.5 AJD", "2451545.5 AJD"},
        {"2,451,546.1 cjd", "2,451,546.1 cjd"},
        {"2001-12-31 CE", "2001-12-31 CE 14:28"},
        {"2001-12-31 CE 09:05", "2001-12-31 CE 14:28"},
    };
    for (const Case& c : cases) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        box->setCursorPosition(0);
        Click(W(form->lblTime.value()));
        EXPECT_EQ(box->text().toStdString(), c.after);
        EXPECT_EQ(box->cursorPosition(), box->text().size()) << c.typed;
        EXPECT_TRUE(box->hasFocus()) << c.typed;
    }
    // The Julian date left alone converts without the code-3 message.
    box->selectAll();
    QTest::keyClicks(box, "2451545.5 AJD");
    Click(W(form->lblTime.value()));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.5);
}
