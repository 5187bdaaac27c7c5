#!/usr/bin/env bash
# Headless pictures of the book menu and the weapon side of the craft menu:
# the weapon, zombie and skin books with collected, rewarded and unknown
# entries, the weapon information page, the craft grid, the craft panel, the
# soul bag and the popup of a development.
# Usage: tools/book_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# A player of level 40 with the developer grants: gold, 10,000 of every
# material, every blueprint unlocked.
shots_prepare p 40 "Review_View 1" -- "send GameScript_GSM ToTestGet" "send GameScript_UI totest_unlock"
# Develops weapons 1, 3, 12 and 21 (closing each popup), buys lure 2, and
# takes the reward of weapon 3 (a new game has taken those of
# weapon 1, zombie 1 and skins 1 to 3).
{
    echo "wait 3"
    for w in 1 3 12 21; do
        echo "send GameScript_UI selectbot 9"
        echo "send GameScript_UI craft_btn $w"
        echo "frames 2"
        if [ "$w" = 21 ]; then echo "screenshot \"$out/craft_weapon_panel.png\""; fi
        echo "send GameScript_UI/GameScript_UI_Weapon tocraft"
        echo "frames 30"
        if [ "$w" = 21 ]; then echo "screenshot \"$out/craft_develop_popup.png\""; fi
        echo "send Popup_Weapon_Develop DesThis"
        echo "frames 2"
        echo "send GameScript_UI toclose"
        echo "frames 2"
    done
    # Lure 2 opens at lure 1's level 5.
    for _ in 1 2 3 4 5; do echo "send GameScript_UI toupgrade_zombie 1"; done
    echo "send GameScript_UI tobuy_zombie 2"
    echo "frames 2"
    echo "send Popup_Zombie_Develop DesThis"
    echo "frames 2"
    echo "send GameScript_UI weapon_book_getgem 3"
    echo "frames 200"
    echo "send GameScript_UI selectbot 9"
    echo "frames 2"
    echo "screenshot \"$out/craft_weapon_grid.png\""
    echo "send GameScript_UI SelectInven_10_in 2"
    echo "send GameScript_UI SelectInven_10_2_in 1"
    echo "frames 2"
    echo "screenshot \"$out/craft_weapon_souls.png\""
    echo "send GameScript_UI selectbot 6"
    echo "frames 2"
    echo "screenshot \"$out/book_weapons.png\""
    echo "send GameScript_UI SelectInven_7_in 1"
    echo "frames 2"
    echo "screenshot \"$out/book_zombies.png\""
    echo "send GameScript_UI SelectInven_7_in 2"
    echo "frames 2"
    echo "screenshot \"$out/book_skins.png\""
    echo "send GameScript_UI weapon_book_infor 21"
    echo "frames 2"
    echo "screenshot \"$out/book_weapon_info.png\""
} >"$work/shots.txt"
shots_play shots p
