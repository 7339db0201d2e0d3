#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the program folder lib/wendrel with
# bin/wendrel a relative link to it, the desktop entry, the icons and the
# metainfo; the program run from another folder through the link finds its own
# folder; and the wizard keeps its settings file in the program folder while
# that folder is writable, and in the user's configuration folder
# ($XDG_CONFIG_HOME/Wendrel) once it is read-only, leaving the folder alone.
#   tree.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"

PREFIX="$SCRATCH/prefix"
if ! cmake --install "$BUILD" --prefix "$PREFIX" >"$SCRATCH/install.log" 2>&1; then
    cat "$SCRATCH/install.log"
    fail "cmake --install failed"
    finish "install tree"
fi
check_tree "$PREFIX"
run_checks "$PREFIX"

PROGRAM_DIR="$PREFIX/lib/wendrel"
# Root may write anywhere: a read-only folder is only read-only to another user.
RUN_AS=()
if [ "$(id -u)" = 0 ]; then
    RUN_AS=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi

# The wizard's end on SIGTERM is an orderly exit that writes the settings file;
# the signal is sent once the wizard has taken it over (its handler is
# installed after the startup has read the settings file).
catches_sigterm() {
    local mask
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] && (((16#$mask >> 14) & 1))
}

# run_wizard NAME [RUNNER...]: starts the wizard through bin/wendrel (run by
# RUNNER) with a home and a configuration folder of its own (CONFIG), ends it
# with SIGTERM.
run_wizard() {
    local name=$1 pid rc=0
    shift
    local runner=("$@")
    local home="$SCRATCH/$name/home"
    CONFIG="$SCRATCH/$name/config"
    mkdir -p "$home" "$CONFIG" "$SCRATCH/$name/runtime"
    chmod 700 "$SCRATCH/$name/runtime"
    [ ${#runner[@]} -gt 0 ] && chown -R 65534:65534 "$SCRATCH/$name"
    (cd "$WORK" && exec "${runner[@]}" env HOME="$home" XDG_CONFIG_HOME="$CONFIG" \
        XDG_RUNTIME_DIR="$SCRATCH/$name/runtime" QT_QPA_PLATFORM=offscreen \
        "$PREFIX/bin/wendrel") >"$SCRATCH/$name/out" 2>&1 &
    pid=$!
    for _ in $(seq 300); do
        catches_sigterm $pid && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if ! catches_sigterm $pid; then
        fail "$name: the wizard did not start: $(head -5 "$SCRATCH/$name/out")"
        kill -KILL $pid 2>/dev/null
        wait $pid 2>/dev/null
        return
    fi
    kill -TERM $pid
    for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -0 $pid 2>/dev/null && { fail "$name: SIGTERM did not end the wizard"; kill -KILL $pid; }
    wait $pid || rc=$?
    [ "$rc" = 0 ] || fail "$name: exit status $rc: $(head -5 "$SCRATCH/$name/out")"
}

listing() { (cd "$1" && ls -la --time-style=+%s%N); }

# The What's New prompt of a first start is declined in every design used
# here, so that the wizard comes to its window.
NO_PROMPT="Display What's New Message=$VERSION False"

# A writable program folder holds the settings file; nothing goes to the
# configuration folder.
printf '[Preferences]\r\n%s\r\n' "$NO_PROMPT" >"$PROGRAM_DIR/Wendrel.ini"
run_wizard writable
grep -q "^Screen Width=" "$PROGRAM_DIR/Wendrel.ini" 2>/dev/null ||
    fail "writable: no settings file with the window placement in the program folder"
[ -e "$CONFIG/Wendrel" ] && fail "writable: the configuration folder was used"
rm -f "$PROGRAM_DIR/Wendrel.ini"

# A read-only program folder that ships a design: the wizard starts from a copy
# of it in the configuration folder and writes there, and the folder keeps its
# files as they were; `wendrel --source` then reads the user's file.
SHIPPED="$SCRATCH/shipped.ini"
sed "s/^\[Preferences\]\r\?\$/&\n$NO_PROMPT\r/" "$SAMPLE" >"$SHIPPED"
grep -q "^$NO_PROMPT" "$SHIPPED" || fail "the shipped design could not be prepared"
cp "$SHIPPED" "$PROGRAM_DIR/Wendrel.ini"
chmod -R a-w "$PROGRAM_DIR"
before=$(listing "$PROGRAM_DIR")
run_wizard readonly "${RUN_AS[@]}"
USER_INI="$CONFIG/Wendrel/Wendrel.ini"
if [ -f "$USER_INI" ]; then
    grep -q "^Screen Width=" "$USER_INI" || fail "read-only: the window placement was not written"
    grep -q "^QRV_UD_Yes=&Save" "$USER_INI" || fail "read-only: the user's file did not start from the shipped design"
else
    fail "read-only: no settings file in the configuration folder ($(ls -R "$CONFIG" 2>&1 | head -5))"
fi
[ "$(listing "$PROGRAM_DIR")" = "$before" ] || fail "read-only: the program folder changed"
cmp -s "$PROGRAM_DIR/Wendrel.ini" "$SHIPPED" || fail "read-only: the shipped design changed"
if [ -f "$USER_INI" ]; then
    rc=0
    (cd "$WORK" && exec "${RUN_AS[@]}" env XDG_CONFIG_HOME="$CONFIG" HOME="$SCRATCH/readonly/home" \
        "$PREFIX/bin/wendrel" --source standard) >"$SCRATCH/standard.out" 2>&1 || rc=$?
    "$BIN" --source standard --settings "$USER_INI" >"$SCRATCH/standard.expected"
    [ "$rc" = 0 ] || fail "read-only: --source standard: exit status $rc: $(head -3 "$SCRATCH/standard.out")"
    cmp -s <(sed 2d "$SCRATCH/standard.out") <(sed 2d "$SCRATCH/standard.expected") ||
        fail "read-only: --source standard did not read the user's settings file"
fi

finish "install tree"
