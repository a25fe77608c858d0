# The searches: a phase, every eclipse target from random instants, the
# coincidence of first days at its longest walks, and the whole
# lunavex-cli search process.
lunavex_add_bench(search_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SearchBench.cpp LIBS session test_support)
if(TARGET lunavex-cli)
  target_compile_definitions(search_bench PRIVATE LUNAVEX_CLI="$<TARGET_FILE:lunavex-cli>")
  add_dependencies(search_bench lunavex-cli)
endif()
