#include "session/LogEntry.h"

#include "platform/base/Product.h"
#include "platform/ui/Services.h"
#include "session/DisplayTexts.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace lunavex {

namespace {

constexpr std::string_view CrLf = "\r\n";

// The order of the calendar items: CE, JC, ARC, VK, LLT, DVG, QLW, CJD, AJD.

// The end of the part of `label` that an item takes: the blank before the
// first occurrence of `mark`; npos when the label does not hold the mark
// after some text.
std::size_t CutBefore(std::string_view label, std::string_view mark)
{
    const std::size_t at = label.find(mark);
    if (at == std::string_view::npos || at == 0)
        return std::string_view::npos;
    return label[at - 1] == ' ' ? at - 1 : at;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Appends the entry to out; returns the failure's description ("" when the
// whole entry was written).
std::string AppendEntry(std::string& out, const Session& s, const std::string& result, const std::string& heading,
                        const std::string& extra)
{
    const LogPreferences& prefs = s.log.preferences;
    out.append(heading).append(CrLf).append(result).append(CrLf);

    // Calendar items. blnFirstLogItem: no item yet on this line.
    bool blnFirstLogItem = true;
    for (int16_t i : LogCalendarOrder()) {
        if (!prefs.calendars[static_cast<size_t>(i)] || i == s.EntryCalendarIndex)
            continue;
        const std::string_view label = s.shown.lines[static_cast<size_t>(i)].longText;
        const std::string_view tag = CalendarTable[static_cast<size_t>(i)].tag;
        if (prefs.format == 0) {
            // calendar=date: "JC=2001-12-18  "
            const std::size_t end = CutBefore(label, tag);
            if (end == std::string_view::npos)
                return "The " + std::string(tag) + " date line " + Quoted(label) + " does not hold its tag " +
                       std::string(tag) + ".";
            out.append(tag).append("=").append(label.substr(0, end)).append("  ");
        } else {
            // date calendar,: "2001-12-18 JC, " ... the whole CJD and AJD lines.
            if (!blnFirstLogItem)
                out.append(", ");
            if (IsJulianNumberCalendar(i)) {
                out.append(label);
            } else {
                const std::size_t end = CutBefore(label, "(");
                if (end == std::string_view::npos)
                    return "The " + std::string(tag) + " date line " + Quoted(label) + " holds no \"(\".";
                out.append(label.substr(0, end));
            }
        }
        blnFirstLogItem = false;
    }
    if (!blnFirstLogItem)
        out.append(CrLf);

    // Moon items.
    blnFirstLogItem = true;
    if (prefs.phaseAndIllumination) {
        const std::string_view phase = s.shown.phaseOfMoon;
        const std::size_t comma = phase.find(',');
        if (comma == std::string_view::npos)
            return "The phase of the Moon " + Quoted(phase) + " holds no \",\".";
        // The part after the comma begins with its blank: two blanks after "=".
        out.append(phase.substr(0, comma)).append(", illum. = ").append(phase.substr(comma + 1));
        blnFirstLogItem = false;
    }
    if (prefs.lunationAndAge) {
        out.append(blnFirstLogItem ? "Lunation and age = " : ", lunat. and age = ").append(s.shown.ageOfMoon);
        blnFirstLogItem = false;
    }
    if (prefs.phaseAndIllumination || prefs.lunationAndAge)
        out.append(".").append(CrLf);
    if (!extra.empty())
        out.append(extra).append(CrLf);
    out.append(CrLf);
    return "";
}

// An entry cut short by a failure still ends its line and the entry, so
// the next one starts on a line of its own.
void CloseCutEntry(std::string& out)
{
    if (out.size() < 2 || out.compare(out.size() - 2, 2, CrLf) != 0)
        out.append(CrLf);
    out.append(CrLf);
}

void HoldBack(LogState& log, const std::string& result, const std::string& heading, const std::string& extra)
{
    log.strPendingLogResult = result;
    log.strPendingLogHeading = heading;
    log.strPendingLogExtra = extra;
    log.LogThisResultEnabled = true;
}

} // namespace

std::string LogHeaderText()
{
    std::string header = WindowTitleText();
    header.append(CrLf).append(MakerHomePage).append(CrLf).append(CrLf);
    return header;
}

LogEntryComposition ComposeLogEntry(const Session& s, const std::string& result, const std::string& heading,
                                    const std::string& extra)
{
    LogEntryComposition entry;
    entry.failure = AppendEntry(entry.text, s, result, heading, extra);
    if (!entry.failure.empty())
        CloseCutEntry(entry.text);
    return entry;
}

std::string LogEntryText(const Session& s, const std::string& result, const std::string& heading,
                         const std::string& extra)
{
    return ComposeLogEntry(s, result, heading, extra).text;
}

void AddLogEntry(Session& s, const SessionServices& services, const std::string& result, const std::string& heading,
                 const std::string& extra)
{
    LogState& log = s.log;
    if (!s.blnLogResults) {
        HoldBack(log, result, heading, extra);
        services.view->ShowLog(s);
        return;
    }
    if (result.empty()) {
        log.LogThisResultEnabled = false;
        services.view->ShowLog(s);
        return;
    }
    // The pending result goes (it is the one being logged, or older).
    std::string keptResult = result, keptHeading = heading, keptExtra = extra;
    log.strPendingLogResult.clear();
    log.strPendingLogHeading.clear();
    log.strPendingLogExtra.clear();
    log.LogThisResultEnabled = false;

    // Written straight into the log; taken back whole when it does not fit.
    const std::size_t before = log.text.size();
    std::string failure;
    bool full = false;
    try {
        if (log.text.empty())
            log.text.append(WindowTitleText()).append(CrLf).append(MakerHomePage).append(CrLf).append(CrLf);
        failure = AppendEntry(log.text, s, keptResult, keptHeading, keptExtra);
        if (!failure.empty())
            CloseCutEntry(log.text);
        full = log.text.size() > log.capacity;
    } catch (const std::bad_alloc&) {
        full = true;
    } catch (const std::length_error&) {
        full = true;
    }

    if (full) {
        log.text.resize(before);
        HoldBack(log, keptResult, keptHeading, keptExtra);
        services.view->ShowLog(s);
        if (services.dialogs &&
            services.dialogs->msgBox("Log is full.  Clear log?", "", ui::MsgBoxButtons::YesNo,
                                     ui::MsgBoxIcon::Question) == ui::MsgBoxAnswer::Yes)
            ClearLog(s, services);
    } else if (!failure.empty()) {
        services.view->ShowLog(s);
        if (services.dialogs)
            services.dialogs->msgBox(failure, "Error when adding log entry.", ui::MsgBoxButtons::OK,
                                     ui::MsgBoxIcon::Exclamation);
    }
    services.view->ShowLog(s);
}

void LogThisResult(Session& s, const SessionServices& services)
{
    const bool logging = s.blnLogResults;
    s.blnLogResults = true;
    const std::string result = std::exchange(s.log.strPendingLogResult, {});
    const std::string heading = std::exchange(s.log.strPendingLogHeading, {});
    const std::string extra = std::exchange(s.log.strPendingLogExtra, {});
    AddLogEntry(s, services, result, heading, extra);
    s.blnLogResults = logging;
}

bool ClearLog(Session& s, const SessionServices& services)
{
    if (!services.dialogs ||
        services.dialogs->msgBox("Erase all data in the log?", "Clear log", ui::MsgBoxButtons::OKCancel,
                                 ui::MsgBoxIcon::Question) != ui::MsgBoxAnswer::OK)
        return false;
    std::string().swap(s.log.text);   // the memory goes back too
    ++s.log.rewrites;
    services.view->ShowLog(s);
    services.view->LogCleared();
    return true;
}

} // namespace lunavex
