#!/usr/bin/env bash
# Headless pictures of what a new player meets first: the ability rows and
# the status page at level 1 (one stat point to spend, no bonuses yet), and
# the battle-modes menu with the first battle's glowing Start at level 9,
# where the menu opens (battle_menu_start.png; battle_menu_start_late.png a
# second later).
# Usage: tools/first_minutes_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# Level 1 as a level-up leaves it: one stat point.
cat >"$work/prep1.txt" <<S
pref set Tutorial 1
pref set GDPR_COUNTY_AGREE 1
pref set Review_View 1
frames 3
send GameScript_UI totest_lvup
frames 2
S
shots_run prep1 p1 --debug --scene GamePlay
cat >"$work/shots1.txt" <<S
wait 3
send GameScript_UI selectbot 0
send GameScript_UI SelectInven_1_in 0
send GameScript_UI SelectInven_1_1_in 0
frames 2
screenshot "$out/ability_rows_level1.png"
send GameScript_UI toclose
frames 2
send GameScript_UI selectbot 10
frames 2
screenshot "$out/status_level1.png"
S
shots_play shots1 p1

shots_prepare p9 9
cat >"$work/shots9.txt" <<S
wait 3
send GameScript_UI selectbot 5
frames 2
screenshot "$out/battle_menu_start.png"
wait 1
screenshot "$out/battle_menu_start_late.png"
S
shots_play shots9 p9
