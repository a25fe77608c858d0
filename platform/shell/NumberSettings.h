#pragma once
// The user's number settings: thousands and decimal separators.
//
// SystemNumberSettings reads them from the C library's LC_NUMERIC category
// (localeconv) each time it is asked. The C library starts in the "C"
// locale: the program's main() must call setlocale(LC_NUMERIC, "") once,
// before anything reads these settings, to take the user's locale. The
// C/POSIX locale (also "C.UTF-8"), which has no grouping, counts as English:
// "," and ".". A locale without a thousands separator gives an empty one.
// Tests use FixedNumberSettings.
#include <string>

namespace lunavex::shell {

struct NumberSeparators {
    std::string thousands;   // may be empty or several bytes (UTF-8)
    std::string decimal;     // never empty
    bool operator==(const NumberSeparators&) const = default;
};

inline NumberSeparators englishSeparators() { return {",", "."}; }

class NumberSettings {
public:
    virtual ~NumberSettings() = default;
    virtual NumberSeparators separators() const = 0;
};

class SystemNumberSettings : public NumberSettings {
public:
    NumberSeparators separators() const override;
};

class FixedNumberSettings : public NumberSettings {
public:
    explicit FixedNumberSettings(NumberSeparators s = englishSeparators()) : s_(std::move(s)) {}
    NumberSeparators separators() const override { return s_; }
    void set(NumberSeparators s) { s_ = std::move(s); }

private:
    NumberSeparators s_;
};

// The rule above as a pure function: the locale's name (as setlocale
// reports it, may be null) and localeconv's two texts (may be null).
NumberSeparators separatorsFromLocale(const char* localeName, const char* thousandsSep, const char* decimalPoint);

} // namespace lunavex::shell
