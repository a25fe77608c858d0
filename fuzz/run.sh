#!/usr/bin/env bash
# Runs fuzz targets on their seed corpora (fuzz/corpus/NAME, with
# fuzz/NAME.dict when present); new inputs go to build/fuzz/corpus/NAME.
#   fuzz/run.sh SECONDS            every target for SECONDS each
#   fuzz/run.sh SECONDS NAME...    only those (state_reader, ...)
# A crash stops the run with exit 1 and leaves the input in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?seconds}
shift
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  mapfile -t names < <(sed -n 's/^lunavex_fuzz_target(\([a-z_]*\).*/\1/p' fuzz/CMakeLists.txt)
fi
for name in "${names[@]}"; do
  work=build/fuzz/corpus/$name
  mkdir -p "$work"
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=("-dict=fuzz/$name.dict")
  echo "== fuzz $name for ${seconds}s"
  # The fuzzer's own status decides (a crash, a leak, a timeout: exit 1);
  # its full log stays in build/fuzz/NAME.log.
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -artifact_prefix="build/fuzz/crash-$name-" -print_final_stats=1 "${dict[@]}" \
    "$work" "fuzz/corpus/$name" >"build/fuzz/$name.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|Done)' "build/fuzz/$name.log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz $name failed (exit $status), see build/fuzz/$name.log"
    exit 1
  fi
done
