# lunavex-cli sky in-process: the command's sources with the libraries it
# needs (no window model), the registry replaced by the benchmark's own.
lunavex_add_bench(sky_command_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SkyCommandBench.cpp
          ${PROJECT_SOURCE_DIR}/cli/SkyCommand.cpp
          ${PROJECT_SOURCE_DIR}/cli/CommandLine.cpp
          ${PROJECT_SOURCE_DIR}/cli/ZoneOption.cpp
  LIBS session astronomy)
target_include_directories(sky_command_bench PRIVATE ${PROJECT_SOURCE_DIR}/cli ${PROJECT_SOURCE_DIR})
