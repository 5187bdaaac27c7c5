#!/usr/bin/env bash
# Headless pictures of what once lay over each other in a new player's first
# minutes: the lobby with a skill learned beside the guide quest (its button
# and its "2000/2000" charge whole; then all four), the reload bar over the
# hero's head, the free gifts opened by a tap on their button, a battle with
# a hired mercenary beside the hero, the lobby and a battle with two hired
# mercenaries, the three people apart, an eleven-skin draw's names under their
# stars and the four-star skin merge, with none to merge, in the unavailable
# look.
# Usage: tools/overlap_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
menu="GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0"
stages="$menu/UI_6_1_IN_0/Content"
get="send GameScript_GSM ToTestGet"

# Level 7 with the developer grants and the first skill learned.
shots_prepare s 7 "Review_View 1" -- "$get" "send GameScript_UI tolearn_skill 0"
cat >"$work/skill.txt" <<S
wait 4
screenshot "$out/skill_button_clear.png"
send Player toreload
frames 20
screenshot "$out/reload_bar_over_head.png"
wait 2
tap 660 580
frames 10
screenshot "$out/free_gifts_by_tap.png"
S
shots_play skill s

# Level 30 with all four skills learned: the row's four charges whole.
learn=()
for k in 0 1 2 3; do learn+=("send GameScript_UI tolearn_skill $k"); done
shots_prepare f 30 "Review_View 1" -- "$get" "${learn[@]}"
cat >"$work/four.txt" <<S
wait 4
screenshot "$out/skill_buttons_four.png"
S
shots_play four f

# Level 30 with a mercenary hired, a few seconds into hunting stage 1.
shots_prepare m 30 "autooff 1" "Review_View 1" -- "$get" "send GameScript_UI tohire 0"
cat >"$work/battle.txt" <<S
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_0
frames 3
press $stages/Stage_1/BTN_ENTER
wait 6
scene
screenshot "$out/battle_mercenary.png"
S
shots_play battle m

# Level 30 with both mercenaries hired: the three people in the lobby, then
# a few seconds into hunting stage 1.
shots_prepare t 30 "autooff 1" "Review_View 1" -- "$get" "send GameScript_UI tohire 0" "send GameScript_UI tohire 1"
cat >"$work/two.txt" <<S
wait 4
send Player toreload
frames 20
screenshot "$out/lobby_two_mercenaries.png"
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_0
frames 3
press $stages/Stage_1/BTN_ENTER
wait 6
send Player toreload
frames 10
screenshot "$out/battle_two_mercenaries.png"
S
shots_play two t

# An eleven-skin gold draw's result.
shots_prepare d 30 "Review_View 1" -- "send GameScript_UI totest_gold"
cat >"$work/draw.txt" <<S
wait 3
send GameScript_UI selectbot 4
send GameScript_UI SelectInven_5_in 3
send GameScript_UI SelectInven_5_4_in 0
frames 2
send GameScript_UI/Shop_Script BUY_SKIN_GOLD_10X
frames 30
screenshot "$out/draw_result_names.png"
tap 360 1120
frames 2
send GameScript_UI toclose
$(shots_skin_merge_page)
press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_2/UI_3_1_IN_1/UI_3_1_2_IN_Sprite_3
frames 2
screenshot "$out/skin_merge_unavailable.png"
S
shots_play draw d
