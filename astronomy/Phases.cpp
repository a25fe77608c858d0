// The phase instants on both time scales (see Phases.h).
#include "astronomy/Phases.h"

#include "astronomy/LunarTheory.h"

namespace lunavex {

InstantTT PhaseTT(int32_t lunation, int phase)
{
    return {theory::phaseJdTT(lunation, phase)};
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
