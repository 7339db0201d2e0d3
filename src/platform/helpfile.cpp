#include "platform/helpfile.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace platform::help {

namespace {

// Parses a context number: decimal digits only, within 32 bits unsigned.
bool ParseContext(const QString &text, std::uint32_t &out) {
    if (text.isEmpty() || text.size() > 10)
        return false;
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

// Decodes the bytes as UTF-8; bad sequences become replacement characters and
// control characters (other than tab) become blanks, so that nothing from the
// file can reach the rich text as anything but plain characters.
QString DecodeText(const QByteArray &data, bool &hadErrors) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(data);
    hadErrors = decoder.hasError();
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7F)
            c = QChar(' ');
    }
    return text;
}

void AppendText(QList<Span> &spans, Span::Kind kind, const QString &text) {
    if (text.isEmpty())
        return;
    if (!spans.isEmpty() && spans.last().kind == kind && kind != Span::Kind::Link) {
        spans.last().text += text;
        return;
    }
    Span span;
    span.kind = kind;
    span.text = text;
    spans.append(span);
}

// A link "[[N]]", "[[N|text]]" or "[[?N|text]]" starting at pos; on success
// pos moves past it. closer is the first "]]" at or after pos + 2 (-1: none).
// Only the short number part is read before the closer is needed, so a line
// full of "[[" that never form a link costs no more than its length.
bool ParseLink(const QString &line, qsizetype &pos, qsizetype closer, Span &link) {
    if (closer < 0)
        return false;
    const qsizetype n = line.size();
    qsizetype j = pos + 2;
    link = Span();
    link.kind = Span::Kind::Link;
    if (j < n && line[j] == '?') {
        link.popup = true;
        ++j;
    }
    while (j < n && line[j].isSpace())
        ++j;
    const qsizetype digits = j;
    while (j < n && j - digits <= 10 && line[j].unicode() >= '0' && line[j].unicode() <= '9')
        ++j;
    if (!ParseContext(line.mid(digits, j - digits), link.targetContext))
        return false;
    while (j < n && line[j].isSpace())
        ++j;
    if (j == closer) {
        link.text.clear();
    } else if (j < n && line[j] == '|') {
        link.text = line.mid(j + 1, closer - j - 1).trimmed();
    } else {
        return false;
    }
    pos = closer + 2;
    return true;
}

// Inline markup of one text: **bold**, links, and a backslash that makes the
// next character plain.
void ParseInline(const QString &line, QList<Span> &spans, bool &bold) {
    QString run;
    auto flush = [&]() {
        AppendText(spans, bold ? Span::Kind::Bold : Span::Kind::Text, run);
        run.clear();
    };
    // The next "]]", looked up again only once the scan has passed it.
    qsizetype closer = -2;
    for (qsizetype i = 0; i < line.size();) {
        const QChar c = line[i];
        if (c == '\\' && i + 1 < line.size()) {
            run += line[i + 1];
            i += 2;
        } else if (c == '*' && i + 1 < line.size() && line[i + 1] == '*') {
            flush();
            bold = !bold;
            i += 2;
        } else if (c == '[' && i + 1 < line.size() && line[i + 1] == '[') {
            if (closer == -2 || (closer >= 0 && closer < i + 2))
                closer = line.indexOf(QStringLiteral("]]"), i + 2);
            Span link;
            qsizetype pos = i;
            if (ParseLink(line, pos, closer, link)) {
                flush();
                spans.append(link);
                i = pos;
            } else {
                run += c;
                ++i;
            }
        } else {
            run += c;
            ++i;
        }
    }
    flush();
}

struct TopicBuilder {
    Topic topic;
    Block current;
    bool open = false;
    bool bold = false;

    void Close() {
        if (open) {
            if (current.kind == Block::Kind::Code) {
                // Trailing blank lines of a sample carry nothing.
                QString &text = current.spans.first().text;
                while (text.endsWith('\n'))
                    text.chop(1);
            }
            if (!current.spans.isEmpty())
                topic.blocks.append(current);
        }
        current = Block();
        open = false;
        bold = false;
    }
    void Start(Block::Kind kind) {
        Close();
        current.kind = kind;
        open = true;
    }
    void AddLine(const QString &rawLine) {
        if (rawLine.trimmed().isEmpty()) {
            if (open && current.kind == Block::Kind::Code)
                current.spans.first().text += '\n';
            else
                Close();
            return;
        }
        if (rawLine.startsWith(' ') || rawLine.startsWith('\t')) {
            if (!open || current.kind != Block::Kind::Code) {
                Start(Block::Kind::Code);
                current.spans.append(Span());
            } else {
                current.spans.first().text += '\n';
            }
            // One level of indentation marks the sample; the rest is kept.
            QString line = rawLine;
            if (line.startsWith('\t')) {
                line.remove(0, 1);
            } else {
                qsizetype lead = 0;
                while (lead < 4 && lead < line.size() && line[lead] == ' ')
                    ++lead;
                line.remove(0, lead);
            }
            current.spans.first().text += line;
            return;
        }
        if (open && current.kind == Block::Kind::Code)
            Close();
        if (rawLine.startsWith(QStringLiteral("### "))) {
            Start(Block::Kind::Heading);
            ParseInline(rawLine.mid(4).trimmed(), current.spans, bold);
            Close();
            return;
        }
        if (rawLine.startsWith(QStringLiteral("- "))) {
            Start(Block::Kind::Bullet);
            ParseInline(rawLine.mid(2).trimmed(), current.spans, bold);
            return;
        }
        if (!open)
            Start(Block::Kind::Paragraph);
        else
            AppendText(current.spans, bold ? Span::Kind::Bold : Span::Kind::Text,
                       QStringLiteral(" "));
        ParseInline(rawLine.trimmed(), current.spans, bold);
    }
};

QStringList SplitKeywords(const QString &text) {
    QStringList out;
    QSet<QString> seen;
    for (const QString &part : text.split(';')) {
        const QString keyword = part.simplified();
        if (keyword.isEmpty() || seen.contains(keyword.toCaseFolded()))
            continue;
        seen.insert(keyword.toCaseFolded());
        out.append(keyword);
    }
    return out;
}

QString Note(int line, const QString &text) {
    return QStringLiteral("line %1: %2").arg(line).arg(text);
}

} // namespace

HelpFile ParseHelpText(const QByteArray &data) {
    HelpFile file;
    if (data.contains('\0')) {
        file.error =
            QStringLiteral("The file holds binary data and is not a help file of this program.");
        return file;
    }
    bool decodeErrors = false;
    QString text = DecodeText(data, decodeErrors);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (decodeErrors)
        file.notes.append(QStringLiteral(
            "the file is not valid UTF-8; unreadable characters are shown as \uFFFD"));

    const QStringList lines = text.split('\n');
    auto lineAt = [&](qsizetype i) {
        QString line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };

    const QString first = lines.isEmpty() ? QString() : lineAt(0).trimmed();
    const QString magic = QString::fromLatin1(kMagic);
    if (first != magic && !first.startsWith(magic + ' ')) {
        file.error =
            QStringLiteral(
                "The file does not start with \"%1\" and is not a help file of this program.")
                .arg(magic);
        return file;
    }
    const QString version = first.mid(magic.size()).trimmed();
    if (!version.isEmpty() && version != QStringLiteral("1"))
        file.notes.append(
            Note(1, QStringLiteral("format version %1 is read as version 1").arg(version)));

    bool hasContentsHeader = false;
    std::uint32_t contentsContext = 0;
    int contentsLine = 0;
    bool inTopic = false;
    bool inAttributes = false;
    bool droppedTopics = false;
    TopicBuilder builder;

    auto finishTopic = [&]() {
        if (!inTopic)
            return;
        builder.Close();
        if (file.topics.size() < kMaxTopics)
            file.topics.append(builder.topic);
        else
            droppedTopics = true;
        builder = TopicBuilder();
        inTopic = false;
    };

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lineAt(i);
        const int lineNo = static_cast<int>(i + 1);
        if (line.startsWith(';'))
            continue; // comment
        if (line.startsWith(QStringLiteral("=="))) {
            finishTopic();
            inTopic = true;
            inAttributes = true;
            builder.topic.line = lineNo;
            QString header = line.mid(2).trimmed();
            const qsizetype blank = header.indexOf(' ');
            const QString head = blank < 0 ? header : header.left(blank);
            // Only a run of digits is a number: "== 3D Text" is a title.
            const bool allDigits =
                !head.isEmpty() && std::all_of(head.begin(), head.end(), [](QChar c) {
                    return c.unicode() >= '0' && c.unicode() <= '9';
                });
            if (allDigits) {
                std::uint32_t context = 0;
                if (ParseContext(head, context)) {
                    builder.topic.hasContext = true;
                    builder.topic.context = context;
                } else {
                    file.notes.append(
                        Note(lineNo, QStringLiteral("context number %1 is not valid").arg(head)));
                }
                header = blank < 0 ? QString() : header.mid(blank + 1).trimmed();
            }
            builder.topic.title =
                header.isEmpty() ? QStringLiteral("Topic %1").arg(file.topics.size() + 1) : header;
            continue;
        }
        if (!inTopic) {
            if (line.trimmed().isEmpty())
                continue;
            const qsizetype colon = line.indexOf(':');
            const QString key = colon < 0 ? QString() : line.left(colon).trimmed().toLower();
            const QString value = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
            if (key == QStringLiteral("title")) {
                file.title = value;
            } else if (key == QStringLiteral("contents")) {
                if (ParseContext(value, contentsContext)) {
                    hasContentsHeader = true;
                    contentsLine = lineNo;
                } else {
                    file.notes.append(
                        Note(lineNo, QStringLiteral("contents number %1 is not valid").arg(value)));
                }
            } else {
                file.notes.append(
                    Note(lineNo, QStringLiteral("text before the first topic is ignored")));
            }
            continue;
        }
        if (inAttributes && line.startsWith(QStringLiteral("keywords:"), Qt::CaseInsensitive)) {
            builder.topic.keywords += SplitKeywords(line.mid(9));
            continue;
        }
        inAttributes = false;
        builder.AddLine(line);
    }
    finishTopic();
    if (droppedTopics)
        file.notes.append(QStringLiteral("only the first %1 topics are read").arg(kMaxTopics));

    // Duplicate context numbers: the first topic keeps the number.
    QHash<std::uint32_t, int> byContext;
    for (int t = 0; t < file.topics.size(); ++t) {
        Topic &topic = file.topics[t];
        if (!topic.hasContext)
            continue;
        if (byContext.contains(topic.context)) {
            file.notes.append(
                Note(topic.line,
                     QStringLiteral("context number %1 is used twice; the first topic keeps it")
                         .arg(topic.context)));
            topic.hasContext = false;
            continue;
        }
        byContext.insert(topic.context, t);
    }
    // Links point at topics by index once every number is known.
    for (Topic &topic : file.topics) {
        for (Block &block : topic.blocks) {
            for (Span &span : block.spans) {
                if (span.kind != Span::Kind::Link)
                    continue;
                span.target = byContext.value(span.targetContext, -1);
                if (span.target < 0)
                    file.notes.append(
                        Note(topic.line,
                             QStringLiteral("link to missing topic %1").arg(span.targetContext)));
                else if (span.text.isEmpty())
                    span.text = file.topics[span.target].title;
                if (span.text.isEmpty())
                    span.text = QString::number(span.targetContext);
            }
        }
    }

    if (file.topics.isEmpty()) {
        file.error = QStringLiteral("The help file has no topics.");
        return file;
    }
    file.contents = 0;
    if (hasContentsHeader) {
        const int found = byContext.value(contentsContext, -1);
        if (found >= 0)
            file.contents = found;
        else
            file.notes.append(Note(
                contentsLine, QStringLiteral("contents topic %1 is missing").arg(contentsContext)));
    }
    return file;
}

HelpFile LoadHelpFile(const QString &path) {
    QFile in(path);
    if (!in.exists()) {
        HelpFile file;
        file.error = QStringLiteral("The help file does not exist.");
        return file;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        HelpFile file;
        file.error = QStringLiteral("The help file cannot be opened: %1.").arg(in.errorString());
        return file;
    }
    const bool tooLarge = in.size() > kMaxFileBytes;
    QByteArray data = in.read(kMaxFileBytes);
    if (tooLarge) {
        // Cut at the last complete line so no topic ends in half a character.
        const qsizetype lastBreak = data.lastIndexOf('\n');
        if (lastBreak >= 0)
            data.truncate(lastBreak + 1);
    }
    HelpFile file = ParseHelpText(data);
    if (tooLarge)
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

namespace {

QString SpansToHtml(const QList<Span> &spans, bool linksActive) {
    QString html;
    for (const Span &span : spans) {
        const QString text = span.text.toHtmlEscaped();
        switch (span.kind) {
        case Span::Kind::Text:
            html += text;
            break;
        case Span::Kind::Bold:
            html += QStringLiteral("<b>") + text + QStringLiteral("</b>");
            break;
        case Span::Kind::Link:
            if (span.target >= 0 && linksActive)
                html += QStringLiteral("<a href=\"%1:%2\">%3</a>")
                            .arg(span.popup ? QStringLiteral("popup") : QStringLiteral("topic"))
                            .arg(span.target)
                            .arg(text);
            else
                html += QStringLiteral("<u>") + text + QStringLiteral("</u>");
            break;
        }
    }
    return html;
}

} // namespace

QString TopicToHtml(const HelpFile &file, int topicIndex, bool linksActive, const QString &note) {
    QString html = QStringLiteral("<html><body>");
    if (!note.isEmpty())
        html += QStringLiteral("<p style=\"color:#800000\"><i>") + note.toHtmlEscaped() +
                QStringLiteral("</i></p>");
    if (topicIndex < 0 || topicIndex >= file.topics.size())
        return html + QStringLiteral("</body></html>");
    const Topic &topic = file.topics[topicIndex];
    html += QStringLiteral("<h2>") + topic.title.toHtmlEscaped() + QStringLiteral("</h2>");
    bool inList = false;
    for (const Block &block : topic.blocks) {
        if (block.kind != Block::Kind::Bullet && inList) {
            html += QStringLiteral("</ul>");
            inList = false;
        }
        switch (block.kind) {
        case Block::Kind::Paragraph:
            html += QStringLiteral("<p>") + SpansToHtml(block.spans, linksActive) +
                    QStringLiteral("</p>");
            break;
        case Block::Kind::Heading:
            html += QStringLiteral("<h3>") + SpansToHtml(block.spans, linksActive) +
                    QStringLiteral("</h3>");
            break;
        case Block::Kind::Code:
            html += QStringLiteral("<pre>") + block.spans.first().text.toHtmlEscaped() +
                    QStringLiteral("</pre>");
            break;
        case Block::Kind::Bullet:
            if (!inList) {
                html += QStringLiteral("<ul>");
                inList = true;
            }
            html += QStringLiteral("<li>") + SpansToHtml(block.spans, linksActive) +
                    QStringLiteral("</li>");
            break;
        }
    }
    if (inList)
        html += QStringLiteral("</ul>");
    return html + QStringLiteral("</body></html>");
}

} // namespace platform::help
