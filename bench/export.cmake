# The iCalendar export: a century of phases, of eclipses, of a lunar
# calendar's months, and everything at once.
lunavex_add_bench(export_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ExportBench.cpp LIBS session)
