#pragma once
// `wendrel --convert [--in-place] FILE...`: every standard MsgBox call of the
// modules that can be read becomes the engine call the wizard writes for it
// (util/moduleconvert.h); everything else stays byte for byte, in the file's
// own encoding (UTF-8 or Windows-1252) and line ends. Each call left alone is
// a line "FILE:LINE:COL: reason" on standard error. The converted text goes
// to standard output, or with --in-place replaces each file atomically, the
// original kept as FILE.bak.

#include "app/commandline.h"
#include "app/exitstatus.h"

#include <QStringList>

inline constexpr int kConvertOk = app::kExitOk;
inline constexpr int kConvertUsage = app::kExitUsage;       // a bad option, or no file
inline constexpr int kConvertFileError = app::kExitNoInput; // a file could not be read
inline constexpr int kConvertWriteError =
    app::kExitCannotWrite; // a converted file or its copy could not be written

// arguments: the program's own, the program name first.
int RunConvertCommand(const QStringList &arguments);

app::CommandForm ConvertCommandForm();
