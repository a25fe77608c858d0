/*
 * Gives the index of the first of the nine calendar tags equal to a tag, or -1.
 */
#include "session/SessionState.h"

namespace lunavex {

int16_t CalendarIndexOfTagIn(const std::array<std::string, 9>& tags, std::string_view tag)
{
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        if (tags[static_cast<size_t>(i)] == tag)
            return i;
    }
    return -1;
}

} // namespace lunavex
