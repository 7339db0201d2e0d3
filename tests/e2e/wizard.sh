#!/usr/bin/env bash
# The wizard as a user meets it: `wendrel` without arguments opens the window
# "MsgBox Wizard" (and without a display ends with status 69); over AT-SPI the
# options and commands are found by their names, "3D MsgBox" shows the engine
# sample with the source already on the X clipboard, No's code appears beside
# the title, and Esc ends the wizard, which writes its settings file. The
# program runs from a folder of its own, where it keeps Wendrel.ini.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip

new_program_folder HOME_DIR
WIZARD="$HOME_DIR/wendrel"
INI="$HOME_DIR/Wendrel.ini"

# No display: one line and status 69, nothing written.
rc=0
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:999 "$WIZARD" 2>"$HOME_DIR/err" || rc=$?
[ "$rc" = 69 ] || fail "no display: exit status $rc, expected 69"
grep -q "cannot open display" "$HOME_DIR/err" || fail "no display: no message ($(cat "$HOME_DIR/err"))"
[ -e "$INI" ] && fail "no display: a settings file was written"

no_whats_new_prompt "$INI" # no What's New prompt
start_xserver
start_atspi

"$WIZARD" &
PID=$!
win=$(wait_window "MsgBox Wizard" $PID) || fail "no window titled 'MsgBox Wizard'"
for name in "3D MsgBox" "VB MsgBox" "Fonts..." "Captions..." "Edit.."; do
    a11y_wait $PID "push button" "$name" || fail "no push button '$name'"
done
for name in MB_OK MB_YesNoCancel MB_DefButton3 MB_IconInformation MB_ApplModal Function; do
    a11y_wait $PID "radio button" "$name" || fail "no radio button '$name'"
done
for name in QRV_NoButtons "Include a Help Button" "Use an Alternate Icon" "Title:"; do
    a11y_wait $PID "check box" "$name" || fail "no check box '$name'"
done
a11y_get $PID "radio button" MB_YesNoCancel states | grep -qx checked ||
    fail "the factory button set is not checked"
a11y_get $PID "push button" "3D MsgBox" keys | grep -qx "Alt+M" || fail "3D MsgBox has no Alt+M"
a11y_dump $PID "$OUT/wizard_window.txt"
if [ -n "${win:-}" ]; then
    wait_painted
    import -window root "$OUT/wizard_window.png"
fi

# The engine sample: the source is on the clipboard while the message shows.
a11y_press $PID "push button" "3D MsgBox" || fail "3D MsgBox could not be pressed"
a11y_wait $PID alert '"Sample Title"' || fail "engine sample: no alert named by the title"
xclip -selection clipboard -o >"$HOME_DIR/engine.bas" 2>/dev/null
grep -q "QuorvelFun(" "$HOME_DIR/engine.bas" || fail "engine sample: the clipboard has no engine call"
import -window root "$OUT/wizard_engine_sample.png"
a11y_press $PID "push button" No || fail "engine sample: No could not be pressed"
a11y_wait $PID label " IDNo [7] " || fail "engine sample: the return value is not shown"
wait_painted
import -window root "$OUT/wizard_return_value.png"

# The standard sample: the standard call on the clipboard while its box shows.
a11y_press $PID "push button" "VB MsgBox" || fail "VB MsgBox could not be pressed"
a11y_wait $PID "push button" Cancel || fail "standard sample: no Cancel button"
xclip -selection clipboard -o >"$HOME_DIR/standard.bas" 2>/dev/null
grep -q "MsgBox(" "$HOME_DIR/standard.bas" || fail "standard sample: the clipboard has no MsgBox call"
a11y_press $PID "push button" Cancel || fail "standard sample: Cancel could not be pressed"
a11y_wait $PID label " IDCancel [2] " || fail "standard sample: the return value is not shown"

# With "Write Generated Code to the Clipboard" off (Ctrl+W) the clipboard keeps its text.
win=$(wait_window "MsgBox Wizard" $PID) || fail "no wizard window"
wait_focus "$win" $PID || fail "the wizard did not take the keyboard"
xdotool key ctrl+w
printf 'kept by the user' | xclip -selection clipboard -i
a11y_press $PID "push button" "3D MsgBox" || fail "Ctrl+W off: 3D MsgBox could not be pressed"
a11y_wait $PID alert '"Sample Title"' || fail "Ctrl+W off: no engine sample"
[ "$(xclip -selection clipboard -o 2>/dev/null)" = "kept by the user" ] ||
    fail "Ctrl+W off: the clipboard was written"
a11y_press $PID "push button" No || fail "Ctrl+W off: No could not be pressed"
a11y_wait $PID label " IDNo [7] " || fail "Ctrl+W off: the return value is not shown"
win=$(wait_window "MsgBox Wizard" $PID) || fail "no wizard window"
wait_focus "$win" $PID || fail "the wizard did not take the keyboard"
xdotool key ctrl+w # back on, as the user had it
first_place=$(xdotool getwindowgeometry "$win" 2>/dev/null | grep Position)

# Esc in the window ends the wizard, which writes its placement and design.
win=$(wait_window "MsgBox Wizard" $PID) || fail "no wizard window"
wait_focus "$win" $PID || fail "the wizard did not take the keyboard"
xdotool key Escape
wait_exit "$PID" || fail "Esc did not end the wizard"
[ "$RC" = 0 ] || fail "exit status $RC, expected 0"
grep -q "^Screen Width=" "$INI" || fail "the window placement was not written"
grep -q "^\[Saved Wendrel Settings\]" "$INI" || fail "the design was not saved"

# What the samples put on the clipboard is what --source prints for the saved
# design, but for the stamp line (its second line).
for kind in engine standard; do
    "$WIZARD" --source "$kind" --settings "$INI" >"$HOME_DIR/$kind.expected" ||
        fail "--source $kind failed"
    cmp -s <(sed 2d "$HOME_DIR/$kind.bas") <(sed 2d "$HOME_DIR/$kind.expected") ||
        fail "$kind sample: the clipboard differs from --source $kind"
done

# The session's end (SIGTERM) is a close of the window: an orderly exit that
# writes the settings file.
"$WIZARD" &
PID=$!
if win=$(wait_window "MsgBox Wizard" $PID); then
    a11y_wait $PID "push button" "3D MsgBox" || fail "second start: no 3D MsgBox"
    # The same design at the same place.
    a11y_get $PID "radio button" MB_YesNoCancel states | grep -qx checked ||
        fail "second start: the saved button set is not checked"
    [ "$(xdotool getwindowgeometry "$win" 2>/dev/null | grep Position)" = "$first_place" ] ||
        fail "second start: the window is not where it was"
    rm -f "$INI"
    kill -TERM "$PID"
    wait_exit "$PID" || fail "SIGTERM did not end the wizard"
    [ "$RC" = 0 ] || fail "SIGTERM: exit status $RC, expected 0"
    grep -q "^Screen Width=" "$INI" || fail "SIGTERM: the window placement was not written"
else
    fail "second start: no window titled 'MsgBox Wizard'"
    kill "$PID"
fi

finish "wizard e2e (trees and screenshots in $OUT)"
