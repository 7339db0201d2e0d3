#pragma once
// Ending the session: a desktop that logs out, or anyone who stops the
// program politely (SIGTERM, SIGHUP), gets the same orderly end as a close of
// the window, so a design is never lost because the desktop ended the program.

#include <QObject>
#include <functional>

namespace platform {

// From now on SIGTERM and SIGHUP run `end` once, in the event loop (a signal
// handler may do almost nothing itself). A second signal before the program
// has ended ends it at once, with status 128 + the signal's number, for a
// program that cannot end in an orderly way. `end` lives as long as context.
void EndOnTerminationSignals(QObject *context, std::function<void()> end);

} // namespace platform
