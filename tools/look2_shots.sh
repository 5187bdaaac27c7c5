#!/usr/bin/env bash
# Headless pictures of the places that once showed placeholder tiles: the
# logo, the three first-run tutorial pages, the lobby, the battle-modes menu,
# its sweep popup and a hunting battle mid-wave.
# Usage: tools/look2_shots.sh OUT_DIR SUFFIX [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
suffix=$2
shots_init "$1" "${3:-}"
menu="GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0"
stages="$menu/UI_6_1_IN_0/Content"

# The logo scene, a second in; the promotion's title card.
cat >"$work/logo.txt" <<S
frames 100
screenshot "$out/look2_logo_$suffix.png"
S
shots_run logo logo
cat >"$work/promo.txt" <<S
frames 30
screenshot "$out/look2_promotion_$suffix.png"
S
shots_run promo logo --scene 2_Promotion

# The tutorial's pages, opened over a fresh lobby.
shots_prepare tut 1 "autooff 1"
cat >"$work/tut.txt" <<S
wait 3
send Lobby_Tutorial totutorial
frames 30
screenshot "$out/look2_tutorial_0_$suffix.png"
send Lobby_Tutorial toright
frames 30
screenshot "$out/look2_tutorial_1_$suffix.png"
send Lobby_Tutorial toright
frames 30
screenshot "$out/look2_tutorial_2_$suffix.png"
S
shots_play tut tut

# A level-30 player with every stage open: the lobby, the battle-modes menu,
# a sweep's popup, then hunting stage 1 well into a wave.
shots_prepare p 30 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet"
cat >"$work/modes.txt" <<S
wait 6
screenshot "$out/look2_lobby_$suffix.png"
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_0
frames 3
screenshot "$out/look2_modes_$suffix.png"
press $stages/Stage_2/BTN_ENTER_Pass
frames 30
screenshot "$out/look2_sweep_$suffix.png"
S
shots_play modes p
cat >"$work/hunt.txt" <<S
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_0
frames 3
press $stages/Stage_3/BTN_ENTER
wait 14
scene
screenshot "$out/look2_hunting_$suffix.png"
wait 150
scene
screenshot "$out/look2_result_$suffix.png"
S
shots_prepare h 30 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet"
shots_play hunt h

# A level-1 player on stage 30: the walkers reach the fence and break it.
shots_prepare f 1 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet"
cat >"$work/fence.txt" <<S
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_2
frames 3
press $menu/UI_6_1_IN_2/Content/Stage_30/BTN_ENTER
wait 17
screenshot "$out/look2_fence_$suffix.png"
S
shots_play fence f
