#!/usr/bin/env bash
# `wendrel --source shell` for seeded random designs, run by dash under a real
# X server: the engine box shows the design's title, message and buttons (read
# over AT-SPI), and the button pressed is the status the snippet's `case "$?"`
# sees (each branch is filled with an exit of its own code). The texts are full
# of quotes, $(...), backquotes and semicolons: nothing of them may run.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
require_tools dash python3
start_xserver
start_atspi

SEED=${WENDREL_SEED:-20261226}
COUNT=${WENDREL_DESIGNS:-4}
WORK=$(mktemp -d)
on_exit 'rm -rf "$WORK"'
python3 "$(dirname "$0")/lib/random_designs.py" "$SEED" "$COUNT" "$WORK"
echo "designs from seed $SEED"
# Where a text would run as a command, it would leave a trace here.
cd "$WORK" || exit 1

for n in $(seq 0 $((COUNT - 1))); do
    "$BIN" --source shell --settings "$n.ini" >"$n.sh" || { fail "design $n: no snippet"; continue; }
    grep -q $'\r' "$n.sh" && fail "design $n: a CR in the snippet"
    cp "$n.sh" "$OUT/shell_source_$n.sh"
    # Each branch of the case ends the script with its own code.
    sed -E 's/^([0-9])\)\t# .*$/&\n\texit \1/' "$n.sh" >"$n.run.sh"
    PATH="$WENDREL_BIN_DIR:$PATH" dash "$n.run.sh" &
    pid=$!
    engine=$(wait_descendant $pid wendrel) || { fail "design $n: wendrel did not start"; wait $pid; continue; }
    title=$(cat "$n.title")
    a11y_wait "$engine" alert "$title" >/dev/null 2>&1 || fail "design $n: no box titled '$title'"
    a11y_wait "$engine" label "$(cat "$n.message")" >/dev/null 2>&1 ||
        fail "design $n: the message '$(cat "$n.message")' is not shown"
    while IFS= read -r button; do
        a11y_wait "$engine" "push button" "$button" >/dev/null 2>&1 ||
            fail "design $n: no button '$button'"
    done <"$n.buttons"
    [ "$FAILS" -gt 0 ] && a11y_dump "$engine" "$OUT/shell_source_$n.tree"
    a11y_press "$engine" "push button" "$(cat "$n.press")" >/dev/null 2>&1 ||
        fail "design $n: '$(cat "$n.press")' could not be pressed"
    rc=0
    wait $pid || rc=$?
    [ "$rc" = "$(cat "$n.code")" ] || fail "design $n: status $rc, expected $(cat "$n.code")"
done
[ -z "$(ls "$WORK" | grep -v -E '^[0-9]+\.')" ] || fail "a text ran as a command: $(ls "$WORK")"

finish "shell_source"
