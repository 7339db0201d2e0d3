#pragma once
// The program's own folder, finding a file there or on the search path, and
// starting another program. Nothing here passes through a shell.
#include <QString>
#include <QStringList>

namespace platform {

// The executable's folder with a trailing '/', letter case kept (App.Path + "\").
QString ProgramDirectory();
// The executable's base name without suffix, upper-cased (App.EXEName).
QString ProgramExeName();

// OpenFile with OF_EXIST: the full path of a file of that name in the program
// folder, else in the first PATH folder that has it; "" if none. Only a plain
// file name is looked up: a name with a folder part ("a/b", "..") is not, and
// yields "".
QString FindFileOnSearchPath(const QString &fileName);

// Shell-style window states (1 normal, 2 minimised, 3 maximised; others normal).
enum ProgramWindowState : int {
    ProgramWindowNormal = 1,
    ProgramWindowMinimized = 2,
    ProgramWindowMaximized = 3,
};

// Starts a program detached, with an argument list (never a command line for a
// shell). The program is a plain file name found by FindFileOnSearchPath, so a
// path comes only from the program folder or PATH. The window state is a hint:
// this platform has no way to hand a show state to another process, so it is
// accepted and otherwise ignored (documented in docs/services.md). Returns false
// when the program is not found or does not start.
bool StartProgram(const QString &program, const QStringList &arguments = {},
                  int windowState = ProgramWindowNormal);

} // namespace platform
