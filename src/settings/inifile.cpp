#include "settings/inifile.h"

#include "settings/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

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

IniDocument::Line IniDocument::Classify(QString text) {
    Line line;
    const QStringView body = TrimBlanks(text);
    if (body.isEmpty()) {
        line.kind = Kind::Blank;
    } else if (body.front() == u';') {
        line.kind = Kind::Comment;
    } else if (body.front() == u'[') {
        line.kind = Kind::Section;
        QStringView name = body.sliced(1);
        const qsizetype close = name.indexOf(u']');
        if (close >= 0)
            name = name.first(close);
        line.foldedName = Fold(name);
    } else if (const qsizetype eq = text.indexOf(u'='); eq >= 0) {
        line.kind = Kind::Key;
        line.equals = eq;
        line.foldedName = Fold(QStringView(text).first(eq));
    }
    line.text = std::move(text);
    return line;
}

IniDocument IniDocument::FromText(const QString &text) {
    IniDocument doc;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        doc.lines_.push_back(Classify(text.sliced(start, i - start)));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        doc.lines_.push_back(Classify(text.sliced(start)));
    for (qsizetype i = 0; i < qsizetype(doc.lines_.size()); ++i)
        if (doc.lines_[i].kind == Kind::Section)
            doc.headers_.push_back(i);
    return doc;
}

IniDocument IniDocument::Parse(const QByteArray &bytes) {
    return FromText(DecodeSettingsBytes(bytes));
}

QByteArray IniDocument::Serialise() const {
    QString text;
    qsizetype size = 0;
    for (const Line &line : lines_)
        size += line.text.size() + 2;
    text.reserve(size + 1);
    // A first line that itself begins with U+FEFF would lose it to the next
    // read, which drops one byte-order mark: write one ahead of it.
    if (!lines_.empty() && lines_.front().text.startsWith(QChar(0xFEFF)))
        text += QChar(0xFEFF);
    for (const Line &line : lines_) {
        text += line.text;
        text += u"\r\n";
    }
    return text.toUtf8();
}

QStringList IniDocument::Lines() const {
    QStringList out;
    out.reserve(qsizetype(lines_.size()));
    for (const Line &line : lines_)
        out << line.text;
    return out;
}

qsizetype IniDocument::FindSection(const QString &folded) const {
    for (qsizetype h : headers_)
        if (lines_[h].foldedName == folded)
            return h;
    return -1;
}

qsizetype IniDocument::SectionEnd(qsizetype header) const {
    for (qsizetype h : headers_)
        if (h > header)
            return h;
    return qsizetype(lines_.size());
}

qsizetype IniDocument::FindKey(qsizetype header, const QString &foldedKey) const {
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Key && lines_[i].foldedName == foldedKey)
            return i;
    return -1;
}

void IniDocument::Insert(qsizetype at, Line line) {
    const bool isHeader = line.kind == Kind::Section;
    lines_.insert(lines_.begin() + at, std::move(line));
    for (qsizetype &h : headers_)
        if (h >= at)
            ++h;
    if (isHeader) {
        headers_.push_back(at);
        std::sort(headers_.begin(), headers_.end());
    }
    modified_ = true;
}

std::optional<QString> IniDocument::Value(const QString &section, const QString &key) const {
    const qsizetype header = FindSection(Fold(section));
    if (header < 0)
        return std::nullopt;
    const qsizetype at = FindKey(header, Fold(key));
    if (at < 0)
        return std::nullopt;
    const Line &line = lines_[at];
    return DecodeProfileValue(
        TrimBlanks(QStringView(line.text).sliced(line.equals + 1)).toString());
}

bool IniDocument::SetValue(const QString &section, const QString &key, const QString &value) {
    const QStringView sectionName = TrimBlanks(section);
    const QStringView keyName = TrimBlanks(key);
    const auto hasBreak = [](QStringView s) { return s.contains(u'\r') || s.contains(u'\n'); };
    if (sectionName.isEmpty() || keyName.isEmpty() || hasBreak(sectionName) || hasBreak(keyName) ||
        sectionName.contains(u']') || keyName.contains(u'=') || keyName.front() == u'[' ||
        keyName.front() == u';')
        return false;

    const QString stored = EncodeProfileValue(value);
    const qsizetype header = FindSection(Fold(sectionName));
    if (header >= 0) {
        const qsizetype at = FindKey(header, Fold(keyName));
        if (at >= 0) {
            Line &line = lines_[at];
            QString text = line.text.first(line.equals + 1) + stored;
            if (text != line.text) {
                line.text = std::move(text);
                modified_ = true;
            }
            return true;
        }
        // After the section's last non-blank line, so the blank line that
        // separates it from the next section stays where it is.
        qsizetype at2 = SectionEnd(header);
        while (at2 > header + 1 && lines_[at2 - 1].kind == Kind::Blank)
            --at2;
        Insert(at2, Classify(keyName.toString() + u'=' + stored));
        return true;
    }
    if (!lines_.empty() && lines_.back().kind != Kind::Blank)
        Insert(qsizetype(lines_.size()), Classify(QString()));
    Insert(qsizetype(lines_.size()), Classify(u'[' + sectionName.toString() + u']'));
    Insert(qsizetype(lines_.size()), Classify(keyName.toString() + u'=' + stored));
    return true;
}

bool IniDocument::RemoveKey(const QString &section, const QString &key) {
    const qsizetype header = FindSection(Fold(section));
    if (header < 0)
        return false;
    const qsizetype at = FindKey(header, Fold(key));
    if (at < 0)
        return false;
    lines_.erase(lines_.begin() + at);
    for (qsizetype &h : headers_)
        if (h > at)
            --h;
    modified_ = true;
    return true;
}

// ---- File layer ----------------------------------------------------------------

IniLoadResult LoadIniFile(const QString &path, IniDocument &document) {
    document = IniDocument();
    const QFileInfo info(path);
    if (!info.exists())
        return IniLoadResult::Missing;
    // Only a regular file: a named pipe would block the read for ever and a
    // device such as /dev/zero never ends.
    if (!info.isFile())
        return IniLoadResult::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IniLoadResult::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IniLoadResult::Unreadable;
    document = IniDocument::Parse(bytes);
    return IniLoadResult::Loaded;
}

bool SaveIniFile(const QString &path, const IniDocument &document) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.Serialise();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace settings

using settings::IniDocument;
using settings::IniLoadResult;

bool ReadIniValue(const QString &section, const QString &key, const IniDocument &document,
                  QString &value) {
    // The original platform read through a 4096-character buffer and cut longer
    // values; here a value is read whole, so a long message saved by the program
    // comes back as it was saved instead of losing its tail.
    const QString text = document.Value(section, key).value_or(QString());
    if (text.isEmpty()) {
        value.clear();
        return false;
    }
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    value = text.sliced(begin, end - begin);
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
    const IniLoadResult loaded = settings::LoadIniFile(file, document);
    if (loaded == IniLoadResult::Unreadable)
        return false; // never replace a file whose content we could not see
    if (!document.SetValue(section, key, value))
        return false;
    if (loaded == IniLoadResult::Loaded && !document.IsModified())
        return true;
    return settings::SaveIniFile(file, document);
}

bool DeleteIniKey(const QString &section, const QString &key, const QString &file) {
    IniDocument document;
    const IniLoadResult loaded = settings::LoadIniFile(file, document);
    if (loaded == IniLoadResult::Missing)
        return true;
    if (loaded == IniLoadResult::Unreadable)
        return false;
    if (!document.RemoveKey(section, key))
        return true;
    return settings::SaveIniFile(file, document);
}
