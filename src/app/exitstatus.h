#pragma once
// The exit statuses every form of the program shares (the BSD sysexits
// convention, which scripts already know), and their one description that
// --help and the manual page show.
#include "platform/application.h"

#include <QList>
#include <QString>
#include <utility>

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 64;     // EX_USAGE: an unknown argument, a bad option or value
inline constexpr int kExitDataError = 65; // EX_DATAERR: input that cannot be read as a design
inline constexpr int kExitNoInput = 66;   // EX_NOINPUT: a missing or unreadable input file
inline constexpr int kExitNoDisplay = platform::kExitNoDisplay; // EX_UNAVAILABLE: 69
inline constexpr int kExitInternal = 70; // EX_SOFTWARE: out of memory, output that failed
inline constexpr int kExitCannotWrite =
    73; // EX_CANTCREAT: a file --convert --in-place could not replace

// Status and meaning, one row each, in the order --help lists them.
const QList<std::pair<QString, QString>> &CommonExitStatuses();

} // namespace app
