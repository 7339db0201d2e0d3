#pragma once
// Turning the bytes of a settings file into text.
//
// Files we write are UTF-8. Files from the original 16-bit platform are in the
// Windows-1252 code page, and a file edited by hand may hold both: a user's
// comment typed in an old editor next to values the program wrote. So the
// choice is made for each line on its own: a line that is valid UTF-8 is read
// as UTF-8, any other line as Windows-1252, and one stray byte never changes
// how the rest of the file reads. A file that starts with a UTF-16 byte-order
// mark (what a Windows editor's "Unicode" option saves) is UTF-16 throughout.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace settings {

// Windows-1252, byte by byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same number, as
// Windows itself maps them, so no byte is ever lost.
QString DecodeWindows1252(QByteArrayView bytes);

// One line's bytes (without its line end): UTF-8 when valid, else Windows-1252.
QString DecodeSettingsLine(QByteArrayView line);

// The bytes whose lines make up the file: the file itself from `start` on
// (3 after a UTF-8 byte-order mark, which is dropped), or, for a file with a
// UTF-16 byte-order mark (little or big endian), its text converted to UTF-8.
// In both cases every CR and LF byte ends a line and DecodeSettingsLine reads
// each line. Unpaired surrogates and an odd last byte of a UTF-16 file become
// U+FFFD, so its text survives the conversion.
struct SettingsLineBytes {
    QByteArray bytes;
    qsizetype start = 0;
};
SettingsLineBytes PrepareSettingsBytes(const QByteArray &file);

// The whole file as text by the rules above, line ends kept. Never fails.
QString DecodeSettingsBytes(const QByteArray &bytes);

} // namespace settings
