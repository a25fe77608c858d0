# The astronomy interface's hot paths: phase instants in UT, the lunation of
# an instant, the phase reached at an instant, eclipse classification.
lunavex_add_bench(astro_eclipse_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/AstroEclipseBench.cpp
  LIBS astro)
