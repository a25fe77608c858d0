// Rise and set of the Moon and the Sun against the US Naval Observatory's
// yearly tables (tests/data/astronomy-engine/usno_rise_set.txt: 5,909
// events at 16 places, the polar ones included, UT to the minute).
//
// Every day of each table's year is searched here, one UT day at a time,
// and the two lists must pair one to one: same kind, within a minute; the
// days the table leaves without an event must be days without one here too,
// with the body up all day or down all day as the table's last event says.
#include "astronomy/RiseSet.h"
#include "EclipseRefData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace lunavex::sky {
namespace {

using eclipse::testdata::dataPath;
using eclipse::testdata::gregorianJdn;
using eclipse::testdata::isoToJd;

struct UsnoEvent {
    double jdUT;
    bool rise;
};

struct Group {
    std::string body;
    int lon = 0, lat = 0, year = 0;
    std::vector<UsnoEvent> events;
};

std::vector<Group> readUsno()
{
    std::vector<Group> groups;
    std::ifstream in(dataPath("astronomy-engine/usno_rise_set.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string body, when, kind;
        int lon = 0, lat = 0;
        if (!(ss >> body >> lon >> lat >> when >> kind))
            continue;
        const int year = std::stoi(when.substr(0, 4));
        if (groups.empty() || groups.back().body != body || groups.back().lon != lon || groups.back().lat != lat ||
            groups.back().year != year)
            groups.push_back({body, lon, lat, year, {}});
        groups.back().events.push_back({isoToJd(when), kind == "r"});
    }
    return groups;
}

TEST(RiseSetUsno, EveryEventWithinAMinuteAndTheSameDaysWithout)
{
    const std::vector<Group> groups = readUsno();
    size_t total = 0;
    for (const Group& g : groups)
        total += g.events.size();
    ASSERT_EQ(total, 5909u);
    ASSERT_EQ(groups.size(), 17u);

    double worstMin = 0;
    std::string worstWhere;
    int polarDays = 0;
    for (const Group& g : groups) {
        const Body body = g.body == "Moon" ? Body::Moon : Body::Sun;
        const Place place{static_cast<double>(g.lat), static_cast<double>(g.lon), 0.0};
        const double first = static_cast<double>(gregorianJdn(g.year, 1, 1)) - 0.5;
        const double last = static_cast<double>(gregorianJdn(g.year + 1, 1, 1)) - 0.5;
        std::vector<UsnoEvent> ours;
        std::vector<std::pair<double, Circumpolar>> quietDays;  // days without rise and set here
        for (double day = first; day < last; day += 1.0) {
            SkyEvents ev;
            ASSERT_EQ(skyEvents(body, place, InstantUT{day}, InstantUT{day + 1.0}, ev), SkyStatus::Ok);
            bool any = false;
            for (int i = 0; i < ev.count; ++i)
                if (ev.events[i].kind != SkyEventKind::Transit) {
                    ours.push_back({ev.events[i].jdUT, ev.events[i].kind == SkyEventKind::Rise});
                    any = true;
                }
            if (!any) {
                BodyDay bd;
                ASSERT_EQ(riseTransitSet(body, place, InstantUT{day}, InstantUT{day + 1.0}, bd), SkyStatus::Ok);
                EXPECT_NE(bd.circumpolar, Circumpolar::No);
                quietDays.push_back({day, bd.circumpolar});
            }
        }
        const std::string where = g.body + " " + std::to_string(g.lat) + "," + std::to_string(g.lon) + " " +
                                  std::to_string(g.year);
        EXPECT_EQ(ours.size(), g.events.size()) << where;
        // Pair each table event with the nearest of ours of the same kind.
        std::vector<bool> used(ours.size(), false);
        for (const UsnoEvent& e : g.events) {
            int best = -1;
            double bestDiff = 1e9;
            for (size_t i = 0; i < ours.size(); ++i)
                if (!used[i] && ours[i].rise == e.rise && std::fabs(ours[i].jdUT - e.jdUT) < bestDiff) {
                    bestDiff = std::fabs(ours[i].jdUT - e.jdUT);
                    best = static_cast<int>(i);
                }
            const double diffMin = bestDiff * 1440.0;
            EXPECT_LE(diffMin, 1.0) << where << " " << (e.rise ? "rise" : "set") << " at JD " << std::fixed
                                    << e.jdUT << " ours - table "
                                    << (best >= 0 ? (ours[best].jdUT - e.jdUT) * 1440.0 : 0.0) << " min";
            if (best >= 0 && diffMin <= 1.0)
                used[best] = true;
            if (diffMin > worstMin && best >= 0) {
                worstMin = diffMin;
                worstWhere = where;
            }
        }
        for (size_t i = 0; i < ours.size(); ++i)
            EXPECT_TRUE(used[i]) << where << ": ours only, " << (ours[i].rise ? "rise" : "set") << " at JD "
                                 << std::fixed << ours[i].jdUT;
        // A day without events: up all day after a rise, down after a set.
        for (const auto& [day, state] : quietDays) {
            const UsnoEvent* before = nullptr;
            const UsnoEvent* after = nullptr;
            for (const UsnoEvent& e : g.events) {
                if (e.jdUT < day)
                    before = &e;
                else if (!after)
                    after = &e;
            }
            bool up;
            if (before)
                up = before->rise;
            else if (after)
                up = !after->rise;
            else
                continue;  // no event the whole year: nothing to compare
            EXPECT_EQ(state, up ? Circumpolar::AlwaysUp : Circumpolar::NeverUp) << where << " day JD " << day;
            ++polarDays;
        }
    }
    std::printf("Rise/set against USNO: %zu events, largest difference %.3f min (%s); %d days without event "
                "checked\n",
                total, worstMin, worstWhere.c_str(), polarDays);
}

} // namespace
} // namespace lunavex::sky
