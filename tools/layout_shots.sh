#!/usr/bin/env bash
# Headless pictures of the screens whose marks once lay over each other: the
# battle-modes menu's five tabs with every red dot lit (each tab's ticket
# mark beside its dot), a hunting victory and a defeat (the reward cells'
# counts under their pictures), and the lobby header with stat points to
# spend, over the lobby and over the hero menu whose tabs they light.
# Usage: tools/layout_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
menu="GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0"
stages="$menu/UI_6_1_IN_0/Content"

# A level-30 player with the developer grants: every mode open, every ticket
# held, so each mode tab shows its red dot.
shots_prepare m 30 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet"
{
    echo "wait 3"
    echo "send GameScript_UI selectbot 5"
    echo "frames 3"
    tab=0
    for mode in hunting raid defence event adventure; do
        echo "send GameScript_UI SelectInven_6_in $tab"
        echo "frames 3"
        echo "screenshot \"$out/battle_modes_$mode.png\""
        tab=$((tab + 1))
    done
} >"$work/modes.txt"
shots_play modes m

# Hunting stage 1 won by a hero with 300 attack upgrades, the result shown
# as it opens; stage 3 lost by the plain level-30 hero when the fence breaks.
ups=()
for _ in $(seq 300); do ups+=("send GameScript_UI totest_lvup"); done
for _ in $(seq 300); do ups+=("send GameScript_UI toupgrade_ability_LV 0"); done
shots_prepare v 30 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet" "${ups[@]}"
cat >"$work/clear.txt" <<S
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_0
frames 3
press $stages/Stage_1/BTN_ENTER
wait 85
scene
screenshot "$out/battle_clear_result.png"
S
shots_play clear v
shots_prepare d 30 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet"
cat >"$work/over.txt" <<S
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_0
frames 3
press $stages/Stage_3/BTN_ENTER
wait 150
scene
screenshot "$out/battle_failure_result.png"
S
shots_play over d

# Three level-ups: three stat points, the badge blinking; then the hero
# menu, whose ability tab and stat-point page carry the red dots.
shots_prepare s 0 "autooff 1" "Review_View 1" -- "send GameScript_UI totest_lvup" \
    "send GameScript_UI totest_lvup" "send GameScript_UI totest_lvup"
cat >"$work/sp.txt" <<S
wait 3
screenshot "$out/lobby_header_sp.png"
send GameScript_UI selectbot 0
frames 3
screenshot "$out/hero_menu_sp_dots.png"
S
shots_play sp s

# Level 10: hunting open, the boss raid, base defence, event and adventure
# tabs still locked, each showing the level that opens it.
shots_prepare k 10 "autooff 1" "Review_View 1"
cat >"$work/locked.txt" <<S
wait 3
send GameScript_UI selectbot 5
frames 3
screenshot "$out/battle_modes_locked.png"
S
shots_play locked k

# The battle-modes tabs in five languages whose captions are long.
for pair in 5:fr 6:es 7:de 8:pt 9:ru; do
    language=${pair%%:*}
    code=${pair##*:}
    shots_prepare "l$code" 30 "autooff 1" "Review_View 1" "Language $language" -- "send GameScript_GSM ToTestGet"
    cat >"$work/lang_$code.txt" <<S
wait 3
send GameScript_UI selectbot 5
frames 3
send GameScript_UI SelectInven_6_in 2
frames 3
screenshot "$out/battle_modes_$code.png"
S
    shots_play "lang_$code" "l$code"
done

# A level-20 player who has collected little: the summary's bars and the
# mastery rows' bars from empty up.
short=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts
pro=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_13
shots_prepare b 20 "autooff 1" "Review_View 1"
cat >"$work/bars.txt" <<S
wait 20
press $short/BTN_COLLECTION
wait 1
screenshot "$out/bars_collection_summary.png"
press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_11/BTN_CLOSE
wait 1
press $short/BTN_PROFICIENCY
wait 1
press $pro/Sprite_Tap_Inven_13_2
wait 1
screenshot "$out/bars_proficiency_zombies.png"
S
shots_play bars b
