#!/usr/bin/env bash
# What's New as a user meets it: a first start from an empty program folder
# asks over the main window whether to show what is new (the question read
# over AT-SPI); "Exit" ends the program at once and the settings file keeps
# what it had. Another start, "Yes": the pages of version 3.00 with "Next
# Page" and "Exit New", Next to the end, and the main window comes back with
# the design it had (the same engine source as a start that said "No").
# The developer's version files appear in developer mode only.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import

PROMPT=$'Do you want to display "What\'s New" in Quorvel 3.00?\n\nYes displays What\'s New,\nNo skips it, or Exit quits.'
NO_MORE="Do not show this message again at startup."
TITLE="What's new in Quorvel, Version 3.00, May 1995"

# An empty program folder with the program and the files beside it, in $FOLDER.
new_folder() {
    new_program_folder FOLDER
}

# Waits up to 20 s for PID to end; its exit status goes to $RC.
wait_end() { wait_exit "$1" || fail "$2: the program did not end"; }

start_xserver
start_atspi

# ---- A first start: the prompt, then Exit ----------------------------------
new_folder
A=$FOLDER
"$A/wendrel" &
PID=$!
a11y_wait $PID label "$PROMPT" || fail "first start: the prompt's text is not readable"
for name in Yes No Exit; do
    a11y_wait $PID "push button" "$name" || fail "first start: no push button '$name'"
done
a11y_wait $PID "check box" "$NO_MORE" || fail "first start: no check box named by its label"
a11y_get $PID "push button" Yes states | grep -qx "is default" || fail "first start: Yes is not the default"
a11y_dump $PID "$OUT/whats_new_prompt.txt"
wait_painted
import -window root "$OUT/whats_new_prompt.png"
cp "$A/Wendrel.ini" "$A/before.ini" || fail "first start: no settings file while the prompt shows"
a11y_press $PID "push button" Exit || fail "first start: Exit could not be pressed"
wait_end $PID "Exit"
[ "$RC" = 0 ] || fail "Exit: exit status $RC, expected 0"
cmp -s "$A/before.ini" "$A/Wendrel.ini" || fail "Exit: the settings file changed"

# ---- Another first start: Yes, the pages of 3.00 to the end ------------------
"$A/wendrel" &
PID=$!
a11y_wait $PID label "$PROMPT" || fail "second start: no prompt"
a11y_press $PID "push button" Yes || fail "second start: Yes could not be pressed"
a11y_wait $PID alert "$TITLE" || fail "page 1: no message titled '$TITLE'"
a11y_wait $PID "push button" "Next Page" || fail "page 1: no 'Next Page'"
a11y_wait $PID "push button" "Exit New" || fail "page 1: no 'Exit New'"
"$A11Y_PYTHON" "$A11Y_SCRIPT" --pid $PID --timeout 1 get "push button" "3D MsgBox" name \
    >/dev/null 2>&1 && fail "page 1: the main window is on show under the pages"
wait_painted
import -window root "$OUT/whats_new_page1.png"
a11y_press $PID "push button" "Next Page" || fail "page 1: Next Page could not be pressed"
# The pages share their buttons and most share the title: each is known by its
# page line.
a11y_wait_part $PID label "Page 2 of 4" || fail "page 2: no text reading 'Page 2 of 4'"
a11y_wait $PID "push button" "Next Page" || fail "page 2: no 'Next Page'"
wait_painted
import -window root "$OUT/whats_new_page2.png"
a11y_press $PID "push button" "Next Page" || fail "page 2: Next Page could not be pressed"
a11y_wait_part $PID label "Page 3 of 4" || fail "page 3: no text reading 'Page 3 of 4'"
a11y_wait $PID alert "$TITLE" || fail "page 3: no message titled '$TITLE'"
a11y_press $PID "push button" "Next Page" || fail "page 3: Next Page could not be pressed"
a11y_wait_part $PID label "Page 4 of 4" || fail "page 4: no text reading 'Page 4 of 4'"
a11y_wait $PID alert "$TITLE" || fail "page 4: no message titled '$TITLE'"
a11y_press $PID "push button" "Exit New" || fail "page 4: Exit New could not be pressed"
a11y_wait $PID "push button" "3D MsgBox" || fail "after the pages: the main window did not come back"
a11y_get $PID "radio button" MB_YesNoCancel states | grep -qx checked ||
    fail "after the pages: the design's button set is not checked"
wait_painted
import -window root "$OUT/whats_new_back.png"
focus_window "MsgBox Wizard" $PID && xdotool key Escape
wait_end $PID "Esc after the pages"
[ "$RC" = 0 ] || fail "Esc after the pages: exit status $RC, expected 0"
grep -q "^Display What's New Message=" "$A/Wendrel.ini" &&
    fail "the pages at startup wrote the What's New key"

for f in MsgVer.Txt MsgVerDt.Txt; do
    [ -e "$A/$f" ] && fail "outside developer mode $f was written"
done

# ---- The same design without the pages, for comparison (in developer mode,
# which keeps the version files) -----------------------------------------------
new_folder
B=$FOLDER
AUTHOR=wobblemarsh "$B/wendrel" &
PID=$!
a11y_wait $PID label "$PROMPT" || fail "third start: no prompt"
a11y_press $PID "push button" No || fail "third start: No could not be pressed"
a11y_wait $PID "push button" "3D MsgBox" || fail "third start: no main window after No"
focus_window "MsgBox Wizard" $PID && xdotool key Escape
wait_end $PID "Esc after No"
[ "$RC" = 0 ] || fail "Esc after No: exit status $RC, expected 0"
[ "$(cat "$B/MsgVer.Txt" 2>/dev/null)" = $'3.04\r' ] || fail "developer mode: MsgVer.Txt does not hold 3.04"
[ "$(cat "$B/MsgVerDt.Txt" 2>/dev/null)" = $'June 1995\r' ] ||
    fail "developer mode: MsgVerDt.Txt does not hold June 1995"
"$A/wendrel" --source engine --settings "$A/Wendrel.ini" >"$A/engine.bas" || fail "--source (pages)"
"$B/wendrel" --source engine --settings "$B/Wendrel.ini" >"$B/engine.bas" || fail "--source (no pages)"
cmp -s <(sed 2d "$A/engine.bas") <(sed 2d "$B/engine.bas") ||
    fail "the design saved after the pages differs from the one saved without them"

finish "What's New e2e (trees and screenshots in $OUT)"
