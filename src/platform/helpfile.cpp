#include "platform/helpfile.h"

#include "platform/boundedfile.h"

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

// What is left of a topic's limits, spent while the topic is read and again
// while it is rendered (a link without text takes its target's title only
// when the whole file is known, so the rendered topic can grow).
struct Budget {
    TopicLimits left;
    bool cut = false;

    bool Take(int &counter) {
        if (counter <= 0) {
            cut = true;
            return false;
        }
        --counter;
        return true;
    }
    bool Block() { return Take(left.blocks); }
    bool Span() { return Take(left.spans); }
    // How many characters of text fit, never half a surrogate pair.
    qsizetype Fit(QStringView text) {
        if (text.size() <= left.chars) {
            left.chars -= int(text.size());
            return text.size();
        }
        qsizetype keep = left.chars;
        if (keep > 0 && text[keep - 1].isHighSurrogate())
            --keep;
        left.chars = 0;
        cut = true;
        return keep;
    }
};

// The text cut to at most max characters, with "…" when it was longer.
QString Clip(const QString &text, int max, bool *clipped = nullptr) {
    if (clipped)
        *clipped = text.size() > max;
    if (text.size() <= max)
        return text;
    qsizetype keep = max;
    if (keep > 0 && text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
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

struct TopicBuilder {
    Topic topic;
    Block current;
    bool open = false;
    bool bold = false;
    int blankSampleLines = 0; // inside a sample, kept once a line follows
    Budget budget{kTopicLimits};

    // Text for the open block, merged into its last span when that has the
    // same kind; only what the topic still has room for.
    void Add(Span::Kind kind, const QString &text) {
        if (text.isEmpty() || budget.cut)
            return;
        QList<Span> &spans = current.spans;
        const bool merge =
            !spans.isEmpty() && spans.last().kind == kind && kind != Span::Kind::Link;
        if (!merge && !budget.Span())
            return;
        const qsizetype fit = budget.Fit(text);
        if (fit == 0)
            return;
        if (merge) {
            spans.last().text += QStringView(text).left(fit);
            return;
        }
        Span span;
        span.kind = kind;
        span.text = text.left(fit);
        spans.append(span);
    }
    void AddLink(Span link) {
        if (budget.cut || !budget.Span())
            return;
        link.text.truncate(budget.Fit(link.text));
        current.spans.append(link);
    }

    // Inline markup of one text: **bold**, links, and a backslash that makes
    // the next character plain. One pass, stopped once the topic is full.
    void ParseInline(const QString &line) {
        QString run;
        auto flush = [&]() {
            Add(bold ? Span::Kind::Bold : Span::Kind::Text, run);
            run.clear();
        };
        // The next "]]", looked up again only once the scan has passed it.
        qsizetype closer = -2;
        for (qsizetype i = 0; i < line.size() && !budget.cut;) {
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
                    AddLink(link);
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

    void Close() {
        if (open && !current.spans.isEmpty())
            topic.blocks.append(current);
        current = Block();
        open = false;
        bold = false;
        blankSampleLines = 0; // trailing blank lines of a sample carry nothing
    }
    bool Start(Block::Kind kind) {
        Close();
        if (!budget.Block())
            return false;
        current.kind = kind;
        open = true;
        return true;
    }
    // One more line of the open sample, as far as it fits, after the blank
    // lines before it. The first line of a sample is never blank: a blank
    // line cannot start one.
    void AddSampleLine(const QString &line) {
        QString &text = current.spans.first().text;
        for (; blankSampleLines > 0; --blankSampleLines) {
            if (!budget.Block())
                return;
            text += '\n';
        }
        if (!text.isEmpty()) {
            if (!budget.Block())
                return;
            text += '\n';
        }
        text += QStringView(line).left(budget.Fit(line));
    }
    void AddLine(const QString &rawLine) {
        if (budget.cut)
            return; // the topic is full: the rest of it is left out
        if (rawLine.trimmed().isEmpty()) {
            if (open && current.kind == Block::Kind::Code)
                ++blankSampleLines;
            else
                Close();
            return;
        }
        if (rawLine.startsWith(' ') || rawLine.startsWith('\t')) {
            if (!open || current.kind != Block::Kind::Code) {
                if (!Start(Block::Kind::Code))
                    return;
                current.spans.append(Span());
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
            AddSampleLine(line);
            return;
        }
        if (open && current.kind == Block::Kind::Code)
            Close();
        if (rawLine.startsWith(QStringLiteral("### "))) {
            if (Start(Block::Kind::Heading))
                ParseInline(rawLine.mid(4).trimmed());
            Close();
            return;
        }
        if (rawLine.startsWith(QStringLiteral("- "))) {
            if (Start(Block::Kind::Bullet))
                ParseInline(rawLine.mid(2).trimmed());
            return;
        }
        if (!open) {
            if (!Start(Block::Kind::Paragraph))
                return;
        } else {
            Add(bold ? Span::Kind::Bold : Span::Kind::Text, QStringLiteral(" "));
        }
        ParseInline(rawLine.trimmed());
    }
    // The topic as read, with what it could hold.
    Topic Finish() {
        Close();
        topic.cut = budget.cut;
        return topic;
    }
};

// Adds the keywords of one "keywords:" line, each once. A keyword longer than
// a title is skipped (no one types it), and room counts down what the file
// may still hold; tooLong and full tell why a keyword was left out.
void AddKeywords(QStringList &keywords, QStringView text, int &room, bool &tooLong, bool &full) {
    QSet<QString> seen;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = text.indexOf(u';', from);
        if (end < 0)
            end = text.size();
        const QString keyword = text.sliced(from, end - from).toString().simplified();
        from = end + 1;
        if (keyword.isEmpty() || seen.contains(keyword.toCaseFolded()))
            continue;
        if (keyword.size() > kMaxTitleChars) {
            tooLong = true;
            continue;
        }
        if (room <= 0) {
            full = true;
            return;
        }
        --room;
        seen.insert(keyword.toCaseFolded());
        keywords.append(keyword);
    }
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
    // A file full of faults would otherwise hold a note for each of them.
    int droppedNotes = 0;
    auto note = [&](const QString &text) {
        if (file.notes.size() < kMaxNotes)
            file.notes.append(text);
        else
            ++droppedNotes;
    };
    // Pieces of the file quoted in a note.
    auto quote = [](const QString &text) { return Clip(text, 40); };

    bool decodeErrors = false;
    QString text = DecodeText(data, decodeErrors);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (decodeErrors)
        note(QStringLiteral(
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
        note(Note(1, QStringLiteral("format version %1 is read as version 1").arg(quote(version))));

    bool hasContentsHeader = false;
    std::uint32_t contentsContext = 0;
    int contentsLine = 0;
    bool inTopic = false;
    bool inAttributes = false;
    bool droppedTopics = false;
    int keywordRoom = kMaxKeywords;
    bool keywordsFull = false;
    TopicBuilder builder;

    auto finishTopic = [&]() {
        if (!inTopic)
            return;
        Topic topic = builder.Finish();
        if (topic.cut)
            note(Note(topic.line, QStringLiteral("the topic is longer than a topic may be (%1 "
                                                 "characters, %2 blocks, %3 markup pieces); "
                                                 "the rest of it is left out")
                                      .arg(kTopicLimits.chars)
                                      .arg(kTopicLimits.blocks)
                                      .arg(kTopicLimits.spans)));
        if (file.topics.size() < kMaxTopics)
            file.topics.append(std::move(topic));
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
                    note(Note(lineNo,
                              QStringLiteral("context number %1 is not valid").arg(quote(head))));
                }
                header = blank < 0 ? QString() : header.mid(blank + 1).trimmed();
            }
            bool clipped = false;
            builder.topic.title = header.isEmpty()
                                      ? QStringLiteral("Topic %1").arg(file.topics.size() + 1)
                                      : Clip(header, kMaxTitleChars, &clipped);
            if (clipped)
                note(Note(lineNo,
                          QStringLiteral("the title is cut to %1 characters").arg(kMaxTitleChars)));
            continue;
        }
        if (!inTopic) {
            if (line.trimmed().isEmpty())
                continue;
            const qsizetype colon = line.indexOf(':');
            const QString key = colon < 0 ? QString() : line.left(colon).trimmed().toLower();
            const QString value = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
            if (key == QStringLiteral("title")) {
                bool clipped = false;
                file.title = Clip(value, kMaxTitleChars, &clipped);
                if (clipped)
                    note(Note(
                        lineNo,
                        QStringLiteral("the title is cut to %1 characters").arg(kMaxTitleChars)));
            } else if (key == QStringLiteral("contents")) {
                if (ParseContext(value, contentsContext)) {
                    hasContentsHeader = true;
                    contentsLine = lineNo;
                } else {
                    note(Note(lineNo,
                              QStringLiteral("contents number %1 is not valid").arg(quote(value))));
                }
            } else {
                note(Note(lineNo, QStringLiteral("text before the first topic is ignored")));
            }
            continue;
        }
        if (inAttributes && line.startsWith(QStringLiteral("keywords:"), Qt::CaseInsensitive)) {
            bool tooLong = false;
            AddKeywords(builder.topic.keywords, QStringView(line).sliced(9), keywordRoom, tooLong,
                        keywordsFull);
            if (tooLong)
                note(Note(lineNo, QStringLiteral("keywords longer than %1 characters are skipped")
                                      .arg(kMaxTitleChars)));
            continue;
        }
        inAttributes = false;
        builder.AddLine(line);
    }
    finishTopic();
    if (droppedTopics)
        note(QStringLiteral("only the first %1 topics are read").arg(kMaxTopics));
    if (keywordsFull)
        note(QStringLiteral("only the first %1 keywords are read").arg(kMaxKeywords));

    // Duplicate context numbers: the first topic keeps the number.
    QHash<std::uint32_t, int> byContext;
    for (int t = 0; t < file.topics.size(); ++t) {
        Topic &topic = file.topics[t];
        if (!topic.hasContext)
            continue;
        if (byContext.contains(topic.context)) {
            note(Note(topic.line,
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
                    note(Note(topic.line,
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
            note(Note(contentsLine,
                      QStringLiteral("contents topic %1 is missing").arg(contentsContext)));
    }
    if (droppedNotes > 0)
        file.notes.append(QStringLiteral("%1 more notes are left out").arg(droppedNotes));
    return file;
}

HelpFile LoadHelpFile(const QString &path) {
    const BoundedRead read = ReadBoundedFile(path, kMaxFileBytes, OverLimit::Truncate);
    if (!read.Ok()) {
        HelpFile file;
        file.error = read.error == ReadError::NotFound
                         ? QStringLiteral("The help file does not exist.")
                         : QStringLiteral("The help file cannot be read: %1.")
                               .arg(ReadErrorText(read.error, kMaxFileBytes));
        return file;
    }
    QByteArray data = read.bytes;
    if (read.truncated) {
        // Cut at the last complete line so no topic ends in half a character.
        const qsizetype lastBreak = data.lastIndexOf('\n');
        if (lastBreak >= 0)
            data.truncate(lastBreak + 1);
    }
    HelpFile file = ParseHelpText(data);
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

// Notes above a topic come from the caller and quote its keyword or number.
constexpr int kMaxNoteChars = 1000;

bool BreaksLine(char16_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == 0x200B;
}

// Escapes text into html. wordRun counts the letters since the last place
// the line may break, across calls, so that a word made of many bold pieces
// is broken too; a break opportunity never splits a surrogate pair and never
// comes before a combining mark.
void AppendEscaped(QString &html, QStringView text, int &wordRun, bool breakWords) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (BreaksLine(u)) {
            wordRun = 0;
        } else {
            if (breakWords && wordRun >= kMaxWordChars && !c.isLowSurrogate() && !c.isMark()) {
                html += QChar(0x200B);
                wordRun = 0;
            }
            ++wordRun;
        }
        switch (u) {
        case '<':
            html += QLatin1String("&lt;");
            break;
        case '>':
            html += QLatin1String("&gt;");
            break;
        case '&':
            html += QLatin1String("&amp;");
            break;
        case '"':
            html += QLatin1String("&quot;");
            break;
        default:
            html += c;
        }
    }
}

const QString kNoteStart = QStringLiteral("<p style=\"color:#800000\"><i>");
const QString kNoteEnd = QStringLiteral("</i></p>");

// One topic's html, written while the budget lasts.
class TopicWriter {
  public:
    TopicWriter(QString &html, const TopicLimits &limits, bool linksActive)
        : html_(html), budget_{limits}, linksActive_(linksActive) {}

    bool Cut() const { return budget_.cut; }

    // Room for one more block (one more line of a sample).
    bool Block() {
        wordRun_ = 0;
        return budget_.Block();
    }

    void Spans(const QList<Span> &spans) {
        for (const Span &span : spans) {
            if (!budget_.Span())
                return;
            const QStringView text = QStringView(span.text).left(budget_.Fit(span.text));
            switch (span.kind) {
            case Span::Kind::Text:
                AppendEscaped(html_, text, wordRun_, true);
                break;
            case Span::Kind::Bold:
                html_ += QLatin1String("<b>");
                AppendEscaped(html_, text, wordRun_, true);
                html_ += QLatin1String("</b>");
                break;
            case Span::Kind::Link: {
                const bool active = span.target >= 0 && linksActive_;
                html_ +=
                    active ? QStringLiteral("<a href=\"%1:%2\">")
                                 .arg(span.popup ? QLatin1String("popup") : QLatin1String("topic"))
                                 .arg(span.target)
                           : QStringLiteral("<u>");
                AppendEscaped(html_, text, wordRun_, true);
                html_ += active ? QLatin1String("</a>") : QLatin1String("</u>");
                break;
            }
            }
            if (budget_.cut)
                return;
        }
    }

    // A sample keeps its lines as written; each line counts as a block.
    void Sample(const QString &text) {
        qsizetype end = text.size();
        for (qsizetype k = text.indexOf('\n'); k >= 0; k = text.indexOf('\n', k + 1))
            if (!budget_.Block()) {
                end = k;
                break;
            }
        const QStringView lines = QStringView(text).left(end);
        AppendEscaped(html_, lines.left(budget_.Fit(lines)), wordRun_, false);
    }

  private:
    QString &html_;
    Budget budget_;
    bool linksActive_;
    int wordRun_ = 0;
};

} // namespace

QString PlainTextToHtml(const QString &text, int maxChars) {
    QString html;
    int wordRun = 0;
    AppendEscaped(html, Clip(text, std::max(0, maxChars)), wordRun, true);
    return html;
}

QString TopicToHtml(const HelpFile &file, int topicIndex, bool linksActive, const QString &note,
                    const TopicLimits &limits) {
    QString html = QStringLiteral("<html><body>");
    if (!note.isEmpty())
        html += kNoteStart + PlainTextToHtml(note, kMaxNoteChars) + kNoteEnd;
    if (topicIndex < 0 || topicIndex >= file.topics.size())
        return html + QStringLiteral("</body></html>");
    const Topic &topic = file.topics[topicIndex];
    html += QStringLiteral("<h2>") + PlainTextToHtml(topic.title, kMaxTitleChars) +
            QStringLiteral("</h2>");
    TopicWriter writer(html, limits, linksActive);
    const QList<Block> &blocks = topic.blocks;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const Block &block = blocks[b];
        if (!writer.Block())
            break;
        switch (block.kind) {
        case Block::Kind::Paragraph:
            html += QLatin1String("<p>");
            writer.Spans(block.spans);
            html += QLatin1String("</p>");
            break;
        case Block::Kind::Heading:
            html += QLatin1String("<h3>");
            writer.Spans(block.spans);
            html += QLatin1String("</h3>");
            break;
        case Block::Kind::Code:
            html += QLatin1String("<pre>");
            writer.Sample(block.spans.first().text);
            html += QLatin1String("</pre>");
            break;
        case Block::Kind::Bullet: {
            // A run of bullets spaced like one list: a paragraph's margin
            // above the first and below the last, none between them, and a
            // hanging indent so wrapped lines align after the bullet sign.
            const bool first = b == 0 || blocks[b - 1].kind != Block::Kind::Bullet;
            const bool last = b + 1 == blocks.size() || blocks[b + 1].kind != Block::Kind::Bullet;
            html += QStringLiteral("<p style=\"margin-top:%1px; margin-bottom:%2px; "
                                   "margin-left:40px; text-indent:-11px\">\u2022\u00a0")
                        .arg(first ? 12 : 0)
                        .arg(last ? 12 : 0);
            writer.Spans(block.spans);
            html += QLatin1String("</p>");
            break;
        }
        }
        if (writer.Cut())
            break;
    }
    if (topic.cut || writer.Cut())
        html += kNoteStart +
                QStringLiteral("This topic is too long to be shown in full; the rest of it is "
                               "left out.")
                    .toHtmlEscaped() +
                kNoteEnd;
    return html + QStringLiteral("</body></html>");
}

} // namespace platform::help
