// The desktop program's start, whole process, offscreen: from starting
// lunavex to its first shown (and painted) instant. The program is run with
// LUNAVEX_STARTUP_REPORT, which ends it right after the first instant is
// on the screen; the time is the whole process (start to exit), and the
// counter first_shown_ms the program's own time from main() to that
// instant. Run with --benchmark_repetitions=N for the median.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_WindowStartToFirstInstant(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "lunavex_window_start_bench";
    fs::create_directories(dir / "config");
    const fs::path report = dir / "report.txt";
    const std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=\"" + (dir / "config").string() +
                            "\" LUNAVEX_STARTUP_REPORT=\"" + report.string() + "\" \"" LUNAVEX_PROGRAM
                            "\" > /dev/null 2>&1";
    double inProcessMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system(cmd.c_str());
        const auto t1 = std::chrono::steady_clock::now();
        if (rc != 0) {
            state.SkipWithError("lunavex failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        std::ifstream in(report);
        std::string key;
        double value = 0;
        while (in >> key) {
            if (key == "first_shown_ms" && in >> value)
                inProcessMs = value;
            else
                in.ignore(1 << 16, '\n');
        }
    }
    state.counters["first_shown_ms"] = inProcessMs;
}
BENCHMARK(BM_WindowStartToFirstInstant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
