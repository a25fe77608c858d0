# Move: StepOnce with its redraw for every unit, and 100,000 steps of a
# repeated move through the fake timer.
lunavex_add_bench(move_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MoveBench.cpp LIBS main test_support)
target_compile_definitions(move_bench PRIVATE LUNAVEX_ASSETS_FOLDER="${PROJECT_SOURCE_DIR}/assets")
