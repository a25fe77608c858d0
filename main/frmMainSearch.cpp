// frmMain: the search group. "Search for" hands the target and direction
// chosen (already in the session) to the search operation; the
// "Searching ..." label is shown, and the window repainted, while the
// search walks.
#include "main/frmMain.h"

#include "session/Search.h"

namespace lunavex {

void frmMain::cmdSearch_Click()
{
    // An eclipse visible here without a place: after the message, the place
    // dialog, to choose one.
    if (Search(session_, sessionServices_).status == SearchStatus::NoPlace)
        ShowPlaceDialog();
}

void frmMain::ShowPlaceDialog()
{
    placeWindow_.ShowPlace();
}

void frmMain::ShowSearching(bool on)
{
    lblSearching.setVisible(on);
    if (on)
        refresh();   // seen before the walk begins
}

} // namespace lunavex
