#include "packaging/CliHelp.h"

#include "packaging/Roff.h"

#include <cstdio>
#include <sstream>

#include <sys/wait.h>

namespace lunavex::packaging {

namespace {

std::string Trim(std::string_view s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return "";
    const size_t last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The paragraphs of a text (blank lines between them), each with its lines.
std::vector<std::vector<std::string>> Paragraphs(std::string_view text)
{
    std::vector<std::vector<std::string>> out(1);
    for (const std::string& line : Lines(text)) {
        if (Trim(line).empty()) {
            if (!out.back().empty())
                out.emplace_back();
        } else {
            out.back().push_back(line);
        }
    }
    if (out.back().empty())
        out.pop_back();
    return out;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// "--kind" out of "[--kind", "--json]" or "--png": the option name, "" for
// a word that is not one.
std::string OptionName(std::string_view word)
{
    const size_t at = word.find("--");
    if (at == std::string_view::npos || (at > 0 && word[at - 1] != '['))
        return "";
    size_t end = at + 2;
    while (end < word.size() && ((word[end] >= 'a' && word[end] <= 'z') || (word[end] >= '0' && word[end] <= '9') ||
                                 word[end] == '-'))
        ++end;
    return end > at + 2 ? std::string(word.substr(at, end - at)) : "";
}

bool SafeWord(std::string_view w)
{
    if (w.empty())
        return false;
    for (char c : w) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
              c == '.' || c == '+'))
            return false;
    }
    return true;
}

// What a placeholder after an option says the option takes.
CliOption::Value Classify(std::string word, std::vector<std::string>& choices)
{
    while (!word.empty() && (word.back() == ']' || word.back() == ','))
        word.pop_back();
    if (word.find("FILE") != std::string::npos)
        return CliOption::Value::File;
    if (word.find('|') != std::string::npos) {
        std::vector<std::string> parts;
        std::istringstream in(word);
        for (std::string part; std::getline(in, part, '|');) {
            if (!SafeWord(part))
                return CliOption::Value::Free;
            parts.push_back(part);
        }
        choices = parts;
        return CliOption::Value::Choice;
    }
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z')
        return CliOption::Value::Free;
    return CliOption::Value::None;
}

void Add(std::vector<CliOption>& options, CliOption option)
{
    for (const CliOption& o : options) {
        if (o.name == option.name)
            return;
    }
    options.push_back(std::move(option));
}

} // namespace

std::vector<CliOption> OptionsOf(std::string_view usage, std::string_view help)
{
    std::vector<CliOption> options;
    const std::vector<std::string> words = Words(usage);
    for (size_t i = 0; i < words.size(); ++i) {
        CliOption o;
        o.name = OptionName(words[i]);
        if (o.name.empty())
            continue;
        const bool closed = words[i].back() == ']';
        if (!closed && i + 1 < words.size()) {
            const char next = words[i + 1][0];
            if (next != '[' && next != '|' && next != '-' && next != '(')
                o.value = Classify(words[i + 1], o.choices);
        }
        Add(options, std::move(o));
    }
    for (const std::string& line : Lines(help)) {
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0].rfind("--", 0) != 0 || OptionName(w[0]) != w[0])
            continue;
        CliOption o;
        o.name = w[0];
        if (w.size() > 1)
            o.value = Classify(w[1], o.choices);
        Add(options, std::move(o));
    }
    CliOption helpOption;
    helpOption.name = "--help";
    Add(options, std::move(helpOption));
    return options;
}

std::optional<CliHelp> ReadCliHelp(const CliRunner& run, std::string& error)
{
    CliHelp out;
    const auto version = run({"--version"});
    if (!version || Words(*version).size() != 2) {
        error = "lunavex-cli --version did not give a version";
        return std::nullopt;
    }
    out.version = Words(*version)[1];
    const auto general = run({"--help"});
    if (!general) {
        error = "lunavex-cli --help failed";
        return std::nullopt;
    }
    for (const auto& paragraph : Paragraphs(*general)) {
        if (paragraph[0].rfind("usage: ", 0) == 0) {
            for (const std::string& line : paragraph) {
                std::string s = Trim(line);
                if (s.rfind("usage: ", 0) == 0)
                    s = Trim(s.substr(7));
                out.synopsis.push_back(s);
            }
        } else if (Trim(paragraph[0]) == "Commands:") {
            for (const std::string& line : paragraph) {
                const std::vector<std::string> w = Words(line);
                if (line.rfind("  lunavex-cli ", 0) == 0 && w.size() >= 2) {
                    CliCommand c;
                    c.name = w[1];
                    out.commands.push_back(std::move(c));
                }
            }
        } else if (paragraph[0].rfind("Exit codes:", 0) == 0) {
            out.exitStatus += Joined(paragraph);
        } else {
            out.description += (out.description.empty() ? "" : "\n") + Joined(paragraph);
        }
    }
    if (out.commands.empty()) {
        error = "lunavex-cli --help lists no command";
        return std::nullopt;
    }
    for (CliCommand& c : out.commands) {
        const auto text = run({c.name, "--help"});
        const std::string prefix = "usage: lunavex-cli ";
        if (!text || text->rfind(prefix, 0) != 0) {
            error = "lunavex-cli " + c.name + " --help gave no usage line";
            return std::nullopt;
        }
        const size_t end = text->find('\n');
        c.usage = Trim(text->substr(prefix.size(), end - prefix.size()));
        c.help = end == std::string::npos ? "" : text->substr(end + 1);
        c.options = OptionsOf(c.usage, c.help);
        out.synopsis.push_back("lunavex-cli " + c.usage);
    }
    return out;
}

std::optional<CliHelp> ReadCliHelp(const std::string& program, std::string& error)
{
    const auto quoted = [](const std::string& s) {
        std::string q(1, '\'');
        for (char c : s) {
            if (c == '\'')
                q.append("'\\''");
            else
                q.push_back(c);
        }
        q.push_back('\'');
        return q;
    };
    const CliRunner run = [&](const std::vector<std::string>& args) -> std::optional<std::string> {
        std::string command = quoted(program);
        for (const std::string& a : args)
            command += " " + quoted(a);
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return std::nullopt;
        std::string text;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        const int status = ::pclose(pipe);
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        return text;
    };
    return ReadCliHelp(run, error);
}

std::string BashCompletion(const CliHelp& help)
{
    const auto list = [](const std::vector<std::string>& words) {
        std::string s;
        for (const std::string& w : words)
            s += (s.empty() ? "" : " ") + w;
        return s;
    };
    std::vector<std::string> names;
    for (const CliCommand& c : help.commands) {
        if (SafeWord(c.name))
            names.push_back(c.name);
    }
    names.push_back("--help");
    names.push_back("--version");

    std::string s = "# bash completion for lunavex-cli " + help.version +
                    ", generated by lunavex_doc_generator from lunavex-cli's help texts; do not edit.\n"
                    "_lunavex_cli()\n{\n"
                    "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} options\n"
                    "    COMPREPLY=()\n"
                    "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
                    "        COMPREPLY=($(compgen -W \"" + list(names) + "\" -- \"$cur\"))\n"
                    "        return 0\n"
                    "    fi\n"
                    "    case ${COMP_WORDS[1]} in\n";
    for (const CliCommand& c : help.commands) {
        if (!SafeWord(c.name))
            continue;
        std::vector<std::string> all, free, files;
        std::string choices;
        for (const CliOption& o : c.options) {
            all.push_back(o.name);
            switch (o.value) {
            case CliOption::Value::Free: free.push_back(o.name); break;
            case CliOption::Value::File: files.push_back(o.name); break;
            case CliOption::Value::Choice:
                choices += "            " + o.name + ") COMPREPLY=($(compgen -W \"" + list(o.choices) +
                           "\" -- \"$cur\")); return 0 ;;\n";
                break;
            case CliOption::Value::None: break;
            }
        }
        s += "    " + c.name + ")\n        case $prev in\n" + choices;
        if (!files.empty()) {
            std::string pattern = list(files);
            for (char& ch : pattern)
                ch = ch == ' ' ? '|' : ch;
            s += "            " + pattern +
                 ") compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\")); return 0 ;;\n";
        }
        if (!free.empty()) {
            std::string pattern = list(free);
            for (char& ch : pattern)
                ch = ch == ' ' ? '|' : ch;
            s += "            " + pattern + ") return 0 ;;\n";
        }
        s += "        esac\n        options=\"" + list(all) + "\" ;;\n";
    }
    s += "    *) return 0 ;;\n"
         "    esac\n"
         "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "    return 0\n"
         "}\n"
         "complete -F _lunavex_cli lunavex-cli\n";
    return s;
}

} // namespace lunavex::packaging
