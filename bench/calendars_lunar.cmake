# Day number -> date of the solilunar, triday and lunar week calendars.
lunavex_add_bench(calendars_lunar_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/CalendarsLunarBench.cpp
  LIBS calendars astro)
