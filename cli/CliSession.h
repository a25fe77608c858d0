#pragma once
// A fresh session of lunavex-cli: the main window without a screen over a
// new Session, with the computer's clock and number settings, message boxes
// kept for stderr (StderrDialogs) and a web launcher that no label ever
// uses. Loading runs start-up, which reads no saved state and so shows
// "Now"; then the command's zone and scale are chosen as the user would.
// The pictures come from the program's folder in the build tree and from
// the installed data folder (share/lunavex) once installed.
// The caller sets LC_NUMERIC first (the user's separators).
#include "StderrDialogs.h"

#include "main/frmMain.h"
#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"
#include "platform/ui/Application.h"
#include "session/Session.h"
#include "session/TimeOps.h"

#include <cstdint>

// The pictures are beside the program in the build tree; installed, they
// are in this folder, relative to the program's (set by the build).
#ifndef LUNAVEX_INSTALLED_DATA
#define LUNAVEX_INSTALLED_DATA "../share/lunavex"
#endif

namespace lunavex::cli {

struct CliSession {
    CliSession(const char* command, int16_t zoneIndex, bool greenwich)
        : dialogs(command),
          dialogsInstalled((app.setDialogs(&dialogs), true)),
          form(app, session,
               MainServices{&clock, &numbers, &launcher,
                            shell::DataFolderOf(shell::ProgramFolder(), LUNAVEX_INSTALLED_DATA, "fullmoon.bmp")})
    {
        form.load();
        ChangeTimeZone(session, services(), zoneIndex);
        if (greenwich)
            ChangeTimeScale(session, services(), true);
    }

    const SessionServices& services() const { return form.services(); }

    ui::Application app;
    StderrDialogs dialogs;
    bool dialogsInstalled;   // the dialogs are installed before the window takes them
    shell::SystemClock clock;
    shell::SystemNumberSettings numbers;
    shell::SpawnLauncher launcher;
    Session session;
    frmMain form;
};

} // namespace lunavex::cli
