#!/usr/bin/env bash
# The Quorvel module in LibreOffice Basic for real: `wendrel --source module`
# imported into the Standard library of a private profile, the wizard's engine
# call for a design (own captions, a 3D font, an alternate icon) run headless
# under a real X server. The engine's own window shows the design (read over
# AT-SPI), and pressing the No button hands Basic the code 7. A title full of
# quotes, $(...), backquotes, ";" and a line break is shown as text and runs
# nothing.
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/atspi.sh"
source "$(dirname "$0")/lib/lobasic.sh"
command -v soffice >/dev/null 2>&1 || { echo "SKIP: soffice is not installed (scripts/setup installs libreoffice-core)"; exit 0; }
require_tools python3
start_xserver
start_atspi

WORK=$(mktemp -d)
on_exit 'rm -rf "$WORK"'
cd "$WORK" || exit 1
new_profile "$WORK/profile" || { fail "LibreOffice made no profile"; finish basic_module; }
"$BIN" --source module >"$WORK/Quorvel.bas" || fail "no module"
cp "$WORK/Quorvel.bas" "$OUT/Quorvel.bas"

put_module Quorvel "$WORK/Quorvel.bas"

# Runs Standard.Module1.Main headless with wendrel on the PATH; LO_PID is the office.
run_macro() {
    rm -f "$WORK/record.txt"
    PATH="$WENDREL_BIN_DIR:$PATH" timeout -k 5 120 soffice --headless \
        "-env:UserInstallation=file://$profile" "macro:///Standard.Module1.Main" >/dev/null 2>&1 &
    LO_PID=$!
}

# The wendrel process the office started (sh runs it from the script file).
engine_of() { wait_descendant "$1" wendrel 30; }

# What the macro recorded, once the office has ended (call it in this shell:
# a subshell cannot wait for the office).
record() {
    wait "$LO_PID"
    CODE=$(tr -d '\r\n ' <"$WORK/record.txt" 2>/dev/null)
}

# ---- The wizard's engine call for a design, with the module.
cat >"$WORK/design.ini" <<'INI'
[Saved Command Button Names]
QRV_UD_Yes=&Keep it
QRV_UD_No=&Drop it
[Saved Message Font Information]
QRV_Font3D=SS_Font3D_Raised_Heavy
[Saved Miscellaneous Information]
QRV_Icon_Which=QRV_Icon_Bulb
[Saved Message and Title]
QRV_Message=+++Keep the "draft" of today's report?||It has changes.+++
QRV_Title=+++Basic and Quorvel+++
[Saved Wendrel Settings]
WDL_Button=MB_YesNoCancel
WDL_Icon=MB_IconQuestion
WDL_SubFun=Function
INI
{
    printf 'Sub Main\n'
    "$BIN" --source engine --settings "$WORK/design.ini" | tr -d '\r'
    printf '\tDim f As Integer\n\tf = FreeFile\n\tOpen "%s" For Output As #f\n\tPrint #f, QRV_ReturnCode\n\tClose #f\nEnd Sub\n' "$WORK/record.txt"
} >"$WORK/main.bas"
cp "$WORK/main.bas" "$OUT/basic_module_main.bas"
put_module Module1 "$WORK/main.bas"
run_macro
if engine=$(engine_of "$LO_PID"); then
    a11y_wait "$engine" alert "Basic and Quorvel" >/dev/null 2>&1 || fail "design: no box titled 'Basic and Quorvel'"
    a11y_wait "$engine" label $'Keep the "draft" of today\'s report?\nIt has changes.' >/dev/null 2>&1 ||
        fail "design: the message is not shown"
    for button in "Keep it" "Drop it" "Cancel"; do
        a11y_wait "$engine" "push button" "$button" >/dev/null 2>&1 || fail "design: no button '$button'"
    done
    a11y_wait "$engine" image Bulb >/dev/null 2>&1 || fail "design: the Bulb icon is not shown"
    [ "$FAILS" -gt 0 ] && a11y_dump "$engine" "$OUT/basic_module_design.tree"
    a11y_press "$engine" "push button" "Drop it" >/dev/null 2>&1 || fail "design: 'Drop it' could not be pressed"
else
    fail "design: the office started no wendrel"
fi
record
[ "$CODE" = 7 ] || fail "design: Basic got '$CODE', expected 7"

# ---- A hostile title is text.
cat >"$WORK/hostile.bas" <<EOF2
Sub Main
	Dim t As String, r As Integer, f As Integer
	t = "it's " & Chr\$(34) & "x" & Chr\$(34) & " \$(touch ran1) \`touch ran2\`; touch ran3" & Chr\$(10) & "' ; touch ran4 '"
	r = QuorvelFun("Nothing runs.", 0, t)
	f = FreeFile
	Open "$WORK/record.txt" For Output As #f
	Print #f, r
	Close #f
End Sub
EOF2
put_module Module1 "$WORK/hostile.bas"
run_macro
title=$'it\'s "x" $(touch ran1) `touch ran2`; touch ran3\n\' ; touch ran4 \''
if engine=$(engine_of "$LO_PID"); then
    a11y_wait "$engine" alert "$title" >/dev/null 2>&1 || {
        fail "hostile: the title is not shown as it is"
        a11y_dump "$engine" "$OUT/basic_module_hostile.tree"
    }
    a11y_press "$engine" "push button" OK >/dev/null 2>&1 || fail "hostile: OK could not be pressed"
else
    fail "hostile: the office started no wendrel"
fi
record
[ "$CODE" = 1 ] || fail "hostile: Basic got '$CODE', expected 1"
ls "$WORK" "$profile" | grep -q '^ran' && fail "hostile: the title ran as a command"

finish "basic_module"
