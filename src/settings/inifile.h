#pragma once
// The settings file's layout (a Windows private profile file), as an
// in-memory model of its lines plus a thin file layer.
//
// A document is parsed once, edited, and serialised once, so a full save or
// load touches the disk a single time. Every line the program does not write
// is kept as it was read, byte for byte; only the line endings become CR LF on
// the way out.

#include "platform/boundedfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace settings {

// ---- Value encoding ------------------------------------------------------------
//
// A value must never change the file's structure, so a value holding a line
// break (or any other control character) is written in an escaped form:
// the mark U+241B "␛", then the text with "\\" for a backslash, "\r", "\n",
// and "\uXXXX" for other control characters and unpaired surrogates. Every
// other value is written as it stands, which is also what files of the
// original platform hold; they cannot contain the mark, which lies outside
// Windows-1252, so they read back unchanged.
inline constexpr char16_t kEscapedValueMark = 0x241B;
QString EncodeProfileValue(const QString &value);
QString DecodeProfileValue(const QString &stored);

// ---- Document ------------------------------------------------------------------

class IniDocument {
  public:
    IniDocument() = default;
    // Any bytes at all (textcodec.h): each line UTF-8 or Windows-1252, or UTF-16
    // after its byte-order mark; CR LF, LF or CR line ends. The document shares
    // the bytes and keeps each line as a span of them, so a file of blank lines
    // or comments costs 12 bytes a line beyond the file itself. Throws
    // std::bad_alloc when that cannot be held (the offsets are 32 bits, so
    // past 4 GiB as well; the file layer never reads that much).
    static IniDocument Parse(const QByteArray &bytes);
    // Text that is already decoded; no byte-order mark is looked for.
    static IniDocument FromText(const QString &text);
    // Every line ended by CR LF. A line read and not changed keeps its bytes as
    // they were read (so a Windows-1252 line stays Windows-1252 and reads back
    // the same); a changed or new line is UTF-8.
    QByteArray Serialise() const;

    // The decoded value of the first matching key of the first matching section
    // (names compared without regard to letter case), blanks and tabs around the
    // stored text removed; nothing when section or key is missing.
    std::optional<QString> Value(const QString &section, const QString &key) const;
    // Whether Value would find the key, without decoding the value.
    bool HasKey(const QString &section, const QString &key) const;
    // Replaces the value in place, or appends the key at the end of its section,
    // or appends the section (after a blank line) at the end of the document.
    // A value that reads the same as the one stored (however the line spells
    // it: its encoding, its escapes, blanks around it) leaves the line and its
    // bytes alone. Returns false, changing nothing, for a section or key name
    // that would itself break the layout (a line break, a key holding "=" or
    // starting with "[" or ";", a section holding "]") or that UTF-8 cannot
    // carry (an unpaired surrogate).
    bool SetValue(const QString &section, const QString &key, const QString &value);
    // Removes the first matching key's line; false when there was none.
    bool RemoveKey(const QString &section, const QString &key);

    bool IsModified() const { return modified_; }
    void ClearModified() { modified_ = false; }
    qsizetype LineCount() const { return qsizetype(lines_.size()); }
    QString LineText(qsizetype index) const;
    QStringList Lines() const;

  private:
    enum class Kind : quint8 { Blank, Comment, Section, Key, Other };
    // A span of source_ or, for a line the program wrote, of own_; the tag
    // holds the kind, which of the two, and a hash of the folded name of a
    // section or key, so a lookup decodes only the names that may match.
    struct Line {
        quint32 begin = 0;
        quint32 length = 0;
        quint32 tag = 0;
    };
    static IniDocument ParseLines(QByteArray bytes, qsizetype start);
    Line MakeLine(qsizetype begin, qsizetype length, bool own) const;
    Line AppendOwnLine(QStringView head, QStringView rest = {});
    void DropOwnLine(const Line &line);
    QByteArrayView Bytes(const Line &line) const;
    QString FoldedName(const Line &line) const;
    // Line index of the first header of the section, or -1.
    qsizetype FindSection(const QString &folded) const;
    // End (exclusive) of the section starting at header.
    qsizetype SectionEnd(qsizetype header) const;
    qsizetype FindKey(qsizetype header, const QString &foldedKey) const;
    void Insert(qsizetype at, Line line);

    QByteArray source_;       // the bytes as read, shared with the caller
    QByteArray own_;          // changed and new lines, UTF-8, one after another
    qsizetype ownUnused_ = 0; // bytes of own_ no line refers to any more
    std::vector<Line> lines_;
    std::vector<quint32> headers_; // indexes of section lines, ascending
    bool modified_ = false;
};

// ---- File layer ----------------------------------------------------------------

// The largest settings file read. The program's own file is a few kilobytes and
// a long message adds its length; a larger file is refused as a whole rather
// than read in part, because a save would then drop its tail.
inline constexpr qint64 kMaxSettingsFileBytes = 16 * 1024 * 1024;

enum class IniLoadResult { Loaded, Missing, Unreadable };

// Reads and parses the whole file through the bounded reader. A missing or
// unreadable file leaves an empty document; the result tells which, and
// `error` (when given) why it could not be read: anything but a regular file
// (a folder, a pipe, a device, a file of /proc), a symbolic link loop, no
// permission, more than kMaxSettingsFileBytes, or no memory to hold it.
IniLoadResult LoadIniFile(const QString &path, IniDocument &document,
                          platform::ReadError *error = nullptr);
// Replaces the file atomically (a temporary file beside it, then a rename), so
// a failed write leaves the old file intact. Returns whether it succeeded; a
// failure is reported through the writer (platform/boundedfile.h).
bool SaveIniFile(const QString &path, const IniDocument &document);
// A file that could not be read is never replaced: reports the write given
// up (once per failure episode, as the writer does) and returns false.
bool RefuseUnreadableFile(const QString &path, platform::ReadError why);

} // namespace settings

// ---- Profile operations, one key at a time ----------------------------------------

// The found flag is returned; value gets the whole text with blanks trimmed, or
// the empty text.
bool ReadIniValue(const QString &section, const QString &key, const QString &file, QString &value);
bool ReadIniValue(const QString &section, const QString &key, const settings::IniDocument &document,
                  QString &value);
// Writes the key (an empty text stores the key with an empty value); the file
// is created when missing. Returns whether the file now holds the value.
bool WriteIniValue(const QString &section, const QString &key, const QString &value,
                   const QString &file);
// Removes the key's line. Returns false only when the file could not be written.
bool DeleteIniKey(const QString &section, const QString &key, const QString &file);
