# Shared by the end-to-end scripts (sourced): a private Xvfb on a free display,
# a failure counter, cleanups at exit (on_exit), and waiting for a window by
# its exact title.
#   source "$(dirname "$0")/lib/xserver.sh"; start_xserver; ...; finish "name"
BIN="${WENDREL_BIN_DIR:?}/wendrel"
OUT="${WENDREL_ARTIFACTS:-/tmp/wendrel-artifacts}/e2e"
mkdir -p "$OUT"
FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }

# Commands run when the script exits, the last registered first (a script that
# sets its own EXIT trap replaces them all).
EXIT_CLEANUPS=()
on_exit() {
    EXIT_CLEANUPS=("$1" "${EXIT_CLEANUPS[@]}")
    trap run_exit_cleanups EXIT
}
run_exit_cleanups() {
    local cleanup
    for cleanup in "${EXIT_CLEANUPS[@]}"; do eval "$cleanup"; done
}

# new_program_folder VAR: a program folder of its own (where the wizard keeps
# Wendrel.ini) holding the program and the files it opens beside itself,
# removed at exit; its path goes into VAR.
new_program_folder() {
    local dir
    dir=$(mktemp -d)
    on_exit "rm -rf '$dir'"
    cp "$BIN" "$dir/wendrel"
    cp "$(dirname "$BIN")/Quorvel.hlp" "$(dirname "$BIN")/Quorvel.ico" "$dir/" 2>/dev/null
    printf -v "$1" '%s' "$dir"
}

# no_whats_new_prompt FILE: a settings file that has seen this version's
# What's New prompt, so that a first start goes straight to the main window.
no_whats_new_prompt() {
    printf "[Preferences]\r\nDisplay What's New Message=3.04 False\r\n" >"$1"
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
    done
}

# Xvfb picks a free display itself and writes its number to the file.
# -noreset: without it the server resets whenever its last client leaves, and a
# program started at that moment finds no display.
start_xserver() {
    require_tools Xvfb xdotool
    XDFILE=$(mktemp)
    Xvfb -displayfd 5 -nolisten tcp -noreset -screen 0 "${XSCREEN:-1024x768x24}" 5>"$XDFILE" >/dev/null 2>&1 &
    XPID=$!
    on_exit 'kill "$XPID" 2>/dev/null; wait "$XPID" 2>/dev/null; rm -f "$XDFILE"'
    for _ in $(seq 200); do [ -s "$XDFILE" ] && break; sleep 0.05; done
    [ -s "$XDFILE" ] || { echo "Xvfb did not start"; exit 1; }
    local disp=":$(tr -d '[:space:]' <"$XDFILE")"
    for _ in $(seq 100); do DISPLAY="$disp" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
    export DISPLAY="$disp" QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    on_exit 'rm -rf "$XDG_RUNTIME_DIR"'
}

# Prints the id of the visible window whose title is exactly TITLE (a regular
# expression is built from it, so pass plain text) within about 20 s, or nothing.
#   wait_window TITLE [PID]   (stops early when PID has ended)
wait_window() {
    local pattern win
    pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
    for _ in $(seq 400); do
        win=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
        [ -n "$win" ] && { echo "$win"; return 0; }
        [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null && return 1
        sleep 0.05
    done
    return 1
}

# Ends the script with the number of failures as its status.
finish() {
    [ "$FAILS" = 0 ] && echo "$1: all passed"
    exit "$FAILS"
}
