#!/usr/bin/env bash
# Headless pictures of the collection menu (each tab) and the proficiency menu
# (each kind) after a minute of lobby play at level 20, with the first monster
# entry enabled and levelled. Usage: tools/collection_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
shots_prepare p 20 "autooff 1"
m=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_11
p=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_13
short=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts
entry=$m/UI_11_IN_1/UI_11_IN_1_MONCL_0/Content/Collection_List/Grid/Entry_1
cat >"$work/shots.txt" <<S
wait 70
press $short/BTN_COLLECTION
wait 1
press $m/UI_11_IN_Sprite_1
wait 1
press $entry/BTN_BUY
wait 1
press $entry/BTN_UPGRADE
wait 1
screenshot "$out/collection_monsters.png"
press $m/UI_11_IN_Sprite_0
wait 1
screenshot "$out/collection_summary.png"
press $m/UI_11_IN_Sprite_2
wait 1
press $m/UI_11_IN_2/Sprite_Tap_11_2_0
wait 1
screenshot "$out/collection_materials.png"
press $m/UI_11_IN_Sprite_3
wait 1
screenshot "$out/collection_skin_sets.png"
press $m/UI_11_IN_Sprite_4
wait 1
screenshot "$out/collection_weapon_break.png"
press $m/UI_11_IN_Sprite_5
wait 1
screenshot "$out/collection_skin_pieces.png"
press $m/BTN_CLOSE
wait 1
press $short/BTN_PROFICIENCY
wait 1
press $p/Sprite_Tap_Inven_13_0
wait 1
screenshot "$out/proficiency_weapons.png"
press $p/Sprite_Tap_Inven_13_1
wait 1
screenshot "$out/proficiency_skins.png"
press $p/Sprite_Tap_Inven_13_2
wait 1
screenshot "$out/proficiency_zombies.png"
S
shots_play shots p
