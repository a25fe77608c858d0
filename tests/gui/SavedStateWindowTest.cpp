// The saved state through the real window: "Save state" clicked in one run,
// a second run from the same data folder shows the same zone, scale,
// instant, entry calendar and log choices; "Reset" asks its question.
#include "session/SavedState.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

using namespace lunavex;
using gui::test::Click;

namespace {

// One run of the program: its session, window and Qt widgets, with the
// state file in `folder`.
struct ProgramRun : gui::test::MainWindowHarness {
    explicit ProgramRun(const std::string& statePath)
    {
        gui::test::testApp("gui_SavedStateWindowTest");
        Open({.services = [statePath](MainServices& services) {
            services.stateFilePath = statePath;
            services.restoreSavedState = [statePath](Session& s, const SessionServices& ops) {
                return RestoreSavedState(s, ops, statePath);
            };
        }});
    }
};

TEST(SavedStateWindow, SaveInOneRunRestoreInTheNext)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lunavex-gui-state";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "lunavex.usr").string();
    double savedInstant = 0;
    {
        ProgramRun first(path);
        EXPECT_TRUE(first.session.ClockRunning);   // no file yet: "Now"
        auto* zones = qobject_cast<QComboBox*>(first.W(first.form->cboTimeZone));
        ASSERT_NE(zones, nullptr);
        zones->setCurrentIndex(35);                // GMT + 05:30, as the user picks it from the list
        emit zones->activated(35);
        QApplication::processEvents();
        Click(first.W(first.form->optGreenwich));
        Click(first.W(first.form->chkLog));
        Click(first.W(first.form->lblVarnelKeshSLCDate[0]));   // the solilunar calendar as entry calendar
        ASSERT_EQ(first.session.TimeZoneIndex, 35);
        ASSERT_TRUE(first.session.Greenwich);
        ASSERT_TRUE(first.session.blnLogResults);
        ASSERT_EQ(first.session.EntryCalendarIndex, CalVK);
        savedInstant = first.session.instant.jd;
        auto* save = qobject_cast<QPushButton*>(first.W(first.form->cmdSaveState));
        ASSERT_TRUE(save->isEnabled());
        Click(save);
        EXPECT_FALSE(save->isEnabled());
        EXPECT_TRUE(first.dialogs.boxes().empty());
        ASSERT_TRUE(std::filesystem::exists(path));
    }
    ProgramRun second(path);
    EXPECT_FALSE(second.session.ClockRunning);
    EXPECT_DOUBLE_EQ(second.session.instant.jd, savedInstant);
    EXPECT_EQ(qobject_cast<QComboBox*>(second.W(second.form->cboTimeZone))->currentText(), QStringLiteral("GMT + 05:30"));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(second.W(second.form->optGreenwich))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(second.W(second.form->chkLog))->isChecked());
    EXPECT_FALSE(qobject_cast<QPushButton*>(second.W(second.form->cmdSaveState))->isEnabled());
    EXPECT_EQ(second.session.EntryCalendarIndex, CalVK);
    EXPECT_TRUE(second.session.log.text.find("Restore saved state on startup") != std::string::npos);
    const QString time = qobject_cast<QLabel*>(second.W(second.form->lblTime[1]))->text();
    EXPECT_TRUE(time.endsWith(QStringLiteral("(GMT)"))) << time.toStdString();

    gui::test::Shot(*second.window, "saved_state_restored.png");

    // Reset, answered Yes, back to a first start's choices in the computer's zone.
    second.dialogs.queueAnswer(ui::MsgBoxAnswer::Yes);
    Click(second.W(second.form->cmdReset));
    EXPECT_EQ(second.dialogs.last()->text, "Reset log preferences also?");
    EXPECT_FALSE(qobject_cast<QRadioButton*>(second.W(second.form->optGreenwich))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox*>(second.W(second.form->chkLog))->isChecked());
    EXPECT_EQ(qobject_cast<QComboBox*>(second.W(second.form->cboTimeZone))->currentText(), QStringLiteral("GMT"));
    EXPECT_TRUE(second.session.ClockRunning);
    EXPECT_EQ(second.session.EntryCalendarIndex, CalCE);
    std::filesystem::remove_all(folder);
}

} // namespace
