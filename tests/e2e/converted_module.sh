#!/usr/bin/env bash
# A module of MsgBox calls in many forms, some of which --convert leaves alone,
# run twice in LibreOffice Basic (headless, a private profile): as written,
# with a MsgBox of the test's own that records each call's prompt, type and
# title, and as `wendrel --convert` turned it, beside the module of
# `wendrel --source module`, whose calls reach a stand-in wendrel first on the
# PATH that records its message, type and title and answers Yes. The two
# records must be the same call by call, the converted calls through the
# stand-in and the others still through MsgBox. (A Basic runtime error would
# wait for an answer that a headless office never gets, hence the timeouts.)
set -u
source "$(dirname "$0")/lib/xserver.sh"
source "$(dirname "$0")/lib/lobasic.sh"
for tool in soffice python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 0; }
done
GOLDEN="$(cd "$(dirname "$0")/../app/golden" && pwd)/convert_module.bas"

WORK=$(mktemp -d)
on_exit 'rm -rf "$WORK"'
new_profile "$WORK/lo" || { fail "LibreOffice made no profile"; finish converted_module; }
"$BIN" --source module >"$WORK/Quorvel.bas" || fail "no Quorvel module"
put_module Quorvel "$WORK/Quorvel.bas"
cp "$GOLDEN" "$WORK/Orders.bas"
(cd "$WORK" && "$BIN" --convert --in-place Orders.bas >/dev/null 2>"$WORK/convert.txt") || fail "--convert failed"
cp "$WORK/Orders.bas" "$OUT/converted_module.bas"

# The stand-in: one line per message, written as the Basic recorder writes it.
mkdir "$WORK/bin"
cat >"$WORK/bin/wendrel" <<'PY'
#!/usr/bin/env python3
import os, sys
args = sys.argv[1:]
opts, message = args[:args.index("--")], args[args.index("--") + 1:]
def value(name):
    return opts[opts.index(name) + 1] if name in opts else ""
def shown(s):
    return "".join("<%d>" % ord(c) if ord(c) < 32 or ord(c) >= 127 else c for c in s)
with open(os.environ["CONVERTED_RECORD"], "a", encoding="utf-8") as f:
    f.write("Q %s|%s|%s\n" % (shown(message[0] if message else ""), value("--type"), shown(value("--title"))))
sys.exit(6)
PY
chmod +x "$WORK/bin/wendrel"

# run_module SOURCE RECORD: SOURCE's module (as the Standard library's Orders,
# with the recorder and a Main that calls both of its procedures) run headless.
run_module() {
    python3 - "$1" "$WORK/run.bas" "$(msgbox_recorder "$2")" <<'PY'
import sys
source, target, recorder = sys.argv[1], sys.argv[2], sys.argv[3]
text = open(source, encoding="utf-8", newline="").read().replace("\r\n", "\n").replace("\r", "\n")
# The module is a part of a program: the variable its other parts declare is
# declared here. LibreOffice has no Debug object; printing goes nowhere.
lines = [l.replace("Debug.Print ", "DebugPrint ") for l in text.split("\n") if not l.startswith("Attribute VB_")]
lines.insert(lines.index("Option Explicit") + 1, "Private x As Integer")
open(target, "w", encoding="utf-8").write("Option VBASupport 1\n" + "\n".join(lines) + "\n" + recorder + "\n"
    "Sub DebugPrint(v)\nEnd Sub\nSub Main\n  SendOrder 2000\n  Confirm \"it\"\nEnd Sub\n")
PY
    put_module Orders "$WORK/run.bas"
    : >"$2"
    CONVERTED_RECORD="$2" PATH="$WORK/bin:$PATH" timeout -k 5 60 soffice --headless \
        "-env:UserInstallation=file://$profile" "macro:///Standard.Orders.Main" >/dev/null 2>&1 ||
        fail "$(basename "$1"): the office did not end by itself (a Basic error?)"
}

run_module "$GOLDEN" "$WORK/original.txt"
cp "$WORK/original.txt" "$OUT/converted_module_original.txt"
run_module "$WORK/Orders.bas" "$WORK/converted.txt"
cp "$WORK/converted.txt" "$OUT/converted_module_converted.txt"

# Every call ran once in each run; the converted ones through the stand-in
# ("Q "), the ones --convert reported as left alone through MsgBox.
calls=$(grep -oi '\bmsgbox\b' "$GOLDEN" | wc -l)
[ "$(wc -l <"$WORK/original.txt")" = "$calls" ] ||
    fail "the original module recorded $(wc -l <"$WORK/original.txt") of its $calls calls"
[ "$(wc -l <"$WORK/converted.txt")" = "$calls" ] ||
    fail "the converted module recorded $(wc -l <"$WORK/converted.txt") of the $calls calls"
converted=$(grep -cE '^\s*(QuorvelSub QRV_Msg|.*= QuorvelFun\(QRV_Msg)' "$WORK/Orders.bas")
[ "$(grep -c '^Q ' "$WORK/converted.txt")" = "$converted" ] ||
    fail "$(grep -c '^Q ' "$WORK/converted.txt") calls reached the stand-in, the module has $converted engine calls"
[ "$(grep -vc '^Q ' "$WORK/converted.txt")" = "$(wc -l <"$WORK/convert.txt")" ] ||
    fail "$(grep -vc '^Q ' "$WORK/converted.txt") calls still went to MsgBox, --convert reported $(wc -l <"$WORK/convert.txt") left alone"
# The engine shows CR LF and a lone CR as the same one line break, and a
# design holds a line break as one CR: the prompts are compared so.
sed -e 's/^Q //' -e 's/<13><10>/<13>/g' "$WORK/converted.txt" >"$WORK/converted.cmp"
sed -e 's/<13><10>/<13>/g' "$WORK/original.txt" >"$WORK/original.cmp"
diff "$WORK/original.cmp" "$WORK/converted.cmp" >"$WORK/diff.txt" ||
    fail "the converted calls differ (< original, > converted):"$'\n'"$(cat "$WORK/diff.txt")"
finish "converted_module"
