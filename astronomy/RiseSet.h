#pragma once
// Rise, transit and set of the Moon and the Sun seen from a place
// (namespace lunavex::sky), and the sky of one day: both bodies' altitude
// and azimuth at an instant with their events of the day.
//
// Conventions (those of the almanacs, e.g. the US Naval Observatory's
// tables):
// - a body rises or sets when its upper limb touches the astronomical
//   horizon, with 34' of refraction (sea level, standard atmosphere): its
//   centre's airless topocentric altitude is -(34' + semidiameter);
// - both bodies are topocentric (parallax applied at the observer's
//   height) and their semidiameters are the ones seen from the place, from
//   their distance: the Moon's radius 0.2725076 Earth radii, the Sun's
//   959.63" at 1 au (15.8' .. 16.3' over the year; a fixed 16' would move
//   sunrise at the poles by up to 4 minutes against the almanac);
// - the observer's height moves the observer, not the horizon (no dip);
// - transit is the upper culmination: the topocentric hour angle passes 0
//   (whatever the altitude then).
// All instants are UT astronomical Julian dates (InstantUT).
//
// Method: the interval is sampled every hour at most on a Chebyshev track of
// the body (SkyTrack.h); between samples a cubic through the values and
// rates of sin(altitude) finds every crossing, including a rise and set
// within the same hour near the poles, and each crossing is refined on the
// track to 0.1 s. (The cubic is good to about 3" of altitude: a graze that
// takes the limb less than that above the horizon, for a minute or so, may
// go unseen.)
#include "astronomy/Place.h"
#include "astronomy/Sky.h"
#include "astronomy/TimeScales.h"

#include <array>
#include <optional>

namespace lunavex::sky {

inline constexpr double kRefractionAtHorizonDeg = 34.0 / 60.0;
// Longest interval the event searches take.
inline constexpr double kLongestIntervalDays = 2.0;

enum class SkyEventKind { Rise, Transit, Set };

struct SkyEvent {
    double jdUT = 0;
    SkyEventKind kind = SkyEventKind::Rise;
};

// Events of an interval in time order (at most kMaxEvents: a body rises,
// sets and transits at most twice a day).
struct SkyEvents {
    static constexpr int kMaxEvents = 16;
    int count = 0;
    std::array<SkyEvent, kMaxEvents> events{};
    bool upAtStart = false;  // upper limb above the horizon at the start
};

// Every rise, transit and set of `body` in [start, end). Ok, InvalidPlace,
// OutOfRange (start or end outside the sky range) or InvalidInterval (end
// not after start, or longer than kLongestIntervalDays).
SkyStatus skyEvents(Body body, const Place& place, InstantUT start, InstantUT end, SkyEvents& out);

// Without rise and set in the interval: up all the time or down all the
// time (the polar day and night, the Moon circumpolar or never rising).
enum class Circumpolar { No, AlwaysUp, NeverUp };

// One body's day: the first rise, transit and set in the interval (none:
// "no moonrise this day"), and the polar case.
struct BodyDay {
    std::optional<double> riseUT, transitUT, setUT;
    double transitAltitudeDeg = 0;   // airless altitude at transit (when there is one)
    Circumpolar circumpolar = Circumpolar::No;
};

SkyStatus riseTransitSet(Body body, const Place& place, InstantUT start, InstantUT end, BodyDay& out);

// The sky of a place: the Moon's and the Sun's position at `at`, and their
// day over [dayStart, dayEnd) (the caller passes the local calendar day of
// `at` in its zone, as UT).
struct SkyState {
    Horizontal moon, sun;
    BodyDay moonDay, sunDay;
};

// Ok, InvalidPlace, OutOfRange or InvalidInterval. `at` need not lie in the
// day.
SkyStatus skyState(const Place& place, InstantUT at, InstantUT dayStart, InstantUT dayEnd, SkyState& out);

} // namespace lunavex::sky
