// The first days of a lunar calendar's months found the slow way, for
// tests/cli/ics_export_check.py: every day of a range is written as its
// date line (the calendar table's texts), and a day is a first day when
// its date reads day 1 (for LLT and QLW: triday or week 1, day 1).
//
//   ics_month_oracle TAG FIRST_DAY LAST_DAY   ->  "DAY SHORT_TEXT" lines
#include "calendars/CalendarTable.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace lunavex;

// The numbers of a short date text ("128-07-09-1 LLT" -> 128 7 9 1).
static std::vector<long> Fields(std::string_view text)
{
    std::vector<long> out;
    const std::string_view date = text.substr(0, text.find(' '));
    size_t start = date.size() > 0 && date[0] == '-' ? 1 : 0;   // a negative first field
    while (start <= date.size()) {
        size_t dash = date.find('-', start);
        if (dash == std::string_view::npos)
            dash = date.size();
        out.push_back(std::strtol(std::string(date.substr(start, dash - start)).c_str(), nullptr, 10));
        start = dash + 1;
    }
    return out;
}

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const int16_t calendar = CalendarIndexOfTag(argv[1]);
    if (calendar < 0 || !CalendarRowOf(calendar).texts)
        return 2;
    const bool twoFields = calendar == CalLLT || calendar == CalQLW;
    const long first = std::atol(argv[2]), last = std::atol(argv[3]);
    for (long day = first; day <= last; ++day) {
        const std::string text = CalendarRowOf(calendar).texts(static_cast<int32_t>(day)).shortText;
        const std::vector<long> f = Fields(text);
        if (f.size() < 3)
            return 1;
        const bool firstDay = f.back() == 1 && (!twoFields || f[f.size() - 2] == 1);
        if (firstDay)
            std::printf("%ld %s\n", day, text.c_str());
    }
    return 0;
}
