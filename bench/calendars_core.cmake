# Day number <-> date of the Archetypes and goddess calendars, and the Common
# Era core, at points spread over the supported range.
lunavex_add_bench(calendars_core_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/CalendarsCoreBench.cpp LIBS calendars)
