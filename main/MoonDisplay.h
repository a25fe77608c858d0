#pragma once
// The Moon lines and the Moon picture of the main window: a computed
// MoonState (astro/MoonData.h) drawn into two label arrays and a picture
// box, and the message box of a failed GetPhase.
#include "astro/MoonData.h"
#include "platform/ui/Colour.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lunavex::ui {
class LabelArray;
class PictureBox;
} // namespace lunavex::ui

namespace lunavex {

// The controls DisplayMoonData draws into, and the instant and choices it
// computes from. blnExact is a copy (what GetPhase sets in it is ignored).
struct MoonDataContext {
    MoonDataContext(ui::LabelArray& phase, ui::LabelArray& age, ui::PictureBox& picture)
        : lblPhaseOfMoon(phase), lblAgeOfMoon(age), picMoon(picture)
    {
    }

    ui::LabelArray& lblPhaseOfMoon;     // element 1: phase name and percentage
    ui::LabelArray& lblAgeOfMoon;       // element 1: [lunation] age (percentage of the lunation)
    ui::PictureBox& picMoon;            // the Moon picture
    double dblCurrentAJDate = 0;        // the instant, astronomical Julian date (UT)
    bool blnExact = false;
    std::string strPicPath;             // folder of the picture files, ending in a path separator
    int16_t intMaxX = 89;               // largest pixel coordinates of the picture
    int16_t intMaxY = 89;
    std::string decimalSeparator = "."; // of the user's number settings (age percentage)
    // Repaints the window at once so the texts show before the picture
    // work; may be empty (the headless model repaints by itself).
    std::function<void()> repaintWindow;
};

// Draws a computed state: the age line; when the phase is known, the phase
// line and the picture (a failed GetPhase leaves both as they were).
void DrawMoonState(MoonDataContext& ctx, const MoonState& state, ui::Colour backgroundColour);

// Computes the state of ctx.dblCurrentAJDate, draws it on the background
// colour (every caller passes navy) and reports a failed GetPhase.
void DisplayMoonData(MoonDataContext& ctx, ui::Colour backgroundColour);

// ---- the steps of DisplayMoonData, public for tests ----------------------

// Illumination from the Moon's longitude (instants 1600..2099 CE).
void DisplayMoonDataFromPositions(MoonDataContext& ctx, double moonLongitudeRad, ui::Colour backgroundColour);
// Illumination interpolated between the principal phases (any instant).
void DisplayMoonDataFromPhases(MoonDataContext& ctx, ui::Colour backgroundColour);

// The message box of a negative GetPhase result: "Error-2 when calling
// GetPhase() in DisplayMoonData()." under the title "Error" (exclamation, OK),
// through the Dialogs service of picMoon's application.
void ReportGetPhaseFailure(MoonDataContext& ctx, int16_t code);

// Phase label and picture for the illuminated fraction f (0..1).
void DrawMoon(MoonDataContext& ctx, double illuminatedFraction, bool waxing, ui::Colour backgroundColour);

// The picture box's pixels as PNG bytes, and written to path by the atomic
// writer (EncodePicturePng, WritePicturePng of astro/MoonData.h).
bool EncodePictureBoxPng(const ui::PictureBox& box, std::string& png, std::string* error = nullptr);
bool WritePictureBoxPng(const ui::PictureBox& box, const std::string& path, std::string* error = nullptr);

} // namespace lunavex
