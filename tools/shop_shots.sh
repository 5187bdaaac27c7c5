#!/usr/bin/env bash
# Headless pictures of the shop: the gold draws (and one's cool-down) and the
# skin draws of the shop menu, an eleven-skin draw's result, the battle
# tickets, the packs, the free draws, and the level packs' and passes' rows
# on the event menu; and the skin screen's one-merge panel filled, also on
# its two-star page. Usage: tools/shop_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# A player of level 30 (the 11 gold draw's level) with the developer's gold.
shots_prepare p 30 "Review_View 1" -- "send GameScript_UI totest_gold"
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI selectbot 4
send GameScript_UI SelectInven_5_in 3
send GameScript_UI SelectInven_5_4_in 1
frames 2
screenshot "$out/shop_skin_draws.png"
send GameScript_UI SelectInven_5_4_in 0
frames 2
screenshot "$out/shop_gold_draws.png"
send GameScript_UI/Shop_Script BUY_SKIN_GOLD_10X
frames 30
screenshot "$out/shop_skin_draw_result.png"
tap 360 1120
frames 2
screenshot "$out/shop_gold_draw_cooldown.png"
send GameScript_UI SelectInven_5_in 0
frames 2
screenshot "$out/shop_tickets.png"
send GameScript_UI SelectInven_5_in 1
frames 2
screenshot "$out/shop_packs.png"
send GameScript_UI SelectInven_5_in 2
frames 2
screenshot "$out/shop_free_draws.png"
send GameScript_UI toclose
send GameScript_UI selectbot_Btn 12
send GameScript_UI totap_12 0
send GameScript_UI totap_12_0 1
frames 2
screenshot "$out/shop_pass_rows.png"
send GameScript_UI totap_12_0 0
frames 2
screenshot "$out/shop_level_pack_rows.png"
send GameScript_UI toclose
$(shots_skin_merge_page)
screenshot "$out/skin_merge_panel.png"
S
shots_play shots p

# A level-99 player with spare copies of two-star skins from a 220 gold
# draw: the merge tab's two-star page, its one-merge panel filled, reached
# through the tab buttons.
shots_prepare m 99 "Review_View 1" -- "send GameScript_UI totest_gold"
skin=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_2
cat >"$work/merge.txt" <<S
wait 3
send GameScript_UI/Shop_Script BUY_SKIN_GOLD_220X
frames 60
tap 360 780
frames 5
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_2
press $skin/UI_3_1_IN_Sprite_1
press $skin/UI_3_1_IN_1/UI_3_1_2_IN_Sprite_1
press $skin/UI_3_1_IN_1/UI_3_1_2_IN_1/UI_3_1_2_1_IN_0/Content/BTN_MIX_FILL
frames 2
screenshot "$out/skin_merge_2star.png"
S
shots_play merge m
