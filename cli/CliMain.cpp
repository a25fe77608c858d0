// lunavex-cli: the program's core without a window.
#include "Command.h"
#include "CommandLine.h"
#include "CommandOutput.h"

#include "platform/base/Product.h"

#include <iostream>
#include <sstream>

namespace lunavex::cli {

// Built on first call, so a CommandRegistration constructed during the static initialization of
// any other source file finds the vector ready, whatever order the files' statics run in.
static std::vector<CommandInfo>& registry()
{
    static std::vector<CommandInfo> all;
    return all;
}

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn fn, const char* help,
                                         bool keepsResultsOnFailure)
{
    // Commands are listed by --help and matched by Run in the order they were pushed, which across
    // source files follows their unspecified static initialization order.
    registry().push_back({name, usage, std::move(fn), help, keepsResultsOnFailure});
}

const std::vector<CommandInfo>& commands() { return registry(); }

namespace {

// The line of a help text that begins "Example: lunavex-cli ", "" for none.
std::string ExampleOf(const std::string& help)
{
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("Example: lunavex-cli ");
        // The phrase must be the first non-blank text of the line; substr(at + 9) drops the nine
        // characters of "Example: ", so "  Example: lunavex-cli x --y" yields "lunavex-cli x --y".
        if (at != std::string::npos && line.find_first_not_of(' ') == at)
            return line.substr(at + 9);
    }
    return "";
}

void PrintUsage(std::ostream& os)
{
    os << "usage: lunavex-cli COMMAND [options]\n"
          "       lunavex-cli COMMAND --help   (the options of one command)\n"
          "       lunavex-cli --version\n"
          "\n"
          "Commands:\n";
    for (const auto& c : commands()) {
        os << "  lunavex-cli " << c.usage << "\n";
        const std::string example = ExampleOf(c.help);
        if (!example.empty())
            os << "      e.g. " << example << "\n";
    }
    os << "\nExit codes: 0 done; 1 input refused, out of range, or any error the window would show\n"
          "in a message box (the program's message on stderr); 2 usage mistake. Errors are one\n"
          "line \"lunavex-cli COMMAND: message\" on stderr, with nothing on stdout (search\n"
          "--partial prints the results found before its error).\n";
}

bool AsksForHelp(const std::vector<std::string>& args)
{
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h")
            return true;
    }
    return false;
}

// Runs the command line into the buffers; the exit code, and whether out
// is to be written.
int Run(int argc, char** argv, std::ostream& out, std::ostream& err, std::string& command, bool& writeOut)
{
    // Help, version and usage mistakes leave writeOut true; after a mistake out is empty, so
    // nothing reaches stdout anyway.
    writeOut = true;
    if (argc < 2) {
        err << "lunavex-cli: missing command (lunavex-cli --help lists them)\n";
        return kExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(out);
        return kExitOk;
    }
    if (name == "--version") {
        // The version the window's title shows: "lunavex-cli 1.02".
        const std::string title = lunavex::WindowTitleText();
        // Prints what follows the title's first blank, so a title "X 1.02" gives "lunavex-cli
        // 1.02"; a title with no blank is printed whole, because npos + 1 wraps to 0.
        out << "lunavex-cli " << title.substr(title.find(' ') + 1) << "\n";
        return kExitOk;
    }
    for (const auto& c : commands()) {
        if (c.name != name)
            continue;
        // Set before the help check and the run, so any failure of this command is prefixed
        // "lunavex-cli NAME: " in main.
        command = c.name;
        const std::vector<std::string> args(argv + 2, argv + argc);
        // --help or -h anywhere, even where an option would take it as its value, shows the help
        // instead of running the command.
        if (AsksForHelp(args)) {
            out << "usage: lunavex-cli " << c.usage << "\n";
            if (!c.help.empty())
                out << "\n" << c.help;
            return kExitOk;
        }
        const int code = c.run(args, out, err);
        writeOut = code == kExitOk || c.keepsResultsOnFailure;
        return code;
    }
    // command stays empty on this path, so main's prefix is just "lunavex-cli: ".
    err << "lunavex-cli: unknown command " << Quoted(name) << " (lunavex-cli --help lists them)\n";
    return kExitUsage;
}

} // namespace

} // namespace lunavex::cli

int main(int argc, char** argv)
{
    using namespace lunavex::cli;
    GuardStandardStreams();
    std::ostringstream out, err;
    std::string command;
    bool writeOut = true;
    int code = Run(argc, argv, out, err, command, writeOut);
    const std::string prefix = "lunavex-cli" + (command.empty() ? std::string() : " " + command) + ": ";
    // Stdout is written before any file is committed, so a failed write leaves no output file in
    // place; when the buffer is dropped an empty string is written instead.
    const std::string failure = WriteStdout(writeOut ? out.str() : std::string());
    if (!failure.empty()) {
        // Nothing else is reported: the one line says the output is lost,
        // and no file of the command is put in place.
        DiscardOutputFiles();
        WriteStderr(prefix + "could not write the output (" + failure + ")\n");
        return kExitFailure;
    }
    // The files last, once everything else has succeeded.
    if (code != kExitOk) {
        DiscardOutputFiles();
    } else if (const std::string fileFailure = CommitOutputFiles(); !fileFailure.empty()) {
        WriteStderr(prefix + fileFailure + "\n");
        return kExitFailure;
    }
    // The err buffer goes out last, and only when stdout and the files succeeded; both failure
    // paths above drop it and print their one line instead.
    WriteStderr(err.str());
    return code;
}
