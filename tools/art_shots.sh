#!/usr/bin/env bash
# Headless pictures of drawn parts that show only now and then: a supply
# drone hovering over the lobby with its box shut, then open over the weapon
# it dropped (a level-3 player on auto fire reaches level 4 at about 26 s;
# its level-up popup is closed, and the menu that closing opens); a gem drone flying over the lobby, then
# tapped, its gift taken and its box open over the gem it drops; and a base
# defence's result with a new best.
# Usage: tools/art_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

shots_prepare s 3 "autooff 1" "Review_View 1"
cat >"$work/supply.txt" <<S
wait 27
press Popup_LvUp/Btn_Close
send GameScript_UI toclose
wait 4.5
drone
tree Drone_Weapon
screenshot "$out/drone_supply_lobby.png"
wait 2.5
drone
screenshot "$out/drone_supply_open_lobby.png"
S
shots_play supply s
grep -v '^\[' "$work/supply.log"

# The gem drone comes in from the right at 1.2 units a second: after 3 s
# it is at 450, 450 on the screen, over the open field below the buff row.
shots_prepare g 10 "autooff 1" "Review_View 1"
cat >"$work/gem.txt" <<S
wait 3
drone gem
wait 3
drone
screenshot "$out/drone_gem_lobby.png"
tap 450 465
frames 2
press GameScript_UI/UI_6_REWARD/UI_6_REWARD_Body/Content/BTN_GET_1X
wait 1
drone
screenshot "$out/drone_gem_open_lobby.png"
S
shots_play gem g
grep -v '^\[' "$work/gem.log"

# A first base defence (level 1, auto fire) lost with a few kills: a new best.
shots_prepare d 1 "autooff 1" "MODE 2" "STAGE 1" "DEF_LV 1"
cat >"$work/defence.txt" <<S
wait 45
tree "UI Root/UI_REWARD/SCORE_END"
screenshot "$out/battle_defence_new_best.png"
S
shots_run defence d --scene GameHunting
grep -v '^\[' "$work/defence.log"
