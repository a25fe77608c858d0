// lunavex-cli sky in-process: the command's own path (arguments, the place,
// the entry read as the entry box reads it, the local day, the sky of the
// day and the printed panel or JSON object), against the engine's skyState
// alone for the same place and instant. Run, e.g.:
//   sky_command_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "astronomy/RiseSet.h"
#include "cli/Command.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

// The commands register here (lunavex-cli's main keeps its own registry).
namespace lunavex::cli {

static std::vector<CommandInfo>& benchRegistry()
{
    static std::vector<CommandInfo> all;
    return all;
}

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn fn, const char* help,
                                         bool keepsResultsOnFailure)
{
    benchRegistry().push_back({name, usage, std::move(fn), help, keepsResultsOnFailure});
}

const std::vector<CommandInfo>& commands() { return benchRegistry(); }

} // namespace lunavex::cli

namespace {

const lunavex::cli::CommandFn& skyCommand()
{
    for (const auto& c : lunavex::cli::commands()) {
        if (c.name == "sky")
            return c.run;
    }
    std::abort();
}

void BM_SkyCommand(benchmark::State& state)
{
    std::vector<std::string> args{"sky", "--place", "51.4779,-0.0015,46", "--from", "2024-04-08 CE 12:00",
                                  "--zone", "GMT+01:00"};
    args.erase(args.begin());
    if (state.range(0) == 1)
        args.push_back("--json");
    const lunavex::cli::CommandFn& run = skyCommand();
    for (auto _ : state) {
        std::ostringstream out, err;
        const int code = run(args, out, err);
        if (code != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_SkyCommand)->Arg(0)->Arg(1)->ArgName("json");

// The engine alone, the same place, instant and day (GMT+1 day of
// 2024-04-08, 11:00 UT).
void BM_SkyStateAlone(benchmark::State& state)
{
    using namespace lunavex;
    const sky::Place place{51.4779, -0.0015, 46};
    const double dayStart = 2460408.5 - 1.0 / 24.0;
    for (auto _ : state) {
        sky::SkyState s;
        benchmark::DoNotOptimize(sky::skyState(place, InstantUT{2460408.958333}, InstantUT{dayStart},
                                               InstantUT{dayStart + 1.0}, s));
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SkyStateAlone);

} // namespace
