#!/usr/bin/env bash
# The Qt window's tests (tests/gui) under AddressSanitizer and
# UndefinedBehaviorSanitizer: a sanitizer build that includes Qt, in
# build/sanitize-gui, with tools/lsan-qt.supp for fontconfig's process-long
# allocations. tools/test.sh runs it last; on its own it builds only the
# gui test executables and what they link.
#   tools/test-gui-asan.sh            build and run every gui test
#   tools/test-gui-asan.sh REGEX      only the tests whose names match
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build/sanitize-gui -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DLUNAVEX_SANITIZE=ON -DLUNAVEX_WITH_QT=ON -DLUNAVEX_BENCH=OFF >/dev/null
# The gui test executables (tests/gui/*Test.cpp -> gui_<Name>).
targets=()
for f in tests/gui/*Test.cpp; do
  targets+=("gui_$(basename "$f" .cpp)")
done
cmake --build build/sanitize-gui -j "$jobs" --target "${targets[@]}"
echo "== gui tests under ASan/UBSan"
QT_QPA_PLATFORM=offscreen \
ASAN_OPTIONS=detect_leaks=1 \
LSAN_OPTIONS=suppressions="$PWD/tools/lsan-qt.supp":print_suppressions=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize-gui/tests/gui -j "$jobs" --output-on-failure ${1:+-R "$1"}
