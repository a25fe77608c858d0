// Behaviour of the headless controls: handlers run by values set from code,
// option groups, frames, focus, lists, text selection and control arrays.
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lunavex::ui;

namespace {

// Each control is built with its parent, so the frames must be declared before the buttons they
// hold. cmdSearch sits two frames deep, in fraInner inside fraSearch. Declaration order also sets
// the tab order that the focus test relies on.
struct DemoForm : Form {
    explicit DemoForm(Application& app) : Form(app, "frmDemo") {}
    Frame fraTime{*this, "fraTime"};
    OptionButton optLocal{fraTime, "optLocal"};
    OptionButton optGreenwich{fraTime, "optGreenwich"};
    Frame fraSearch{*this, "fraSearch"};
    OptionButton optPrevious{fraSearch, "optPrevious"};
    OptionButton optNext{fraSearch, "optNext"};
    // fraInner is the third child of fraSearch, after optPrevious and optNext, as children()
    // checks below.
    Frame fraInner{fraSearch, "fraInner"};
    CommandButton cmdSearch{fraInner, "cmdSearch"};
    TextBox txbDate{*this, "txbDate"};
    CommandButton cmdMove{*this, "cmdMove"};
    CommandButton cmdQuit{*this, "cmdQuit"};
    ComboBox cboTarget{*this, "cboTarget"};
    CheckBox chkLog{*this, "chkLog"};
    Label lblDays{*this, "lblDays"};
    LabelArray lblCommonEraDate{*this, "lblCommonEraDate"};
    // The two-element option array sits directly on the form, so its elements form one group.
    OptionButtonArray optMoveDirection{*this, "optMoveDirection", 2};
};

// app is declared before form because the form's constructor takes it by reference, and members
// are built in declaration order.
struct ControlsTest : ::testing::Test {
    Application app;
    DemoForm form{app};
    std::vector<std::string> calls;
    // The handler appends its label to calls, so a test can check which handlers ran and in what
    // order.
    void record(Control& c, const std::string& what)
    {
        // what is captured by value because the argument is often a temporary string.
        c.onClick = [this, what] { calls.push_back(what); };
    }
};

TEST_F(ControlsTest, OptionButtonsInOneContainerFormAGroup)
{
    record(form.optLocal, "local");
    record(form.optGreenwich, "greenwich");
    record(form.optNext, "next");

    // optLocal and optGreenwich share fraTime, while optNext is in fraSearch. Selecting Greenwich
    // clears Local but leaves Next selected.
    form.optLocal.setValue(true);
    form.optNext.setValue(true);
    form.optGreenwich.setValue(true);
    EXPECT_FALSE(form.optLocal.value());
    EXPECT_TRUE(form.optGreenwich.value());
    EXPECT_TRUE(form.optNext.value()) << "another frame is another group";
    // Deselected buttons get no click; reselecting a selected one from code fires nothing.
    form.optGreenwich.setValue(true);
    // There is one click per code set that selected a button. Local being cleared by Greenwich
    // adds none, and the repeated set on Greenwich adds none.
    EXPECT_EQ(calls, (std::vector<std::string>{"local", "next", "greenwich"}));

    // The form itself is a container: the array's two elements are one group.
    std::vector<int> arrayClicks;
    // The array handler receives the index of the element that fired.
    form.optMoveDirection.onClick = [&](int i) { arrayClicks.push_back(i); };
    form.optMoveDirection[0].setValue(true);
    form.optMoveDirection[1].userClick();
    form.optMoveDirection[1].userClick();  // the user's click always runs the handler
    EXPECT_FALSE(form.optMoveDirection[0].value());
    EXPECT_TRUE(form.optMoveDirection[1].value());
    // The first userClick fires on selection. Unlike setValue, the second fires again although
    // element 1 is already selected, giving 0, 1, 1.
    EXPECT_EQ(arrayClicks, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(form.optMoveDirection[0].group().size(), 2u);
}

TEST_F(ControlsTest, CheckBoxFiresOnChangeOnlyAndUserClickToggles)
{
    int clicks = 0;
    form.chkLog.onClick = [&] { ++clicks; };
    // Values 0, 1 and 2 are accepted, and 3 and -1 are refused with the value unchanged. The
    // handler runs only when an accepted value differs from the current one.
    struct Case { int set; bool accepted; int value; int clicks; };
    const Case cases[] = {
        {0, true, 0, 0},   // unchanged: no click
        {1, true, 1, 1},
        {1, true, 1, 1},
        {2, true, 2, 2},
        {3, false, 2, 2},  // refused
        {-1, false, 2, 2},
        {0, true, 0, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(form.chkLog.setValue(c.set), c.accepted) << c.set;
        EXPECT_EQ(form.chkLog.value(), c.value) << c.set;
        EXPECT_EQ(clicks, c.clicks) << c.set;
    }
    // After the table the value is 0. userClick turns it to 1 and then back to 0, each time
    // running the handler, which takes clicks from 3 to 5.
    EXPECT_TRUE(form.chkLog.userClick());
    EXPECT_EQ(form.chkLog.value(), 1);
    EXPECT_TRUE(form.chkLog.userClick());
    EXPECT_EQ(form.chkLog.value(), 0);
    EXPECT_EQ(clicks, 5);
}

TEST_F(ControlsTest, ComboItemsDataAndListIndex)
{
    ComboBox& cbo = form.cboTarget;
    std::vector<int> seen;   // list index seen by the click handler
    cbo.onClick = [&] { seen.push_back(cbo.listIndex()); };

    const char* texts[] = {"Full moon", "Dark moon", "Half moon (1st quarter)", "Half moon (last quarter)"};
    const int phases[] = {2, 0, 1, 3};
    for (int i = 0; i < 4; ++i) {
        cbo.addItem(texts[i]);
        // Each addItem without a position appends, so newIndex equals i and setItemData tags the
        // new entry.
        EXPECT_EQ(cbo.newIndex(), i);
        cbo.setItemData(cbo.newIndex(), phases[i]);
    }
    EXPECT_EQ(cbo.listCount(), 4);
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_TRUE(seen.empty()) << "adding entries runs no handler";
    EXPECT_EQ(cbo.itemData(1), 0);
    EXPECT_EQ(cbo.itemData(3), 3);
    EXPECT_EQ(cbo.list(2), "Half moon (1st quarter)");
    // An index past the end reads as an empty string.
    EXPECT_EQ(cbo.list(9), "");

    EXPECT_TRUE(cbo.setListIndex(2));
    EXPECT_TRUE(cbo.setListIndex(2));   // again: a code set always runs the handler
    // Index 4 equals listCount and is refused.
    EXPECT_FALSE(cbo.setListIndex(4));  // refused, nothing runs
    EXPECT_EQ(cbo.text(), "Half moon (1st quarter)");
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));

    // Inserting at 0 pushes the chosen entry from 2 to 3, and listIndex follows it. Removing entry
    // 0 brings it back to 2.
    cbo.addItem("first", 0);            // the choice follows its entry
    EXPECT_EQ(cbo.listIndex(), 3);
    EXPECT_TRUE(cbo.removeItem(0));
    EXPECT_EQ(cbo.listIndex(), 2);
    EXPECT_TRUE(cbo.removeItem(2));     // the chosen entry goes: no choice
    EXPECT_EQ(cbo.listIndex(), -1);
    // Clearing with -1 succeeds without a click. userSelect(1) then runs the handler, which sees
    // index 1.
    EXPECT_TRUE(cbo.setListIndex(-1));  // clearing the choice runs nothing
    EXPECT_TRUE(cbo.userSelect(1));
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 1}));
    // clear empties the list, the choice and the text together.
    cbo.clear();
    EXPECT_EQ(cbo.listCount(), 0);
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_EQ(cbo.text(), "");
}

TEST_F(ControlsTest, DisabledFrameDisablesWhatItHoldsAndNotifiesIt)
{
    int buttonNotices = 0;
    // changed is the notifier a display binding listens on. Disabling an ancestor must raise it on
    // the button too.
    form.cmdSearch.changed.subscribe([&] { ++buttonNotices; });
    int clicks = 0;
    form.cmdSearch.onClick = [&] { ++clicks; };

    form.fraSearch.setEnabled(false);
    // enabled() is the control's own flag, while effectiveEnabled() also checks every enclosing
    // frame. Disabling fraSearch therefore reaches cmdSearch and optNext, but not optLocal in
    // fraTime.
    EXPECT_TRUE(form.cmdSearch.enabled());
    EXPECT_FALSE(form.cmdSearch.effectiveEnabled()) << "two frames deep";
    EXPECT_FALSE(form.optNext.effectiveEnabled());
    EXPECT_TRUE(form.optLocal.effectiveEnabled());
    EXPECT_GE(buttonNotices, 1) << "the binding must hear of the change";
    // userClick on a control that is not effectively enabled returns false and runs nothing.
    // click() from code runs regardless.
    EXPECT_FALSE(form.cmdSearch.userClick());
    EXPECT_EQ(clicks, 0);
    form.cmdSearch.click();   // code may still press it
    EXPECT_EQ(clicks, 1);

    form.fraSearch.setEnabled(true);
    EXPECT_TRUE(form.cmdSearch.userClick());
    EXPECT_EQ(clicks, 2);

    // Hiding the inner frame makes cmdSearch effectively hidden, so a user click is refused again.
    form.fraInner.setVisible(false);
    EXPECT_FALSE(form.cmdSearch.effectiveVisible());
    EXPECT_FALSE(form.cmdSearch.userClick());
    // Children come back in declaration order: optPrevious, optNext, fraInner.
    const auto kids = form.fraSearch.children();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(kids[2], &form.fraInner);
}

TEST_F(ControlsTest, FocusBelongsToOneControlAndFailsSilently)
{
    // Before the form is visible, focus operations do nothing.
    EXPECT_FALSE(form.cmdMove.setFocus());
    EXPECT_EQ(form.focused(), nullptr);

    std::vector<std::string> events;
    form.cmdMove.onGotFocus = [&] { events.push_back("move+"); };
    form.cmdMove.onLostFocus = [&] { events.push_back("move-"); };
    form.txbDate.onGotFocus = [&] { events.push_back("date+"); };

    form.show();
    // Labels and frames are skipped, so the first focusable control in tab order is optLocal.
    EXPECT_EQ(form.focused(), &form.optLocal) << "first focusable control in tab order";
    EXPECT_TRUE(form.cmdMove.setFocus());
    EXPECT_TRUE(form.cmdMove.hasFocus());
    // Moving focus fires the old control's lost-focus handler before the new control's got-focus
    // handler.
    EXPECT_TRUE(form.txbDate.setFocus());
    EXPECT_FALSE(form.cmdMove.hasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"move+", "move-", "date+"}));

    // Labels and frames never take it; disabled or hidden controls fail.
    EXPECT_FALSE(form.lblDays.setFocus());
    EXPECT_FALSE(form.fraTime.setFocus());
    form.cmdQuit.setEnabled(false);
    EXPECT_FALSE(form.cmdQuit.setFocus());
    form.fraSearch.setEnabled(false);
    EXPECT_FALSE(form.optNext.setFocus());
    // Every refused setFocus leaves the focus on txbDate.
    EXPECT_EQ(form.focused(), &form.txbDate);

    // Disabling the focused control moves the focus on in tab order.
    form.txbDate.setEnabled(false);
    // cmdMove follows txbDate in declaration order, so it takes the focus.
    EXPECT_EQ(form.focused(), &form.cmdMove);
    // A user click on a button focuses it before its handler runs.
    form.cmdQuit.setEnabled(true);
    bool hadFocus = false;
    form.cmdQuit.onClick = [&] { hadFocus = form.cmdQuit.hasFocus(); };
    // The handler records hasFocus() while it runs, proving the focus moved before the handler
    // ran.
    form.cmdQuit.userClick();
    EXPECT_TRUE(hadFocus);
}

TEST_F(ControlsTest, TextBoxCaretAndSelection)
{
    TextBox& t = form.txbDate;
    int changes = 0;
    t.onChange = [&] { ++changes; };
    t.setText("2001-12-31 CE");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(t.selStart(), 0);
    // "2001-12-31 CE" has 13 characters. The caret may sit at 13, and larger values are clamped to
    // it.
    t.setSelStart(t.textLength());                 // caret after the last character
    EXPECT_EQ(t.selStart(), 13);
    t.setSelStart(99);                             // clamped
    EXPECT_EQ(t.selStart(), 13);
    t.setSelStart(5);
    // The length is clamped to the characters left after the start: 13 - 5 = 8.
    t.setSelLength(100);
    EXPECT_EQ(t.selLength(), 8);
    EXPECT_EQ(t.selText(), "12-31 CE");
    // Replacing "12-31 CE" with "01-01" gives "2001-01-01". The caret lands after the inserted
    // text at 5 + 5 = 10 with an empty selection, and the edit counts as one change.
    t.setSelText("01-01");
    EXPECT_EQ(t.text(), "2001-01-01");
    EXPECT_EQ(t.selStart(), 10);
    EXPECT_EQ(t.selLength(), 0);
    EXPECT_EQ(changes, 2);
    t.setText("2001-01-01");                       // same text: no change event
    EXPECT_EQ(changes, 2);

    // Characters, not bytes.
    t.setText("d\xC2\xB0g");                       // "d°g"
    // Positions count UTF-8 characters: the text is 4 bytes but 3 characters, and the selection
    // (1, 1) covers the two-byte degree sign.
    EXPECT_EQ(t.textLength(), 3);
    t.userSetSelection(1, 1);
    EXPECT_EQ(t.selText(), "\xC2\xB0");

    // The maximum length cuts user text to 4 characters, and a locked box ignores user text
    // altogether.
    t.setMaxLength(4);
    t.userSetText("abcdefg");
    EXPECT_EQ(t.text(), "abcd");
    t.setLocked(true);
    t.userSetText("zzz");
    EXPECT_EQ(t.text(), "abcd");
}

TEST_F(ControlsTest, ABoundTextBoxShowsItsStorageWithoutACopy)
{
    TextBox& t = form.txbDate;
    std::string log = "first line\r\n";
    int changes = 0;
    t.onChange = [&] { ++changes; };
    t.bindText(&log);
    // text() returns a reference to the bound string itself, so the owner's later edits are what
    // the box shows.
    EXPECT_EQ(&t.text(), &log);                   // the same string, no copy
    EXPECT_EQ(t.textLength(), 12);
    // The owner appends and says so: the box knows where the new end began.
    const unsigned revision = t.textRevision();
    log += "d\xC2\xB0g\r\n";
    // The owner passes the old length, 12, where the new text begins. The box raises textRevision
    // by one, records appendedFrom and fires onChange once.
    t.textAppended(12);
    EXPECT_EQ(t.textRevision(), revision + 1);
    EXPECT_EQ(t.appendedFrom(), 12u);
    // "d°g\r\n" adds 5 characters in 6 bytes, so the length is 12 + 5 = 17.
    EXPECT_EQ(t.textLength(), 17);                // characters, not bytes
    EXPECT_EQ(changes, 1);
    // Anything else: replaced; the caret stays within the text.
    t.setSelStart(17);
    log = "x";
    // After a replacement, appendedFrom is npos and the caret is clamped from 17 down to the new
    // length, 1.
    t.textReplaced();
    EXPECT_EQ(t.appendedFrom(), std::string::npos);
    EXPECT_EQ(t.textLength(), 1);
    EXPECT_EQ(t.selStart(), 1);
    // The user's edits and the setters write into the storage.
    t.userSetText("typed by the user", 5, 0);
    EXPECT_EQ(log, "typed by the user");
    t.setText("set");
    EXPECT_EQ(log, "set");
    EXPECT_EQ(&t.text(), &log);
}

TEST_F(ControlsTest, LabelArrayClickPassesIndexAndChangesNotify)
{
    std::vector<int> clicked;
    form.lblCommonEraDate.onClick = [&](int i) { clicked.push_back(i); };
    int notices = 0;
    form.lblCommonEraDate.value().changed.subscribe([&] { ++notices; });

    form.lblCommonEraDate.heading().setCaption("Common Era:");
    form.lblCommonEraDate.value().setCaption("2001-12-31 CE");
    // An identical caption sends no notice, but the colour change does, so the count is 2.
    form.lblCommonEraDate.value().setCaption("2001-12-31 CE");   // unchanged: no notice
    form.lblCommonEraDate.value().setForeColour(kWhite);
    EXPECT_EQ(notices, 2);

    form.lblCommonEraDate[1].userClick();
    form.lblCommonEraDate[0].userClick();
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
    EXPECT_EQ(form.lblCommonEraDate.count(), 2);
    EXPECT_EQ(form.lblCommonEraDate[1].index(), 1);
    // findControl locates an array element by name and index.
    EXPECT_EQ(form.findControl("lblCommonEraDate", 1), &form.lblCommonEraDate[1]);
    // An index equal to the count throws out_of_range.
    EXPECT_THROW(form.lblCommonEraDate[2], std::out_of_range);

    // Elements added at run time take part like the others.
    ImageArray images{form, "imgMoon", 1};
    // The array starts with one element; after load(31) it reports 32, and element 31 carries its
    // own index.
    images.load(31);
    EXPECT_EQ(images.count(), 32);
    EXPECT_EQ(images[31].index(), 31);
}

TEST_F(ControlsTest, KeysAndMouseReachHandlersOnlyWhenUsable)
{
    std::vector<int> ups;
    form.txbDate.onKeyUp = [&](int key, int) { ups.push_back(key); };
    // onKeyUp hears only the key-up call, and nothing reaches a disabled box.
    form.txbDate.userKey(key::kF1, true);
    form.txbDate.userKey(key::kF1, false);   // key down: not an up event
    form.txbDate.setEnabled(false);
    form.txbDate.userKey(key::kReturn, true);
    EXPECT_EQ(ups, (std::vector<int>{key::kF1}));

    int mouseButton = 0;
    form.txbDate.setEnabled(true);
    // Once the box is enabled again, the mouse-up handler receives the button passed to userMouse.
    form.txbDate.onMouseUp = [&](int button, int, int, int) { mouseButton = button; };
    form.txbDate.userMouse(key::kLeftButton, true, 0, 3, 4);
    EXPECT_EQ(mouseButton, key::kLeftButton);
}

TEST(FormTest, LifecycleEventsAndGeometry)
{
    Application app;
    Form f{app, "frmLog"};
    std::vector<std::string> events;
    f.onLoad = [&] { events.push_back("load"); };
    f.onResize = [&] { events.push_back("resize"); };
    f.onActivate = [&] { events.push_back("activate"); };
    f.onUnload = [&] { events.push_back("unload"); };

    // The first show runs load, resize and activate, and a second show only activates. move fires
    // nothing, setWidth and minimizing each fire resize, hide fires nothing and userClose unloads.
    f.show();
    f.show();                                   // already visible: activate only
    f.move(100, 100);                           // moving is no resize
    f.setWidth(9000);
    f.setWindowState(WindowState::Minimized);
    f.hide();
    EXPECT_FALSE(f.visible());
    // Hiding the only form leaves the application with no active form.
    EXPECT_EQ(app.activeForm(), nullptr);
    f.userClose();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(events, (std::vector<std::string>{"load", "resize", "activate", "activate", "resize", "resize", "unload"}));
    EXPECT_EQ(f.left(), 100);
    EXPECT_EQ(f.width(), 9000);

    f.setScaleMode(ScaleMode::Pixels);
    // scaleWidth of 600 for a width of 9000 means 15 twips per pixel, so toTwips(52) = 52 × 15 =
    // 780.
    EXPECT_EQ(f.scaleWidth(), 600);
    EXPECT_EQ(f.toTwips(52), 780);
    // findForm still finds the form by name after it was unloaded.
    EXPECT_EQ(app.findForm("frmLog"), &f);

    int ends = 0;
    app.onEnd = [&] { ++ends; };
    // end() may be called twice, but onEnd runs only once.
    app.end();
    app.end();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(ends, 1);
}

TEST(NotifierTest, ListenersMayUnsubscribeWhileNotified)
{
    Notifier n;
    int a = 0, b = 0;
    Notifier::Id idA = 0;
    // The lambda captures idA by reference, so it sees the id assigned after subscribe returns.
    idA = n.subscribe([&] { ++a; n.unsubscribe(idA); });
    n.subscribe([&] { ++b; });
    // During the first notify the first listener removes itself without stopping the second from
    // running. The second notify reaches only the second listener.
    n.notify();
    n.notify();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(n.empty());
}

} // namespace
