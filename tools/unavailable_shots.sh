#!/usr/bin/env bash
# Headless pictures of what cannot be pressed now, in its one look beside
# what can: the lobby's guide quest "Claim" not yet met and the bright
# "Bonus buff" and "Free gifts"; the hero menu's MAX, learned and locked
# rows; the weapon upgrade panel with no stone; the mastery rows short of
# material and locked; the check-in after its claim; the stone draws with
# no gem; the options' gem buys, the white paper draws and the ticket buys
# short of gems; the quests' claims below their goals; the books' entries,
# whose "Info" shows nothing.
# Usage: tools/unavailable_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
m=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1
short=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts
list=$m/UI_1_1/UI_1_1_Body/Content

# A level-20 player with no gem, no stone and a little gold: a stat point
# for every level, one skill learned.
shots_prepare p 20 "autooff 1" "Review_View 1" -- "send GameScript_UI tolearn_skill 0"
cat >"$work/shots.txt" <<S
wait 4
screenshot "$out/unavailable_lobby.png"
send GameScript_UI selectbot 0
send GameScript_UI SelectInven_1_in 1
send GameScript_UI SelectInven_1_2_in 0
frames 2
screenshot "$out/unavailable_skill_rows.png"
send GameScript_UI toclose
send GameScript_UI selectbot 1
frames 2
press $list/Invens_Eq/Grid/Cell_0
frames 2
press $list/BTN_UPGRADE
frames 2
screenshot "$out/unavailable_weapon_upgrade_no_stone.png"
press $m/UI_1_1/UI_2_BREAK_2/BTN_CLOSE_BREAK
send GameScript_UI toclose
frames 2
press $short/BTN_PROFICIENCY
wait 1
screenshot "$out/unavailable_mastery_rows.png"
send GameScript_UI toclose
frames 2
press $short/BTN_EVENT
frames 2
press $m/UI_1_12/UI_INVEN_12_1/Content/Panel_Check_7/BTN_GET
frames 2
press Popup_Draw_1x/Btn_Close
frames 2
screenshot "$out/unavailable_checkin_after_claim.png"
send GameScript_UI toclose
send GameScript_UI selectbot 4
send GameScript_UI SelectInven_5_in 3
send GameScript_UI SelectInven_5_4_in 2
frames 2
screenshot "$out/unavailable_stone_draws_no_gem.png"
send GameScript_UI toclose
send GameScript_UI selectbot 8
send GameScript_UI SelectInven_9_in 1
frames 2
screenshot "$out/unavailable_options_gem_buys.png"
send GameScript_UI toclose
send GameScript_UI selectbot 4
send GameScript_UI SelectInven_5_in 3
send GameScript_UI SelectInven_5_4_in 5
frames 2
screenshot "$out/unavailable_white_paper_draws.png"
send GameScript_UI/Shop_Script buy_ticket 2
send GameScript_UI/Shop_Script buy_ticket 3
frames 2
send GameScript_UI SelectInven_5_in 0
send GameScript_UI SelectInven_5_1_in 0
frames 2
screenshot "$out/unavailable_ticket_buy_no_gems.png"
send GameScript_UI toclose
frames 2
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_7
frames 2
press $m/UI_1_7/UI_8_IN_Sprite_0
press $m/UI_1_7/UI_8_IN_0/Sprite_Tap_8_0_Setting_1
frames 2
screenshot "$out/unavailable_quest_achievement_claims.png"
press $m/UI_1_7/UI_8_IN_Sprite_2
frames 2
screenshot "$out/unavailable_quest_daily_claims.png"
send GameScript_UI toclose
send GameScript_UI selectbot 6
send GameScript_UI SelectInven_7_in 1
frames 2
screenshot "$out/unavailable_book_zombies_info.png"
send GameScript_UI SelectInven_7_in 2
frames 2
screenshot "$out/unavailable_book_heroes_info.png"
S
shots_play shots p

# A level-40 player with the developer grants, a skill learned and its
# upgrades, a base bought: Learned, MAX, Owned and Selected marks beside
# pressable buttons.
shots_prepare q 40 "Review_View 1" -- "send GameScript_GSM ToTestGet" "send GameScript_UI tolearn_skill 0" \
    "send GameScript_UI toupgrade_skill 0" "send GameScript_UI tobuy_base 2"
cat >"$work/marks.txt" <<S
wait 3
send GameScript_UI selectbot 0
send GameScript_UI SelectInven_1_in 1
send GameScript_UI SelectInven_1_2_in 0
frames 2
screenshot "$out/unavailable_skill_rows_learned.png"
send GameScript_UI toclose
send GameScript_UI selectbot 3
send GameScript_UI SelectInven_4_in 1
send GameScript_UI SelectInven_4_2_in 0
frames 2
screenshot "$out/unavailable_base_rows.png"
S
shots_play marks q

