#pragma once
// EclipseReport: the description of an eclipse that the main window shows
// in its eclipse label and writes into the log, built from the library's
// EclipseInfo record and the current instant (the time of greatest eclipse
// or a restored instant).
#include "astronomy/syzyg.h"

#include <array>
#include <functional>
#include <string>

namespace lunavex {

// Converts an astronomical Julian date (UT) into the chronological Julian
// date of the displayed time scale (the main window's AjdToCjd).
using AjdToCjdFn = std::function<double(double ajd)>;

// AjdToCjd for a fixed choice: CJD = AJD + 0.5 at Greenwich, plus the zone
// offset (minutes east of Greenwich) / 1440 for local time.
AjdToCjdFn FixedTimeScale(bool greenwich, double zoneOffsetMinutes);

// Indexes of the report lines.
inline constexpr int kReportKind = 0;
inline constexpr int kReportLunation = 1;
inline constexpr int kReportSaros = 2;
inline constexpr int kReportPenumbral = 3;
inline constexpr int kReportUmbral = 4;
inline constexpr int kReportTotal = 5;

using EclipseReportLines = std::array<std::string, 6>;

// Clears and fills the six report lines for the record, sets labelCaption
// to the label's text (each non-empty line, lines 3..5 with a ".", each
// followed by CR LF) and returns the one-line text for the log.
// currentAjd is the instant shown (UT ajd); phase start times are given in
// the time scale of ajdToCjd.
std::string BuildEclipseReport(const EclipseInfo& record, double currentAjd, const AjdToCjdFn& ajdToCjd,
                               EclipseReportLines& lines, std::string& labelCaption);

// Phase line: "<kind> phase starts hh:mm and lasts 1h 16m" for a phase of
// semi-duration semiDurationMin minutes around cjdMax.
std::string EclipsePhaseLine(const char* kind, double cjdMax, double semiDurationMin);

} // namespace lunavex
