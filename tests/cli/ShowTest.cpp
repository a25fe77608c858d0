// lunavex-cli show end to end: the display panel of the headless main window
// at a given instant, as text and as JSON; argument and range errors.
// The program runs with LC_ALL=C (English number settings) and TZ=UTC.
#include "CliRun.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using ShowRun = lunavex::cli::test::CliResult;
using lunavex::cli::test::splitLines;

// Runs `lunavex-cli show` with English number settings and UTC as local zone.
ShowRun Show(const std::vector<std::string>& args)
{
    // The show subcommand is put before the given arguments. LC_ALL=C and TZ=UTC are fixed, so
    // numbers and the local zone do not depend on the machine running the tests.
    std::vector<std::string> argv{"show"};
    argv.insert(argv.end(), args.begin(), args.end());
    return lunavex::cli::test::runCli(argv, "LC_ALL=C TZ=UTC");
}

// The value of "key": "..." in a flat part of the JSON text (first match after from).
std::string JsonString(const std::string& json, const std::string& key, size_t from = 0)
{
    const std::string marker = "\"" + key + "\": \"";
    // Only the first match at or after from is read. The value ends at the next double quote.
    // "<missing>" comes back when the key is not found.
    const size_t start = json.find(marker, from);
    if (start == std::string::npos)
        return "<missing>";
    const size_t begin = start + marker.size();
    return json.substr(begin, json.find('"', begin) - begin);
}

// The value of element 1 of the text line whose heading is `heading`.
std::string TextValue(const std::string& out, const std::string& heading)
{
    for (const auto& line : splitLines(out)) {
        // A line matches only when the heading is followed directly by a tab, and everything after
        // that tab is returned. "<missing>" comes back when no line matches.
        if (line.rfind(heading + "\t", 0) == 0)
            return line.substr(heading.size() + 1);
    }
    return "<missing>";
}

} // namespace

TEST(ShowCommand, J2000AtGreenwichAsJson)
{
    const ShowRun r = Show({"--ajd", "2451545.0", "--greenwich", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string& j = r.out;
    // rfind at position 0 checks a prefix. The JSON must start with the instant as an
    // integer-looking 2451545, the CE entry calendar and the opening of the lines array.
    EXPECT_EQ(j.rfind("{\"ajd\": 2451545, \"entryCalendar\": \"CE\", \"lines\": [", 0), 0u) << j;
    const char* tags[] = {"CE", "JC", "ARC", "VK", "LLT", "DVG", "CJD", "AJD", "QLW"};
    // at moves forward with each tag. A tag that appears only before the previous one fails as out
    // of order, and the field lookups below read the first match after that tag.
    size_t at = 0;
    for (const char* tag : tags) {
        at = j.find(std::string("{\"tag\": \"") + tag + "\"", at);
        ASSERT_NE(at, std::string::npos) << tag << " missing or out of order";
        if (std::string(tag) == "CE") {
            EXPECT_EQ(JsonString(j, "heading", at), "Common Era:");
            EXPECT_EQ(JsonString(j, "value", at), "2000-01-01 CE (Saturday, January 1, 2000)");
            EXPECT_EQ(JsonString(j, "short", at), "2000-01-01 CE");
            EXPECT_EQ(JsonString(j, "tooltip", at), "The 1st day of January in the year 2000 in the Common Era Calendar");
        } else if (std::string(tag) == "JC") {
            EXPECT_EQ(JsonString(j, "value", at), "1999-12-19 JC (Saturday, December 19, 1999)");
        } else if (std::string(tag) == "CJD") {
            // At Greenwich the CJD is the AJD plus half a day, so 2451545.0 AJD shows as
            // 2,451,545.5000 CJD.
            EXPECT_EQ(JsonString(j, "value", at), "2,451,545.5000 CJD");
            EXPECT_EQ(JsonString(j, "short", at), "2,451,545.5000 CJD");
        } else if (std::string(tag) == "AJD") {
            EXPECT_EQ(JsonString(j, "value", at), "2,451,545.0000 AJD");
        }
    }
    // At Greenwich the time reads "(GMT=local)". The text run below has no --greenwich and reads
    // "(local=GMT)" instead.
    EXPECT_EQ(JsonString(j, "time"), "12:00 (GMT=local)");
    for (const char* key : {"deltaT", "phase", "age"})
        EXPECT_NE(JsonString(j, key), "<missing>") << key;
    // The JSON is one object followed by a single newline.
    EXPECT_EQ(j.back(), '\n');
    EXPECT_EQ(j[j.size() - 2], '}');
}

TEST(ShowCommand, TextLinesInWindowOrder)
{
    const ShowRun r = Show({"--ajd", "2451545.0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto lines = splitLines(r.out);
    const char* headings[] = {"Common Era:", "Julian:", "Archetypes Calendar:", "Varnel-Kesh Solilunar:",
                              "Lunar Liberalia Triday:", "Dorran-Varnel Goddess", "Chronological Julian date:",
                              "Astronomical Julian date:", "Quorin Lunar Week:", "Time:", "Delta T:",
                              "Phase of Moon, illumination:", "[Lunation] Age of Moon:"};
    // There must be exactly one line per heading, in window order. Each heading is the text before
    // the line's first tab.
    ASSERT_EQ(lines.size(), std::size(headings)) << r.out;
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find('\t')), headings[i]) << lines[i];
    EXPECT_EQ(TextValue(r.out, "Common Era:"), "2000-01-01 CE (Saturday, January 1, 2000)");
    EXPECT_EQ(TextValue(r.out, "Time:"), "12:00 (local=GMT)");
}

TEST(ShowCommand, ZonesWithAndWithoutBlanks)
{
    const struct { std::vector<std::string> args; const char* time; const char* cjd; } cases[] = {
        {{"--zone", "GMT + 01:00"}, "13:00 (local)", "2,451,545.5417 CJD"},
        {{"--zone", "GMT+01:00"}, "13:00 (local)", "2,451,545.5417 CJD"},
        {{"--zone", "gmt-10:00"}, "02:00 (local)", "2,451,545.0833 CJD"},
        {{"--zone", "GMT+05:30", "--greenwich"}, "12:00 (GMT)", "2,451,545.5000 CJD"},
        {{"--zone", "GMT"}, "12:00 (local=GMT)", "2,451,545.5000 CJD"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--ajd", "2451545"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ShowRun r = Show(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(TextValue(r.out, "Time:"), c.time) << c.args[1];
        // A +01:00 zone adds 1/24 day to the CJD: 2451545.5 + 0.0417 gives 2,451,545.5417. A
        // -10:00 zone takes 10/24 away, giving .0833. With --greenwich, the +05:30 zone still
        // shows 12:00 (GMT) and .5000.
        EXPECT_EQ(TextValue(r.out, "Chronological Julian date:"), c.cjd) << c.args[1];
        // The AJD stays the same in every zone.
        EXPECT_EQ(TextValue(r.out, "Astronomical Julian date:"), "2,451,545.0000 AJD");
    }
}

TEST(ShowCommand, BadArgumentsExitTwoWithOneLine)
{
    // These are all usage mistakes. They include missing, unparsable, trailing-garbage, nan or
    // empty instants; a missing zone; a zone off the half-hour grid or unknown; an unknown option;
    // and a bare number without --ajd.
    const std::vector<std::vector<std::string>> cases = {
        {"--ajd"}, {"--ajd", "abc"}, {"--ajd", "2451545x"}, {"--ajd", "nan"}, {"--ajd", ""},
        {"--zone"}, {"--zone", "GMT+01:15"}, {"--zone", "CET"}, {"--bogus"}, {"2451545"},
    };
    for (const auto& args : cases) {
        const ShowRun r = Show(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        // The error must be exactly one line, and stdout must be empty.
        EXPECT_EQ(splitLines(r.err).size(), 1u) << r.err;
    }
}

TEST(ShowCommand, RangeOfInstants)
{
    // 552283 is the first accepted instant and 3912515 the last. A value just outside either bound
    // exits with 1 and a message naming that bound.
    const ShowRun early = Show({"--ajd", "552282.99"});
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_EQ(early.err, "lunavex-cli show: Resultng date is earlier than -3200-01-01 CE.\n");
    EXPECT_EQ(early.out, "");
    const ShowRun late = Show({"--ajd", "3912515.01"});
    EXPECT_EQ(late.exitCode, 1);
    EXPECT_EQ(late.err, "lunavex-cli show: Resulting date is later than 6000-01-01 CE.\n");
    // The bounds themselves are shown.
    const ShowRun first = Show({"--ajd", "552283.0", "--greenwich"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // 552283.0 is noon at Greenwich, and its CE date shows as -3201-12-31.
    EXPECT_EQ(TextValue(first.out, "Common Era:").substr(0, 14), "-3201-12-31 CE");
    EXPECT_EQ(TextValue(first.out, "Time:"), "12:00 (GMT=local)");
    const ShowRun last = Show({"--ajd", "3912515", "--greenwich"});
    ASSERT_EQ(last.exitCode, 0) << last.err;
    EXPECT_EQ(TextValue(last.out, "Common Era:").substr(0, 13), "6000-01-01 CE");
}

TEST(ShowCommand, WithoutAnInstantShowsTheClock)
{
    // 2440587.5 is the Julian date of the Unix epoch, so the clock's seconds divided by 86400 are
    // added to it. The readings before and after the run bracket the instant the program took.
    const double before = 2440587.5 + static_cast<double>(std::time(nullptr)) / 86400.0;
    const ShowRun r = Show({"--json"});
    const double after = 2440587.5 + static_cast<double>(std::time(nullptr)) / 86400.0;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string marker = "{\"ajd\": ";
    ASSERT_EQ(r.out.rfind(marker, 0), 0u);
    const double ajd = std::strtod(r.out.c_str() + marker.size(), nullptr);
    std::cout << std::setprecision(15) << "clock instant " << ajd << " within [" << before << ", " << after << "] (tolerance 2 s)\n";
    // Two seconds of slack allow for the whole-second resolution of time().
    EXPECT_GE(ajd, before - 2.0 / 86400);
    EXPECT_LE(ajd, after + 2.0 / 86400);
    const std::string time = JsonString(r.out, "time");
    // "hh:mm" is 5 characters and " (local=GMT)" is 12, giving 17.
    EXPECT_EQ(time.size(), 17u) << time;   // "hh:mm (local=GMT)"
    EXPECT_EQ(time.substr(5), " (local=GMT)");
}

// Without --ajd the instant is the clock's UTC instant whatever the
// computer's zone (+05:45, +14:00, -03:30 or -02:30, and a zone the system
// does not know, read as UTC); the fresh session shows it in GMT.
TEST(ShowCommand, WithoutAnInstantTheClocksUtcInEveryZone)
{
    // A name the system cannot resolve is included with the real zones. Every run must still
    // report the UTC instant and show it in GMT.
    for (const char* tz : {"Asia/Kathmandu", "Pacific/Kiritimati", "America/St_Johns", "No/Such_Zone"}) {
        const double before = 2440587.5 + static_cast<double>(std::time(nullptr)) / 86400.0;
        const ShowRun r = lunavex::cli::test::runCli({"show", "--json"}, std::string("LC_ALL=C TZ=") + tz);
        const double after = 2440587.5 + static_cast<double>(std::time(nullptr)) / 86400.0;
        ASSERT_EQ(r.exitCode, 0) << tz << " " << r.err;
        const std::string marker = "{\"ajd\": ";
        ASSERT_EQ(r.out.rfind(marker, 0), 0u) << tz;
        const double ajd = std::strtod(r.out.c_str() + marker.size(), nullptr);
        EXPECT_GE(ajd, before - 2.0 / 86400) << tz;
        EXPECT_LE(ajd, after + 2.0 / 86400) << tz;
        EXPECT_EQ(JsonString(r.out, "time").substr(5), " (local=GMT)") << tz;
    }
}

// The instant at a new moon of 5972-12-31 whose phase could not be read:
// it is shown with its own Moon (a new moon, no light), exit 0.
TEST(ShowCommand, ANewMoonAtTheTurnOfAYear)
{
    const ShowRun r = Show({"--ajd", "3902653.273065", "--greenwich"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // The instant must be shown, not refused, with a new moon at no illumination and a lunation
    // age of zero.
    EXPECT_EQ(TextValue(r.out, "Phase of Moon, illumination:"), "Dark moon, 0.0%");
    EXPECT_EQ(TextValue(r.out, "[Lunation] Age of Moon:"), "[49139] 0 days, 0 hrs, 0 mins (0.0%)");
}

// Mean brightness (r + g + b) / 3 of the pixels of one half of the disc.
struct DiscHalves {
    // Both fields stay 0 when the picture cannot be read, so the brightness checks that follow
    // fail as well.
    double left = 0;
    double right = 0;
};

DiscHalves MeanBrightnessOfHalves(const std::string& pngPath)
{
    int w = 0, h = 0, n = 0;
    // The last argument forces three channels, so p[0], p[1] and p[2] are red, green and blue
    // whatever the file stores.
    unsigned char* px = stbi_load(pngPath.c_str(), &w, &h, &n, 3);
    DiscHalves halves;
    // Anything but a 90 by 90 picture fails the test. It returns zero halves after freeing
    // whatever was loaded.
    if (px == nullptr || w != 90 || h != 90) {
        stbi_image_free(px);
        ADD_FAILURE() << "not a 90 x 90 picture: " << pngPath;
        return halves;
    }
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixel (44, 45) is taken as the centre of the disc. Only pixels within 40 pixels of
            // it, inside the limb, are averaged.
            const int dx = x - 44, dy = y - 45;
            if (dx == 0 || dx * dx + dy * dy > 40 * 40)
                continue;   // the limb and the centre column are left out
            const unsigned char* p = px + 3 * (y * w + x);
            // Pixels left of the centre column go to index 0, and those right of it go to index 1.
            const int side = dx < 0 ? 0 : 1;
            sum[side] += (p[0] + p[1] + p[2]) / 3.0;
            ++count[side];
        }
    }
    stbi_image_free(px);
    halves.left = sum[0] / count[0];
    halves.right = sum[1] / count[1];
    return halves;
}

TEST(ShowCommand, MoonPictureOfTheFullMoonAndOfAWaningMoon)
{
    // The process id in the file names keeps concurrent test runs from writing to the same
    // pictures.
    const std::string base = "/tmp/lunavex_show_moon_" + std::to_string(::getpid());
    // 2000-01-21 04:44 UT, the total lunar eclipse: a full Moon, both halves lit.
    const ShowRun full = Show({"--ajd", "2451564.697222", "--moon-picture", base + "_full.png"});
    ASSERT_EQ(full.exitCode, 0) << full.err;
    EXPECT_EQ(TextValue(full.out, "Phase of Moon, illumination:").rfind("Full moon", 0), 0u);
    const DiscHalves f = MeanBrightnessOfHalves(base + "_full.png");
    std::cout << "full Moon: mean brightness left " << f.left << ", right " << f.right << "\n";
    // Both halves of the full Moon must average above 100 on the 0 to 255 scale.
    EXPECT_GT(f.left, 100);
    EXPECT_GT(f.right, 100);
    // Five days later the Moon wanes: the left half lit, the right half dark.
    const ShowRun waning = Show({"--ajd", "2451572.2", "--moon-picture", base + "_waning.png"});
    ASSERT_EQ(waning.exitCode, 0) << waning.err;
    const DiscHalves w = MeanBrightnessOfHalves(base + "_waning.png");
    std::cout << "waning Moon: mean brightness left " << w.left << ", right " << w.right << "\n";
    // When waning, the left half must be brighter than the right by more than 40 on the 0 to 255
    // scale.
    EXPECT_GT(w.left, w.right + 40);
    // The pictures are removed only after both have been measured.
    std::remove((base + "_full.png").c_str());
    std::remove((base + "_waning.png").c_str());

    // --moon-picture without a file name is a usage mistake and exits with 2. A path that cannot
    // be written fails the run with 1 and a message on stderr.
    const ShowRun noFile = Show({"--moon-picture"});
    EXPECT_EQ(noFile.exitCode, 2);
    const ShowRun unwritable = Show({"--ajd", "2451564.697222", "--moon-picture", "/nonexistent-folder/moon.png"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err, "");
}

// The drawn Moon (--size): the PNG has the size asked for, the lit side
// follows the phase, and the share of lit pixels is the illumination.
TEST(ShowCommand, DrawnMoonPictureAtTheSizeAsked)
{
    const std::string base = "/tmp/lunavex_show_drawn_" + std::to_string(::getpid());
    struct Case {
        const char* ajd;
        int size;
        int litSide;   // -1 left, +1 right, 0 both
    };
    const Case cases[] = {
        {"2451554.3", 300, +1},        // 2000-01-10, waxing crescent
        {"2451572.2", 123, -1},        // 2000-01-29, waning
        {"2451564.697222", 16, 0},     // full
        {"2451564.697222", 640, 0},
    };
    for (const Case& c : cases) {
        // Every case writes to the same file, which is deleted after it is read.
        const std::string file = base + ".png";
        const ShowRun r = Show({"--ajd", c.ajd, "--moon-picture", file, "--size", std::to_string(c.size)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 3);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(w, c.size);
        EXPECT_EQ(h, c.size);
        // Lit pixels (green above 130) on each side, and their share of the disc.
        double lit[2] = {0, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (px[3 * (y * w + x) + 1] > 130) lit[2 * x < w ? 0 : 1] += 1;
        stbi_image_free(px);
        std::remove(file.c_str());
        // The disc radius is taken as size/2 - 1. For 300 that is 149, an area of about 69,746
        // pixels, and share is the lit count divided by it.
        const double r2 = (c.size / 2.0 - 1) * (c.size / 2.0 - 1);
        const double share = (lit[0] + lit[1]) / (3.14159265 * r2);
        const std::string percent = TextValue(r.out, "Phase of Moon, illumination:");
        // The fraction comes from the text after the last ", " of the phase line. "45.2%" reads as
        // 0.452, because atof stops at the percent sign.
        const double illuminated = std::atof(percent.substr(percent.rfind(", ") + 2).c_str()) / 100.0;
        std::cout << c.ajd << " at " << c.size << ": lit share " << share << ", illumination " << illuminated << "\n";
        // Only pictures of at least 100 pixels must match the illumination within two percentage
        // points. The 16-pixel picture is checked only for which side is lit.
        if (c.size >= 100) {
            EXPECT_NEAR(share, illuminated, 0.02) << c.ajd;
        }
        if (c.litSide > 0) {
            // Lit on the right: the left side may hold under 1% of the right side's lit pixels.
            // Lit on the left: the right side may hold under half of the left side's.
            EXPECT_LT(lit[0], 0.01 * lit[1]) << c.ajd;
        } else if (c.litSide < 0) {
            EXPECT_LT(lit[1], 0.5 * lit[0]) << c.ajd;
        } else {
            // Both sides lit: the two counts must agree within 5% of the left count plus 2 pixels.
            EXPECT_NEAR(lit[0], lit[1], 0.05 * lit[0] + 2) << c.ajd;
        }
    }
}

TEST(ShowCommand, AllNineDateLinesAtAGoddessCalendarExample)
{
    const ShowRun r = Show({"--ajd", "2461381.0", "--greenwich"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const char* headings[] = {"Common Era:", "Julian:", "Archetypes Calendar:", "Varnel-Kesh Solilunar:",
                              "Lunar Liberalia Triday:", "Dorran-Varnel Goddess", "Chronological Julian date:",
                              "Astronomical Julian date:", "Quorin Lunar Week:"};
    const std::vector<std::string> lines = splitLines(r.out);
    // Only the first nine lines, the date lines, are checked here, so more lines may follow them.
    ASSERT_GE(lines.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(lines[i].substr(0, lines[i].find('\t')), headings[i]) << lines[i];
        // Each date line must also have a non-empty value after its heading's tab.
        EXPECT_FALSE(TextValue(r.out, headings[i]).empty()) << headings[i];
    }
    // Noon of that day is still the same civil day at Greenwich.
    EXPECT_EQ(TextValue(r.out, "Dorran-Varnel Goddess").rfind("1-120-03-27 DVG", 0), 0u);
}
