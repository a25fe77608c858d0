// Rise, transit and set on a Chebyshev track (see RiseSet.h).
#include "astronomy/RiseSet.h"

#include "astronomy/SkyTrack.h"

#include <algorithm>
#include <cmath>

namespace lunavex::sky {
namespace {

using detail::Observer;
using detail::TopoState;
using detail::Track;
using detail::eventsOnTrack;

constexpr double kDegRad = 3.14159265358979323846 / 180.0;
// Longest spacing of the samples. eventsOnTrack shrinks it so that equal steps divide the
// interval.
constexpr double kSampleStepDays = 1.0 / 24.0;
// 1e-6 day is 0.0864 s. crossing stops when its step or its bracket becomes narrower than this.
constexpr double kRootToleranceDays = 1.0e-6;   // 0.09 s

// Both bounds are inclusive. A NaN fails both comparisons and counts as out of range.
bool inSkyRange(double jdUT)
{
    return jdUT >= kFirstSkyJdUT && jdUT <= kLastSkyJdUT;
}

// Checks run in the order place, range, interval, so a bad place is reported even when the
// instants are also bad. An end equal to start is InvalidInterval, while a span of exactly
// kLongestIntervalDays is accepted.
SkyStatus checkInterval(const Place& place, InstantUT start, InstantUT end)
{
    if (!isValidPlace(place))
        return SkyStatus::InvalidPlace;
    if (!inSkyRange(start.jd) || !inSkyRange(end.jd))
        return SkyStatus::OutOfRange;
    if (!(end.jd > start.jd) || end.jd - start.jd > kLongestIntervalDays)
        return SkyStatus::InvalidInterval;
    return SkyStatus::Ok;
}

// The quantities searched at one instant: g = sin(altitude) - sin(h0) (> 0:
// upper limb above the horizon) with its rate, and the east component of
// the direction (> 0 before the upper transit, < 0 after it).
struct Sample {
    double t = 0;
    double g = 0, gRate = 0;
    double east = 0;
};

// Holds references to the track and the observer, which must outlive it. Every query evaluates the
// track afresh through sample().
class Searcher {
public:
    Searcher(Body body, const Track& track, const Observer& o) : body_(body), track_(track), o_(o) {}

    Sample sample(double t) const
    {
        const TopoState st = detail::topoState(track_, o_, t, true);
        const detail::SinAltitude a = detail::sinAltitude(st, o_);
        const double dist = eclipse::norm(st.s);
        // h0 = -(34' + semidiameter). With a 16' semidiameter, h0 = -50' and sin(h0) is about
        // -0.01454, so g > 0 once the centre's airless altitude is above -50'.
        const double semidiameterRad = body_ == Body::Moon ? std::asin(detail::kMoonRadiusKm / dist)
                                                           : std::asin(eclipse::kSunRadiusKm / dist);
        const double h0 = -(kRefractionAtHorizonDeg * kDegRad + semidiameterRad);
        Sample s;
        s.t = t;
        s.g = a.value - std::sin(h0);
        s.gRate = a.rate;
        // Dividing by the distance makes east a component of the unit direction, so its sign alone
        // marks the side of the meridian.
        s.east = eclipse::dot(st.frame.east, st.s) / dist;
        return s;
    }

    double g(double t) const { return sample(t).g; }
    double east(double t) const { return sample(t).east; }

    // Crossing of g in [a, b] (g(a), g(b) of opposite signs): Newton steps
    // on the rate of sin(altitude), kept inside the shrinking bracket.
    double crossing(double a, double ga, double b, double gb) const
    {
        // Starts at the false-position point: for a = 0, ga = -1, b = 1, gb = 1, it is 0.5.
        double t = (a * gb - b * ga) / (gb - ga);
        for (int i = 0; i < 12; ++i) {
            const Sample smp = sample(t);
            // The sample replaces whichever end has the same sign, so the crossing stays
            // bracketed.
            if ((smp.g > 0) == (gb > 0)) {
                b = t;
                gb = smp.g;
            } else {
                a = t;
                ga = smp.g;
            }
            // A zero rate, or a Newton step that leaves the bracket, falls back to bisection.
            double next = smp.gRate != 0 ? t - smp.g / smp.gRate : 0.5 * (a + b);
            if (!(next > a && next < b))
                next = 0.5 * (a + b);
            if (std::fabs(next - t) < kRootToleranceDays || b - a < kRootToleranceDays)
                return next;
            t = next;
        }
        // Reached after 12 samples when neither stopping test has been met.
        return t;
    }

    template <typename F>
    double root(F&& f, double a, double fa, double b, double fb) const
    {
        return detail::rootBetween(f, a, fa, b, fb, kRootToleranceDays);
    }

private:
    Body body_;
    const Track& track_;
    const Observer& o_;
};

// Events beyond kMaxEvents are dropped without notice.
void push(SkyEvents& out, double t, SkyEventKind kind)
{
    if (out.count < SkyEvents::kMaxEvents)
        out.events[out.count++] = {t, kind};
}

// Crossings of g between two samples: the cubic through the values and
// rates splits the step where it turns; each part that changes sign holds
// one crossing.
void crossingsBetween(const Searcher& s, const Sample& p, const Sample& q, SkyEvents& out)
{
    // Hermite cubic in u = (t - p.t) / h: g(u) = p.g + b u + c u^2 + d u^3. It matches p.g and
    // p.gRate at u = 0 and q.g and q.gRate at u = 1, with the rates scaled by h.
    const double h = q.t - p.t;
    const double m0 = p.gRate * h, m1 = q.gRate * h;
    const double b = m0;
    const double c = 3 * (q.g - p.g) - 2 * m0 - m1;
    const double d = 2 * (p.g - q.g) + m0 + m1;
    // Turning points: b + 2c u + 3d u^2 = 0, 0 < u < 1.
    double turns[2];
    int nTurns = 0;
    // A near-zero d makes the derivative linear, which the branch below handles. A non-positive
    // discriminant leaves the cubic monotonic over the step, so the step is not split.
    if (std::fabs(d) > 1e-300) {
        const double disc = c * c - 3 * d * b;
        if (disc > 0) {
            const double r = std::sqrt(disc);
            const double u1 = (-c - r) / (3 * d), u2 = (-c + r) / (3 * d);
            // Sorted so that the sub-steps are walked in time order.
            for (double u : {std::min(u1, u2), std::max(u1, u2)})
                if (u > 0 && u < 1)
                    turns[nTurns++] = u;
        }
    } else if (std::fabs(c) > 1e-300) {
        const double u = -b / (2 * c);
        if (u > 0 && u < 1)
            turns[nTurns++] = u;
    }
    double ta = p.t, ga = p.g;
    for (int i = 0; i <= nTurns; ++i) {
        const double tb = (i < nTurns) ? p.t + turns[i] * h : q.t;
        // At a turning point, g is sampled on the track rather than taken from the cubic, so each
        // sign change is tested against the track's altitude.
        const double gb = (i < nTurns) ? s.g(tb) : q.g;
        if ((ga > 0) != (gb > 0)) {
            const double t = s.crossing(ta, ga, tb, gb);
            // The kind comes from the sign after the crossing: g going from -0.01 to 0.02 is a
            // Rise.
            push(out, t, gb > 0 ? SkyEventKind::Rise : SkyEventKind::Set);
        }
        ta = tb;
        ga = gb;
    }
}

} // namespace

namespace detail {

void eventsOnTrack(Body body, const Track& track, const Observer& o, double start, double end, SkyEvents& out)
{
    const Searcher s(body, track, o);
    out.count = 0;
    // The 1e-9 keeps a span of exactly one day at 24 steps when the division rounds just above 24.
    // Any span gets at least one step.
    const int steps = std::max(1, static_cast<int>(std::ceil((end - start) / kSampleStepDays - 1e-9)));
    const double step = (end - start) / steps;
    Sample prev = s.sample(start);
    out.upAtStart = prev.g > 0;
    for (int i = 1; i <= steps; ++i) {
        // The last sample is taken at end itself, since start + steps * step could differ from it
        // by rounding.
        const Sample cur = s.sample(i == steps ? end : start + i * step);
        crossingsBetween(s, prev, cur, out);
        // Only east going from positive to non-positive counts, which is the upper culmination.
        // The lower culmination goes the other way and is not reported.
        if (prev.east > 0 && cur.east <= 0) {
            const double t = s.root([&](double x) { return s.east(x); }, prev.t, prev.east, cur.t, cur.east);
            push(out, t, SkyEventKind::Transit);
        }
        prev = cur;
    }
    // An event at the very end belongs to the next interval.
    out.count = static_cast<int>(std::remove_if(out.events.begin(), out.events.begin() + out.count,
                                                [end](const SkyEvent& e) { return !(e.jdUT < end); }) -
                                 out.events.begin());
    // Within one step, crossings are pushed before the transit, so the list can be out of order
    // until this sort.
    std::stable_sort(out.events.begin(), out.events.begin() + out.count,
                     [](const SkyEvent& a, const SkyEvent& b) { return a.jdUT < b.jdUT; });
}

// upperLimbUp uses the rise/set criterion (refraction plus semidiameter), while airlessAltitudeDeg
// is the centre's airless altitude. The clamp keeps asin defined when rounding pushes the ratio
// past 1.
HorizonCheck horizonCheck(Body body, const Track& track, const Observer& o, double jdUT)
{
    const Sample smp = Searcher(body, track, o).sample(jdUT);
    const TopoState st = detail::topoState(track, o, jdUT, false);
    HorizonCheck h;
    h.airlessAltitudeDeg =
        std::asin(std::clamp(eclipse::dot(st.frame.up, st.s) / eclipse::norm(st.s), -1.0, 1.0)) / kDegRad;
    h.upperLimbUp = smp.g > 0;
    return h;
}

} // namespace detail

namespace {

BodyDay dayOf(const Track& track, const Observer& o, const SkyEvents& ev)
{
    BodyDay day;
    for (int i = 0; i < ev.count; ++i) {
        const SkyEvent& e = ev.events[i];
        // Events arrive sorted, so each kind keeps its earliest instance. Later rises, sets and
        // transits in the interval are ignored.
        if (e.kind == SkyEventKind::Rise && !day.riseUT)
            day.riseUT = e.jdUT;
        else if (e.kind == SkyEventKind::Set && !day.setUT)
            day.setUT = e.jdUT;
        else if (e.kind == SkyEventKind::Transit && !day.transitUT) {
            day.transitUT = e.jdUT;
            const TopoState st = detail::topoState(track, o, e.jdUT, false);
            day.transitAltitudeDeg = std::asin(eclipse::dot(st.frame.up, st.s) / eclipse::norm(st.s)) / kDegRad;
        }
    }
    // The polar case is decided only by whether the limb was up at the start. A transit alone does
    // not count as a rise or a set.
    if (!day.riseUT && !day.setUT)
        day.circumpolar = ev.upAtStart ? Circumpolar::AlwaysUp : Circumpolar::NeverUp;
    return day;
}

} // namespace

SkyStatus skyEvents(Body body, const Place& place, InstantUT start, InstantUT end, SkyEvents& out)
{
    const SkyStatus st = checkInterval(place, start, end);
    if (st != SkyStatus::Ok)
        return st;
    Track track;
    // The track spans exactly the requested interval, with a node count that Track::nodesFor picks
    // for the body and the span.
    track.build(body, start.jd, end.jd, Track::nodesFor(body, end.jd - start.jd));
    eventsOnTrack(body, track, detail::observerOf(place), start.jd, end.jd, out);
    return SkyStatus::Ok;
}

SkyStatus riseTransitSet(Body body, const Place& place, InstantUT start, InstantUT end, BodyDay& out)
{
    const SkyStatus st = checkInterval(place, start, end);
    if (st != SkyStatus::Ok)
        return st;
    Track track;
    track.build(body, start.jd, end.jd, Track::nodesFor(body, end.jd - start.jd));
    const Observer o = detail::observerOf(place);
    SkyEvents ev;
    eventsOnTrack(body, track, o, start.jd, end.jd, ev);
    out = dayOf(track, o, ev);
    return SkyStatus::Ok;
}

SkyStatus skyState(const Place& place, InstantUT at, InstantUT dayStart, InstantUT dayEnd, SkyState& out)
{
    // The day is validated as for the other searches. at is checked only against the sky range,
    // because it may lie outside the day.
    SkyStatus st = checkInterval(place, dayStart, dayEnd);
    if (st != SkyStatus::Ok)
        return st;
    if (!inSkyRange(at.jd))
        return SkyStatus::OutOfRange;
    const Observer o = detail::observerOf(place);
    // Equinox terms at the day's midpoint, converted to TT, are computed once and shared by both
    // tracks.
    const detail::EquinoxTerms eq = detail::equinoxTerms(ToTT(InstantUT{0.5 * (dayStart.jd + dayEnd.jd)}).jd);
    for (Body body : {Body::Moon, Body::Sun}) {
        Track track;
        track.build(body, dayStart.jd, dayEnd.jd, Track::nodesFor(body, dayEnd.jd - dayStart.jd), eq);
        SkyEvents ev;
        eventsOnTrack(body, track, o, dayStart.jd, dayEnd.jd, ev);
        const BodyDay day = dayOf(track, o, ev);
        Horizontal pos;
        // Inside the day, ends included, the position comes from the day's track; otherwise
        // horizontal() computes it. An error from horizontal() returns at once, possibly after
        // out.moon and out.moonDay have already been written.
        if (at.jd >= dayStart.jd && at.jd <= dayEnd.jd) {
            const TopoState ts = detail::topoState(track, o, at.jd, false);
            const double dist = eclipse::norm(ts.s);
            pos.distKm = dist;
            pos.airlessAltitudeDeg =
                std::asin(std::clamp(eclipse::dot(ts.frame.up, ts.s) / dist, -1.0, 1.0)) / kDegRad;
            pos.apparentAltitudeDeg = pos.airlessAltitudeDeg + standardRefractionDeg(pos.airlessAltitudeDeg);
            const double north = eclipse::dot(ts.frame.north, ts.s), east = eclipse::dot(ts.frame.east, ts.s);
            // Azimuth is measured from north through east: east = 1 with north = 0 gives 90.
            // Negative results are shifted into 0..360.
            double az = std::atan2(east, north) / kDegRad;
            pos.azimuthDeg = az < 0 ? az + 360.0 : az;
            // std::remainder wraps thetaRad minus atan2(s.y, s.x) into -pi..pi, so a difference of
            // 350 degrees comes out as -10.
            pos.hourAngleDeg =
                std::remainder(ts.thetaRad - std::atan2(ts.s.y, ts.s.x), 2 * 3.14159265358979323846) / kDegRad;
            const double radiusKm = body == Body::Moon ? detail::kMoonRadiusKm : eclipse::kSunRadiusKm;
            pos.semidiameterDeg = std::asin(radiusKm / dist) / kDegRad;
        } else {
            st = horizontal(body, place, at, pos);
            if (st != SkyStatus::Ok)
                return st;
        }
        (body == Body::Moon ? out.moon : out.sun) = pos;
        (body == Body::Moon ? out.moonDay : out.sunDay) = day;
    }
    return SkyStatus::Ok;
}

} // namespace lunavex::sky
