#!/usr/bin/env bash
# The --quorvel options a shell script leans on, run as a script runs them
# under a real X server: a timeout's status, the message from a pipe (read back
# over AT-SPI), the width in characters, a position, the mouse, Ctrl+C
# copying the box's text to the X clipboard while the box stays open, and a
# chosen screen of two monitors.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools import xclip
start_xserver
start_atspi


# Prints the geometry of the window as "X Y WIDTH HEIGHT".
geometry() {
    xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/WIDTH/{w=$2}/HEIGHT/{h=$2}END{print x, y, w, h}'
}

# Sends keys to the window as a user types them (the box has the focus).
press() {
    local win=$1
    shift
    xdotool windowfocus "$win" 2>/dev/null
    xdotool key --delay 50 "$@"
}

clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

shot() {
    import -window root -crop "$(geometry "$2" | awk '{printf "%dx%d+%d+%d", $3, $4, $1, $2}')" \
        "$OUT/quorvel_script_$1.png"
}

# ---- A timeout closes a box with buttons, with its own status or the default's.
"$BIN" --quorvel --title "Timeout" --type 35 --timeout 0.5 "Nobody answers this." &
wait_exit $!
rc=$RC
[ "$rc" = 124 ] || fail "timeout: status $rc, expected 124"
# YesNoCancel with the second button the default: No's 7.
"$BIN" --quorvel --title "Timeout default" --type 291 --timeout 0.5 --timeout-default \
    --print "Nobody answers this either." >"$OUT/quorvel_script_print.txt" &
wait_exit $!
rc=$RC
[ "$rc" = 7 ] || fail "timeout with default: status $rc, expected 7"
grep -qx '7 IDNo' "$OUT/quorvel_script_print.txt" ||
    fail "timeout with default printed '$(cat "$OUT/quorvel_script_print.txt")'"

# ---- The message from a pipe, read as a screen reader reads it.
printf 'A message from a pipe.\n' | "$BIN" --quorvel --title "Piped" --type 64 - &
pid=$!
a11y_wait $pid label "A message from a pipe." || fail "stdin: the piped message is not shown"
a11y_press $pid "push button" OK || fail "stdin: OK could not be pressed"
wait_exit $pid
rc=$RC
[ "$rc" = 1 ] || fail "stdin: status $rc, expected 1"
# An oversized message is refused before any window, in one line.
err=$(head -c 1048577 /dev/zero | tr '\0' x | "$BIN" --quorvel - 2>&1)
rc=$?
[ "$rc" = 66 ] || fail "oversized stdin: status $rc, expected 66"
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "oversized stdin: '$err'"

# ---- --width 20 gives a narrower box than the default for one long line.
long="This single line of text is much too long for a box that is only twenty characters wide, so it wraps."
width_of() {
    "$BIN" --quorvel --title "$1" "${@:2}" "$long" &
    local pid=$! win
    win=$(wait_window "$1" $pid) || { echo 0; kill $pid; wait $pid; return; }
    wait_painted "$win"
    shot "$1" "$win"
    geometry "$win" | awk '{print $3}'
    press "$win" Return
    wait_exit $pid
}
wide=$(width_of default_width)
narrow=$(width_of width_20 --width 20)
[ "$narrow" -gt 0 ] && [ "$narrow" -lt "$wide" ] ||
    fail "--width 20: box $narrow pixels wide, the default $wide"

# ---- --position 100,50 puts the box's top left there.
"$BIN" --quorvel --title "Placed" --position 100,50 "Top left at 100, 50." &
pid=$!
if win=$(wait_window Placed $pid); then
    read -r x y _ <<<"$(geometry "$win")"
    [ "$x,$y" = "100,50" ] || fail "--position 100,50: the box is at $x,$y"
    press "$win" Return
fi
wait_exit $pid
rc=$RC
[ "$rc" = 1 ] || fail "--position: status $rc"

# ---- --at-mouse centres the box on the pointer.
xdotool mousemove 700 500
"$BIN" --quorvel --title "At mouse" --at-mouse "Centred on the pointer." &
pid=$!
if win=$(wait_window "At mouse" $pid); then
    read -r x y w h <<<"$(geometry "$win")"
    cx=$((x + w / 2)) cy=$((y + h / 2))
    [ $((cx - 700)) -le 1 ] && [ $((700 - cx)) -le 1 ] && [ $((cy - 500)) -le 1 ] &&
        [ $((500 - cy)) -le 1 ] || fail "--at-mouse: centre $cx,$cy, the pointer at 700,500"
    press "$win" Return
fi
wait_exit $pid

# ---- A screen the display does not have: 64 and one line.
err=$("$BIN" --quorvel --screen 3 "x" 2>&1)
rc=$?
[ "$rc" = 64 ] || fail "--screen 3: status $rc, expected 64"
[ "$err" = "wendrel --quorvel: no screen 3: this display has 1 (0 to 0)" ] ||
    fail "--screen 3: '$err'"

# ---- Ctrl+C copies the box's content and leaves it open.
"$BIN" --quorvel --title "Copy me" --type 35 --yes "&Save" $'First line\nSecond line' &
pid=$!
if win=$(wait_window "Copy me" $pid); then
    wait_focus "$win" $pid || fail "Ctrl+C: the box did not take the keyboard"
    printf 'before' | xclip -selection clipboard
    press "$win" ctrl+c
    expected="---------------------------
Copy me
---------------------------
First line
Second line
---------------------------
Save   No   Cancel
---------------------------"
    wait_until clipboard_holds "$expected" ||
        fail "Ctrl+C: the clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)'"
    running $pid || fail "Ctrl+C: the box closed"
    xdotool search --onlyvisible --name '^Copy me$' >/dev/null || fail "Ctrl+C: the box is gone"
    shot copy "$win"
    press "$win" n
fi
wait_exit $pid
rc=$RC
[ "$rc" = 7 ] || fail "Ctrl+C: No answered $rc, expected 7"

# ---- Two monitors side by side (RandR monitors on the one screen, as a
# desktop with two displays has them): --screen 1 centres the box on the right
# one, and a position counts from its top left corner.
/usr/bin/python3 - 512x768+0+0 512x768+512+0 <<'PY' || fail "two monitors: could not be set up"
import ctypes, sys
x, r = ctypes.cdll.LoadLibrary("libX11.so.6"), ctypes.cdll.LoadLibrary("libXrandr.so.2")
class Monitor(ctypes.Structure):
    _fields_ = [(n, t) for n, t in [("name", ctypes.c_ulong)] + [(f, ctypes.c_int) for f in (
        "primary", "automatic", "noutput", "x", "y", "width", "height", "mwidth", "mheight")]
        + [("outputs", ctypes.c_void_p)]]
x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = ctypes.c_void_p, [ctypes.c_char_p]
x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ctypes.c_ulong, [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
r.XRRSetMonitor.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Monitor)]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
for i, spec in enumerate(sys.argv[1:]):
    w, h, left, top = map(int, spec.replace("x", "+").split("+"))
    m = Monitor(x.XInternAtom(display, b"TEST%d" % i, 0), int(i == 0), 0, 0, left, top, w, h,
                w * 254 // 960, h * 254 // 960, None)
    r.XRRSetMonitor(display, x.XDefaultRootWindow(display), ctypes.byref(m))
x.XSync(display, 0)
PY
on_screen_one() {
    local title=$1
    shift
    "$BIN" --quorvel --title "$title" --screen 1 "$@" "On the right monitor." &
    local pid=$! win
    if win=$(wait_window "$title" $pid); then
        geometry "$win"
        press "$win" Return
    fi
    wait_exit $pid
}
read -r x y w h <<<"$(on_screen_one "Screen one")"
# Centred as on a screen of its own: a little above the middle.
want_x=$((512 + (512 - w) / 2)) want_y=$(((768 - h) * 9 / 20))
[ $((x - want_x)) -le 1 ] && [ $((want_x - x)) -le 1 ] && [ $((y - want_y)) -le 1 ] &&
    [ $((want_y - y)) -le 1 ] || fail "--screen 1: the box at $x,$y, expected about $want_x,$want_y"
read -r x y _ <<<"$(on_screen_one "Screen one placed" --position 10,20)"
[ "$x,$y" = "522,20" ] || fail "--screen 1 --position 10,20: the box at $x,$y, expected 522,20"

finish "quorvel script e2e (screenshots in $OUT)"
