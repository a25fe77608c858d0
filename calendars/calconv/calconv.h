#ifndef LUNAVEX_PLATFORM_CALCONV_H
#define LUNAVEX_PLATFORM_CALCONV_H
/*
 * calconv: Common Era (proleptic Gregorian) and Julian day arithmetic with a
 * C calling convention, the contract of the program's calconvw library.
 *
 * Years use astronomical numbering: year 0 exists, year -1 precedes it.
 * The day number is the Julian Day Number (JDN 2451911 is 2001-01-01 CE).
 * Every function accepts any input without crashing: null pointers are
 * ignored (or reported), and results that would not fit 32 bits saturate.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Calendar letters of EuroDate.calendar (character codes). */
#define CALCONV_GREGORIAN 71   /* 'G' Common Era (proleptic Gregorian) */
#define CALCONV_JULIAN 74      /* 'J' Julian */
#define CALCONV_ARCHETYPES 82  /* 'R' Archetypes year-month-day: parsed, never converted here */

/* str_to_date results. */
#define CALCONV_PARSED 0
#define CALCONV_NOT_A_DATE (-1)
#define CALCONV_OUT_OF_RANGE (-5)

/* Largest year magnitude that str_to_date accepts. */
#define CALCONV_YEAR_LIMIT 5800000

/* Size of the output buffer of separate_thousands, the final zero included. */
#define CALCONV_THOUSANDS_BUFFER 20

/* The shared date record: six little-endian int32, 24 bytes, in this order. */
typedef struct EuroDate {
    int32_t year;     /* astronomical numbering */
    int32_t month;    /* 1..12 (1..13 for an Archetypes date) */
    int32_t day;      /* 1.. */
    int32_t calendar; /* 'G', 'J' or 'R'; 0 is read as 'G' */
    int32_t jdn;      /* Julian Day Number */
    int32_t valid;    /* 1 after a successful parse or check, else 0 */
} EuroDate;

/* Reads jdn and calendar ('J' Julian, anything else Gregorian); writes year,
 * month and day. Every int32 day number has a date. */
void jdn_to_euro_date(EuroDate* date);

/* Reads year, month, day and calendar; writes jdn and returns it. A month
 * outside 1..12 carries into the year and a day outside the month counts on
 * from the first of the month, so every input has an answer; an answer
 * beyond the int32 range saturates at INT32_MIN / INT32_MAX. A null record
 * gives 0. */
int32_t euro_date_to_jdn(EuroDate* date);

/* 0 Sunday .. 6 Saturday, for every int32 day number. */
int32_t euro_day_of_week(int32_t jdn);

/* Parses "year-month-day" (order must be 2): three whole numbers separated by
 * '-', the year may carry one leading '-'. Writes year, month and day on
 * success only (and sets calendar to the letter). Returns 0 when parsed,
 * -5 when a number is out of range (|year| > 5800000; month outside 1..12,
 * or 1..13 for 'R'; day outside the month, or 1..30 for 'R'), -1 when the
 * text is no date of that form (or a pointer is null). The text is only read. */
int32_t str_to_date(char* text, int32_t order, EuroDate* date, int32_t calendar);

/* Writes number (an optional sign, then digits, then anything, which is
 * copied unchanged) into out with separator between groups of three digits
 * counted from the right, zero-terminated. out must hold 20 characters.
 * Returns the length written, or -1 when the result did not fit (out then
 * holds the text cut at 19 characters) or out is null. */
int32_t separate_thousands(const char* number, int32_t separator, char* out);

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(EuroDate) == 24, "EuroDate is six int32");
static_assert(offsetof(EuroDate, year) == 0);
static_assert(offsetof(EuroDate, month) == 4);
static_assert(offsetof(EuroDate, day) == 8);
static_assert(offsetof(EuroDate, calendar) == 12);
static_assert(offsetof(EuroDate, jdn) == 16);
static_assert(offsetof(EuroDate, valid) == 20);
#endif

#endif /* LUNAVEX_PLATFORM_CALCONV_H */
