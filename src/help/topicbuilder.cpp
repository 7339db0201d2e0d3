#include "help/topicbuilder.h"

#include <utility>

namespace help::detail {

namespace {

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

} // namespace

// Text for the open block, merged into its last span when that has the same
// kind; only what the topic still has room for.
void TopicBuilder::Add(Span::Kind kind, const QString &text) {
    if (text.isEmpty() || budget_.cut)
        return;
    QList<Span> &spans = current_.spans;
    const bool merge = !spans.isEmpty() && spans.last().kind == kind && kind != Span::Kind::Link;
    if (!merge && !budget_.Span())
        return;
    const qsizetype fit = budget_.Fit(text);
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

void TopicBuilder::AddLink(Span link) {
    if (budget_.cut || !budget_.Span())
        return;
    link.text.truncate(budget_.Fit(link.text));
    current_.spans.append(link);
}

// Inline markup of one text: **bold**, links, and a backslash that makes the
// next character plain. One pass, stopped once the topic is full.
void TopicBuilder::ParseInline(const QString &line) {
    QString run;
    auto flush = [&]() {
        Add(bold_ ? Span::Kind::Bold : Span::Kind::Text, run);
        run.clear();
    };
    // The next "]]", looked up again only once the scan has passed it.
    qsizetype closer = -2;
    for (qsizetype i = 0; i < line.size() && !budget_.cut;) {
        const QChar c = line[i];
        if (c == '\\' && i + 1 < line.size()) {
            run += line[i + 1];
            i += 2;
        } else if (c == '*' && i + 1 < line.size() && line[i + 1] == '*') {
            flush();
            bold_ = !bold_;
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

void TopicBuilder::Close() {
    if (open_ && !current_.spans.isEmpty())
        topic_.blocks.append(current_);
    current_ = Block();
    open_ = false;
    bold_ = false;
    blankSampleLines_ = 0; // trailing blank lines of a sample carry nothing
}

bool TopicBuilder::Start(Block::Kind kind) {
    Close();
    if (!budget_.Block())
        return false;
    current_.kind = kind;
    open_ = true;
    return true;
}

// One more line of the open sample, as far as it fits, after the blank lines
// before it. The first line of a sample is never blank: a blank line cannot
// start one.
void TopicBuilder::AddSampleLine(const QString &line) {
    QString &text = current_.spans.first().text;
    for (; blankSampleLines_ > 0; --blankSampleLines_) {
        if (!budget_.Block())
            return;
        text += '\n';
    }
    if (!text.isEmpty()) {
        if (!budget_.Block())
            return;
        text += '\n';
    }
    text += QStringView(line).left(budget_.Fit(line));
}

void TopicBuilder::AddLine(const QString &rawLine) {
    if (budget_.cut)
        return; // the topic is full: the rest of it is left out
    if (rawLine.trimmed().isEmpty()) {
        if (open_ && current_.kind == Block::Kind::Code)
            ++blankSampleLines_;
        else
            Close();
        return;
    }
    if (rawLine.startsWith(' ') || rawLine.startsWith('\t')) {
        if (!open_ || current_.kind != Block::Kind::Code) {
            if (!Start(Block::Kind::Code))
                return;
            current_.spans.append(Span());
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
    if (open_ && current_.kind == Block::Kind::Code)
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
    if (!open_) {
        if (!Start(Block::Kind::Paragraph))
            return;
    } else {
        Add(bold_ ? Span::Kind::Bold : Span::Kind::Text, QStringLiteral(" "));
    }
    ParseInline(rawLine.trimmed());
}

Topic TopicBuilder::Finish() {
    Close();
    topic_.cut = budget_.cut;
    return std::move(topic_);
}

} // namespace help::detail
