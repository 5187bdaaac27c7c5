# What the headless screenshot scripts (tools/*_shots.sh) share. Sourced:
#   source "$(dirname "$0")/shots_lib.sh"
#   shots_init "$1" "${2:-}"                 # OUT_DIR [BINARY]
#   shots_prepare p 20 "autooff 1"           # a --debug run that readies profile p
#   cat >"$work/shots.txt" <<S ... S         # the pictures' script
#   shots_play shots p                       # runs it on p in the lobby
# A failed run prints its log and stops the script.

# shots_init OUT_DIR [BINARY]: sets $out (made), $bin and $work (a temp dir
# removed on exit).
shots_init() {
    out=$1
    bin=${2:-build/release/app/idle_shooter}
    mkdir -p "$out"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}

# shots_run NAME PROFILE [ARG...]: runs $work/NAME.txt headless on profile
# $work/PROFILE with the binary's extra ARGs; its output goes to $work/NAME.log.
shots_run() {
    local name=$1 profile=$2
    shift 2
    "$bin" --headless "$@" --profile "$work/$profile" --script "$work/$name.txt" >"$work/$name.log" 2>&1 ||
        { cat "$work/$name.log"; exit 1; }
}

# shots_play NAME PROFILE: shots_run in the lobby battle.
shots_play() {
    shots_run "$1" "$2" --scene GamePlay
}

# shots_robot_page: the script lines that open the base menu's robot page
# (its rows, switches and build panel), for a heredoc: $(shots_robot_page).
shots_robot_page() {
    printf '%s\n' "send GameScript_UI selectbot 3" "frames 2" "send GameScript_UI SelectInven_4_in 0" "frames 2" \
        "send GameScript_UI SelectInven_4_1_in 1" "frames 2"
}

# shots_skin_merge_page: the script lines that open the skin screen's merge
# panel filled from what is held, for a heredoc: $(shots_skin_merge_page).
shots_skin_merge_page() {
    printf '%s\n' "send GameScript_UI selectbot 2" "send GameScript_UI SelectInven_3_1_in 1" "frames 2" \
        "send GameScript_UI/GameScript_UI_Skin toselect_mix_in" "frames 2"
}

# shots_prepare PROFILE LEVEL [PREF...] [-- COMMAND...]: readies a player on
# profile $work/PROFILE with a --debug run: the tutorial seen, the data notice
# agreed, each PREF ("KEY VALUE") set, raised to LEVEL, then each COMMAND
# (a script line, e.g. a developer grant). Its script and log are
# $work/PROFILE_prep.txt and .log.
shots_prepare() {
    local profile=$1 level=$2
    shift 2
    local script="$work/${profile}_prep.txt"
    {
        echo "pref set Tutorial 1"
        echo "pref set GDPR_COUNTY_AGREE 1"
        while [ $# -gt 0 ] && [ "$1" != "--" ]; do
            echo "pref set $1"
            shift
        done
        [ $# -gt 0 ] && shift
        echo "frames 3"
        echo "send GameScript_GSM ToTestLevel $level"
        local line
        for line in "$@"; do echo "$line"; done
        echo "frames 2"
    } >"$script"
    shots_run "${profile}_prep" "$profile" --debug --scene GamePlay
}
