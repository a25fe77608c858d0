/*
 * The log preferences window: a column of eleven check boxes and a two-choice format option, each
 * wired to write its state straight into session_.log.preferences. ShowPreferences copies those
 * preferences back into the controls. Two orders coexist: CalendarBox maps a calendar table index
 * to its box, with QLW last. CheckBoxes lists the boxes in the window's order, with QLW seventh,
 * and is used for layout and for the Set all and Clear all buttons.
 */
#include "log/frmLogPreferences.h"

namespace lunavex {

frmLogPreferences::frmLogPreferences(ui::Application& app, Session& session, const SessionServices& services)
    : ui::Form(app, "frmLogPreferences"), session_(session), services_(services)
{
    setCaption("Set log preferences");
    lblInclude.setCaption("Include in log entries:");
    chkIncludeCE.setCaption("CE (Common Era Calendar)");
    chkIncludeJC.setCaption("JC (Julian Calendar)");
    chkIncludeARC.setCaption("ARC (Archetypes Calendar)");
    chkIncludeVK.setCaption("VK (Varnel-Kesh Solilunar Calendar)");
    chkIncludeLLT.setCaption("LLT (Lunar Liberalia Triday Calendar)");
    chkIncludeDVG.setCaption("DVG (Dorran-Varnel Goddess Calendar)");
    chkIncludeQLWC.setCaption("QLW (Quorin Lunar Week Calendar)");
    chkIncludeCJD.setCaption("CJD (Chronological Julian Date)");
    chkIncludeAJD.setCaption("AJD (Astronomicall Julian Date)");
    chkIncludePhaseOfMoonAndIllumination.setCaption("Phase of Moon and illumination");
    chkIncludeLunationAndAgeOfMoon.setCaption("Lunation and age of Moon");
    lblFormat.setCaption("Format:");
    optLogFormat[0].setCaption("calendar=date");
    optLogFormat[1].setCaption("date calendar,");
    cmdSetALL.setCaption("Set all");
    cmdClearAll.setCaption("Clear all");
    cmdClose.setCaption("Close");
    // Each control that controls() returns gets Tahoma, not only the check boxes.
    for (ui::Control* c : controls())
        c->setFontName("Tahoma");

    // Design places in twips; the Qt layout may set its own.
    move(0, 0, 4800, 5400);
    lblInclude.move(120, 90, 4500, 255);
    fraInclude.move(120, 360, 4500, 3480);
    // Boxes stack 300 twips apart inside the frame: the eleventh sits at 120 + 10 * 300 = 3120 and
    // ends at 3405, within the frame's height of 3480.
    int top = 120;
    for (ui::CheckBox* box : CheckBoxes()) {
        box->move(150, top, 4200, 285);
        top += 300;
    }
    lblFormat.move(120, 3930, 4500, 255);
    fraFormat.move(120, 4200, 4500, 420);
    optLogFormat[0].move(150, 90, 1900, 285);
    optLogFormat[1].move(2200, 90, 2100, 285);
    cmdSetALL.move(120, 4800, 1400, 375);
    cmdClearAll.move(1680, 4800, 1400, 375);
    cmdClose.move(3240, 4800, 1380, 375);

    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        // i is captured by value, so each box writes only its own calendar's entry, and a value of
        // 1 means checked.
        CalendarBox(i).onClick = [this, i] {
            session_.log.preferences.calendars[static_cast<size_t>(i)] = CalendarBox(i).value() == 1;
        };
    }
    chkIncludePhaseOfMoonAndIllumination.onClick = [this] {
        session_.log.preferences.phaseAndIllumination = chkIncludePhaseOfMoonAndIllumination.value() == 1;
    };
    chkIncludeLunationAndAgeOfMoon.onClick = [this] {
        session_.log.preferences.lunationAndAge = chkIncludeLunationAndAgeOfMoon.value() == 1;
    };
    // The option's index is the stored format: 0 for "calendar=date", 1 for "date calendar,".
    optLogFormat.onClick = [this](int i) { session_.log.preferences.format = static_cast<int16_t>(i); };
    cmdSetALL.onClick = [this] { cmdSetALL_Click(); };
    cmdClearAll.onClick = [this] { cmdClearAll_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    // The title-bar close box closes as "Close" does; the choices stay.
    onUnload = [this] { services_.view->OperationDone(); };

    // Run once at construction so the boxes match the session before the window loads.
    ShowPreferences();
}

ui::CheckBox& frmLogPreferences::CalendarBox(int16_t calendarIndex)
{
    // The boxes in the order of the calendar table; the last one for an
    // index outside it.
    const std::array<ui::CheckBox*, CalendarCountValue> boxes{
        &chkIncludeCE,  &chkIncludeJC, &chkIncludeARC, &chkIncludeVK,  &chkIncludeLLT,
        &chkIncludeDVG, &chkIncludeCJD, &chkIncludeAJD, &chkIncludeQLWC};
    // An index outside the table falls back to the last box, the QLW one, instead of reading past
    // the array.
    return *boxes[IsCalendarIndex(calendarIndex) ? static_cast<size_t>(calendarIndex) : boxes.size() - 1];
}

std::array<ui::CheckBox*, 11> frmLogPreferences::CheckBoxes()
{
    return {&chkIncludeCE, &chkIncludeJC, &chkIncludeARC, &chkIncludeVK, &chkIncludeLLT, &chkIncludeDVG,
            &chkIncludeQLWC, &chkIncludeCJD, &chkIncludeAJD, &chkIncludePhaseOfMoonAndIllumination,
            &chkIncludeLunationAndAgeOfMoon};
}

void frmLogPreferences::ShowPreferences()
{
    const LogPreferences prefs = session_.log.preferences;
    for (int16_t i = 0; i < CalendarCountValue; ++i)
        CalendarBox(i).setValue(prefs.calendars[static_cast<size_t>(i)] ? 1 : 0);
    chkIncludePhaseOfMoonAndIllumination.setValue(prefs.phaseAndIllumination ? 1 : 0);
    chkIncludeLunationAndAgeOfMoon.setValue(prefs.lunationAndAge ? 1 : 0);
    // Any format other than 1 selects option 0.
    optLogFormat[prefs.format == 1 ? 1 : 0].setValue(true);
}

void frmLogPreferences::Form_Load()
{
    // On load all eleven boxes lose bold, the QLW box is made visible and the choices are read
    // again from the session.
    for (ui::CheckBox* box : CheckBoxes())
        box->setFontBold(false);
    chkIncludeQLWC.setVisible(true);
    ShowPreferences();
}

void frmLogPreferences::Form_Activate()
{
    cmdClose.setFocus();
}

void frmLogPreferences::cmdSetALL_Click()
{
    // Sets the value of all eleven boxes, the phase and lunation boxes included, and leaves the
    // format option as it is.
    for (ui::CheckBox* box : CheckBoxes())
        box->setValue(1);
}

void frmLogPreferences::cmdClearAll_Click()
{
    for (ui::CheckBox* box : CheckBoxes())
        box->setValue(0);
}

void frmLogPreferences::cmdClose_Click()
{
    // Only hides the window, because the preferences already live in the session.
    hide();
    services_.view->OperationDone();
}

} // namespace lunavex
