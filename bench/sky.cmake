# The sky from a place: the day's sky (positions, rise, transit and set of the
# Moon and the Sun) and the search for the next eclipse visible from a place.
lunavex_add_bench(sky_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SkyBench.cpp
  LIBS astronomy)
