#!/usr/bin/env bash
# The wizard on a full disk, as a user meets it: the program folder lies on a
# small tmpfs that is then filled to the last byte; a change and Esc show an
# engine message naming Wendrel.ini and "No space left on device", the
# window stays open and the file keeps its bytes; a second Esc ends the
# wizard, the file still as it was. Mounting needs root: without it the
# script says so and passes as skipped.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"

if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: mounting a small tmpfs needs root"
    exit 0
fi
new_program_folder BASE
DISK="$BASE/disk"
mkdir -p "$DISK"
# Room for the program and its files, and a little more.
size_k=$(( $(du -sk "$BASE" | cut -f1) + 1024 ))
if ! mount -t tmpfs -o "size=${size_k}k" tmpfs "$DISK" 2>"$BASE/mount.err"; then
    echo "SKIPPED: cannot mount a tmpfs here: $(cat "$BASE/mount.err")"
    exit 0
fi
on_exit "umount -l '$DISK'"
cp "$BASE/wendrel" "$BASE"/Quorvel.* "$DISK/" 2>/dev/null
WIZARD="$DISK/wendrel"
INI="$DISK/Wendrel.ini"
no_whats_new_prompt "$INI"

wait_end() { wait_exit "$1" || fail "$2: the program did not end"; }
press_escape() { focus_window "MsgBox Wizard" "$1" && xdotool key Escape; }

start_xserver
start_atspi

# A first run saves a whole design while there is room.
"$WIZARD" &
PID=$!
a11y_wait $PID "push button" "3D MsgBox" || fail "first start: no main window"
press_escape $PID
wait_end $PID "first Esc"
grep -q "^\[Saved Wendrel Settings\]" "$INI" || fail "first run: the design was not saved"
cp "$INI" "$BASE/before.ini"

# Every free block taken.
dd if=/dev/zero of="$DISK/filler" bs=4k >/dev/null 2>&1
dd if=/dev/zero of="$DISK/filler2" bs=1 >/dev/null 2>&1

"$WIZARD" &
PID=$!
a11y_wait $PID "radio button" MB_OK || fail "full disk: no main window"
a11y_press $PID "radio button" MB_OK || fail "full disk: MB_OK could not be pressed"
press_escape $PID
if a11y_wait $PID alert "MsgBox Wizard"; then
    a11y_dump $PID "$OUT/full_disk_message.txt"
    grep -q "Wendrel.ini" "$OUT/full_disk_message.txt" || fail "the message does not name the file"
    grep -q "No space left on device" "$OUT/full_disk_message.txt" ||
        fail "the message does not give the reason"
    import -window root "$OUT/full_disk_message.png" 2>/dev/null
    a11y_press $PID "push button" OK || fail "the message's OK could not be pressed"
else
    fail "full disk: no message after Esc"
fi
sleep 0.5 # nothing may happen in this time: the wizard stays
running $PID || fail "the first failed exit ended the wizard"
cmp -s "$INI" "$BASE/before.ini" || fail "the failed save changed Wendrel.ini"
[ "$(ls -A "$DISK" | grep -vcxE 'wendrel|Quorvel\..*|Wendrel\.ini|filler2?')" = 0 ] ||
    fail "a temporary file was left: $(ls -A "$DISK")"

# The second Esc ends the wizard: the file is still as it was.
a11y_wait $PID "push button" "3D MsgBox" || fail "after the message: no main window"
press_escape $PID
wait_end $PID "second Esc"
[ "$RC" = 0 ] || fail "second Esc: exit status $RC, expected 0"
cmp -s "$INI" "$BASE/before.ini" || fail "the second failed save changed Wendrel.ini"

finish "full disk e2e (message in $OUT)"
