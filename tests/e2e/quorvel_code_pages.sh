#!/usr/bin/env bash
# The link lays out the functions a --quorvel box runs together at the start
# of the program's code (src/app/quorvel_functions.txt). A box shown and
# settled then holds only a small part of the executable's code in memory;
# laid out as the compiler left them, the box touches pages all over the
# code and holds about three quarters of it. A list gone stale (renamed or
# new functions), an order the linker did not take, or a start that calls
# into the wizard's code shows here as a larger part. Only the build that
# carries the order is checked: one linked by lld, without the sanitizers
# (their code is instrumented and laid out differently).
set -u
source "$(dirname "$0")/lib/xserver.sh"

if ! readelf -p .comment "$BIN" 2>/dev/null | grep -q 'Linker: .*LLD'; then
    echo "quorvel code pages: not linked by lld, no order to check"
    exit 0
fi
if nm -D "$BIN" | grep -q ' U __asan_init'; then
    echo "quorvel code pages: a sanitizer build, not checked"
    exit 0
fi
start_xserver

# Resident and mapped size (kB) of the executable's code mapping of process PID.
code_kb() {
    awk -v exe="$(readlink -f "$BIN")" '
        /^[0-9a-f]+-[0-9a-f]+ / { code = ($2 ~ /x/ && $6 == exe) }
        code && /^Size:/ { size = $2 }
        code && /^Rss:/ { rss = $2 }
        END { print rss + 0, size + 0 }' "/proc/$1/smaps"
}

# Each box a script shows often: the question of Yes/No/Cancel, a warning with
# OK and Cancel, a long message of several lines.
check_box() {
    local name=$1 title=$2
    shift 2
    "$BIN" --quorvel --title "$title" "$@" &
    local pid=$! win rss size
    win=$(wait_window "$title" $pid) || { fail "$name: no window titled '$title'"; kill $pid; wait $pid; return; }
    wait_painted "$win" || fail "$name: the box's picture did not settle"
    read -r rss size < <(code_kb $pid)
    echo "$name: $rss of $size kB of the code resident"
    # The box's own code is about a sixth of the executable's, and comes in
    # 64 kB windows (a settled box holds three to five of them here); a third
    # leaves room for a window or two more on another machine, and is still
    # far from the three quarters of the code left as the compiler laid it out.
    if [ "$size" -eq 0 ] || [ $((rss * 3)) -gt "$size" ]; then
        fail "$name: $rss of $size kB of the executable's code resident"
    fi
    wait_focus "$win" || fail "$name: the box did not take the keyboard"
    xdotool key Escape
    wait_exit $pid
}

check_box question "Save changes" --type 35 "Save the document?"
check_box warning "Careful" --type 49 "The file will be replaced."
check_box long_text "Many lines" --type 64 "$(seq -f 'Line %g of a long message.' 1 40)"

finish "quorvel code pages"
