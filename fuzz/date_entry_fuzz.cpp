// The entry box's parser (ParseDateEntryText) on arbitrary text and
// settings: a code of the list, an instant only when accepted, and the
// text written back never longer than the text plus a tag.
#include "session/DateEntry.h"

#include "FuzzInput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace lunavex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    DateEntrySettings settings;
    const uint8_t flags = in.byte();
    settings.greenwich = flags & 1;
    settings.restoringFromHistory = flags & 2;
    settings.zoneMinutes = static_cast<int16_t>((static_cast<int>(in.byte()) % 49 - 24) * 30);
    settings.entryCalendarIndex = static_cast<int16_t>(in.byte() % 9);
    if (flags & 4) {
        settings.thousandsSeparator = ".";
        settings.decimalSeparator = ",";
    }
    if (flags & 8)
        settings.thousandsSeparator = in.text(3);
    const std::string_view text = in.rest();
    const DateEntryParse r = ParseDateEntryText(text, settings);
    if (r.errorCode < EntryOk || r.errorCode > EntryNoDate || r.errorCode == EntryBadPlusMinus)
        std::abort();
    if (r.errorCode == EntryOk) {
        if (!std::isfinite(r.ajd) || r.calendarIndex < 0 || r.calendarIndex > 8)
            std::abort();
    } else if (r.ajd != 0.0 || r.calendarIndex != -1) {
        std::abort();
    }
    if (r.entryText.size() > text.size() + 4)
        std::abort();
    return 0;
}
