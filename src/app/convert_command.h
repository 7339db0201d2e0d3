#pragma once
// `wendrel --convert [--in-place] FILE...`: every standard MsgBox call of the
// modules that can be read becomes the engine call the wizard writes for it
// (util/moduleconvert.h); everything else stays byte for byte, in the file's
// own encoding (UTF-8 or Windows-1252) and line ends. Each call left alone is
// a line "FILE:LINE:COL: reason" on standard error. The converted text goes
// to standard output, or with --in-place replaces each file atomically, the
// original kept as FILE.bak.

#include "app/commandline.h"

#include <QStringList>

inline constexpr int kConvertOk = kExitOk;
inline constexpr int kConvertUsage = kExitUsage;       // a bad option, or no file
inline constexpr int kConvertFileError = kExitNoInput; // a file could not be read
inline constexpr int kConvertWriteError =
    kExitCannotWrite; // a converted file or its copy could not be written

// arguments: the program's own, the program name first.
int RunConvertCommand(const QStringList &arguments);

app::CommandForm ConvertCommandForm();
