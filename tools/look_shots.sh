#!/usr/bin/env bash
# Headless pictures of what the art and sound dress: the lobby mid-fight, a
# skill's explosion, the options menu (switches, locked bottom buttons) and
# two story comic pages. Usage: tools/look_shots.sh OUT_DIR SUFFIX [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
suffix=$2
shots_init "$1" "${3:-}"

# A player of level 20 (no level-up popup for a while) on auto fire, well
# into the fight; then the bomb skill once it has charged (200 s).
shots_prepare fight 20 "autooff 1"
cat >"$work/fight.txt" <<S
wait 12
screenshot "$out/look_lobby_fight_$suffix.png"
wait 190
send Player toskill_ult 3
frames 54
screenshot "$out/look_skill_explosion_$suffix.png"
S
shots_play fight fight

# Level 1: the options menu opens, the other bottom buttons are locked.
shots_prepare menu 1 "autooff 1"
cat >"$work/menu.txt" <<S
wait 2
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_8
wait 1
screenshot "$out/look_options_menu_$suffix.png"
S
shots_play menu menu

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
shots_run comic comic
grep -h "^scene" "$work"/*.log || true
