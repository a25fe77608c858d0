#pragma once
// MoonData: what the display shows about the Moon at an instant: the
// lunation and the Moon's age, the phase name with its waxing/waning mark
// and the illuminated percentage, and the choice of the 90 x 90 picture of
// the Moon with its unlit part painted over.
//
// Everything here is computed from the instant and returned as values; the
// window draws them (main/MoonDisplay.h) and the command line prints them.
#include "astronomy/TimeScales.h"
#include "platform/ui/Colour.h"
#include "platform/ui/Picture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// A full turn in radians, as the module has always held it.
inline constexpr double FullTurnRad = 6.28318530717959;

// The Moon at one instant, as the display shows it.
struct MoonState {
    std::string ageText;          // "[1234] 14 days, 2 hrs, 3 mins (47.8%)"
    std::string phaseText;        // "Full moon, 99.8%"; "" when getPhaseStatus < 0
    double illuminatedFraction = 0;   // 0..1
    bool waxing = false;
    // GetPhase's result at the instant: 0..3, or negative when it failed
    // (the phase text and the picture are then not computed).
    int16_t getPhaseStatus = 0;

    bool phaseKnown() const { return getPhaseStatus >= 0; }
};

// The Moon at t: from the Moon's and the Sun's longitudes for
// instants 1600..2099 CE, interpolated between the principal phases
// otherwise. exact is the session's flag (a copy: GetPhase's update of it
// is ignored); decimalSeparator is the user's (the age percentage).
MoonState ComputeMoonState(InstantUT t, bool exact, std::string_view decimalSeparator);
// The two methods, public for tests.
MoonState MoonStateFromPositions(InstantUT t, bool exact, double moonLongitudeRad, std::string_view decimalSeparator);
MoonState MoonStateFromPhases(InstantUT t, bool exact, std::string_view decimalSeparator);

// The message of a failed GetPhase: "Error-2 when calling GetPhase() in
// DisplayMoonData()."; shown under the title GetPhaseFailureTitle.
std::string GetPhaseFailureText(int16_t code);
inline constexpr std::string_view GetPhaseFailureTitle = "Error";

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

// The whole picture for f as the window draws it: the chosen
// file (strPicPath + base name + ".bmp"), the overpainting, the key colour
// replaced. False when the file cannot be read (the canvas is then all c).
bool RenderMoonPicture(MoonCanvas& canvas, const std::string& strPicPath, double illuminatedFraction, bool waxing,
                       ui::Colour c, int16_t intMaxX, int16_t intMaxY);

// A picture's pixels as the bytes of an RGB PNG file. False (with a reason
// in error when given) when the picture is empty.
bool EncodePicturePng(const ui::Picture& picture, std::string& png, std::string* error = nullptr);
// The same written to path by the atomic writer (platform/shell/AtomicFile.h):
// a failure leaves what was at path as it was. False, with "cannot write
// PATH (reason)" in error, when the picture is empty or the file is not
// written.
bool WritePicturePng(const ui::Picture& picture, const std::string& path, std::string* error = nullptr);

} // namespace lunavex
