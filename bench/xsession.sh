# Sourced by the benchmarks that need a real X server: starts a private Xvfb
# and session bus, ended by their ids when the sourcing shell exits, and
# exports DISPLAY for them. Sets XSESSION_OK=1 when the server answered.
XSESSION_OK=
_xs_file=$(mktemp)
Xvfb -displayfd 5 -nolisten tcp -noreset -screen 0 1280x1024x24 5>"$_xs_file" >/dev/null 2>&1 &
_xs_pid=$!
_xs_runtime=$(mktemp -d)
_xs_cleanup() {
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    kill "$_xs_pid" 2>/dev/null
    wait "$_xs_pid" 2>/dev/null
    rm -rf "$_xs_file" "$_xs_runtime"
}
trap _xs_cleanup EXIT
for _ in $(seq 200); do [ -s "$_xs_file" ] && break; sleep 0.05; done
if [ -s "$_xs_file" ]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$_xs_file")" XDG_RUNTIME_DIR="$_xs_runtime"
    unset WAYLAND_DISPLAY
    if command -v dbus-launch >/dev/null; then
        eval "$(dbus-launch --sh-syntax)"
        export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
    fi
    XSESSION_OK=1
fi
