// The help text: every example date it gives is read by the date entry
// parser as the window reads it, and the help covers what it must.
#include "web/HelpText.h"

#include "session/DateEntry.h"
#include "session/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lunavex;

namespace {

std::vector<std::string> Examples()
{
    std::vector<std::string> out;
    const std::string_view text = HelpText();
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        if (line.substr(0, HelpExamplePrefix.size()) == HelpExamplePrefix)
            out.emplace_back(line.substr(HelpExamplePrefix.size()));
        at = end + 1;
    }
    return out;
}

} // namespace

TEST(HelpText, EveryExampleDateIsReadByTheParser)
{
    const std::vector<std::string> examples = Examples();
    ASSERT_GE(examples.size(), 9u);
    Session s;   // a fresh session: CE entry calendar, local time at GMT
    std::vector<bool> tagSeen(9, false);
    for (const std::string& e : examples) {
        const DateEntryReading r = ReadDateEntry(s, e, {",", "."});
        EXPECT_EQ(r.errorCode, EntryOk) << e << ": " << r.message;
        EXPECT_EQ(r.message, "") << e;
        if (r.calendarIndex >= 0)
            tagSeen[static_cast<size_t>(r.calendarIndex)] = true;
    }
    for (size_t i = 0; i < tagSeen.size(); ++i)
        EXPECT_TRUE(tagSeen[i]) << "no example for calendar " << i;
}

// What the zone choice, "Now" and "Save state" do, as the program does it:
// a zone change keeps the clock time (the moment moves), "Now" is the
// clock's UTC moment, the state file holds no history.
TEST(HelpText, ZoneNowAndSavedStateAsTheProgramDoes)
{
    const std::string help(HelpText());
    const auto section = [&help](const std::string& heading, const std::string& next) {
        const size_t from = help.find(heading);
        return from == std::string::npos ? std::string() : help.substr(from, help.find(next, from) - from);
    };
    const std::string zone = section("TIME ZONE, LOCAL AND GREENWICH", "MOVE");
    EXPECT_EQ(zone.find("keeps the moment"), std::string::npos);
    for (const char* needle : {"keeps the clock time shown and\nmoves the moment", "universal\ntime (UTC)",
                               "only decides how it is shown", "\"Reset\" leaves the zone as it is"})
        EXPECT_NE(zone.find(needle), std::string::npos) << needle;
    const std::string state = section("SAVED STATE", "KEYS");
    ASSERT_FALSE(state.empty());
    EXPECT_EQ(state.find("and the history to"), std::string::npos);
    EXPECT_NE(state.find("The history and the log are not\nsaved."), std::string::npos) << state;
    EXPECT_NE(state.find("eclipse report shown"), std::string::npos) << state;
}

TEST(HelpText, CoversKeysTargetsRangeZoneLogAndState)
{
    const std::string help(HelpText());
    for (const char* needle : {"F1", "Ctrl+Q", "Alt+", "Total solar eclipse", "Eclipse in same saros series",
                               "Coincidence of 1sts of month", "-3200-01-01 CE", "6000-01-01 CE", "GMT - 12:00",
                               "clock", "View log", "lunavex.usr", "Quorin Systems", ".config", "Reset"})
        EXPECT_NE(help.find(needle), std::string::npos) << needle;
    const std::string credits(CreditsText());
    for (const char* needle : {"Meeus", "ELP/MPP02", "VSOP87", "nutation", "Espenak", "0.000012932", "Canon",
                               "Naval Observatory", "JPL", "Qt", "LGPL", "GoogleTest", "Google Benchmark", "stb_image"})
        EXPECT_NE(credits.find(needle), std::string::npos) << needle;
}
