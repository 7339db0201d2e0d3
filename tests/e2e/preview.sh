#!/usr/bin/env bash
# The source preview as a user meets it: F5 in the wizard opens the window
# "Generated Source" beside the main window; over AT-SPI its tabs, text views
# and Copy button are found by their names; a click on "MB_YesNo" changes the
# engine tab's text to the Yes/No type lines; Copy puts that text on the X
# clipboard; and a wizard ended with the preview open starts with it again at
# the same place.
set -u
XSCREEN=${XSCREEN:-1600x900x24} # room for the preview beside the centred wizard
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip

new_program_folder HOME_DIR
WIZARD="$HOME_DIR/wendrel"
INI="$HOME_DIR/Wendrel.ini"

# Prints the whole text of the showing text view NAME (a screen reader's read).
A11Y_LIB="$(dirname "$A11Y_SCRIPT")"
export A11Y_LIB
a11y_text() {
    "$A11Y_PYTHON" - "$1" "$2" <<'PY'
import os
import sys
sys.path.insert(0, os.environ["A11Y_LIB"])
import atspi
acc = atspi.wait_for(int(sys.argv[1]), "text", sys.argv[2], 20)
if acc is None:
    sys.exit(1)
text = acc.queryText()
sys.stdout.write(text.getText(0, text.characterCount))
PY
}

# Waits until the text view NAME holds the line LINE (exactly, as a whole line).
wait_text_line() {
    for _ in $(seq 100); do
        a11y_text "$1" "$2" 2>/dev/null | grep -qxF -- "$3" && return 0
        sleep 0.1
    done
    return 1
}

# Whether window $1 is at the place $2 (as "Position: X,Y (screen: N)").
placed_at() { [ "$(xdotool getwindowgeometry "$1" 2>/dev/null | grep Position)" = "$2" ]; }

no_whats_new_prompt "$INI" # no What's New prompt
start_xserver
start_atspi

"$WIZARD" &
PID=$!
win=$(wait_window "MsgBox Wizard" $PID) || fail "no window titled 'MsgBox Wizard'"
a11y_wait $PID "push button" "3D MsgBox" || fail "no push button '3D MsgBox'"
wait_focus "$win" "$PID" || fail "the wizard did not take the keyboard"
xdotool key F5
pwin=$(wait_window "Generated Source" $PID) || fail "F5 opened no window 'Generated Source'"
for tab in "Engine Call" "Standard Call"; do
    a11y_wait $PID "page tab" "$tab" || fail "no page tab '$tab'"
done
a11y_wait $PID "push button" Copy || fail "no push button 'Copy'"
a11y_text $PID "Engine call source" >"$HOME_DIR/before.txt" || fail "the engine tab cannot be read"
grep -qxF $'\tQRV_Type =  3\t\t\t\t\t\t\t'"'MB_YesNoCancel" "$HOME_DIR/before.txt" ||
    fail "the engine tab does not show the factory button set: $(head -c 300 "$HOME_DIR/before.txt")"
# Beside the main window, not over it.
main_x=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p')
main_w=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
prev_x=$(xdotool getwindowgeometry "$pwin" | sed -n 's/.*Position: \([0-9]*\),.*/\1/p')
[ -n "$prev_x" ] && [ "$prev_x" -ge $((main_x + main_w)) ] ||
    fail "the preview (x $prev_x) is not right of the main window ($main_x + $main_w)"

# An option click: the engine tab shows the Yes/No type lines.
a11y_press $PID "radio button" MB_YesNo || fail "MB_YesNo could not be pressed"
wait_text_line $PID "Engine call source" $'\tQRV_Type =  4\t\t\t\t\t\t\t'"'MB_YesNo" ||
    fail "after MB_YesNo the engine tab has no Yes/No type line"
a11y_text $PID "Engine call source" >"$HOME_DIR/after.txt"
grep -q "MB_YesNoCancel\|IDCancel" "$HOME_DIR/after.txt" &&
    fail "after MB_YesNo the engine tab still shows Yes/No/Cancel"
grep -qF "'IDNo" "$HOME_DIR/after.txt" || fail "after MB_YesNo no If block for IDNo"
wait_painted
import -window root "$OUT/wizard_preview.png"

# Nothing of this wrote the clipboard; Copy does, with the generated line ends.
printf 'kept by the user' | xclip -selection clipboard -i
a11y_press $PID "radio button" MB_IconExclamation || fail "MB_IconExclamation could not be pressed"
sleep 0.3 # nothing may happen in this time: the clipboard stays as it is
[ "$(xclip -selection clipboard -o 2>/dev/null)" = "kept by the user" ] ||
    fail "an option click with the preview open wrote the clipboard"
a11y_press $PID "push button" Copy || fail "Copy could not be pressed"
for _ in $(seq 50); do
    xclip -selection clipboard -o 2>/dev/null | grep -q "QuorvelFun(" && break
    sleep 0.1
done
xclip -selection clipboard -o >"$HOME_DIR/copied.bas" 2>/dev/null
grep -q $'MB_IconExclamation\r$' "$HOME_DIR/copied.bas" || fail "Copy: the clipboard has not the engine call"
a11y_dump $PID "$OUT/preview_window.txt"

# Moved by the user, then the wizard ended with the preview open.
xdotool windowmove "$pwin" 900 120
# The move is written once it has paused: 900, 120 pixels are 13500, 1800 twips.
wait_file "$INI" "^Left=13500[^0-9]*$" && wait_file "$INI" "^Top=1800[^0-9]*$" ||
    fail "the preview moved to 900, 120 was not written: $(grep -a -A4 '^\[Preview\]' "$INI")"
place=$(xdotool getwindowgeometry "$pwin" 2>/dev/null | grep Position)
wait_focus "$win" "$PID" || fail "the wizard did not take the keyboard"
xdotool key Escape
wait_exit "$PID" || fail "Esc did not end the wizard"
grep -q "^\[Preview\]" "$INI" || fail "no Preview section in the settings file"
grep -q "^Open=True" "$INI" || fail "the preview's open state was not written"

# The next start opens it again, where it was.
"$WIZARD" &
PID=$!
if pwin=$(wait_window "Generated Source" $PID); then
    # Shown first, then put in its place.
    wait_until placed_at "$pwin" "$place" || fail "second start: the preview is not where it was ($place)"
    a11y_text $PID "Engine call source" | grep -qF "'MB_IconExclamation" ||
        fail "second start: the preview does not show the saved design"
else
    fail "second start: the preview did not open"
fi
end_processes "$PID"
wait "$PID" 2>/dev/null

finish "preview e2e (tree and screenshot in $OUT)"
