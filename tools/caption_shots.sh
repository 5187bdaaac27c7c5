#!/usr/bin/env bash
# Headless pictures of the captions that lie over a cell's marks: the craft
# menu's materials page with its selected cell, the skin grid with a
# selected skin, the one-item draw result's number on its cell's band, and a
# blueprint draw's long name under its frame.
# Usage: tools/caption_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# A player of level 30 with the developer grants five times (25,000,000
# gold, 50,000 of every material) and the test gold, who draws 55 skins for
# gold (copies to count).
get="send GameScript_GSM ToTestGet"
shots_prepare p 30 "Review_View 1" -- "$get" "$get" "$get" "$get" "$get" "send GameScript_UI totest_gold"
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI/Shop_Script BUY_SKIN_GOLD_50X
frames 30
tap 360 1120
frames 2
send GameScript_UI selectbot 9
frames 2
send GameScript_UI SelectInven_10_in 0
frames 2
screenshot "$out/captions_materials_selected.png"
send GameScript_UI toclose
frames 2
send GameScript_UI selectbot 2
frames 2
send GameScript_UI SelectInven_3_1_in 0
frames 2
send GameScript_UI/GameScript_UI_Skin select_skin 4
frames 2
screenshot "$out/captions_skin_grid_lv99.png"
send GameScript_UI toclose
frames 2
send GameScript_UI/Shop_Script BUY_STONE_GOLD
frames 40
screenshot "$out/captions_draw_result_number.png"
tap 360 1120
frames 2
send GameScript_UI/GameScript_UI_Blueprint buy_blueprint 4
frames 40
screenshot "$out/captions_blueprint_draw_name.png"
S
shots_play shots p
