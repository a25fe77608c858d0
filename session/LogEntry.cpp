#include "session/LogEntry.h"

#include "session/DisplayTexts.h"

namespace lunavex {

namespace {

constexpr std::string_view CrLf = "\r\n";

// The order of the calendar items: CE, JC, ARC, VK, LLT, DVG, QLW, CJD, AJD.
constexpr std::array<int16_t, 9> LogCalendarOrder{CalCE, CalJC, CalARC, CalVK, CalLLT, CalDVG, CalQLW, CalCJD, CalAJD};

// The label text up to, not including, the blank before the first
// occurrence of `mark` (the whole text when it does not occur).
std::string TextBefore(const std::string& text, std::string_view mark)
{
    const size_t at = text.find(mark);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at > 0 && text[at - 1] == ' ' ? at - 1 : at);
}

} // namespace

std::string LogEntryText(const Session& s, const std::string& result, const std::string& heading,
                         const std::string& extra)
{
    const LogPreferences& prefs = s.log.preferences;
    std::string out;
    out.append(heading).append(CrLf).append(result).append(CrLf);

    bool first = true;
    bool anyCalendar = false;
    for (int16_t i : LogCalendarOrder) {
        if (!prefs.calendars[static_cast<size_t>(i)] || i == s.EntryCalendarIndex)
            continue;
        const std::string& label = s.shown.lines[static_cast<size_t>(i)].longText;
        const std::string_view tag = CalendarTable[static_cast<size_t>(i)].tag;
        if (prefs.format == 0) {
            out.append(tag).append("=").append(TextBefore(label, tag)).append("  ");
        } else {
            if (!first)
                out.append(", ");
            out.append(i == CalCJD || i == CalAJD ? label : TextBefore(label, "("));
        }
        first = false;
        anyCalendar = true;
    }
    if (anyCalendar)
        out.append(CrLf);

    first = true;
    if (prefs.phaseAndIllumination) {
        const std::string& phase = s.shown.phaseOfMoon;
        const size_t comma = phase.find(',');
        if (comma == std::string::npos)
            out.append(phase).append(", illum. = ");
        else
            out.append(phase, 0, comma).append(", illum. = ").append(phase, comma + 1);
        first = false;
    }
    if (prefs.lunationAndAge) {
        out.append(first ? "Lunation and age = " : ", lunat. and age = ").append(s.shown.ageOfMoon);
        first = false;
    }
    if (prefs.phaseAndIllumination || prefs.lunationAndAge)
        out.append(".").append(CrLf);
    if (!extra.empty())
        out.append(extra).append(CrLf);
    out.append(CrLf);
    return out;
}

void AddLogEntry(Session& s, const SessionServices& services, const std::string& result, const std::string& heading,
                 const std::string& extra)
{
    LogState& log = s.log;
    if (!s.blnLogResults) {
        log.strPendingLogResult = result;
        log.strPendingLogHeading = heading;
        log.strPendingLogExtra = extra;
        services.view->ShowLog(s);
        return;
    }
    log.strPendingLogResult.clear();
    log.strPendingLogHeading.clear();
    log.strPendingLogExtra.clear();
    if (!result.empty()) {
        if (log.text.empty())
            log.text.append(WindowTitleText()).append(CrLf).append(MakerHomePage).append(CrLf).append(CrLf);
        log.text += LogEntryText(s, result, heading, extra);
    }
    services.view->ShowLog(s);
}

void LogThisResult(Session& s, const SessionServices& services)
{
    const bool logging = s.blnLogResults;
    s.blnLogResults = true;
    const std::string result = s.log.strPendingLogResult;
    const std::string heading = s.log.strPendingLogHeading;
    const std::string extra = s.log.strPendingLogExtra;
    AddLogEntry(s, services, result, heading, extra);
    s.blnLogResults = logging;
}

} // namespace lunavex
