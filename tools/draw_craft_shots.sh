#!/usr/bin/env bash
# Headless pictures of the shop's draw pages (accessories, kind-18 with the
# odds view, stones, blueprints), the craft menu's recipe rows and the base
# menu's robot page.
# Usage: tools/draw_craft_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# A player of level 30 with the developer grants five times (25,000,000 gold,
# 50,000 of every material).
get="send GameScript_GSM ToTestGet"
shots_prepare p 30 "Review_View 1" -- "$get" "$get" "$get" "$get" "$get"
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI selectbot 4
frames 2
send GameScript_UI SelectInven_5_in 3
frames 2
send GameScript_UI SelectInven_5_4_in 4
frames 2
screenshot "$out/shop_accessory_draws.png"
send GameScript_UI SelectInven_5_in 2
frames 2
screenshot "$out/shop_free_draws_all.png"
send GameScript_UI SelectInven_5_in 3
send GameScript_UI SelectInven_5_4_in 0
frames 2
screenshot "$out/shop_gold_draws_stones.png"
send GameScript_UI SelectInven_5_4_in 4
frames 2
send GameScript_UI/GameScript_Accessories buy_access_manual
frames 30
screenshot "$out/shop_accessory_draw_result.png"
tap 360 640
frames 2
send GameScript_UI/Shop_Script tobuy_tb_mat 3
frames 30
tap 360 640
frames 2
send GameScript_UI SelectInven_5_4_in 3
frames 2
screenshot "$out/shop_tb_odds.png"
send GameScript_UI SelectInven_5_4_in 2
frames 2
screenshot "$out/shop_stone_draws.png"
send GameScript_UI SelectInven_5_4_in 5
frames 2
screenshot "$out/shop_blueprint_draws.png"
send GameScript_UI toclose
frames 2
send GameScript_UI selectbot 9
frames 2
send GameScript_UI SelectInven_10_in 3
frames 2
screenshot "$out/craft_menu_recipes.png"
send GameScript_UI toclose
frames 2
$(shots_robot_page)
screenshot "$out/base_robot_page.png"
S
shots_play shots p
