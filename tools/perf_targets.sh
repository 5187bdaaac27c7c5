#!/usr/bin/env bash
# Runs the performance targets of the window's late lobby and the battle
# after the lobby, each its own bench in bench/bench_window, and prints each
# run's figure, the median and PASS or MISS, with the load average at the
# start. The release benches must be built first:
#   source tools/setup.sh; idle_configure build/release -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release
# Usage: tools/perf_targets.sh [BUILD_DIR]   (default build/release)
#   PERF_RUNS=N   runs of each target instead of 5 (9 for the draws)
#   PERF_ONLY=late|draws|burst|battle   that target alone
# On a shared machine pin it to free cores: taskset -c 12-14 tools/perf_targets.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench="$build/bench/bench_window"
if [ ! -x "$bench" ]; then
  echo "no $bench: build the release benches first" >&2
  exit 1
fi
# The benches need a display; without one the script runs itself under Xvfb.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1400x24" "$0" "$@"
fi
runs=${PERF_RUNS:-5}
draw_runs=${PERF_RUNS:-9}
only=${PERF_ONLY:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores here; affinity $(taskset -pc $$ | sed 's/.*: //'))"

# run_bench NAME FILTER N: N runs of the bench matching FILTER, each run's JSON in $out/NAME.I.json.
run_bench() {
  local name=$1 filter=$2 n=$3 i
  for ((i = 0; i < n; i++)); do
    "$bench" --benchmark_filter="$filter" --benchmark_format=json --benchmark_out="$out/$name.$i.json" \
      >"$out/$name.$i.log" 2>&1 || echo "run $i of $name failed (see its log: $(tail -1 "$out/$name.$i.log"))"
  done
}

want() { [ -z "$only" ] || [ "$only" = "$1" ]; }

want late && run_bench late 'BM_WindowPlay/phase:3/' "$runs"
want draws && run_bench draws 'BM_WindowLateDraws55x' "$draw_runs"
want burst && run_bench burst 'BM_WindowLatePickupBurst' "$runs"
want battle && run_bench battle 'BM_BattleAfterLobbyAgainstAlone' 1

python3 - "$out" <<'EOF'
import glob, json, statistics, sys

out = sys.argv[1]

def runs(name):
    found = []
    for path in sorted(glob.glob(f"{out}/{name}.*.json"), key=lambda p: int(p.split(".")[-2])):
        try:
            bench = json.load(open(path))["benchmarks"][0]
        except (OSError, ValueError, IndexError, KeyError):
            continue
        if bench.get("error_occurred"):
            print(f"  {name}: a run failed: {bench.get('error_message')}")
            continue
        found.append(bench)
    return found

def line(label, values, ok, goal, unit=""):
    if not values:
        print(f"{label}: no run measured  MISS")
        return False
    each = ", ".join(f"{v:.3f}" for v in values)
    print(f"{label}: median {statistics.median(values):.3f}{unit} [{each}] goal {goal}  {'PASS' if ok else 'MISS'}")
    return ok

results = []
late = runs("late")
if late:
    p99 = [b["p99_cpu_ms"] for b in late]
    within = [b["within_8ms_cpu"] * 100 for b in late]
    results.append(line("late lobby, window, p99 CPU", p99, all(v < 6.5 for v in p99), "< 6.5 ms every run", " ms"))
    results.append(line("late lobby, window, within 8 ms", within, all(v >= 99 for v in within), ">= 99 % every run", " %"))
    shake = [b["shake_frames"] for b in late]
    print(f"  shaking frames of 3600: {', '.join(str(int(v)) for v in shake)}")
draws = runs("draws")
if draws:
    names = sorted(k[:-3] for k in draws[0] if k.endswith("_ms") and k != "worst_draw_ms")
    for n in names:
        v = [b[n + "_ms"] for b in draws if n + "_ms" in b]
        within = sum(1 for x in v if x <= 6.0)
        need = len(draws) - len(draws) // 9
        results.append(line(f"55x draw {n}, CPU ({within} of {len(v)} within)", v, within >= need,
                            f"<= 6 ms in {need} of {len(draws)}", " ms"))
burst = runs("burst")
if burst:
    v = [b["burst_ms"] for b in burst]
    results.append(line("300 pickups in one late-window frame, CPU", v, statistics.median(v) <= 8.0, "median <= 8 ms", " ms"))
battle = runs("battle")
if battle:
    b = battle[0]
    for mode in ("headless", "window"):
        v = [b[k] for k in sorted(b) if k.startswith(f"{mode}_rss_ratio_run")]
        results.append(line(f"battle after the lobby / alone, {mode} RSS (with sound)", v,
                            bool(v) and statistics.median(v) <= 1.1, "median <= 1.1"))
        print(f"  {mode}: after {b.get(mode + '_after_rss_mb', 0):.1f} MB, alone {b.get(mode + '_alone_rss_mb', 0):.1f} MB "
              f"RSS; heap after {b.get(mode + '_after_heap_mb', 0):.1f}, alone {b.get(mode + '_alone_heap_mb', 0):.1f} MB (medians)")
print(f"targets: {sum(results)} of {len(results)} PASS")
EOF
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
