#pragma once
// `wendrel --quorvel ...`: a message box for shell scripts.
#include <QStringList>

// Shows the message the arguments describe and returns the exit status (the
// return code of the button, or 64 for a bad option or value). Takes main()'s
// arguments and makes the application itself, only when a message is shown.
int RunQuorvelCommand(int &argc, char **argv);
