// The search in the real window on the offscreen platform: "Total solar
// eclipse" chosen in the target list and "Search for" clicked through the
// widgets; "Searching ..." and the wait cursor are seen while it runs; the
// report, the history entry and the Moon at new follow. Screenshots are
// written into the build tree.
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

using namespace lunavex;
using gui::test::Click;
using gui::test::Shot;

namespace {

class SearchWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_SearchWindowTest");
        Open();
    }
    void TearDown() override { Close(); }

    QLabel* Label(ui::Control& c) { return qobject_cast<QLabel*>(window->widgetFor(c)); }

    // Chooses entry `index` of the target list as the user does.
    void ChooseTarget(int index)
    {
        auto* targets = qobject_cast<QComboBox*>(window->widgetFor(form->cboTarget));
        ASSERT_NE(targets, nullptr);
        ASSERT_EQ(targets->count(), 18);
        targets->setCurrentIndex(index);
        emit targets->activated(index);
        QApplication::processEvents();
    }
};

TEST_F(SearchWindow, NextTotalSolarEclipse)
{
    ChooseTarget(11);
    EXPECT_EQ(session.Target, SearchTarget::TotalSolarEclipse);
    Click(window->widgetFor(form->optNext));
    EXPECT_FALSE(session.SearchPrevious);

    // While the search runs: the label on screen and the wait cursor.
    bool sawSearching = false, sawWaitCursor = false;
    QImage during;
    const int id = form->lblSearching.changed.subscribe([&] {
        if (!form->lblSearching.visible())
            return;
        QLabel* label = Label(form->lblSearching);
        sawSearching = label && label->isVisible() && label->text() == QStringLiteral("Searching ...");
        // Beside "Search for", inside the search group.
        QWidget* frame = window->widgetFor(form->fraSearch);
        const QRect labelRect(label->mapTo(window.get(), QPoint(0, 0)), label->size());
        const QRect frameRect(frame->mapTo(window.get(), QPoint(0, 0)), frame->size());
        EXPECT_TRUE(frameRect.contains(labelRect));
        sawWaitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        during = window->grab().toImage();
    });
    Click(window->widgetFor(form->cmdSearch));
    form->lblSearching.changed.unsubscribe(id);
    EXPECT_TRUE(sawSearching);
    EXPECT_TRUE(sawWaitCursor);
    gui::test::SaveShot(during, "search_searching.png");
    EXPECT_FALSE(Label(form->lblSearching)->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // 2027-08-02, total, saros 136 (NASA: greatest eclipse 10:07 UT).
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_EQ(Label(form->lblCommonEraDate[1])->text(), QStringLiteral("2027-08-02 CE (Monday, August 2, 2027)"));
    const QString report = Label(form->lblActualEclipseData)->text();
    EXPECT_EQ(report.toStdString(), "Central total solar eclipse\nLunation number = 341\nSaros number = 136\n");
    auto* history = qobject_cast<QComboBox*>(window->widgetFor(form->cboHistory));
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->currentText().startsWith(QStringLiteral("2027-08-02 CE 10:0"))) << history->currentText().toStdString();
    EXPECT_TRUE(history->currentText().endsWith(QStringLiteral("(local = GMT)")));
    EXPECT_EQ(session.history.entries.back().eclipseType, 3);
    EXPECT_EQ(session.log.strPendingLogHeading, "Search for next total solar eclipse.");
    EXPECT_TRUE(Label(form->lblPhaseOfMoon[1])->text().startsWith(QStringLiteral("Dark moon")))
        << Label(form->lblPhaseOfMoon[1])->text().toStdString();
    EXPECT_EQ(qobject_cast<QComboBox*>(window->widgetFor(form->cboTarget))->currentIndex(), 11);
    Shot(*window, "search_total_solar.png");
}

TEST_F(SearchWindow, TheReportOfATotalLunarEclipseIsShownInFull)
{
    ChooseTarget(8);
    Click(window->widgetFor(form->cmdSearch));
    // 2028-12-31 total lunar eclipse: six lines.
    QLabel* label = Label(form->lblActualEclipseData);
    const QStringList lines = label->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << label->text().toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Total phase starts ")));
    // Every line fits: the label is as tall as its text needs and each line
    // as wide as the label allows.
    EXPECT_TRUE(label->isVisible());
    EXPECT_GE(label->height(), label->heightForWidth(label->width()) > 0 ? label->heightForWidth(label->width())
                                                                         : label->sizeHint().height());
    const QFontMetrics metrics(label->font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    EXPECT_LE(lines.size() * metrics.lineSpacing(), label->height());
    // The same eclipse in the same series, 18 years on.
    ChooseTarget(13);
    Click(window->widgetFor(form->cmdSearch));
    EXPECT_TRUE(Label(form->lblActualEclipseData)->text().contains(QStringLiteral("Total lunar eclipse")));
    EXPECT_EQ(qobject_cast<QComboBox*>(window->widgetFor(form->cboTarget))->currentIndex(), 13);
    Shot(*window, "search_total_lunar_saros.png");
    EXPECT_TRUE(dialogs.boxes().empty());
}

} // namespace
