#pragma once
// Layout of the place dialog (main/frmPlace.h): the city list, a field
// each for latitude, longitude, height and name, the conventions, and OK,
// "No place" and Cancel; Enter is OK and Escape Cancel.
namespace lunavex {
class frmPlace;
}

namespace lunavex::gui {

class FormWindow;

// Creates and places the dialog's widgets. Call once.
void LayoutPlaceWindow(FormWindow& window, frmPlace& form);

} // namespace lunavex::gui
