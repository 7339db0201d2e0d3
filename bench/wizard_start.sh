#!/usr/bin/env bash
# The wizard's start as a user feels it, against a bare QMainWindow of the
# wizard's size with a menu bar, each a separate process on a private X
# server: start to the first paint and to the settled window (no more damage
# for 150 ms), as medians of alternating rounds and ratios.
#
#   bench/wizard_start.sh [BUILD] [ROUNDS]   (default build-bench, 20)
set -u
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
ROUNDS=${2:-20}
for p in "$BUILD/bin/wendrel" "$BUILD/bin/baseline_window"; do
    [ -x "$p" ] || { echo "wizard_start: no program at $p"; exit 1; }
done
# The wizard keeps Wendrel.ini beside itself: a copy in a folder of its own,
# with a settings file that skips the What's New prompt of a first start.
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
cp "$BUILD/bin/wendrel" "$HOME_DIR/wendrel"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
printf '[Preferences]\r\nDisplay What'"'"'s New Message=%s False\r\n' "$version" >"$HOME_DIR/Wendrel.ini"

. bench/xsession.sh
[ -n "$XSESSION_OK" ] || { echo "wizard_start: Xvfb did not start"; exit 1; }
trap 'rm -rf "$HOME_DIR"; _xs_cleanup' EXIT
export QT_QPA_PLATFORM=xcb HOME=$HOME_DIR XDG_CONFIG_HOME=$HOME_DIR/config
/usr/bin/python3 bench/xprocess.py window "$ROUNDS" "wizard=$HOME_DIR/wendrel" \
    "bare-QMainWindow=$BUILD/bin/baseline_window mainwindow {size}"
