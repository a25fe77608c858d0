// frmPlace: the place dialog (frmPlace.h).
#include "main/frmPlace.h"

#include "astronomy/Place.h"
#include "session/Cities.h"
#include "session/PlaceChange.h"

#include <charconv>
#include <cmath>

namespace lunavex {

namespace {

std::string Trim(std::string_view text)
{
    // Only spaces and tabs count as blanks; an all-blank text gives "".
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Shortest text that reads back as the same number.
std::string NumberText(double value)
{
    // std::to_chars with no format gives the shortest text that reads back as the same double, and
    // 64 bytes hold any such text.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::optional<double> ReadPlaceField(std::string_view text)
{
    std::string t = Trim(text);
    if (t.empty())
        return std::nullopt;
    // A comma becomes the decimal point only when no '.' is present: "33,87" reads as 33.87, while
    // "1,234.5" keeps its comma and is refused because parsing stops there.
    if (const auto comma = t.find(','); comma != std::string::npos && t.find('.') == std::string::npos)
        t[comma] = '.';
    const char* begin = t.data();
    // std::from_chars takes a leading '-' but not '+', so one '+' is stepped over here: "+151.21"
    // reads as 151.21.
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto result = std::from_chars(begin, t.data() + t.size(), value, std::chars_format::fixed);
    // The parse must use up the whole text, so an exponent or trailing words are refused, e.g.
    // "1e3" stops after "1". Values that are not finite are refused too.
    if (result.ec != std::errc() || result.ptr != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

frmPlace::frmPlace(ui::Application& app, Session& session, const SessionServices& services,
                   std::string placeFilePath)
    : ui::Form(app, "frmPlace"), session_(session), services_(services), placeFilePath_(std::move(placeFilePath))
{
    setCaption("Place");
    lblCity.setCaption("Start from a city:");
    lblLatitude.setCaption("Latitude (degrees, north +):");
    lblLongitude.setCaption("Longitude (degrees, east +):");
    lblHeight.setCaption("Height above sea level (m):");
    lblName.setCaption("Name (optional):");
    lblConventions.setCaption("South and west are negative: 33.87 S, 151.21 E is -33.87, 151.21.");
    lblConventions.setWordWrap(true);
    cmdOK.setCaption("OK");
    cmdNoPlace.setCaption("No place");
    cmdCancel.setCaption("Cancel");

    move(0, 0, 6600, 4200);
    lblCity.move(120, 150, 2700, 285);
    cboCity.move(2880, 120, 3480, 330);
    lblLatitude.move(120, 630, 2700, 285);
    txbLatitude.move(2880, 600, 1800, 330);
    lblLongitude.move(120, 1050, 2700, 285);
    txbLongitude.move(2880, 1020, 1800, 330);
    lblHeight.move(120, 1470, 2700, 285);
    txbHeight.move(2880, 1440, 1800, 330);
    lblName.move(120, 1890, 2700, 285);
    txbName.move(2880, 1860, 3480, 330);
    lblConventions.move(120, 2340, 6240, 500);
    cmdOK.move(1680, 3120, 1500, 405);
    cmdNoPlace.move(3300, 3120, 1500, 405);
    cmdCancel.move(4920, 3120, 1440, 405);

    // Row 0 is the prompt, so city k of Cities() sits at row k + 1; cboCity_Click undoes this with
    // k - 1.
    cboCity.addItem("(choose a city)");
    for (const City& city : Cities())
        cboCity.addItem(std::string(city.name));
    cboCity.setListIndex(0);

    cboCity.onClick = [this] { cboCity_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdNoPlace.onClick = [this] { cmdNoPlace_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void frmPlace::ShowPlace()
{
    // The flag stops the click that setListIndex(0) may fire from overwriting the fields being
    // filled here.
    filling_ = true;
    cboCity.setListIndex(0);
    if (session_.place) {
        txbLatitude.setText(NumberText(session_.place->place.latDeg));
        txbLongitude.setText(NumberText(session_.place->place.lonDeg));
        txbHeight.setText(NumberText(session_.place->place.heightM));
        txbName.setText(session_.place->name);
    } else {
        txbLatitude.setText("");
        txbLongitude.setText("");
        // With no place the height field starts at 0, the same value a blank height reads as on
        // OK.
        txbHeight.setText("0");
        txbName.setText("");
    }
    filling_ = false;
    // "No place" is usable only when there is a place to clear.
    cmdNoPlace.setEnabled(session_.place.has_value());
    show(ui::ShowMode::Modal);
    txbLatitude.setFocus();
}

void frmPlace::cboCity_Click()
{
    const int k = cboCity.listIndex();
    // The prompt row, and any row beyond the list of cities, leave the fields as they are.
    if (filling_ || k < 1 || k > static_cast<int>(Cities().size()))
        return;
    const City& city = Cities()[static_cast<std::size_t>(k - 1)];
    txbLatitude.setText(NumberText(city.latDeg));
    txbLongitude.setText(NumberText(city.lonDeg));
    txbHeight.setText(NumberText(city.heightM));
    txbName.setText(std::string(city.name));
}

void frmPlace::cmdOK_Click()
{
    // It shows the message and puts the focus on the field at fault; returning it ends the click
    // with the place unchanged and the dialog still open.
    auto refuse = [this](const std::string& message, ui::TextBox& field) {
        app().msgBox(message, "Place", ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
        field.setFocus();
    };
    // The fields are checked in order (latitude, longitude, height, name), and the first one
    // refused stops the rest.
    const std::optional<double> lat = ReadPlaceField(txbLatitude.text());
    if (!lat || *lat < -90.0 || *lat > 90.0)
        return refuse("Latitude must be a number of degrees from -90 to 90 (north positive).", txbLatitude);
    const std::optional<double> lon = ReadPlaceField(txbLongitude.text());
    if (!lon || *lon < -180.0 || *lon > 180.0)
        return refuse("Longitude must be a number of degrees from -180 to 180 (east positive).", txbLongitude);
    std::optional<double> height = Trim(txbHeight.text()).empty() ? std::optional<double>(0.0)
                                                                   : ReadPlaceField(txbHeight.text());
    // The bounds come from sky::kLowestHeightM and sky::kHighestHeightM; the message states them
    // as -500 and 10000.
    if (!height || *height < sky::kLowestHeightM || *height > sky::kHighestHeightM)
        return refuse("Height must be a number of metres above sea level from -500 to 10000.", txbHeight);
    PlaceRecord record;
    record.place = {*lat, *lon, *height};
    record.name = Trim(txbName.text());
    if (!IsValidPlaceName(record.name))
        return refuse("The name may hold at most 100 bytes of text, without control characters.", txbName);
    // The dialog hides only when ChangePlace reports success; otherwise it stays open with the
    // user's fields kept.
    if (ChangePlace(session_, services_, record, placeFilePath_))
        hide();
}

void frmPlace::cmdNoPlace_Click()
{
    // Clearing follows the same rule: the dialog closes only once ChangePlace accepts the empty
    // place.
    if (ChangePlace(session_, services_, std::nullopt, placeFilePath_))
        hide();
}

void frmPlace::cmdCancel_Click()
{
    hide();
}

} // namespace lunavex
