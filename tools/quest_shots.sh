#!/usr/bin/env bash
# Headless pictures of the quest screens: the guide quest's popup over the
# lobby battle, the quest screen's lists (achievement records and growth,
# gifts with the level rewards, daily quests) and the five status pages.
# Usage: tools/quest_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# A player of level 12 who has seen the tutorial, on auto fire.
shots_prepare p 12 "autooff 1"

q=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_7
cat >"$work/shots.txt" <<S
wait 20
screenshot "$out/quest_guide_popup.png"
press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_7
frames 2
press $q/UI_8_IN_Sprite_0
press $q/UI_8_IN_0/Sprite_Tap_8_0_Setting_0
frames 2
screenshot "$out/quest_achievements_records.png"
press $q/UI_8_IN_0/Sprite_Tap_8_0_Setting_1
frames 2
screenshot "$out/quest_achievements_growth.png"
press $q/UI_8_IN_Sprite_1
frames 2
screenshot "$out/quest_gifts_levels.png"
press $q/UI_8_IN_Sprite_2
frames 2
screenshot "$out/quest_daily.png"
send GameScript_UI toclose
frames 2
press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts/BTN_STATUS
frames 2
screenshot "$out/status_hero.png"
S
for i in 1 2 3 4; do
    names=(hero profile skin_sets training research)
    cat >>"$work/shots.txt" <<S
press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_10/UI_1_10_Body/Content/BTN_STATUS_$i
frames 2
screenshot "$out/status_${names[$i]}.png"
S
done
shots_play shots p
