#!/usr/bin/env bash
# What the compiler cannot see of the borders between the folders.
#
# The compiler sees most of them: every library target is given an include
# folder of its own (build/include/<target>/, see lunavex_headers in the top
# CMakeLists.txt) that holds its own source folder and gets those of its
# dependencies through them, so a header of a folder the target does not
# depend on is not found. Three slips get past it, and this script fails on
# them:
#   - an include written relative to the including file ("../main/frmMain.h",
#     "./session/Session.h") that leaves the file's own folder: the compiler
#     finds it beside the file, whatever the target may see;
#   - a Qt header outside gui/ (a target that links Qt for another reason
#     would compile it);
#   - program code that includes the tests' support code (tests/).
# It also checks the direction of the layers on every include of our
# folders, quoted or in angle brackets, for files the build does not compile
# (headers no source includes). The layers, bottom up (a folder may include
# its own layer and those below it):
#   0 platform/base                     integer helpers, angles, date text helpers
#   1 platform/ui platform/shell platform/ics  window toolkit, clock, settings, web opener, iCalendar text
#   2 astronomy                          lunar and solar theory, phases, eclipses, delta T
#   3 calendars                          calendar modules and the calendar table; may ask astronomy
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
    platform/ui/*|platform/shell/*|platform/ics/*) echo 1 ;;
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

# The path a relative include names, from the repository root ("" when it
# climbs out of the repository).
resolve() {
  local dir=$1 header=$2 part
  local -a parts=()
  IFS=/ read -r -a segments <<< "$dir/$header"
  for part in "${segments[@]}"; do
    case "$part" in
      ''|.) ;;
      ..) [ ${#parts[@]} -gt 0 ] || { echo ""; return; }
          unset 'parts[${#parts[@]}-1]' ;;
      *) parts+=("$part") ;;
    esac
  done
  (IFS=/; echo "${parts[*]}")
}

failures=0
fail() {
  echo "layering: $1"
  failures=$((failures + 1))
}

while IFS= read -r file; do
  own=$(layer_of "$file")
  [ "$own" -ge 0 ] || continue
  [ "$own" -lt 9 ] || continue
  dir=$(dirname "$file")
  while IFS= read -r line; do
    header=${line#*[\"<]}
    header=${header%%[\">]*}
    case "$header" in
      ./*|../*|*/../*|*/./*)
        target=$(resolve "$dir" "$header")
        if [ "$(dirname "$target")" != "$dir" ]; then
          fail "$file includes \"$header\", relative to itself and outside its folder (write the path from the repository root)"
        fi
        header=$target ;;
    esac
    target=$(layer_of "$header")
    if [ "$target" -eq 9 ]; then
      fail "$file (program code) includes the tests' $header"
    elif [ "$target" -gt "$own" ]; then
      fail "$file (layer $own) includes $header (layer $target)"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
  if [ "${file%%/*}" != gui ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q[A-Za-z]*>' "$file"; then
    fail "$file includes a Qt header outside gui/"
  fi
done < <(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.c' '*.cpp' 2>/dev/null ||
         find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||')

if [ "$failures" -gt 0 ]; then
  echo "layering: $failures include(s) across the borders"
  exit 1
fi
echo "layering: every include keeps to the borders"
