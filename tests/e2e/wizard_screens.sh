#!/usr/bin/env bash
# The wizard's windows to look at, at 96 DPI and at a scale factor of 2: the
# main window, the message editor and both forms of the About message, each
# found over AT-SPI before its picture is taken (screenshots under
# artifacts/e2e/screens_*.png).
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import

XSCREEN=2048x1536x24 # room for the window at twice its size
start_xserver
start_atspi

ABOUT_TITLE="Quorvel, Version 3.04, June 1995"

shot() { wait_painted; import -window root "$OUT/screens_$1.png"; }

for scale in 1 2; do
    new_program_folder HOME_DIR
    no_whats_new_prompt "$HOME_DIR/Wendrel.ini"
    QT_SCALE_FACTOR=$scale "$HOME_DIR/wendrel" &
    PID=$!
    if ! win=$(wait_window "MsgBox Wizard" $PID); then
        fail "scale $scale: no window titled 'MsgBox Wizard'"
        kill "$PID"
        continue
    fi
    a11y_wait $PID "push button" "3D MsgBox" || fail "scale $scale: no 3D MsgBox"
    shot "main_x$scale"

    a11y_press $PID "push button" "Edit.." || fail "scale $scale: Edit.. could not be pressed"
    a11y_wait $PID "push button" "Clear" || fail "scale $scale: the message editor did not open"
    shot "editor_x$scale"
    a11y_press $PID "push button" "Cancel" || fail "scale $scale: the editor's Cancel could not be pressed"
    a11y_wait $PID "push button" "3D MsgBox" || fail "scale $scale: the main window is gone"

    # Help > About [Normal], then Help > About [Splash] by their access keys.
    focus_window "MsgBox Wizard" $PID
    xdotool key alt+h
    a11y_wait $PID "menu item" "About [Normal]" >/dev/null || fail "scale $scale: Alt+H opened no Help menu"
    xdotool key a
    if a11y_wait $PID alert "$ABOUT_TITLE"; then
        shot "about_x$scale"
        a11y_press $PID "push button" OK || fail "scale $scale: the About message's OK could not be pressed"
    else
        fail "scale $scale: no About message"
    fi
    a11y_wait $PID "push button" "3D MsgBox" || fail "scale $scale: the main window is gone"
    focus_window "MsgBox Wizard" $PID
    xdotool key alt+h
    a11y_wait $PID "menu item" "About [Splash, No Title, No Buttons]" >/dev/null ||
        fail "scale $scale: Alt+H opened no Help menu"
    xdotool key b
    # The splash draws no title and no buttons, but its window keeps the title.
    if a11y_wait $PID alert "$ABOUT_TITLE"; then
        shot "about_splash_x$scale"
    else
        fail "scale $scale: no About splash"
    fi

    # The splash ends by itself; then Esc ends the wizard.
    a11y_wait_gone $PID alert "$ABOUT_TITLE" || fail "scale $scale: the splash did not end by itself"
    focus_window "MsgBox Wizard" $PID && xdotool key Escape
    wait_exit "$PID" || fail "scale $scale: Esc did not end the wizard"
done

finish "wizard screens (pictures in $OUT)"
