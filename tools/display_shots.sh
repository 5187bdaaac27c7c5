#!/usr/bin/env bash
# Headless pictures of what the lobby and shop tell the player: the free
# gifts with one on its cool-down and the gem buy unpaid, a ten-blueprint
# result, a robot row and the robot build panel with nothing held, and the
# hired mercenary beside the hero with its captioned switch.
# Usage: tools/display_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# Level 30 with no gems and none of the robot materials; then a second
# player with the developer grants (50,000 of every material) for the draws.
shots_prepare p 30 "Review_View 1"
get="send GameScript_GSM ToTestGet"
shots_prepare q 30 "Review_View 1" -- "$get" "send GameScript_UI tohire 0"
cat >"$work/gifts.txt" <<S
wait 3
send GameScript_UI buff_buy 17
wait 3
frames 2
send GameScript_UI to_video_gifts
frames 2
screenshot "$out/free_gifts.png"
send GameScript_UI load_cancel_new
frames 2
$(shots_robot_page)
screenshot "$out/robot_panel.png"
S
shots_play gifts p
cat >"$work/draws.txt" <<S
wait 3
send GameScript_UI selectbot 4
frames 2
send GameScript_UI SelectInven_5_in 3
frames 2
send GameScript_UI SelectInven_5_4_in 5
frames 2
press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_4/UI_5_IN_3/UI_5_4_IN_5/Content/Blueprint_Star_3/BTN_buy_blueprint_10x_3
frames 40
screenshot "$out/blueprint_ten_result.png"
tap 360 1200
frames 2
send GameScript_UI toclose
frames 2
wait 2
screenshot "$out/lobby_mercenary.png"
send GameScript_UI selectbot 3
frames 2
send GameScript_UI SelectInven_4_in 0
frames 2
send GameScript_UI SelectInven_4_1_in 0
frames 2
screenshot "$out/mercenary_switch.png"
S
shots_play draws q

# A built robot with none of its upgrade material left: the grant's 10,000
# of material 25 crafted away down to the 20 the build takes.
shots_prepare r 30 "Review_View 1" -- "$get"
recipe=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_9/UI_10_IN_3/Content/Recipe_List/Grid/Recipe_0
robots=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_3/UI_4_IN_0/UI_4_1_IN_1/Content
{
    echo "wait 3"
    echo "send GameScript_UI selectbot 9"
    echo "send GameScript_UI SelectInven_10_in 3"
    echo "frames 2"
    for _ in $(seq 99); do echo "send $recipe tocraft_material_10x"; done
    for _ in $(seq 8); do echo "send $recipe tocraft_material"; done
    echo "send GameScript_UI toclose"
    echo "frames 2"
    shots_robot_page
    echo "press $robots/Robot_0/Btn_Craft"
    echo "frames 2"
    echo "press $robots/Craft_Enable_Robot/Btn_Craft"
    echo "wait 4"
    shots_robot_page
    echo "screenshot \"$out/craft_row_zero_held.png\""
} >"$work/row.txt"
shots_play row r
