#!/usr/bin/env bash
# Headless pictures of the presses that answer nothing, in the unavailable
# look: the merge tab's "Fill" with no spare copy, the gold skin and stone
# draws short of gold, the coupon's "Redeem" with an empty field (and typed),
# a lure's "Select" between a kill and the next spawn, and the base defence
# result's "Retry" with no ticket left.
# Usage: tools/silent_press_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
page=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_8/UI_9_IN_1/Content

# A level-30 player with no spare skin copy and little gold.
shots_prepare p 30 "autooff 1" "Review_View 1"
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI selectbot 2
send GameScript_UI SelectInven_3_1_in 1
frames 2
screenshot "$out/silent_merge_fill_no_copies.png"
send GameScript_UI toclose
send GameScript_UI selectbot 4
send GameScript_UI SelectInven_5_in 3
send GameScript_UI SelectInven_5_4_in 0
frames 2
screenshot "$out/silent_gold_draws_short.png"
send GameScript_UI toclose
send GameScript_UI selectbot 8
send GameScript_UI SelectInven_9_in 1
frames 2
screenshot "$out/silent_coupon_empty.png"
tap 260 1064
type "SPRING-GIFT-2026"
frames 2
screenshot "$out/silent_coupon_typed.png"
S
shots_play shots p

# A player with a second lure: its "Select" while the zombie gives way.
shots_prepare l 30 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet" "send GameScript_UI tobuy_zombie 1"
cat >"$work/lure.txt" <<S
wait 3
send GameScript_UI selectbot 3
send GameScript_UI SelectInven_4_in 2
frames 2
send Zombie_1 Des_Change
frames 1
screenshot "$out/silent_lure_select_no_zombie.png"
wait 3
screenshot "$out/silent_lure_select_zombie.png"
S
shots_play lure l

# A first base defence with its one ticket, lost: no ticket left.
shots_prepare d 1 "autooff 1" "MODE 2" "STAGE 1" "DEF_LV 1"
cat >"$work/defence.txt" <<S
wait 45
screenshot "$out/silent_retry_no_ticket.png"
S
shots_run defence d --scene GameHunting
