#!/usr/bin/env bash
# A settings file in the program folder that the wizard must leave alone (a
# loop of symbolic links, a link to nothing): at startup an engine message
# says why and where the settings go instead; the wizard then reads and saves
# the configuration folder's Wendrel.ini, and the link is still the same link.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"

wait_end() { wait_exit "$1" || fail "$2: the program did not end"; }

start_xserver
start_atspi

for kind in loop dangling; do
    new_program_folder DIR
    INI="$DIR/Wendrel.ini"
    if [ "$kind" = loop ]; then
        ln -s "$DIR/other.ini" "$INI"
        ln -s "$INI" "$DIR/other.ini"
        reason="it is a loop of symbolic links"
    else
        ln -s "$DIR/gone.ini" "$INI"
        reason="it is a symbolic link to nothing"
    fi
    link_before=$(readlink "$INI")
    export XDG_CONFIG_HOME="$DIR/config"
    CONFIG_INI="$XDG_CONFIG_HOME/Wendrel/Wendrel.ini"

    "$DIR/wendrel" &
    PID=$!
    if a11y_wait $PID alert "MsgBox Wizard"; then
        a11y_dump $PID "$OUT/odd_settings_$kind.txt"
        grep -qF "$reason" "$OUT/odd_settings_$kind.txt" || fail "$kind: the note does not say why"
        grep -qF "$CONFIG_INI" "$OUT/odd_settings_$kind.txt" ||
            fail "$kind: the note does not say where the settings go"
        a11y_press $PID "push button" OK || fail "$kind: the note's OK could not be pressed"
    else
        fail "$kind: no note at startup"
    fi
    # Then the What's New prompt of a first start: No goes on to the window.
    if a11y_wait $PID "push button" No; then
        a11y_press $PID "push button" No || fail "$kind: the prompt's No could not be pressed"
        # The Esc below is for the main window, not for a prompt still closing.
        a11y_wait_gone $PID "push button" No || fail "$kind: the prompt did not close"
    fi
    a11y_wait $PID radio\ button MB_OK || fail "$kind: no main window"
    a11y_press $PID "radio button" MB_OK || fail "$kind: MB_OK could not be pressed"
    focus_window "MsgBox Wizard" $PID
    xdotool key Escape
    wait_end $PID "$kind: Esc"
    [ "$RC" = 0 ] || fail "$kind: exit status $RC, expected 0"
    [ -L "$INI" ] && [ "$(readlink "$INI")" = "$link_before" ] || fail "$kind: the link was changed"
    [ -e "$DIR/gone.ini" ] && fail "$kind: a file was made where the link points"
    grep -q "^WDL_Button=MB_OK" "$CONFIG_INI" 2>/dev/null ||
        fail "$kind: the design was not saved in $CONFIG_INI"
done

finish "odd settings file e2e"
