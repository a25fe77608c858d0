// The calendars' C entry points and day-number conversions with arbitrary
// 32-bit fields: no crash, no overflow (UBSan), and a day number's date
// converts back to it.
#include "calendars/ArcCal.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/VkLltCal.h"
#include "calendars/calconv/calconv.h"
#include "calendars/ltc/ltc.h"
#include "calendars/vkslc/vkslc.h"

#include "FuzzInput.h"

#include <cstdint>
#include <cstdlib>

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
    fuzz::Input in(data, size);
    const uint8_t which = in.byte();
    // Eight fields, zero where the input runs out.
    int32_t f[8];
    for (int32_t& v : f)
        v = in.int32();
    switch (which % 7) {
    case 0: {
        // Arbitrary fields are converted only to look for crashes and overflow; the result is not
        // checked.
        EuroDate d{f[0], f[1], f[2], f[3], f[4], f[5]};
        euro_date_to_jdn(&d);
        EuroDate j{};
        // Any day number with any calendar number goes to a date; converting that date back has to
        // give the same day number.
        j.jdn = f[4];
        j.calendar = f[3];
        jdn_to_euro_date(&j);
        const int32_t jdn = j.jdn;
        check(euro_date_to_jdn(&j) == jdn);
        // The weekday of any day number lies in 0 to 6.
        const int32_t w = euro_day_of_week(f[0]);
        check(w >= 0 && w <= 6);
        // Null pointers must be handled, not dereferenced.
        euro_date_to_jdn(nullptr);
        jdn_to_euro_date(nullptr);
        break;
    }
    case 1: {
        LltDate d{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
        // Only dates the validity check accepts are converted.
        if (ltclunar_valid(&d))
            ltclunar_to_jdn(&d);
        LltDate j{};
        j.jdn = f[6];
        jdn_to_ltclunar(&j);
        // Every day number's date has to pass the same validity check.
        check(ltclunar_valid(&j));
        LltDate back = j;
        // Clearing the day number first means it must be written by the conversion, except when
        // f[6] is itself 0.
        back.jdn = 0;
        ltclunar_to_jdn(&back);
        check(back.jdn == f[6]);
        num_tridays_in_12th_month(f[7]);
        break;
    }
    case 2: {
        VkDate d{};
        d.cycle = f[0];
        d.year = f[1];
        d.month = f[2];
        d.day = f[3];
        d.jdn = f[4];
        vkslcdate_to_jdn(&d);
        vkmonth_length(&d);
        // Length and year functions are called only for crashes and overflow.
        is_long_vkslc_year(f[5], f[6]);
        VkDate j{};
        j.jdn = f[7];
        jdn_to_vkslcdate(&j);
        break;
    }
    case 3: {
        DvgDate d;
        d.jdn = f[0];
        JdnToDvgDate(d);
        DvgDate back = d;
        back.jdn = 0;
        // Day number to date and back; the conversion must report success and restore f[0].
        check(DvgDateToJdn(back) && back.jdn == f[0]);
        DvgYearLength(f[1]);
        DvgMonthLength(f[1], f[2]);
        break;
    }
    case 4: {
        EuroDate d{};
        d.jdn = f[0];
        // The archetype calendar is selected by the letter constant before converting.
        d.calendar = kLetterArchetypes;
        JdnToArcDate(d);
        EuroDate back = d;
        back.jdn = 0;
        check(ArcDateToJdn(back) && back.jdn == f[0]);
        ArcYearLength(f[1]);
        ArcMonthLength(f[1], f[2]);
        ArcMonthsInYear(f[1]);
        break;
    }
    case 5: {
        // The lunar week calendar asks the astronomy: day numbers near its span.
        QlwDate d;
        // The unsigned modulo keeps the day number in 548000 to 3917999 whatever the sign of f[0].
        d.jdn = 548000 + static_cast<int32_t>(static_cast<uint32_t>(f[0]) % 3370000u);
        // Bit 0x80 passes the raw field instead, outside that window too.
        if (which & 0x80)
            d.jdn = f[0];
        // Zero means the day number has no date in this calendar, and the round trip is skipped.
        if (JdnToQlwDate(d) != 0) {
            QlwDate back = d;
            // Starting at -1 means the status must be set to kQlwOk by the call.
            int16_t status = -1;
            check(QlwDateToJdn(back, status) == d.jdn && status == kQlwOk);
        }
        QlwDate q;
        q.year = f[1];
        q.month = f[2];
        q.week = f[3];
        q.day = f[4];
        int16_t status = 0;
        // Arbitrary fields, converted only to look for crashes; status and result are not checked.
        QlwDateToJdn(q, status);
        break;
    }
    default: {
        VkDate v{};
        v.jdn = f[0];
        JdnToVkDate(v);
        VkDate vb = v;
        vb.jdn = 0;
        // Day number to date and back must restore f[0] and report success.
        check(VkDateToJdn(vb) && vb.jdn == f[0]);
        LltDate l{};
        l.jdn = f[1];
        // Only the conversion itself is exercised; there is no check after it.
        JdnToLltDate(l);
        break;
    }
    }
    return 0;
}
