# The whole range walked phase by phase, as a long check of the phase
# search (every result strictly after or before the one before).
lunavex_add_bench(phase_walk_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhaseWalkBench.cpp LIBS session test_support)
