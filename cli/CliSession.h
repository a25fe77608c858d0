#pragma once
// A fresh session of lunavex-cli: a new Session run by the operations with
// a display that shows nothing (NullView), the computer's clock and number
// settings, and message boxes kept for stderr (StderrDialogs). Start-up
// reads no saved state and so shows "Now"; then the command's zone and
// scale are chosen as the user would. What the operations computed is the
// session's display state (Session::shown), which the commands print.
// The caller sets LC_NUMERIC first (the user's separators).
#include "StderrDialogs.h"

#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "session/NullView.h"
#include "session/Session.h"
#include "session/StartUp.h"
#include "session/TimeOps.h"

#include <cstdint>

namespace lunavex::cli {

struct CliSession {
    CliSession(const char* command, int16_t zoneIndex, bool greenwich) : dialogs(command)
    {
        services.view = &view;
        services.dialogs = &dialogs;
        services.clock = &clock;
        services.numbers = &numbers;
        services.timer = &view;
        PrepareSession(session);
        StartAtNow(session, services);
        session.blnStartUpCompleted = true;
        ChangeTimeZone(session, services, zoneIndex);
        if (greenwich)
            ChangeTimeScale(session, services, true);
    }
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    StderrDialogs dialogs;
    shell::SystemClock clock;
    shell::SystemNumberSettings numbers;
    NullView view;
    Session session;
    SessionServices services;
};

} // namespace lunavex::cli
