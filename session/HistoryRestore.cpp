#include "session/HistoryRestore.h"

#include "astro/EclipseReport.h"
#include "astro/MoonGateway.h"
#include "platform/shell/NumberSettings.h"
#include "platform/ui/Services.h"
#include "session/DateEntry.h"
#include "session/LogEntry.h"
#include "session/MainLists.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"
#include "session/TimeScale.h"

#include <algorithm>
#include <cmath>

namespace lunavex {

namespace {

// The whole number of digits at the start of text (0 when there are none);
// capped far above any zone's hours or minutes.
int32_t LeadingDigits(std::string_view text)
{
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        if (value < 100000)
            value = value * 10 + (c - '0');
    }
    return value;
}

void ShowError(const SessionServices& services, const std::string& text)
{
    if (services.dialogs)
        services.dialogs->msgBox(text, "Error", ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
}

} // namespace

std::string_view HistoryEntryDatePart(std::string_view entry)
{
    for (std::string_view marker : {" (Greenwich;", " (local"}) {
        const size_t at = entry.find(marker);
        if (at != std::string_view::npos)
            return entry.substr(0, at);
    }
    return entry;
}

HistoryEntryScale ScaleOfHistoryEntry(std::string_view entry)
{
    HistoryEntryScale scale;
    scale.greenwich = entry.find("Greenwich;") != std::string_view::npos;
    int32_t minutes = 0;
    size_t at = entry.find("GMT+");
    const bool east = at != std::string_view::npos;
    if (!east)
        at = entry.find("GMT-");
    if (at != std::string_view::npos) {
        const std::string_view hours = entry.substr(at + 4);
        const std::string_view rest = hours.size() > 3 ? hours.substr(3) : std::string_view();
        minutes = 60 * LeadingDigits(hours) + LeadingDigits(rest);
        if (!east)
            minutes = -minutes;
    }
    // The list's half-hour steps, index 24 being GMT.
    const double steps = std::nearbyint(minutes / 60.0 * 2.0);
    scale.zoneIndex = static_cast<int16_t>(std::clamp(24.0 + steps, 0.0, static_cast<double>(TimeZoneCount - 1)));
    return scale;
}

namespace {

// The restore of entry index once the slate is clean, while
// s.RestoringFromHistory is raised: its scale, zone and date, the redraw,
// the phase, the eclipse report and the log entry.
RestoreOutcome RestoreEntry(Session& s, const SessionServices& services, int16_t index)
{
    SessionView& view = *services.view;
    History& h = s.history;
    // The scale and zone the entry names, and its date read in
    // them; they are chosen only once the date is accepted.
    const HistoryEntry entry = h.entries[static_cast<size_t>(index)];
    const HistoryEntryScale scale = ScaleOfHistoryEntry(entry.text);
    const int16_t zoneMinutes = TimeZoneMinutesOfEntry(TimeZoneEntryText(scale.zoneIndex));
    DateEntrySettings settings = DateEntrySettingsOf(s, services.numbers->separators());
    settings.greenwich = scale.greenwich;
    settings.zoneMinutes = zoneMinutes;
    const DateEntryParse parse = ParseDateEntryText(HistoryEntryDatePart(entry.text), settings);
    if (parse.errorCode != EntryOk) {
        ShowError(services, "Error" + std::to_string(parse.errorCode) + " when selecting from History.");
        return RestoreOutcome::Refused;
    }
    s.Greenwich = scale.greenwich;
    s.TimeZoneIndex = scale.zoneIndex;
    s.AppliedTimeZoneMinutes = zoneMinutes;
    view.ShowChoices(s);
    s.EntryCalendarIndex = parse.calendarIndex;

    // The instant, redrawn; the entry box stays empty. An entry's text
    // is rounded to the minute: at either end of the range it may read a
    // few seconds outside it, and stands for the end itself.
    s.instant.jd = std::clamp(parse.ajd, EarliestAjdValue, LatestAjdValue);
    RedrawInstant(s, services, false);

    // The phase reached at the instant.
    int32_t n = LunationOf(s.instant);
    bool exact = false;
    int16_t p = GetPhase(n, s.instant, exact);
    s.blnExact = exact;
    if (p < 0) {
        ShowError(services, "Error" + std::to_string(p) + " when calling GetPhase() in cboHistory_Click().");
        return RestoreOutcome::PhaseFailed;
    }

    // Greatest eclipse can come just before its syzygy.
    if (entry.eclipseType > 0) {
        if (entry.eclipseType >= 8) {   // lunar types 8..10, solar 1..7
            if (p == kPhaseFirstQuarter)
                p = kPhaseFullMoon;
        } else if (p == kPhaseLastQuarter) {
            p = kPhaseNewMoon;
            n += 1;
        }
    }

    // The report of an eclipse at that syzygy.
    EclipseInfo info{};
    SyzygyUT(n, p, info);
    std::string eclipseText;
    if (info.type != 0) {
        EclipseReportLines lines;
        std::string caption;
        eclipseText = BuildEclipseReport(info, s.instant.jd, FixedTimeScale(s.Greenwich, zoneMinutes), lines,
                                         caption);
        s.shown.eclipseReport = caption;
        s.shown.reportEclipse = {n, p, caption};
        view.ShowEclipseReport(caption);
    }

    // The log entry of the pick; the entry calendar shown again.
    AddLogEntry(s, services, entry.text, "Selection from history", eclipseText);
    h.LastHistoryIndex = index;
    view.ShowEntryCalendar(s);
    return RestoreOutcome::Restored;
}

} // namespace

RestoreOutcome RestoreFromHistory(Session& s, const SessionServices& services, int16_t index)
{
    SessionView& view = *services.view;
    History& h = s.history;
    // Selected from code while an entry is added, or the entry shown.
    if (h.AddingHistoryEntry) {
        view.OperationDone();
        return RestoreOutcome::Ignored;
    }
    if (index == h.LastHistoryIndex || index < 0 || index >= static_cast<int16_t>(h.entries.size()))
        return RestoreOutcome::Ignored;

    // A clean slate: no report, empty boxes, no clock.
    s.shown.eclipseReport.clear();
    view.ShowEclipseReport("");
    s.EntryText.clear();
    s.PlusMinusText.clear();
    view.ShowEntry(s);

    RestoreOutcome outcome;
    {
        const FlagScope restoring(s.RestoringFromHistory);
        StopNowMode(s, services);
        if (services.timer)
            services.timer->StopClock();
        outcome = RestoreEntry(s, services, index);
    }
    if (outcome == RestoreOutcome::Refused)
        view.ShowHistory(s);   // the list comes back to the entry still shown
    if (outcome != RestoreOutcome::PhaseFailed)
        view.OperationDone();
    return outcome;
}

} // namespace lunavex
