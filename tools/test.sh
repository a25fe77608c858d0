#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# first the core (no Qt) under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the whole program, the Qt window included, in a release build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
jobs=$(nproc)

echo "== layers"
tools/check-layers.sh

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DLUNAVEX_SANITIZE=ON -DLUNAVEX_WITH_QT=OFF -DLUNAVEX_BENCH=OFF >/dev/null
cmake --build build/sanitize -j "$jobs"
echo "== core tests under ASan/UBSan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize -j "$jobs" --output-on-failure -LE sanitize_skip

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs"
echo "== all tests (release)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/release -j "$jobs" --output-on-failure

echo "== fuzz smoke (every target a few seconds on its corpus)"
fuzz/build.sh
fuzz/run.sh 5

echo "== window tests under ASan/UBSan"
tools/test-gui-asan.sh
