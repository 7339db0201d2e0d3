#pragma once
// A Visual Basic source file as text, and back to the same bytes: modules
// come as UTF-8 (with or without a byte-order mark) or, from older editors,
// as Windows-1252, and a converted file keeps its encoding.

#include "platform/boundedfile.h"

#include <QByteArray>
#include <QString>

namespace util {

// The largest module read: a project's biggest files are far smaller.
inline constexpr qint64 kMaxModuleBytes = 64 * 1024 * 1024;

struct ModuleText {
    QString text;
    bool windows1252 = false; // not valid UTF-8
    bool byteOrderMark = false;
};

// The whole file as UTF-8 when it is valid UTF-8, otherwise as Windows-1252.
ModuleText DecodeModule(const QByteArray &bytes);
// The text in the module's own encoding. A character Windows-1252 lacks (only
// the program adds text, and only ASCII) is written as "?".
QByteArray EncodeModule(const QString &text, const ModuleText &like);

// A file through the bounded reader, or standard input for "-" (with the same cap).
platform::BoundedRead ReadModuleFile(const QString &path);

} // namespace util
