#!/usr/bin/env bash
# Every window under the desktop's own platform theme (GTK, light and dark) on
# a real X display, at a scale of 1 and 2: the legibility cases of the widget
# tests (each caption on one line and unclipped in the font it is drawn with,
# each text readable on what it is drawn on) run again there, and the main
# window is photographed in each (artifacts/e2e/themes_*.png).
set -u
source "$(dirname "$0")/lib/xserver.sh"
require_tools import

THEMES="$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)/platformthemes"
if [ ! -e "$THEMES/libqgtk3.so" ]; then
    echo "SKIP: Qt's GTK platform theme is not installed (Debian: qt6-gtk-platformtheme)"
    exit 0
fi

XSCREEN=2048x1536x24
start_xserver
CASES='Windows/Legibility.*:ToggleLook.*:HelpCommandList.*:Themes/PreviewColours.*'

for gtk in Adwaita Adwaita:dark; do
    for scale in 1 2; do
        tag="${gtk/:/_}_x$scale"
        if ! QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$gtk QT_SCALE_FACTOR=$scale \
            "$WENDREL_BIN_DIR/test_wizard" --gtest_filter="$CASES" >"$OUT/themes_$tag.log" 2>&1; then
            fail "$gtk at scale $scale: see $OUT/themes_$tag.log"
            grep -E 'runs over|Expected|Failure' "$OUT/themes_$tag.log" | head -20
        fi

        new_program_folder HOME_DIR
        no_whats_new_prompt "$HOME_DIR/Wendrel.ini"
        QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$gtk QT_SCALE_FACTOR=$scale "$HOME_DIR/wendrel" &
        PID=$!
        if win=$(wait_window "MsgBox Wizard" $PID); then
            wait_painted
            import -window root "$OUT/themes_$tag.png"
        else
            fail "$gtk at scale $scale: no window titled 'MsgBox Wizard'"
        fi
        kill "$PID" 2>/dev/null
        wait "$PID" 2>/dev/null
    done
done

finish "themes (pictures in $OUT)"
