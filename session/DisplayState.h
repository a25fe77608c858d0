#pragma once
// DisplayState: everything the display panel shows of one instant, as the
// session computed it: the nine date lines, the time line, delta T, the
// Moon (texts and picture choice) and the eclipse report. The session holds
// the last one (Session::shown); the window draws it, the log and the
// history copy from it, lunavex-cli prints it. Nothing reads it back from
// a control.
#include "astro/MoonData.h"
#include "session/DisplayTexts.h"
#include "session/SkyPanel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lunavex {

// The new or full moon whose eclipse the shown report describes, and the
// report it was shown with: it stands only while that report is shown.
struct ShownEclipse {
    int32_t lunation = 0;
    int16_t phase = 0;
    std::string report;
};

struct DisplayState {
    std::array<DateLineTexts, 9> lines;   // in calendar table order
    std::string timeLine;
    std::string deltaT;
    std::string phaseOfMoon;              // "Full moon, 99.8%"
    std::string ageOfMoon;                // "[1234] 14 days, 2 hrs, 3 mins (47.8%)"
    // The Moon as computed for the instant: the picture is drawn from its
    // illuminated fraction and waxing flag when its phase is known; when
    // GetPhase failed, the phase line and the picture stay as they were.
    MoonState moon;
    std::string eclipseReport;
    ShownEclipse reportEclipse;           // the eclipse of eclipseReport (when shown by a search or a history pick)
    // The sky from the user's place (placeSet false without a place).
    SkyPanelState sky;
};

// The headings of the display panel's lines besides the date lines.
inline constexpr std::string_view PhaseOfMoonHeading = "Phase of Moon, illumination:";
inline constexpr std::string_view AgeOfMoonHeading = "[Lunation] Age of Moon:";
inline constexpr std::string_view TimeHeading = "Time:";
inline constexpr std::string_view DeltaTHeading = "Delta T:";

// How the Moon of an instant is computed: ComputeMoonState, or a test's
// fixed Moon.
using MoonStateFunction = MoonState (*)(InstantUT t, bool exact, std::string_view decimalSeparator);

// What the display needs from around the session besides the session's
// own values: the user's number separators, the computer clock's UTC
// reading (the time line of the now mode) and the Moon's computation.
struct DisplayContext {
    std::string thousandsSeparator;
    std::string decimalSeparator = ".";
    int64_t clockUtcSeconds = 0;   // seconds since 1970-01-01 00:00 UTC
    MoonStateFunction moon = &ComputeMoonState;
};

} // namespace lunavex
