#!/usr/bin/env bash
# Headless pictures of the upgrade rows: the hero menu's three ability pages,
# a skill page and the accessory page, and the base menu's mercenary, drone,
# base and zombie-lure rows, after a few purchases so every state shows.
# Usage: tools/upgrade_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"

# A player with a few stat points from level-ups, then at level 40 with the
# developer grants (gold, 10,000 of every material, the modes' best stages),
# and a few of every kind bought.
cat >"$work/prep.txt" <<S
pref set Tutorial 1
pref set GDPR_COUNTY_AGREE 1
pref set Review_View 1
frames 3
send GameScript_UI totest_lvup
send GameScript_UI totest_lvup
send GameScript_UI totest_lvup
send GameScript_UI totest_lvup
send GameScript_UI totest_lvup
send GameScript_UI totest_lvup
frames 2
send GameScript_GSM ToTestLevel 40
send GameScript_GSM ToTestGet
frames 2
send GameScript_UI toupgrade_ability_LV 1
send GameScript_UI toupgrade_ability_Gold 9
send GameScript_UI toupgrade_ability_Sliver 20
send GameScript_UI toupgrade_ability_Pupple 40
send GameScript_UI tolearn_skill 0
send GameScript_UI toupgrade_skill 0
send GameScript_UI tohire 0
send GameScript_UI tobuy_drone 1
send GameScript_UI todrone_upgrade 1
send GameScript_UI tobuy_drone 2
send GameScript_UI toupgrade_zombie 1
send GameScript_UI tobuy_base 2
frames 2
S
shots_run prep p --debug --scene GamePlay
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI selectbot 0
send GameScript_UI SelectInven_1_in 0
send GameScript_UI SelectInven_1_1_in 0
frames 2
screenshot "$out/hero_menu_ability_rows.png"
send GameScript_UI SelectInven_1_1_in 1
frames 2
screenshot "$out/hero_menu_ability_rows_gems_gold.png"
send GameScript_UI SelectInven_1_1_in 2
frames 2
screenshot "$out/hero_menu_ability_rows_bonuses.png"
send GameScript_UI SelectInven_1_in 1
send GameScript_UI SelectInven_1_2_in 0
frames 2
screenshot "$out/hero_menu_skill_rows.png"
send GameScript_UI SelectInven_1_2_in 1
frames 2
screenshot "$out/hero_menu_skill_rows_learn.png"
send GameScript_UI SelectInven_1_in 2
send GameScript_UI SelectInven_1_3_in 0
frames 2
screenshot "$out/hero_menu_accessory_rows.png"
send GameScript_UI toclose
frames 2
send GameScript_UI selectbot 3
send GameScript_UI SelectInven_4_in 0
send GameScript_UI SelectInven_4_1_in 0
frames 2
screenshot "$out/base_menu_mercenary_rows.png"
send GameScript_UI SelectInven_4_1_in 2
frames 2
screenshot "$out/base_menu_drone_rows.png"
send GameScript_UI SelectInven_4_in 1
send GameScript_UI SelectInven_4_2_in 0
frames 2
screenshot "$out/base_menu_base_rows.png"
send GameScript_UI SelectInven_4_in 2
frames 2
screenshot "$out/base_menu_lure_rows.png"
S
shots_play shots p
