#!/usr/bin/env bash
# The alternate icon chooser as a user meets it, read and operated over AT-SPI:
# ticking "Use an Alternate Icon" opens it, "QRV_Icon_Bulb" chosen and OK
# shows the engine sample with the bulb, and the clipboard holds the icon's
# setting line with its comment. An own picture file, typed into the file box,
# comes back in the source exactly as typed. Pictures of the chooser at 96 DPI
# and at a scale factor of 2 go to artifacts/e2e/icon_chooser_*.png.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip convert

XSCREEN=2048x1536x24 # room for the chooser at twice its size
start_xserver
start_atspi

new_program_folder HOME_DIR
mkdir -p "$HOME_DIR/MyIcons"
OWN_ICON="$HOME_DIR/MyIcons/RedBulb.png"
convert -size 32x32 xc:none -fill red -draw "circle 16,16 16,2" "$OWN_ICON"

CHOOSER="Quorvel Alternate Icons"
SAMPLE='"Sample Title"'

# Whether the object's states include STATE (grep reads them all: the reader
# must not find its pipe closed).
has_state() { # PID ROLE NAME STATE
    a11y_get "$1" "$2" "$3" states | grep -x "$4" >/dev/null
}

# Nothing changed, so no engine sample may come up.
no_sample() { # PID WHAT
    "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" --timeout 1.5 wait alert "$SAMPLE" >/dev/null 2>&1 &&
        fail "$2: an engine sample came up though nothing changed"
}

# The engine sample is up: answer it with No and wait for the main window.
close_sample() { # PID WHAT
    a11y_press "$1" "push button" No || fail "$2: the sample's No could not be pressed"
    a11y_wait "$1" "check box" "Use an Alternate Icon" || fail "$2: the main window did not come back"
}

no_whats_new_prompt "$HOME_DIR/Wendrel.ini" # no What's New prompt
"$HOME_DIR/wendrel" &
PID=$!
wait_window "MsgBox Wizard" $PID >/dev/null || fail "no window titled 'MsgBox Wizard'"

# Ticked, and closed with nothing chosen: the box is unticked again.
a11y_press $PID "check box" "Use an Alternate Icon" || fail "the check box could not be ticked"
if a11y_wait $PID "radio button" "Don't Use an Alternate Icon" >/dev/null; then
    a11y_press $PID "push button" Cancel || fail "the chooser's Cancel could not be pressed"
    a11y_wait $PID "check box" "Use an Alternate Icon" >/dev/null || fail "no main window after Cancel"
    no_sample $PID "Cancel"
    has_state $PID "check box" "Use an Alternate Icon" checked &&
        fail "'Use an Alternate Icon' stays checked with no icon chosen"
else
    fail "the check box did not open the icon chooser"
fi

# Ticked again: the chooser opens, the main window hidden meanwhile.
a11y_press $PID "check box" "Use an Alternate Icon" || fail "the check box could not be ticked"
if a11y_wait $PID "radio button" QRV_Icon_Bulb; then
    for name in QRV_Icon_Clip QRV_Icon_Balloon "Don't Use an Alternate Icon" "Select Your Own Icon"; do
        a11y_wait $PID "radio button" "$name" >/dev/null || fail "chooser: no radio button '$name'"
    done
    # The picture is part of its option: the icon is read once.
    [ "$(a11y_count $PID image QRV_Icon_Bulb)" = 0 ] || fail "chooser: QRV_Icon_Bulb is read twice"
    for name in OK Cancel Help Browse...; do
        a11y_wait $PID "push button" "$name" >/dev/null || fail "chooser: no push button '$name'"
    done
    has_state $PID "radio button" "Don't Use an Alternate Icon" checked ||
        fail "chooser: nothing chosen is not shown as 'Don't Use'"
    a11y_dump $PID "$OUT/icon_chooser_tree.txt"
    wait_painted
    import -window root "$OUT/icon_chooser_x1.png"

    a11y_press $PID "radio button" QRV_Icon_Bulb || fail "QRV_Icon_Bulb could not be chosen"
    has_state $PID "radio button" QRV_Icon_Bulb checked ||
        fail "QRV_Icon_Bulb is not checked after the click"
    a11y_press $PID "push button" OK || fail "the chooser's OK could not be pressed"
    # Something changed: the engine sample shows at once, with the bulb.
    if a11y_wait $PID alert "$SAMPLE"; then
        a11y_wait $PID image Bulb >/dev/null || fail "the engine sample does not show the bulb"
        xclip -selection clipboard -o >"$HOME_DIR/bulb.bas" 2>/dev/null
        grep -qP "^\tQRV_Icon_Which = 5\t+'QRV_Icon_Bulb\r$" "$HOME_DIR/bulb.bas" ||
            fail "the clipboard has no 'QRV_Icon_Which = 5' line with its comment"
        import -window root "$OUT/icon_chooser_sample.png"
        close_sample $PID "bulb"
    else
        fail "no engine sample after OK"
    fi
    has_state $PID "check box" "Use an Alternate Icon" checked ||
        fail "'Use an Alternate Icon' is not checked after OK"
else
    fail "the check box did not open the icon chooser"
fi

# Ctrl+S opens it again; an own picture typed into the file box, Enter loads it.
focus_window "MsgBox Wizard" $PID
xdotool key ctrl+s
if a11y_wait $PID "radio button" QRV_Icon_Bulb >/dev/null; then
    has_state $PID "radio button" QRV_Icon_Bulb checked ||
        fail "the chooser does not open on the chosen icon"
    focus_window "$CHOOSER" $PID
    xdotool key alt+s Tab
    a11y_wait_focus $PID text "Your own icon file" || fail "Tab from 'Select Your Own Icon' did not go to the file box"
    xdotool type --delay 5 "$OWN_ICON"
    xdotool key Return
    a11y_wait $PID image "Your own icon" >/dev/null || fail "the own picture is not shown"
    a11y_press $PID "push button" OK || fail "the chooser's OK could not be pressed"
    if a11y_wait $PID alert "$SAMPLE"; then
        xclip -selection clipboard -o >"$HOME_DIR/own.bas" 2>/dev/null
        grep -qF "QRV_Icon_FileName = \"$OWN_ICON\"" "$HOME_DIR/own.bas" ||
            fail "the clipboard does not hold the own file as typed"
        close_sample $PID "own file"
    else
        fail "no engine sample after the own file"
    fi
else
    fail "Ctrl+S did not open the icon chooser"
fi

focus_window "MsgBox Wizard" $PID
xdotool key Escape
wait_exit "$PID" 10 || fail "Esc did not end the wizard"

# At twice the scale: the pictures drawn for the screen's pixels; File > Exit.
QT_SCALE_FACTOR=2 "$HOME_DIR/wendrel" &
PID=$!
if wait_window "MsgBox Wizard" $PID >/dev/null; then
    focus_window "MsgBox Wizard" $PID
    xdotool key ctrl+s
    if a11y_wait $PID "radio button" QRV_Icon_Clip >/dev/null; then
        wait_painted
        import -window root "$OUT/icon_chooser_x2.png"
        a11y_press $PID "push button" Cancel || fail "scale 2: Cancel could not be pressed"
        # Cancel changes nothing, so no sample: the main window comes straight back.
        a11y_wait $PID "check box" "Use an Alternate Icon" >/dev/null ||
            fail "scale 2: the main window did not come back"
        no_sample $PID "scale 2: Cancel"
        # Nor does OK without a change.
        focus_window "MsgBox Wizard" $PID
        xdotool key ctrl+s
        a11y_press $PID "push button" OK || fail "scale 2: the chooser's OK could not be pressed"
        a11y_wait $PID "check box" "Use an Alternate Icon" >/dev/null ||
            fail "scale 2: the main window did not come back after OK"
        no_sample $PID "scale 2: OK without a change"
        has_state $PID "check box" "Use an Alternate Icon" checked ||
            fail "scale 2: the saved own icon left 'Use an Alternate Icon' unchecked"
        # File > Exit in the chooser ends the program the orderly way.
        focus_window "MsgBox Wizard" $PID
        xdotool key ctrl+s
        a11y_wait $PID "radio button" QRV_Icon_Clip >/dev/null || fail "scale 2: no chooser for Exit"
        focus_window "$CHOOSER" $PID
        rm -f "$HOME_DIR/Wendrel.ini"
        xdotool key ctrl+x
        if ! wait_exit "$PID" 10; then
            fail "File > Exit in the chooser did not end the wizard"
        else
            [ "$RC" = 0 ] || fail "File > Exit: exit status $RC, expected 0"
            grep -q "^Screen Width=" "$HOME_DIR/Wendrel.ini" 2>/dev/null ||
                fail "File > Exit: the settings file was not written"
        fi
    else
        fail "scale 2: Ctrl+S did not open the icon chooser"
    fi
else
    fail "scale 2: no window titled 'MsgBox Wizard'"
fi
end_processes "$PID"
wait "$PID" 2>/dev/null

finish "icon chooser e2e (pictures and tree in $OUT)"
