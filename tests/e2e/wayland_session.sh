#!/usr/bin/env bash
# In a Wayland session that offers XWayland the program runs as an X client:
# the message box opens on the X server (here Xvfb standing in for XWayland)
# without Qt trying its Wayland plugin first, whose failure it would report.
# A QT_QPA_PLATFORM that the user sets is taken as it stands: "wayland" with no
# compositor to reach cannot open a display (status 69), "xcb" opens the box.
set -u
source "$(dirname "$0")/lib/xserver.sh"
start_xserver

# Nothing listens on this socket: a Wayland client would fail to connect.
WAYLAND_SESSION=(WAYLAND_DISPLAY=wendrel-test-none XDG_SESSION_TYPE=wayland)

# try NAME EXPECTED QT_QPA_PLATFORM: a box titled NAME; EXPECTED is "window" or
# an exit status without a window.
try() {
    local name=$1 expected=$2 platform=$3 pid win rc=0
    local err="$OUT/wayland_$name.err"
    if [ -n "$platform" ]; then
        env "${WAYLAND_SESSION[@]}" QT_QPA_PLATFORM="$platform" \
            timeout 60 "$BIN" --quorvel --title "$name" "A message in a Wayland session." 2>"$err" &
    else
        env -u QT_QPA_PLATFORM "${WAYLAND_SESSION[@]}" \
            timeout 60 "$BIN" --quorvel --title "$name" "A message in a Wayland session." 2>"$err" &
    fi
    pid=$!
    if [ "$expected" = window ]; then
        if win=$(wait_window "$name" $pid); then
            wait_focus "$win" || fail "$name: the box did not take the keyboard"
            xdotool key Return
        else
            fail "$name: no window on the X server: $(head -3 "$err")"
            kill $pid 2>/dev/null
        fi
        wait $pid || rc=$?
        [ "$rc" = 1 ] || fail "$name: exit status $rc, expected 1"
        grep -qi wayland "$err" && fail "$name: the Wayland plugin was tried: $(grep -i wayland "$err" | head -2)"
    else
        wait $pid || rc=$?
        [ "$rc" = "$expected" ] || fail "$name: exit status $rc, expected $expected: $(head -3 "$err")"
        grep -q "cannot open display" "$err" || fail "$name: no 'cannot open display' line: $(head -3 "$err")"
    fi
}

try "Wayland session" window ""
try "User asks for xcb" window xcb
try "User asks for wayland" 69 wayland

finish "Wayland session e2e"
