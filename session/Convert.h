#pragma once
// Convert: the instant set to the date typed in the entry box, moved by the
// days of the day-count box (plus or minus), shown in all date systems,
// entered in the history and handed to the log.
//
// Reads s.EntryText, s.PlusMinusText and s.Minus (the window writes the
// boxes and the option pair into the session). On a problem one message box
// is shown (codes 19, 14, 1..18 of the date entry, "Nothing to do!", the
// two range messages) and the instant, display, history and log stay as
// they were. On success: the now mode ends, the eclipse report and the
// search memory are cleared, the instant is set and shown, the entry box
// shows it in the entry calendar, the history and the log (heading
// "Convert date", with " plus 3 days" and the like) record it.
#include "platform/shell/NumberSettings.h"
#include "session/SessionServices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lunavex {

struct ConvertOptions {
    // An entry equal to the instant already shown, with no days, is refused
    // with "Nothing to do!". lunavex-cli, whose fresh session starts at the
    // clock's instant, converts it all the same.
    bool refuseSameInstant = true;
};

enum class ConvertOutcome { Converted, Refused, NothingToDo };

struct ConvertResult {
    ConvertOutcome outcome = ConvertOutcome::Refused;
    int16_t errorCode = 0;     // the date entry code (1..19) of a refused entry, else 0
    std::string message;       // the text of the message box shown, "" when converted
    std::string history;       // the history entry made ("" when it equals the newest)
    std::string heading;       // the log heading
};

ConvertResult Convert(Session& s, const SessionServices& services, const ConvertOptions& options = {});

// The number of days in a day-count text, read with the user's number
// settings (thousands separators and "+" ignored; "1,000" is 1000 and "+5"
// is 5 with English settings, "1.000,5" is 1000.5 with "1.234,5"); nothing
// when the text is not a plain number or too large for a double.
std::optional<double> PlusMinusDays(std::string_view text, const shell::NumberSeparators& separators);

// "Convert date", followed for a day count by " plus " or " minus ", the
// count as typed and " day" or " days" ("day" only when |days| is 1).
std::string ConvertHeading(std::string_view plusMinusText, bool minus, double days);

} // namespace lunavex
