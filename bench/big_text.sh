#!/usr/bin/env bash
# A long message as a script shows it: `wendrel --quorvel --text-file` of one
# MiB of short lines (the most the option reads) against a one-line message,
# each a separate process on a private X server: start to the first paint and
# to the settled window, a --timeout of 0.2 s counted from the start, and the
# memory the long text adds per byte of it.
#
#   bench/big_text.sh [BUILD] [ROUNDS]   (default build-bench, 10)
set -u
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
ROUNDS=${2:-10}
WENDREL=$BUILD/bin/wendrel
[ -x "$WENDREL" ] || { echo "big_text: no program at $WENDREL"; exit 1; }
TEXT=$(mktemp)
trap 'rm -f "$TEXT"' EXIT
/usr/bin/python3 - "$TEXT" <<'PY'
import sys
limit, lines, size, i = 1048576, [], 0, 0
while True:
    line = "%s line %d of the log: the step finished\n" % ("12:00:%02d" % (i % 60), i)
    if size + len(line) > limit:
        break
    lines.append(line)
    size += len(line)
    i += 1
open(sys.argv[1], "w").write("".join(lines))
PY
bytes=$(stat -c %s "$TEXT")

. bench/xsession.sh
[ -n "$XSESSION_OK" ] || { echo "big_text: Xvfb did not start"; exit 1; }
trap 'rm -f "$TEXT"; _xs_cleanup' EXIT
export QT_QPA_PLATFORM=xcb
echo "a message of $bytes bytes in short lines against one line (goal: shown within 500 ms)"
/usr/bin/python3 bench/xprocess.py window "$ROUNDS" "long=$WENDREL --quorvel --text-file $TEXT" \
    "one-line=$WENDREL --quorvel 'Save the document?'" | tee "$TEXT.out"
echo "--timeout 0.2 (goal: the process ends about 200 ms after its start)"
/usr/bin/python3 bench/xprocess.py exit "$ROUNDS" \
    "long=$WENDREL --quorvel --timeout 0.2 --text-file $TEXT" \
    "one-line=$WENDREL --quorvel --timeout 0.2 'Save the document?'" | tee -a "$TEXT.out"
# The memory the long text adds, from the last table's peak figures.
awk -v bytes="$bytes" '
    /peak resident memory/ { peak = 1; next }
    peak && $1 == "long" { long = $2 }
    peak && $1 == "one-line" { one = $2 }
    END { if (long && one) printf "memory added per message byte: %.1f bytes (goal < 10)\n", (long - one) * 1048576 / bytes }
' "$TEXT.out"
rm -f "$TEXT.out"
