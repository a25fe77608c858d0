lunavex_add_bench(ui_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/UiBench.cpp LIBS platform_ui)
