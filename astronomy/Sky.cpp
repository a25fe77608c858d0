// The Sun and the Moon from a place: sidereal time, topocentric positions,
// altitude and azimuth (see Sky.h), and the interpolated tracks of
// SkyTrack.h.
#include "astronomy/Sky.h"

#include "astronomy/LunarTheory.h"
#include "astronomy/SkyTrack.h"
#include "astronomy/SolarTheory.h"
#include "platform/base/Angles.h"

#include <algorithm>
#include <cmath>

namespace lunavex::sky {
namespace {

using angles::kPi;
using detail::Vec3;

constexpr double kJ2000 = 2451545.0;
constexpr double kArcsecRad = kPi / (180.0 * 3600.0);
constexpr double kDegRad = kPi / 180.0;

// std::fmod keeps the sign of rad, so a negative remainder is shifted up one turn; the result lies
// in [0, 2pi), e.g. -0.5 gives 2pi - 0.5.
double reduceTurn(double rad)
{
    const double r = std::fmod(rad, 2 * kPi);
    return r < 0 ? r + 2 * kPi : r;
}

bool inSkyRange(InstantUT t)
{
    // Both bounds are inclusive.
    return t.jd >= kFirstSkyJdUT && t.jd <= kLastSkyJdUT;  // false for NaN
}

// Greenwich mean sidereal time, radians, not reduced: the Earth rotation
// angle (IERS 2003) plus the accumulated precession in right ascension of
// the IAU 2006 expression. Its t, in centuries, is read from UT: the
// difference with TT (at most a day over -3200..6000) changes it by 0.12".
double gmstUnreducedRad(double jdUT)
{
    const double du = jdUT - kJ2000;
    // Each whole day adds exactly one turn to the rotation angle, so only the fraction of du
    // enters with coefficient 1; the integer part is dropped before the multiply by 2pi, which
    // keeps the large day count out of the product, and the 0.0027378... du term is the excess
    // rotation per day.
    const double frac = du - std::floor(du);
    const double era = 2 * kPi * (frac + 0.7790572732640 + 0.00273781191135448 * du);
    const double t = du / 36525.0;
    // Horner form of the precession polynomial in t, arcseconds.
    const double precArcsec =
        0.014506 + t * (4612.156534 + t * (1.3915817 + t * (-0.00000044 + t * (-0.000029956 + t * -0.0000000368))));
    return era + precArcsec * kArcsecRad;
}

} // namespace

double greenwichMeanSiderealTimeRad(InstantUT t)
{
    return reduceTurn(gmstUnreducedRad(t.jd));
}

double greenwichApparentSiderealTimeRad(InstantUT t)
{
    // The mean part is read at UT and the equation of the equinoxes at TT, the time the nutation
    // theory expects.
    return reduceTurn(gmstUnreducedRad(t.jd) + detail::equinoxTerms(ToTT(t).jd).equationOfEquinoxesRad);
}

double standardRefractionDeg(double airlessAltitudeDeg)
{
    const double h = airlessAltitudeDeg;
    // The negated test also sends NaN here; below -1 degree no refraction is added.
    if (!(h >= -1.0))
        return 0.0;
    // Saemundsson (Meeus 16.4), arcminutes, with his small correction that
    // makes it 0 at the zenith.
    const double arg = (h + 10.3 / (h + 5.11)) * kDegRad;
    // At h = 0: arg = 10.3/5.11 = 2.016 degrees, 1.02/tan(arg) = 28.98', plus 0.0019' gives about
    // 29.0', so 0.483 degrees returned; at h = 90 the two terms nearly cancel.
    const double rArcmin = 1.02 / std::tan(arg) + 0.0019279;
    // Rounding near the zenith can leave a tiny negative value, which the max turns into 0.
    return std::max(0.0, rArcmin) / 60.0;
}

Equatorial geocentricEquatorial(Body body, InstantUT t)
{
    const double jdTT = ToTT(t).jd;
    // The ecliptic position is turned onto the true equator with the true obliquity of the same
    // TT.
    const Vec3 v = detail::geocentricVectorKm(body, jdTT, detail::equinoxTerms(jdTT).trueObliquityRad);
    Equatorial e;
    e.distKm = eclipse::norm(v);
    e.raRad = reduceTurn(std::atan2(v.y, v.x));
    e.decRad = std::asin(v.z / e.distKm);
    return e;
}

namespace {

struct Direct {
    Vec3 s;  // from the observer, km
    detail::LocalFrame frame;
    double thetaRad = 0;
};

// Both entry points share this: the body's geocentric vector, the observer's frame at local
// apparent sidereal time, and the vector from observer to body.
Direct directTopocentric(Body body, const Place& place, InstantUT t)
{
    const double jdTT = ToTT(t).jd;
    const detail::EquinoxTerms eq = detail::equinoxTerms(jdTT);
    const Vec3 r = detail::geocentricVectorKm(body, jdTT, eq.trueObliquityRad);
    const detail::Observer o = detail::observerOf(place);
    Direct d;
    // theta is left unreduced; localFrame only takes its sine and cosine.
    d.thetaRad = gmstUnreducedRad(t.jd) + eq.equationOfEquinoxesRad + o.lonRad;
    d.frame = detail::localFrame(o, d.thetaRad);
    d.s = eclipse::sub(r, d.frame.position);
    return d;
}

} // namespace

SkyStatus topocentricEquatorial(Body body, const Place& place, InstantUT t, Equatorial& out)
{
    // Both checks come before any write, so out keeps its old contents on failure.
    if (!isValidPlace(place))
        return SkyStatus::InvalidPlace;
    if (!inSkyRange(t))
        return SkyStatus::OutOfRange;
    const Direct d = directTopocentric(body, place, t);
    out.distKm = eclipse::norm(d.s);
    out.raRad = reduceTurn(std::atan2(d.s.y, d.s.x));
    out.decRad = std::asin(d.s.z / out.distKm);
    return SkyStatus::Ok;
}

SkyStatus horizontal(Body body, const Place& place, InstantUT t, Horizontal& out)
{
    if (!isValidPlace(place))
        return SkyStatus::InvalidPlace;
    if (!inSkyRange(t))
        return SkyStatus::OutOfRange;
    const Direct d = directTopocentric(body, place, t);
    const double dist = eclipse::norm(d.s);
    // Only up is divided by the distance; north and east enter atan2, which needs only their
    // ratio.
    const double up = eclipse::dot(d.frame.up, d.s) / dist;
    const double north = eclipse::dot(d.frame.north, d.s);
    const double east = eclipse::dot(d.frame.east, d.s);
    out.distKm = dist;
    // The clamp keeps rounding just beyond plus or minus 1 out of asin.
    out.airlessAltitudeDeg = std::asin(std::clamp(up, -1.0, 1.0)) / kDegRad;
    out.apparentAltitudeDeg = out.airlessAltitudeDeg + standardRefractionDeg(out.airlessAltitudeDeg);
    double az = std::atan2(east, north) / kDegRad;
    if (az < 0)
        az += 360.0;
    // At the exact zenith or nadir the azimuth is undefined and is reported as 0.
    out.azimuthDeg = (north == 0 && east == 0) ? 0.0 : az;
    // Local apparent sidereal time minus topocentric right ascension, folded by remainder into
    // -pi..pi; e.g. theta 1.0 rad and RA 0.5 rad give +28.6 degrees, west of the meridian.
    double ha = std::remainder(d.thetaRad - std::atan2(d.s.y, d.s.x), 2 * kPi) / kDegRad;
    out.hourAngleDeg = ha;
    const double radiusKm = body == Body::Moon ? detail::kMoonRadiusKm : eclipse::kSunRadiusKm;
    out.semidiameterDeg = std::asin(radiusKm / dist) / kDegRad;
    return SkyStatus::Ok;
}

namespace detail {

Observer observerOf(const Place& place)
{
    const double lat = place.latDeg * kDegRad;
    Observer o;
    o.sinLat = std::sin(lat);
    o.cosLat = std::cos(lat);
    o.lonRad = place.lonDeg * kDegRad;
    const double ba = 1.0 - kEarthFlattening;
    // u is the reduced latitude on the ellipsoid, ba the ratio of polar to equatorial radius.
    const double u = std::atan2(ba * o.sinLat, o.cosLat);
    // Height in units of the equatorial radius, added along the geodetic normal.
    const double h = place.heightM / 1000.0 / eclipse::kEarthRadiusKm;
    o.rhoSinKm = (ba * std::sin(u) + h * o.sinLat) * eclipse::kEarthRadiusKm;
    o.rhoCosKm = (std::cos(u) + h * o.cosLat) * eclipse::kEarthRadiusKm;
    return o;
}

LocalFrame localFrame(const Observer& o, double theta)
{
    const double c = std::cos(theta), s = std::sin(theta);
    LocalFrame f;
    // up is the geodetic normal turned to sidereal angle theta; north and east complete a
    // right-handed local triad with it.
    f.up = {o.cosLat * c, o.cosLat * s, o.sinLat};
    f.north = {-o.sinLat * c, -o.sinLat * s, o.cosLat};
    f.east = {-s, c, 0.0};
    f.position = {o.rhoCosKm * c, o.rhoCosKm * s, o.rhoSinKm};
    return f;
}

Vec3 geocentricVectorKm(Body body, double jdTT, double trueObliquityRad)
{
    if (body == Body::Moon) {
        const theory::MoonPosition m = theory::moonApparent(jdTT);
        return eclipse::eclipticToEquatorial(eclipse::fromSpherical(m.lonRad, m.latRad, m.distKm), trueObliquityRad);
    }
    const theory::SunPosition s = theory::sunApparent(jdTT);
    return eclipse::eclipticToEquatorial(eclipse::fromSpherical(s.lonRad, s.latRad, s.distAU * eclipse::kAuKm),
                                         trueObliquityRad);
}

EquinoxTerms equinoxTerms(double jdTT)
{
    const theory::Nutation n = theory::nutation(jdTT);
    // dPsi cos(eps), using the true obliquity that is also returned.
    return {n.dPsiRad * std::cos(n.trueObliquityRad), n.trueObliquityRad};
}

void Track::build(Body body, double startUT, double endUT, int nodes)
{
    // Nutation is taken at the TT of the interval's midpoint.
    build(body, startUT, endUT, nodes, equinoxTerms(ToTT(InstantUT{0.5 * (startUT + endUT)}).jd));
}

void Track::build(Body body, double startUT, double endUT, int nodes, const EquinoxTerms& eq)
{
    // Nodes are clamped to 2..kMaxNodes; the end is kept at least 2e-6 day (about 0.17 s) past the
    // start so half_ is never zero in the division of at().
    n_ = std::clamp(nodes, 2, kMaxNodes);
    startUT_ = startUT;
    endUT_ = std::max(endUT, startUT + 2e-6);
    const double startTT = ToTT(InstantUT{startUT_}).jd;
    const double endTT = ToTT(InstantUT{endUT_}).jd;
    const double startOffset = startTT - startUT_;
    // Delta T is one value a year: the same offset at both ends means no
    // New Year (and no blend) inside an interval of two days at most.
    stepInside_ = (endTT - endUT_) != startOffset;
    offsetDays_ = startOffset;
    mid_ = 0.5 * (startTT + endTT);
    half_ = 0.5 * (endTT - startTT);
    eqEqRad_ = eq.equationOfEquinoxesRad;
    std::array<std::array<double, kMaxNodes>, 3> samples{};
    for (int k = 0; k < n_; ++k) {
        // Chebyshev nodes of the first kind, cos(pi(k+0.5)/n), mapped from [-1, 1] onto the TT
        // interval.
        const double jdTT = mid_ + half_ * std::cos(kPi * (k + 0.5) / n_);
        const Vec3 v = geocentricVectorKm(body, jdTT, eq.trueObliquityRad);
        samples[0][k] = v.x;
        samples[1][k] = v.y;
        samples[2][k] = v.z;
    }
    for (int q = 0; q < 3; ++q) {
        for (int j = 0; j < n_; ++j) {
            double sum = 0;
            for (int k = 0; k < n_; ++k)
                sum += samples[q][k] * std::cos(kPi * j * (k + 0.5) / n_);
            // Discrete Chebyshev transform; with c_0 halved, the sum of c_j T_j reproduces each
            // sample exactly at its node.
            c_[q][j] = sum * 2.0 / n_;
        }
        c_[q][0] *= 0.5;
        // Coefficients past n_ are zeroed so no stale value from an earlier build survives.
        for (int j = n_; j < kMaxNodes; ++j)
            c_[q][j] = 0;
    }
}

double Track::ttOf(double jdUT, double* rate) const
{
    if (!stepInside_) {
        if (rate)
            *rate = 1.0;
        // No New Year inside: TT is UT plus one constant and dTT/dUT is 1.
        return jdUT + offsetDays_;
    }
    const double jdTT = ToTT(InstantUT{jdUT}).jd;
    if (rate) {
        // The blend is minutes long and linear: a step of a second either
        // side gives its slope (or 1 outside it, or a mean across its edge).
        constexpr double h = 1.0 / 86400.0;
        *rate = (ToTT(InstantUT{jdUT + h}).jd - ToTT(InstantUT{jdUT - h}).jd) / (2 * h);
    }
    return jdTT;
}

void Track::at(double jdUT, Vec3& pos, Vec3* vel) const
{
    double rate = 1.0;
    // x runs over [-1, 1] inside the interval; the rate is computed only when a velocity is asked
    // for.
    const double x = (ttOf(jdUT, vel ? &rate : nullptr) - mid_) / half_;
    // T_j(x) and T_j'(x) = j U_{j-1}(x) by their recurrences.
    double t[kMaxNodes], dt[kMaxNodes];
    t[0] = 1;
    t[1] = x;
    double uPrev = 1, u = 2 * x;  // U_0, U_1
    dt[0] = 0;
    dt[1] = 1;
    for (int j = 2; j < n_; ++j) {
        t[j] = 2 * x * t[j - 1] - t[j - 2];
        // u holds U_{j-1} here; e.g. j = 2 gives 2 U_1 = 4x, the derivative of T_2 = 2x^2 - 1.
        dt[j] = j * u;
        const double uNext = 2 * x * u - uPrev;
        uPrev = u;
        u = uNext;
    }
    double p[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    for (int q = 0; q < 3; ++q)
        for (int j = 0; j < n_; ++j) {
            p[q] += c_[q][j] * t[j];
            d[q] += c_[q][j] * dt[j];
        }
    pos = {p[0], p[1], p[2]};
    if (vel) {
        // Chain rule: dx/dUT is dTT/dUT divided by half_.
        const double perUT = rate / half_;
        *vel = {d[0] * perUT, d[1] * perUT, d[2] * perUT};
    }
}

double Track::apparentSiderealRad(double jdUT) const
{
    // The equation of the equinoxes is the one value fixed at build, not re-evaluated at jdUT.
    return gmstUnreducedRad(jdUT) + eqEqRad_;
}

TopoState topoState(const Track& track, const Observer& o, double jdUT, bool withVelocity)
{
    TopoState st;
    st.thetaRad = track.apparentSiderealRad(jdUT) + o.lonRad;
    st.frame = localFrame(o, st.thetaRad);
    Vec3 r, v;
    track.at(jdUT, r, withVelocity ? &v : nullptr);
    st.s = eclipse::sub(r, st.frame.position);
    if (withVelocity)
        st.sDot = eclipse::sub(v, eclipse::scale(st.frame.east, kSiderealRateRadPerDay * o.rhoCosKm));
    return st;
}

SinAltitude sinAltitude(const TopoState& st, const Observer& o)
{
    const double r2 = eclipse::dot(st.s, st.s);
    const double r = std::sqrt(r2);
    const double us = eclipse::dot(st.frame.up, st.s);
    SinAltitude a;
    a.value = us / r;
    // The zenith direction turns as omega cosLat times east, so this is d(up)/dt dotted with s.
    const double upDotS = kSiderealRateRadPerDay * o.cosLat * eclipse::dot(st.frame.east, st.s);
    // Quotient rule for (up.s)/|s|: (up'.s + up.s')/r minus (up.s)(s.s')/r^3.
    a.rate = (upDotS + eclipse::dot(st.frame.up, st.sDot)) / r - us * eclipse::dot(st.s, st.sDot) / (r2 * r);
    return a;
}

} // namespace detail
} // namespace lunavex::sky
