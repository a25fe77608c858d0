#pragma once
// frmPlace: "Place", where the sky is seen from. A field each for the
// latitude (degrees, north positive), the longitude (degrees, east
// positive), the height above sea level (metres) and an optional name, and
// a list of cities to start from (session/Cities.h). "OK" checks the fields
// and sets the place (session/PlaceChange.h: saved to its own file first),
// "No place" clears it, "Cancel" leaves it. Shown modal, loaded on first
// use and hidden, never forgotten, when closed. It fills its fields from
// the session's place each time it is shown; nothing is read back from the
// main window.
#include "session/Session.h"
#include "session/SessionServices.h"
#include "platform/ui/Ui.h"

#include <optional>
#include <string>

namespace lunavex {

class frmPlace : public ui::Form {
public:
    // session and services must outlive the window; placeFilePath is where
    // the place is kept ("" when there is no folder for it).
    frmPlace(ui::Application& app, Session& session, const SessionServices& services, std::string placeFilePath);

    ui::Label lblCity{*this, "lblCity"};
    ui::ComboBox cboCity{*this, "cboCity"};
    ui::Label lblLatitude{*this, "lblLatitude"};
    ui::TextBox txbLatitude{*this, "txbLatitude"};
    ui::Label lblLongitude{*this, "lblLongitude"};
    ui::TextBox txbLongitude{*this, "txbLongitude"};
    ui::Label lblHeight{*this, "lblHeight"};
    ui::TextBox txbHeight{*this, "txbHeight"};
    ui::Label lblName{*this, "lblName"};
    ui::TextBox txbName{*this, "txbName"};
    ui::Label lblConventions{*this, "lblConventions"};
    ui::CommandButton cmdOK{*this, "cmdOK"};
    ui::CommandButton cmdNoPlace{*this, "cmdNoPlace"};
    ui::CommandButton cmdCancel{*this, "cmdCancel"};

    // Shows the window with the session's place in its fields.
    void ShowPlace();
    void cboCity_Click();
    void cmdOK_Click();
    void cmdNoPlace_Click();
    void cmdCancel_Click();

    const std::string& placeFilePath() const { return placeFilePath_; }

private:
    Session& session_;
    const SessionServices& services_;
    std::string placeFilePath_;
    bool filling_ = false;   // the fields set from code: the city list's click changes nothing
};

// A decimal field of the dialog: blanks around it taken, "." or "," as the
// decimal separator; nullopt for anything else (or not finite).
std::optional<double> ReadPlaceField(std::string_view text);

} // namespace lunavex
