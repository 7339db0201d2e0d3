#!/usr/bin/env bash
# The captions dialog as a user meets it, under Xvfb and AT-SPI: "Captions..."
# in the wizard opens "Change Command Captions and Fonts"; the German set and
# OK give the engine sample "Ja", "Nein" and "Abbrechen", with the captions'
# lines already on the clipboard; a second opening with the French set and
# Cancel changes nothing and shows no sample; its File > Exit ends the wizard,
# which writes the design. Pictures of the dialog at 96 DPI and at a scale
# factor of 2 go to artifacts/e2e/captions_*.png.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip

XSCREEN=2048x1536x24 # room for the dialog at twice its size
start_xserver
start_atspi

DIALOG="Change Command Captions and Fonts"
SAMPLE='"Sample Title"'

# The wizard (lib: start_wizard, DIR its folder) at a scale factor.
start_scaled() {
    start_wizard QT_SCALE_FACTOR="$1"
    a11y_wait $PID "push button" "Captions..." >/dev/null || fail "scale $1: no Captions... button"
}

# Opens the dialog from the main window's button and gives it the keyboard;
# WIN is the dialog's window.
open_dialog() {
    a11y_press $PID "push button" "Captions..." || { fail "Captions... could not be pressed"; return 1; }
    WIN=$(wait_window "$DIALOG" $PID) || { fail "no window titled '$DIALOG'"; return 1; }
    a11y_wait $PID "push button" "Select a Different Caption Font..." >/dev/null ||
        fail "the dialog's font command is not readable"
    wait_focus "$WIN" "$PID" || fail "the dialog did not get the keyboard"
    wait_painted "$WIN"
}

# The states of a 3D toggle panel. It reads as a toggle button where the
# accessibility bridge knows one, otherwise as a push button that offers Toggle.
toggle_states() {
    local role
    for role in "toggle button" "push button"; do
        "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid $PID --timeout 2 get "$role" "$1" states 2>/dev/null &&
            return 0
    done
    fail "no toggle panel '$1'"
    return 1
}

# Waits up to 5 s until the dialog's window is gone.
dialog_closed() { wait_window_gone "$DIALOG"; }

# Ends the wizard with Esc in its main window.
end_wizard() {
    local win
    focus_window "MsgBox Wizard" $PID
    xdotool key Escape
    wait_exit "$PID" 10 || fail "Esc did not end the wizard"
}

# ---- At 96 DPI: German, OK; French, Cancel -------------------------------------
start_scaled 1
if open_dialog; then
    import -window "$WIN" "$OUT/captions_dialog_x1.png"
    for row in OK Cancel Abort Retry Ignore Yes No; do
        a11y_wait $PID text "Replacement for $row" >/dev/null || fail "no caption box 'Replacement for $row'"
    done
    # The wizard starts with plain command buttons: None is pressed.
    toggle_states None | grep -qx pressed || fail "None is not pressed at the wizard's start"
    toggle_states Raised | grep -qx pressed && fail "Raised is pressed at the wizard's start"
    a11y_dump $PID "$OUT/captions_dialog_tree.txt"

    xdotool key ctrl+g
    # The preview buttons read as the captions they show.
    a11y_wait $PID label "Wiederholen" >/dev/null || fail "German: no preview 'Wiederholen'"
    wait_painted "$WIN"
    import -window "$WIN" "$OUT/captions_dialog_german_x1.png"
    xdotool key ctrl+o

    a11y_wait $PID alert "$SAMPLE" >/dev/null || fail "German: no engine sample after OK"
    for caption in Ja Nein Abbrechen; do
        a11y_wait $PID "push button" "$caption" >/dev/null || fail "German sample: no button '$caption'"
    done
    xclip -selection clipboard -o >"$OUT/captions_german.bas" 2>/dev/null
    for line in 'QRV_UD_Cancel = "&Abbrechen"' 'QRV_UD_Yes = "&Ja"' 'QRV_UD_No = "&Nein"'; do
        grep -qF "$line" "$OUT/captions_german.bas" || fail "German: the clipboard has no line $line"
    done
    import -window root "$OUT/captions_german_sample.png"
    a11y_press $PID "push button" Nein || fail "German sample: Nein could not be pressed"
fi

if open_dialog; then
    xdotool key ctrl+f
    a11y_wait $PID label "Annuler" >/dev/null || fail "French: no preview 'Annuler'"
    # The focus is on OK, outside the caption boxes: Ctrl+C is Cancel.
    xdotool key ctrl+c
    dialog_closed || fail "Ctrl+C did not close the dialog"
    a11y_wait $PID "push button" "3D MsgBox" >/dev/null || fail "Cancel: the main window did not come back"
    if "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid $PID --timeout 1.5 wait alert "$SAMPLE" >/dev/null 2>&1; then
        fail "Cancel: a sample was shown"
    fi
    # The German captions are still the design's.
    a11y_press $PID "push button" "3D MsgBox" || fail "3D MsgBox could not be pressed"
    a11y_wait $PID alert "$SAMPLE" >/dev/null || fail "after Cancel: no engine sample"
    a11y_wait $PID "push button" "Ja" >/dev/null || fail "after Cancel: the sample lost 'Ja'"
    a11y_press $PID "push button" Nein || fail "after Cancel: Nein could not be pressed"
fi

# File > Exit (Ctrl+X outside a caption box) ends the whole program as the
# main window's Exit does: the design, German captions and all, is written.
if open_dialog; then
    xdotool key ctrl+x
    wait_exit "$PID" 10 || fail "the dialog's Exit did not end the wizard"
    grep -qF "&Abbrechen" "$DIR/Wendrel.ini" || fail "Exit: the design was not written ($(cat "$DIR/Wendrel.ini"))"
fi

# ---- At twice the scale: only the picture --------------------------------------
start_scaled 2
if open_dialog; then
    import -window "$WIN" "$OUT/captions_dialog_x2.png"
    xdotool key Escape
    dialog_closed || fail "scale 2: Esc did not close the dialog"
fi
end_wizard

finish "captions dialog (pictures in $OUT)"
