#pragma once
/* vkslc: day arithmetic of the Varnel-Kesh Solilunar calendar (tag VK).
 *
 * A mean lunisolar calendar. Absolute month M (any integer; month 0 began on
 * 2000-01-06, JDN 2451550) begins on JDN 2451550 + floor((25101 M + 508) / 850),
 * so months have 29 or 30 days. Absolute year Y = 60 * cycle + year (year of
 * the cycle 1..60) begins with month floor((4131 (Y - 5201) + 3958) / 334) + 1,
 * so years have 12 or 13 months.
 *
 * C linkage and a fixed record layout: the program's wrapper (calendars/VkLltCal)
 * is the only caller. Every function accepts any input: a null pointer, a
 * field of any 32-bit value or any text is refused or ignored, never a crash.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VkDate {
    int32_t cycle;     /* offset  0: cycle number, any integer (0 occurs) */
    int32_t year;      /* offset  4: year of the cycle, 1..60 */
    int32_t month;     /* offset  8: 1..12, or 13 in a long year */
    int32_t day;       /* offset 12: day of the month, 1..29 or 30 */
    int32_t valid;     /* offset 16: 1 when vkslcdate_to_jdn found the date to exist */
    int32_t reserved1; /* offset 20: library's own: months in the date's year (12 or 13) */
    int32_t reserved2; /* offset 24: library's own: days in the date's month (29 or 30) */
    int32_t jdn;       /* offset 28: Julian Day Number */
} VkDate;

/* Reads jdn; writes cycle, year, month, day (and the reserved fields).
 * Returns 1, or 0 for a null record. Every 32-bit JDN has a date. */
int16_t jdn_to_vkslcdate(VkDate* date);

/* Reads cycle, year, month, day. When the date exists (and its JDN fits in
 * 32 bits) writes jdn and sets valid to 1; otherwise sets valid to 0 and leaves
 * jdn unchanged. Returns valid (0 for a null record). */
int32_t vkslcdate_to_jdn(VkDate* date);

/* 1 when year `year` of cycle `cycle` has 13 months, else 0. The absolute
 * year 60 * cycle + year is used, so any year number is accepted. */
int32_t is_long_vkslc_year(int32_t year, int32_t cycle);

/* Days of month `month` of absolute year 60 * cycle + year (the program passes
 * cycle 0 and the absolute year in `year`); day is not read. 0 when the month
 * does not exist in that year or the record is null. */
int32_t vkmonth_length(const VkDate* date);

/* Parses "cycle-year-month-day": four whole numbers separated by "-", the
 * cycle may carry one leading "-"; blanks and tabs anywhere are ignored; each
 * number must fit in 32 bits. Returns 1 and fills cycle, year, month and day,
 * or 0 and leaves the record unchanged. Whether the date exists is left to
 * vkslcdate_to_jdn. */
int16_t vkslc_datestr_to_vkslc_date(const char* text, VkDate* date);

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(VkDate) == 32, "VkDate is eight 32-bit integers");
static_assert(offsetof(VkDate, cycle) == 0 && offsetof(VkDate, year) == 4 &&
              offsetof(VkDate, month) == 8 && offsetof(VkDate, day) == 12 &&
              offsetof(VkDate, valid) == 16 && offsetof(VkDate, reserved1) == 20 &&
              offsetof(VkDate, reserved2) == 24 && offsetof(VkDate, jdn) == 28,
              "VkDate field offsets");
#endif
