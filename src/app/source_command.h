#pragma once
// `wendrel --source standard|engine [--settings FILE]`: prints the source text
// the wizard would put on the clipboard for the design saved in a settings file.
//
// The design is loaded as the wizard's startup loads it; without --settings the
// settings file is the one the wizard itself would load, found without writing
// anything (SettingsFileForReading). The file is read through the bounded
// reader, so a /proc file, a pipe or an oversized file is an error line, and a
// --settings name whose bytes are not UTF-8 (kept by platform::PathFromArgument)
// is opened by those bytes. The command never writes to the disk. The text goes
// to standard output as UTF-8 bytes, CR LF line ends included. It is printed
// whatever the file's "Output to Clipboard" preference says: asking for the
// source is the point of the command.
#include "app/commandline.h"

#include <QStringList>

#include "app/exitstatus.h"

// Exit status of the command: the program's common ones.
inline constexpr int kSourceOk = app::kExitOk;
inline constexpr int kSourceFileError = app::kExitNoInput;      // a missing or unreadable file
inline constexpr int kSourceUsageError = app::kExitUsage;       // a bad or missing option
inline constexpr int kSourceInternalError = app::kExitInternal; // no memory, failed output

// Returns the exit status: 0 on success, non-zero after a one-line message on
// standard error. arguments are the program's own, the program name first.
int RunSourceCommand(const QStringList &arguments);

// The command as the manual page and the shell completion describe it.
app::CommandForm SourceCommandForm();
