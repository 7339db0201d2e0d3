#!/usr/bin/env bash
# User text that spells an option of Qt stays user text: each Qt option is
# passed as a caption, a title and a message of `wendrel --quorvel`, and the
# box must still appear on this X server with its own title, answer Enter and
# exit with OK. Had Qt read them, -platform or -display would abort, -platform
# offscreen or -qwindowtitle would hide the window from the search by title,
# and -stylesheet on a pipe would block before any window appears.
# Also: without a display the command says so in one line and exits with 69.
set -u
source "$(dirname "$0")/lib/xserver.sh"
start_xserver

SCRATCH=$(mktemp -d)
trap 'kill "$XPID" 2>/dev/null; wait "$XPID" 2>/dev/null; rm -rf "$SCRATCH"' EXIT
mkfifo "$SCRATCH/fifo"
mkdir "$SCRATCH/plugins"

# Each option with the value that would show Qt taking it.
options=(
    "-platform offscreen" "-platform --no-buttons" "-display :4242" "-stylesheet $SCRATCH/fifo"
    "-style Windows" "-platformpluginpath $SCRATCH/plugins" "-platformtheme none" "-reverse"
    "-session wendrel_1" "-qwindowgeometry 5x5+0+0" "-qwindowtitle Hijacked" "-title Hijacked"
    "-geometry 5x5+0+0" "-name other" "-plugin evdevmouse" "-qwindowicon $SCRATCH/fifo"
    "-qmljsdebugger=port:4242" "-nograb" "-dograb" "-sync" "-widgetcount" "-fn fixed"
)

# try NAME TITLE -- ARGS...: the box titled TITLE appears, Enter ends it with 1.
try() {
    local name=$1 title=$2
    shift 3
    timeout 60 "$BIN" --quorvel "$@" &
    local pid=$! win rc=0
    if ! win=$(wait_window "$title" $pid); then
        fail "$name: no window titled '$title'"
        kill $pid 2>/dev/null
        wait $pid
        return
    fi
    wait_focus "$win" || fail "$name: the box did not take the keyboard"
    xdotool key Return
    wait $pid || rc=$?
    [ "$rc" = 1 ] || fail "$name: exit status $rc, expected 1"
}

for entry in "${options[@]}"; do
    read -r opt value <<<"$entry"
    # The option as a caption (its value then is the message), as a title, and
    # as the message (then followed by an option of ours).
    if [ -n "$value" ]; then
        # A value that is an option of ours (--no-buttons) still needs a message.
        tail=()
        [ "${value#--}" != "$value" ] && tail=("message")
        try "caption $entry" "Qt option" -- --title "Qt option" --ok "$opt" "$value" "${tail[@]}"
        try "title $entry" "$opt" -- --title "$opt" "$value" "${tail[@]}"
        try "message $entry" "Qt option" -- --title "Qt option" -- "$opt"
        [ -z "${tail[*]}" ] &&
            try "message then option $entry" "Qt option" -- "$opt" --title "Qt option" --ok "$value"
    else
        try "caption $entry" "Qt option" -- --title "Qt option" --ok "$opt" "message"
        try "title $entry" "$opt" -- --title "$opt" "message"
        try "message $entry" "Qt option" -- --title "Qt option" "$opt"
    fi
done

# No display: one line, status 69, for a missing and for an unreachable display.
for display in "" ":4242"; do
    err=$(env -u QT_QPA_PLATFORM DISPLAY="$display" "$BIN" --quorvel hello 2>&1 >/dev/null)
    rc=$?
    [ "$rc" = 69 ] || fail "display '$display': status $rc, expected 69"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "display '$display': more than one line: $err"
    printf '%s\n' "$err" | grep -q 'cannot open display' || fail "display '$display': said '$err'"
done

finish "Qt options e2e"
