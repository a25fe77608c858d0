// The saved-state reader on arbitrary bytes: it either refuses the file or
// returns items that are all in their ranges and that, written and read
// again, give the same items.
#include "session/SavedState.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lunavex;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SavedState state;
    if (!ParseSavedState(bytes, state))
        return 0;
    if (!std::isfinite(state.ajd) || state.ajd < EarliestAjdValue || state.ajd > LatestAjdValue ||
        state.entryCalendar < 0 || state.entryCalendar > 8 || state.timeZone < 0 || state.timeZone > 48 ||
        TargetOfListRow(state.target) == SearchTarget::SameSaros || state.eclipseReport.size() > SavedStateItemMaxBytes)
        std::abort();
    SavedState again;
    if (!ParseSavedState(FormatSavedState(state), again) || FormatSavedState(again) != FormatSavedState(state))
        std::abort();
    return 0;
}
