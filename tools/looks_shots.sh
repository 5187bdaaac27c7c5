#!/usr/bin/env bash
# Headless pictures of what each switch and arrow says: the settings page's
# switches at the new game's preferences (every one ON while its feature
# works) in English and Japanese; the hunting stages' first page with its
# "<" unavailable; the books' information page on weapon 1 (where it opens
# first) with its "<" unavailable; the robot
# page with row 0's selector "Selected" while the panel shows robot 0; and
# the 55 skins of a draw for gold, their names edged.
# Usage: tools/looks_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

for pair in 0:en 2:ja; do
    language=${pair%%:*}
    code=${pair##*:}
    shots_prepare "o$code" 30 "autooff 1" "Review_View 1" "Language $language"
    cat >"$work/options_$code.txt" <<S
wait 3
send GameScript_UI selectbot 8
send GameScript_UI SelectInven_9_in 0
frames 2
screenshot "$out/looks_settings_switches_$code.png"
S
    shots_play "options_$code" "o$code"
done

# A level-99 player with the developer grants and the test gold: every robot
# can be built, the gold pays for the draw.
shots_prepare p 99 "autooff 1" "Review_View 1" -- "send GameScript_GSM ToTestGet" "send GameScript_UI totest_gold"
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI selectbot 5
send GameScript_UI SelectInven_6_in 0
frames 2
send GameScript_UI toleft_6_1_in
send GameScript_UI toleft_6_1_in
send GameScript_UI toleft_6_1_in
frames 2
screenshot "$out/looks_stage_first_page.png"
send GameScript_UI toclose
send GameScript_UI selectbot 6
send GameScript_UI SelectInven_7_in 3
frames 2
screenshot "$out/looks_book_weapon_1.png"
send GameScript_UI toclose
frames 2
$(shots_robot_page)
screenshot "$out/looks_robot_row_selected.png"
send GameScript_UI toclose
frames 2
send GameScript_UI/Shop_Script BUY_SKIN_GOLD_50X
frames 60
screenshot "$out/looks_skin_draw_55.png"
S
shots_play shots p
