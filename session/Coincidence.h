#pragma once
// The coincidence of first days: a day on which the Varnel-Kesh Solilunar,
// the Archetypes and the Dorran-Varnel Goddess calendars all begin a month
// and the Lunar Liberalia Triday calendar begins a triday. Only the first
// day of a solilunar month can be one, so the walk steps from one
// solilunar month to the next and tests each first day.
#include <cstdint>
#include <optional>

namespace lunavex {

// Whether day number jdn begins an Archetypes month, a triday and a goddess
// month (tested in this order, each only when the one before holds). The
// solilunar side is the caller's: the walk only offers first days of
// solilunar months.
bool BeginsArcTridayAndDvgMonth(int32_t jdn);

// Whether day number jdn is a coincidence day (all four calendars).
bool IsCoincidenceDay(int32_t jdn);

// The first coincidence day after day number dayNumber (previous = false)
// or before it (previous = true), found by walking solilunar months; a day
// that is itself a coincidence is never the answer. The walk stops when the
// next first day would lie outside firstDay..lastDay (inclusive), and then
// there is no answer.
std::optional<int32_t> FindCoincidenceDay(int32_t dayNumber, bool previous, int32_t firstDay, int32_t lastDay);

} // namespace lunavex
