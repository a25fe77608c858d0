// lunavex-cli search: the window's search, run in a fresh session without a
// screen, one target after another; prints every result.
//
//   lunavex-cli search TARGET... [--previous] [--from ENTRY] [--count N]
//                      [--zone Z] [--greenwich] [--csv | --json] [--partial]
//                      [--place LAT,LON[,HEIGHT_M] [--visible]]
#include "CliSession.h"
#include "Command.h"
#include "CommandLine.h"
#include "CommandOutput.h"

#include "platform/shell/Clock.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NumberSettings.h"
#include "session/History.h"
#include "session/MainLists.h"
#include "session/Search.h"
#include "session/TimeOps.h"
#include "EntryOption.h"
#include "Json.h"
#include "PlaceOption.h"
#include "SearchPlace.h"
#include "ShowOutput.h"
#include "StderrDialogs.h"
#include "ZoneOption.h"

#include <charconv>
#include <clocale>
#include <algorithm>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace lunavex::cli {

namespace {

// One-line usage for the command list, registered with the command at the bottom of the file
// together with kHelp.
constexpr const char* kUsage =
    "search TARGET... [--previous] [--from ENTRY] [--count N] [--zone Z] [--greenwich] [--csv | --json] "
    "[--partial] [--place LAT,LON[,HEIGHT_M] [--visible]]";

// The full text printed for --help; its 500000 must stay equal to kMostResults and to the messages
// of --count in ParseSearchArguments.
constexpr const char* kHelp =
    "Searches as the window's \"Search for\" does, in a fresh session, and prints every result.\n"
    "\n"
    "TARGET: an entry of the target list, in any letter case (\"total solar eclipse\",\n"
    "  \"full moon\", \"eclipse in same saros series\", \"coincidence of 1sts of month\"), or a key:\n"
    "  full, new, first-quarter, last-quarter, quarter, eclipse, lunar, total-lunar,\n"
    "  umbral-lunar, solar, total-solar, annular-solar, same-saros, coincidence.\n"
    "  Several targets run in order, each at least once; the last is repeated until N\n"
    "  results have been found in all (\"search total-lunar same-saros --count 10\": a\n"
    "  total lunar eclipse and the next nine of its saros series).\n"
    "\n"
    "  --previous      search backwards (default: next)\n"
    "  --from ENTRY    start here (default: now): any date the entry box takes,\n"
    "                  \"1701-01-01 CE\", \"87-06-11-28 VK\", \"2451545.0 AJD\"\n"
    "  --count N       results in all, at least one per target, up to 500000 (default 1)\n"
    "  --zone Z        time zone: GMT, GMT+05:30, \"GMT - 10:00\" (default GMT)\n"
    "  --greenwich     show Greenwich time (default: local time of the zone)\n"
    "  --csv           one row per result: ajd,date,eclipse_type,saros,report\n"
    "  --json          the same fields per result, in an array\n"
    "  --partial       when a search fails, still print the results found before it\n"
    "  Without --csv or --json each result is printed as show prints it, with the eclipse report.\n"
    "  With --partial the results are printed as they are found; without it they are\n"
    "  printed once every search has succeeded, so a failure leaves stdout empty.\n"
    "\n"
    "  --place LAT,LON[,HEIGHT_M]  (eclipse targets) add each eclipse's circumstances\n"
    "                  as seen from the place: latitude north positive, longitude east\n"
    "                  positive, degrees; height in metres above sea level (default 0)\n"
    "  --visible       with --place: pass over the eclipses that cannot be seen from the\n"
    "                  place (Sun or Moon below the horizon throughout, or the place\n"
    "                  outside the penumbra); --count counts the visible ones\n"
    "  With --place, --csv and --json rows gain, for solar eclipses: local_kind (\"not\n"
    "  seen\", \"partial\", \"annular\", \"total\"), local_magnitude (fraction of the Sun's\n"
    "  diameter covered), obscuration (fraction of its disc), c1, c2, max, c3, c4 (the\n"
    "  contacts and the local maximum) and sun_altitude_max_deg (the Sun's altitude\n"
    "  at the local maximum); for lunar eclipses: p1, u1, u2, u3, u4, p4 (the contacts\n"
    "  of the phases the eclipse has) and moon_altitude_max_deg (the Moon's altitude at\n"
    "  greatest eclipse). Instants are astronomical Julian dates in UT, null (empty in\n"
    "  CSV) where a contact does not happen; altitudes are of the centre, topocentric,\n"
    "  without refraction. An eclipse is visible when the upper limb of the Sun (of the\n"
    "  Moon) is above the horizon, with 34' of refraction, during some part of it.\n"
    "  Contacts come from the topocentric Sun and Moon, UT from the same delta T as\n"
    "  every other command.\n"
    "\n"
    "Exit 0 when every result was found; 1 when a search ends at the supported range\n"
    "(-3200-01-01 to 6000-01-01 CE), at the end of a saros series, without an eclipse\n"
    "shown for a same-saros search, or on any error the window would show in a message\n"
    "box: one line on stderr and nothing on stdout, or with --partial the results found\n"
    "before it; 2 for a usage mistake.\n"
    "\n"
    "Example: lunavex-cli search total-solar --from \"2024-01-01 CE\" --count 3 --csv\n";

// The most results one run gives: enough to walk every phase (quarters
// included) of the whole range, -3200 to 6000 CE, some 455,000 of them.
constexpr int64_t kMostResults = 500000;

// Options as ParseSearchArguments leaves them for RunSearch; nothing here has been checked against
// the session yet.
struct SearchOptions {
    std::vector<SearchTarget> targets;
    bool previous = false;
    std::string from;
    // Kept apart from from because the text of --from is only read once the zone and the Greenwich
    // choice are known.
    bool hasFrom = false;
    // RunSearch raises this to the number of targets, so one result per target is always
    // attempted.
    int count = 1;
    int16_t zoneIndex = TimeZoneGmtIndex;
    bool greenwich = false;
    bool csv = false;
    bool json = false;
    bool partial = false;   // print the results found before a failure
    // Only set when every target is an eclipse target; RunSearch then copies it into the session.
    std::optional<sky::Place> place;   // --place: local circumstances of each eclipse
    bool visible = false;              // --visible: only eclipses seen from the place
};

// ASCII only: bytes outside 'A'..'Z', including those of non-ASCII letters, are kept as they are.
std::string LowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The target a text names (its key or its name in the window's list), none
// for no target.
TargetChoice TargetOf(std::string_view text)
{
    using T = SearchTarget;
    // Keys are tried before the list names, so a key wins over any list name spelled the same.
    static constexpr std::pair<const char*, SearchTarget> kKeys[] = {
        {"full", T::FullMoon},
        {"new", T::DarkMoon},
        {"first-quarter", T::FirstQuarter},
        {"last-quarter", T::LastQuarter},
        {"quarter", T::Quarter},
        {"eclipse", T::Eclipse},
        {"lunar", T::LunarEclipse},
        {"total-lunar", T::TotalLunarEclipse},
        {"umbral-lunar", T::UmbralLunarEclipse},
        {"solar", T::SolarEclipse},
        {"total-solar", T::TotalSolarEclipse},
        {"annular-solar", T::AnnularSolarEclipse},
        {"same-saros", T::SameSaros},
        {"coincidence", T::Coincidence},
    };
    // Lowered once, since every key is already lowercase and list names are lowered before
    // comparing.
    const std::string wanted = LowerCase(text);
    for (const auto& [key, target] : kKeys) {
        if (wanted == key)
            return target;
    }
    // Otherwise each row of the window's target list; rows that give no target are skipped. "Full
    // Moon" becomes "full moon" and matches that row's name lowered the same way.
    for (int16_t row = 0; row < TargetListRowCount(); ++row) {
        const TargetChoice target = TargetOfListRow(row);
        if (target && LowerCase(SearchTargetName(*target)) == wanted)
            return target;
    }
    // The caller turns this into an "unknown target" usage mistake.
    return std::nullopt;
}

// Every other word on the line is left as a positional word (Words::Any) and read as a target.
constexpr OptionSpec kSearchOptions[] = {
    {"--previous", OptionKind::Flag}, {"--greenwich", OptionKind::Flag}, {"--csv", OptionKind::Flag},
    {"--json", OptionKind::Flag},     {"--from", OptionKind::Value},     {"--count", OptionKind::Value},
    {"--zone", OptionKind::Value},    {"--partial", OptionKind::Flag},
    {"--place", OptionKind::Value},   {"--visible", OptionKind::Flag},
};

// Parses the arguments; on a problem sets the error of line and returns false.
bool ParseSearchArguments(const std::vector<std::string>& args, SearchOptions& o, CommandLine& line)
{
    // read sets line's error itself, so no message is needed here.
    if (!line.read(args))
        return false;
    o.previous = line.has("--previous");
    o.greenwich = line.has("--greenwich");
    o.csv = line.has("--csv");
    o.json = line.has("--json");
    o.partial = line.has("--partial");
    // Only stored here; RunSearch reads it before the session starts and then hands it to the
    // session as the entry box text.
    if (const std::string* from = line.value("--from")) {
        // Read later, with the zone and scale, as the entry box reads it.
        o.from = *from;
        o.hasFrom = true;
    }
    if (const std::string* count = line.value("--count")) {
        // Anything that is not a whole number from 1 to kMostResults sets line's error with one of
        // these texts; RunSearch's report gives exit 1 for a count out of range.
        const std::optional<int64_t> n =
            line.whole("--count", *count,
                       WholeRange{1, kMostResults, "a whole number from 1 to 500000",
                                  "--count takes a whole number from 1 to 500000, not {}",
                                  "--count {} is more results than a search can give (at most 500000)"});
        if (!n)
            return false;
        // Fits an int, since whole has bounded it by 500000.
        o.count = static_cast<int>(*n);
    }
    // On a bad zone the error is already set; zoneIndex keeps its GMT default when --zone is
    // absent.
    if (!ReadZoneOption(line, o.zoneIndex))
        return false;
    // Targets keep the order of the line, and the same target may appear twice, since RunSearch
    // runs them in this order.
    for (const std::string& word : line.words()) {
        const TargetChoice target = TargetOf(word);
        if (!target)
            return line.mistake("unknown target " + Quoted(word) + " (see lunavex-cli search --help)");
        o.targets.push_back(*target);
    }
    if (o.targets.empty())
        return line.mistake("no target given (see lunavex-cli search --help)");
    // Checked after the targets, so an unknown target is reported first.
    if (o.csv && o.json)
        return line.mistake("--csv and --json exclude each other");
    // Read before --place so that the branch without a place can refuse a bare --visible.
    o.visible = line.has("--visible");
    if (const std::string* place = line.value("--place")) {
        // Every target must be an eclipse target; one non-eclipse target refuses the whole line.
        for (const SearchTarget target : o.targets) {
            if (!IsEclipseTarget(target))
                return line.mistake("--place works with eclipse targets only (eclipse, lunar, total-lunar, "
                                    "umbral-lunar, solar, total-solar, annular-solar, same-saros)");
        }
        // ReadPlaceOption sets the error itself, as a mistake or as a refusal.
        o.place = ReadPlaceOption(line, *place);
        if (!o.place)
            return false;   // 2 malformed, 1 off the Earth
    } else if (o.visible) {
        return line.mistake("--visible needs --place LAT,LON[,HEIGHT_M]");
    } else {
        // Without --place, a target of the "visible here" kind has no place to be seen from, so it
        // is refused.
        for (const SearchTarget target : o.targets) {
            if (IsVisibleHereTarget(target))
                return line.mistake("an eclipse visible here needs --place LAT,LON[,HEIGHT_M]");
        }
    }
    return true;
}

// One result's fields, shared by the CSV and JSON printers.
struct Row {
    double ajd = 0;
    std::string date;
    int16_t eclipseType = 0;
    // Only printed when eclipseType is above 0; otherwise it is empty in CSV and null in JSON.
    int32_t saros = 0;
    std::string report;
};

// Six decimals with a point, whatever the locale.
std::string FixedAjd(double ajd)
{
    // to_chars ignores the locale, so the ajd column keeps a point even after the setlocale in
    // RunSearch.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, ajd, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

// Every field is quoted and inner quotes are doubled: say "x" is written as "say ""x""".
void WriteCsvField(std::ostream& out, std::string_view text)
{
    out << '"';
    for (char c : text) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

// Column order matches the header written in RunSearch; extraFields carries its own leading
// commas, as LocalCsvFields writes them.
void PrintCsvRow(std::ostream& out, const Row& r, std::string_view extraFields = {})
{
    out << FixedAjd(r.ajd) << ',';
    WriteCsvField(out, r.date);
    out << ',' << r.eclipseType << ',';
    if (r.eclipseType > 0)
        out << r.saros;
    out << ',';
    WriteCsvField(out, r.report);
    out << extraFields << '\n';
}

// first chooses the separator, so the rows follow the "[" with no leading comma; RunSearch writes
// the closing bracket.
void PrintJsonRow(std::ostream& out, const Row& r, bool first, std::string_view extraMembers = {})
{
    out << (first ? "\n  " : ",\n  ") << "{\"ajd\": " << FixedAjd(r.ajd) << ", \"date\": ";
    WriteJsonString(out, r.date);
    out << ", \"eclipse_type\": " << r.eclipseType << ", \"saros\": ";
    if (r.eclipseType > 0)
        out << r.saros;
    else
        out << "null";
    out << ", \"report\": ";
    WriteJsonString(out, r.report);
    out << extraMembers << '}';
}

// Parses the line, checks --from, sets up a fresh session, then runs one Search per result into
// body, printing body at the end or, with --partial, after each row.
int RunSearch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    SearchOptions options;
    CommandLine line("search", kSearchOptions, Words::Any);
    if (!ParseSearchArguments(args, options, line))
        return line.report(err);   // 2 usage mistake, 1 a count out of range

    // Only the text output's Julian date lines follow this; the CSV and JSON ajd go through
    // to_chars.
    std::setlocale(LC_NUMERIC, "");   // the user's separators for the Julian date lines
    shell::SystemNumberSettings numbers;
    if (options.hasFrom) {
        // Read once here so that an unreadable date is refused before any session exists; the
        // session reads the same text again from EntryText.
        const DateEntryReading reading = ReadEntryOption(
            options.from, EntryScale{static_cast<int16_t>(options.zoneIndex), options.greenwich, DefaultEntryCalendar},
            numbers.separators());
        if (!reading.message.empty()) {
            return line.refuse(reading.message, err);
        }
    }
    CliSession cli("search", static_cast<int16_t>(options.zoneIndex), options.greenwich);
    Session& session = cli.session;
    // Any message the session would show in a box lands here; RunSearch treats the first one as
    // the run's failure.
    StderrDialogs& dialogs = cli.dialogs;   // a message ends the run
    const SessionServices& services = cli.services;
    // Only the first search reads it, as the entry box; without --from the search starts from now.
    if (options.hasFrom)
        session.EntryText = options.from;   // read by the first search as the entry box
    session.SearchPrevious = options.previous;
    if (options.place)
        session.place = PlaceRecord{*options.place, ""};   // the place an eclipse "visible here" is seen from

    // With --partial the results go out as they are found: a later failure
    // keeps them (exit 1). Without it they wait for the end of the run, so
    // that a failure leaves stdout empty. Output that cannot be written ends
    // the run (main reports it).
    std::ostringstream body;
    // Writes what body holds so far and empties it, so that each call writes only the rows added
    // since the last; false when stdout could not be written.
    auto stream = [&body] {
        const bool written = StreamStdout(body.str());
        body.str("");
        return written;
    };
    // Stays true until a row is added; it picks the JSON separator, the blank line between text
    // results, and whether anything is worth printing after a failure.
    bool firstRow = true;
    // Columns are the union over the targets: total-lunar gives the lunar columns only, while
    // eclipse or same-saros gives both.
    const LocalColumns localColumns = options.place ? LocalColumnsOf(options.targets) : LocalColumns{};
    if (options.csv)
        body << "ajd,date,eclipse_type,saros,report" << LocalCsvHeader(localColumns) << '\n';
    if (options.json)
        body << '[';
    // With "total-lunar same-saros --count 10", runs is 10: i = 0 searches total-lunar, and i =
    // 1..9 search same-saros, because k stays on the last target.
    const int runs = std::max(options.count, static_cast<int>(options.targets.size()));
    std::string failure;   // the first message of the window: the run has failed
    for (int i = 0; i < runs && failure.empty(); ++i) {
        const size_t k = std::min(static_cast<size_t>(i), options.targets.size() - 1);
        session.Target = options.targets[k];
        const SearchResult r = Search(session, services);
        // Checked before the status, so a message shown while the result was drawn fails the run
        // even when the status is Found.
        if (!dialogs.empty()) {
            failure = dialogs.first();   // also an error shown while the result was drawn
            break;
        }
        if (r.status != SearchStatus::Found) {
            failure = r.message.empty() ? std::string("the search failed") : r.message;
            break;
        }
        LocalCircumstances local;
        if (options.place) {
            // A failure here ends the run like a failed search.
            if (!LocalCircumstancesOf(*options.place, r.ajd, r.eclipseType, local)) {
                failure = "the circumstances of this eclipse from the place cannot be computed";
                break;
            }
            if (options.visible && !local.visible) {
                // Undoes the loop's ++i, so the invisible eclipse does not use up a result and the
                // same target searches on; the loop only ends at a visible eclipse or a failure.
                --i;   // passed over: not a result, the same target searches on
                continue;
            }
        }
        Row row;
        row.ajd = r.ajd;
        // The shown line of the entry calendar, passed through HistoryEntryText as the session's
        // history would show it.
        row.date = HistoryEntryText(session, session.shown.lines[static_cast<size_t>(session.EntryCalendarIndex)].shortText);
        row.eclipseType = r.eclipseType;
        row.saros = r.saros;
        row.report = r.reportText;
        if (options.csv) {
            PrintCsvRow(body, row, options.place ? LocalCsvFields(localColumns, local) : std::string());
        } else if (options.json) {
            PrintJsonRow(body, row, firstRow, options.place ? LocalJsonMembers(localColumns, local) : std::string());
        } else {
            // A blank line separates text results; none before the first.
            if (!firstRow)
                body << '\n';
            body << "Search:\t" << r.heading << '\n';
            PrintShowText(session, body);
            if (!row.report.empty())
                body << "Eclipse report:\t" << row.report << '\n';
            // Greenwich time prints the contacts at offset 0; otherwise they use the session's
            // zone.
            if (options.place)
                body << "Seen from the place:\t" << LocalText(local, options.greenwich ? 0 : TimeZoneMinutes(session)) << '\n';
        }
        firstRow = false;
        // With --partial each row goes out at once; a write failure stops the loop, leaving
        // failure empty.
        if (options.partial && !stream())
            break;
    }
    // An array with no rows closes as "[]".
    if (options.json)
        body << (firstRow ? "]\n" : "\n]\n");
    // With --partial only what the last stream call left is printed here.
    if (failure.empty()) {
        out << body.str();
        return kExitOk;
    }
    // Failed: the one line on stderr; the results before it only when asked
    // for (and none when the first search failed).
    if (options.partial && !firstRow)
        out << body.str();
    // One line on stderr; the help gives exit 1 for this.
    return line.refuse(failure, err);
}

} // namespace

LUNAVEX_CLI_COMMAND_KEEPING_RESULTS("search", kUsage, RunSearch, kHelp);

} // namespace lunavex::cli
