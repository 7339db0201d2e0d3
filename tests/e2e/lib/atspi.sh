# Shared by the end-to-end scripts (sourced after xserver.sh): the windows read
# and operated over AT-SPI, as a screen reader does. start_atspi starts a
# private session bus and the accessibility bus with its registry; every
# program started after it exposes its accessible tree there (Qt's bridge is
# switched on with QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
#
#   source lib/xserver.sh; source lib/atspi.sh; start_xserver; start_atspi
#   a11y_wait PID ROLE NAME            a showing object appears (20 s)
#   a11y_wait_part PID ROLE TEXT       one whose name has TEXT in it appears (20 s)
#   a11y_wait_gone PID ROLE NAME       no showing object of that role and name is left (20 s)
#   a11y_wait_focus PID ROLE NAME      the focus is on that object (20 s)
#   a11y_press PID ROLE NAME [ACTION]  performs its action (the first by default)
#   a11y_get PID ROLE NAME FIELD       prints states, actions, keys, description, name,
#                                      labelled-by, children
#   a11y_count PID ROLE NAME           how many showing objects have that role and name
#   a11y_focus PID                     the focused object: "ROLE 'NAME'"
#   a11y_dump PID [FILE]               the whole tree of the program
#
# ROLE is the role as a screen reader says it ("alert", "push button", "label",
# "radio button", "check box", "image"); NAME is matched exactly. Each call
# prints the tree it saw to stderr when it does not find its object.
A11Y_PYTHON=/usr/bin/python3 # Debian's python3-pyatspi belongs to the system python
A11Y_SCRIPT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi.py"
A11Y_LAUNCHER=/usr/libexec/at-spi-bus-launcher

stop_atspi() {
    # The launcher's accessibility bus and the registry it activated, by id:
    # they are the launcher's descendants.
    local pids
    pids="$(descendants "$A11Y_LAUNCHER_PID" | tr '\n' ' ')"
    # shellcheck disable=SC2086
    end_processes "$A11Y_LAUNCHER_PID" $pids
    wait "$A11Y_LAUNCHER_PID" 2>/dev/null
    end_processes "$DBUS_SESSION_BUS_PID"
}

start_atspi() {
    require_tools dbus-launch dbus-send "$A11Y_PYTHON"
    [ -x "$A11Y_LAUNCHER" ] || { echo "missing $A11Y_LAUNCHER (at-spi2-core)"; exit 1; }
    "$A11Y_PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 1; }
    # A session bus of this test only, ended by its id at exit.
    eval "$(dbus-launch --sh-syntax)"
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] || { echo "dbus-launch started no bus"; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
    # The accessibility bus; the registry on it starts when first asked for.
    "$A11Y_LAUNCHER" --launch-immediately --a11y=1 >/dev/null 2>&1 &
    A11Y_LAUNCHER_PID=$!
    on_exit stop_atspi
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || { echo "the accessibility bus did not start"; exit 1; }
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# a11y_active PID TITLE: waits (5 s) until the program says its window TITLE
# (a frame, dialog or alert) is the active one.
a11y_active() {
    local role
    for _ in $(seq 25); do
        for role in frame dialog alert; do
            "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" --timeout 0 get "$role" "$2" states 2>/dev/null |
                grep -qx active && return 0
        done
        sleep 0.1
    done
    return 1
}

a11y_wait() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" wait "$2" "$3"; }
a11y_wait_part() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" --part wait "$2" "$3"; }
a11y_wait_gone() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" gone "$2" "$3"; }
a11y_wait_focus() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" focus "$2" "$3"; }
a11y_press() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" press "$2" "$3" ${4:+"$4"}; }
a11y_get() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" get "$2" "$3" "$4"; }
a11y_count() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" count "$2" "$3"; }
a11y_focus() { "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" focus; }
a11y_dump() {
    if [ -n "${2:-}" ]; then
        "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" dump >"$2"
    else
        "$A11Y_PYTHON" "$A11Y_SCRIPT" --pid "$1" dump
    fi
}
