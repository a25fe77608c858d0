// lunavex-cli: the program's core and window models without a screen.
#include "Command.h"

#include "session/SessionState.h"

#include <iostream>

namespace lunavex::cli {

static std::vector<CommandInfo>& registry()
{
    static std::vector<CommandInfo> all;
    return all;
}

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn fn)
{
    registry().push_back({name, usage, std::move(fn)});
}

const std::vector<CommandInfo>& commands() { return registry(); }

} // namespace lunavex::cli

int main(int argc, char** argv)
{
    using namespace lunavex::cli;
    auto usage = [](std::ostream& os) {
        os << "usage: lunavex-cli COMMAND [options]\n"
              "       lunavex-cli --version\n";
        for (const auto& c : commands())
            os << "  lunavex-cli " << c.usage << "\n";
    };
    if (argc < 2) {
        std::cerr << "lunavex-cli: missing command\n";
        usage(std::cerr);
        return kExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--version") {
        // The version the window's title shows: "lunavex-cli 1.02".
        const std::string title = lunavex::WindowTitleText();
        std::cout << "lunavex-cli " << title.substr(title.find(' ') + 1) << "\n";
        return kExitOk;
    }
    if (name == "--help" || name == "-h" || name == "help") {
        usage(std::cout);
        return kExitOk;
    }
    for (const auto& c : commands()) {
        if (c.name == name)
            return c.run(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    }
    std::cerr << "lunavex-cli: unknown command '" << name << "'\n";
    return kExitUsage;
}
