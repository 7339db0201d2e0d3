#!/usr/bin/env bash
# The session's end while a What's New page shows: SIGTERM on the second page
# of the startup's pages, SIGINT (Ctrl+C in the terminal) on the first. Each
# time the program ends, and the settings file holds the user's own design
# (the same engine source as before the start), never the page's look.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"

PROMPT=$'Do you want to display "What\'s New" in Quorvel 3.00?\n\nYes displays What\'s New,\nNo skips it, or Exit quits.'
TITLE="What's new in Quorvel, Version 3.00, May 1995"

# Waits up to 20 s for PID to end; its exit status goes to $RC.
wait_end() { wait_exit "$1" || fail "$2: the program did not end"; }

start_xserver
start_atspi

new_program_folder A

# ---- The user's design: a start that skips the pages, then Esc ---------------
"$A/wendrel" &
PID=$!
a11y_wait $PID label "$PROMPT" || fail "first start: no prompt"
a11y_press $PID "push button" No || fail "first start: No could not be pressed"
a11y_wait $PID "push button" "3D MsgBox" || fail "first start: no main window after No"
focus_window "MsgBox Wizard" $PID && xdotool key Escape
wait_end $PID "Esc"
"$A/wendrel" --source engine --settings "$A/Wendrel.ini" >"$A/user.bas" || fail "--source (user)"

# check_design WHAT: the file holds the user's design.
check_design() {
    grep -q "Next Page" "$A/Wendrel.ini" && fail "$1: the page's captions were saved"
    "$A/wendrel" --source engine --settings "$A/Wendrel.ini" >"$A/after.bas" || fail "$1: --source"
    cmp -s <(sed 2d "$A/user.bas") <(sed 2d "$A/after.bas") ||
        fail "$1: the saved design is not the user's: $(diff <(sed 2d "$A/user.bas") <(sed 2d "$A/after.bas") | head -5)"
}

# ---- SIGTERM on the second page ------------------------------------------------
"$A/wendrel" &
PID=$!
a11y_wait $PID label "$PROMPT" || fail "SIGTERM: no prompt"
a11y_press $PID "push button" Yes || fail "SIGTERM: Yes could not be pressed"
a11y_wait $PID alert "$TITLE" || fail "SIGTERM: no first page"
a11y_press $PID "push button" "Next Page" || fail "SIGTERM: Next Page could not be pressed"
a11y_wait_part $PID label "Page 2 of 4" || fail "SIGTERM: no second page"
kill -TERM "$PID"
wait_end $PID "SIGTERM on the second page"
[ "$RC" = 0 ] || fail "SIGTERM: exit status $RC, expected 0"
check_design "SIGTERM on the second page"

# ---- SIGINT on the first page --------------------------------------------------
"$A/wendrel" &
PID=$!
a11y_wait $PID label "$PROMPT" || fail "SIGINT: no prompt"
a11y_press $PID "push button" Yes || fail "SIGINT: Yes could not be pressed"
a11y_wait $PID alert "$TITLE" || fail "SIGINT: no first page"
kill -INT "$PID"
wait_end $PID "SIGINT on the first page"
[ "$RC" = 0 ] || fail "SIGINT: exit status $RC, expected 0"
check_design "SIGINT on the first page"

finish "session end e2e"
