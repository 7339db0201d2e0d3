#pragma once
// The settings file's layout (a Windows private profile file), as an
// in-memory model of its lines plus a thin file layer.
//
// A document is parsed once, edited, and serialised once, so a full save or
// load touches the disk a single time. Every line the program does not write
// is kept as it was read; only the line endings become CR LF on the way out.

#include <QByteArray>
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
    // Any bytes at all: UTF-8 or Windows-1252, CR LF, LF or CR line ends.
    static IniDocument Parse(const QByteArray &bytes);
    static IniDocument FromText(const QString &text);
    // UTF-8, every line ended by CR LF.
    QByteArray Serialise() const;

    // The decoded value of the first matching key of the first matching section
    // (names compared without regard to letter case), blanks and tabs around the
    // stored text removed; nothing when section or key is missing.
    std::optional<QString> Value(const QString &section, const QString &key) const;
    // Replaces the value in place, or appends the key at the end of its section,
    // or appends the section (after a blank line) at the end of the document.
    // Returns false, changing nothing, for a section or key name that would
    // itself break the layout (a line break, a key holding "=" or starting
    // with "[" or ";", a section holding "]").
    bool SetValue(const QString &section, const QString &key, const QString &value);
    // Removes the first matching key's line; false when there was none.
    bool RemoveKey(const QString &section, const QString &key);

    bool IsModified() const { return modified_; }
    void ClearModified() { modified_ = false; }
    qsizetype LineCount() const { return qsizetype(lines_.size()); }
    QStringList Lines() const;

  private:
    enum class Kind { Blank, Comment, Section, Key, Other };
    struct Line {
        QString text;
        Kind kind = Kind::Other;
        QString foldedName; // section or key name, case-folded, for lookups
        qsizetype equals = -1;
    };
    static Line Classify(QString text);
    // Line index of the first header of the section, or -1.
    qsizetype FindSection(const QString &folded) const;
    // End (exclusive) of the section starting at header.
    qsizetype SectionEnd(qsizetype header) const;
    qsizetype FindKey(qsizetype header, const QString &foldedKey) const;
    void Insert(qsizetype at, Line line);

    std::vector<Line> lines_;
    std::vector<qsizetype> headers_; // indexes of section lines, ascending
    bool modified_ = false;
};

// ---- File layer ----------------------------------------------------------------

enum class IniLoadResult { Loaded, Missing, Unreadable };

// Reads and parses the whole file. A missing or unreadable file leaves an
// empty document; the result tells which. Anything but a regular file (a
// folder, a pipe, a device) counts as unreadable.
IniLoadResult LoadIniFile(const QString &path, IniDocument &document);
// Replaces the file atomically (a temporary file beside it, then a rename), so
// a failed write leaves the old file intact. Returns whether it succeeded.
bool SaveIniFile(const QString &path, const IniDocument &document);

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
