# Log entries into an empty and a long log, with and without the viewer.
lunavex_add_bench(log_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/LogBench.cpp LIBS main test_support)
