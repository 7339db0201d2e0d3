#!/usr/bin/env bash
# The wizard's windows as a screen reader meets them, over AT-SPI under a
# private Xvfb: the option groups named by their headings, the text boxes
# labelled by their labels, the message box's keys (copy copies, paste opens
# the editor), the captions dialog's preview buttons read once as captions
# and never focused, the icon chooser's icons read once and Return as OK, the
# help window as a frame with the topic's title and links that can be
# followed, the source preview without unknown or unnamed focus stops, and
# the standard box's Tab cycle over its buttons only. The trees seen are
# written to $WENDREL_ARTIFACTS/e2e/accessibility_windows_*.txt.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip

new_program_folder HOME_DIR
WIZARD="$HOME_DIR/wendrel"
no_whats_new_prompt "$HOME_DIR/Wendrel.ini"
start_xserver
start_atspi

"$WIZARD" &
PID=$!
on_exit 'kill "$PID" 2>/dev/null'
wait_window "MsgBox Wizard" $PID >/dev/null || { fail "no window titled 'MsgBox Wizard'"; finish accessibility_windows; }
a11y_wait $PID "push button" "3D MsgBox" >/dev/null || fail "the wizard is not readable"

# Keys go to the wizard's window (there is no window manager to give it the focus).
focus_wizard() { focus_window "MsgBox Wizard" $PID; }

# Whether the X clipboard holds TEXT (line ends aside).
clipboard_is() {
    [ "$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r')" = "$(printf '%s' "$1" | tr -d '\r')" ]
}

# ---- Main window ---------------------------------------------------------------
for group in Buttons "Default Button" Icons "Modal Type" "MsgBox or x=MsgBox()"; do
    a11y_wait $PID panel "$group" >/dev/null || fail "main window: no group named '$group'"
done
[ "$(a11y_get $PID text Message labelled-by)" = "Message:" ] ||
    fail "main window: the message box is not labelled by 'Message:'"
[ "$(a11y_get $PID text Title labelled-by)" = "Title:" ] ||
    fail "main window: the title box is not labelled by 'Title:'"
a11y_dump $PID "$OUT/accessibility_windows_main.txt"

# The copy keys copy the message box's selection and leave the editor closed;
# Shift+Insert would paste and opens the editor instead, the box unchanged.
message=$(a11y_get $PID text Message text)
focus_wizard
a11y_press $PID text Message SetFocus || fail "message box: it could not be focused"
a11y_wait_focus $PID text Message || fail "message box: SetFocus did not give it the focus"
xdotool key ctrl+a ctrl+c
wait_until clipboard_is "$message" || fail "message box: Ctrl+C did not copy the selection"
[ "$(a11y_count $PID dialog "Message Editor")" = 0 ] || fail "message box: Ctrl+C opened the editor"
printf 'pasted' | xclip -selection clipboard -i
xdotool key shift+Insert
a11y_wait $PID dialog "Message Editor" >/dev/null || fail "message box: Shift+Insert did not open the editor"
a11y_press $PID "push button" Cancel || fail "message editor: Cancel could not be pressed"
a11y_wait $PID "push button" "3D MsgBox" >/dev/null || fail "message editor: the wizard did not come back"
[ "$(a11y_get $PID text Message text)" = "$message" ] || fail "message box: Shift+Insert changed the text"

# ---- Captions dialog -------------------------------------------------------------
a11y_press $PID "push button" "Captions..." || fail "Captions... could not be pressed"
if a11y_wait $PID dialog "Change Command Captions and Fonts" >/dev/null; then
    [ "$(a11y_get $PID label OK description)" = "Preview of the OK caption" ] ||
        fail "captions: the OK preview is not described as a preview"
    [ "$(a11y_count $PID "push button" OK)" = 1 ] ||
        fail "captions: 'OK push button' is met more than once"
    a11y_dump $PID "$OUT/accessibility_windows_captions.txt"
    # From Help, Tab goes to the first caption box, past the row's previews.
    a11y_press $PID "push button" Help SetFocus || fail "captions: Help could not be focused"
    a11y_wait_focus $PID "push button" Help || fail "captions: SetFocus did not give Help the focus"
    xdotool key Tab
    a11y_wait_focus $PID text "Replacement for OK" ||
        fail "captions: Tab from Help did not go to the box 'Replacement for OK'"
    xdotool key Escape
    a11y_wait $PID "push button" "3D MsgBox" >/dev/null || fail "captions: Esc did not close it"
else
    fail "captions: the dialog did not open"
fi

# ---- Icon chooser ------------------------------------------------------------------
focus_wizard
xdotool key ctrl+s
if a11y_wait $PID dialog "Quorvel Alternate Icons" >/dev/null; then
    a11y_wait $PID "radio button" QRV_Icon_Bulb >/dev/null || fail "icons: no option QRV_Icon_Bulb"
    [ "$(a11y_count $PID image QRV_Icon_Bulb)" = 0 ] || fail "icons: QRV_Icon_Bulb is read twice"
    a11y_dump $PID "$OUT/accessibility_windows_icons.txt"
    a11y_press $PID "radio button" QRV_Icon_Bulb || fail "icons: QRV_Icon_Bulb could not be chosen"
    a11y_press $PID "radio button" QRV_Icon_Bulb SetFocus
    a11y_wait_focus $PID "radio button" QRV_Icon_Bulb || fail "icons: SetFocus did not give QRV_Icon_Bulb the focus"
    xdotool key Return
    # OK with a new icon shows the engine sample with it, as the wizard does.
    a11y_wait $PID image Bulb >/dev/null || fail "icons: Return did not take the icon as OK does"
    a11y_press $PID "push button" Cancel || fail "icons: the sample could not be closed"
    a11y_wait $PID "push button" "3D MsgBox" >/dev/null || fail "icons: Return did not close the chooser"
    a11y_get $PID "check box" "Use an Alternate Icon" states | grep -qx checked ||
        fail "icons: Return did not take the chosen icon as OK does"
else
    fail "icons: the chooser did not open"
fi

# ---- Help window -------------------------------------------------------------------
focus_wizard
xdotool key F1
if a11y_wait $PID frame "The MsgBox Wizard Window" >/dev/null; then
    for name in "Previous topic" "Next topic"; do
        a11y_wait $PID "push button" "$name" >/dev/null || fail "help: no push button '$name'"
    done
    a11y_get $PID text "The MsgBox Wizard Window" children | grep -qxF "link 'Help Buttons'" ||
        fail "help: the topic's links are not listed"
    a11y_dump $PID "$OUT/accessibility_windows_help.txt"
    help_win=$(xdotool getwindowfocus 2>/dev/null)
    import -window root "$OUT/accessibility_windows_help.png"
    a11y_press $PID link "Help Buttons" || fail "help: the link could not be followed"
    a11y_wait $PID frame "Help Buttons" >/dev/null || fail "help: the followed link's topic is not the frame's name"
    wait_focus "$help_win" $PID "Help Buttons" || fail "help: the help window did not take the keyboard"
    xdotool key Escape
    a11y_wait_gone $PID frame "Help Buttons" || fail "help: Esc did not close the window"
else
    fail "help: F1 did not open the main window's topic"
fi

# ---- Source preview ----------------------------------------------------------------
focus_wizard
xdotool key F5
if a11y_wait $PID "page tab list" "Source form" >/dev/null; then
    a11y_dump $PID "$OUT/accessibility_windows_preview.txt"
    grep -q "^ *unknown " "$OUT/accessibility_windows_preview.txt" && fail "preview: an object of role unknown"
    grep -E "^ *filler '' \[.*focusable" "$OUT/accessibility_windows_preview.txt" &&
        fail "preview: a focusable unnamed filler"
    import -window root "$OUT/accessibility_windows_preview.png"
    xdotool key Escape
else
    fail "preview: no tab list named 'Source form'"
fi

# ---- The standard box ------------------------------------------------------------------
a11y_press $PID "push button" "VB MsgBox" || fail "VB MsgBox could not be pressed"
if a11y_wait $PID alert '"Sample Title"' >/dev/null; then
    focus_window '"Sample Title"' $PID
    # Yes No Cancel: Tab goes round the three buttons and stops nowhere else.
    a11y_wait_focus $PID "push button" Cancel || fail "standard box: it does not open on Cancel"
    for button in Yes No Cancel; do
        xdotool key Tab
        a11y_wait_focus $PID "push button" $button || fail "standard box: Tab did not go on to $button"
    done
    a11y_press $PID "push button" Cancel || fail "standard box: Cancel could not be pressed"
else
    fail "standard box: it did not open"
fi

finish "accessibility of the windows e2e (trees in $OUT)"
