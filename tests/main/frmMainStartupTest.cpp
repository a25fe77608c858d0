// Session state and start-up of the main window, its lists, the enable and
// focus operations, help, web labels and the end of the program.
#include "MainFixture.h"

#include "session/MainLists.h"

using namespace lunavex;
using namespace lunavex::testing;

// Start() runs with the fixture's default services, where restoring fails, so start-up falls back
// to "Now" on the fixture's clock. The expected Julian day 2451545.0 is 2000-01-01 12:00 UTC, and
// restoreCalls shows the restore was tried exactly once.
TEST_F(MainFixture, FirstStartWithoutSavedStateRunsNow)
{
    frmMain& f = Start();
    EXPECT_EQ(restoreCalls, 1);
    EXPECT_TRUE(session.blnStartUpCompleted);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "Lunavex 1.02");
    EXPECT_EQ(f.left(), 100);
    EXPECT_EQ(f.top(), 100);
    // The instant is the clock's: 2000-01-01 12:00:00 in zone GMT.
    EXPECT_DOUBLE_EQ(session.instant.jd, 2451545.0);
    EXPECT_TRUE(session.ClockRunning);
    EXPECT_TRUE(f.picCheck.visible());
    EXPECT_TRUE(f.Clock.running());
    // The clock ticks every 5000 ms. This is the 5-second period the soak test also advances per
    // tick.
    EXPECT_EQ(f.Clock.interval(), 5000);
    EXPECT_EQ(session.EntryCalendarIndex, 0);
    EXPECT_TRUE(f.cmdSaveState.enabled());
    EXPECT_TRUE(dialogs.boxes().empty());
    // "Now" made one history entry and one log entry headed "Now" (held
    // back: logging is off).
    ASSERT_EQ(HistoryTexts().size(), 1u);
    EXPECT_EQ(HistoryTexts()[0], "2000-01-01 CE 12:00 (local = GMT)");
    EXPECT_EQ(f.cboHistory.listCount(), 1);
    EXPECT_EQ(f.cboHistory.text(), "2000-01-01 CE 12:00 (local = GMT)");
    EXPECT_EQ(LastLogHeading(), "Now");
    // Because chkLog is off, the "Now" result is held as pending text instead of being written to
    // the log. That pending text is why "Log this result" is enabled.
    EXPECT_EQ(session.log.strPendingLogResult, "2000-01-01 CE 12:00 (local = GMT)");
    EXPECT_TRUE(f.cmdLogThisResult.enabled());
    // Defaults of the options, boxes and lists.
    EXPECT_TRUE(f.optLocal.value());
    EXPECT_FALSE(f.optGreenwich.value());
    EXPECT_TRUE(f.optNext.value());
    EXPECT_TRUE(f.optPlus.value());
    EXPECT_TRUE(f.optMoveDirection[0].value());
    EXPECT_EQ(f.chkRepeatedly.value(), 0);
    EXPECT_EQ(f.chkLog.value(), 0);
    EXPECT_FALSE(session.blnLogResults);
    EXPECT_EQ(f.lblActualEclipseData.caption(), "");
    // Index 24 of the zone list is "GMT" (see ListsAsFilled), which agrees with
    // AppliedTimeZoneMinutes being 0.
    EXPECT_EQ(f.cboTimeZone.listIndex(), 24);
    EXPECT_EQ(f.cboMoveStep.listIndex(), 2);
    EXPECT_EQ(f.cboRefreshPeriod.listIndex(), 2);
    EXPECT_EQ(f.cboTarget.listIndex(), 0);
    EXPECT_EQ(f.cboMonthCalendar.listIndex(), 0);
    EXPECT_EQ(session.AppliedTimeZoneMinutes, 0);
    EXPECT_EQ(session.search.lunation, NoSearchMemory);
    // These are the limits of the instants the window accepts. The soak test spreads its redraws
    // between them.
    EXPECT_DOUBLE_EQ(EarliestAjdValue, 552283.0);
    EXPECT_DOUBLE_EQ(LatestAjdValue, 3912515.0);
    // Colours: the chosen option of each pair and the entry calendar are white.
    EXPECT_EQ(f.optLocal.foreColour(), HighlightColourValue);
    EXPECT_EQ(f.optGreenwich.foreColour(), NormalColourValue);
    EXPECT_EQ(f.optMoveDirection[0].foreColour(), HighlightColourValue);
    EXPECT_EQ(f.optMoveDirection[1].foreColour(), NormalColourValue);
    EXPECT_EQ(f.chkLog.foreColour(), NormalColourValue);
    EXPECT_EQ(f.lblCommonEraDate.heading().foreColour(), HighlightColourValue);
    EXPECT_EQ(f.lblJulianCalendarDate.heading().foreColour(), NormalColourValue);
    EXPECT_EQ(f.backColour(), NavyColour);
    // The lunar week line is shown; the focus is in the entry box.
    EXPECT_TRUE(f.lblQuorinLWCDate.value().visible());
    EXPECT_EQ(f.focused(), &f.txbDate);
    // Julian day 2451545 falls on Saturday, 1 January 2000, in the Common Era calendar line.
    EXPECT_EQ(Value(CalCE), "2000-01-01 CE (Saturday, January 1, 2000)");
}

// The restore hook is replaced by one that shows a fixed instant and returns true. 2452275.0 is
// 730 days after 2451545.0: 366 days of 2000 plus 364 of 2001 lands on 2001-12-31. Success means
// start-up skips "Now", so the clock stays off and no history or log entry is made.
TEST_F(MainFixture, SuccessfulRestoreSkipsNow)
{
    MainServices services = Services();
    services.restoreSavedState = [](Session& s, const SessionServices& ops) {
        lunavex::ShowInstant(s, ops, 2452275.0);
        return true;
    };
    frmMain& f = Start(std::move(services));
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_FALSE(f.picCheck.visible());
    EXPECT_DOUBLE_EQ(session.instant.jd, 2452275.0);
    EXPECT_EQ(LastLogHeading(), "");
    EXPECT_TRUE(HistoryTexts().empty());
    EXPECT_EQ(Value(CalCE), "2001-12-31 CE (Monday, December 31, 2001)");
}

// The nine known tags map to indexes 0 to 8 by exact, case-sensitive match. A lower-case tag, an
// empty tag, a trailing space or an unknown tag all give -1.
TEST_F(MainFixture, CalendarIndexOfTag)
{
    frmMain& f = Start();
    const struct { const char* tag; int index; } cases[] = {
        {"CE", 0}, {"JC", 1}, {"ARC", 2}, {"VK", 3}, {"LLT", 4}, {"DVG", 5}, {"CJD", 6}, {"AJD", 7}, {"QLW", 8},
        {"vk", -1}, {"", -1}, {"VK ", -1}, {"XYZ", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.CalendarIndexOfTag(c.tag), c.index) << c.tag;
}

// The 49 zones run in half-hour steps, and index i stands for (i - 24) * 30 minutes. For example,
// index 1 is -690 minutes (GMT - 11:30) and index 48 is +720 (GMT + 12:00).
TEST_F(MainFixture, ListsAsFilled)
{
    frmMain& f = Start();
    ASSERT_EQ(f.cboTimeZone.listCount(), 49);
    EXPECT_EQ(f.cboTimeZone.list(1), "GMT - 11:30");
    EXPECT_EQ(f.cboTimeZone.list(23), "GMT - 00:30");
    EXPECT_EQ(f.cboTimeZone.list(24), "GMT");
    EXPECT_EQ(f.cboTimeZone.list(25), "GMT + 00:30");
    EXPECT_EQ(f.cboTimeZone.list(48), "GMT + 12:00");
    EXPECT_EQ(f.cboMoveStep.listCount(), 20);
    EXPECT_EQ(f.cboRefreshPeriod.listCount(), 5);
    ASSERT_EQ(f.cboTarget.listCount(), 18);   // the last two: the eclipses visible from the user's place
    // The target list's item data does not follow its display order. The first four items carry 2,
    // 0, 1 and 3.
    EXPECT_EQ(f.cboTarget.itemData(0), 2);
    EXPECT_EQ(f.cboTarget.itemData(1), 0);
    EXPECT_EQ(f.cboTarget.itemData(2), 1);
    EXPECT_EQ(f.cboTarget.itemData(3), 3);
    EXPECT_EQ(f.cboTarget.list(15), "Coincidence of 1sts of month");
    EXPECT_EQ(f.cboTarget.list(16), "Next solar eclipse visible here");
    EXPECT_EQ(f.cboTarget.list(17), "Next lunar eclipse visible here");
    EXPECT_EQ(f.cboMonthCalendar.listCount(), 5);
    // Captions of the window, with the goddess heading carrying no colon.
    EXPECT_EQ(f.lblDVGDate.heading().caption(), "Dorran-Varnel Goddess");
    EXPECT_EQ(f.lblQuorinLWCDate.heading().caption(), "Quorin Lunar Week:");
    EXPECT_EQ(f.cmdCompute.caption(), "Convert");
    EXPECT_EQ(f.cmdDisplayCalendar.caption(), "Display lunation with");
    EXPECT_EQ(f.lblRefreshPeriod.caption(), "Refresh period (in seconds):");
}

// "View log" is enabled only while the log text is non-empty, so it starts disabled after a fresh
// start.
TEST_F(MainFixture, EnableDisableFunctionsAndViewLog)
{
    frmMain& f = Start();
    EXPECT_FALSE(f.cmdViewLog.enabled());   // empty log
    f.EnableDisableFunctions(false);
    for (ui::Control* c : std::vector<ui::Control*>{&f.cmdMove, &f.cmdCompute, &f.cmdClearDate, &f.cmdReset,
                                                    &f.cmdSearch, &f.cmdLogPreferences, &f.cmdLogThisResult,
                                                    &f.cmdSaveState, &f.chkLog, &f.txbDate, &f.txbPlusMinus,
                                                    &f.cmdViewLog})
        EXPECT_FALSE(c->enabled()) << c->name();
    // With every listed control disabled, focus lands on "Quit", the control still usable.
    EXPECT_EQ(f.focused(), &f.cmdQuit);     // "Move" is disabled
    // The log is given text before re-enabling, so the enable pass has a reason to turn "View log"
    // on.
    session.log.text = "Lunavex 1.02\r\n";
    f.EnableDisableFunctions(true);
    EXPECT_TRUE(f.cmdViewLog.enabled());
    EXPECT_TRUE(f.cmdMove.enabled());
    EXPECT_EQ(f.focused(), &f.cmdMove);
    // SetTheFocus moves focus into the date box only while the conversion frame is enabled. With
    // the frame disabled, the focus stays where it was.
    f.SetTheFocus();
    EXPECT_EQ(f.focused(), &f.txbDate);
    f.fraConvert.setEnabled(false);
    f.cmdMove.setFocus();
    f.SetTheFocus();                         // conversion frame disabled: focus stays
    EXPECT_EQ(f.focused(), &f.cmdMove);
}

// Closing the window also hides other open forms such as the log window, ends the application and
// stops the clock.
TEST_F(MainFixture, QuitAndClosingEndTheProgramWithoutSaving)
{
    frmMain& f = Start();
    ui::Form logWindow(app, "frmLog");   // a window open beside the main window
    logWindow.show(ui::ShowMode::Modeless);
    f.userClose();
    EXPECT_FALSE(logWindow.visible());
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(f.Clock.running());
}

TEST_F(MainFixture, QuitButtonEnds)
{
    frmMain& f = Start();
    f.cmdQuit.userClick();
    EXPECT_TRUE(app.ended());
}

// Help counts once for the button and once for F1 with a true second argument, from either
// control. F1 with false and F2 do not reach showHelp, which leaves the total at 3.
TEST_F(MainFixture, HelpByButtonAndF1)
{
    int helpShown = 0;
    MainServices services = Services();
    services.showHelp = [&] { ++helpShown; };
    frmMain& f = Start(std::move(services));
    f.cmdHelp.userClick();
    f.txbDate.userKey(ui::key::kF1, true);
    f.cmdMove.userKey(ui::key::kF1, true);
    f.txbDate.userKey(ui::key::kF1, false);    // pressing alone does nothing
    f.txbDate.userKey(ui::key::kF1 + 1, true);   // F2
    EXPECT_EQ(helpShown, 3);
}

// The fake launcher records each call: the program "xdg-open" and the page address as its
// argument. No dialog appears while the opener succeeds.
TEST_F(MainFixture, WebLabelsOpenTheMakersPages)
{
    frmMain& f = Start();
    f.lblQuorinSystems.userClick();
    f.lblOnlineDocumentation.userClick();
    ASSERT_EQ(launcher.calls().size(), 2u);
    EXPECT_EQ(launcher.calls()[0].program, "xdg-open");
    EXPECT_EQ(launcher.calls()[0].argument, "https://www.quorinsystems.com/lunavex/");
    EXPECT_EQ(launcher.calls()[1].argument, "https://www.quorinsystems.com/lunavex/manual.html");
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_FALSE(f.lblQuorinSystems.toolTip().empty());
    // A failing opener is reported, not hidden.
    launcher.queueResult({shell::LaunchResult::Status::Exited, 3});
    f.lblQuorinSystems.userClick();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].title, "Cannot open the web page");
    EXPECT_EQ(dialogs.boxes()[0].text, "Lunavex could not open this address in a web browser:\r\n\r\n"
                                       "https://www.quorinsystems.com/lunavex/\r\n\r\n"
                                       "No program on this computer is set to open web pages.");
}
