#!/usr/bin/env bash
# Headless pictures of two lobby fixes: the lobby hero right after a skin is
# equipped (the skin screen with "Cyborg" equipped, then the lobby with the
# menu closed), and the seven-day check-in claimed after ten minutes of lobby
# with its page closed (its countdown is the time to local midnight; the
# run's log has the device time it started at).
# Usage: tools/lobby_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

m=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1
skins=$m/UI_1_2/UI_3_1_IN_0/Content
shots_prepare p 10 -- "send GameScript_GSM ToTestGet_Skin"
cat >"$work/equip.txt" <<S
wait 3
screenshot "$out/hero_before_equip.png"
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_2
frames 2
press $skins/Skin_List/UI_Invens_Skin/Skin_19
frames 2
press $skins/Skin_Detail/BTN_EQUIP
frames 1
screenshot "$out/hero_equip_screen.png"
press $m/UI_1_2/BTN_CLOSE
frames 1
screenshot "$out/hero_after_equip.png"
S
shots_play equip p

# A new player's first check-in: open at once, taken after ten closed minutes
# (the reward's popup closed by its dimmed backdrop).
shots_prepare c 10
cat >"$work/checkin.txt" <<S
wait 600
log claim after ten closed minutes
press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts/BTN_EVENT
frames 2
press $m/UI_1_12/UI_INVEN_12_1/Content/Panel_Check_7/BTN_GET
frames 2
press Popup_Draw_1x/Btn_Close
frames 2
screenshot "$out/checkin_after_closed.png"
S
shots_play checkin c
grep -h "offline time\|claim after" "$work"/checkin.log || true
