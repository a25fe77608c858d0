/*
 * Turns plain help text into roff for the man macros. RoffBody splits the text with Lines and
 * gathers runs of non-blank lines into paragraphs. It hands each one to AppendParagraph, which
 * opens it with .PP and escapes every line through RoffEscape. A paragraph with any indented line
 * is set between .nf and .fi line for line; otherwise its lines are filled, with long words made
 * breakable after their commas.
 */
#include "packaging/Roff.h"

namespace lunavex::packaging {

// A final newline adds no empty line: "a\n" gives {"a"}, "a\n\nb" gives {"a", "", "b"}, and empty
// text gives none.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(std::move(line));
        start = end + 1;
    }
    return out;
}

std::string RoffEscape(std::string_view line)
{
    std::string out;
    out.reserve(line.size() + 8);
    for (char c : line) {
        switch (c) {
        case '\\': out += "\\e"; break;
        case '-': out += "\\-"; break;
        case '\'': out += "\\(aq"; break;
        case '`': out += "\\(ga"; break;
        // A tab becomes eight blanks wherever it stands, not a move to the next tab stop.
        case '\t': out += "        "; break;
        default: out += c;
        }
    }
    // A dot at the start of a line would be read as a request.
    if (!out.empty() && out[0] == '.')
        out.insert(0, "\\&");
    return out;
}

bool IsHeading(std::string_view line)
{
    bool letter = false;
    for (char c : line) {
        if (c >= 'A' && c <= 'Z')
            letter = true;
        else if (!(c == ' ' || c == ',' || (c >= '0' && c <= '9')))
            return false;
    }
    // An empty line never reaches front(), because letter is still false.
    return letter && line.front() != ' ';
}

namespace {

// A word too long for a line (a list of column names) may break after
// its commas.
std::string BreakableLongWords(const std::string& line)
{
    constexpr size_t kLongWord = 40;
    std::string out;
    size_t start = 0;
    // The <= runs once more after a trailing blank, so every blank of the line comes out where it
    // was.
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos)
            end = line.size();
        std::string word = line.substr(start, end - start);
        if (word.size() > kLongWord) {
            // A \: (a break point that prints nothing) goes in after each comma. The next search
            // starts at at+3, past the comma and the two inserted characters, and a comma that
            // ends the word gets none.
            for (size_t at = word.find(','); at != std::string::npos && at + 1 < word.size(); at = word.find(',', at + 3))
                word.insert(at + 1, "\\:");
        }
        out += word;
        if (end < line.size())
            out += ' ';
        start = end + 1;
    }
    return out;
}

bool Indented(const std::string& line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

void AppendParagraph(std::string& out, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    bool verbatim = false;
    for (const std::string& l : lines)
        verbatim = verbatim || Indented(l);
    out += ".PP\n";
    if (verbatim) {
        out += ".nf\n";
        for (const std::string& l : lines)
            out += RoffEscape(l) + "\n";
        out += ".fi\n";
        return;
    }
    for (const std::string& l : lines) {
        if (l.rfind("Example:", 0) == 0)
            out += ".nf\n" + RoffEscape(l) + "\n.fi\n";
        else
            out += BreakableLongWords(RoffEscape(l)) + "\n";
    }
}

} // namespace

std::string RoffHangingLines(const std::vector<std::string>& lines)
{
    // Each .ti -4n pulls one line back to the old margin while the +4n indent holds for its
    // continuations, and .br keeps the lines apart.
    std::string out = ".in +4n\n";
    for (const std::string& l : lines)
        out += ".ti -4n\n" + RoffEscape(l) + "\n.br\n";
    return out + ".in\n";
}

std::string RoffBody(std::string_view text)
{
    std::string out;
    std::vector<std::string> paragraph;
    for (const std::string& line : Lines(text)) {
        // A line of only blanks or tabs ends a paragraph. Several such lines in a row leave an
        // empty paragraph, which AppendParagraph skips.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            AppendParagraph(out, paragraph);
            paragraph.clear();
        } else {
            paragraph.push_back(line);
        }
    }
    AppendParagraph(out, paragraph);
    return out;
}

} // namespace lunavex::packaging
