// The text helpers on arbitrary text and numbers: no crash, no read past
// the text, results within their documented bounds.
#include "calendars/DatePr2.h"
#include "calendars/StrProc.h"
#include "calendars/calconv/calconv.h"
#include "platform/base/DateText.h"

#include "FuzzInput.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lunavex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const uint8_t which = in.byte();
    const int32_t n = in.int32();
    // Up to 64 bytes up to a zero byte; b takes everything after it.
    const std::string a = in.text(64);
    const std::string b(in.rest());
    // The selector byte's value modulo 6 picks the helpers; its bits 3 to 7 are also used below.
    switch (which % 6) {
    case 0:
        // Any int32, negative and extreme values included.
        OrdinalText(n);
        DurationText(n, which & 8);
        break;
    case 1: {
        if (CountOccurrences(b, a) < 0)
            std::abort();
        std::string t = b;
        RemoveChars(t, a);
        // Removing characters must never lengthen the text.
        if (t.size() > b.size())
            std::abort();
        RemoveSpaces(b);
        KeepChars(b, a);
        IsNumberText(b);
        StripLeading(t, a);
        // Any n, negative included, must give at most the whole text.
        if (LeftPart(b, n).size() > b.size())
            std::abort();
        TrimSpaces(b);
        break;
    }
    case 2:
        // Any text as the number and any separator.
        SeparateThousands(b, a);
        break;
    case 3: {
        // The explicit zero byte ends the text where b ends for the C function.
        const std::string number = b + '\0';
        // Eight extra bytes set to 'x' show a write past CALCONV_THOUSANDS_BUFFER as a changed
        // sentinel.
        char out[CALCONV_THOUSANDS_BUFFER + 8];
        std::memset(out, 'x', sizeof out);
        const int32_t length = separate_thousands(number.c_str(), n, out);
        // The length must stay below the buffer size and the first sentinel byte must stay
        // unchanged.
        if (length >= CALCONV_THOUSANDS_BUFFER || out[CALCONV_THOUSANDS_BUFFER] != 'x')
            std::abort();
        break;
    }
    case 4: {
        // The date-text readers over a zero-terminated text.
        const std::string t = b + '\0';
        int64_t fields[5] = {};
        int64_t i = 0;
        // Field count 1 to 5 from the selector's upper bits: 0x30 gives 1 + 3 % 5 = 4.
        datetext::readFieldsToEnd(t.c_str(), i, fields, 1 + (which >> 4) % 5);
        i = 0;
        int64_t value = 0;
        datetext::readInt32(t.c_str(), i, value);
        // The read position must stay between 0 and the text's length.
        if (i < 0 || static_cast<size_t>(i) > b.size())
            std::abort();
        break;
    }
    default:
        // Any double, NaN and infinities included.
        TimeOfDayText(in.anyDouble());
        MonthNameOf(n);
        WeekdayNameOf(n);
        WeekdayNameOfJdn(n);
        break;
    }
    return 0;
}
