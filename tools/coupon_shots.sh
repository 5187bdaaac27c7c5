#!/usr/bin/env bash
# Headless pictures of the coupon row on the options' information page: a
# code typed into the field, and the failure message after sending it with
# no coupon service set (nothing is sent; the answer is "server").
# Usage: tools/coupon_shots.sh OUT_DIR [BINARY]
set -euo pipefail
source "$(dirname "$0")/shots_lib.sh"
shots_init "$1" "${2:-}"
page=GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_8/UI_9_IN_1/Content

shots_prepare p 12 "Review_View 1"
cat >"$work/shots.txt" <<S
wait 3
send GameScript_UI selectbot 8
send GameScript_UI SelectInven_9_in 1
frames 2
tap 260 1064
type "SPRING-GIFT-2026"
frames 20
screenshot "$out/coupon_panel.png"
press $page/BTN_COUPON_SEND
frames 10
screenshot "$out/coupon_failed.png"
S
shots_play shots p
