#!/usr/bin/env bash
# The --quorvel command as a user runs it: a real X server (Xvfb), keys sent
# with xdotool to the window found by its title, exit status checked, and
# screenshots of characteristic messages for review by eye.
set -u
source "$(dirname "$0")/lib/xserver.sh"
require_tools import
start_xserver

# Starts the command, waits for its window (by title), takes a screenshot when
# asked, sends the keys and checks the exit status.
#   run NAME TITLE "KEYS" EXPECTED [SHOT] -- ARGS...
run() {
    local name=$1 title=$2 keys=$3 expected=$4 shot=$5
    shift 6
    "$BIN" --quorvel --title "$title" "$@" &
    local pid=$! win
    win=$(wait_window "$title" $pid) || { fail "$name: no window titled '$title'"; kill $pid; wait $pid; return; }
    if [ "$shot" = shot ]; then
        wait_painted "$win" || fail "$name: the box's picture did not settle"
        import -window root -crop "$(xdotool getwindowgeometry --shell "$win" |
            awk -F= '/WIDTH/{w=$2}/HEIGHT/{h=$2}/^X/{x=$2}/^Y/{y=$2}END{printf "%dx%d+%d+%d", w, h, x, y}')" \
            "$OUT/$name.png"
    fi
    if [ -n "$keys" ]; then
        wait_focus "$win" || { fail "$name: the box did not take the keyboard"; kill $pid; wait $pid; return; }
        xdotool key --delay 80 $keys
    fi
    wait_exit $pid
    [ "$RC" = "$expected" ] || fail "$name: exit status $RC, expected $expected"
}

run yesnocancel_question "Save changes" "n" 7 shot -- --type 35 \
    "Do you want to save the changes you made to the document?"
run font3d_heavy "Raised heavy" "Return" 1 shot -- --font3d 2 --font-size 14 \
    "A 3D heavy raised message."
run splash_no_title "Splash" "" 1 shot -- --no-title --no-buttons --splash 1500 --type 64 \
    --align center "Quorvel splash: no title, no buttons."$'\r'"Goes away by itself."
run help_button "With help" "Escape" 2 shot -- --type 49 --help-command 3 \
    --help-file "$WENDREL_BIN_DIR/Quorvel.hlp" --help-caption "&Help me" \
    "An OK/Cancel message with a help button."
run alternate_icon "Alternate icon" "Return" 1 shot -- --icon Bulb --ok "&Bright" \
    "A bright idea, shown with the bulb."
run retry_key "Retry" "r" 4 noshot -- --type 2 "Press R for Retry."
run esc_yesno "Esc YesNo" "Escape y" 6 noshot -- --type 4 "Esc does nothing here; Y answers."
# F12 shows the About text inside the message and F12 again brings the message
# back, which then goes on to its answer.
run about_toggle "About inside" "F12 F12 n" 7 noshot -- --type 35 "About and back, then No."

# A bad option: one line on stderr and status 64, no window.
err=$("$BIN" --quorvel --align sideways "x" 2>&1 >/dev/null)
rc=$?
[ "$rc" = 64 ] || fail "bad option: status $rc"
[ "$(printf '%s\n' "$err" | grep -c 'wendrel --quorvel: bad value')" = 1 ] || fail "bad option: '$err'"

# --help and bad options are answered without any display at all.
usage=$(env -u DISPLAY -u QT_QPA_PLATFORM "$BIN" --quorvel --help)
rc=$?
[ "$rc" = 0 ] || fail "--help without a display: status $rc"
printf '%s\n' "$usage" | grep -q -- '--icon-file' || fail "--help does not document --icon-file"
env -u DISPLAY -u QT_QPA_PLATFORM "$BIN" --quorvel --type 99999 "x" 2>/dev/null
rc=$?
[ "$rc" = 64 ] || fail "bad --type without a display: status $rc"

# --print writes the code and its name.
"$BIN" --quorvel --title "Print" --print --type 4 "Print the answer" >"$OUT/print.txt" &
pid=$!
focus_window Print $pid && xdotool key y
wait_exit $pid || fail "--print: the box did not end"
grep -qx '6 IDYes' "$OUT/print.txt" || fail "--print wrote '$(cat "$OUT/print.txt")'"

finish "quorvel e2e (screenshots in $OUT)"
