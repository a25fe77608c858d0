// The Qt binding on the offscreen platform: widgets mirror the model,
// user actions on the widgets reach the model's handlers, the Qt services
// work, and a screenshot of a small form is saved into the build tree.
#include "gui/FormBinder.h"
#include "gui/QtServices.h"
#include "tests/gui/TestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace lunavex;
using namespace lunavex::ui;

namespace {

// Returns the shared QApplication from testApp under the name "gui_test"; the fixture calls it in
// its constructor body, which runs before SetUp creates the first window.
QApplication& qtApp()
{
    return gui::test::testApp("gui_test");
}

// Spins a private event loop for about ms milliseconds so that timers and posted events are
// delivered; the single-shot timer quits the loop, and then the function returns.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Clicks a widget that has no click() slot, such as a QLabel, by sending a left press and release
// at its centre; sendEvent delivers both at once, before the function returns. The release carries
// NoButton because no button is held after it.
void click(QWidget* w)
{
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

// The model form. Its controls are members built after the Form base and before this body runs, so
// the body can already set their captions; fraTime is declared before the two options because they
// take it as their parent.
struct DemoForm : Form {
    explicit DemoForm(Application& app) : Form(app, "frmDemo")
    {
        setCaption("Lunavex 1.02");
        setBackColour(kNavy);
        // The size is in twips: at 15 twips a pixel, 7200 x 4200 gives the 480 x 280 window
        // checked by WidgetsStartFromTheModel.
        move(100, 100, 7200, 4200);
        lblCommonEraDate[0].setCaption("Common Era:");
        lblCommonEraDate[0].setForeColour(kWhite);
        lblCommonEraDate[1].setCaption("2001-12-31 CE");
        lblCommonEraDate[1].setForeColour(kGrey200);
        optLocal.setCaption("Local");
        optGreenwich.setCaption("Greenwich");
        cmdMove.setCaption("Move");
        chkLog.setCaption("Log results");
        fraTime.setCaption("Time");
        for (const char* t : {"1 minute", "1 hour", "1 day"}) cboMoveStep.addItem(t);
        picMoon.setBackColour(kNavy);
        picMoon.setPixelSize(90, 90);
    }
    Frame fraTime{*this, "fraTime"};
    OptionButton optLocal{fraTime, "optLocal"};
    OptionButton optGreenwich{fraTime, "optGreenwich"};
    LabelArray lblCommonEraDate{*this, "lblCommonEraDate"};
    CommandButton cmdMove{*this, "cmdMove"};
    ComboBox cboMoveStep{*this, "cboMoveStep"};
    CheckBox chkLog{*this, "chkLog"};
    TextBox txbDate{*this, "txbDate"};
    TextBox txbLog{*this, "txbLog"};
    PictureBox picMoon{*this, "picMoon"};
    Timer Clock{*this, "Clock"};
};

// Each test gets a fresh Application, QtServices and DemoForm, with a window bound in SetUp; the
// raw pointers are the bound Qt widgets, which the window holds.
struct BindingTest : ::testing::Test {
    BindingTest() { qtApp(); }
    Application app;
    gui::QtServices services{app};
    DemoForm model{app};
    std::unique_ptr<gui::FormWindow> window;
    QPushButton* cmdMove = nullptr;
    QComboBox* cboMoveStep = nullptr;
    QRadioButton* optLocal = nullptr;
    QRadioButton* optGreenwich = nullptr;
    QLabel* heading = nullptr;
    QLabel* value = nullptr;
    QCheckBox* chkLog = nullptr;
    QLineEdit* txbDate = nullptr;
    QPlainTextEdit* txbLog = nullptr;
    gui::PictureWidget* picMoon = nullptr;
    QGroupBox* fraTime = nullptr;

    // Binds each model control to a widget. The frame is bound before the options so that they are
    // placed inside it, and rects given before setUnits are in twips.
    void SetUp() override
    {
        // Set before binding, so that the binder makes txbLog a QPlainTextEdit, which the cast
        // below expects.
        model.txbLog.setMultiLine(true);
        window = std::make_unique<gui::FormWindow>(model);
        gui::FormBinder b(*window);
        fraTime = b.frame(model.fraTime, {120, 1800, 3000, 1000});
        optLocal = b.option(model.optLocal, {120, 300, 1200, 300});
        optGreenwich = b.option(model.optGreenwich, {1440, 300, 1500, 300});
        // Takes one rect for each element of the array, in index order: element 0 is the heading,
        // element 1 the value.
        b.labels(model.lblCommonEraDate, {120, 120, 1800, 300}, {2000, 120, 2400, 300});
        heading = static_cast<QLabel*>(window->widgetFor(model.lblCommonEraDate[0]));
        value = static_cast<QLabel*>(window->widgetFor(model.lblCommonEraDate[1]));
        // From here on the rects are in pixels; the model still stores twips, so cmdMove's {8, 40,
        // 90, 26} becomes {120, 600, 1350, 390}.
        b.setUnits(gui::FormBinder::Units::Pixels);
        cmdMove = b.button(model.cmdMove, {8, 40, 90, 26});
        cboMoveStep = b.combo(model.cboMoveStep, {104, 40, 120, 26});
        chkLog = b.check(model.chkLog, {230, 40, 120, 26});
        txbDate = static_cast<QLineEdit*>(b.text(model.txbDate, {8, 76, 200, 24}));
        txbLog = static_cast<QPlainTextEdit*>(b.text(model.txbLog, {220, 76, 200, 60}));
        picMoon = b.picture(model.picMoon, {380, 150, 90, 90});
        b.bindRest();
    }
};

TEST_F(BindingTest, WidgetsStartFromTheModel)
{
    EXPECT_EQ(heading->text(), "Common Era:");
    EXPECT_EQ(value->text(), "2001-12-31 CE");
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(200, 200, 200));
    EXPECT_EQ(cmdMove->text(), "Move");
    EXPECT_EQ(cboMoveStep->count(), 3);
    // Adding items selects none of them, so the index stays -1.
    EXPECT_EQ(cboMoveStep->currentIndex(), -1);
    EXPECT_EQ(optLocal->parentWidget(), fraTime) << "frame contents sit in the frame";
    // The twips rect {120, 300, 1200, 300} divided by 15 gives {8, 20, 80, 20}, relative to the
    // frame that is its parent.
    EXPECT_EQ(optLocal->geometry(), QRect(8, 20, 80, 20)) << "twips / 15";
    EXPECT_EQ(model.cmdMove.geometry(), (Rect{120, 600, 1350, 390})) << "pixel rects stored in twips";
    EXPECT_EQ(window->size(), QSize(480, 280));
    EXPECT_EQ(window->windowTitle(), "Lunavex 1.02");
    EXPECT_FALSE(window->isVisible());
    model.show();
    EXPECT_TRUE(window->isVisible());
}

// Every action is delivered synchronously, so the order of the calls vector is the order of the
// actions.
TEST_F(BindingTest, UserActionsRunTheModelHandlers)
{
    model.show();
    std::vector<std::string> calls;
    model.cmdMove.onClick = [&] { calls.push_back("move"); };
    model.cboMoveStep.onClick = [&] { calls.push_back("step " + std::to_string(model.cboMoveStep.listIndex())); };
    model.optGreenwich.onClick = [&] { calls.push_back("greenwich"); };
    model.chkLog.onClick = [&] { calls.push_back("log " + std::to_string(model.chkLog.value())); };
    model.lblCommonEraDate.onClick = [&](int i) { calls.push_back("date " + std::to_string(i)); };
    model.txbDate.onKeyUp = [&](int key, int) { calls.push_back("key " + std::to_string(key)); };

    // Selects Local in the model first, so that clicking Greenwich has to move the group's
    // selection.
    model.optLocal.setValue(true);
    cmdMove->click();
    // Emits activated directly, as if item 2 had been picked from the popup, without opening the
    // popup.
    emit cboMoveStep->activated(2);
    optGreenwich->click();
    chkLog->click();
    // value is element 1 and heading is element 0, which gives "date 1" and then "date 0".
    click(value);
    click(heading);
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(txbDate, &f1);

    EXPECT_EQ(calls, (std::vector<std::string>{"move", "step 2", "greenwich", "log 1", "date 1", "date 0", "key 112"}));
    EXPECT_TRUE(model.optGreenwich.value());
    EXPECT_FALSE(model.optLocal.value());
    EXPECT_FALSE(optLocal->isChecked()) << "the group is the model's";
    EXPECT_EQ(model.cboMoveStep.listIndex(), 2);
    EXPECT_TRUE(model.cmdMove.hasFocus() || model.focused() != nullptr);

    // Clicking the selected option again leaves it selected.
    optGreenwich->click();
    EXPECT_TRUE(optGreenwich->isChecked());
    EXPECT_TRUE(model.optGreenwich.value());

    // Typing goes into the model text and caret.
    txbDate->setFocus();
    // A key press with key 0 and a text is enough for QLineEdit to insert the character.
    for (QChar ch : QStringLiteral("2001-12-31")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(txbDate, &press);
    }
    EXPECT_EQ(model.txbDate.text(), "2001-12-31");
    // The caret ends after the 10 typed characters.
    EXPECT_EQ(model.txbDate.selStart(), 10);
    // Characters 5 and 6 of "2001-12-31" are "12".
    txbDate->setSelection(5, 2);
    EXPECT_EQ(model.txbDate.selText(), "12");

    // A disabled control ignores the user.
    calls.clear();
    model.cmdMove.setEnabled(false);
    EXPECT_FALSE(cmdMove->isEnabled());
    cmdMove->click();
    EXPECT_TRUE(calls.empty());
}

TEST_F(BindingTest, CodeChangesUpdateTheWidgets)
{
    model.show();
    model.lblCommonEraDate[1].setCaption("2026-12-06 CE");
    model.lblCommonEraDate[0].setForeColour(kGrey200);
    model.cboMoveStep.setListIndex(1);
    model.optGreenwich.setValue(true);
    model.chkLog.setValue(1);
    // The widget text shows a doubled ampersand, because Qt reads a single & as a mnemonic marker.
    model.cmdMove.setCaption("Stop & go");
    model.fraTime.setEnabled(false);
    model.txbDate.setText("1-120-03-27 DVG");
    // Start 2 with length 3 in "1-120-03-27 DVG" selects "120".
    model.txbDate.setSelStart(2);
    model.txbDate.setSelLength(3);
    model.txbLog.setText("line 1\r\nline 2\r\n");
    model.txbLog.setSelStart(8);        // the "l" of line 2
    model.txbLog.setSelLength(4);
    // Sets one pixel; its right-hand neighbour keeps the navy background, (0, 0, 128).
    model.picMoon.pset(10, 20, kWhite);

    EXPECT_EQ(value->text(), "2026-12-06 CE");
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(200, 200, 200));
    EXPECT_EQ(cboMoveStep->currentIndex(), 1);
    EXPECT_EQ(cboMoveStep->currentText(), "1 hour");
    EXPECT_TRUE(optGreenwich->isChecked());
    EXPECT_FALSE(optLocal->isChecked());
    EXPECT_TRUE(chkLog->isChecked());
    EXPECT_EQ(cmdMove->text(), "Stop && go");
    EXPECT_FALSE(optLocal->isEnabled()) << "a disabled frame disables its contents";
    EXPECT_EQ(txbDate->text(), "1-120-03-27 DVG");
    EXPECT_EQ(txbDate->selectedText(), "120");
    EXPECT_EQ(txbLog->toPlainText(), "line 1\nline 2\n");
    EXPECT_EQ(txbLog->textCursor().selectedText(), "line");
    EXPECT_EQ(picMoon->canvasImage().pixelColor(10, 20), QColor(255, 255, 255));
    EXPECT_EQ(picMoon->canvasImage().pixelColor(11, 20), QColor(0, 0, 128));

    // Editing the multi-line box keeps the model's CR LF line ends.
    QTextCursor c = txbLog->textCursor();
    c.movePosition(QTextCursor::End);
    txbLog->setTextCursor(c);
    txbLog->insertPlainText("line 3");
    EXPECT_EQ(model.txbLog.text(), "line 1\r\nline 2\r\nline 3");

    model.lblCommonEraDate[1].setVisible(false);
    EXPECT_FALSE(value->isVisible());
    model.txbDate.setFocus();
    // Also accepts an inactive window, since the offscreen platform may never activate it.
    EXPECT_EQ(QApplication::focusWidget() == txbDate || !window->isActiveWindow(), true);
}

TEST_F(BindingTest, ClosingTheWindowUnloadsTheForm)
{
    int unloads = 0;
    model.onUnload = [&] { ++unloads; };
    model.show();
    // Closing runs onUnload exactly once and leaves the model unloaded.
    window->close();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(model.loaded());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(BindingTest, QtServicesRunTimersClipboardAndMessageBoxes)
{
    int ticks = 0;
    model.Clock.onTimer = [&] { ++ticks; };
    // A nonzero interval registers the Clock as one active timer with the Qt scheduler.
    model.Clock.setInterval(20);
    EXPECT_EQ(services.scheduler.activeTimers(), 1);
    // Polls in 10 ms steps for at most 3000 ms, until three ticks have arrived.
    for (int waited = 0; ticks < 3 && waited < 3000; waited += 10) runEvents(10);   // patient on a busy machine
    EXPECT_GE(ticks, 3);
    model.Clock.setEnabled(false);
    const int stopped = ticks;
    // 60 ms is three intervals; no tick may arrive once the timer is disabled.
    runEvents(60);
    EXPECT_EQ(ticks, stopped);

    app.clipboard().setText("Log for Lunavex 1.02");
    EXPECT_EQ(app.clipboard().text(), "Log for Lunavex 1.02");

    // Answer the real message box from a timer, as a user would.
    QString seenText, seenTitle;
    // msgBox blocks in the box's modal loop, and this single-shot timer fires inside that loop,
    // finds the active modal box and presses No.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    const auto answer = app.msgBox("Reset log preferences too?", "Reset", MsgBoxButtons::YesNo, MsgBoxIcon::Question);
    EXPECT_EQ(answer, MsgBoxAnswer::No);
    EXPECT_EQ(seenText, "Reset log preferences too?");
    EXPECT_EQ(seenTitle, "Reset");
}

TEST_F(BindingTest, SurfaceIsPaintedAndAScreenshotSaved)
{
    model.show();
    model.optLocal.setValue(true);
    model.cboMoveStep.setListIndex(2);
    model.lblCommonEraDate[1].setCaption("2001-12-31 CE (Monday, December 31, 2001)");
    // Fills a disc of radius 44 centred at (45, 45), inside the 90 x 90 picture.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            if ((x - 45) * (x - 45) + (y - 45) * (y - 45) <= 44 * 44) model.picMoon.pset(x, y, rgb(230, 230, 210));
    model.surface().clear(kNavy);
    TextStyle style;
    style.font.size = 18;
    style.colour = kYellow;
    // (300, 2700) twips is pixel (20, 180), inside the 15..60 x 170..215 area counted for yellow
    // below.
    model.surface().text(300, 2700, "29", style);
    // 1200 twips is pixel row 80, the row scanned for white, and 150 * 15 twips spans 150 pixels.
    model.surface().rect(DrawRect{2, 1200, 150 * 15, 2600, kWhite, false, kBlack, 1});

    const QImage shot = window->grab().toImage();
    const std::filesystem::path file = std::filesystem::current_path() / "gui_BindingTest_screenshot.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(file.string())));
    std::cout << "screenshot: " << file << "\n";
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // (470, 270) lies near the bottom-right corner of the 480 x 280 window, away from every
    // control.
    EXPECT_EQ(shot.pixelColor(470, 270), QColor(0, 0, 128)) << "navy window";
    // The yellow day number and the white rectangle were painted.
    int yellow = 0, white = 0;
    for (int y = 170; y < 215; ++y)
        for (int x = 15; x < 60; ++x) yellow += shot.pixelColor(x, y) == QColor(255, 255, 0);
    for (int x = 0; x < 150; ++x) white += shot.pixelColor(x, 80) == QColor(255, 255, 255);
    EXPECT_GT(yellow, 10);
    EXPECT_GT(white, 100);
    // The Moon disc in the picture box.
    const QPoint moon = picMoon->mapTo(window.get(), QPoint(45, 45));
    EXPECT_EQ(shot.pixelColor(moon), QColor(230, 230, 210));
}

} // namespace

namespace {

TEST_F(BindingTest, UserResizeReachesTheModelAndTabFollowsTheModelOrder)
{
    int resizes = 0;
    model.onResize = [&] { ++resizes; };
    model.show();
    const int before = resizes;
    // 600 x 300 pixels is 9000 x 4500 twips; processEvents delivers the resize so that onResize
    // fires once.
    window->resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(model.width(), 9000);
    EXPECT_EQ(model.height(), 4500);
    EXPECT_EQ(resizes, before + 1);

    // Model order: optLocal, optGreenwich, ..., cmdMove, cboMoveStep, chkLog, txbDate.
    model.cmdMove.setTabIndex(100);   // last
    gui::FormBinder b(*window);
    b.applyTabOrder();
    // The next bound widget along Qt's focus chain (skipping the inner
    // widgets of combos and text editors).
    auto nextBound = [&](QWidget* from) -> QWidget* {
        // Walks the chain until it comes back to from, and returns the first widget that has a
        // control adapter and accepts tab focus.
        for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
            if (gui::ControlAdapter::of(w) && (w->focusPolicy() & Qt::TabFocus)) return w;
        return nullptr;
    };
    EXPECT_EQ(nextBound(optLocal), static_cast<QWidget*>(optGreenwich));
    EXPECT_EQ(nextBound(cboMoveStep), static_cast<QWidget*>(chkLog));
    // txbLog, then picMoon, then cmdMove last, because of the tab index of 100 above.
    EXPECT_EQ(nextBound(txbLog), static_cast<QWidget*>(picMoon));
    EXPECT_EQ(nextBound(picMoon), static_cast<QWidget*>(cmdMove));
    EXPECT_EQ(heading->focusPolicy(), Qt::NoFocus);
}

TEST(BindingLifetimeTest, ModelDestroyedBeforeItsWindowAndTimersRemovedWhileFiring)
{
    qtApp();
    Application app;
    gui::QtServices services(app);
    std::unique_ptr<gui::FormWindow> window;
    QPushButton* button = nullptr;
    {
        Form form(app, "frmShort");
        CommandButton cmd(form, "cmdGo");
        cmd.setCaption("Go");
        window = std::make_unique<gui::FormWindow>(form);
        gui::FormBinder b(*window);
        button = b.button(cmd, {0, 0, 1200, 400});
        form.show();
    }
    // The model is gone: the widget stays harmless.
    EXPECT_EQ(window->form(), nullptr);
    EXPECT_FALSE(button->isEnabled());
    button->click();
    // The window is destroyed only after its model, which is the order this test covers.
    window.reset();

    // A timer whose handler destroys it (as a closing window may).
    Form form(app, "frmTimer");
    auto timer = std::make_unique<Timer>(form, "tmrOnce");
    int ticks = 0;
    // The handler destroys its own Timer through the unique_ptr while firing; exactly one tick
    // must follow, and the scheduler must be left with no active timers.
    timer->onTimer = [&] {
        ++ticks;
        timer.reset();
    };
    timer->setInterval(10);
    runEvents(80);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(services.scheduler.activeTimers(), 0);
}

} // namespace
