// Rendering a topic as rich text for the viewer and the pop-up: everything
// escaped, bounded by the topic limits, overlong words breakable.
#include "help/helpfile.h"
#include "help/helpfile_internal.h"

#include <algorithm>

namespace help {

using detail::Budget;
using detail::Clip;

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

} // namespace help
