/*
 * Loads a help file from disk and answers lookups on the parsed result. LoadHelpFile passes a
 * bounded read to ParseHelpText, and the lookups then scan the returned HelpFile's topics in file
 * order without keeping state. KeywordIndex builds the list that FilterKeywords narrows. The
 * detail helpers also serve the parser, and Clip the renderer too.
 */
#include "help/helpfile.h"
#include "help/helpfile_internal.h"

#include "platform/boundedfile.h"

#include <QSet>

#include <algorithm>

namespace help {

namespace detail {

// Writes out only on success, so a malformed second "contents:" line leaves an earlier valid
// number in force.
bool ParseContext(const QString &text, std::uint32_t &out) {
    // 4294967295 has ten digits; the limit counts leading zeros too.
    if (text.isEmpty() || text.size() > 10)
        return false;
    // isDigit also accepts digits of other scripts, which the comparison with '9' rules out.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    bool ok = false;
    qulonglong value = text.toULongLong(&ok);
    if (!ok || value > 0xFFFFFFFFull)
        return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

QString Clip(const QString &text, int max, bool *clipped) {
    if (clipped)
        *clipped = text.size() > max;
    if (text.size() <= max)
        return text;
    // With max 40 and a high surrogate at index 39, 39 units stay. The ellipsis is extra, so a
    // result may hold max + 1.
    qsizetype keep = max;
    if (keep > 0 && text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

} // namespace detail

HelpFile LoadHelpFile(const QString &path) {
    const platform::BoundedRead read =
        platform::ReadBoundedFile(path, kMaxFileBytes, platform::OverLimit::Truncate);
    if (!read.Ok()) {
        HelpFile file;
        file.error = read.error == platform::ReadError::NotFound
                         ? QStringLiteral("The help file does not exist.")
                         : QStringLiteral("The help file cannot be read: %1.")
                               .arg(platform::ReadErrorText(read.error, kMaxFileBytes));
        return file;
    }
    QByteArray data = read.bytes;
    if (read.truncated) {
        // Cut at the last complete line so no topic ends in half a character.
        const qsizetype lastBreak = data.lastIndexOf('\n');
        // Without any line break the bytes are parsed as they are.
        if (lastBreak >= 0)
            data.truncate(lastBreak + 1);
    }
    HelpFile file = ParseHelpText(data);
    // Added after parsing, so this note is kept even when kMaxNotes is reached.
    if (read.truncated)
        file.notes.append(QStringLiteral("the file is larger than %1 bytes; only the start is read")
                              .arg(kMaxFileBytes));
    return file;
}

int FindTopicByContext(const HelpFile &file, std::uint32_t context) {
    for (int t = 0; t < file.topics.size(); ++t)
        if (file.topics[t].hasContext && file.topics[t].context == context)
            return t;
    return -1;
}

QList<int> FindTopicsByKeyword(const HelpFile &file, const QString &keyword) {
    QList<int> found;
    // Stored keywords went through simplified() as well, so blanks compare alike.
    const QString wanted = keyword.simplified();
    if (wanted.isEmpty())
        return found;
    for (int t = 0; t < file.topics.size(); ++t)
        for (const QString &k : file.topics[t].keywords)
            if (k.compare(wanted, Qt::CaseInsensitive) == 0) {
                found.append(t);
                break;
            }
    return found;
}

QStringList KeywordIndex(const HelpFile &file) {
    QStringList index;
    QSet<QString> seen;
    for (const Topic &topic : file.topics)
        for (const QString &k : topic.keywords)
            if (!seen.contains(k.toCaseFolded())) {
                // Case-folded keys make "Print" and "print" one entry, spelled as first met.
                seen.insert(k.toCaseFolded());
                index.append(k);
            }
    std::stable_sort(index.begin(), index.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return index;
}

QStringList FilterKeywords(const QStringList &index, const QString &partialKey) {
    const QString key = partialKey.simplified();
    if (key.isEmpty())
        return index;
    QStringList out;
    for (const QString &k : index)
        if (k.startsWith(key, Qt::CaseInsensitive))
            out.append(k);
    return out;
}

} // namespace help
