// lunavex-cli as a user drives it: arguments -> exit code; on every error
// nothing on stdout and exactly one line "lunavex-cli COMMAND: ..." on
// stderr; lost output (a full disk, a closed stdout) is an error too.
#include "CliExec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace lunavex::cli::test {
namespace {

// One row of the table: the arguments, the exit code expected, and for errors the start of the
// single stderr line.
struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string errStart;   // the beginning of the one stderr line ("" for success)
};

// Runs one case and checks the output contract. On success stderr is empty and stdout is not. On
// error stdout is empty and stderr is exactly one printable line under 400 bytes that begins with
// errStart.
void ExpectCase(const Case& c, Stdout mode = Stdout::File)
{
    std::string joined;
    for (const auto& a : c.args)
        joined += (a.size() > 40 ? a.substr(0, 40) + "..." : a) + " ";
    const ExecResult r = ExecCli(c.args, mode);
    // The build without Qt (the sanitizer build of the core) draws no
    // lunation page: rows that reach the drawing are not its to check.
    for (const char* option : {"--png", "--pdf"}) {
        // A row is skipped only when the program stops at 2 with exactly the Qt message for --png
        // or --pdf and the row expected no error about that option itself. E.g. 'lunation
        // --lunation 0 --png /dev/full' expects 'cannot write', so a build without Qt skips it,
        // while 'lunation --png -x' expects a '--png' message and is checked as usual.
        if (r.exitCode == 2 && r.err == "lunavex-cli lunation: " + std::string(option) + " needs the program built with Qt\n" &&
            c.errStart.rfind("lunavex-cli lunation: " + std::string(option), 0) != 0)
            return;
    }
    // The stderr text is appended, so a wrong exit code shows what the program said.
    EXPECT_EQ(r.exitCode, c.exitCode) << joined << "\n" << r.err;
    if (c.exitCode == 0) {
        // A successful run writes nothing to stderr and something to stdout; the content itself is
        // not checked here.
        EXPECT_EQ(r.err, "") << joined;
        EXPECT_NE(r.out, "") << joined;
        return;
    }
    // An error must not leave partial output on stdout.
    EXPECT_EQ(r.out, "") << joined;
    // Exactly one newline, and it must be the last byte, so the message is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined << "\n" << r.err;
    EXPECT_EQ(r.err.back(), '\n') << joined;
    // rfind from position 0 tests a prefix only, so rows may give just the start of a long
    // message.
    EXPECT_EQ(r.err.rfind(c.errStart, 0), 0u) << joined << "\n" << r.err;
    // Every byte before the final newline must be at least 0x20, so control characters in echoed
    // arguments must appear escaped, as \n or \x1b. Bytes from 0x80 up pass because they are
    // compared unsigned.
    for (const char ch : r.err.substr(0, r.err.size() - 1))
        EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << joined;
    // The 400-byte limit requires the program to shorten echoed arguments of 130000 characters.
    EXPECT_LT(r.err.size(), 400u) << joined;
}

TEST(CliTable, ArgumentsToExitCodes)
{
    // 130000 digits: a well-formed number far outside every range, so options that read it must
    // answer 1, not 2.
    const std::string huge(130000, '7');
    // Exit 2 marks a usage mistake: a malformed or repeated option, an unknown word, or a file
    // name that looks like an option. Exit 1 marks a well-formed request that cannot be met: a
    // number, date or place out of range, or a file that cannot be written. So '--ajd 1e309' gives
    // 1 because it reads as a number beyond the range, while 'inf' and '0x10' give 2. '--plus
    // 1e309' gives 2 since days to add must be finite, and '--lunation 2.5' gives 2 since a
    // lunation is whole.
    const Case cases[] = {
        // Numbers: malformed -> 2, well formed but out of range -> 1, however large.
        {{"show", "--ajd", "2451545"}, 0, ""},
        {{"show", "--ajd", "+2451545"}, 0, ""},
        {{"show", "--ajd", "+-2451545"}, 2, "lunavex-cli show: --ajd takes a number"},
        {{"show", "--ajd", "1e308"}, 1, "lunavex-cli show: Resulting date is later than 6000-01-01 CE."},
        {{"show", "--ajd", "1e309"}, 1, "lunavex-cli show: Resulting date is later than 6000-01-01 CE."},
        {{"show", "--ajd", "-1e309"}, 1, "lunavex-cli show: Resultng date is earlier than -3200-01-01 CE."},
        {{"show", "--ajd", "1e-400"}, 1, "lunavex-cli show: Resultng date is earlier"},
        {{"show", "--ajd", huge}, 1, "lunavex-cli show: Resulting date is later"},
        {{"show", "--ajd", "inf"}, 2, "lunavex-cli show: --ajd takes a number"},
        {{"show", "--ajd", "0x10"}, 2, "lunavex-cli show: --ajd takes a number"},
        {{"phases", "--from-lunation", "+0", "--to-lunation", "+1"}, 0, ""},
        {{"phases", "--from-lunation", "2147483647", "--to-lunation", "2147483647"}, 1,
         "lunavex-cli phases: lunation '2147483647' is outside the supported lunations"},
        {{"phases", "--from-lunation", "2147483648", "--to-lunation", "2147483648"}, 1,
         "lunavex-cli phases: lunation '2147483648' is outside"},
        {{"phases", "--from-lunation", "-99999999999999999999999", "--to-lunation", "0"}, 1,
         "lunavex-cli phases: lunation '-99999999999999999999999' is outside"},
        {{"phases", "--from-lunation", "1.5", "--to-lunation", "3"}, 2, "lunavex-cli phases: --from-lunation takes"},
        {{"eclipses", "--from-lunation", "0", "--to-lunation", "99999999999"}, 1, "lunavex-cli eclipses: lunation"},
        {{"search", "full", "--count", "99999999999"}, 1, "lunavex-cli search: --count '99999999999' is more"},
        // Every range message carries the prefix.
        {{"show", "--ajd", "552282.99"}, 1, "lunavex-cli show: Resultng date is earlier than -3200-01-01 CE."},
        // Options given twice.
        {{"show", "--json", "--json"}, 2, "lunavex-cli show: --json is given twice"},
        {{"show", "--ajd", "2451545", "--ajd", "2451546"}, 2, "lunavex-cli show: --ajd is given twice"},
        {{"phases", "--from-lunation", "0", "--to-lunation", "1", "--csv", "--csv"}, 2,
         "lunavex-cli phases: --csv is given twice"},
        {{"convert", "2001-12-31 CE", "--zone", "GMT", "--zone", "GMT"}, 2, "lunavex-cli convert: --zone is given twice"},
        {{"search", "full", "--previous", "--previous"}, 2, "lunavex-cli search: --previous is given twice"},
        {{"eclipses", "--from-lunation", "0", "--from-lunation", "1", "--to-lunation", "2"}, 2,
         "lunavex-cli eclipses: --from-lunation is given twice"},
        // File names are no options.
        {{"show", "--moon-picture", "--json"}, 2, "lunavex-cli show: --moon-picture needs a file name, not '--json'"},
        {{"show", "--moon-picture", "-"}, 2, "lunavex-cli show: --moon-picture needs a file name"},
        {{"show", "--moon-picture", ""}, 2, "lunavex-cli show: --moon-picture needs a file name"},
        // The drawn Moon's size: a whole number of pixels, 16 to 2048, with a picture file.
        {{"show", "--ajd", "2451545", "--size", "100"}, 2, "lunavex-cli show: --size needs --moon-picture"},
        {{"show", "--moon-picture", "/tmp/x.png", "--size", "1.5"}, 2,
         "lunavex-cli show: --size takes a whole number of pixels from 16 to 2048, not '1.5'"},
        {{"show", "--moon-picture", "/tmp/x.png", "--size", "15"}, 1,
         "lunavex-cli show: --size '15' is too small for a Moon picture (at least 16 pixels)"},
        {{"show", "--moon-picture", "/tmp/x.png", "--size", "2049"}, 1,
         "lunavex-cli show: --size '2049' is too large for a Moon picture (at most 2048 pixels)"},
        {{"show", "--moon-picture", "/tmp/x.png", "--size", "99999999999999999999"}, 1,
         "lunavex-cli show: --size '99999999999999999999' is too large"},
        {{"show", "--moon-picture", "/tmp/x.png", "--size", "-3"}, 1, "lunavex-cli show: --size '-3' is too small"},
        {{"show", "--moon-picture", "/tmp/x.png", "--size", "16", "--size", "16"}, 2,
         "lunavex-cli show: --size is given twice"},
        // Echoed arguments: control characters quoted, long ones shortened.
        {{"show", "--zone", "GMT\n"}, 2, "lunavex-cli show: unknown time zone 'GMT\\n'"},
        {{"show", "--ajd", "\x1b[31mred"}, 2, "lunavex-cli show: --ajd takes a number (astronomical Julian date), not '\\x1b[31mred'"},
        {{"show", "--zone", std::string(131000, 'x')}, 2, "lunavex-cli show: unknown time zone 'xxxxxxxx"},
        {{"show", "--zone", "\xc2\x9b" "31m"}, 2, "lunavex-cli show: unknown time zone '\\xc2\\x9b31m'"},
        // Zone names in any letter case.
        {{"show", "--ajd", "2451545", "--zone", "gmt+05:30"}, 0, ""},
        {{"convert", "2001-12-31 CE", "--zone", "Gmt-10:00"}, 0, ""},
        // Unknown commands and arguments.
        {{"shwo"}, 2, "lunavex-cli: unknown command 'shwo'"},
        {{}, 2, "lunavex-cli: missing command"},
        {{"show", "2451545"}, 2, "lunavex-cli show: unexpected argument '2451545'"},
        {{"phases", "--from-lunation", "0"}, 2, "lunavex-cli phases: both --from-lunation and --to-lunation"},
        {{"eclipses", "--from-lunation", "0", "--to-lunation", "5", "--kind", "moon"}, 2,
         "lunavex-cli eclipses: --kind must be solar, lunar or all, not 'moon'"},
        {{"convert", "2001-12-31 CE", "--plus", "1", "--minus", "1"}, 2, "lunavex-cli convert: give one of --plus"},
        {{"convert", "2001-02-30 CE"}, 1, "lunavex-cli convert: Invalid CE date."},
        // Picture to a path that cannot be written: the error before any output.
        {{"show", "--ajd", "2451545", "--moon-picture", "/nonexistent-folder/x.png"}, 1,
         "lunavex-cli show: cannot write /nonexistent-folder/x.png"},
        {{"show", "--ajd", "2451545", "--moon-picture", "/dev/full"}, 1, "lunavex-cli show: cannot write /dev/full"},
        // move: a step count is a number like any other.
        {{"move", "day", "--from", "2001-01-31 CE", "--times", "+2"}, 0, ""},
        {{"move", "day", "--times", "1.5"}, 2, "lunavex-cli move: --times takes a whole number from 1 to 1000000"},
        {{"move", "day", "--times", "-x"}, 2, "lunavex-cli move: --times takes a whole number"},
        {{"move", "day", "--times", "0"}, 1,
         "lunavex-cli move: --times takes a whole number from 1 to 1000000, not '0'"},
        {{"move", "day", "--times", "99999999999999999999"}, 1,
         "lunavex-cli move: --times takes a whole number from 1 to 1000000, not '99999999999999999999'"},
        {{"move", "day", "--times", huge}, 1,
         "lunavex-cli move: --times takes a whole number from 1 to 1000000, not '777"},
        // Ceilings a person could want: a million steps, half a million results.
        {{"move", "day", "--times", "1000001"}, 1,
         "lunavex-cli move: --times takes a whole number from 1 to 1000000, not '1000001'"},
        {{"move", "minute", "--times", "100000000"}, 1,
         "lunavex-cli move: --times takes a whole number from 1 to 1000000, not '100000000'"},
        {{"move", "day", "--from", "2001-01-31 CE", "--times", "20000", "--trace"}, 0, ""},
        {{"search", "full", "--count", "500001"}, 1,
         "lunavex-cli search: --count '500001' is more results than a search can give (at most 500000)"},
        {{"search", "full", "--count", "2147483647"}, 1, "lunavex-cli search: --count '2147483647' is more"},
        {{"search", "full", "--count", "0"}, 1,
         "lunavex-cli search: --count takes a whole number from 1 to 500000, not '0'"},
        {{"search", "full", "--count", "1e3"}, 2, "lunavex-cli search: --count takes a whole number from 1 to 500000"},
        // Days to add: a malformed number is a usage mistake, however it is malformed.
        {{"convert", "2001-12-31 CE", "--plus", "1.5"}, 0, ""},
        {{"convert", "2001-12-31 CE", "--minus", "-100"}, 0, ""},
        {{"convert", "2001-12-31 CE", "--plus", "nan"}, 2,
         "lunavex-cli convert: --plus takes a number of days (e.g. 100 or 1.5), not 'nan'"},
        {{"convert", "2001-12-31 CE", "--plus", "inf"}, 2, "lunavex-cli convert: --plus takes a number of days"},
        {{"convert", "2001-12-31 CE", "--plus", "0x10"}, 2, "lunavex-cli convert: --plus takes a number of days"},
        {{"convert", "2001-12-31 CE", "--plus", "1e309"}, 2, "lunavex-cli convert: --plus takes a number of days"},
        {{"convert", "2001-12-31 CE", "--plus", ""}, 2, "lunavex-cli convert: --plus takes a number of days"},
        {{"convert", "2001-12-31 CE", "--plus", " "}, 2, "lunavex-cli convert: --plus takes a number of days"},
        {{"convert", "2001-12-31 CE", "--plus", "\xd9\xa1\xd9\xa0"}, 2,
         "lunavex-cli convert: --plus takes a number of days (e.g. 100 or 1.5), not '\xd9\xa1\xd9\xa0'"},
        {{"convert", "2001-12-31 CE", "--minus", "nan"}, 2, "lunavex-cli convert: --minus takes a number of days"},
        {{"convert", "2001-12-31 CE", "--plus", "99999999"}, 1, "lunavex-cli convert: Resulting date is later"},
        // Pasted entries: white space of any kind around them, a tab within.
        {{"convert", "2003-12-31 CE\n"}, 0, ""},
        {{"convert", "\t2003-12-31 CE 15:55\r\n"}, 0, ""},
        {{"convert", "2003-12-31\tCE"}, 0, ""},
        {{"move", "day", "--from", "2003-12-31 CE\n"}, 0, ""},
        {{"convert", "2003-12-31 CE (note) 15:55"}, 0, ""},
        {{"move", "day", "--back", "--back"}, 2, "lunavex-cli move: --back is given twice"},
        {{"move", "day", "--times", "2", "--times", "3"}, 2, "lunavex-cli move: --times is given twice"},
        {{"move", "day", "--bogus"}, 2, "lunavex-cli move: unknown argument '--bogus'"},
        {{"move", "day", "--png", "-x"}, 2, "lunavex-cli move: unknown argument '--png'"},
        {{"move", "day\x1b[2J"}, 2, "lunavex-cli move: unknown unit 'day\\x1b[2J'"},
        {{"move", "day", "--zone", std::string(131000, 'x')}, 2, "lunavex-cli move: unknown time zone 'xxxxxxxx"},
        {{"move", "day", "--from", "7000-01-01 CE"}, 1, "lunavex-cli move: "},
        // lunation: the lunation number however large; the picture's file name.
        {{"lunation", "--lunation", "+24"}, 0, ""},
        {{"lunation", "--lunation", "2.5"}, 2, "lunavex-cli lunation: --lunation takes a whole number, not '2.5'"},
        {{"lunation", "--lunation", "1e3"}, 2, "lunavex-cli lunation: --lunation takes a whole number, not '1e3'"},
        {{"lunation", "--lunation", "99999999999999999999"}, 1,
         "lunavex-cli lunation: This is the latest lunation which can be displayed."},
        {{"lunation", "--lunation", "-99999999999999999999"}, 1,
         "lunavex-cli lunation: This is the earliest lunation which can be displayed."},
        {{"lunation", "--lunation", huge}, 1, "lunavex-cli lunation: This is the latest lunation"},
        {{"lunation", "--json", "--json"}, 2, "lunavex-cli lunation: --json is given twice"},
        {{"lunation", "--calendar", "vk", "--calendar", "arc"}, 2, "lunavex-cli lunation: --calendar is given twice"},
        {{"lunation", "--times", "3"}, 2, "lunavex-cli lunation: unknown argument '--times'"},
        {{"lunation", "24"}, 2, "lunavex-cli lunation: unexpected argument '24'"},
        {{"lunation", "--png", "-x"}, 2, "lunavex-cli lunation: --png needs a file name, not '-x'"},
        {{"lunation", "--png", ""}, 2, "lunavex-cli lunation: --png needs a file name"},
        {{"lunation", "--png"}, 2, "lunavex-cli lunation: --png needs a file name"},
        {{"lunation", "--calendar", "vk\n"}, 2, "lunavex-cli lunation: unknown calendar 'vk\\n'"},
        {{"lunation", "--lunation", "0", "--png", "/nonexistent-folder/x.png"}, 1,
         "lunavex-cli lunation: cannot write /nonexistent-folder/x.png"},
        {{"lunation", "--lunation", "0", "--png", "/dev/full"}, 1, "lunavex-cli lunation: cannot write /dev/full"},
        {{"lunation", "--lunation", "0", "--pdf", "/nonexistent-folder/x.pdf"}, 1,
         "lunavex-cli lunation: cannot write /nonexistent-folder/x.pdf"},
        {{"lunation", "--pdf", "-x"}, 2, "lunavex-cli lunation: --pdf needs a file name, not '-x'"},
        {{"lunation", "--pdf", "a.pdf", "--json"}, 2, "lunavex-cli lunation: --json and --pdf exclude each other"},
        {{"lunation", "--pdf", "a.pdf", "--png", "b.png"}, 2, "lunavex-cli lunation: --png and --pdf exclude each other"},
        // export: the format, the kinds, the range (four-digit years: from 0001-01-01 CE).
        {{"export", "--ics", "--from", "2024-01-01 CE", "--to", "2024-02-01 CE"}, 0, ""},
        {{"export", "--ics", "--what", "eclipses,months:qlw", "--from", "0001-01-01 CE", "--to", "0001-03-01 CE"}, 0, ""},
        {{"export", "--ics", "--what", "eclipses", "--place", "40,-100", "--from", "2024-01-01 CE", "--to",
          "2024-12-31 CE"}, 0, ""},
        {{"export", "--from", "2024-01-01 CE", "--to", "2024-02-01 CE"}, 2, "lunavex-cli export: give the format: --ics"},
        {{"export", "--ics", "--from", "2024-01-01 CE"}, 2, "lunavex-cli export: both --from and --to are required"},
        {{"export", "--ics", "--what", "tides", "--from", "2024-01-01 CE", "--to", "2024-02-01 CE"}, 2,
         "lunavex-cli export: --what: unknown kind \"tides\""},
        {{"export", "--ics", "--what", "months:ce", "--from", "2024-01-01 CE", "--to", "2024-02-01 CE"}, 2,
         "lunavex-cli export: --what: months:ce names no lunar calendar"},
        {{"export", "--ics", "--place", "40,-100", "--from", "2024-01-01 CE", "--to", "2024-02-01 CE"}, 2,
         "lunavex-cli export: --place is for eclipses"},
        {{"export", "--ics", "--what", "eclipses", "--place", "91,0", "--from", "2024-01-01 CE", "--to",
          "2024-02-01 CE"}, 1, "lunavex-cli export: --place '91,0' is no place on the Earth"},
        {{"export", "--ics", "--from", "0000-12-31 CE", "--to", "0001-02-01 CE"}, 1,
         "lunavex-cli export: the range begins before 0001-01-01 CE, which iCalendar cannot write"},
        // The first day as entered decides: east of Greenwich 0001-01-01 00:00
        // is still year 0 in UT and exports from 0001-01-01 00:00 UT; west of
        // it 0000-12-31 23:00 is already year one in UT and is refused.
        {{"export", "--ics", "--what", "phases,eclipses,months:vk", "--zone", "GMT+03:00", "--from",
          "0001-01-01 CE 00:00", "--to", "0001-03-01 CE"}, 0, ""},
        {{"export", "--ics", "--zone", "GMT+12:00", "--from", "0001-01-01 CE 00:00", "--to", "0001-01-10 CE"}, 0, ""},
        {{"export", "--ics", "--zone", "GMT-03:00", "--from", "0000-12-31 CE 23:00", "--to", "0001-02-01 CE"}, 1,
         "lunavex-cli export: the range begins before 0001-01-01 CE, which iCalendar cannot write"},
        {{"export", "--ics", "--from", "2024-02-01 CE", "--to", "2024-01-01 CE"}, 1,
         "lunavex-cli export: the end of the range is before its beginning"},
        {{"export", "--ics", "--from", "2024-01-01 CE", "--to", "7000-01-01 CE"}, 1, "lunavex-cli export: to: "},
        {{"export", "--ics", "--from", "2024-13-01 CE", "--to", "2025-01-01 CE"}, 1, "lunavex-cli export: from: "},
        {{"export", "--ics", "--from", "2024-01-01 CE", "--to", "2024-02-01 CE", "--out", "/nonexistent-folder/m.ics"},
         1, "lunavex-cli export: cannot write /nonexistent-folder/m.ics"},
        {{"export", "--ics", "--from", "2024-01-01 CE", "--to", "2024-02-01 CE", "--out", "-x"}, 2,
         "lunavex-cli export: --out needs a file name, not '-x'"},
        // sky: the place is required; a malformed place is a usage mistake,
        // one off the Earth a refusal; the day must lie in the sky's range.
        {{"sky", "--place", "29,-81", "--from", "2019-03-07 CE"}, 0, ""},
        {{"sky", "--place", " 29 , -81 , 10 ", "--from", "2451545.0 AJD", "--json"}, 0, ""},
        {{"sky"}, 2, "lunavex-cli sky: --place LAT,LON[,HEIGHT_M] is required"},
        {{"sky", "--place", "29N,81W"}, 2, "lunavex-cli sky: --place takes LAT,LON or LAT,LON,HEIGHT_M"},
        {{"sky", "--place", "29"}, 2, "lunavex-cli sky: --place takes LAT,LON"},
        {{"sky", "--place", "1,2,3,4"}, 2, "lunavex-cli sky: --place takes LAT,LON"},
        {{"sky", "--place", "nan,0"}, 2, "lunavex-cli sky: --place takes LAT,LON"},
        {{"sky", "--place", ""}, 2, "lunavex-cli sky: --place takes LAT,LON"},
        {{"sky", "--place", "1;2\x1b[2J"}, 2, "lunavex-cli sky: --place takes LAT,LON or LAT,LON,HEIGHT_M in decimal degrees and metres, not '1;2\\x1b[2J'"},
        {{"sky", "--place", "0,0", "--place", "1,1"}, 2, "lunavex-cli sky: --place is given twice"},
        {{"sky", "--place", "0,0", "--zone", "Mars"}, 2, "lunavex-cli sky: unknown time zone 'Mars'"},
        {{"sky", "--place", "0,0", "north"}, 2, "lunavex-cli sky: unexpected argument 'north'"},
        {{"sky", "--place", "91,0"}, 1, "lunavex-cli sky: --place '91,0' is no place on the Earth"},
        {{"sky", "--place", "0,-180.5"}, 1, "lunavex-cli sky: --place '0,-180.5' is no place on the Earth"},
        {{"sky", "--place", "0,0,20000"}, 1, "lunavex-cli sky: --place '0,0,20000' is no place on the Earth"},
        {{"sky", "--place", "1e999,0"}, 1, "lunavex-cli sky: --place '1e999,0' is no place on the Earth"},
        {{"sky", "--place", "0,0", "--from", "7000-01-01 CE"}, 1, "lunavex-cli sky: Resulting date is later"},
        {{"sky", "--place", "0,0", "--from", "2001-02-30 CE"}, 1, "lunavex-cli sky: Invalid CE date."},
        {{"sky", "--place", "0,0", "--from", "-3200-01-01 CE", "--zone", "GMT+12:00"}, 1,
         "lunavex-cli sky: the day -3200-01-01 CE in GMT + 12:00 reaches beyond the range of the sky"},
        {{"sky", "--place", "0,0", "--from", "-3200-01-01 CE 12:00", "--zone", "GMT-12:00"}, 0, ""},
        // search --place: eclipse targets only; --visible needs a place.
        {{"search", "solar", "--from", "2024-01-01 CE", "--place", "51.48,0", "--visible"}, 0, ""},
        {{"search", "full", "--place", "51.48,0"}, 2, "lunavex-cli search: --place works with eclipse targets only"},
        {{"search", "solar", "--visible"}, 2, "lunavex-cli search: --visible needs --place"},
        {{"search", "solar", "--place", "51.48"}, 2, "lunavex-cli search: --place takes LAT,LON"},
        {{"search", "solar", "--place", "91,0", "--visible"}, 1, "lunavex-cli search: --place '91,0' is no place"},
        {{"search", "solar", "--place", "0,0", "--visible", "--visible"}, 2, "lunavex-cli search: --visible is given twice"},
        {{"search", "solar", "--place", "0,0", "--visible", "--from", "5999-12-01 CE", "--count", "3"}, 1,
         "lunavex-cli search: "},
    };
    // Every row runs with stdout to a file; the modes for lost output are tested separately below.
    for (const Case& c : cases)
        ExpectCase(c);
}

TEST(CliTable, EveryCommandHasHelp)
{
    // Each of the eight commands answers --help with exit 0, no stderr, a usage line first and an
    // example line.
    for (const char* command : {"show", "phases", "eclipses", "convert", "search", "move", "lunation", "sky"}) {
        const ExecResult r = ExecCli({command, "--help"});
        EXPECT_EQ(r.exitCode, 0) << command;
        EXPECT_EQ(r.err, "") << command;
        // rfind from 0 requires 'usage: lunavex-cli COMMAND' at the very beginning, while the
        // example may stand anywhere.
        EXPECT_EQ(r.out.rfind(std::string("usage: lunavex-cli ") + command, 0), 0u) << r.out;
        EXPECT_NE(r.out.find(std::string("Example: lunavex-cli ") + command), std::string::npos) << r.out;
    }
    // The program's help lists every command with one example.
    const ExecResult all = ExecCli({"--help"});
    EXPECT_EQ(all.exitCode, 0);
    for (const char* command : {"show", "phases", "eclipses", "convert", "search", "move", "lunation", "sky"}) {
        EXPECT_NE(all.out.find(std::string("  lunavex-cli ") + command + " "), std::string::npos) << command;
        EXPECT_NE(all.out.find(std::string("e.g. lunavex-cli ") + command + " "), std::string::npos) << command;
    }
    // "-h" is help too, wherever it stands.
    EXPECT_EQ(ExecCli({"phases", "--from-lunation", "0", "-h"}).exitCode, 0);
}

TEST(CliTable, LostOutputIsAnError)
{
    // Output that cannot be written: exit 1, one line, for every command.
    const std::vector<std::vector<std::string>> runs = {
        {"show", "--ajd", "2451545"},
        {"show", "--ajd", "2451545", "--json"},
        {"phases", "--from-lunation", "0", "--to-lunation", "10"},
        {"eclipses", "--from-lunation", "0", "--to-lunation", "40"},
        {"convert", "2001-12-31 CE"},
        {"search", "full", "--from", "2451545 AJD"},
        {"move", "day", "--from", "2001-01-31 CE", "--trace"},
        {"move", "day", "--from", "2001-01-31 CE", "--json"},
        {"lunation", "--lunation", "24"},
        {"lunation", "--lunation", "24", "--json"},
        {"show", "--help"},
        {"--help"},
    };
    // /dev/full makes each write fail with ENOSPC, and a closed descriptor 1 makes it fail too;
    // both must give exit 1 for every run, help included.
    for (const Stdout mode : {Stdout::DevFull, Stdout::Closed}) {
        for (const auto& args : runs) {
            const ExecResult r = ExecCli(args, mode);
            // The program-level --help has no command name, so its message starts 'lunavex-cli:';
            // the others start 'lunavex-cli show:' and so on.
            const std::string name = args[0] == "--help" ? "" : " " + args[0];
            EXPECT_EQ(r.exitCode, 1) << args[0] << " " << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            // Only the start is fixed here; the reason inside the parentheses depends on the mode
            // and is checked exactly below.
            EXPECT_EQ(r.err.rfind("lunavex-cli" + name + ": could not write the output (", 0), 0u) << r.err;
        }
    }
    // With /dev/full the reason is the system's text for ENOSPC; with stdout closed it is the
    // program's own wording.
    EXPECT_EQ(ExecCli({"show", "--ajd", "2451545"}, Stdout::DevFull).err,
              "lunavex-cli show: could not write the output (No space left on device)\n");
    EXPECT_EQ(ExecCli({"show", "--ajd", "2451545"}, Stdout::Closed).err,
              "lunavex-cli show: could not write the output (stdout is closed)\n");
}

TEST(CliTable, ClosedStdoutTakesNoFileOfTheCommand)
{
    // With stdout closed the picture file must not receive the display, and
    // since the output is lost no picture is put in place at all; with the
    // output written, the picture holds the picture and nothing else.
    const std::string path = "/tmp/lunavex_cli_table_moon_" + std::to_string(::getpid()) + ".png";
    // A leftover file would make the check below see a picture this run never wrote.
    std::remove(path.c_str());
    const ExecResult r = ExecCli({"show", "--ajd", "2451545", "--moon-picture", path}, Stdout::Closed);
    // Lost output is an error even though the picture could have been drawn.
    EXPECT_EQ(r.exitCode, 1);
    struct stat st {};
    // stat fails when no file exists, so a nonzero result shows that no picture was put in place.
    EXPECT_NE(::stat(path.c_str(), &st), 0);
    // The same run with stdout to a file must succeed and create the picture.
    const ExecResult ok = ExecCli({"show", "--ajd", "2451545", "--moon-picture", path});
    EXPECT_EQ(ok.exitCode, 0);
    // Read in binary mode, so the PNG bytes arrive unchanged.
    const std::string png = ReadFileText(path);
    // More than 8 bytes: the PNG signature alone is 8 bytes long.
    ASSERT_GT(png.size(), 8u);
    // A PNG file begins with the byte 0x89 followed by the letters PNG, so offsets 1 to 3 identify
    // it.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Text of the display, such as the words 'Common Era', must not appear inside the picture
    // file.
    EXPECT_EQ(png.find("Common Era"), std::string::npos);
    std::remove(path.c_str());
}

} // namespace
} // namespace lunavex::cli::test
