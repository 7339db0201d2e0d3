#!/usr/bin/env bash
# `wendrel --quorvel` against the dialog programs a shell user would pick
# instead (yad, zenity, kdialog): the median time from start to the mapped
# window of the same Yes/No/Cancel question, as ratios in one run on one
# private X server, and each program's memory at that moment.
#
#   bench/startup_peers.sh [WENDREL] [ROUNDS]   (default build-bench/bin/wendrel, 20)
#
# The peers are installed with apt-get when missing (as root); one that cannot
# be installed is left out with a note. Only this benchmark installs them.
set -u
cd "$(dirname "$0")/.."
WENDREL=${1:-build-bench/bin/wendrel}
ROUNDS=${2:-20}
[ -x "$WENDREL" ] || { echo "startup_peers: no program at $WENDREL"; exit 1; }

peers=()
updated=
for p in yad zenity kdialog; do
    if ! command -v "$p" >/dev/null; then
        if [ "$(id -u)" -eq 0 ]; then
            echo "startup_peers: installing $p"
            [ -n "$updated" ] || { apt-get update -qq >/dev/null 2>&1 || true; updated=1; }
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p" \
                >/dev/null 2>&1 || true
        fi
        if ! command -v "$p" >/dev/null; then
            echo "startup_peers: note: $p could not be installed; measured without it"
            continue
        fi
    fi
    peers+=("$p")
done

# A private X server and session bus, ended by their ids at exit; the dialog
# programs find what a desktop session gives them.
XDFILE=$(mktemp)
Xvfb -displayfd 5 -nolisten tcp -noreset -screen 0 1024x768x24 5>"$XDFILE" >/dev/null 2>&1 &
XPID=$!
RUNTIME=$(mktemp -d)
cleanup() {
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    kill "$XPID" 2>/dev/null
    wait "$XPID" 2>/dev/null
    rm -rf "$XDFILE" "$RUNTIME"
}
trap cleanup EXIT
for _ in $(seq 200); do [ -s "$XDFILE" ] && break; sleep 0.05; done
[ -s "$XDFILE" ] || { echo "startup_peers: Xvfb did not start"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$XDFILE")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$RUNTIME"
if command -v dbus-launch >/dev/null; then
    eval "$(dbus-launch --sh-syntax)"
    export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
fi
# No accessibility bridge for anyone: the GTK programs would wait for its bus.
export NO_AT_BRIDGE=1

title="Save changes" text="Save the document?"
tools=("wendrel=$WENDREL --quorvel --type 35 --title '$title' '$text'")
for p in "${peers[@]}"; do
    case $p in
    yad) tools+=("yad=yad --title '$title' --text '$text' --image dialog-question --button Yes:0 --button No:1 --button Cancel:2") ;;
    zenity) tools+=("zenity=zenity --question --title '$title' --text '$text' --extra-button Cancel") ;;
    kdialog) tools+=("kdialog=kdialog --title '$title' --yesnocancel '$text'") ;;
    esac
done
echo "start to mapped window, $ROUNDS interleaved rounds on one Xvfb:"
/usr/bin/python3 bench/startup_peers.py "$ROUNDS" "${tools[@]}"
