/*
 * Decides whether a click on the time line may add the shown time of day to the typed entry.
 * Entries of two characters or fewer and Julian-date entries come back unchanged; all others go to
 * EntryWithCurrentTime.
 */
#include "session/TimeLineClick.h"

#include "session/Redraw.h"
#include "session/SessionState.h"

#include <array>
#include <cctype>

namespace lunavex {

bool IsJulianDateEntry(const Session& s, std::string_view entry)
{
    std::string packed;
    for (char c : entry) {
        if (c != ' ' && c != ',')
            packed += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // A Julian tag wins even when the letters of another tag also appear in the text.
    if (packed.find("CJD") != std::string::npos || packed.find("AJD") != std::string::npos)
        return true;
    constexpr std::array<std::string_view, 7> kOtherTags{"CE", "JC", "ARC", "VK", "LLT", "DVG", "QLW"};
    for (std::string_view tag : kOtherTags) {
        if (packed.find(tag) != std::string::npos)
            return false;
    }
    return IsJulianNumberCalendar(s.EntryCalendarIndex);
}

std::string EntryAfterTimeLineClick(const Session& s, std::string_view entry)
{
    if (entry.size() <= 2 || IsJulianDateEntry(s, entry))
        return std::string(entry);
    return EntryWithCurrentTime(s, entry);
}

} // namespace lunavex
