#!/usr/bin/env bash
# Measures the lobby's sound mix under full fire: a level-20 player is set
# back to level 1 (so a level-up fanfare soon joins the shots, hits and
# coins) and fights on auto fire for 12 s in a real window under Xvfb, the
# sound going through SDL's disk driver into a file; prints the mix's peak
# and how many samples reached full scale. Usage: tools/mix_peak.sh [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$(mktemp -d)" "${1:-}"
shots_prepare p 20 "autooff 1"
cat >"$work/fire.txt" <<S
wait 3
send GameScript_GSM ToTestLevel 1
wait 12
quit
S
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mix.raw" xvfb-run -a "$bin" --debug --scene GamePlay \
    --profile "$work/p" --script "$work/fire.txt" >"$work/fire.log" 2>&1 || { cat "$work/fire.log"; exit 1; }
python3 - "$work/mix.raw" <<'PY'
import array, math, sys
a = array.array("h")
a.frombytes(open(sys.argv[1], "rb").read())
peak = max((abs(x) for x in a), default=0)
full = sum(1 for x in a[::2] if abs(x) >= 32767)
db = 20 * math.log10(peak / 32767) if peak else float("-inf")
print(f"{len(a) / 2 / 44100:.1f} s of mix: peak {peak} of 32767 ({db:.1f} dBFS), {full} samples at full scale")
PY
rm -rf "$out"
