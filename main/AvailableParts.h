#pragma once
// Plugs the modules that exist into the main window's hooks (LaterParts):
// the Archetypes, solilunar, triday, goddess and lunar week date lines, the
// module initialisations, the Moon data and the delta T line. Hooks whose
// module does not exist yet stay empty.
namespace lunavex {

class frmMain;

// Call after constructing the window and before loading it.
void PlugAvailableParts(frmMain& form);

} // namespace lunavex
