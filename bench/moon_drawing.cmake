# DrawMoon at the window's and the command line's sizes.
#   build/release/bench/moon_drawing_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
lunavex_add_bench(moon_drawing_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/MoonDrawingBench.cpp LIBS astro)
