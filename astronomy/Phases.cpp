// The phase instants on both time scales (see Phases.h).
#include "astronomy/Phases.h"

#include "astronomy/LunarTheory.h"

#include <array>
#include <cstddef>

namespace lunavex {

namespace {

// The last phase instants asked for, by (lunation, phase). One redraw or
// search asks for the same few instants several times over (the lunation of
// the instant, the phase within it, the phase found, the Moon data), and
// each costs a search of the theory. Each thread has its own; sixteen
// places, one per (lunation mod 4, phase mod 4).
struct PhaseMemo {
    struct Place {
        int32_t lunation = 0;
        int phase = 0;
        bool used = false;
        double jdTT = 0.0;
    };
    std::array<Place, 16> places{};

    static std::size_t indexOf(int32_t lunation, int phase)
    {
        return (static_cast<uint32_t>(lunation) * 4u + static_cast<uint32_t>(phase)) & 15u;
    }
};

thread_local PhaseMemo phaseMemo;

} // namespace

InstantTT PhaseTT(int32_t lunation, int phase)
{
    PhaseMemo::Place& place = phaseMemo.places[PhaseMemo::indexOf(lunation, phase)];
    if (!place.used || place.lunation != lunation || place.phase != phase)
        place = {lunation, phase, true, theory::phaseJdTT(lunation, phase)};
    return {place.jdTT};
}

InstantUT PhaseUT(int32_t lunation, int phase)
{
    return ToUT(PhaseTT(lunation, phase));
}

InstantUT PhaseEstimateUT(int32_t lunation, int phase)
{
    return ToUT(InstantTT{theory::phaseEstimateJdTT(lunation, phase)});
}

} // namespace lunavex
