#pragma once
// Converting a whole Visual Basic module: every standard MsgBox call that can
// be read becomes the engine call the wizard writes for it, and everything
// else stays as it was, byte for byte.
//
// A statement (MsgBox ..., Call MsgBox(...)) becomes the statement form of the
// engine call; target = MsgBox(...) the function form assigning to the same
// target; a call inside If or Select Case gets the function form's block
// before its line and QRV_ReturnCode in its place. The declarations are
// written once per procedure. A call left alone is reported with its place
// and the reason.

#include "model/vbread/vbtokens.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <vector>

namespace util {

struct ConvertStamp {
    QString exeName;     // "WENDREL"
    QString versionText; // "3.04"
    QDateTime moment;    // for the generated stamp lines
    QLocale locale = QLocale::system();
};

struct LeftAlone {
    vbread::SourcePos pos;
    QString reason;
};

struct ConvertedModule {
    QString text;
    int converted = 0;
    std::vector<LeftAlone> leftAlone;
};

ConvertedModule ConvertModule(const QString &text, const ConvertStamp &stamp);

// One file converted: read through the bounded reader, decoded, converted and
// encoded back in its own encoding (unchanged bytes when no call converts).
struct FileConversion {
    bool read = false;
    QString readError; // when not read: why, as a short phrase
    QByteArray original;
    QByteArray bytes; // the converted file
    ConvertedModule module;
};
FileConversion ConvertFile(const QString &path, const ConvertStamp &stamp);

// Keeps the original as path + ".bak" and replaces the file, each atomically
// through the program's one atomic writer. Nothing is written when no call
// was converted. Returns false when a write failed (the file then is either
// untouched or complete).
bool ReplaceWithBackup(const QString &path, const FileConversion &conversion);

} // namespace util
