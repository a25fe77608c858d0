#!/usr/bin/env bash
# Builds the Debian package of Lunavex: installs what is missing, builds the
# release build (build/release) and runs cpack -G DEB there. The package,
# lunavex_VERSION_ARCH.deb, lands in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"
cd build/release
cpack -G DEB
