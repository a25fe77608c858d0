/*
 * Writes text as one quoted JSON string literal, escaping it byte by byte so every --json output
 * stays valid JSON.
 */
#include "Json.h"

#include <cstdio>
#include <ostream>

namespace lunavex::cli {

void WriteJsonString(std::ostream& out, std::string_view text)
{
    out << '"';
    // Reading bytes as unsigned char keeps UTF-8 bytes above 0x7F from counting as negative values
    // below 0x20.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out << "\\\""; break;
        case '\\': out << "\\\\"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\t': out << "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out << buffer;
            } else {
                out << static_cast<char>(c);
            }
        }
    }
    out << '"';
}

} // namespace lunavex::cli
