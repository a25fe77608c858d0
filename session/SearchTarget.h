#pragma once
// What a search looks for. The session and the operations speak of these;
// the main window's target list (with its blank separator rows) and the
// saved state speak of list rows, and session/MainLists.h maps one to the
// other through its one table of rows. A new target is a value here and a
// row in that table (and what the search does for it in session/Search.cpp).
#include <cstdint>
#include <optional>
#include <string_view>

namespace lunavex {

enum class SearchTarget : int8_t {
    FullMoon,
    DarkMoon,
    FirstQuarter,
    LastQuarter,
    Quarter,                     // the next or previous of the four phases
    Eclipse,                     // lunar or solar
    LunarEclipse,
    TotalLunarEclipse,
    UmbralLunarEclipse,          // total or partial
    SolarEclipse,
    TotalSolarEclipse,
    AnnularSolarEclipse,
    SameSaros,                   // the eclipse of the same saros series as the one shown
    Coincidence,                 // the first days of four calendars' months together
    SolarEclipseVisibleHere,     // a solar eclipse seen from the session's place
    LunarEclipseVisibleHere,     // a lunar eclipse seen from the session's place
};

// A search's choice: a target, or none (a separator row chosen).
using TargetChoice = std::optional<SearchTarget>;

inline constexpr SearchTarget DefaultSearchTarget = SearchTarget::FullMoon;

// The four phases and "Quarter": found from the phase at the instant.
constexpr bool IsPhaseTarget(SearchTarget t)
{
    switch (t) {
    case SearchTarget::FullMoon:
    case SearchTarget::DarkMoon:
    case SearchTarget::FirstQuarter:
    case SearchTarget::LastQuarter:
    case SearchTarget::Quarter: return true;
    default: return false;
    }
}

// The targets whose result is an eclipse (the kinds and the same saros series).
constexpr bool IsEclipseTarget(SearchTarget t)
{
    switch (t) {
    case SearchTarget::Eclipse:
    case SearchTarget::LunarEclipse:
    case SearchTarget::TotalLunarEclipse:
    case SearchTarget::UmbralLunarEclipse:
    case SearchTarget::SolarEclipse:
    case SearchTarget::TotalSolarEclipse:
    case SearchTarget::AnnularSolarEclipse:
    case SearchTarget::SameSaros:
    case SearchTarget::SolarEclipseVisibleHere:
    case SearchTarget::LunarEclipseVisibleHere: return true;
    default: return false;
    }
}

// The eclipses seen from the user's place: they need one.
constexpr bool IsVisibleHereTarget(SearchTarget t)
{
    return t == SearchTarget::SolarEclipseVisibleHere || t == SearchTarget::LunarEclipseVisibleHere;
}

// The target the saved state keeps for a target: the state item holds the
// list's first sixteen rows, and an eclipse visible here is kept as its kind
// (the place is no part of that file), so the file stays one that every
// reader of the 27 items takes.
constexpr SearchTarget TargetKeptInState(SearchTarget t)
{
    switch (t) {
    case SearchTarget::SolarEclipseVisibleHere: return SearchTarget::SolarEclipse;
    case SearchTarget::LunarEclipseVisibleHere: return SearchTarget::LunarEclipse;
    default: return t;
    }
}

// The phase (0 new .. 3 last quarter) a phase target looks for; -1 for
// "Quarter" and every other target.
constexpr int16_t PhaseOfTarget(SearchTarget t)
{
    switch (t) {
    case SearchTarget::FullMoon: return 2;
    case SearchTarget::DarkMoon: return 0;
    case SearchTarget::FirstQuarter: return 1;
    case SearchTarget::LastQuarter: return 3;
    default: return -1;
    }
}

} // namespace lunavex
