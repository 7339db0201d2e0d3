#pragma once
// `wendrel --quorvel ...`: a message box for shell scripts.
#include <QStringList>

// Shows the message the arguments describe and returns the exit status (the
// return code of the button, 64 for a bad option or value, 69 when no display
// can be opened). Takes main()'s arguments and makes the application itself,
// only when a message is shown; Qt never sees the arguments.
int RunQuorvelCommand(int argc, char **argv);

// The --help text, its option part made from the same table the parser uses.
QString QuorvelCommandUsage();
