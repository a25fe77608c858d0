# Start-up of the headless main window to its first shown instant.
lunavex_add_bench(main_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MainStartupBench.cpp LIBS main test_support)
# The Moon pictures are read from the repository's assets folder.
target_compile_definitions(main_bench PRIVATE LUNAVEX_ASSETS_FOLDER="${PROJECT_SOURCE_DIR}/assets")
