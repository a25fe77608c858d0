#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Lunavex window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target lunavex
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/release/gui/lunavex "$@"
fi
exec build/release/gui/lunavex "$@"
