#!/usr/bin/env bash
# The help button set up as a user does it: ticking "Include a Help Button"
# opens "Setup the Quorvel Help Button"; Help_Context with our help file (in a
# folder of mixed letter case) and the data 1082, then Test, shows that topic
# in our help viewer; after OK the engine sample's Help button opens it too,
# the clipboard's source holds the help lines and the settings file keeps the
# file name exactly as typed. Pictures of the dialog at 96 DPI and at a scale
# factor of 2 (artifacts/e2e/help_setup_*.png).
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip

XSCREEN=2048x1536x24 # room for the dialog at twice its size
start_xserver
start_atspi

DIALOG="Setup the Quorvel Help Button"
TOPIC="Setup the Quorvel Help Button" # the title of help topic 1082

shot() { wait_painted; import -window root "$OUT/help_setup_$1.png"; }

# A program folder of its own, with a settings file that skips the What's New prompt.
new_home() {
    new_program_folder HOME_DIR
    no_whats_new_prompt "$HOME_DIR/Wendrel.ini"
}

# Whether the drop-down list of the combo box named $2 (of process $1) is open.
list_open() { a11y_get "$1" "combo box" "$2" states | grep -x expanded >/dev/null; }

# The text of the help viewer's topic, as a screen reader reads it: the
# viewer reads as a frame named by the topic it shows.
viewer_text() {
    "$A11Y_PYTHON" - "$1" "$TOPIC" <<'PY'
import sys
import pyatspi

pid, title = int(sys.argv[1]), sys.argv[2]

def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.get_process_id() != pid:
        continue
    for window in app:
        if window is None or window.name != title:
            continue
        for acc in walk(window):
            if acc.getState().contains(pyatspi.STATE_MULTI_LINE):
                text = acc.queryText()
                print(text.getText(0, text.characterCount))
PY
}

# Waits (10 s, or TRIES fifths of a second) until the viewer shows topic 1082:
# its title first, then its text.   viewer_shows_topic PID [TRIES]
viewer_shows_topic() {
    local text
    for _ in $(seq "${2:-50}"); do
        text=$(viewer_text "$1" 2>/dev/null)
        if [ "$(printf '%s\n' "$text" | sed -n '/./{p;q}')" = "$TOPIC" ] &&
            printf '%s' "$text" | grep -q "This dialog sets up the optional Help button"; then
            return 0
        fi
        sleep 0.2
    done
    echo "the viewer shows: $(printf '%s' "$text" | head -3)"
    return 1
}

end_wizard() {
    focus_window "MsgBox Wizard" "$1" && xdotool key Escape
    wait_exit "$1" || fail "$2: Esc did not end the wizard"
}

# ---- Set up, Test, OK, the sample's Help ----------------------------------------
new_home
HELP_DIR="$HOME_DIR/Help Files"
mkdir -p "$HELP_DIR"
cp "$HOME_DIR/Quorvel.hlp" "$HELP_DIR/Quorvel.Hlp"
HELP_FILE="$HELP_DIR/Quorvel.Hlp"

"$HOME_DIR/wendrel" &
PID=$!
wait_window "MsgBox Wizard" $PID >/dev/null || fail "no window titled 'MsgBox Wizard'"
a11y_press $PID "check box" "Include a Help Button" || fail "the check box could not be ticked"
wait_window "$DIALOG" $PID >/dev/null || fail "ticking the box did not open '$DIALOG'"
for name in "Help File Name" "WinHelp Data" "Command Caption"; do
    a11y_wait $PID text "$name" || fail "no text box '$name'"
done
for name in "Browse..." Test OK Cancel Help; do
    a11y_wait $PID "push button" "$name" || fail "no push button '$name'"
done
a11y_dump $PID "$OUT/help_setup_dialog.txt"
shot dialog_x1

# The list has the focus: open it, three entries down is Help_Context. With no
# file the focus then goes to the file box; Enter moves on to data and caption.
focus_window "$DIALOG" $PID
xdotool key alt+Down
wait_until list_open $PID "None [No Help Command]" || fail "Alt+Down did not open the command list"
shot list_x1
xdotool key Down Down Down Return
a11y_wait_focus $PID text "Help File Name" || fail "Help_Context did not move on to the file box"
xdotool type --delay 5 "$HELP_FILE"
xdotool key Return
xdotool type --delay 5 "1082"
xdotool key Return
a11y_wait_focus $PID text "Command Caption" || fail "Enter in the data box did not move on to the caption"
shot context_x1

a11y_press $PID "push button" Test || fail "Test could not be pressed"
viewer_shows_topic $PID || fail "Test: the help viewer does not show topic 1082"
a11y_dump $PID "$OUT/help_setup_viewer.txt"
shot test_x1
# The viewer goes to its contents, so the sample's Help must bring the topic back.
a11y_press $PID "push button" Contents || fail "the viewer's Contents could not be pressed"
a11y_wait $PID frame Contents >/dev/null || fail "the viewer's Contents did not show the contents"
viewer_shows_topic $PID 1 >/dev/null && fail "the viewer's Contents did not leave the topic"

a11y_press $PID "push button" OK || fail "OK could not be pressed"
# Something changed: the engine sample shows, with its Help button.
a11y_wait $PID alert '"Sample Title"' || fail "after OK: no engine sample"
xclip -selection clipboard -o >"$HOME_DIR/engine.bas" 2>/dev/null
grep -qF "QRV_HelpFile = \"$HELP_FILE\"" "$HOME_DIR/engine.bas" ||
    fail "the source has no help file line: $(grep -a QRV_Help "$HOME_DIR/engine.bas")"
grep -q "QRV_HelpCommand = &H1" "$HOME_DIR/engine.bas" || fail "the source has no help command line"
grep -q "QRV_HelpData = 1082" "$HOME_DIR/engine.bas" || fail "the source has no help data line"
a11y_press $PID "push button" Help || fail "the sample's Help could not be pressed"
viewer_shows_topic $PID || fail "the sample's Help does not show topic 1082"
shot sample_help_x1
a11y_press $PID "push button" No || fail "the sample's No could not be pressed"
a11y_get $PID "check box" "Include a Help Button" states | grep -qx checked ||
    fail "after OK the help button box is not ticked"
end_wizard $PID "set up"
grep -qF "QRV_HelpFile=$HELP_FILE" "$HOME_DIR/Wendrel.ini" ||
    fail "the settings file does not keep the help file as typed: $(grep -a QRV_HelpFile "$HOME_DIR/Wendrel.ini")"

# ---- Twice the scale: Ctrl+H, the picture, Esc ---------------------------------
new_home
QT_SCALE_FACTOR=2 "$HOME_DIR/wendrel" &
PID=$!
focus_window "MsgBox Wizard" $PID
xdotool key ctrl+h
wait_window "$DIALOG" $PID >/dev/null || fail "scale 2: Ctrl+H did not open '$DIALOG'"
a11y_wait $PID "push button" "Browse..." || fail "scale 2: no Browse..."
shot dialog_x2
focus_window "$DIALOG" $PID && xdotool key Escape
a11y_wait $PID "push button" "3D MsgBox" || fail "scale 2: the main window did not come back"
a11y_get $PID "check box" "Include a Help Button" states | grep -qx checked &&
    fail "scale 2: Esc without a command left the help button box ticked"
# File > Exit in the dialog ends the whole program, writing its settings.
rm -f "$HOME_DIR/Wendrel.ini"
focus_window "MsgBox Wizard" $PID && xdotool key ctrl+h
focus_window "$DIALOG" $PID && xdotool key ctrl+x
if ! wait_exit "$PID" 10; then
    fail "File > Exit in the dialog did not end the program"
else
    [ "$RC" = 0 ] || fail "File > Exit in the dialog: exit status $RC"
    [ -s "$HOME_DIR/Wendrel.ini" ] || fail "File > Exit in the dialog wrote no settings file"
fi

finish "help setup"
