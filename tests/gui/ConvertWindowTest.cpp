// The real window on the offscreen platform: a date typed key by key into
// the entry box and Enter converts it (nine lines and the history list
// change); a refused entry shows a real Qt message box with its title,
// text and icon; an eclipse entry picked from the history list with the
// keyboard shows its report. Screenshots are written into the build tree.
#include "gui/QtServices.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include "astro/MoonGateway.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

using namespace lunavex;
using gui::test::ClickAt;

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The window keeps the message box service it was made with; this one
// passes each box on to the fake or to the real Qt message boxes.
class SwitchDialogs : public ui::Dialogs {
public:
    ui::Dialogs* target = nullptr;
    ui::MsgBoxAnswer msgBox(const std::string& text, const std::string& title, ui::MsgBoxButtons buttons,
                            ui::MsgBoxIcon icon) override
    {
        return target->msgBox(text, title, buttons, icon);
    }
};

QApplication& QtApp()
{
    return gui::test::testApp("gui_ConvertWindowTest");
}

void Key(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}

// Types text into the widget one key at a time, as the keyboard does (for
// ASCII the Qt key code is the upper-case character).
void TypeKeys(QWidget* w, const QString& text)
{
    for (const QChar ch : text)
        Key(w, ch.toUpper().unicode(), QString(ch));
}

class ConvertWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        QtApp();
        switchDialogs.target = &dialogs;
        Open({.dialogs = &switchDialogs});
    }
    void TearDown() override { Close(); }

    QString LabelText(ui::Control& c) { return qobject_cast<QLabel*>(window->widgetFor(c))->text(); }
    QLineEdit* Edit(ui::Control& c) { return qobject_cast<QLineEdit*>(window->widgetFor(c)); }
    QComboBox* Combo(ui::Control& c) { return qobject_cast<QComboBox*>(window->widgetFor(c)); }

    // Clears the entry box through the widget and types text and Enter.
    void TypeAndEnter(const QString& text)
    {
        QLineEdit* edit = Edit(form->txbDate);
        edit->setFocus();
        edit->selectAll();
        Key(edit, Qt::Key_Backspace);
        TypeKeys(edit, text);
        Key(edit, Qt::Key_Return);
    }

    SwitchDialogs switchDialogs;
};

} // namespace

TEST_F(ConvertWindow, TypingADateAndEnterShowsItEverywhere)
{
    QComboBox* history = Combo(form->cboHistory);
    ASSERT_NE(history, nullptr);
    const int before = history->count();
    ASSERT_GE(before, 1);   // the start-up's "Now"

    TypeAndEnter(QStringLiteral("2001-12-31 ce 15:55"));
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(Edit(form->txbDate)->text(), QStringLiteral("2001-12-31 CE 15:55"));
    const QString expected[9] = {
        "2001-12-31 CE (Monday, December 31, 2001)",
        "2001-12-18 JC (Monday, December 18, 2001)",
        "4699-12-17 ARC (Saturn Day, Demeter 17, 4699)",
        "86-41-13-17 VK (Messier 17, 86-41)",
        "105-11-06-2 LLT (Zoesday 6 Amethes 105)",
        "1-96-07-17 DVG (Monday, Gaea 17, 1-96)",
        "2,452,275.6632 CJD",
        "2,452,275.1632 AJD",
        "5001-10-3-1 QLW (Dayone in Weekthree of Jensen, 5001)",
    };
    for (int16_t i = 0; i < 9; ++i)
        EXPECT_EQ(LabelText(form->DateLine(i)[1]), expected[i]) << i;
    EXPECT_EQ(LabelText(form->lblTime[1]), QStringLiteral("15:55 (local=GMT)"));
    EXPECT_EQ(history->count(), before + 1);
    EXPECT_EQ(history->currentText(), QStringLiteral("2001-12-31 CE 15:55 (local = GMT)"));
    EXPECT_EQ(history->currentIndex(), history->count() - 1);

    // The day count: "minus" clicked, 10 typed, Enter in the day box.
    QLineEdit* days = Edit(form->txbPlusMinus);
    ClickAt(window->widgetFor(form->optMinus), QPoint(8, 8));
    EXPECT_TRUE(form->optMinus.value());
    days->setFocus();
    TypeKeys(days, QStringLiteral("10"));
    Key(days, Qt::Key_Return);
    EXPECT_EQ(LabelText(form->lblCommonEraDate[1]), QStringLiteral("2001-12-21 CE (Friday, December 21, 2001)"));
    EXPECT_EQ(history->currentText(), QStringLiteral("2001-12-21 CE 15:55 (local = GMT)"));
    EXPECT_EQ(session.log.strPendingLogHeading, "Convert date minus 10 days");

    // "Clear" empties both boxes.
    ClickAt(window->widgetFor(form->cmdClearDate), QPoint(10, 10));
    EXPECT_EQ(Edit(form->txbDate)->text(), QString());
    EXPECT_EQ(days->text(), QString());

    // Up to eight entries, newest selected.
    for (int day = 1; day <= 9; ++day)
        TypeAndEnter(QStringLiteral("2002-01-0%1 CE").arg(day));
    EXPECT_EQ(history->count(), 8);
    EXPECT_EQ(history->currentText(), QStringLiteral("2002-01-09 CE 12:00 (local = GMT)"));
    EXPECT_EQ(history->itemText(0), QStringLiteral("2002-01-02 CE 12:00 (local = GMT)"));

    // The mouse: the list opened and the oldest entry clicked.
    history->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = history->view();
    const QRect first = list->visualRect(list->model()->index(0, 0));
    ClickAt(list->viewport(), first.center());
    QApplication::processEvents();
    EXPECT_EQ(history->currentIndex(), 0);
    EXPECT_EQ(LabelText(form->lblCommonEraDate[1]), QStringLiteral("2002-01-02 CE (Wednesday, January 2, 2002)"));
    EXPECT_EQ(Edit(form->txbDate)->text(), QString());
    EXPECT_EQ(session.log.strPendingLogHeading, "Selection from history");
    EXPECT_TRUE(dialogs.boxes().empty());
    gui::test::Shot(*window, "convert_typed_date.png");
}

TEST_F(ConvertWindow, APastedLineAndATimeAfterANoteConvert)
{
    // A time after a note in parentheses, typed key by key, is the time.
    TypeAndEnter(QStringLiteral("2003-12-31 CE (note) 15:55"));
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(LabelText(form->lblCommonEraDate[1]), QStringLiteral("2003-12-31 CE (Wednesday, December 31, 2003)"));
    EXPECT_EQ(LabelText(form->lblTime[1]), QStringLiteral("15:55 (local=GMT)"));
    TypeAndEnter(QStringLiteral("2003-12-31 CE(Wed)9:30"));
    EXPECT_EQ(LabelText(form->lblTime[1]), QStringLiteral("09:30 (local=GMT)"));

    // A line copied from the log viewer, with its line break, and a date
    // with tabs, pasted with Ctrl+V: converted, no message.
    QLineEdit* edit = Edit(form->txbDate);
    const struct { QString clip; QString ce; QString time; } pastes[] = {
        {QStringLiteral("2001-12-31 CE 18:00 (local = GMT)\n"), QStringLiteral("2001-12-31 CE (Monday, December 31, 2001)"),
         QStringLiteral("18:00 (local=GMT)")},
        {QStringLiteral("\t2002-01-01\tCE\t"), QStringLiteral("2002-01-01 CE (Tuesday, January 1, 2002)"),
         QStringLiteral("12:00 (local=GMT)")},
    };
    for (const auto& p : pastes) {
        QApplication::clipboard()->setText(p.clip);
        edit->setFocus();
        edit->selectAll();
        Key(edit, Qt::Key_Backspace);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(edit, &paste);
        QApplication::processEvents();
        Key(edit, Qt::Key_Return);
        EXPECT_TRUE(dialogs.boxes().empty()) << p.clip.toStdString() << " gave "
                                             << (dialogs.boxes().empty() ? "" : dialogs.last()->text);
        EXPECT_EQ(LabelText(form->lblCommonEraDate[1]), p.ce) << p.clip.toStdString();
        EXPECT_EQ(LabelText(form->lblTime[1]), p.time) << p.clip.toStdString();
    }
    gui::test::Shot(*window, "convert_pasted_line.png");
}

TEST_F(ConvertWindow, ARefusedEntryShowsARealMessageBox)
{
    gui::QtDialogs qtDialogs;
    switchDialogs.target = &qtDialogs;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
    int boxes = 0;
    // Answered from inside the box's own event loop.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, answer);
            return;
        }
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        gui::test::Shot(*box, "convert_message_box_" + std::to_string(++boxes) + ".png");
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(20, answer);
    const double before = session.instant.jd;
    TypeAndEnter(QStringLiteral("2003-12-31 15:55"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Invalid date/time entry"));
    EXPECT_EQ(text, QStringLiteral("Calendar must be specified (one of CE, JC, ARC, VK, LLT, DVG, CJD, AJD and QLW)."));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(session.instant.jd, before);
    EXPECT_EQ(Edit(form->txbDate)->text(), QStringLiteral("2003-12-31 15:55"));

    // The range limits in the window.
    seen = false;
    QTimer::singleShot(20, answer);
    TypeAndEnter(QStringLiteral("552282.9 AJD"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, QStringLiteral("Date out of range"));
    EXPECT_EQ(text, QStringLiteral("Resultng date is earlier than -3200-01-01 CE."));
    TypeAndEnter(QStringLiteral("552283.0 AJD"));
    EXPECT_EQ(LabelText(form->lblAstronomicalJulianDate[1]), QStringLiteral("552,283.0000 AJD"));
    TypeAndEnter(QStringLiteral("3912515.0 AJD"));
    EXPECT_EQ(LabelText(form->lblAstronomicalJulianDate[1]), QStringLiteral("3,912,515.0000 AJD"));
    seen = false;
    QTimer::singleShot(20, answer);
    TypeAndEnter(QStringLiteral("3912515.1 AJD"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(text, QStringLiteral("Resulting date is later than 6000-01-01 CE."));
    EXPECT_EQ(LabelText(form->lblAstronomicalJulianDate[1]), QStringLiteral("3,912,515.0000 AJD"));
    switchDialogs.target = &dialogs;
}

TEST_F(ConvertWindow, PickingAnEclipseFromTheHistoryShowsItsReport)
{
    // The total lunar eclipse of 2000-01-21 at its greatest, recorded as a
    // search for eclipses records it (its type goes with the entry).
    EclipseInfo info{};
    SyzygyUT(0, kPhaseFullMoon, info);
    ASSERT_EQ(info.type, 10);
    StopNowMode(session, form->services());
    session.instant.jd = UtOf(InstantTT{info.maxEclipseTT}).jd;
    InstantChange search;
    search.heading = "Search for Total lunar eclipse";
    search.eclipseType = static_cast<int16_t>(info.type);
    search.copyToEntry = true;
    ShowNewInstant(session, form->services(), search);
    QApplication::processEvents();
    QComboBox* history = Combo(form->cboHistory);
    const QString eclipseEntry = history->currentText();
    EXPECT_EQ(eclipseEntry, QStringLiteral("2000-01-21 CE 04:43 (local = GMT)"));

    // Another date converted: the report goes.
    TypeAndEnter(QStringLiteral("2000-02-01 CE"));
    EXPECT_EQ(LabelText(form->lblActualEclipseData), QString());
    EXPECT_EQ(history->currentText(), QStringLiteral("2000-02-01 CE 12:00 (local = GMT)"));

    // The eclipse entry chosen with the keyboard (one up in the closed list).
    history->setFocus();
    Key(history, Qt::Key_Up);
    EXPECT_EQ(history->currentText(), eclipseEntry);
    EXPECT_EQ(LabelText(form->lblCommonEraDate[1]), QStringLiteral("2000-01-21 CE (Friday, January 21, 2000)"));
    EXPECT_EQ(LabelText(form->lblTime[1]), QStringLiteral("04:43 (local=GMT)"));
    const QString report = LabelText(form->lblActualEclipseData);
    EXPECT_TRUE(report.startsWith(QStringLiteral("Total lunar eclipse\nLunation number = 0\nSaros number = 124\n")) ||
                report.startsWith(QStringLiteral("Total lunar eclipse\r\nLunation number = 0\r\nSaros number = 124\r\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Total phase starts"))) << report.toStdString();
    EXPECT_EQ(session.log.strPendingLogHeading, "Selection from history");
    EXPECT_TRUE(dialogs.boxes().empty());
    gui::test::Shot(*window, "history_eclipse_report.png");
}
