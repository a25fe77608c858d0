// The main window's date entry through its controls: typing and Enter in
// either box, Convert and Clear, the plus/minus pair, trimming on focus
// loss, F1, the messages, the range limits and a pick from the history list.
#include "tests/main/MainFixture.h"

#include "platform/ui/Keys.h"

using namespace lunavex;
using lunavex::testing::MainFixture;

namespace {

// Fixture that starts the main window once per test with a help service that only counts its
// calls, then drives the date boxes through user-level actions (focus, typing, keys, clicks) as a
// person would.
class ConvertWindow : public MainFixture {
protected:
    // Number of times the window asked for help; F1 raises it only on the key call with true, so
    // ClearTrimAndHelp expects 0 after the first F1 and 2 after two more.
    int helpShown = 0;

    void SetUp() override
    {
        MainFixture::SetUp();
        // The fixture's services are copied and showHelp replaced before Start, so the window is
        // built with the counting callback; the base SetUp must run first.
        MainServices services = Services();
        services.showHelp = [this] { ++helpShown; };
        Start(std::move(services));
    }

    void Type(ui::TextBox& box, const std::string& text)
    {
        // Focus goes to the box before typing, so the trim on focus loss and the hasFocus checks
        // in the tests apply to this box.
        box.setFocus();
        box.userSetText(text);
    }
    void Enter(ui::TextBox& box)
    {
        // A Return is sent as two calls, false then true, as a full keystroke; the tests expect
        // one conversion per Enter.
        box.userKey(ui::key::kReturn, false);
        box.userKey(ui::key::kReturn, true);
    }
    std::vector<std::string> ListTexts(const ui::ComboBox& list)
    {
        // Texts in list order, so the last element is the newest history entry.
        std::vector<std::string> texts;
        for (const auto& item : list.items())
            texts.push_back(item.text);
        return texts;
    }
};

} // namespace

TEST_F(ConvertWindow, EnterInTheDateBoxConverts)
{
    frmMain& f = *form;
    // Count before the entry, to check that one conversion appends exactly one history line.
    const size_t before = f.cboHistory.listCount();
    Type(f.txbDate, "2001-12-31 ce 15:55");
    Enter(f.txbDate);
    EXPECT_EQ(Value(CalCE), "2001-12-31 CE (Monday, December 31, 2001)");
    // 15:55 is 955/1440 = 0.6632 of a day; midnight of 2001-12-31 is AJD 2,452,274.5, so the
    // instant is 2,452,275.1632.
    EXPECT_EQ(Value(CalAJD), "2,452,275.1632 AJD");
    EXPECT_EQ(TimeLine(), "15:55 (local=GMT)");
    // The lowercase "ce" comes back as "CE"; the entry box is rewritten in the canonical form.
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE 15:55");
    EXPECT_TRUE(f.txbDate.hasFocus());
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_FALSE(f.picCheck.visible());
    ASSERT_EQ(static_cast<size_t>(f.cboHistory.listCount()), before + 1);
    EXPECT_EQ(f.cboHistory.text(), "2001-12-31 CE 15:55 (local = GMT)");
    EXPECT_EQ(f.cboHistory.listIndex(), f.cboHistory.listCount() - 1);
    EXPECT_EQ(LastLogHeading(), "Convert date");
    EXPECT_TRUE(dialogs.boxes().empty());

    // An entry of another calendar becomes the entry calendar; its heading is white.
    Type(f.txbDate, "4708-01-22 ARC");
    Enter(f.txbDate);
    EXPECT_EQ(session.EntryCalendarIndex, CalARC);
    EXPECT_EQ(f.lblArchetypesDate[0].foreColour(), f.HighlightColour);
    EXPECT_EQ(f.lblCommonEraDate[0].foreColour(), f.NormalColour);
    EXPECT_EQ(f.txbDate.text(), "4708-01-22 ARC 12:00");
}

TEST_F(ConvertWindow, EnterInTheDayBoxNeedsBothBoxes)
{
    frmMain& f = *form;
    // Instant before the Enter; with the date box empty the day box alone must not move it.
    const double shown = session.instant.jd;
    Type(f.txbPlusMinus, "3");
    Enter(f.txbPlusMinus);   // no date: nothing happens
    EXPECT_EQ(session.instant.jd, shown);
    EXPECT_TRUE(dialogs.boxes().empty());
    Type(f.txbDate, "2001-12-31 CE");
    f.optMinus.userClick();
    EXPECT_EQ(f.optMinus.foreColour(), f.HighlightColour);
    EXPECT_EQ(f.optPlus.foreColour(), f.NormalColour);
    EXPECT_TRUE(f.txbDate.hasFocus());   // the choice sends the focus back to the entry
    Type(f.txbPlusMinus, "3");
    Enter(f.txbPlusMinus);
    EXPECT_EQ(Value(CalCE), "2001-12-28 CE (Friday, December 28, 2001)");
    EXPECT_EQ(LastLogHeading(), "Convert date minus 3 days");
    f.optPlus.userClick();
    EXPECT_EQ(f.optPlus.foreColour(), f.HighlightColour);
    EXPECT_EQ(f.optMinus.foreColour(), f.NormalColour);
    // Plus 3 from the 28th gives the 31st again, undoing the minus step above.
    f.cmdCompute.userClick();   // the box now holds 2001-12-28 CE 12:00
    EXPECT_EQ(Value(CalCE), "2001-12-31 CE (Monday, December 31, 2001)");
    EXPECT_EQ(LastLogHeading(), "Convert date plus 3 days");
}

TEST_F(ConvertWindow, ClearTrimAndHelp)
{
    frmMain& f = *form;
    Type(f.txbDate, "   2001-12-31 CE  ");
    f.cmdMove.setFocus();   // the entry box loses the focus
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE");
    EXPECT_EQ(session.EntryText, "2001-12-31 CE");
    Type(f.txbPlusMinus, "5");
    f.cmdClearDate.userClick();
    EXPECT_EQ(f.txbDate.text(), "");
    EXPECT_EQ(f.txbPlusMinus.text(), "");
    EXPECT_EQ(session.EntryText, "");
    EXPECT_TRUE(f.txbDate.hasFocus());
    f.txbDate.userKey(ui::key::kF1, false);
    EXPECT_EQ(helpShown, 0);
    f.txbDate.userKey(ui::key::kF1, true);
    f.txbPlusMinus.userKey(ui::key::kF1, true);
    EXPECT_EQ(helpShown, 2);
    Enter(f.txbDate);   // an empty box: nothing
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(ConvertWindow, MessagesAndRangeLimits)
{
    frmMain& f = *form;
    struct Case {
        const char* entry;
        const char* message;   // "" when accepted
        const char* title;
    };
    // An empty message means the entry is accepted; the accepted AJD bounds sit 0.1 day inside the
    // rejected ones on each side.
    const Case cases[] = {
        {"2003-12-31 15:55", "Calendar must be specified (one of CE, JC, ARC, VK, LLT, DVG, CJD, AJD and QLW).",
         "Invalid date/time entry"},
        {"2451545.5 AJD 12:00", "Time specification not permitted with CJD or AJD.", "Invalid date/time entry"},
        {"552282.9 AJD", "Resultng date is earlier than -3200-01-01 CE.", "Date out of range"},
        {"552283.0 AJD", "", ""},
        {"3912515.0 AJD", "", ""},
        {"3912515.1 AJD", "Resulting date is later than 6000-01-01 CE.", "Date out of range"},
    };
    for (const Case& c : cases) {
        dialogs.reset();
        const double before = session.instant.jd;
        Type(f.txbDate, c.entry);
        Enter(f.txbDate);
        // A non-empty message expects one exclamation box with the text and title, the instant
        // unchanged and the focus kept in the entry box.
        if (*c.message) {
            ASSERT_EQ(dialogs.boxes().size(), 1u) << c.entry;
            EXPECT_EQ(dialogs.last()->text, c.message);
            EXPECT_EQ(dialogs.last()->title, c.title);
            EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Exclamation);
            EXPECT_EQ(session.instant.jd, before) << c.entry;
            EXPECT_TRUE(f.txbDate.hasFocus()) << c.entry;
        } else {
            EXPECT_TRUE(dialogs.boxes().empty()) << c.entry << ": " << dialogs.last()->text;
            // The first character tells the lower-bound case ("552283.0") from the upper one.
            EXPECT_EQ(Value(CalAJD), std::string(c.entry[0] == '5' ? "552,283.0000" : "3,912,515.0000") + " AJD");
        }
    }
    // The rejected last case leaves 3,912,515.0 AJD shown, which is 6000-01-01 CE.
    EXPECT_EQ(Value(CalCE), "6000-01-01 CE (Saturday, January 1, 6000)");
}

TEST_F(ConvertWindow, PickingAHistoryEntryRestoresIt)
{
    frmMain& f = *form;
    Type(f.txbDate, "2001-12-31 CE 15:55");
    Enter(f.txbDate);
    // Index 35 of the zone list is GMT + 05:30; the zone change adds its own history line.
    f.cboTimeZone.userSelect(35);   // GMT + 05:30: the local reading stays, the instant moves
    f.optGreenwich.userClick();
    Type(f.txbDate, "2,451,545.0000 AJD");
    Enter(f.txbDate);
    // The three newest lines: the CE entry, the same reading after the zone change, and the AJD
    // entry under Greenwich.
    const std::vector<std::string> texts = ListTexts(f.cboHistory);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.back(), "2,451,545.0000 AJD (Greenwich; local = GMT+05:30)");
    EXPECT_EQ(texts[texts.size() - 2], "2001-12-31 CE 15:55 (local = GMT+05:30)");
    EXPECT_EQ(texts[texts.size() - 3], "2001-12-31 CE 15:55 (local = GMT)");

    // The first of them: local time, zone GMT, 15:55 of that day.
    f.cboHistory.userSelect(static_cast<int>(texts.size()) - 3);
    // The first pick restores zone GMT and local time without any message box.
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(Value(CalCE), "2001-12-31 CE (Monday, December 31, 2001)");
    EXPECT_EQ(TimeLine(), "15:55 (local=GMT)");
    EXPECT_EQ(f.cboTimeZone.text(), "GMT");
    EXPECT_EQ(f.optLocal.value(), true);
    EXPECT_EQ(f.optLocal.foreColour(), f.HighlightColour);
    // A history pick empties the entry box rather than copying the entry into it.
    EXPECT_EQ(f.txbDate.text(), "");
    EXPECT_EQ(LastLogHeading(), "Selection from history");
    // Selecting an entry from the history list appends nothing to it.
    EXPECT_EQ(f.cboHistory.listCount(), static_cast<int>(texts.size()));   // no new entry

    // The last: Greenwich, GMT + 05:30, the AJD line in the entry calendar.
    f.cboHistory.userSelect(static_cast<int>(texts.size()) - 1);
    // Picking the last entry restores the AJD value, zone GMT + 05:30 and Greenwich.
    EXPECT_EQ(Value(CalAJD), "2,451,545.0000 AJD");
    EXPECT_EQ(f.cboTimeZone.text(), "GMT + 05:30");
    EXPECT_TRUE(f.optGreenwich.value());
    // The restored entry's calendar becomes the entry calendar, so the AJD heading is highlighted.
    EXPECT_EQ(session.EntryCalendarIndex, CalAJD);
    EXPECT_EQ(f.lblAstronomicalJulianDate[0].foreColour(), f.HighlightColour);
    // AJD 2,451,545.0 is noon at Greenwich.
    EXPECT_EQ(TimeLine(), "12:00 (GMT)");
    EXPECT_TRUE(dialogs.boxes().empty());
}
