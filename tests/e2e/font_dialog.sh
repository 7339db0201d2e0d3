#!/usr/bin/env bash
# The message font dialog as a user meets it, over AT-SPI: "Fonts..." opens
# it over the hidden main window; its toggles are buttons whose action is
# Toggle and which say whether they are pressed (Qt's bridge has no role of
# its own for a toggle button: it serves Qt's own the same way); "Raised" then "Heavy" and OK show the engine
# sample, after which the clipboard holds the new setting line; Cancel shows
# nothing and leaves the clipboard alone. Pictures of the dialog at 96 DPI
# and at a scale factor of 2 (artifacts/e2e/font_dialog_x*.png).
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip

XSCREEN=2048x1536x24 # room for the dialog at twice its size
start_xserver
start_atspi

TITLE="Select a Message Font and Alignment"

# The wizard (lib: start_wizard, DIR its folder) with its Fonts... button.
start_fonts_wizard() {
    start_wizard
    a11y_wait $PID "push button" "Fonts..." || fail "no push button 'Fonts...'"
}

open_fonts() {
    a11y_press $PID "push button" "Fonts..." || { fail "Fonts... could not be pressed"; return 1; }
    wait_window "$TITLE" $PID >/dev/null || { fail "no window titled '$TITLE'"; return 1; }
    a11y_wait $PID "push button" Raised || { fail "no toggle button 'Raised'"; return 1; }
    wait_painted # the one-shot resize after 100 ms, and the paint
}

# Whether the toggle button NAME is pressed.
pressed() { a11y_get $PID "push button" "$1" states | grep -x pressed >/dev/null; }

end_wizard() {
    end_processes "$PID"
    wait "$PID" 2>/dev/null
}

start_fonts_wizard
open_fonts
a11y_dump $PID "$OUT/font_dialog.txt"
xdotool search --onlyvisible --name '^MsgBox Wizard$' >/dev/null 2>&1 &&
    fail "the main window shows while the dialog is open"
for name in None Raised Inset Light Heavy; do
    a11y_wait $PID "push button" "$name" || fail "no toggle button '$name'"
done
for name in Left Center Right; do
    a11y_wait $PID "radio button" "$name" || fail "no radio button '$name'"
done
for name in "Select a Different Message Font..." Default OK Cancel Help; do
    a11y_wait $PID "push button" "$name" || fail "no push button '$name'"
done
pressed None || fail "None is not pressed at the start"
import -window root "$OUT/font_dialog_x1.png"

a11y_press $PID "push button" Raised || fail "Raised could not be pressed"
wait_until pressed Raised
a11y_press $PID "push button" Heavy || fail "Heavy could not be pressed"
wait_until pressed Heavy
pressed Raised || fail "Raised is not pressed"
pressed Heavy || fail "Heavy is not pressed"
pressed None && fail "None is still pressed"
pressed Light && fail "Light is pressed beside Heavy"
a11y_press $PID "push button" OK || fail "OK could not be pressed"
if a11y_wait $PID alert '"Sample Title"'; then
    import -window root "$OUT/font_dialog_sample.png"
    a11y_press $PID "push button" No || fail "the sample's No could not be pressed"
else
    fail "no engine sample after OK"
fi
a11y_wait $PID "push button" "3D MsgBox" || fail "the main window did not come back"
xclip -selection clipboard -o >"$DIR/fonts.bas" 2>/dev/null
grep -qP "^\tQRV_Font3D = 2\t+'SS_Font3D_Raised_Heavy\r?$" "$DIR/fonts.bas" ||
    fail "the clipboard has no line 'QRV_Font3D = 2' with its comment: $(grep Font3D "$DIR/fonts.bas")"

# Cancel: no sample, the clipboard keeps what it had.
printf 'kept by the user' | xclip -selection clipboard -i
if open_fonts; then
    a11y_press $PID "push button" Inset || fail "Inset could not be pressed"
    wait_until pressed Inset || fail "Inset is not pressed"
    a11y_press $PID "push button" Cancel || fail "Cancel could not be pressed"
    a11y_wait $PID "push button" "3D MsgBox" || fail "the main window did not come back after Cancel"
    # No sample may come in this time.
    "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid $PID --timeout 1.5 wait alert '"Sample Title"' 2>/dev/null &&
        fail "a sample was shown after Cancel"
    [ "$(xclip -selection clipboard -o 2>/dev/null)" = "kept by the user" ] ||
        fail "Cancel: the clipboard was written"
fi
# The next opening shows what OK stored.
if open_fonts; then
    pressed Raised && pressed Heavy || fail "the stored Raised Heavy is not shown again"
    a11y_press $PID "push button" Cancel || fail "Cancel could not be pressed"
fi
end_wizard

# The dialog at twice the scale.
export QT_SCALE_FACTOR=2
start_fonts_wizard
if open_fonts; then
    import -window root "$OUT/font_dialog_x2.png"
    a11y_press $PID "push button" Cancel || fail "scale 2: Cancel could not be pressed"
fi
end_wizard
unset QT_SCALE_FACTOR

finish font_dialog
