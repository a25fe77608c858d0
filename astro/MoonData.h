#pragma once
// MoonData: what the main window shows about the Moon at the current instant:
// the lunation and the Moon's age, the phase name with its waxing/waning
// mark and the illuminated percentage, and a 90 x 90 picture of the Moon
// with its unlit part painted over.
//
// The module works on the controls and session values it is handed in a
// MoonDataContext, so it knows nothing of the main window itself.
#include "platform/ui/Colour.h"
#include "platform/ui/Picture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lunavex::ui {
class LabelArray;
class PictureBox;
} // namespace lunavex::ui

namespace lunavex {

// A full turn in radians, as the module has always held it.
inline constexpr double FullTurnRad = 6.28318530717959;

// Controls and session values DisplayMoonData reads and writes. The session
// values are read only; blnExact is a copy (what GetPhase sets in it is
// ignored).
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

// The one entry: both labels and the picture for ctx.dblCurrentAJDate, on
// the background colour (every caller passes navy).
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

// Angle between two longitudes (radians), 0..pi.
double Elongation(double moonLongitudeRad, double sunLongitudeRad);

// "1 day, 1 hr, 0 mins" for an age in days (>= 0; below 0 counts as 0).
std::string FormatMoonAge(double ageDays);

// The age label: "[" lunation "] " age " (" percentage "%)", the
// percentage ageDays * 100 / lunationLengthDays with one decimal and the
// given decimal separator.
std::string MoonAgeText(int32_t lunation, double ageDays, double lunationLengthDays, std::string_view decimalSeparator);

// The phase label for f: name, optional " (waxing)"/" (waning)", ", " and
// 100 f with one decimal and "%".
std::string MoonPhaseText(double illuminatedFraction, bool waxing);

// x with exactly one decimal (halves as the nearest double rounds), the
// given decimal separator; never "-0.0".
std::string FormatOneDecimal(double x, std::string_view decimalSeparator);

// ---- the picture ----------------------------------------------------------

// Which of the eight pictures/overpaintings shows f (1..8):
// 1 dark, 2 first quarter, 3 full, 4 last quarter, 5 waxing crescent,
// 6 waxing gibbous, 7 waning gibbous, 8 waning crescent.
int MoonPictureCase(double illuminatedFraction, bool waxing);
// Base name of the picture file of a case ("darkmoon", "1stquarter",
// "fullmoon", "lastquarter").
const char* MoonPictureBaseName(int pictureCase);

// The disc the overpainting and the mask of LoadMoonPicture use.
struct MoonDisc {
    int16_t cx = 0;
    int16_t cy = 0;
    double radiusSquared = 0;
};
// Cases 5, 6, 7: centre (maxX \ 2, maxY \ 2 + 1); case 8: (maxX \ 2 + 2,
// maxY \ 2); radius squared cx * cx.
MoonDisc MoonDiscForCase(int pictureCase, int16_t intMaxX, int16_t intMaxY);

// The picture being drawn: (intMaxX + 1) x (intMaxY + 1) colours.
using MoonCanvas = ui::Picture;

// Loads the picture file into a canvas filled with c (the file's pixels at
// the top left, see-through pixels left at c) and, when disc is given, sets
// every pixel outside the disc to c. False (and the canvas all c) when the
// file cannot be read.
bool LoadMoonPicture(MoonCanvas& canvas, const std::string& path, ui::Colour c, const MoonDisc* disc);
// Paints the unlit part of an overpainted case (5..8) in c.
void OverpaintMoon(MoonCanvas& canvas, int pictureCase, const MoonDisc& disc, double illuminatedFraction, ui::Colour c);
// Every pixel of exactly the key colour (200: red 200, green 0, blue 0) becomes c.
void ReplaceKeyColour(MoonCanvas& canvas, ui::Colour c);

inline constexpr ui::Colour MoonKeyColour = 200;

// The whole picture for f as DrawMoon paints it into picMoon: the chosen
// file (strPicPath + base name + ".bmp"), the overpainting, the key colour
// replaced. False when the file cannot be read (the canvas is then all c).
bool RenderMoonPicture(MoonCanvas& canvas, const std::string& strPicPath, double illuminatedFraction, bool waxing,
                       ui::Colour c, int16_t intMaxX, int16_t intMaxY);

// The picture box's pixels as the bytes of an RGB PNG file. False (with a
// reason in error when given) when the box is empty.
bool EncodePictureBoxPng(const ui::PictureBox& box, std::string& png, std::string* error = nullptr);
// The same written to path by the atomic writer (platform/shell/AtomicFile.h):
// a failure leaves what was at path as it was. False, with "cannot write
// PATH (reason)" in error, when the box is empty or the file is not written.
bool WritePictureBoxPng(const ui::PictureBox& box, const std::string& path, std::string* error = nullptr);

} // namespace lunavex
