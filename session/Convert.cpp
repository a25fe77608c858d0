/*
 * Runs the Convert command and builds its log heading. It reads the day-count text with the user's
 * number separators and parses the typed date. It then applies the days and refuses an empty
 * entry, a bad count or date, an unchanged instant or an out-of-range result. Each refusal shows
 * one message box and leaves the instant as it was. On success it clears the eclipse report, ends
 * the now mode, sets the instant and records it through ShowNewInstant.
 */
#include "session/Convert.h"

#include "calendars/StrProc.h"
#include "platform/ui/Services.h"
#include "session/DateEntry.h"
#include "session/DisplayTexts.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"

#include <charconv>
#include <cmath>

namespace lunavex {

namespace {

// text with the user's separators turned into the English ones ("," for
// thousands, "." for the decimal point).
std::string EnglishNumberText(std::string_view text, const shell::NumberSeparators& separators)
{
    const std::string_view thousands = separators.thousands;
    // An empty decimal separator falls back to "."; otherwise starts_with("") below would match at
    // every position without advancing.
    const std::string_view decimal = separators.decimal.empty() ? std::string_view(".")
                                                                 : std::string_view(separators.decimal);
    if (thousands == "," && decimal == ".")
        return std::string(text);
    // Thousands separators are dropped only when set and distinct from the decimal one. With both
    // set to ",", a comma reads as the decimal point.
    const bool useThousands = !thousands.empty() && thousands != decimal;
    std::string out;
    out.reserve(text.size());
    // Separators are matched whole before single characters, thousands first. For example,
    // "1.000,5" with "." and "," becomes "1,000.5".
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (useThousands && rest.starts_with(thousands)) {
            out += ',';
            i += thousands.size();
        } else if (rest.starts_with(decimal)) {
            out += '.';
            i += decimal.size();
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

} // namespace

std::optional<double> PlusMinusDays(std::string_view text, const shell::NumberSeparators& separators)
{
    const std::string english = EnglishNumberText(TrimBlanks(text), separators);
    if (!IsNumberText(english))
        return std::nullopt;
    std::string number = english;
    // "1,000.5" becomes "1000.5", which from_chars can read.
    RemoveChars(number, "+,");
    double value = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    // The fixed format rejects exponents, and the text must be consumed to its end.
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ConvertHeading(std::string_view plusMinusText, bool minus, double days)
{
    std::string heading = "Convert date";
    if (plusMinusText.empty())
        return heading;
    heading += minus ? " minus " : " plus ";
    heading += plusMinusText;
    // "1" and "-1" give " day"; "1.5" gives " days".
    heading += std::fabs(days) == 1.0 ? " day" : " days";
    return heading;
}

ConvertResult Convert(Session& s, const SessionServices& services, const ConvertOptions& options)
{
    ConvertResult result;
    SessionView& view = *services.view;
    // Records the code and its message, shows the box and ends the operation. The outcome stays
    // Refused.
    auto refuse = [&](int16_t code) {
        result.errorCode = code;
        result.message = std::string(DateEntryErrorMessage(code));
        ShowDateEntryError(services, code);
        view.OperationDone();
        return result;
    };

    // An entry.
    s.EntryText = TrimBlanks(s.EntryText);
    if (s.EntryText.empty()) {
        view.ShowEntry(s);
        return refuse(EntryNoDate);
    }

    // The search memory goes; the day count and the entry are read.
    s.search.lunation = NoSearchMemory;
    s.PlusMinusText = TrimBlanks(s.PlusMinusText);
    view.ShowEntry(s);
    std::optional<double> days;
    if (!s.PlusMinusText.empty()) {
        days = PlusMinusDays(s.PlusMinusText, services.numbers->separators());
        if (!days)
            return refuse(EntryBadPlusMinus);
    }
    double t = 0.0;
    // ParseDateEntry may rewrite s.EntryText and the entry calendar.
    const int16_t code = ParseDateEntry(s, services, s.EntryText, t);
    if (code != EntryOk)
        return refuse(code);

    // The days.
    if (days)
        t = s.Minus ? t - *days : t + *days;

    // Nothing new.
    if (!days && t == s.instant.jd && options.refuseSameInstant) {
        result.outcome = ConvertOutcome::NothingToDo;
        result.message = "Nothing to do!";
        if (services.dialogs)
            services.dialogs->msgBox(result.message, "Compute date", ui::MsgBoxButtons::OK,
                                     ui::MsgBoxIcon::Exclamation);
        return result;
    }

    // Within range.
    if (CheckDateRange(services, t)) {
        // CheckDateRange has already shown its own box. The result returns Refused with errorCode
        // 0.
        result.message = std::string(DateRangeMessage(t));
        return result;
    }

    // The new instant, shown and copied into the entry box.
    s.shown.eclipseReport.clear();
    view.ShowEclipseReport("");
    StopNowMode(s, services);
    s.instant.jd = t;

    // History and log.
    InstantChange change;
    // With no day count, the heading stays "Convert date".
    change.heading = ConvertHeading(s.PlusMinusText, s.Minus, days.value_or(0.0));
    change.copyToEntry = true;
    result.heading = change.heading;
    result.history = ShowNewInstant(s, services, change);
    result.outcome = ConvertOutcome::Converted;
    view.OperationDone();
    return result;
}

} // namespace lunavex
