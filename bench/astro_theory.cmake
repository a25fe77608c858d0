# Sun and Moon theories: phase instants (syzyg), moonpos, sun_app.
lunavex_add_bench(astro_theory_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/AstroTheoryBench.cpp
                  LIBS astronomy)
