# Shared by the end-to-end scripts that run Basic in LibreOffice (sourced after
# xserver.sh): a private profile made headless (new_profile), a module written
# into its Standard library (put_module) and a MsgBox of the test's own that
# records each call instead of showing it (msgbox_recorder).

# new_profile DIR: a fresh LibreOffice profile in DIR; LIBRARY is its Standard
# library. Fails (returns 1) when the office made none.
new_profile() {
    profile="$1"
    timeout -k 5 120 soffice --headless --terminate_after_init "-env:UserInstallation=file://$profile" >/dev/null 2>&1
    library="$profile/user/basic/Standard"
    [ -d "$library" ]
}

# put_module NAME TEXTFILE: writes a Basic module into the profile's Standard
# library and lists it in the library.
put_module() {
    python3 - "$library" "$1" "$2" <<'PY'
import sys, re
from xml.sax.saxutils import escape
library, name, source = sys.argv[1], sys.argv[2], open(sys.argv[3], encoding="utf-8").read()
with open("%s/%s.xba" % (library, name), "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">\n'
            '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="%s" '
            'script:language="StarBasic">%s</script:module>\n' % (name, escape(source, {'"': "&quot;"})))
xlb = open(library + "/script.xlb", encoding="utf-8").read()
if 'library:name="%s"' % name not in xlb:
    xlb = xlb.replace("</library:library>",
                      ' <library:element library:name="%s"/>\n</library:library>' % name)
    open(library + "/script.xlb", "w", encoding="utf-8").write(xlb)
PY
}

# msgbox_recorder RECORDFILE [ANSWER]: Basic source (plain text) of a MsgBox
# that appends "prompt|type|title" to RECORDFILE and answers ANSWER (6, Yes,
# unless told). It must sit in
# the module whose calls it records: there it comes before the runtime's own.
# A character below 32 or from 127 on is written "<N>" (Basic's Asc gives the
# UTF-16 unit), so every call is one line. The parameter names are Visual
# Basic's, for calls with named arguments.
msgbox_recorder() {
    cat <<EOB
Function Shown(s)
  Dim i As Long, c As Long, acc As String
  For i = 1 To Len(s)
    c = Asc(Mid(s, i, 1))
    If c < 32 Or c >= 127 Then
      acc = acc & "<" & c & ">"
    Else
      acc = acc & Mid(s, i, 1)
    End If
  Next
  Shown = acc
End Function
Function MsgBox(Prompt, Optional Buttons, Optional Title, Optional HelpFile, Optional Context)
  Dim f As Integer
  If IsMissing(Buttons) Then Buttons = 0
  If IsMissing(Title) Then Title = ""
  f = FreeFile
  Open "$1" For Append As #f
  Print #f, Shown(Prompt) & "|" & Buttons & "|" & Shown(Title)
  Close #f
  MsgBox = ${2:-6}
End Function
EOB
}
