#pragma once
// Internals of the sky layer (astronomy/ only): the observer on the
// ellipsoid, the local frame, and the geocentric path of a body over an
// interval of UT interpolated by a Chebyshev series.
//
// A track samples the theories at a few Chebyshev nodes of its interval and
// then answers position and velocity anywhere inside for a few dozen
// flops. The interpolation error of a term of amplitude A and frequency w
// over a half span h with n nodes is about 2A (wh)^n / (2^n n!): for the
// Moon's orbital motion (385 000 km, 0.23 rad/day) 0.004 km with 5 nodes
// over a day.
#include "astronomy/EclipseGeometry.h"
#include "astronomy/Place.h"
#include "astronomy/RiseSet.h"
#include "astronomy/Sky.h"

#include <array>
#include <cmath>

namespace lunavex::sky::detail {

using eclipse::Vec3;

inline constexpr double kEarthFlattening = 1.0 / 298.257223563;
inline constexpr double kMoonRadiusKm = 0.2725076 * eclipse::kEarthRadiusKm;  // mean limb
// Earth's rotation in sidereal time, radians per UT day.
inline constexpr double kSiderealRateRadPerDay = 2.0 * 3.14159265358979323846 * 1.00273781191135448;

struct Observer {
    double sinLat = 0, cosLat = 1;  // geodetic latitude
    double lonRad = 0;
    double rhoCosKm = 0, rhoSinKm = 0;  // geocentric position: rho cos(phi'), rho sin(phi') times a
};

Observer observerOf(const Place& place);

// The local frame of an observer at local sidereal time theta (radians):
// unit vectors toward the zenith (geodetic normal), north and east, and the
// observer's geocentric position (km), all on the true equator of date.
struct LocalFrame {
    Vec3 up, north, east, position;
};
LocalFrame localFrame(const Observer& o, double localSiderealRad);

// Apparent geocentric vector (km) of a body, true equator of date, at jdTT,
// with the true obliquity given.
Vec3 geocentricVectorKm(Body body, double jdTT, double trueObliquityRad);

// Equation of the equinoxes (radians) and true obliquity at jdTT.
struct EquinoxTerms {
    double equationOfEquinoxesRad = 0;
    double trueObliquityRad = 0;
};
EquinoxTerms equinoxTerms(double jdTT);

class Track {
public:
    static constexpr int kMaxNodes = 8;

    // Samples `body` at `nodes` (2..kMaxNodes) Chebyshev nodes of
    // [startUT, endUT]. Nutation and obliquity are taken once, at the middle
    // (they change by less than 0.2" a day).
    //
    // The series runs over TT, where the theories are smooth: delta T steps
    // at each TT New Year (over a blend of a few minutes, TimeScales.h), and
    // a series over UT through samples on both sides of that step would be
    // off by up to the Moon's motion over the step (16" near -3200) all
    // across the interval. An interval without a New Year has one delta T
    // (UT + constant); one with it maps each UT instant through ToTT.
    void build(Body body, double startUT, double endUT, int nodes);
    // The same with the nutation terms given (taken once for several tracks).
    void build(Body body, double startUT, double endUT, int nodes, const EquinoxTerms& eq);

    // Nodes enough for an interval: for the Moon 4 up to 1.1 days (the
    // interpolation error of its vector stays under 0.5 km, 0.3"), 5 up to
    // two days (0.2 km); 3 for the Sun (under 5 km over a day: 0.007").
    static int nodesFor(Body body, double spanDays)
    {
        if (body == Body::Sun)
            return 3;
        return spanDays <= 1.1 ? 4 : 5;
    }

    // Position (km) and velocity (km per UT day) at jdUT; jdUT should lie
    // in the interval (outside, the series is extrapolated).
    void at(double jdUT, Vec3& pos, Vec3* vel) const;

    double startUT() const { return startUT_; }
    double endUT() const { return endUT_; }
    // Apparent sidereal time at jdUT, radians (not reduced).
    double apparentSiderealRad(double jdUT) const;

private:
    // TT of a UT instant of the interval, and dTT/dUT there.
    double ttOf(double jdUT, double* rate) const;

    double mid_ = 0, half_ = 1;          // of the series, TT
    double startUT_ = 0, endUT_ = 0;
    double offsetDays_ = 0;              // TT - UT when constant over the interval
    bool stepInside_ = false;            // a delta T New Year inside: ToTT for each instant
    int n_ = 0;
    double eqEqRad_ = 0;
    std::array<std::array<double, kMaxNodes>, 3> c_{};
};

// Topocentric state of a tracked body at jdUT: vector from the observer
// (km), its derivative (km/day), and the observer's frame.
struct TopoState {
    Vec3 s, sDot;
    LocalFrame frame;
    double thetaRad = 0;  // local apparent sidereal time
};
TopoState topoState(const Track& track, const Observer& o, double jdUT, bool withVelocity);

// Sine of the altitude of the centre and its rate (per day).
struct SinAltitude {
    double value = 0, rate = 0;
};
SinAltitude sinAltitude(const TopoState& st, const Observer& o);

// Root of f in [a, b] where f(a) and f(b) differ in sign (> 0 against
// <= 0), to toleranceDays: the Illinois variant of the false position.
template <typename F>
double rootBetween(F&& f, double a, double fa, double b, double fb, double toleranceDays)
{
    int side = 0;
    for (int i = 0; i < 60 && std::fabs(b - a) > toleranceDays; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa *= 0.5;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb *= 0.5;
            side = 1;
        }
    }
    return (a * fb - b * fa) / (fb - fa);
}

// Rise, transit and set of `body` in [startUT, endUT) on its track (the
// search of RiseSet.h).
void eventsOnTrack(Body body, const Track& track, const Observer& o, double startUT, double endUT, SkyEvents& out);

// Airless altitude of the centre (degrees) at jdUT, and whether the upper
// limb is above the horizon by the rise and set convention of RiseSet.h.
struct HorizonCheck {
    double airlessAltitudeDeg = 0;
    bool upperLimbUp = false;
};
HorizonCheck horizonCheck(Body body, const Track& track, const Observer& o, double jdUT);

} // namespace lunavex::sky::detail
