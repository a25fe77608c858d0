/*
 * Picks the thousands and decimal separators from the C library's numeric locale, with the C/POSIX
 * family mapped to the English pair.
 */
#include "platform/shell/NumberSettings.h"

#include <clocale>
#include <cstring>

namespace lunavex::shell {

namespace {
// A null or empty name also counts as C.
bool isCLocale(const char* name)
{
    if (!name || !*name) return true;
    if (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return true;
    return std::strncmp(name, "C.", 2) == 0;   // C.UTF-8, C.utf8
}
} // namespace

NumberSeparators separatorsFromLocale(const char* localeName, const char* thousandsSep, const char* decimalPoint)
{
    if (isCLocale(localeName)) return englishSeparators();
    NumberSeparators s;
    s.thousands = thousandsSep ? thousandsSep : "";
    s.decimal = decimalPoint && *decimalPoint ? decimalPoint : ".";
    // A locale whose two separators match, such as both ".", would make "1.234" unreadable, so the
    // thousands one is dropped.
    if (s.thousands == s.decimal) s.thousands.clear();   // never ambiguous
    return s;
}

NumberSeparators SystemNumberSettings::separators() const
{
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    const std::lconv* lc = std::localeconv();
    return separatorsFromLocale(name, lc ? lc->thousands_sep : nullptr, lc ? lc->decimal_point : nullptr);
}

} // namespace lunavex::shell
