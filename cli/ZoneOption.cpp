/*
 * Turns a --zone text into an index of the time-zone list by comparing both sides with blanks and
 * tabs removed and lowercase ASCII letters raised to capitals, so "gmt - 10:00" and "GMT-10:00"
 * compare equal. ReadZoneOption leaves the index as it was when --zone is absent.
 */
#include "ZoneOption.h"

#include "CommandLine.h"

#include "session/MainLists.h"

#include <string>

namespace lunavex::cli {

namespace {

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\t')
            out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return out;
}

} // namespace

int16_t ZoneIndexOf(std::string_view text)
{
    const std::string wanted = WithoutBlanks(text);
    // Linear scan in list order: the first entry that matches wins, and -1 means none matched.
    for (int16_t k = 0; k < TimeZoneCount; ++k) {
        if (WithoutBlanks(TimeZoneEntryText(k)) == wanted)
            return k;
    }
    return -1;
}

bool ReadZoneOption(CommandLine& line, int16_t& zoneIndex)
{
    const std::string* zone = line.value("--zone");
    if (!zone)
        return true;
    const int16_t k = ZoneIndexOf(*zone);
    if (k < 0)
        return line.mistake("unknown time zone " + Quoted(*zone) +
                            " (GMT, or GMT+hh:mm / GMT-hh:mm in half hours up to 12:00)");
    zoneIndex = k;
    return true;
}

} // namespace lunavex::cli
