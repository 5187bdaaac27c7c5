#!/usr/bin/env bash
# Fuzzes every target of tests/fuzz/targets (or the ones named) with
# libFuzzer for a chosen time each, several at once, and prints one line
# per target: executions, corpus growth and crashes.
#
#   tools/fuzz.sh [--time SECONDS] [--jobs N] [--build DIR] [TARGET...]
#
# --time is per target (default 300), --jobs the number of targets fuzzed at
# the same time, one core each (default 4). The binaries come from DIR
# (default build/fuzz, built by `./test --fuzz`). Each target starts from
# its seeds in tests/fuzz/corpus/<target> plus what earlier runs found in
# DIR/corpus/<target>; inputs that crash land in DIR/crashes/<target>/.
# Copy a crash into tests/fuzz/crashes/<target>/ once it is mended, so
# every later ./test replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=300
jobs=4
build=build/fuzz
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --time) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
case $seconds$jobs in *[!0-9]*) echo "fuzz.sh: --time and --jobs take whole numbers" >&2; exit 2 ;; esac
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
for t in "${targets[@]}"; do
  if [ ! -x "$build/tests/fuzz/fuzz_$t" ]; then
    echo "fuzz.sh: $build/tests/fuzz/fuzz_$t is missing; build it with ./test --fuzz" >&2
    exit 2
  fi
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
  local t=$1 corpus="$build/corpus/$1" crashes="$build/crashes/$1" log="$build/logs/$1.log"
  mkdir -p "$corpus" "$crashes" "$build/logs"
  # A crash ends that target's run; its input is written to $crashes.
  "$build/tests/fuzz/fuzz_$t" "$corpus" "tests/fuzz/corpus/$t" \
    -max_total_time="$seconds" -print_final_stats=1 -timeout=30 -rss_limit_mb=4096 \
    -max_len=131072 -artifact_prefix="$crashes/" -close_fd_mask=3 >"$log" 2>&1 || true
}
export -f run_one
export build seconds

echo "fuzzing ${#targets[@]} targets, ${seconds}s each, $jobs at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

status=0
printf '%-18s %12s %10s %8s\n' target executions corpus+ crashes
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  added=$(grep -o 'stat::new_units_added: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  crashes=$(find "$build/crashes/$t" -type f | wc -l)
  printf '%-18s %12s %10s %8s\n' "$t" "${execs:-?}" "${added:-?}" "$crashes"
  if [ "$crashes" -ne 0 ] || [ -z "$execs" ]; then status=1; fi
done
[ $status -eq 0 ] || echo "see $build/logs/ and $build/crashes/"
exit $status
