#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, when
# anything outside gui/ includes a Qt header, or when the programs' code
# includes the tests' support code. The layers, bottom up (a folder may
# include its own layer and those below it):
#   0 platform/base                     integer helpers, angles, date text helpers
#   1 platform/ui platform/shell         window toolkit, clock, settings, web opener
#   2 astronomy                          lunar and solar theory, phases, eclipses, delta T
#   3 calendars                          calendar arithmetic and texts; may ask astronomy
#   4 astro                              the program's astronomy interface, Moon data, eclipse report
#   5 session                            the session value and the operations over it
#   6 main log lunation web assets       window models over the session
#   7 gui cli packaging                  the Qt binding, lunavex-cli, the package's generated files
# Usage: tools/check-layers.sh [ROOT]   (default: the repository)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# Layer of a path (a file or an included header), -1 when it is not ours.
layer_of() {
  case "$1" in
    platform/base/*) echo 0 ;;
    platform/ui/*|platform/shell/*) echo 1 ;;
    astronomy/*) echo 2 ;;
    calendars/*) echo 3 ;;
    astro/*) echo 4 ;;
    session/*) echo 5 ;;
    main/*|log/*|lunation/*|web/*|assets/*) echo 6 ;;
    gui/*|cli/*|packaging/*) echo 7 ;;
    tests/*) echo 9 ;;
    *) echo -1 ;;
  esac
}

failures=0
while IFS= read -r file; do
  own=$(layer_of "$file")
  [ "$own" -ge 0 ] || continue
  [ "$own" -lt 9 ] || continue
  while IFS= read -r line; do
    header=${line#*\"}
    header=${header%%\"*}
    target=$(layer_of "$header")
    if [ "$target" -gt "$own" ]; then
      echo "layering: $file (layer $own) includes $header (layer $target)"
      failures=$((failures + 1))
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" || true)
  if [ "${file%%/*}" != gui ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q[A-Za-z]*>' "$file"; then
    echo "layering: $file includes a Qt header outside gui/"
    failures=$((failures + 1))
  fi
done < <(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.c' '*.cpp' 2>/dev/null ||
         find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||')

if [ "$failures" -gt 0 ]; then
  echo "layering: $failures include(s) against the direction of the layers"
  exit 1
fi
echo "layering: every include runs down the layers"
