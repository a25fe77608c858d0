// The saved state through the real window: "Save state" clicked in one run,
// a second run from the same data folder shows the same zone, scale,
// instant, entry calendar and log choices; "Reset" asks its question.
#include "session/SavedState.h"
#include "session/TimeOps.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include "gui/QtServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // The file holds the instant to 15 significant digits.
    char savedText[64];
    std::snprintf(savedText, sizeof savedText, "%.15g", savedInstant);
    EXPECT_DOUBLE_EQ(second.session.instant.jd, std::strtod(savedText, nullptr));
    EXPECT_EQ(qobject_cast<QComboBox*>(second.W(second.form->cboTimeZone))->currentText(), QStringLiteral("GMT + 05:30"));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(second.W(second.form->optGreenwich))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(second.W(second.form->chkLog))->isChecked());
    EXPECT_FALSE(qobject_cast<QPushButton*>(second.W(second.form->cmdSaveState))->isEnabled());
    EXPECT_EQ(second.session.EntryCalendarIndex, CalVK);
    EXPECT_TRUE(second.session.log.text.find("Restore saved state on startup") != std::string::npos);
    const QString time = qobject_cast<QLabel*>(second.W(second.form->lblTime[1]))->text();
    EXPECT_TRUE(time.endsWith(QStringLiteral("(GMT)"))) << time.toStdString();

    gui::test::Shot(*second.window, "saved_state_restored.png");

    // Reset, answered Yes, back to a first start's choices; the zone stays
    // as it is and "Now" shows the clock's instant in it.
    second.dialogs.queueAnswer(ui::MsgBoxAnswer::Yes);
    Click(second.W(second.form->cmdReset));
    EXPECT_EQ(second.dialogs.last()->text, "Reset log preferences also?");
    EXPECT_FALSE(qobject_cast<QRadioButton*>(second.W(second.form->optGreenwich))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox*>(second.W(second.form->chkLog))->isChecked());
    EXPECT_EQ(qobject_cast<QComboBox*>(second.W(second.form->cboTimeZone))->currentText(),
              QStringLiteral("GMT + 05:30"));
    EXPECT_TRUE(second.session.ClockRunning);
    EXPECT_DOUBLE_EQ(second.session.instant.jd, AjdOfNow(second.clock));
    EXPECT_EQ(second.session.EntryCalendarIndex, CalCE);
    std::filesystem::remove_all(folder);
}

TEST(SavedStateWindow, SaveSaysWhichPathIsWrong)
{
    // The maker's folder in XDG_CONFIG_HOME is a regular file: the start
    // finds no path (as the program's start does), and "Save state" says
    // what is wrong with which path in a real message box.
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "lunavex-gui-state-xdg";
    std::filesystem::remove_all(config);
    std::filesystem::create_directories(config);
    std::ofstream(config / "Quorin Systems") << "not a folder";
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::string problem;
    const std::string path = UserDataFilePath(&problem);
    if (oldXdg)
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(path, "");

    gui::test::testApp("gui_SavedStateWindowTest");
    gui::QtDialogs qtDialogs;
    gui::test::MainWindowHarness run;
    run.Open({.dialogs = &qtDialogs, .services = [&](MainServices& services) {
                  services.stateFilePath = path;
                  services.stateFilePathProblem = problem;
              }});
    QString title, text;
    bool seen = false;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, answer);
            return;
        }
        seen = true;
        title = box->windowTitle();
        text = box->text();
        gui::test::Shot(*box, "saved_state_no_folder_message.png");
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(20, answer);
    auto* save = qobject_cast<QPushButton*>(run.W(run.form->cmdSaveState));
    ASSERT_NE(save, nullptr);
    Click(save);
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Save state"));
    EXPECT_EQ(text.toStdString(), "Error when attempting to save the state: the folder for the program's data cannot "
                                  "be made: " +
                                      (config / "Quorin Systems").string() + " is a file, not a folder");
    EXPECT_TRUE(save->isEnabled());
    run.Close();
    std::filesystem::remove_all(config);
}

} // namespace
