#!/usr/bin/env bash
# `wendrel --source vbscript` for seeded random designs, run by Wine's VBScript
# engine (cscript, a private prefix), against `wendrel --source standard` for
# the same designs run by LibreOffice Basic (headless, a private profile): a
# MsgBox of the test's own records each call's prompt, type and title, and
# both records must be the same. Wine 8's engine has no ChrW or AscW, which
# Windows has; the test supplies ChrW, writing a character beyond ASCII as
# "<N>", as the Basic recorder writes it. No display is needed. (Basic's Asc
# gives the UTF-16 unit; a Basic runtime error would wait for an answer that a
# headless office never gets, hence the hard timeouts.)
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/lobasic.sh"
for tool in wine soffice python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 0; }
done

SEED=${WENDREL_SEED:-20261226}
COUNT=${WENDREL_DESIGNS:-8}
WORK=$(mktemp -d)
on_exit 'rm -rf "$WORK"'
python3 "$(dirname "$0")/lib/random_designs.py" "$SEED" "$COUNT" "$WORK"
echo "designs from seed $SEED"

# ---- The VBScript calls, one Sub each, with the recording MsgBox.
vbs="$WORK/calls.vbs"
{
    printf '%s\r\n' \
        'Function ChrW(n)' \
        '  If n < 128 Then ChrW = Chr(n) Else ChrW = "<" & n & ">"' \
        'End Function' \
        'Function Shown(s)' \
        '  Dim i, c, out' \
        '  For i = 1 To Len(s)' \
        '    c = Mid(s, i, 1)' \
        '    If Asc(c) < 32 Or Asc(c) = 127 Then out = out & "<" & Asc(c) & ">" Else out = out & c' \
        '  Next' \
        '  Shown = out' \
        'End Function' \
        'Function MsgBox(p, t, ti)' \
        '  WScript.Echo Shown(p) & "|" & t & "|" & Shown(ti)' \
        '  MsgBox = 1' \
        'End Function'
    for n in $(seq 0 $((COUNT - 1))); do
        printf 'Sub Design%d\r\n' "$n"
        "$BIN" --source vbscript --settings "$WORK/$n.ini"
        printf 'End Sub\r\n'
    done
    for n in $(seq 0 $((COUNT - 1))); do printf 'Design%d\r\n' "$n"; done
} >"$vbs"
cp "$vbs" "$OUT/vbscript_source.vbs"
LC_ALL=C grep -q -P '[^\x00-\x7f]' "$vbs" && fail "the VBScript is not pure ASCII"
export WINEPREFIX="$WORK/wine" WINEDEBUG=-all
(cd "$WORK" && DISPLAY= timeout -k 5 300 wine cscript //nologo calls.vbs) 2>/dev/null | tr -d '\r' >"$WORK/vbs.txt"

# ---- The standard calls in LibreOffice Basic, the same way.
new_profile "$WORK/lo" || { fail "LibreOffice made no profile"; finish vbscript_source; }
{
    msgbox_recorder "$WORK/lo.txt" 1
    for n in $(seq 0 $((COUNT - 1))); do
        printf 'Sub Design%d\n' "$n"
        "$BIN" --source standard --settings "$WORK/$n.ini" | tr -d '\r'
        printf 'End Sub\n'
    done
    printf 'Sub Main\n'
    for n in $(seq 0 $((COUNT - 1))); do printf '\tDesign%d\n' "$n"; done
    printf 'End Sub\n'
} >"$WORK/body.bas"
put_module Module1 "$WORK/body.bas"
timeout -k 5 120 soffice --headless "-env:UserInstallation=file://$profile" "macro:///Standard.Module1.Main" >/dev/null 2>&1
touch "$WORK/lo.txt"
cp "$WORK/vbs.txt" "$OUT/vbscript_source_wine.txt"
cp "$WORK/lo.txt" "$OUT/vbscript_source_basic.txt"

[ "$(wc -l <"$WORK/lo.txt")" = "$COUNT" ] || fail "LibreOffice Basic recorded $(wc -l <"$WORK/lo.txt") of $COUNT calls"
diff "$WORK/lo.txt" "$WORK/vbs.txt" >"$WORK/diff.txt" ||
    fail "VBScript and Basic differ (< Basic, > VBScript):"$'\n'"$(cat "$WORK/diff.txt")"
# The type each call passes is the type the design asks for.
for n in $(seq 0 $((COUNT - 1))); do
    line=$(sed -n "$((n + 1))p" "$WORK/vbs.txt")
    type=$(printf '%s' "$line" | awk -F'|' '{print $(NF-1)}')
    [ "$type" = "$(cat "$WORK/$n.type")" ] || fail "design $n: type $type, expected $(cat "$WORK/$n.type")"
done
finish "vbscript_source"
