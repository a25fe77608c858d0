# The desktop program's start to its first shown instant, whole process, offscreen.
if(TARGET lunavex)
  lunavex_add_bench(window_start_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowStartBench.cpp LIBS)
  target_compile_definitions(window_start_bench PRIVATE LUNAVEX_PROGRAM="$<TARGET_FILE:lunavex>")
  add_dependencies(window_start_bench lunavex)
endif()
