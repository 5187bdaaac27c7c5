#!/usr/bin/env bash
# Headless pictures of what the art and sound dress: the lobby mid-fight, a
# skill's explosion, the options menu (switches, locked bottom buttons) and
# two story comic pages. Usage: tools/look_shots.sh OUT_DIR SUFFIX [BINARY]
set -euo pipefail
out=$1
suffix=$2
bin=${3:-build/release/app/idle_shooter}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # profile script
    "$bin" --headless --profile "$work/$1" --script "$work/$1.txt" >"$work/$1.log" 2>&1 ||
        { cat "$work/$1.log"; exit 1; }
}

# A player of level 20 (no level-up popup for a while) on auto fire, well
# into the fight; then the bomb skill once it has charged (200 s).
cat >"$work/fight.txt" <<S
pref set autooff 1
pref set Tutorial 1
pref set GDPR_COUNTY_AGREE 1
frames 3
send GameScript_GSM ToTestLevel 20
frames 2
S
"$bin" --headless --debug --scene GamePlay --profile "$work/fight" --script "$work/fight.txt" >"$work/prep.log" 2>&1 ||
    { cat "$work/prep.log"; exit 1; }
cat >"$work/fight.txt" <<S
wait 12
screenshot "$out/look_lobby_fight_$suffix.png"
wait 190
send Player toskill_ult 3
frames 54
screenshot "$out/look_skill_explosion_$suffix.png"
S
"$bin" --headless --scene GamePlay --profile "$work/fight" --script "$work/fight.txt" >"$work/fight.log" 2>&1 ||
    { cat "$work/fight.log"; exit 1; }

# Level 1: the options menu opens, the other bottom buttons are locked.
cat >"$work/menu.txt" <<S
pref set Tutorial 1
pref set GDPR_COUNTY_AGREE 1
pref set autooff 1
frames 3
send GameScript_GSM ToTestLevel 1
frames 2
S
"$bin" --headless --debug --scene GamePlay --profile "$work/menu" --script "$work/menu.txt" >"$work/prep.log" 2>&1 ||
    { cat "$work/prep.log"; exit 1; }
cat >"$work/menu.txt" <<S
wait 2
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_8
wait 1
screenshot "$out/look_options_menu_$suffix.png"
S
"$bin" --headless --scene GamePlay --profile "$work/menu" --script "$work/menu.txt" >"$work/menu.log" 2>&1 ||
    { cat "$work/menu.log"; exit 1; }

# The first run's comic: its first page and a later one.
cat >"$work/comic.txt" <<S
pref set GDPR_COUNTY_AGREE 1
wait 8.5
scene
screenshot "$out/look_comic_1_$suffix.png"
press Canvas/BTN_RIGHT
press Canvas/BTN_RIGHT
frames 1
screenshot "$out/look_comic_3_$suffix.png"
S
run comic
grep -h "^scene" "$work"/*.log || true
