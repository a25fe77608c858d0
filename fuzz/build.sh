#!/usr/bin/env bash
# Builds the fuzz targets with clang into build/fuzz (libFuzzer, ASan, UBSan).
#   fuzz/build.sh            all targets
#   fuzz/build.sh TARGET...  only those (fuzz_state_reader, ...)
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DLUNAVEX_FUZZ=ON -DLUNAVEX_WITH_QT=OFF -DLUNAVEX_BENCH=OFF -DLUNAVEX_TESTS=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^lunavex_fuzz_target(\([a-z_]*\).*/fuzz_\1/p' fuzz/CMakeLists.txt)
fi
cmake --build build/fuzz -j "$(nproc)" --target "${targets[@]}"
