#!/usr/bin/env bash
# `wendrel --quorvel` against a bare QDialog process (the toolkit's floor) and
# the dialog programs a shell user would pick instead (yad, zenity, kdialog),
# all showing the same Yes/No/Cancel question, in one run on one private X
# server: start to the mapped window, Escape to the process's end, and the
# peak resident memory, as medians of alternating rounds and ratios.
#
#   bench/startup_peers.sh [BUILD] [ROUNDS]   (default build-bench, 20)
#
# The peers are installed with apt-get when missing (as root); one that cannot
# be installed is left out with a note. Only the benchmarks install them.
set -u
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
ROUNDS=${2:-20}
WENDREL=$BUILD/bin/wendrel BASELINE=$BUILD/bin/baseline_window
for p in "$WENDREL" "$BASELINE"; do
    [ -x "$p" ] || { echo "startup_peers: no program at $p"; exit 1; }
done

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

. bench/xsession.sh
[ -n "$XSESSION_OK" ] || { echo "startup_peers: Xvfb did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb
# No accessibility bridge for anyone: the GTK programs would wait for its bus.
export NO_AT_BRIDGE=1

# The same box for every program: a question icon, the text, Yes, No and
# Cancel, Escape answering Cancel.
title="Save changes" text="Save the document?"
tools=("wendrel=$WENDREL --quorvel --type 35 --title '$title' '$text'"
       "bare-QDialog=$BASELINE dialog '$title' '$text'")
for p in "${peers[@]}"; do
    case $p in
    yad) tools+=("yad=yad --title '$title' --text '$text' --image dialog-question --button Yes:6 --button No:7 --button Cancel:2") ;;
    zenity) tools+=("zenity=zenity --question --title '$title' --text '$text' --ok-label Yes --cancel-label No --extra-button Cancel") ;;
    kdialog) tools+=("kdialog=kdialog --title '$title' --yesnocancel '$text'") ;;
    esac
done
/usr/bin/python3 bench/xprocess.py dialogs "$ROUNDS" "${tools[@]}"
