#pragma once
// Ending the session: a desktop that logs out, or anyone who stops the
// program politely (SIGTERM, SIGHUP, Ctrl+C in the terminal: SIGINT), gets the
// same orderly end as a close of the window, so a design is never lost because
// the desktop ended the program.

#include <QObject>
#include <functional>

namespace platform {

// From now on SIGTERM, SIGHUP and SIGINT run `end` once, in the event loop (a
// signal handler may do almost nothing itself). A second signal before the
// program has ended ends it at once, with status 128 + the signal's number,
// for a program that cannot end in an orderly way. `end` lives as long as
// context.
void EndOnTerminationSignals(QObject *context, std::function<void()> end);

// The session's end has begun: every modal window on show is hidden, which
// leaves its modal loop, and ProgramEnding() tells the code those loops return
// to that no further box is to open. An end may come while boxes are nested
// several deep; each loop unwinds to the one below until the program ends.
void BeginProgramEnd();
bool ProgramEnding();
// Takes the end back, for a test that ends the program more than once in one
// process.
void ForgetProgramEnd();

} // namespace platform
