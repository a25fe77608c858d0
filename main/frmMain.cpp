// frmMain: controls and their captions, the handlers that write the user's
// choices into the session and call the operations, the start-up sequence,
// the enable and focus operations, help, web labels and the end of the
// program.
#include "main/frmMain.h"

#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "astro/MoonGateway.h"
#include "platform/shell/WebOpener.h"
#include "web/weblink.h"
#include "session/PlaceChange.h"
#include "session/MainLists.h"
#include "session/Redraw.h"
#include "session/SavedState.h"
#include "session/StartUp.h"
#include "session/TimeOps.h"

namespace lunavex {

namespace {

// Each entry's data is attached right after it is added, using the list's index of the newest
// item. Swapping these two calls would attach the data to the wrong row.
void FillList(ui::ComboBox& list, const std::vector<ListEntry>& entries)
{
    list.clear();
    for (const auto& entry : entries) {
        list.addItem(entry.text);
        list.setItemData(list.newIndex(), entry.itemData);
    }
}

} // namespace

// This window serves both as the session's view and as its timer. The other services come from the
// application or from the supplied services. The close request asks MayQuit, and only a true
// answer lets unloading go on.
frmMain::frmMain(ui::Application& app, Session& session, MainServices services)
    : ui::Form(app, "frmMain"), session_(session), services_(std::move(services))
{
    sessionServices_.view = this;
    sessionServices_.dialogs = &app.dialogs();
    sessionServices_.clock = services_.clock;
    sessionServices_.numbers = services_.numbers;
    sessionServices_.clipboard = &app.clipboard();
    sessionServices_.web = services_.web;
    sessionServices_.timer = this;
    SetCaptions();
    ConnectHandlers();
    ConnectLogHandlers();
    ConnectLunationHandlers();
    onLoad = [this] { Form_Load(); };
    onUnload = [this] { Form_Unload(); };
    onQueryUnload = [this] { return MayQuit(); };
}

frmMain::~frmMain() = default;

void frmMain::SetCaptions()
{
    setBackColour(NavyColour);
    // Each date line heading is taken from the calendar table, in table order, through DateLine.
    for (size_t i = 0; i < CalendarTable.size(); ++i) {
        ui::LabelArray& line = DateLine(static_cast<int16_t>(i));
        line.heading().setCaption(std::string(CalendarTable[i].heading));
    }
    lblPhaseOfMoon.heading().setCaption("Phase of Moon, illumination:");
    lblAgeOfMoon.heading().setCaption("[Lunation] Age of Moon:");
    lblTime.heading().setCaption("Time:");
    lblDeltaT.heading().setCaption("Delta T:");
    // The lunar week line is hidden in the design; start-up shows it.
    lblQuorinLWCDate[0].setVisible(false);
    lblQuorinLWCDate[1].setVisible(false);

    cmdNow.setCaption("Now");
    // The 16 by 16 size must be set before the tick is drawn, because the tick reaches x = 13 and
    // y = 11.
    picCheck.setPixelSize(16, 16);
    DrawCheckMark();

    lblTimeSystem.setCaption("Timezone (location):");
    lblTimeZone.setCaption("Local time:");
    optLocal.setCaption("Local");
    optGreenwich.setCaption("Greenwich");

    lblEnterDateTime.setCaption("Enter date/time:");
    cmdClearDate.setCaption("Clear");
    cmdCompute.setCaption("Convert");
    optPlus.setCaption("plus");
    optMinus.setCaption("minus");
    lblDays.setCaption("days");
    cmdReset.setCaption("Reset");

    optMoveDirection[0].setCaption("forward");
    optMoveDirection[1].setCaption("back");
    cmdMove.setCaption("Move");
    chkRepeatedly.setCaption("repeatedly");

    cmdStop.setCaption("Stop");
    cmdPauseResume.setCaption("Pause");
    lblRefreshPeriod.setCaption("Refresh period (in seconds):");
    fraStopPauseResume.setVisible(false);   // shown while a repeated move runs

    optPrevious.setCaption("previous");
    optNext.setCaption("next");
    cmdSearch.setCaption("Search for");

    cmdLogPreferences.setCaption("Set log preferences");
    cmdSaveState.setCaption("Save state");
    cmdLogThisResult.setCaption("Log this result");
    chkLog.setCaption("Log results");
    cmdQuit.setCaption("Quit");
    cmdHelp.setCaption("Help");
    cmdViewLog.setCaption("View log");

    cmdDisplayCalendar.setCaption("Display lunation with");
    // The picture box is sized from the intMaxX and intMaxY values held at this point. DrawMoon
    // resizes it whenever those values change.
    picMoon.setPixelSize(intMaxX + 1, intMaxY + 1);
    picMoon.setBackColour(NavyColour);
    lblQuorinSystems.setCaption("Quorin Systems");
    lblQuorinSystems.setToolTip("Click here to visit the Quorin Systems home page");
    lblOnlineDocumentation.setCaption("Online documentation");
    lblOnlineDocumentation.setToolTip("Click here to read the Lunavex manual online");
    lblSearching.setCaption("Searching ...");
    lblSearching.setVisible(false);
    lblActualEclipseData.setWordWrap(true);

    // Grey captions on the navy window; the captions stand on the window's
    // (or their frame's) background.
    for (ui::Control* c : controls()) {
        if (c->kind() == ui::ControlKind::Label || c->kind() == ui::ControlKind::OptionButton ||
            c->kind() == ui::ControlKind::CheckBox)
            c->setForeColour(NormalColour);
    }
    lblQuorinSystems.setFontUnderline(true);
    lblOnlineDocumentation.setFontUnderline(true);
}

void frmMain::DrawCheckMark()
{
    // A green tick on the navy window: the now mode's indicator.
    picCheck.setBackColour(NavyColour);
    // Clearing first keeps a repeated call from drawing over an older tick. A draw width of 2
    // thickens each plotted point.
    picCheck.clearPicture();
    picCheck.setDrawWidth(2);
    const ui::Colour green = ui::rgb(0, 220, 0);
    for (int x = 2; x <= 6; ++x)
        picCheck.pset(x, 7 + (x - 2), green);    // down stroke to (6, 11)
    for (int x = 7; x <= 13; ++x)
        picCheck.pset(x, 10 - (x - 7), green);   // up stroke to (13, 4)
}

void frmMain::ConnectHandlers()
{
    // Index i is passed to DateLine_Click as the calendar index. This list must stay in the same
    // order as the one in DateLine.
    const std::array<ui::LabelArray*, 9> lines{&lblCommonEraDate, &lblJulianCalendarDate, &lblArchetypesDate,
                                               &lblVarnelKeshSLCDate, &lblLTCLunarDate, &lblDVGDate,
                                               &lblChronologicalJulianDate, &lblAstronomicalJulianDate,
                                               &lblQuorinLWCDate};
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->onClick = [this, i](int element) { DateLine_Click(static_cast<int16_t>(i), element); };
    lblTime.onClick = [this](int element) { lblTime_Click(element); };

    optGreenwich.onClick = [this] { optGreenwich_Click(); };
    optLocal.onClick = [this] { optLocal_Click(); };
    cboTimeZone.onClick = [this] { cboTimeZone_Click(); };
    cmdNow.onClick = [this] { cmdNow_Click(); };
    cmdSaveState.onClick = [this] { cmdSaveState_Click(); };
    cmdReset.onClick = [this] { cmdReset_Click(); };
    cmdSearch.onClick = [this] { cmdSearch_Click(); };
    Clock.onTimer = [this] { Clock_Timer(); };

    // Option pairs and boxes of the operations: the chosen caption is white,
    // and the choice goes into the session.
    optPlus.onClick = [this] {
        PaintOptionPair(optPlus, optMinus);
        session_.Minus = false;
        // Focus moves only when the window is visible and no choices are being shown, so
        // programmatic clicks during set-up do not move it.
        if (visible() && !showingChoices_)
            SetTheFocus();
    };
    optMinus.onClick = [this] {
        PaintOptionPair(optMinus, optPlus);
        session_.Minus = true;
        if (visible() && !showingChoices_)
            SetTheFocus();
    };
    optNext.onClick = [this] {
        PaintOptionPair(optNext, optPrevious);
        session_.SearchPrevious = false;
        FocusSearchButton();
    };
    optPrevious.onClick = [this] {
        PaintOptionPair(optPrevious, optNext);
        session_.SearchPrevious = true;
        FocusSearchButton();
    };
    optMoveDirection.onClick = [this](int i) {
        // Element 0 is forward and element 1 is back. The other element is 1 - i, so the array
        // must hold exactly two options.
        PaintOptionPair(optMoveDirection[i], optMoveDirection[1 - i]);
        session_.MoveBack = i == 1;
        FocusMoveButton();
    };
    chkRepeatedly.onClick = [this] {
        PaintCheckBox(chkRepeatedly);
        session_.Repeatedly = chkRepeatedly.value() == 1;
        FocusMoveButton();
    };
    chkLog.onClick = [this] {
        PaintCheckBox(chkLog);
        session_.blnLogResults = chkLog.value() == 1;
        FocusMoveButton();
    };
    // The list row is converted to a target, because rows and target values are not the same
    // numbers. FillLists uses the reverse mapping to select the default.
    cboTarget.onClick = [this] { session_.Target = TargetOfListRow(cboTarget.listIndex()); };
    cboMonthCalendar.onClick = [this] {
        // Unlike the target, the calendar choice is stored as the raw list index. The lunation
        // calendar window reads it at each drawing.
        session_.MonthCalendarIndex = static_cast<int16_t>(cboMonthCalendar.listIndex());
    };
    // The entry texts are copied into the session on every change, so the session always holds
    // what the boxes show.
    txbDate.onChange = [this] { session_.EntryText = txbDate.text(); };
    txbPlusMinus.onChange = [this] { session_.PlusMinusText = txbPlusMinus.text(); };

    cmdHelp.onClick = [this] { cmdHelp_Click(); };
    // F1 released in the entry boxes, on "Move" or on "Help" opens the help.
    for (ui::Control* c : std::array<ui::Control*, 4>{&txbDate, &txbPlusMinus, &cmdMove, &cmdHelp}) {
        c->onKeyUp = [this](int keyCode, int) {
            if (keyCode == ui::key::kF1)
                cmdHelp_Click();
        };
    }
    lblQuorinSystems.onClick = [this] { lblQuorinSystems_Click(); };
    lblOnlineDocumentation.onClick = [this] { lblOnlineDocumentation_Click(); };
    cmdQuit.onClick = [this] { cmdQuit_Click(); };
    ConnectConvertHandlers();
    ConnectMoveHandlers();
}

void frmMain::PaintOptionPair(ui::OptionButton& selected, ui::OptionButton& other)
{
    selected.setForeColour(HighlightColour);
    other.setForeColour(NormalColour);
}

void frmMain::PaintCheckBox(ui::CheckBox& box)
{
    box.setForeColour(box.value() == 1 ? HighlightColour : NormalColour);
}

ui::LabelArray& frmMain::DateLine(int16_t calendarIndex)
{
    // The date lines in the order of the calendar table; the last one for
    // an index outside it.
    const std::array<ui::LabelArray*, CalendarCountValue> lines{
        &lblCommonEraDate, &lblJulianCalendarDate,      &lblArchetypesDate,         &lblVarnelKeshSLCDate,
        &lblLTCLunarDate,  &lblDVGDate,                 &lblChronologicalJulianDate, &lblAstronomicalJulianDate,
        &lblQuorinLWCDate};
    // The index is checked against the calendar table. Any value outside it falls back to the
    // lunar week line, the last one, so the returned reference is always valid.
    return *lines[IsCalendarIndex(calendarIndex) ? static_cast<size_t>(calendarIndex) : lines.size() - 1];
}

int16_t frmMain::CalendarIndexOfTag(std::string_view tag) const
{
    return CalendarIndexOfTagIn(CalendarTags, tag);
}

void frmMain::SetDefaultState()
{
    // An empty program folder leaves the path empty. Otherwise a "/" is appended, so "dir" becomes
    // "dir/", ready for picture file names.
    strPicPath = services_.programFolder.empty() ? std::string() : services_.programFolder + "/";
    lblActualEclipseData.setCaption("");
    intMaxX = MoonPictureMax;
    intMaxY = MoonPictureMax;
    session_.search = SearchMemory{};
    // Only the controls' values are set here. The colours and the session fields follow when
    // Form_Load calls the click handlers.
    optLocal.setValue(true);
    optNext.setValue(true);
    optPlus.setValue(true);
    optMoveDirection[0].setValue(true);
    chkRepeatedly.setValue(0);
    chkLog.setValue(0);
    session_.ClockRunning = false;
    picCheck.setVisible(false);
}

void frmMain::FillCalendarTables()
{
    for (size_t i = 0; i < CalendarTable.size(); ++i)
        CalendarTags[i] = std::string(CalendarTable[i].tag);
}

void frmMain::FillLists()
{
    // Each list is refilled and then set to its default row, so calling this again also resets the
    // choices.
    FillList(cboTimeZone, TimeZoneEntries());
    cboTimeZone.setListIndex(TimeZoneGmtIndex);
    FillList(cboMoveStep, MoveStepEntries());
    cboMoveStep.setListIndex(MoveStepDefaultIndex);
    FillList(cboRefreshPeriod, RefreshPeriodEntries());
    cboRefreshPeriod.setListIndex(RefreshPeriodDefaultIndex);
    FillList(cboTarget, TargetEntries());
    cboTarget.setListIndex(ListRowOfTarget(DefaultSearchTarget));
    FillList(cboMonthCalendar, MonthCalendarEntries());
    cboMonthCalendar.setListIndex(MonthCalendarDefaultIndex);
}

void frmMain::Form_Load()
{
    // The flag stays false for the whole sequence and becomes true only after the first instant is
    // shown, whether restored or "Now".
    session_.blnStartUpCompleted = false;

    // Layout: the eclipse report on the window's colour; "Display lunation
    // with" at the left edge of the search frame.
    lblActualEclipseData.setBackColour(backColour());
    cmdDisplayCalendar.setLeft(fraSearch.left());

    // InitialiseSession
    SetDefaultState();
    FillCalendarTables();
    // The modules' tables and the session's start values (the controls
    // below show the same choices).
    PrepareSession(session_);
    LoadPlace(session_, services_.placeFilePath);   // before the first instant is shown
    lblQuorinLWCDate[0].setVisible(true);
    lblQuorinLWCDate[1].setVisible(true);
    for (ui::Control* c : controls()) {
        if (c->kind() == ui::ControlKind::CommandButton)
            c->setFontBold(false);
    }
    FillLists();
    BlankDisplay();
    // The applied zone is recorded after the lists are filled and before optLocal_Click runs.
    session_.AppliedTimeZoneMinutes = TimeZoneMinutes(session_);
    optLocal_Click();
    // Calling the handlers directly copies the values set in SetDefaultState into the session and
    // paints the chosen captions. With the boxes unchecked, Repeatedly and blnLogResults start
    // false.
    optMoveDirection.onClick(0);
    optNext.onClick();
    optPlus.onClick();
    chkRepeatedly.onClick();
    chkLog.onClick();

    setCaption(WindowTitleText());
    EnableDisableFunctions(true);
    cmdQuit.setEnabled(true);
    cmdNow.setEnabled(true);
    // A fixed start position, which the optional placeWindow service may replace.
    move(100, 100);
    if (services_.placeWindow)
        services_.placeWindow(*this);
    session_.EntryCalendarIndex = DefaultEntryCalendar;
    HighlightEntryCalendar();

    show(ui::ShowMode::Modeless);

    // Repeated after showing, because the focus helpers do nothing while the window is hidden.
    // Only this second pass can place the focus.
    EnableDisableFunctions(true);
    cmdQuit.setEnabled(true);
    cmdNow.setEnabled(true);
    SetTheFocus();

    // An empty restore service counts as a failed restore, and start-up falls back to "Now".
    const bool restored = services_.restoreSavedState && services_.restoreSavedState(session_, sessionServices_);
    if (!restored) {
        StartAtNow(session_, sessionServices_);
        SetTheFocus();
    }
    session_.blnStartUpCompleted = true;
}

void frmMain::EnableDisableFunctions(bool enable)
{
    for (ui::Control* c : std::array<ui::Control*, 11>{&cmdMove, &cmdCompute, &cmdClearDate, &cmdReset, &cmdSearch,
                                                       &cmdLogPreferences, &cmdLogThisResult, &cmdSaveState, &chkLog,
                                                       &txbDate, &txbPlusMinus})
        c->setEnabled(enable);
    // "View log" is enabled only when the other functions are enabled and the log holds text.
    cmdViewLog.setEnabled(enable && !session_.log.text.empty());
    FocusMoveButton();
}

void frmMain::FocusMoveButton()
{
    if (!visible())
        return;
    // When Move cannot take the focus, Quit gets it, so focus never stays on a disabled control.
    if (!cmdMove.setFocus())
        cmdQuit.setFocus();
}

void frmMain::FocusSearchButton()
{
    if (!visible())
        return;
    if (!cmdSearch.setFocus())
        cmdQuit.setFocus();
}

void frmMain::FocusDateEntry()
{
    // The caret goes to the end of the existing text. A disabled box or a refused focus sends the
    // focus to Quit. Unlike the other helpers, this one does not check visibility.
    if (txbDate.effectiveEnabled() && txbDate.setFocus()) {
        txbDate.setSelStart(txbDate.textLength());
        return;
    }
    cmdQuit.setFocus();
}

void frmMain::cmdHelp_Click()
{
    // With no help service the click does nothing.
    if (services_.showHelp)
        services_.showHelp();
}

void frmMain::OpenWebPage(std::string_view address)
{
    ::lunavex::OpenWebPage(address, *services_.web, app().dialogs(), &app().clipboard());
}

void frmMain::lblQuorinSystems_Click()
{
    OpenWebPage(ProjectHomePage);
}

void frmMain::lblOnlineDocumentation_Click()
{
    OpenWebPage(OnlineManualAddress());
    SetTheFocus();
}

bool frmMain::MayQuit()
{
    // With no unsaved log entries, quitting goes ahead without a question.
    if (!session_.log.hasUnsavedEntries())
        return true;
    switch (app().msgBox("Save the log before quitting?", "Quit", ui::MsgBoxButtons::SaveDiscardCancel,
                         ui::MsgBoxIcon::Question)) {
    case ui::MsgBoxAnswer::Discard: return true;
    // The answer follows the outcome of the save, so a failed or abandoned save keeps the program
    // running. Cancel and any other answer also return false.
    case ui::MsgBoxAnswer::Save: return logWindow_.SaveLogAs();
    default: return false;
    }
}

void frmMain::cmdQuit_Click()
{
    // Ends the program once the log is saved or given up; the state is not
    // saved here ("Save state" does that).
    if (!MayQuit())
        return;
    EndProgram();
}

void frmMain::EndProgram()
{
    // The clock timer is stopped before the application ends, so no tick arrives while it shuts
    // down.
    Clock.setEnabled(false);
    app().end();
}

void frmMain::Form_Unload()
{
    // The program's other windows (the log) close with it. The question
    // about the log came before (onQueryUnload).
    for (ui::Form* other : app().forms()) {
        // Only other windows that are visible are hidden. Then this path ends the program in the
        // same way as Quit.
        if (other != this && other->visible())
            other->hide();
    }
    EndProgram();
}

} // namespace lunavex
