#!/usr/bin/env bash
# The --quorvel message as a screen reader meets it: over AT-SPI (a session
# bus and registry of this test, under its own Xvfb) the window is found by its
# title, the message by its text, the icon by its kind and the buttons by role
# and name; a button or the window's close is pressed through its action, and
# the exit status is the answer. The trees seen are written to
# $WENDREL_ARTIFACTS/e2e/accessibility_*.txt.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import
start_xserver
start_atspi

# Starts a message; its process id is in PID.
start() {
    "$BIN" --quorvel "$@" &
    PID=$!
}

# Waits (20 s) for the message to end and checks its exit status.
expect_status() {
    local name=$1 expected=$2
    wait_exit "$PID" || fail "$name: still open"
    [ "$RC" = "$expected" ] || fail "$name: exit status $RC, expected $expected"
}

# Fails unless the object's FIELD (a11y_get) lists VALUE.
expect_listed() {
    local name=$1 value=$2
    shift 2
    a11y_get "$@" | grep -qxF -- "$value" || fail "$name: $2 '$3' has no $4 '$value'"
}

# A question with three buttons: read as an alert with its title, the text, the
# icon and named buttons; No pressed through its action answers 7.
start --type 35 --title "Save changes" "Save the document?"
a11y_wait $PID alert "Save changes" || fail "question: no alert named by its title"
a11y_wait $PID label "Save the document?" || fail "question: the text is not readable"
a11y_wait $PID image "Question" || fail "question: the icon has no name"
for b in Yes No Cancel; do
    a11y_wait $PID "push button" "$b" || fail "question: no push button '$b'"
done
expect_listed question "is default" $PID "push button" Yes states
expect_listed question "Alt+N" $PID "push button" No keys
a11y_dump $PID "$OUT/accessibility_question.txt"
if win=$(wait_window "Save changes" $PID); then
    wait_painted
    import -window root -crop "$(xdotool getwindowgeometry --shell "$win" |
        awk -F= '/WIDTH/{w=$2}/HEIGHT/{h=$2}/^X/{x=$2}/^Y/{y=$2}END{printf "%dx%d+%d+%d", w, h, x, y}')" \
        "$OUT/accessibility_question.png"
fi
a11y_press $PID "push button" No || fail "question: No could not be pressed"
expect_status question 7

# Without buttons the window's own action ends the message, with OK's code.
start --no-buttons --type 64 --title "No buttons" "Closed by its action."
a11y_wait $PID label "Closed by its action." || fail "no buttons: the text is not readable"
a11y_wait $PID image "Information" || fail "no buttons: the icon has no name"
expect_listed "no buttons" OK $PID alert "No buttons" actions
a11y_dump $PID "$OUT/accessibility_no_buttons.txt"
a11y_press $PID alert "No buttons" OK || fail "no buttons: the close could not be pressed"
expect_status "no buttons" 1

# A splash without title bar or buttons: named by its title all the same, and
# ended through the same action long before its time is up.
start --no-title --no-buttons --splash 30000 --title "Splash" "Back in a minute."
a11y_wait $PID alert "Splash" || fail "splash: no alert named by its title"
a11y_wait $PID label "Back in a minute." || fail "splash: the text is not readable"
a11y_press $PID alert "Splash" OK || fail "splash: the close could not be pressed"
expect_status splash 1

# Text drawn on the 3D panel, an alternate icon and an own caption: the panel
# reads as the label, the icon by its name, the caption without its "&".
start --font3d 2 --icon Bulb --ok "&Bright" --title "Raised heavy" "A bright idea in 3D."
a11y_wait $PID label "A bright idea in 3D." || fail "3D: the text on the panel is not readable"
a11y_wait $PID image "Bulb" || fail "3D: the alternate icon has no name"
expect_listed 3D "Alt+B" $PID "push button" Bright keys
a11y_dump $PID "$OUT/accessibility_3d.txt"
a11y_press $PID "push button" Bright || fail "3D: Bright could not be pressed"
expect_status 3D 1

finish "accessibility e2e (trees in $OUT)"
