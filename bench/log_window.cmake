# One logged Move in the real Qt windows with the log viewer open, at 100
# and at 30,000 log entries (the cost must not grow with the log).
if(TARGET lunavex_gui)
  lunavex_add_bench(log_window_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/LogWindowBench.cpp LIBS lunavex_gui test_support)
endif()
