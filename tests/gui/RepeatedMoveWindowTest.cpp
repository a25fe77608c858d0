// The repeated move in the real window on the offscreen platform, paced by
// real Qt timers: "1 day" at 0.2 s chosen through the widgets, a second of
// the event loop (the display animates, the window keeps answering), a
// pause with the refresh period list usable, and Stop answering at once.
// The Stop/Pause group sits in the gap between the Move and Search groups.
// Screenshots are written into the build tree.
#include "gui/QtServices.h"
#include "session/MainLists.h"
#include "session/Move.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>

using namespace lunavex;
// A click here does not run the event loop: the real timers pace the test.
using gui::test::Press;
using gui::test::Shot;

namespace {

// Runs the event loop for ms milliseconds of real time.
void RunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class RepeatedMoveWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_RepeatedMoveWindowTest");
        Open({.scheduler = &qtScheduler,   // real QTimers
              .afterLoad = [this] { window->show(); }});
    }
    void TearDown() override
    {
        Close();
        app.setScheduler(nullptr);
    }

    QString Text(ui::Control& c)
    {
        auto* label = qobject_cast<QLabel*>(W(c));
        return label ? label->text() : QString();
    }
    void Choose(ui::ComboBox& list, int index)
    {
        auto* combo = qobject_cast<QComboBox*>(W(list));
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QApplication::processEvents();
    }
    QRect RectOf(ui::Control& c)
    {
        QWidget* w = W(c);
        return {w->mapTo(window.get(), QPoint(0, 0)), w->size()};
    }

    gui::QtScheduler qtScheduler;
};

TEST_F(RepeatedMoveWindow, ASecondAtAFifthOfASecondThenStop)
{
    // From 2026-12-20, a day at a time, towards the full moon of the 24th.
    form->txbDate.setText("2026-12-20 CE 12:00");
    Choose(form->cboMoveStep, UnitDay);
    Press(W(form->chkRepeatedly));
    ASSERT_TRUE(session.Repeatedly);
    EXPECT_FALSE(W(form->fraStopPauseResume)->isVisible());
    const size_t entries = session.history.entries.size();

    QElapsedTimer firstStep;
    firstStep.start();
    Press(W(form->cmdMove));
    std::cout << "Move clicked, first step shown in " << firstStep.elapsed() << " ms\n";
    const QString firstDate = Text(form->lblCommonEraDate[1]);
    EXPECT_TRUE(firstDate.startsWith(QStringLiteral("2026-12-21 CE"))) << firstDate.toStdString();
    EXPECT_TRUE(session.Repeating);

    // The group is on screen, in the gap between the Move and Search groups.
    QWidget* group = W(form->fraStopPauseResume);
    EXPECT_TRUE(group->isVisible());
    const QRect groupRect = RectOf(form->fraStopPauseResume);
    EXPECT_GE(groupRect.top(), RectOf(form->fraMove).bottom());
    EXPECT_LE(groupRect.bottom(), RectOf(form->fraSearch).top());
    for (ui::Control* c : {static_cast<ui::Control*>(&form->cmdStop), static_cast<ui::Control*>(&form->cmdPauseResume),
                           static_cast<ui::Control*>(&form->lblRefreshPeriod),
                           static_cast<ui::Control*>(&form->cboRefreshPeriod)}) {
        EXPECT_TRUE(W(*c)->isVisible()) << c->name();
        EXPECT_TRUE(groupRect.contains(RectOf(*c))) << c->name();
    }
    EXPECT_FALSE(W(form->cmdMove)->isEnabled());
    EXPECT_FALSE(W(form->cmdSearch)->isEnabled());
    EXPECT_FALSE(W(form->cmdCompute)->isEnabled());
    EXPECT_FALSE(W(form->cmdQuit)->isEnabled());
    EXPECT_FALSE(W(form->cboHistory)->isEnabled());
    EXPECT_FALSE(W(form->cboRefreshPeriod)->isEnabled());
    EXPECT_TRUE(W(form->cmdStop)->isEnabled());
    EXPECT_TRUE(W(form->cmdStop)->hasFocus());

    // Pause, choose "0.2" in the list that is now usable, resume.
    Press(W(form->cmdPauseResume));
    EXPECT_EQ(qobject_cast<QPushButton*>(W(form->cmdPauseResume))->text().remove(QLatin1Char('&')), QStringLiteral("Resume"));
    EXPECT_TRUE(W(form->cboRefreshPeriod)->isEnabled());
    Choose(form->cboRefreshPeriod, 0);
    EXPECT_EQ(session.RefreshPeriodIndex, 0);
    const double paused = session.instant.jd;
    RunEventLoop(1200);
    EXPECT_EQ(session.instant.jd, paused);   // no step while paused
    Shot(*window, "repeated_move_paused.png");
    Press(W(form->cmdPauseResume));
    EXPECT_EQ(qobject_cast<QPushButton*>(W(form->cmdPauseResume))->text().remove(QLatin1Char('&')), QStringLiteral("Pause"));
    EXPECT_FALSE(W(form->cboRefreshPeriod)->isEnabled());

    // A second of the event loop: about five steps, and the display follows.
    QString shownMidway;
    QTimer::singleShot(500, [&] {
        shownMidway = Text(form->lblCommonEraDate[1]);
        Shot(*window, "repeated_move_running.png");
    });
    QElapsedTimer elapsed;
    elapsed.start();
    RunEventLoop(1000);
    const int steps = static_cast<int>(std::lround(session.instant.jd - paused));
    std::cout << "steps in " << elapsed.elapsed() << " ms at 0.2 s: " << steps << "\n";
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 6);
    EXPECT_NE(shownMidway, firstDate);
    EXPECT_NE(Text(form->lblCommonEraDate[1]), shownMidway);

    // Stop answers at once, between steps a fifth of a second apart.
    QElapsedTimer answer;
    answer.start();
    Press(W(form->cmdStop));
    const qint64 stopMs = answer.elapsed();
    std::cout << "Stop handled in " << stopMs << " ms\n";
    EXPECT_LT(stopMs, 100);
    EXPECT_FALSE(session.Repeating);
    const double stopped = session.instant.jd;
    RunEventLoop(500);
    EXPECT_EQ(session.instant.jd, stopped);
    EXPECT_FALSE(W(form->fraStopPauseResume)->isVisible());
    EXPECT_TRUE(W(form->cmdMove)->isEnabled());
    EXPECT_TRUE(W(form->cmdSearch)->isEnabled());
    EXPECT_TRUE(W(form->cmdQuit)->isEnabled());
    EXPECT_TRUE(W(form->cboHistory)->isEnabled());
    EXPECT_TRUE(W(form->txbDate)->isEnabled());
    EXPECT_EQ(session.history.entries.size(), entries + 1);
    auto* history = qobject_cast<QComboBox*>(W(form->cboHistory));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->currentText().toStdString(), session.history.entries.back().text);
    EXPECT_EQ(session.log.strPendingLogHeading, "Move forward 1 day repeatedly.");
    EXPECT_TRUE(dialogs.boxes().empty());
    Shot(*window, "repeated_move_stopped.png");
}

// At every refresh period: a run paused, given the period, resumed, and
// stopped between two steps. Stop is handled at once, and no step is
// pending after it (no timer is left running).
TEST_F(RepeatedMoveWindow, StopAnswersAtOnceAtEveryPeriod)
{
    form->txbDate.setText("2026-12-20 CE 12:00");
    Choose(form->cboMoveStep, UnitHour);
    Press(W(form->chkRepeatedly));
    for (int period = 0; period < static_cast<int>(RefreshPeriodEntries().size()); ++period) {
        SCOPED_TRACE(RefreshPeriodEntries()[static_cast<size_t>(period)].text);
        const size_t entries = session.history.entries.size();
        Press(W(form->cmdMove));   // the first step at once
        ASSERT_TRUE(session.Repeating);
        Press(W(form->cmdPauseResume));
        Choose(form->cboRefreshPeriod, period);
        Press(W(form->cmdPauseResume));
        EXPECT_EQ(session.RefreshPeriodIndex, period);
        EXPECT_EQ(qtScheduler.activeTimers(), 1);   // the run's: the clock stopped with the first step
        RunEventLoop(300);   // into the wait for a later step
        QElapsedTimer answer;
        answer.start();
        Press(W(form->cmdStop));
        const qint64 stopMs = answer.elapsed();
        std::cout << "period " << RefreshPeriodEntries()[static_cast<size_t>(period)].text << " s: Stop handled in "
                  << stopMs << " ms\n";
        EXPECT_LT(stopMs, 100);
        EXPECT_FALSE(session.Repeating);
        EXPECT_EQ(qtScheduler.activeTimers(), 0);
        const double stopped = session.instant.jd;
        RunEventLoop(250);
        EXPECT_EQ(session.instant.jd, stopped);
        EXPECT_TRUE(W(form->cmdMove)->isEnabled());
        EXPECT_FALSE(W(form->fraStopPauseResume)->isVisible());
        EXPECT_EQ(session.history.entries.size(), entries + 1);
    }
}

} // namespace
