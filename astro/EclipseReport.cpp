// EclipseReport: label lines and the one-line log text of an eclipse.
#include "astro/EclipseReport.h"

#include "astro/MoonGateway.h"
#include "calendars/DatePr2.h"
#include "calendars/StrProc.h"

#include <cctype>
#include <cmath>

namespace lunavex {

namespace {

// Takes the text by value and lowers each byte; the cast to unsigned char keeps std::tolower
// defined for bytes above 127.
std::string lowerCase(std::string text)
{
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

} // namespace

AjdToCjdFn FixedTimeScale(bool greenwich, double zoneOffsetMinutes)
{
    // The offset is ignored at Greenwich; with local time at 60 minutes east, shiftDays = 0.5 + 60
    // / 1440 ≈ 0.5417.
    const double shiftDays = 0.5 + (greenwich ? 0.0 : zoneOffsetMinutes / 1440.0);
    return [shiftDays](double ajd) { return ajd + shiftDays; };
}

std::string EclipsePhaseLine(const char* kind, double cjdMax, double semiDurationMin)
{
    // The semi-duration is converted to days: 38 minutes puts the start 38 / 1440 ≈ 0.0264 days
    // before cjdMax.
    const double start = cjdMax - semiDurationMin / 60.0 / 24.0;
    // Whole minutes of the full phase, halves to even; a phase lasts at
    // most a few hours, far inside int32.
    const double fullMinutes = std::nearbyint(2.0 * semiDurationMin);
    // NaN fails both comparisons, so it gives 0 minutes, as any value outside 0..1e6 does.
    const int32_t minutes = (fullMinutes >= 0 && fullMinutes < 1.0e6) ? static_cast<int32_t>(fullMinutes) : 0;
    // The fractional part of the chronological date is the time of day shown.
    return std::string(kind) + " phase starts " + TimeOfDayText(start - std::floor(start)) + " and lasts "
        + DurationText(minutes, false);
}

std::string BuildEclipseReport(const EclipseInfo& record, double currentAjd, const AjdToCjdFn& ajdToCjd,
                               EclipseReportLines& lines, std::string& labelCaption)
{
    // Lines this record does not set stay empty, and the loops below skip them.
    for (auto& line : lines)
        line.clear();
    lines[kReportKind] = EclipseKindName(static_cast<int16_t>(record.type));
    lines[kReportLunation] = "Lunation number = " + std::to_string(record.lunation);
    lines[kReportSaros] = "Saros number = " + std::to_string(record.saros);
    const double cjd = ajdToCjd(currentAjd);
    // These ranges rely on the lunar kinds ordered penumbral < partial < total, and each phase is
    // timed around currentAjd.
    if (record.type >= kLunarPenumbral && record.type <= kLunarTotal)
        lines[kReportPenumbral] = EclipsePhaseLine("Penumbral", cjd, record.penumbralSemiDuration);
    if (record.type >= kLunarPartial && record.type <= kLunarTotal)
        lines[kReportUmbral] = EclipsePhaseLine("Umbral", cjd, record.umbralSemiDuration);
    if (record.type == kLunarTotal)
        lines[kReportTotal] = EclipsePhaseLine("Total", cjd, record.totalSemiDuration);

    labelCaption.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        labelCaption += lines[i];
        // Only the phase lines (index 3 and up) end with a full stop.
        if (i >= static_cast<size_t>(kReportPenumbral))
            labelCaption += ".";
        labelCaption += "\r\n";
    }

    std::string text = lines[kReportKind];
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty())
            text += ", " + lowerCase(lines[i]);
    }
    text += ".";
    return text;
}

} // namespace lunavex
