// The user's place set or cleared (PlaceChange.h).
#include "session/PlaceChange.h"

#include "platform/ui/Services.h"
#include "session/Redraw.h"
#include "session/Session.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lunavex {

namespace {

// Shows the message box only when a dialog service exists, then marks the operation done;
// returning false lets callers return it directly.
bool Refuse(const SessionServices& services, const std::string& message)
{
    if (services.dialogs)
        services.dialogs->msgBox(message, "Place", ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
    services.view->OperationDone();
    return false;
}

} // namespace

bool ChangePlace(Session& s, const SessionServices& services, const std::optional<PlaceRecord>& record,
                 const std::string& path)
{
    // The file is written before s.place changes, so any refusal leaves the session's place as it
    // was.
    if (record) {
        if (!IsValidPlaceRecord(*record))
            return Refuse(services, "The place could not be saved: it is no place on the Earth.");
        if (path.empty())
            return Refuse(services, "The place could not be saved: there is no folder for the program's files.");
        std::string error;
        if (!WritePlaceFile(path, *record, error))
            return Refuse(services, "The place could not be saved: " + error);
    } else if (!path.empty()) {
        // errno is cleared so no earlier value is read, and a file that is already missing
        // (ENOENT) counts as cleared.
        errno = 0;
        if (std::remove(path.c_str()) != 0 && errno != ENOENT)
            return Refuse(services, std::string("The place could not be cleared: ") + std::strerror(errno));
    }
    // The session and the sky change only after the file step has succeeded.
    s.place = record;
    RedrawSky(s, services);
    services.view->OperationDone();
    return true;
}

void LoadPlace(Session& s, const std::string& path)
{
    // An empty path means no place.
    s.place = path.empty() ? std::nullopt : ReadPlaceFile(path);
}

} // namespace lunavex
