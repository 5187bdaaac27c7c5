#!/usr/bin/env bash
# Headless pictures of screens that once told something untrue or drew one
# thing over another: the weapon screen's owner tabs ("Mercenary 1", "2"),
# the shop's first tab naming its pages, the gifts counted 1, 2, 3, the guide
# quest's dot on its corner, two mercenaries apart in the lobby and in a
# battle with the hero clear of the wall, and the gem drone low across the
# field.
# Usage: tools/truth_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
frame="GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1"
menu="$frame/UI_1_5/UI_6_IN_0"
stages="$menu/UI_6_1_IN_0/Content"
get="send GameScript_GSM ToTestGet"

# Level 30 with both mercenaries hired: the lobby, the weapon screen's owner
# tabs, the shop's first tab, the gifts and a battle.
shots_prepare m 30 "autooff 1" "Review_View 1" -- "$get" "send GameScript_UI tohire 0" "send GameScript_UI tohire 1"
cat >"$work/company.txt" <<S
wait 4
send Player toreload
frames 20
screenshot "$out/truth_lobby_two_mercenaries.png"
send GameScript_UI selectbot 1
frames 3
screenshot "$out/truth_weapon_owner_tabs.png"
send GameScript_UI toclose
send GameScript_UI selectbot 4
send GameScript_UI SelectInven_5_in 0
frames 3
screenshot "$out/truth_shop_first_tab.png"
send GameScript_UI toclose
send GameScript_UI selectbot 7
send GameScript_UI SelectInven_8_in 1
frames 3
screenshot "$out/truth_quest_gifts.png"
send GameScript_UI toclose
send GameScript_UI selectbot 5
frames 3
press $menu/UI_6_1_IN_Sprite_0
frames 3
press $stages/Stage_1/BTN_ENTER
wait 6
send Player toreload
frames 10
screenshot "$out/truth_battle_two_mercenaries.png"
S
shots_play company m

# A new player on auto fire meets the first guide quest (ten kills): its
# dot on the panel's corner.
shots_prepare q 1 "autooff 1" "Review_View 1"
cat >"$work/guide.txt" <<S
wait 30
screenshot "$out/truth_guide_quest_dot.png"
S
shots_play guide q

# The gem drone comes in from the right at the people's height, and leaves
# at the left under no side button.
shots_prepare d 10 "Review_View 1"
cat >"$work/gem.txt" <<S
wait 3
drone gem
wait 3.5
screenshot "$out/truth_gem_drone_middle.png"
wait 3
screenshot "$out/truth_gem_drone_leaving.png"
S
shots_play gem d
