# DisplayMoonData, texts and picture work included (budget: 300 us median).
#   build/release/moon_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
lunavex_add_bench(moon_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/MoonDataBench.cpp LIBS main platform_ui)
target_compile_definitions(moon_bench PRIVATE LUNAVEX_MOON_PICTURES_DIR="${PROJECT_SOURCE_DIR}/assets/")
if(COMMAND lunavex_copy_assets)
  lunavex_copy_assets(moon_bench)   # the pictures beside the executable, as for the program
endif()
