// The log windows as real Qt windows on the offscreen platform: "Log
// results" ticked through its widget, two results (Now and a zone change),
// the viewer opened through "View log", the log copied with its button and
// read back through Qt's clipboard; the preferences window's boxes clicked;
// screenshots of both windows.
#include "gui/QtServices.h"
#include "gui/frmLogLayout.h"
#include "log/LogFile.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

using namespace lunavex;
using gui::test::Click;
using gui::test::Shot;

namespace {

// Every child widget's text fits its width (nothing clipped).
void ExpectNothingClipped(QWidget* window)
{
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window))
            continue;
        EXPECT_LE(button->sizeHint().width(), button->width() + 2) << button->text().toStdString();
        EXPECT_GE(button->height(), button->fontMetrics().height()) << button->text().toStdString();
    }
}

class LogWindows : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_LogWindowsTest");
        services = std::make_unique<gui::QtServices>(app);   // the real clipboard
        Open({.beforeLoad = [this] {
            prefsWindow = std::make_unique<gui::FormWindow>(form->LogPreferencesWindow());
            gui::LayoutLogPreferencesWindow(*prefsWindow, form->LogPreferencesWindow());
            logWindow = std::make_unique<gui::FormWindow>(form->LogWindow());
            gui::LayoutLogWindow(*logWindow, form->LogWindow());
        }});
    }
    void TearDown() override
    {
        logWindow.reset();
        prefsWindow.reset();
        Close();
        services.reset();
    }

    std::unique_ptr<gui::QtServices> services;
    std::unique_ptr<gui::FormWindow> prefsWindow, logWindow;
};

} // namespace

TEST_F(LogWindows, LogTwoResultsViewAndPasteThroughQt)
{
    frmMain& f = *form;
    // "Log results" ticked through its box, then two results.
    Click(window->widgetFor(f.chkLog));
    ASSERT_TRUE(session.blnLogResults);
    EXPECT_FALSE(window->widgetFor(f.cmdViewLog)->isEnabled());
    clock.set({2026, 12, 12, 18, 31, 0});
    Click(window->widgetFor(f.cmdNow));
    auto* zones = qobject_cast<QComboBox*>(window->widgetFor(f.cboTimeZone));
    ASSERT_NE(zones, nullptr);
    zones->setCurrentIndex(26);   // GMT + 01:00, as the user picks it
    emit zones->activated(26);
    QApplication::processEvents();
    ASSERT_NE(session.log.text.find("Timezone changed.\r\n"), std::string::npos) << session.log.text;
    ASSERT_NE(session.log.text.find("Now\r\n2026-12-12 CE 18:31"), std::string::npos) << session.log.text;
    // A Convert typed into the entry box and sent with its button.
    auto* entry = qobject_cast<QLineEdit*>(window->widgetFor(f.txbDate));
    ASSERT_NE(entry, nullptr);
    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("2001-12-31 CE 15:55"));
    Click(window->widgetFor(f.cmdCompute));
    ASSERT_NE(session.log.text.find("Convert date\r\n2001-12-31 CE 15:55 (local = GMT+01:00)\r\n"),
              std::string::npos)
        << session.log.text;

    // "View log" opens the viewer beside the main window, not modal.
    QWidget* viewLog = window->widgetFor(f.cmdViewLog);
    ASSERT_TRUE(viewLog->isEnabled());
    Click(viewLog);
    ASSERT_TRUE(logWindow->isVisible());
    EXPECT_TRUE(logWindow->isWindow());
    EXPECT_EQ(logWindow->windowModality(), Qt::NonModal);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(logWindow->windowTitle(), QStringLiteral("Log for Lunavex 1.02"));
    auto* text = qobject_cast<QPlainTextEdit*>(logWindow->widgetFor(f.LogWindow().txbText));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().toStdString(), WithPlatformLineEnds(session.log.text));
    EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());

    // A third result while the viewer is open: it shows at once, at the end.
    Click(window->widgetFor(f.cmdNow));
    EXPECT_EQ(text->toPlainText().toStdString(), WithPlatformLineEnds(session.log.text));
    EXPECT_EQ(text->textCursor().position(), text->document()->characterCount() - 1);
    EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());

    // Copy, then paste through Qt's clipboard: plain line ends, the whole log.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    Click(logWindow->widgetFor(f.LogWindow().cmdCopyToClipboard));
    const QString pasted = QGuiApplication::clipboard()->text();
    EXPECT_EQ(pasted.toStdString(), WithPlatformLineEnds(session.log.text));
    EXPECT_FALSE(pasted.contains(QChar('\r')));
    EXPECT_TRUE(pasted.startsWith(QStringLiteral("Lunavex 1.02\nhttps://www.quorinsystems.com/lunavex/\n\nNow\n")));

    // The main window stays usable with the viewer open.
    EXPECT_TRUE(window->widgetFor(f.cmdMove)->isEnabled());
    ExpectNothingClipped(logWindow.get());
    const auto shot = Shot(*logWindow, "log_viewer.png");
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);

    // The title-bar close box keeps the log.
    logWindow->close();
    QApplication::processEvents();
    EXPECT_FALSE(logWindow->isVisible());
    EXPECT_FALSE(session.log.text.empty());
    EXPECT_TRUE(viewLog->isEnabled());
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(LogWindows, PreferencesWindowThroughItsWidgets)
{
    frmMain& f = *form;
    Click(window->widgetFor(f.cmdLogPreferences));
    ASSERT_TRUE(prefsWindow->isVisible());
    EXPECT_TRUE(prefsWindow->isWindow());
    EXPECT_EQ(prefsWindow->windowModality(), Qt::NonModal);
    EXPECT_EQ(prefsWindow->windowTitle(), QStringLiteral("Set log preferences"));
    frmLogPreferences& p = f.LogPreferencesWindow();
    auto* vk = qobject_cast<QCheckBox*>(prefsWindow->widgetFor(p.chkIncludeVK));
    ASSERT_NE(vk, nullptr);
    EXPECT_TRUE(vk->isChecked());
    Click(vk);
    EXPECT_FALSE(vk->isChecked());
    EXPECT_FALSE(session.log.preferences.calendars[CalVK]);
    Click(prefsWindow->widgetFor(p.optLogFormat[1]));
    EXPECT_EQ(session.log.preferences.format, 1);
    ExpectNothingClipped(prefsWindow.get());
    Shot(*prefsWindow, "log_preferences.png");
    Click(prefsWindow->widgetFor(p.cmdClearAll));
    for (ui::CheckBox* box : p.CheckBoxes())
        EXPECT_FALSE(qobject_cast<QCheckBox*>(prefsWindow->widgetFor(*box))->isChecked()) << box->name();
    Click(prefsWindow->widgetFor(p.cmdSetALL));
    EXPECT_TRUE(vk->isChecked());
    Click(prefsWindow->widgetFor(p.cmdClose));
    EXPECT_FALSE(prefsWindow->isVisible());
    EXPECT_EQ(session.log.preferences.format, 1);
}
