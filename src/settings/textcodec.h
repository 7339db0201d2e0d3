#pragma once
// Turning the bytes of a settings file into text and back.
//
// Files we write are UTF-8. Files from the original 16-bit platform are in the
// Windows-1252 code page, which is almost never valid UTF-8 once it holds a
// single accented letter, so a file that is not valid UTF-8 is read as 1252.

#include <QByteArray>
#include <QString>

namespace settings {

// Windows-1252, byte by byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same number, as
// Windows itself maps them, so no byte is ever lost.
QString DecodeWindows1252(const QByteArray &bytes);

// The whole file as text: a UTF-8 byte-order mark is dropped; valid UTF-8 is
// read as UTF-8, anything else as Windows-1252. Never fails.
QString DecodeSettingsBytes(const QByteArray &bytes);

} // namespace settings
