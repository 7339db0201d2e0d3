// The Quorvel module for LibreOffice Basic: the QRV_ settings, constants and
// routines a pasted engine call uses, made from the one settings list and the
// one mapping to `wendrel --quorvel`, so the module cannot drift from either.
//
// How the call runs (LibreOffice's Shell returns no status, splits its command
// line at blanks and drops one level of quotes, and Print # turns CR into LF):
// the command goes into a script file in the office's own private temporary
// folder (named by com.sun.star.io.TempFile), every argument single-quoted,
// written as UTF-8 through com.sun.star.io.TextOutputStream on a stream of
// com.sun.star.ucb.SimpleFileAccess (the temporary file's own stream reaches
// the disk only when the office lets go of it); Shell runs `sh` on that one
// path and waits; the script writes the status into a second temporary file,
// which is read and both files removed.
#include "generator/commandargs.h"
#include "generator/targets.h"

#include "engine/setting_names.h"

namespace {

using generator::ArgForm;
using generator::Reach;
using generator::SettingArgument;

const QString kNl = QStringLiteral("\n");

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later; the return after it serves a value outside the enum.
QString BasicType(QrvKind kind) {
    switch (kind) {
    case QrvKind::Text:
        return QStringLiteral("String");
    case QrvKind::Integer:
        return QStringLiteral("Integer");
    case QrvKind::Single:
        return QStringLiteral("Single");
    case QrvKind::Boolean:
        return QStringLiteral("Boolean");
    case QrvKind::Long:
        return QStringLiteral("Long");
    case QrvKind::Variant:
        return QStringLiteral("Variant");
    }
    return QStringLiteral("Variant");
}

// Makes a Basic string literal, in which a quote is written twice: say "hi" becomes "say ""hi""".
// This is quoting for Basic; quoting for the shell is done by QrvWord when the module runs.
QString Quoted(const QString &text) {
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// The Basic lines that add one setting's arguments to `a`, as ArgumentsOf
// writes them for the same value.
QString ArgumentLines(const SettingArgument &row, const engine::SettingDescriptor &d) {
    // The setting's value is not known here, just its variable's name, so each case writes a Basic
    // condition that tests the value when a message is shown.
    const QString name = d.Name();
    // The blanks are part of the literal. The leading one parts this option from whatever `a`
    // already holds, since the pieces are joined with nothing between them; the trailing one parts
    // the option from its value.
    const QString option = Quoted(QStringLiteral(" --") + QString::fromLatin1(row.option) + " ");
    // Writes one line of the form: If condition Then a = a & " --option " & QrvWord(value). Both
    // parameters are Basic source, so a fixed text must come already wrapped by Quoted.
    const auto add = [&](const QString &condition, const QString &value) {
        return QStringLiteral("\tIf ") + condition + QStringLiteral(" Then a = a & ") + option +
               QStringLiteral(" & QrvWord(") + value + QStringLiteral(")") + kNl;
    };
    // No trailing blank here, as a flag has no value after it.
    const QString flag = Quoted(QStringLiteral(" --") + QString::fromLatin1(row.option));
    switch (row.form) {
    case ArgForm::Text:
        return add(name + QStringLiteral(" <> \"\""), name);
    case ArgForm::FontName:
        // A name of blanks alone counts as none, but any other name is passed as it stands,
        // untrimmed.
        return add(QStringLiteral("Trim(") + name + QStringLiteral(") <> \"\""), name);
    case ArgForm::Whole:
        return add(name + QStringLiteral(" <> 0"), QStringLiteral("CStr(") + name + ")");
    case ArgForm::Real:
        // Str writes a decimal point whatever the locale, and puts a blank before a positive
        // number: 8.5 gives " 8.5". Trim takes the blank off, which QrvWord would otherwise
        // enclose in the quotes.
        return add(name + QStringLiteral(" <> 0"), QStringLiteral("Trim(Str(") + name + "))");
    case ArgForm::Flag:
        return QStringLiteral("\tIf ") + name + QStringLiteral(" Then a = a & ") + flag + kNl;
    case ArgForm::Named: {
        QString out;
        // Writes one If for each entry but 0, and the value's caption is the command-line word: an
        // alignment of 2 passes 'center'. With 0, or a number outside the table, no condition
        // holds and the option is left out. A row without a table adds no lines.
        if (d.names)
            for (const engine::NamedValue &e : d.names->entries)
                if (e.value != 0)
                    out += add(name + QStringLiteral(" = ") + QString::number(e.value),
                               Quoted(e.Caption()));
        return out;
    }
    case ArgForm::Bevel:
        // Three outcomes: a negative width passes "0", a width from 1 to QRV_MaxBevelWidth passes
        // itself, and 0 or a larger one passes no option at all.
        return add(name + QStringLiteral(" < 0"), QStringLiteral("\"0\"")) +
               add(name + QStringLiteral(" > 0 And ") + name + QStringLiteral(" <= ") +
                       QString::number(QRV_MaxBevelWidth),
                   QStringLiteral("CStr(") + name + ")");
    case ArgForm::HelpData:
        // The variable may hold a number, a text or nothing, so both the test and the value go
        // through QrvText, which turns Empty and Null into "" and the number 1066 into "1066".
        return add(QStringLiteral("QrvText(") + name + QStringLiteral(") <> \"\""),
                   QStringLiteral("QrvText(") + name + ")");
    }
    return {};
}

QString Declarations() {
    QString out =
        QStringLiteral("' The engine's settings; a pasted engine call assigns them.") + kNl;
    // Covers every descriptor, including those that are not saved or not passed on: the module
    // starts with Option Explicit, so a variable its routines use must be declared.
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors())
        out +=
            QStringLiteral("Global ") + d.Name() + QStringLiteral(" As ") + BasicType(d.kind) + kNl;
    out += kNl +
           QStringLiteral("' The names of the settings' values, as the pasted comments "
                          "write them.") +
           kNl;
    // Each name becomes a Basic identifier, as in Global Const Right_Justify = 1, so the names in
    // these three tables must be valid ones and differ from each other.
    for (const engine::NameTable *table :
         {&engine::kAlignmentNames, &engine::kFont3DNames, &engine::kIconNames})
        for (const engine::NamedValue &e : table->entries)
            out += QStringLiteral("Global Const ") + e.Name() + QStringLiteral(" = ") +
                   QString::number(e.value) + kNl;
    out += QStringLiteral("Global Const QRV_IconCount = ") + QString::number(QRV_IconCount) + kNl;
    // The save and restore routines below size and check their array with this constant.
    out += QStringLiteral("Global Const QRV_SavedSettingCount = ") +
           QString::number(QRV_SavedSettingCount) + kNl;
    return out;
}

QString SaveAndRestore() {
    // Both routines are built in one pass over the list, so a setting is read back from the same
    // element it was kept in. ReDim takes the highest index, not the count: 36 settings need a(0)
    // to a(35).
    QString save = QStringLiteral("' Keeps the settings in the array, in the order of the list.") +
                   kNl + QStringLiteral("Sub QRV_Globals_Save(a())") + kNl +
                   QStringLiteral("\tReDim a(QRV_SavedSettingCount - 1)") + kNl;
    QString restore = QStringLiteral("' Puts back what QRV_Globals_Save kept.") + kNl +
                      QStringLiteral("Sub QRV_Globals_Restore(a())") + kNl +
                      QStringLiteral("\tIf UBound(a) < QRV_SavedSettingCount - 1 Then Exit Sub") +
                      kNl;
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors()) {
        // A negative index marks a setting that takes no part in saving. The element number comes
        // from saveIndex and not from the loop, so skipping one does not shift the others.
        if (d.saveIndex < 0)
            continue;
        const QString element = QStringLiteral("a(") + QString::number(d.saveIndex) + ")";
        save += QLatin1Char('\t') + element + QStringLiteral(" = ") + d.Name() + kNl;
        restore += QLatin1Char('\t') + d.Name() + QStringLiteral(" = ") + element + kNl;
    }
    return save + QStringLiteral("End Sub") + kNl + kNl + restore + QStringLiteral("End Sub") + kNl;
}

QString Arguments() {
    QString out =
        QStringLiteral("' The settings as the arguments of wendrel --quorvel, each one quoted.") +
        kNl + QStringLiteral("Private Function QrvSettingArguments() As String") + kNl +
        QStringLiteral("\tDim a As String") + kNl;
    // The arguments follow the order of this table, not that of the settings list. A row with no
    // descriptor is passed over.
    for (const SettingArgument &row : generator::SettingArguments()) {
        const engine::SettingDescriptor *d = generator::DescriptorOf(row);
        if (!d)
            continue;
        // A setting that is not passed leaves a Basic comment giving the reason. The reason must
        // be a single line, as the apostrophe covers no more than that.
        if (row.reach == Reach::None)
            out += QStringLiteral("\t' ") + d->Name() + QStringLiteral(": not passed, ") +
                   QString::fromLatin1(row.why) + kNl;
        else
            out += ArgumentLines(row, *d);
    }
    // Basic returns what is assigned to the function's name. The text is empty or starts with a
    // blank, so QrvRun can append it straight to its command.
    return out + QStringLiteral("\tQrvSettingArguments = a") + kNl +
           QStringLiteral("End Function") + kNl;
}

// A raw literal, so quotes and '\'' stand as Basic needs them; a closing bracket directly before a
// double quote would end it. QrvWord("it's") gives 'it'\''s'. In QrvRun the lone -- ends the
// options, so a message that starts with a dash is still text. Shell's last argument makes it
// wait; otherwise the status file would be read before the script had written it. RemoveFile is
// False so that the files outlast their objects, and Kill removes them before any result is
// judged. An empty status means that the script did not run.
const char *const kRoutines =
    R"(' A text as one shell word: in single quotes, a quote inside as '\''.
Private Function QrvWord(ByVal s As String) As String
	QrvWord = "'" & Join(Split(s, "'"), "'\''") & "'"
End Function

' Help data as its text; nothing for none.
Private Function QrvText(v) As String
	If IsEmpty(v) Or IsNull(v) Then
		QrvText = ""
	Else
		QrvText = CStr(v)
	End If
End Function

' The zone is a Visual Basic form's; a LibreOffice dialog has none, so the
' message is centred on the screen.
Sub QRV_Zone(Optional oForm)
	QRV_ZoneLeft = 0
	QRV_ZoneTop = 0
	QRV_ZoneWidth = 0
	QRV_ZoneHeight = 0
End Sub

' Each message is its own process, which unloads its window as it ends.
Sub QRV_Unload()
End Sub

Sub QuorvelSub(Msg, MsgType, Title)
	QrvRun Msg, MsgType, Title
End Sub

Function QuorvelFun(Msg, MsgType, Title) As Integer
	QuorvelFun = QrvRun(Msg, MsgType, Title)
End Function

' Runs the message through wendrel --quorvel and returns the pressed button's
' code; 0 with one MsgBox saying why when the program cannot show it.
Private Function QrvRun(ByVal Msg As String, ByVal MsgType As Integer, ByVal Title As String) As Integer
	Dim oScript As Object, oStatus As Object, oOut As Object
	Dim sScript As String, sStatus As String, sLine As String, sCommand As String
	Dim f As Integer, code As Integer
	QrvRun = 0
	oScript = CreateUnoService("com.sun.star.io.TempFile")
	oStatus = CreateUnoService("com.sun.star.io.TempFile")
	oScript.RemoveFile = False
	oStatus.RemoveFile = False
	sScript = ConvertFromURL(oScript.Uri)
	sStatus = ConvertFromURL(oStatus.Uri)
	sCommand = "wendrel --quorvel --type " & QrvWord(CStr(MsgType))
	If Title <> "" Then sCommand = sCommand & " --title " & QrvWord(Title)
	sCommand = sCommand & QrvSettingArguments() & " --"
	If Msg = "-" Then
		' One dash alone would be read from standard input: hand it over there.
		sCommand = "printf '%s\n' - | " & sCommand & " -"
	Else
		sCommand = sCommand & " " & QrvWord(Msg)
	End If
	' The temporary file only names a place in the office's private folder;
	' the script is written there through a stream of its own.
	oOut = CreateUnoService("com.sun.star.io.TextOutputStream")
	oOut.setOutputStream(CreateUnoService("com.sun.star.ucb.SimpleFileAccess").openFileWrite(oScript.Uri))
	oOut.setEncoding("UTF-8")
	oOut.writeString("if ! command -v wendrel >/dev/null 2>&1; then echo 127 >" & QrvWord(sStatus) & "; exit; fi" & Chr(10))
	oOut.writeString(sCommand & Chr(10))
	oOut.writeString("echo ""$?"" >" & QrvWord(sStatus) & Chr(10))
	oOut.closeOutput()
	Shell("/bin/sh", 0, sScript, True)
	sLine = ""
	f = FreeFile
	Open sStatus For Input As #f
	If Not EOF(f) Then Line Input #f, sLine
	Close #f
	Kill sScript
	Kill sStatus
	sLine = Trim(sLine)
	If sLine = "" Then
		MsgBox "The Quorvel message could not be shown: /bin/sh did not run.", 16, "Quorvel"
		Exit Function
	End If
	code = CInt(sLine)
	Select Case code
	Case 127
		MsgBox "The Quorvel message could not be shown: the program wendrel was not found on the PATH.", 16, "Quorvel"
	Case 69
		MsgBox "The Quorvel message could not be shown: wendrel could not open a display.", 16, "Quorvel"
	Case 64
		MsgBox "The Quorvel message could not be shown: wendrel refused a setting.", 16, "Quorvel"
	Case 0 To 7
		QrvRun = code
	Case Else
		MsgBox "The Quorvel message could not be shown: wendrel ended with status " & code & ".", 16, "Quorvel"
	End Select
End Function
)";

} // namespace

QString GenerateBasicModule() {
    QString out = QStringLiteral("' Quorvel for LibreOffice Basic: pasted engine calls of the "
                                 "MsgBox Wizard run here through") +
                  kNl +
                  QStringLiteral("' wendrel --quorvel, which must be on the PATH. Import this "
                                 "module into a library (Basic IDE: Import Basic).") +
                  kNl + QStringLiteral("Option Explicit") + kNl + kNl;
    // The declarations come first because Basic wants module-level variables and constants ahead
    // of the routines. The routines are read as Latin-1, so kRoutines must keep to plain ASCII
    // text.
    out += Declarations() + kNl + SaveAndRestore() + kNl + Arguments() + kNl +
           QString::fromLatin1(kRoutines);
    return out;
}
