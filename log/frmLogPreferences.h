#pragma once
// frmLogPreferences: "Set log preferences". Which date systems the log
// entries list (nine boxes in the order CE, JC, ARC, VK, LLT, DVG, QLW,
// CJD, AJD), whether the Moon's phase and age are added (two boxes), and
// the format of the calendar items ("calendar=date" or "date calendar,").
// Every choice is written at once into s.log.preferences; the window only
// shows them. It is shown without blocking the main window, loaded on
// first use and hidden (never forgotten) when closed, by "Close" or by the
// title-bar close box.
#include "session/Session.h"
#include "session/SessionServices.h"
#include "platform/ui/Ui.h"

#include <array>
#include <cstdint>

namespace lunavex {

class frmLogPreferences : public ui::Form {
public:
    // session and services must outlive the window.
    frmLogPreferences(ui::Application& app, Session& session, const SessionServices& services);

    ui::Label lblInclude{*this, "lblInclude"};
    ui::Frame fraInclude{*this, "fraInclude"};
    ui::CheckBox chkIncludeCE{fraInclude, "chkIncludeCE"};
    ui::CheckBox chkIncludeJC{fraInclude, "chkIncludeJC"};
    ui::CheckBox chkIncludeARC{fraInclude, "chkIncludeARC"};
    ui::CheckBox chkIncludeVK{fraInclude, "chkIncludeVK"};
    ui::CheckBox chkIncludeLLT{fraInclude, "chkIncludeLLT"};
    ui::CheckBox chkIncludeDVG{fraInclude, "chkIncludeDVG"};
    ui::CheckBox chkIncludeQLWC{fraInclude, "chkIncludeQLWC"};
    ui::CheckBox chkIncludeCJD{fraInclude, "chkIncludeCJD"};
    ui::CheckBox chkIncludeAJD{fraInclude, "chkIncludeAJD"};
    ui::CheckBox chkIncludePhaseOfMoonAndIllumination{fraInclude, "chkIncludePhaseOfMoonAndIllumination"};
    ui::CheckBox chkIncludeLunationAndAgeOfMoon{fraInclude, "chkIncludeLunationAndAgeOfMoon"};
    ui::Label lblFormat{*this, "lblFormat"};
    ui::Frame fraFormat{*this, "fraFormat"};
    ui::OptionButtonArray optLogFormat{fraFormat, "optLogFormat", 2};   // 0 "calendar=date", 1 "date calendar,"
    ui::CommandButton cmdSetALL{*this, "cmdSetALL"};
    ui::CommandButton cmdClearAll{*this, "cmdClearAll"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

    // The box of calendar index 0..8 (table order).
    ui::CheckBox& CalendarBox(int16_t calendarIndex);
    // The eleven boxes in the window's order.
    std::array<ui::CheckBox*, 11> CheckBoxes();

    void Form_Load();
    void Form_Activate();
    void cmdSetALL_Click();
    void cmdClearAll_Click();
    void cmdClose_Click();
    // Shows s.log.preferences (on load, and after a restore or Reset).
    void ShowPreferences();

private:
    Session& session_;
    const SessionServices& services_;
};

} // namespace lunavex
