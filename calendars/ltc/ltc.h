#pragma once
/* ltc: day arithmetic of the Lunar Liberalia Triday calendar (tag LLT).
 *
 * A lunar calendar of 12-month years in 384-year cycles. Months 1-5 and 7-11
 * have 30 days, month 6 has 27, month 12 has 27 or, in a long year, 30; every
 * month is cut into tridays of three days. Year y of the cycle (1..384) is long
 * when (47 y) mod 384 < 47: 47 long years and 136 077 days a cycle. Absolute
 * year A = 384 * cycle + year; cycle 0, year 1, month 1, triday 1, day 1 is
 * JDN 2415110 (1900-03-31).
 *
 * C linkage and a fixed record layout: the program's wrapper (calendars/VkLltCal)
 * is the only caller. Every function accepts any input: a null pointer, a
 * field of any 32-bit value or any text is refused or ignored, never a crash.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LltDate {
    int32_t cycle;    /* offset  0: cycle number, any integer (0 is the present era) */
    int32_t year;     /* offset  4: year of the cycle, 1..384 */
    int32_t month;    /* offset  8: 1..12 */
    int32_t triday;   /* offset 12: triday of the month, 1..10 (9 in month 6, 9 or 10 in month 12) */
    int32_t day;      /* offset 16: day of the triday, 1..3 */
    int32_t reserved; /* offset 20: library's own: day of the year, 1..357 */
    int32_t jdn;      /* offset 24: Julian Day Number */
} LltDate;

/* Reads jdn; writes cycle, year, month, triday, day (and the reserved field).
 * Every 32-bit JDN has a date; a null record is ignored. */
void jdn_to_ltclunar(LltDate* date);

/* 1 when cycle, year, month, triday and day form an existing date whose JDN
 * fits in 32 bits, else 0 (also for a null record). */
int32_t ltclunar_valid(const LltDate* date);

/* Writes jdn (and the reserved field) of a valid date; an invalid date or a
 * null record is left unchanged. */
void ltclunar_to_jdn(LltDate* date);

/* Tridays of month 12 of year `year` of the cycle: 10 in a long year, else 9.
 * The pattern repeats every 384 years, so any year number is accepted. */
int32_t num_tridays_in_12th_month(int32_t year);

/* Parses "year-month-triday-day" (four unsigned whole numbers). Returns 1 and
 * fills the record with cycle 0, or 0 and leaves it unchanged. Blanks and tabs
 * anywhere are ignored; each number must fit in 32 bits. Whether the date
 * exists is left to ltclunar_valid. */
int32_t parse_short_lunar_ltc_date(const char* text, LltDate* date);

/* Parses "cycle-year-month-triday-day"; the cycle may carry one leading "-".
 * Otherwise as parse_short_lunar_ltc_date. */
int32_t parse_long_lunar_ltc_date(const char* text, LltDate* date);

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(LltDate) == 28, "LltDate is seven 32-bit integers");
static_assert(offsetof(LltDate, cycle) == 0 && offsetof(LltDate, year) == 4 &&
              offsetof(LltDate, month) == 8 && offsetof(LltDate, triday) == 12 &&
              offsetof(LltDate, day) == 16 && offsetof(LltDate, reserved) == 20 &&
              offsetof(LltDate, jdn) == 24,
              "LltDate field offsets");
#endif
