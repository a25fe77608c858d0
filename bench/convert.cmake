# Typed date entries and Convert: the parser per calendar, one whole Convert
# in the headless main window, and lunavex-cli convert as a process.
lunavex_add_bench(convert_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ConvertBench.cpp LIBS main test_support)
target_compile_definitions(convert_bench PRIVATE LUNAVEX_ASSETS_FOLDER="${PROJECT_SOURCE_DIR}/assets"
                                                 LUNAVEX_CLI="$<TARGET_FILE:lunavex-cli>")
add_dependencies(convert_bench lunavex-cli)
