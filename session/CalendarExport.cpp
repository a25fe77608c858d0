// The export of phases, eclipses and month starts to iCalendar text: see
// CalendarExport.h.
#include "session/CalendarExport.h"

#include "astro/EclipseReport.h"
#include "astro/MoonGateway.h"
#include "astronomy/LocalEclipse.h"
#include "calendars/CalendarTable.h"
#include "calendars/DatePr2.h"
#include "platform/base/FloorDiv.h"
#include "session/DateEntry.h"
#include "session/SessionState.h"
#include "session/TimeScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace lunavex {

namespace {

constexpr const char* kProdId = "-//Quorin Systems//Lunavex//EN";
// The civil day numbered 1721426 begins at AJD 1721425.5, so day number = floor(AJD + 0.5);
// CivilOfAjdUT relies on the same half-day shift.
constexpr double kYearOneAjd = 1721425.5;   // 0001-01-01 00:00 UT (proleptic Gregorian)
constexpr int32_t kYearOneDay = 1721426;    // its civil day number
constexpr const char* kUidDomain = "@lunavex.quorin";

const char* PhaseName(int phase)
{
    static constexpr const char* kNames[] = {"New moon", "First quarter", "Full moon", "Last quarter"};
    // Masking with 3 keeps any index inside the four names; indexes 0..3 match the phase numbers
    // that phases() loops over.
    return kNames[phase & 3];
}

std::string LowerTag(std::string_view tag)
{
    // Only ASCII A-Z are lowered; every other byte, including UTF-8 sequences, is copied
    // unchanged.
    std::string out(tag);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// "hh:mm:ss" of an instant in the export's time scale, with its note.
std::string ClockText(const ExportRequest& r, double ajdUT)
{
    // The fraction of the civil JD is the time since local midnight in the chosen scale, because
    // the civil day number is its floor.
    const double cjd = AjdToCjdWith(ajdUT, r.greenwich, r.zoneMinutes);
    auto seconds = static_cast<int64_t>(std::llround((cjd - std::floor(cjd)) * 86400.0));
    // Rounding can reach the next midnight (fraction 0.999999 gives 86399.9, rounded to 86400);
    // with no date printed it is held at 23:59:59 rather than written as 24:00:00.
    if (seconds >= 86400)
        seconds = 86399;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    std::string text = buffer;
    if (r.greenwich || r.zoneMinutes == 0)
        return text + " UT";
    // The sign is printed separately from the absolute minutes, e.g. zoneMinutes -330 gives "
    // (GMT-05:30)".
    const int minutes = std::abs(r.zoneMinutes);
    std::snprintf(buffer, sizeof buffer, " (GMT%c%02d:%02d)", r.zoneMinutes < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return text + buffer;
}

std::string Decimals(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string PlaceKey(const sky::Place& p)
{
    // Used in UIDs: places that agree to four decimals share a key, so re-exporting for the same
    // place gives the same UIDs.
    return Decimals(p.latDeg, 4) + "_" + Decimals(p.lonDeg, 4);
}

std::string PlaceText(const sky::Place& p)
{
    return "latitude " + Decimals(p.latDeg, 4) + ", longitude " + Decimals(p.lonDeg, 4) + ", height " +
           Decimals(p.heightM, 0) + " m";
}

// Runs the chosen parts in order against one CalendarWriter. Each part returns false right after
// fail() has set result_, and run() then returns without finishing the writer, so text stays empty
// unless status is Ok.
class Exporter {
public:
    Exporter(const ExportRequest& request, const ExportProgress& progress)
        : r_(request), progress_(progress), writer_(kProdId, request.stamp)
    {
    }

    ExportResult run();

private:
    bool add(const ics::Event& event)
    {
        // Any writer refusal becomes NotWritable, which in practice means a date outside the
        // four-digit years.
        if (writer_.add(event) != ics::WriteStatus::Ok) {
            fail(ExportStatus::NotWritable, "the event \"" + event.summary +
                                                "\" has a date iCalendar cannot write (years 0001 to 9999)");
            return false;
        }
        return true;
    }
    void fail(ExportStatus status, std::string message)
    {
        // Overwrites any earlier status; every caller returns false right after, so the first
        // failure is the one reported.
        result_.status = status;
        result_.message = std::move(message);
    }
    // Reports the share done; false (and Cancelled) when asked to stop.
    bool step(double fraction)
    {
        // The callback is consulted only on every 64th call, counted across all parts, so
        // cancellation is noticed only on those calls. Overall share example: parts_ 3, part_ 1,
        // fraction 0.5 gives (1 + 0.5) / 3 = 0.5.
        if (!progress_ || ++calls_ % 64 != 0)
            return true;
        const double share = (part_ + std::clamp(fraction, 0.0, 1.0)) / parts_;
        if (progress_(share))
            return true;
        fail(ExportStatus::Cancelled, "the export was cancelled");
        return false;
    }
    bool phases();
    bool globalEclipses();
    bool localEclipses();
    bool monthStarts(int16_t calendar);

    ics::Event timed(std::string uid, double startUT, std::optional<double> endUT, std::string summary,
                     std::string description) const
    {
        // Times are written in UTC; with no end the event is an instant, as phases are.
        ics::Event e;
        e.uid = std::move(uid);
        e.start = CivilOfAjdUT(startUT);
        if (endUT)
            e.end = CivilOfAjdUT(*endUT);
        e.summary = std::move(summary);
        e.description = std::move(description);
        return e;
    }

    // Held by reference: the request and callback must outlive the Exporter, as clipped and
    // progress do in ExportCalendar.
    const ExportRequest& r_;
    const ExportProgress& progress_;
    ics::CalendarWriter writer_;
    ExportResult result_;
    int64_t calls_ = 0;
    // part_ counts the parts already finished and parts_ the total set in run(); step() combines
    // them into one overall share.
    double part_ = 0, parts_ = 1;
};

double Share(double t, double from, double to)
{
    // An empty span (first == last) counts as complete, which also keeps the division from being
    // by zero.
    return to > from ? (t - from) / (to - from) : 1.0;
}

bool Exporter::phases()
{
    // The lunations holding the two range ends can have phases outside the range, so each instant
    // is checked against the range below.
    const int32_t first = LunationOf(InstantUT{r_.fromAjdUT}), last = LunationOf(InstantUT{r_.toAjdUT});
    for (int32_t n = first; n <= last; ++n) {
        for (int phase = 0; phase < 4; ++phase) {
            const double ut = PhaseInstantUT(n, static_cast<int16_t>(phase)).jd;
            if (ut < r_.fromAjdUT || ut > r_.toAjdUT)
                continue;
            const std::string name = PhaseName(phase);
            // The UID is built only from lunation and phase, e.g. "phase-333-2" plus the domain,
            // so the same full moon keeps its UID on every export.
            if (!add(timed("phase-" + std::to_string(n) + "-" + std::to_string(phase) + kUidDomain, ut,
                           std::nullopt, name, name + ", lunation " + std::to_string(n))))
                return false;
            ++result_.counts.phases;
        }
        if (!step(Share(n, first, last)))
            return false;
    }
    return true;
}

bool Exporter::globalEclipses()
{
    const AjdToCjdFn toCjd = FixedTimeScale(r_.greenwich, r_.zoneMinutes);
    // Greatest eclipse and syzygy lie within hours of each other.
    const int32_t first = LunationOf(InstantUT{r_.fromAjdUT}) - 1, last = LunationOf(InstantUT{r_.toAjdUT}) + 1;
    for (int32_t n = first; n <= last; ++n) {
        for (const int16_t phase : {kPhaseNewMoon, kPhaseFullMoon}) {
            EclipseInfo info{};
            // A result of 0 or less is skipped, leaving info unused for that syzygy.
            if (SyzygyEclipse(n, phase, info) <= 0)
                continue;
            // The search lands on the greatest eclipse: the range holds it.
            const double greatestUT = UtOf(InstantTT{info.maxEclipseTT}).jd;
            if (greatestUT < r_.fromAjdUT || greatestUT > r_.toAjdUT)
                continue;
            // Relies on the eclipse type values placing every lunar kind at or after
            // kLunarPenumbral.
            const bool lunar = info.type >= kLunarPenumbral;
            EclipseReportLines lines;
            std::string caption;
            // The report text becomes the description; the clock of greatest eclipse is appended
            // in the export's time scale.
            std::string description = BuildEclipseReport(info, greatestUT, toCjd, lines, caption);
            description += " Greatest eclipse " + ClockText(r_, greatestUT) + ".";
            // A lunation holds one new and one full moon, so the solar/lunar prefix plus the
            // lunation number keeps UIDs distinct.
            const std::string uid =
                std::string(lunar ? "lunar" : "solar") + "-eclipse-" + std::to_string(n) + kUidDomain;
            const auto kind = static_cast<int16_t>(info.type);
            // From first to last contact on the whole Earth (lunar: P1..P4;
            // solar: the penumbra's first and last touch of the Earth).
            InstantUT p1{0}, p4{0};
            if (!EclipseContactsUT(info, p1, p4)) {
                // Missing contacts stop the whole export rather than writing an event without a
                // span.
                fail(ExportStatus::OutOfRange,
                     "the contacts of the eclipse of lunation " + std::to_string(n) + " were not found");
                return false;
            }
            // The range is clipped to year one, so the greatest eclipse is writable, but P1 can
            // still fall before 0001-01-01.
            if (p1.jd < kYearOneAjd)
                continue;   // begins before the first instant iCalendar can write
            if (!add(timed(uid, p1.jd, p4.jd, EclipseKindName(kind), description)))
                return false;
            ++result_.counts.eclipses;
        }
        if (!step(Share(n, first, last)))
            return false;
    }
    return true;
}

bool Exporter::localEclipses()
{
    // Only called when the request holds a place.
    const sky::Place& place = *r_.place;
    struct Found {
        double greatestUT;
        ics::Event event;
    };
    std::vector<Found> found;
    // Solar eclipses are searched first, then lunar ones; both lists are gathered in found and
    // merged by time after the loop.
    for (const auto family : {sky::EclipseFamily::Solar, sky::EclipseFamily::Lunar}) {
        const bool solar = family == sky::EclipseFamily::Solar;
        // The search starts a hair (1e-9 day, under a millisecond) before the range start, but
        // never before sky::kFirstSkyJdUT.
        double from = std::max(r_.fromAjdUT - 1e-9, sky::kFirstSkyJdUT);
        for (;;) {
            sky::VisibleEclipse v;
            // Each eclipse found becomes the next search start, so the loop walks forward one
            // visible eclipse at a time until NotFound or one past the range end.
            const sky::SkyStatus status = sky::findVisibleEclipse(place, family, InstantUT{from}, true, 0, v);
            if (status == sky::SkyStatus::NotFound)
                break;
            if (status != sky::SkyStatus::Ok) {
                // InvalidPlace maps to PlaceRefused; any other failure status maps to OutOfRange.
                fail(status == sky::SkyStatus::InvalidPlace ? ExportStatus::PlaceRefused : ExportStatus::OutOfRange,
                     status == sky::SkyStatus::InvalidPlace ? "the place is no place on the Earth"
                                                            : "the range is beyond what the sky from a place covers");
                return false;
            }
            if (v.greatestUT > r_.toAjdUT)
                break;
            from = v.greatestUT;
            // Solar eclipses fill the first half of this part and lunar ones the second, e.g. a
            // lunar eclipse halfway through the range reports 0.25 + 0.5 = 0.75.
            if (!step(Share(v.greatestUT, r_.fromAjdUT, r_.toAjdUT) * 0.5 + (solar ? 0.0 : 0.5)))
                return false;
            // Catches eclipses found between the nudged start and fromAjdUT.
            if (v.greatestUT < r_.fromAjdUT || v.greatestUT > r_.toAjdUT)
                continue;
            const std::string name = EclipseKindName(static_cast<int16_t>(v.globalType));
            // The place key in the UID keeps the same eclipse seen from two places as two events.
            const std::string uid = std::string(solar ? "solar" : "lunar") + "-eclipse-" +
                                    std::to_string(v.lunation) + "-at-" + PlaceKey(place) + kUidDomain;
            std::string text = name + ", lunation " + std::to_string(v.lunation) + ", seen from " + PlaceText(place) +
                               ": ";
            if (solar) {
                const sky::LocalSolarEclipse& s = v.solar;
                text += std::string(sky::LocalSolarKindName(s.kind)) + ", magnitude " + Decimals(s.magnitude, 3) + ", obscuration " +
                        Decimals(s.obscuration, 3) + "; first contact " + ClockText(r_, s.c1.jdUT);
                // Second and third contacts appear only when they occur at the place; first and
                // last contacts are always written.
                if (s.c2.occurs)
                    text += ", second contact " + ClockText(r_, s.c2.jdUT);
                text += ", maximum " + ClockText(r_, s.maximum.jdUT) + " (Sun at " +
                        Decimals(s.maximum.sunAltitudeDeg, 1) + " degrees)";
                if (s.c3.occurs)
                    text += ", third contact " + ClockText(r_, s.c3.jdUT);
                text += ", last contact " + ClockText(r_, s.c4.jdUT) + ".";
                if (s.underWayAtSunrise)
                    text += " Under way at sunrise.";
                if (s.underWayAtSunset)
                    text += " Under way at sunset.";
                // The event spans c1 to c4 at the place; the summary pairs the global kind with
                // the local kind.
                found.push_back({v.greatestUT, timed(uid, s.c1.jdUT, s.c4.jdUT, name + " (" + sky::LocalSolarKindName(s.kind) +
                                                     " from the place)", text)});
            } else {
                const sky::LocalLunarEclipse& l = v.lunar;
                // Listed in time order; only the contacts that occur are written, comma-joined,
                // with firstContact keeping the leading comma off.
                const std::pair<const char*, const sky::LunarContact*> contacts[] = {
                    {"P1", &l.p1}, {"U1", &l.u1}, {"U2", &l.u2}, {"greatest", &l.greatest},
                    {"U3", &l.u3}, {"U4", &l.u4}, {"P4", &l.p4}};
                bool firstContact = true;
                for (const auto& [label, c] : contacts) {
                    if (!c->occurs)
                        continue;
                    text += std::string(firstContact ? "" : ", ") + label + " " + ClockText(r_, c->jdUT) +
                            (c->aboveHorizon ? " (Moon up)" : " (Moon down)");
                    firstContact = false;
                }
                text += ".";
                if (l.underWayAtMoonrise)
                    text += " Under way at moonrise.";
                if (l.underWayAtMoonset)
                    text += " Under way at moonset.";
                found.push_back({v.greatestUT, timed(uid, l.p1.jdUT, l.p4.jdUT, name, text)});
            }
        }
    }
    // A stable sort by greatest eclipse merges the two families; on equal instants the solar
    // event, gathered first, stays first.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.greatestUT < b.greatestUT; });
    for (const Found& f : found) {
        // The lunar and solar event starts can precede year one even when the greatest eclipse
        // does not.
        if (f.event.start.year < 1)
            continue;   // begins before the first instant iCalendar can write
        if (!add(f.event))
            return false;
        ++result_.counts.eclipses;
    }
    return true;
}

bool Exporter::monthStarts(int16_t calendar)
{
    const CalendarRow& row = CalendarRowOf(calendar);
    DayResult start = row.monthStart(r_.fromDay);
    // When the month holding fromDay began earlier, one Month step moves to the first month start
    // on or after fromDay.
    if (start.ok() && start.day < r_.fromDay)
        start = row.step(start.day, CalendarStep::Month, true);
    const std::string tag = LowerTag(row.tag);
    while (start.ok() && start.day <= r_.toDay) {
        const int32_t day = start.day;
        const DateLineTexts line = row.texts(day);
        const std::string name = row.lunationDay(day).bracket;
        ics::Event e;
        // The UID is made of the lowered tag and the day number, e.g. "month-arc-2460000" plus the
        // domain, so it is stable across exports.
        e.uid = "month-" + tag + "-" + std::to_string(day) + kUidDomain;
        e.allDay = true;
        e.start = CivilOfDay(day);
        // The all-day end is the next day, so the event covers exactly its one civil day.
        e.end = CivilOfDay(day + 1);
        e.summary = name + ": " + line.shortText;
        std::string heading(row.heading);
        // A colon is added only when the heading lacks one.
        if (!heading.empty() && heading.back() != ':')
            heading += ':';
        e.description = "First day of " + name + ". " + heading + " " + line.longText;
        if (!add(e))
            return false;
        ++result_.counts.monthStarts;
        if (!step(Share(day, r_.fromDay, r_.toDay)))
            return false;
        start = row.step(day, CalendarStep::Month, true);
        // A step that does not advance is turned into a failure, which ends the loop and is
        // reported below instead of looping forever.
        if (start.ok() && start.day <= day)
            start = {};   // a step that does not move forward
    }
    // The loop leaves with start valid only after passing toDay; an invalid start means a step
    // failed inside the range.
    if (!start.ok()) {
        fail(ExportStatus::OutOfRange, "the months of the " + std::string(row.lunationTitle) +
                                           " cannot be followed through the whole range");
        return false;
    }
    return true;
}

ExportResult Exporter::run()
{
    // One part per chosen kind and per calendar, e.g. phases, eclipses and two calendars give 4.
    parts_ = (r_.what.phases ? 1 : 0) + (r_.what.eclipses ? 1 : 0) + static_cast<double>(r_.what.monthCalendars.size());
    // Keeps step() from dividing by zero when nothing is chosen.
    if (parts_ == 0)
        parts_ = 1;
    if (r_.what.phases) {
        if (!phases())
            return std::move(result_);
        ++part_;
    }
    if (r_.what.eclipses) {
        // With a place, only eclipses visible from it are exported; without one, every eclipse
        // seen from the whole Earth is exported.
        if (!(r_.place ? localEclipses() : globalEclipses()))
            return std::move(result_);
        ++part_;
    }
    for (const int16_t calendar : r_.what.monthCalendars) {
        if (!monthStarts(calendar))
            return std::move(result_);
        ++part_;
    }
    // The writer is finished only when every part succeeded.
    result_.text = writer_.finish();
    return std::move(result_);
}

} // namespace

bool ParseExportWhat(std::string_view text, ExportWhat& what, std::string& message)
{
    what = {};
    size_t start = 0;
    // Using <= means a trailing comma, or empty text, yields an empty word, which is reported as
    // an unknown kind.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::string word = LowerTag(text.substr(start, comma - start));
        while (!word.empty() && (word.front() == ' ' || word.front() == '\t'))
            word.erase(word.begin());
        while (!word.empty() && (word.back() == ' ' || word.back() == '\t'))
            word.pop_back();
        if (word == "phases") {
            what.phases = true;
        } else if (word == "eclipses") {
            what.eclipses = true;
        } else if (word.rfind("months:", 0) == 0) {
            // Skips the seven characters of "months:".
            const std::string tag = word.substr(7);
            int16_t found = -1;
            for (int16_t i = 0; i < CalendarCountValue; ++i) {
                // Only calendars with a monthStart qualify; if several share a tag, the last one
                // wins.
                if (CalendarRowOf(i).monthStart && LowerTag(CalendarRowOf(i).tag) == tag)
                    found = i;
            }
            if (found < 0) {
                message = "months:" + tag + " names no lunar calendar (months:arc, months:vk, months:llt, "
                          "months:dvg, months:qlw)";
                return false;
            }
            // A calendar named twice is kept once, so repeats in the text are harmless.
            if (std::find(what.monthCalendars.begin(), what.monthCalendars.end(), found) ==
                what.monthCalendars.end())
                what.monthCalendars.push_back(found);
        } else {
            message = "unknown kind \"" + word + "\" (phases, eclipses, months:arc, months:vk, months:llt, "
                      "months:dvg, months:qlw)";
            return false;
        }
        start = comma + 1;
    }
    return true;
}

std::string ExportBeforeYearOneMessage()
{
    return "the range begins before 0001-01-01 CE, which iCalendar cannot write (its years have four digits, "
           "0001 to 9999)";
}

bool ReadExportRange(const Session& s, std::string_view fromText, std::string_view toText,
                     const shell::NumberSeparators& separators, ExportRequest& request, std::string& message)
{
    // The first entry that fails is reported, prefixed with which end it was.
    const DateEntryReading from = ReadDateEntry(s, fromText, separators);
    if (!from.message.empty()) {
        message = "from: " + from.message;
        return false;
    }
    const DateEntryReading to = ReadDateEntry(s, toText, separators);
    if (!to.message.empty()) {
        message = "to: " + to.message;
        return false;
    }
    request.fromAjdUT = from.ajd;
    request.toAjdUT = to.ajd;
    // The day number is the floor of the civil JD in the session's zone, e.g. 2460000.75 gives day
    // 2460000.
    request.fromDay = static_cast<int32_t>(std::floor(AjdToCjd(s, from.ajd)));
    request.toDay = static_cast<int32_t>(std::floor(AjdToCjd(s, to.ajd)));
    request.greenwich = s.Greenwich;
    request.zoneMinutes = static_cast<int16_t>(s.AppliedTimeZoneMinutes);
    return true;
}

ExportResult ExportCalendar(const ExportRequest& request, const ExportProgress& progress)
{
    ExportResult refused;
    if (!request.what.any()) {
        refused.status = ExportStatus::NothingChosen;
        refused.message = "nothing to export: choose phases, eclipses or the months of a calendar";
        return refused;
    }
    // Written as a negated comparison so a NaN instant is refused too.
    if (!(request.toAjdUT >= request.fromAjdUT) || request.toDay < request.fromDay) {
        refused.status = ExportStatus::Reversed;
        refused.message = "the end of the range is before its beginning";
        return refused;
    }
    // Refused only when the range as entered (its first civil day, in the
    // user's zone) begins before 0001-01-01. East of Greenwich that day
    // begins in year 0 UT; the export then starts at 0001-01-01 00:00 UT,
    // the first instant iCalendar can write (no zone puts the UT start a
    // day or more before it; NaN is refused too).
    if (request.fromDay < kYearOneDay || !(request.fromAjdUT >= kYearOneAjd - 1.0)) {
        refused.status = ExportStatus::BeforeYearOne;
        refused.message = ExportBeforeYearOneMessage();
        return refused;
    }
    // The negated comparison also refuses NaN.
    if (!(request.toAjdUT <= LatestAjdValue)) {
        refused.status = ExportStatus::OutOfRange;
        refused.message = "the range ends after 6000-01-01 CE, the end of the supported range";
        return refused;
    }
    if (request.place && !sky::isValidPlace(*request.place)) {
        refused.status = ExportStatus::PlaceRefused;
        refused.message = "the place is no place on the Earth";
        return refused;
    }
    ExportRequest clipped = request;
    // Raises the start to the first writable instant; the end is raised with it when it was below
    // it, keeping from <= to.
    clipped.fromAjdUT = std::max(request.fromAjdUT, kYearOneAjd);
    if (clipped.toAjdUT < clipped.fromAjdUT)
        clipped.toAjdUT = clipped.fromAjdUT;
    Exporter exporter(clipped, progress);
    return exporter.run();
}

ics::CivilDateTime CivilOfAjdUT(double ajdUT)
{
    // Adding 0.5 moves day boundaries to midnight before rounding to the second, e.g. AJD
    // 2451545.0 gives 2451545.5 * 86400 seconds, i.e. day 2451545 at 43200 s, 12:00:00.
    const auto seconds = static_cast<int64_t>(std::llround((ajdUT + 0.5) * 86400.0));
    // floorDiv and floorMod keep the second of day in 0..86399 for negative values as well.
    const int64_t day = floorDiv<int64_t>(seconds, 86400);
    const int64_t second = floorMod<int64_t>(seconds, 86400);
    ics::CivilDateTime t = CivilOfDay(static_cast<int32_t>(day));
    t.hour = static_cast<int32_t>(second / 3600);
    t.minute = static_cast<int32_t>(second / 60 % 60);
    t.second = static_cast<int32_t>(second % 60);
    return t;
}

ics::CivilDateTime CivilOfUnixSeconds(int64_t seconds)
{
    constexpr int32_t kDayOf1970 = 2440588;   // civil day number of 1970-01-01
    // Negative seconds roll back a day, e.g. -1 gives second 86399 on day 2440587, 1969-12-31
    // 23:59:59.
    const int64_t second = floorMod<int64_t>(seconds, 86400);
    ics::CivilDateTime t = CivilOfDay(static_cast<int32_t>(floorDiv<int64_t>(seconds, 86400) + kDayOf1970));
    t.hour = static_cast<int32_t>(second / 3600);
    t.minute = static_cast<int32_t>(second / 60 % 60);
    t.second = static_cast<int32_t>(second % 60);
    return t;
}

ics::CivilDateTime CivilOfDay(int32_t dayNumber)
{
    // Converted in the proleptic Gregorian calendar, as iCalendar dates are.
    const EuroDate date = JdnToCivil(dayNumber, kLetterGregorian);
    ics::CivilDateTime t;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    return t;
}

} // namespace lunavex
