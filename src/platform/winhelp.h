#pragma once
// WinHelp(owner, file, command, data): how the program and the engine ask for
// help. The platform holds only the contract: the command numbers, the call,
// and how a help file's name is found. The help program that answers the call
// (the viewer and the help-file format, src/help) sits above the engine, which
// calls WinHelp for its help button; so the help program is installed at run
// time with SetHelpProgram (help::UseHelpViewer, called once by the program's
// main and by the test main), and WinHelp forwards to it.

#include <QString>
#include <QVariant>

class QWidget;

namespace platform {

// The commands, with the numbers of the original platform. Generated source
// and saved settings carry these numbers, so they never change.
inline constexpr unsigned HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_INDEX = 3, HELP_CONTENTS = 3,
                          HELP_HELPONHELP = 4, HELP_SETINDEX = 5, HELP_SETCONTENTS = 5,
                          HELP_CONTEXTPOPUP = 8, HELP_FORCEFILE = 9, HELP_KEY = 0x101,
                          HELP_COMMAND = 0x102, HELP_PARTIALKEY = 0x105;

// A help program: answers one WinHelp call, with WinHelp's arguments and result.
using HelpProgram = int (*)(QWidget *owner, const QString &helpFile, unsigned command,
                            const QVariant &data);

// Makes program answer every later WinHelp call (nullptr: none does) and
// returns the one installed before.
HelpProgram SetHelpProgram(HelpProgram program);

// The file a help-file name stands for: the name as given, with "\" read as
// "/", relative names looked up in the current folder and then the program's
// folder, and letter case ignored where no exact match exists (names from the
// original platform are often upper-cased). Names are bytes (see
// platform::NativePath), so one that is not valid UTF-8 is found as well. A
// regular file wins; failing that, a name that exists as something else (a
// pipe, a device, a folder, a loop of symbolic links) is returned, so that the
// help window can say why it cannot be read. Empty when nothing has the name.
QString ResolveHelpPath(const QString &helpFile);

// The help file of the program: the program's folder, then "Quorvel.hlp".
QString ProgramHelpFile();

// Every help request of the program: WinHelp on the program's help file, with
// no owner window so that the help window outlives the dialog that asked.
// HELP_PARTIALKEY opens the contents first and then the search with an empty text.
void ShowHelp(unsigned command, long data);

} // namespace platform

// Asks the installed help program; returns non-zero when the request was
// carried out, 0 otherwise. data is a number (context number) or a text
// (keyword, macro), as VB passes it. Without an installed help program the
// call shows nothing and returns 0, as a failed request does.
int WinHelp(QWidget *owner, const QString &helpFile, unsigned command, const QVariant &data);
