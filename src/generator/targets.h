#pragma once
// The design in the forms that run outside Visual Basic: a POSIX shell
// snippet that runs `wendrel --quorvel` and the standard call as VBScript for
// Windows Script Host.
// All are pure functions; the command's arguments come from one mapping
// (generator/commandargs.h).

#include "generator/source.h"

#include <QString>

// A text as one shell word: single-quoted, a quote inside as '\'' and any
// control character but the tab and the line feed as a "$(printf '\ooo')"
// piece; '' for the empty text.
QString ShellWord(const QString &text);

// The shell snippet, LF line ends: the command with every argument quoted,
// and in the function form a `case "$?"` with one branch per button of the set.
QString GenerateShellCall(const SourceRequest &request);

// A text as a VBScript string expression in pure ASCII: printable characters
// in quotes (a quote doubled), control characters as Chr(N), every other
// character as ChrW(N) of its UTF-16 units; "" for the empty text.
QString VbScriptExpression(const QString &text);

// The standard call as VBScript, CR LF line ends, pure ASCII.
QString GenerateVbScriptCall(const SourceRequest &request);

// The LibreOffice Basic module (LF line ends): every QRV_ setting, constant
// and routine the engine call uses, with QuorvelFun and QuorvelSub running
// `wendrel --quorvel` for the message, type, title and every setting.
QString GenerateBasicModule();
