#pragma once
// `wendrel --import [FILE|-]`: reads the first message-box call of a Visual
// Basic source (a file, or standard input for "-" or no operand) and prints
// the design as a settings file, so that `wendrel --source standard
// --settings THAT` writes the call again. A call that cannot become a design
// is one line "LINE:COL: what was found" on standard error, status 65, and
// nothing on standard output.

#include "app/commandline.h"
#include "app/exitstatus.h"
#include "model/vbread/msgboxreader.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>
#include <optional>

inline constexpr int kImportOk = app::kExitOk;
inline constexpr int kImportUsage = app::kExitUsage; // a bad option or more than one file
inline constexpr int kImportDataError =
    app::kExitDataError; // no call, or one that cannot be a design
inline constexpr int kImportFileError = app::kExitNoInput; // the file cannot be read

// The settings-file text of the source's first call, or why there is none.
struct ImportResult {
    QByteArray settingsText;
    std::optional<vbread::ReadError> error;
};
ImportResult ImportDesign(QStringView source);

// arguments: the program's own, the program name first.
int RunImportCommand(const QStringList &arguments);

app::CommandForm ImportCommandForm();
