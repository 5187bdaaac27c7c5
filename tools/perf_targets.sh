#!/usr/bin/env bash
# Runs the performance targets of the window's late lobby, a hunting battle
# from it, its 55x draws and its 300-pickup burst at each window size players
# give it (450x800, the game's own; 720x1280; 1920x1080; 1080x1920), the
# sizes taken in turn within each round, and the battle after the lobby; each
# is its own bench in bench/bench_window. Prints each run's figure, the
# median and PASS or MISS per size, with the load average at the start and
# end. The release benches must be built first:
#   source tools/setup.sh; idle_configure build/release -DCMAKE_BUILD_TYPE=Release
#   cmake --build build/release
# Usage: tools/perf_targets.sh [BUILD_DIR]   (default build/release)
#   PERF_RUNS=N   runs of each target instead of 5 (9 for the draws)
#   PERF_ONLY=late|hunt|draws|burst|battle   that target alone
#   PERF_SIZES="450x800 1080x1920"   those window sizes alone
#   IDLE_BENCH_PRESET=1   the option's frame preset 1 (default 0); IDLE_BENCH_FRAMES=N shorter scenes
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
  exec xvfb-run -a -s "-screen 0 1920x1920x24" "$0" "$@"
fi
runs=${PERF_RUNS:-5}
draw_runs=${PERF_RUNS:-9}
only=${PERF_ONLY:-}
sizes=${PERF_SIZES:-450x800 720x1280 1920x1080 1080x1920}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores here; affinity $(taskset -pc $$ | sed 's/.*: //'))"

# run_once NAME FILTER I: run I of the bench matching FILTER, its JSON in $out/NAME.I.json.
run_once() {
  local name=$1 filter=$2 i=$3
  "$bench" --benchmark_filter="$filter" --benchmark_format=json --benchmark_out="$out/$name.$i.json" \
    >"$out/$name.$i.log" 2>&1 || echo "run $i of $name failed (see its log: $(tail -1 "$out/$name.$i.log"))"
}

want() { [ -z "$only" ] || [ "$only" = "$1" ]; }

# Round by round, every size in turn, so a change of load meets them all alike.
rounds=$((runs > draw_runs ? runs : draw_runs))
for ((i = 0; i < rounds; i++)); do
  for size in $sizes; do
    w=${size%x*} h=${size#*x}
    if ((i < runs)); then
      want late && run_once "late@$size" "BM_WindowPlay/phase:3/w:$w/h:$h/" "$i"
      want hunt && run_once "hunt@$size" "BM_WindowPlay/phase:4/w:$w/h:$h/" "$i"
      want burst && run_once "burst@$size" "BM_WindowLatePickupBurst/w:$w/h:$h/" "$i"
    fi
    if ((i < draw_runs)); then want draws && run_once "draws@$size" "BM_WindowLateDraws55x/w:$w/h:$h/" "$i"; fi
  done
  echo "round $((i + 1)) of $rounds done; load average $(cut -d' ' -f1-3 /proc/loadavg)"
done
want battle && run_once battle 'BM_BattleAfterLobbyAgainstAlone' 0

python3 - "$out" "$sizes" <<'EOF'
import glob, json, statistics, sys

out, sizes = sys.argv[1], sys.argv[2].split()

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
for size in sizes:
    for scene in ("late", "hunt"):
        what = "late lobby" if scene == "late" else "late hunting battle"
        found = runs(f"{scene}@{size}")
        if not found:
            continue
        p99 = [b["p99_cpu_ms"] for b in found]
        within = [b["within_8ms_cpu"] * 100 for b in found]
        fps = [b["fps"] for b in found if "fps" in b]
        results.append(line(f"{size} {what}, p99 CPU", p99, all(v < 6.5 for v in p99), "< 6.5 ms every run", " ms"))
        results.append(line(f"{size} {what}, within 8 ms", within, all(v >= 99 for v in within), ">= 99 % every run", " %"))
        if fps:
            results.append(line(f"{size} {what}, frames a second", fps, all(v >= 59.5 for v in fps), ">= 60 every run"))
        cpu = ", ".join("%.2f" % b["cpu_ms"] for b in found)
        shake = ", ".join(str(int(b["shake_frames"])) for b in found)
        print(f"  mean CPU a frame {cpu} ms; shaking frames: {shake}")
    draws = runs(f"draws@{size}")
    if draws:
        names = sorted(k[:-3] for k in draws[0] if k.endswith("_ms") and k != "worst_draw_ms")
        for n in names:
            v = [b[n + "_ms"] for b in draws if n + "_ms" in b]
            within = sum(1 for x in v if x <= 6.0)
            need = len(draws) - len(draws) // 9
            results.append(line(f"{size} 55x draw {n}, CPU ({within} of {len(v)} within)", v, within >= need,
                                f"<= 6 ms in {need} of {len(draws)}", " ms"))
    burst = runs(f"burst@{size}")
    if burst:
        v = [b["burst_ms"] for b in burst]
        results.append(line(f"{size} 300 pickups in one late-window frame, CPU", v, statistics.median(v) <= 8.0,
                            "median <= 8 ms", " ms"))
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
