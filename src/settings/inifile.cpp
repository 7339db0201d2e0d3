#include "settings/inifile.h"

#include "platform/vbnum.h"
#include "settings/textcodec.h"

#include <QStringEncoder>
#include <algorithm>
#include <limits>
#include <new>

namespace settings {

namespace {

bool IsBlankChar(QChar c) {
    return c == u' ' || c == u'\t';
}

// The profile layer trims blanks and tabs only; other white space is content.
QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlankChar(text[begin]))
        ++begin;
    while (end > begin && IsBlankChar(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool IsLoneSurrogate(const QString &text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// Characters that some reader could take for the end of a line, the other
// control characters, and anything UTF-8 cannot carry.
bool NeedsEscape(const QString &text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (c == u'\t')
        return false;
    return c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029 ||
           IsLoneSurrogate(text, i);
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

QString Fold(QStringView name) {
    return TrimBlanks(name).toString().toCaseFolded();
}

} // namespace

QString EncodeProfileValue(const QString &value) {
    bool escape = false;
    const QStringView lead = TrimBlanks(value);
    if (!lead.isEmpty() && lead.front() == QChar(kEscapedValueMark))
        escape = true;
    for (qsizetype i = 0; i < value.size() && !escape; ++i)
        escape = NeedsEscape(value, i);
    if (!escape)
        return value;
    QString out;
    out.reserve(value.size() + 8);
    out += QChar(kEscapedValueMark);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == u'\n')
            out += u"\\n";
        else if (NeedsEscape(value, i))
            out += QString::asprintf("\\u%04X", unsigned(c.unicode()));
        else
            out += c;
    }
    return out;
}

QString DecodeProfileValue(const QString &stored) {
    if (stored.isEmpty() || stored.front() != QChar(kEscapedValueMark))
        return stored;
    QString out;
    out.reserve(stored.size());
    const qsizetype n = stored.size();
    for (qsizetype i = 1; i < n; ++i) {
        const QChar c = stored[i];
        if (c != u'\\' || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar next = stored[i + 1];
        if (next == u'\\') {
            out += u'\\';
            ++i;
        } else if (next == u'r') {
            out += u'\r';
            ++i;
        } else if (next == u'n') {
            out += u'\n';
            ++i;
        } else if (next == u'u' && i + 5 < n) {
            int code = 0;
            bool ok = true;
            for (int k = 2; k <= 5 && ok; ++k) {
                const int d = HexDigit(stored[i + k]);
                ok = d >= 0;
                code = code * 16 + d;
            }
            if (ok) {
                out += QChar(char16_t(code));
                i += 5;
            } else {
                out += c; // a stray backslash stays as it is
            }
        } else {
            out += c;
        }
    }
    return out;
}

// ---- Document ------------------------------------------------------------------

namespace {

constexpr quint32 kKindMask = 0x7;
constexpr quint32 kOwnBit = 0x8;
constexpr quint32 kHashMask = ~quint32(0xF);
constexpr qsizetype kMaxStoreBytes = std::numeric_limits<quint32>::max();

bool IsBlankByte(char c) {
    return c == ' ' || c == '\t';
}

// Blanks, tabs and the layout's marks are ASCII, which is the same byte in
// UTF-8 (never part of a longer sequence) and in Windows-1252, so a line's
// kind is found in its bytes before anyone decides how to decode it.
QByteArrayView TrimBlankBytes(QByteArrayView bytes) {
    qsizetype begin = 0, end = bytes.size();
    while (begin < end && IsBlankByte(bytes[begin]))
        ++begin;
    while (end > begin && IsBlankByte(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

quint32 NameHash(const QString &folded) {
    return quint32(qHash(folded, 0)) & kHashMask;
}

bool HasLoneSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

bool StartsWithByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

} // namespace

QByteArrayView IniDocument::Bytes(const Line &line) const {
    const QByteArray &store = (line.tag & kOwnBit) ? own_ : source_;
    return QByteArrayView(store.constData() + line.begin, line.length);
}

IniDocument::Line IniDocument::MakeLine(qsizetype begin, qsizetype length, bool own) const {
    Line line;
    line.begin = quint32(begin);
    line.length = quint32(length);
    line.tag = own ? kOwnBit : 0;
    const QByteArrayView bytes = Bytes(line);
    const QByteArrayView body = TrimBlankBytes(bytes);
    Kind kind = Kind::Other;
    if (body.isEmpty())
        kind = Kind::Blank;
    else if (body.front() == ';')
        kind = Kind::Comment;
    else if (body.front() == '[')
        kind = Kind::Section;
    else if (bytes.contains('='))
        kind = Kind::Key;
    line.tag |= quint32(kind);
    if (kind == Kind::Section || kind == Kind::Key)
        line.tag |= NameHash(FoldedName(line));
    return line;
}

QString IniDocument::FoldedName(const Line &line) const {
    const QByteArrayView bytes = Bytes(line);
    QByteArrayView name;
    if (Kind(line.tag & kKindMask) == Kind::Section) {
        name = TrimBlankBytes(bytes).sliced(1);
        if (const qsizetype close = name.indexOf(']'); close >= 0)
            name = name.first(close);
    } else {
        name = bytes.first(bytes.indexOf('='));
    }
    // The name reads as the whole line does: a line is one encoding or the other.
    const QString text = bytes.isValidUtf8() ? QString::fromUtf8(name) : DecodeWindows1252(name);
    return Fold(text);
}

namespace {

// The length of the UTF-8 the encoder writes for the text: a lone surrogate
// becomes U+FFFD, three bytes.
qsizetype Utf8Length(QStringView text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            n += 1;
        } else if (c < 0x800) {
            n += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            n += 4;
            ++i;
        } else {
            n += 3;
        }
    }
    return n;
}

} // namespace

IniDocument::Line IniDocument::AppendOwnLine(QStringView head, QStringView rest) {
    // Encoded straight into the store: the UTF-8 of a long value is not made
    // apart from it first, nor the line's text from its two parts.
    const qsizetype size = Utf8Length(head) + Utf8Length(rest);
    const bool mostlyUnused = ownUnused_ > 64 * 1024 && ownUnused_ > own_.size() / 2;
    if (own_.size() + size > kMaxStoreBytes || mostlyUnused) {
        // Lines written over and over leave their old bytes behind; they go
        // before the store grows out of what 32-bit offsets reach.
        QByteArray packed;
        packed.reserve(own_.size() - ownUnused_ + size);
        for (Line &line : lines_)
            if (line.tag & kOwnBit) {
                const QByteArrayView old = Bytes(line);
                line.begin = quint32(packed.size());
                packed += old;
            }
        own_ = std::move(packed);
        ownUnused_ = 0;
        if (own_.size() + size > kMaxStoreBytes)
            throw std::bad_alloc();
    }
    const qsizetype begin = own_.size();
    own_.resize(begin + size);
    QStringEncoder utf8(QStringEncoder::Utf8);
    char *end = utf8.appendToBuffer(own_.data() + begin, head);
    end = utf8.appendToBuffer(end, rest);
    own_.truncate(end - own_.constData()); // the length counted, unless the encoder differs
    return MakeLine(begin, own_.size() - begin, true);
}

void IniDocument::DropOwnLine(const Line &line) {
    if (line.tag & kOwnBit)
        ownUnused_ += line.length;
}

IniDocument IniDocument::ParseLines(QByteArray bytes, qsizetype start) {
    if (bytes.size() > kMaxStoreBytes)
        throw std::bad_alloc();
    IniDocument doc;
    doc.source_ = std::move(bytes);
    const char *data = doc.source_.constData();
    const qsizetype n = doc.source_.size();
    // Counted first, so the table is allocated once at its size instead of
    // doubling through a file of millions of short lines.
    qsizetype count = 0;
    for (qsizetype i = start; i < n; ++i)
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 >= n || data[i + 1] != '\n')))
            ++count;
    if (n > start && data[n - 1] != '\r' && data[n - 1] != '\n')
        ++count;
    doc.lines_.reserve(size_t(count));
    qsizetype begin = start, headers = 0;
    for (qsizetype i = start; i < n; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        doc.lines_.push_back(doc.MakeLine(begin, i - begin, false));
        headers += Kind(doc.lines_.back().tag & kKindMask) == Kind::Section;
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < n) {
        doc.lines_.push_back(doc.MakeLine(begin, n - begin, false));
        headers += Kind(doc.lines_.back().tag & kKindMask) == Kind::Section;
    }
    doc.headers_.reserve(size_t(headers));
    for (qsizetype i = 0; i < qsizetype(doc.lines_.size()); ++i)
        if (Kind(doc.lines_[i].tag & kKindMask) == Kind::Section)
            doc.headers_.push_back(quint32(i));
    return doc;
}

IniDocument IniDocument::Parse(const QByteArray &bytes) {
    SettingsLineBytes prepared = PrepareSettingsBytes(bytes);
    return ParseLines(std::move(prepared.bytes), prepared.start);
}

IniDocument IniDocument::FromText(const QString &text) {
    return ParseLines(text.toUtf8(), 0);
}

QByteArray IniDocument::Serialise() const {
    qsizetype size = 3;
    for (const Line &line : lines_)
        size += qsizetype(line.length) + 2;
    QByteArray out;
    out.reserve(size);
    // The next read takes a byte-order mark at the start for the file's
    // encoding: a first line that itself begins like one (a U+FEFF of its own,
    // a Windows-1252 "ÿþ") gets a UTF-8 mark ahead of it, which is dropped.
    if (!lines_.empty() && StartsWithByteOrderMark(Bytes(lines_.front())))
        out += "\xEF\xBB\xBF";
    for (const Line &line : lines_) {
        out += Bytes(line);
        out += "\r\n";
    }
    return out;
}

QString IniDocument::LineText(qsizetype index) const {
    return DecodeSettingsLine(Bytes(lines_[size_t(index)]));
}

QStringList IniDocument::Lines() const {
    QStringList out;
    out.reserve(qsizetype(lines_.size()));
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i)
        out << LineText(i);
    return out;
}

qsizetype IniDocument::FindSection(const QString &folded) const {
    const quint32 hash = NameHash(folded);
    for (quint32 h : headers_)
        if ((lines_[h].tag & kHashMask) == hash && FoldedName(lines_[h]) == folded)
            return h;
    return -1;
}

qsizetype IniDocument::SectionEnd(qsizetype header) const {
    const auto next = std::upper_bound(headers_.begin(), headers_.end(), quint32(header));
    return next == headers_.end() ? qsizetype(lines_.size()) : qsizetype(*next);
}

qsizetype IniDocument::FindKey(qsizetype header, const QString &foldedKey) const {
    const quint32 tag = NameHash(foldedKey) | quint32(Kind::Key);
    const quint32 mask = kHashMask | kKindMask;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if ((lines_[i].tag & mask) == tag && FoldedName(lines_[i]) == foldedKey)
            return i;
    return -1;
}

void IniDocument::Insert(qsizetype at, Line line) {
    const bool isHeader = Kind(line.tag & kKindMask) == Kind::Section;
    lines_.insert(lines_.begin() + at, line);
    for (quint32 &h : headers_)
        if (h >= at)
            ++h;
    if (isHeader)
        headers_.insert(std::upper_bound(headers_.begin(), headers_.end(), quint32(at)),
                        quint32(at));
    modified_ = true;
}

std::optional<QString> IniDocument::Value(const QString &section, const QString &key) const {
    const qsizetype header = FindSection(Fold(section));
    if (header < 0)
        return std::nullopt;
    const qsizetype at = FindKey(header, Fold(key));
    if (at < 0)
        return std::nullopt;
    // The value is cut out of the line in place: a long message's line is
    // not copied again for it.
    QString text = LineText(at);
    const QStringView value = TrimBlanks(QStringView(text).sliced(text.indexOf(u'=') + 1));
    const qsizetype from = value.data() - text.constData();
    text.truncate(from + value.size());
    text.remove(0, from);
    return DecodeProfileValue(text);
}

bool IniDocument::HasKey(const QString &section, const QString &key) const {
    const qsizetype header = FindSection(Fold(section));
    return header >= 0 && FindKey(header, Fold(key)) >= 0;
}

bool IniDocument::SetValue(const QString &section, const QString &key, const QString &value) {
    const QStringView sectionName = TrimBlanks(section);
    const QStringView keyName = TrimBlanks(key);
    const auto hasBreak = [](QStringView s) { return s.contains(u'\r') || s.contains(u'\n'); };
    if (sectionName.isEmpty() || keyName.isEmpty() || hasBreak(sectionName) || hasBreak(keyName) ||
        sectionName.contains(u']') || keyName.contains(u'=') || keyName.front() == u'[' ||
        keyName.front() == u';' || HasLoneSurrogate(sectionName) || HasLoneSurrogate(keyName))
        return false;

    const QString stored = EncodeProfileValue(value);
    const qsizetype header = FindSection(Fold(sectionName));
    if (header >= 0) {
        const qsizetype at = FindKey(header, Fold(keyName));
        if (at >= 0) {
            // Compared as the next read will see it: a line that already says
            // the same keeps its bytes (a Windows-1252 line, "\u001b" in lower
            // case, an escape the value does not need, blanks around it).
            QString text = LineText(at);
            const qsizetype eq = text.indexOf(u'=');
            // Only an escaped value reads as other than it stands; the others
            // are compared where they are (a long message is not copied).
            const auto readsTheSame = [](QStringView a, QStringView b) {
                a = TrimBlanks(a);
                b = TrimBlanks(b);
                const auto escaped = [](QStringView v) {
                    return !v.isEmpty() && v.front() == QChar(kEscapedValueMark);
                };
                if (!escaped(a) && !escaped(b))
                    return a == b;
                return DecodeProfileValue(a.toString()) == DecodeProfileValue(b.toString());
            };
            if (!readsTheSame(QStringView(text).sliced(eq + 1), stored)) {
                // The key's part goes on; the old line's text (as long as its
                // value) goes before the new line is written.
                const QString keyPart = std::as_const(text).first(eq + 1);
                text = QString();
                const Line old = lines_[size_t(at)];
                lines_[size_t(at)] = AppendOwnLine(keyPart, stored);
                DropOwnLine(old);
                modified_ = true;
            }
            return true;
        }
        // After the section's last non-blank line, so the blank line that
        // separates it from the next section stays where it is.
        qsizetype at2 = SectionEnd(header);
        while (at2 > header + 1 && Kind(lines_[size_t(at2 - 1)].tag & kKindMask) == Kind::Blank)
            --at2;
        Insert(at2, AppendOwnLine(keyName.toString() + u'=' + stored));
        return true;
    }
    if (!lines_.empty() && Kind(lines_.back().tag & kKindMask) != Kind::Blank)
        Insert(qsizetype(lines_.size()), AppendOwnLine(QString()));
    Insert(qsizetype(lines_.size()), AppendOwnLine(u'[' + sectionName.toString() + u']'));
    Insert(qsizetype(lines_.size()), AppendOwnLine(keyName.toString() + u'=' + stored));
    return true;
}

bool IniDocument::RemoveKey(const QString &section, const QString &key) {
    const qsizetype header = FindSection(Fold(section));
    if (header < 0)
        return false;
    const qsizetype at = FindKey(header, Fold(key));
    if (at < 0)
        return false;
    DropOwnLine(lines_[size_t(at)]);
    lines_.erase(lines_.begin() + at);
    for (quint32 &h : headers_)
        if (h > at)
            --h;
    modified_ = true;
    return true;
}

// ---- File layer ----------------------------------------------------------------

IniLoadResult LoadIniFile(const QString &path, IniDocument &document, platform::ReadError *error) {
    document = IniDocument();
    const auto fail = [&](platform::ReadError why) {
        if (error)
            *error = why;
        return why == platform::ReadError::NotFound ? IniLoadResult::Missing
                                                    : IniLoadResult::Unreadable;
    };
    // Not Qt's file classes: a /proc file passes as a regular file and never
    // ends, a pipe blocks the first read; the bounded reader refuses both.
    platform::BoundedRead read =
        platform::ReadBoundedFile(path, kMaxSettingsFileBytes, platform::OverLimit::Refuse);
    if (!read.Ok())
        return fail(read.error);
    try {
        document = IniDocument::Parse(read.bytes);
    } catch (const std::bad_alloc &) {
        document = IniDocument();
        return fail(platform::ReadError::OutOfMemory);
    }
    if (error)
        *error = platform::ReadError::None;
    return IniLoadResult::Loaded;
}

bool SaveIniFile(const QString &path, const IniDocument &document) {
    return platform::ReplaceFileAtomically(path, document.Serialise());
}

bool RefuseUnreadableFile(const QString &path, platform::ReadError why) {
    platform::RefuseWrite(path, QStringLiteral("it could not be read: ") +
                                    platform::ReadErrorText(why, kMaxSettingsFileBytes));
    return false;
}

} // namespace settings

using settings::IniDocument;
using settings::IniLoadResult;

bool ReadIniValue(const QString &section, const QString &key, const IniDocument &document,
                  QString &value) {
    // The original platform read through a 4096-character buffer and cut longer
    // values; here a value is read whole, so a long message saved by the program
    // comes back as it was saved instead of losing its tail.
    QString text = document.Value(section, key).value_or(QString());
    if (text.isEmpty()) {
        value.clear();
        return false;
    }
    // vb::Trim, in place.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == u' ')
        ++begin;
    text.remove(0, begin);
    value = std::move(text);
    return true;
}

bool ReadIniValue(const QString &section, const QString &key, const QString &file, QString &value) {
    IniDocument document;
    settings::LoadIniFile(file, document);
    return ReadIniValue(section, key, document, value);
}

bool WriteIniValue(const QString &section, const QString &key, const QString &value,
                   const QString &file) {
    IniDocument document;
    platform::ReadError why = platform::ReadError::None;
    const IniLoadResult loaded = settings::LoadIniFile(file, document, &why);
    if (loaded == IniLoadResult::Unreadable)
        return settings::RefuseUnreadableFile(file, why); // its content was never seen
    if (!document.SetValue(section, key, value))
        return false;
    if (loaded == IniLoadResult::Loaded && !document.IsModified())
        return true;
    return settings::SaveIniFile(file, document);
}

bool DeleteIniKey(const QString &section, const QString &key, const QString &file) {
    IniDocument document;
    platform::ReadError why = platform::ReadError::None;
    const IniLoadResult loaded = settings::LoadIniFile(file, document, &why);
    if (loaded == IniLoadResult::Missing)
        return true;
    if (loaded == IniLoadResult::Unreadable)
        return settings::RefuseUnreadableFile(file, why);
    if (!document.RemoveKey(section, key))
        return true;
    return settings::SaveIniFile(file, document);
}
