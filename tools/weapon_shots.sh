#!/usr/bin/env bash
# Headless pictures of the weapon screen: the inventory with a picked
# weapon, the upgrade panel, the break panel, the toast of a break (above
# the menu) and the special-option panel.
# Usage: tools/weapon_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
menu=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_1
list=$menu/UI_1_1_Body/Content

# A player of level 12 with the developer grants: gold, 10,000 of every
# material and ten weapons at +5 and +9 in slots 1 to 10.
shots_prepare p 12 "Review_View 1" -- "send GameScript_GSM ToTestGet" "send GameScript_UI totest_weapon_get"
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI selectbot 1
frames 2
press $list/Invens_Eq/Grid/Cell_4
frames 2
screenshot "$out/weapon_screen.png"
press $list/BTN_UPGRADE
frames 2
screenshot "$out/weapon_upgrade_panel.png"
press $menu/UI_2_BREAK_2/BTN_CLOSE_BREAK
press $list/Invens_Eq/Grid/Cell_7
frames 2
press $list/BTN_SELL
frames 2
screenshot "$out/weapon_break_panel.png"
send GameScript_UI/GameScript_UI_Weapon tobreak_end_popup
frames 2
screenshot "$out/weapon_break_toast.png"
S
shots_play shots p
