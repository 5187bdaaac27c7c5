#!/usr/bin/env bash
# Headless pictures of the plates and captions that must read at a glance:
# the options page, the quit question, the gem drone's choice, the shop's
# draw tab with its captioned sub-tabs, the quest screen with a claim that
# cannot be taken yet, and the level-up popup.
# Usage: tools/readable_shots.sh OUT_DIR SUFFIX [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
suffix=$2
shots_init "$1" "${3:-}"

# A player of level 30 (every bottom menu open) on auto fire.
shots_prepare p 30 "autooff 1" "Review_View 1"
q=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_7
cat >"$work/shots.txt" <<S
wait 3
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_8
frames 30
screenshot "$out/readable_options_$suffix.png"
send GameScript_UI toclose
frames 2
key Escape
frames 30
screenshot "$out/readable_quit_$suffix.png"
key Escape
frames 2
drone gem
frames 2
send Drone_Gem Click_Drone
frames 30
screenshot "$out/readable_gem_choice_$suffix.png"
send GameScript_UI GetGem_Drone_end
frames 2
send GameScript_UI selectbot 4
send GameScript_UI SelectInven_5_in 3
frames 2
screenshot "$out/readable_shop_draws_$suffix.png"
send GameScript_UI toclose
frames 2
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_7
frames 2
press $q/UI_8_IN_Sprite_0
press $q/UI_8_IN_0/Sprite_Tap_8_0_Setting_0
frames 2
screenshot "$out/readable_quests_$suffix.png"
S
shots_play shots p

# A player at level 1 on auto fire reaches level 2 within seconds.
shots_prepare lv 1 "autooff 1"
cat >"$work/lv.txt" <<S
wait 5
screenshot "$out/readable_level_up_$suffix.png"
S
shots_play lv lv
