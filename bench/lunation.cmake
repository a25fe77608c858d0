# The lunation calendar: a page drawn after the first load, the first load
# of the thirty day pictures, and lunavex-cli lunation as a process.
lunavex_add_bench(lunation_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/LunationBench.cpp LIBS main test_support)
target_compile_definitions(lunation_bench PRIVATE LUNAVEX_ASSETS_FOLDER="${PROJECT_SOURCE_DIR}/assets"
                                                  LUNAVEX_CLI="$<TARGET_FILE:lunavex-cli>")
add_dependencies(lunation_bench lunavex-cli)
