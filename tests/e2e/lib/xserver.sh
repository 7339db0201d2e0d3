# Shared by the end-to-end scripts (sourced): a private Xvfb on a free display,
# a failure counter, cleanups at exit (on_exit), the wizard started from a
# folder of its own (start_wizard), and waits on what a step is waiting for: a
# window by its exact title (wait_window, wait_window_gone), the keyboard focus
# (wait_focus, focus_window), a settled picture (wait_painted), a file's
# content (wait_file), any check (wait_until), a process's end (wait_exit) and
# a program started by another (wait_descendant).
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

# The xdotool pattern that matches exactly the plain text TITLE.
title_pattern() {
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
}

# Prints the id of the visible window whose title is exactly TITLE (a regular
# expression is built from it, so pass plain text) within about 20 s, or nothing.
#   wait_window TITLE [PID]   (stops early when PID has ended)
wait_window() {
    local pattern win
    pattern=$(title_pattern "$1")
    for _ in $(seq 400); do
        win=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
        [ -n "$win" ] && { echo "$win"; return 0; }
        [ -n "${2:-}" ] && ! kill -0 "$2" 2>/dev/null && return 1
        sleep 0.05
    done
    return 1
}

# Whether PID still runs (a process that ended but is not reaped yet does not).
running() {
    local stat
    stat=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${stat#Z}" = "$stat" ]
}

# The processes under PID (children, grandchildren ...), deepest last.
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}

# wait_descendant PID NAME [SECONDS]: prints the id of the first process under
# PID whose command is NAME, once there is one (within SECONDS, 20 by
# default): the program a shell or an office started for a script.
wait_descendant() {
    local p
    for _ in $(seq $((${3:-20} * 10))); do
        for p in $(descendants "$1"); do
            [ "$(ps -o comm= -p "$p" 2>/dev/null)" = "$2" ] && { echo "$p"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# Ends the given processes and waits, up to a few seconds, until they are gone.
end_processes() {
    local pid left
    [ $# -gt 0 ] || return 0
    kill "$@" 2>/dev/null
    for _ in $(seq 50); do
        left=
        for pid in "$@"; do running "$pid" && left=1; done
        [ -z "$left" ] && return 0
        sleep 0.1
    done
    kill -KILL "$@" 2>/dev/null
}

# Waits until PID, a child of this shell, ends (within SECONDS, 20 by
# default); its exit status goes to RC. One still running then is ended, RC is
# "still open" and the status is 1, for the caller to say what it expected:
#   wait_exit "$PID" || fail "Esc did not end the wizard"
wait_exit() {
    local pid=$1 tenths=$((${2:-20} * 10))
    RC=0
    for _ in $(seq "$tenths"); do running "$pid" || break; sleep 0.1; done
    if running "$pid"; then
        end_processes "$pid"
        wait "$pid" 2>/dev/null
        RC="still open"
        return 1
    fi
    wait "$pid" 2>/dev/null || RC=$?
    return 0
}

# Waits (up to 5 s) until no visible window is titled exactly TITLE.
wait_window_gone() {
    local pattern
    pattern=$(title_pattern "$1")
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

# wait_focus WIN [PID [NAME]]: gives WIN the keyboard and waits (up to 5 s)
# until the X server says it has it and, given the program's PID where AT-SPI
# runs, until the program itself reports the window active: only then do keys
# reach it. NAME is the window's accessible name where it is not its title.
wait_focus() {
    for _ in $(seq 100); do
        xdotool windowfocus "$1" 2>/dev/null
        if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; then
            [ -n "${2:-}" ] && declare -F a11y_active >/dev/null || return 0
            a11y_active "$2" "${3:-$(xdotool getwindowname "$1")}"
            return
        fi
        sleep 0.05
    done
    return 1
}

# focus_window TITLE [PID]: waits for the window titled TITLE (of PID) and
# gives it the keyboard (wait_window, then wait_focus), so that the keys sent
# next reach it; fails the test, naming the window, when either does not come.
focus_window() {
    local win
    win=$(wait_window "$1" "${2:-}") || { fail "no window titled '$1'"; return 1; }
    wait_focus "$win" "${2:-}" || { fail "the window '$1' did not take the keyboard"; return 1; }
}

# Waits (up to 20 s) until FILE exists and a line of it matches the grep
# pattern PATTERN: the program writes its settings and output files itself,
# at a moment of its own.
wait_file() {
    for _ in $(seq 200); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# wait_until COMMAND [ARG ...]: runs the check until it succeeds (up to 5 s),
# for a state the program reaches at a moment of its own after an input.
wait_until() {
    for _ in $(seq 50); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    "$@"
}

# Waits (up to 5 s) until window WIN (the whole screen by default) shows a
# settled picture: more than one colour, and the same in two grabs in a row.
# A screenshot taken then has the first paint and the repaints in it.
wait_painted() {
    local shot last="" now
    require_tools import convert
    shot=$(mktemp --suffix=.png)
    for _ in $(seq 50); do
        if import -window "${1:-root}" "$shot" 2>/dev/null; then
            now=$(convert "$shot" -format '%k %#' info: 2>/dev/null)
            if [ "${now%% *}" -gt 1 ] 2>/dev/null && [ "$now" = "$last" ]; then
                rm -f "$shot"
                return 0
            fi
            last=$now
        fi
        sleep 0.1
    done
    rm -f "$shot"
    return 1
}

# start_wizard [NAME=VALUE ...]: the wizard from a program folder of its own
# (DIR, where it keeps Wendrel.ini) without the What's New prompt, in the
# given environment; PID is the process (ended at exit), WIN its main window.
start_wizard() {
    new_program_folder DIR
    no_whats_new_prompt "$DIR/Wendrel.ini"
    env "$@" "$DIR/wendrel" &
    PID=$!
    on_exit "kill $PID 2>/dev/null"
    WIN=$(wait_window "MsgBox Wizard" "$PID") || { fail "no window titled 'MsgBox Wizard'"; return 1; }
}

# Ends the script with the number of failures as its status.
finish() {
    [ "$FAILS" = 0 ] && echo "$1: all passed"
    exit "$FAILS"
}
