// Every calendar's date parser on arbitrary text: no crash, no read past the
// text, and what a parser accepts is a date that converts back to itself.
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/VkLltCal.h"
#include "calendars/calconv/calconv.h"
#include "calendars/ltc/ltc.h"
#include "calendars/vkslc/vkslc.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace lunavex;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a first byte there is no parser to choose.
    if (size == 0)
        return 0;
    // The first byte picks the parser; the remaining bytes are the text.
    const int which = data[0] % 8;
    // The text exactly as given (no terminating zero in the view), and a
    // zero-terminated copy for the C parsers.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<char> cText(text.begin(), text.end());
    // The C parsers need a terminator; a zero byte inside the text ends their view of it early.
    cText.push_back('\0');
    switch (which) {
    case 0:
    case 1: {
        EuroDate date{};
        date.calendar = which == 0 ? kLetterGregorian : kLetterJulian;
        // The parser returns one of three codes; any other is a failure.
        const int16_t r = ParseDate(text, date);
        check(r == kParseValid || r == kParseNotADate || r == kParseOutOfRange);
        if (r == kParseValid) {
            EuroDate back{};
            back.jdn = date.jdn;
            back.calendar = date.calendar;
            // An accepted date, converted from its day number in the same calendar, has to give
            // the same year, month and day.
            JdnToDate(back);
            check(back.year == date.year && back.month == date.month && back.day == date.day);
        }
        break;
    }
    case 2: {
        DvgDate date;
        // When the parser accepts, the date's day number has to survive a round trip through the
        // date.
        if (ParseDvgDate(text, date)) {
            DvgDate back;
            back.jdn = date.jdn;
            JdnToDvgDate(back);
            check(DvgDateToJdn(back) && back.jdn == date.jdn);
        }
        break;
    }
    case 3: {
        VkDate date{};
        if (ParseVkDate(text, date)) {
            VkDate back{};
            back.jdn = date.jdn;
            JdnToVkDate(back);
            // The date conversion must leave the day number as it was, and converting back must
            // give it again.
            check(back.jdn == date.jdn && VkDateToJdn(back) && back.jdn == date.jdn);
        }
        break;
    }
    case 4: {
        LltDate date{};
        // Same round trip for the lunar calendar's parser.
        if (ParseLltDate(text, date)) {
            LltDate back{};
            back.jdn = date.jdn;
            JdnToLltDate(back);
            check(LltDateToJdn(back) && back.jdn == date.jdn);
        }
        break;
    }
    case 5: {
        QlwDate date;
        // Only kQlwOk counts as accepted.
        if (ParseQlwDate(text, date) == kQlwOk) {
            QlwDate back;
            back.jdn = date.jdn;
            check(JdnToQlwDate(back) != 0);   // one span both ways
            // Converting the accepted day number back has to give all four parsed fields.
            check(back.year == date.year && back.month == date.month && back.week == date.week &&
                  back.day == date.day);
        }
        break;
    }
    case 6: {
        EuroDate date{};
        // Bit 3 of the first byte picks Julian or Gregorian, independent of the low three bits
        // that chose this case.
        const int32_t r = str_to_date(cText.data(), 2, &date, data[0] & 8 ? CALCONV_JULIAN : CALCONV_GREGORIAN);
        // Only the three documented codes may come back.
        check(r == CALCONV_PARSED || r == CALCONV_NOT_A_DATE || r == CALCONV_OUT_OF_RANGE);
        break;
    }
    default: {
        LltDate lt{};
        // The remaining C parsers are run only to look for crashes and reads past the terminator.
        parse_short_lunar_ltc_date(cText.data(), &lt);
        parse_long_lunar_ltc_date(cText.data(), &lt);
        VkDate vk{};
        vkslc_datestr_to_vkslc_date(cText.data(), &vk);
        break;
    }
    }
    return 0;
}
