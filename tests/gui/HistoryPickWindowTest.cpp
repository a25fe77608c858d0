// Picks from the history list in the real window on the offscreen platform:
// two days after a total lunar eclipse picked, its report comes back and
// "Eclipse in same saros series" walks that eclipse's series; an entry at
// the start of the range restores inside it. Dates are typed and the lists
// chosen through the widgets; screenshots are written into the build tree.
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include "session/SessionState.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace lunavex;
using gui::test::Click;
using gui::test::Shot;

namespace {

void Key(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

class HistoryPickWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_HistoryPickWindowTest");
        Open();
    }
    void TearDown() override { Close(); }

    QLabel* Label(ui::Control& c) { return qobject_cast<QLabel*>(window->widgetFor(c)); }
    QComboBox* Combo(ui::Control& c) { return qobject_cast<QComboBox*>(window->widgetFor(c)); }

    // Entry `index` of a list chosen as the user does.
    void Choose(ui::Control& list, int index)
    {
        QComboBox* combo = Combo(list);
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QApplication::processEvents();
    }

    // The entry of the history list whose text is `text`.
    void ChooseHistory(const QString& text)
    {
        const int index = Combo(form->cboHistory)->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        Choose(form->cboHistory, index);
    }

    // The entry box cleared through the widget, then text typed; Enter
    // converts it.
    void Type(const QString& text, bool enter)
    {
        auto* edit = qobject_cast<QLineEdit*>(window->widgetFor(form->txbDate));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        Key(edit, Qt::Key_Backspace);
        for (const QChar ch : text)
            Key(edit, ch.toUpper().unicode(), QString(ch));
        if (enter)
            Key(edit, Qt::Key_Return);
    }
};

TEST_F(HistoryPickWindow, SameSarosAfterPickingTwoDaysAfterTheEclipse)
{
    // The total lunar eclipse of 2025-03-14, searched from 2025-03-01.
    Type(QStringLiteral("2025-03-01 CE"), false);
    Choose(form->cboTarget, 8);
    Click(window->widgetFor(form->cmdSearch));
    ASSERT_EQ(Label(form->lblCommonEraDate[1])->text(), QStringLiteral("2025-03-14 CE (Friday, March 14, 2025)"));
    ASSERT_TRUE(Label(form->lblActualEclipseData)->text().contains(QStringLiteral("Saros number = 123")));
    // Three days on, one day at a time: the report goes.
    for (int i = 0; i < 3; ++i)
        Click(window->widgetFor(form->cmdMove));
    EXPECT_EQ(Label(form->lblActualEclipseData)->text(), QString());
    // Two days after the eclipse picked from the history: the full moon
    // reached is the eclipse, and its report is back.
    ChooseHistory(QStringLiteral("2025-03-16 CE 06:58 (local = GMT)"));
    EXPECT_EQ(Label(form->lblCommonEraDate[1])->text(), QStringLiteral("2025-03-16 CE (Sunday, March 16, 2025)"));
    EXPECT_TRUE(Label(form->lblActualEclipseData)->text().startsWith(QStringLiteral("Total lunar eclipse")))
        << Label(form->lblActualEclipseData)->text().toStdString();
    Shot(*window, "history_pick_after_eclipse.png");
    // The next eclipse of saros 123: 2043-03-25.
    Choose(form->cboTarget, 13);
    Click(window->widgetFor(form->cmdSearch));
    EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.last()->text;
    EXPECT_EQ(Label(form->lblCommonEraDate[1])->text(), QStringLiteral("2043-03-25 CE (Wednesday, March 25, 2043)"));
    const QString report = Label(form->lblActualEclipseData)->text();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Total lunar eclipse"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Saros number = 123"))) << report.toStdString();
    Shot(*window, "history_pick_same_saros.png");
}

TEST_F(HistoryPickWindow, AnEntryAtTheStartOfTheRangeRestoresInsideIt)
{
    // GMT + 00:30; a chronological date 0.6 s after the first instant, whose
    // entry reads 552,283.5208 CJD: 3 s before it.
    Choose(form->cboTimeZone, 25);
    Type(QStringLiteral("552283.52084 CJD"), true);
    EXPECT_TRUE(dialogs.boxes().empty());
    ASSERT_GE(session.instant.jd, EarliestAjdValue);
    Type(QStringLiteral("2000-01-01 CE"), true);
    ChooseHistory(QStringLiteral("552,283.5208 CJD (local = GMT+00:30)"));
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(session.instant.jd, EarliestAjdValue);
    EXPECT_EQ(Label(form->lblAstronomicalJulianDate[1])->text(), QStringLiteral("552,283.0000 AJD"));
    EXPECT_EQ(Label(form->lblCommonEraDate[1])->text().left(14), QStringLiteral("-3201-12-31 CE"));
    Shot(*window, "history_pick_range_start.png");
}

} // namespace
