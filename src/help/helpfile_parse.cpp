// Reading a help file's text: ParseHelpText and its passes. The text is
// split into lines, the lines are read into the header and the topics, and
// then the context numbers, the links and the contents topic are settled
// once every topic is known.
#include "help/helpfile.h"
#include "help/helpfile_internal.h"
#include "help/topicbuilder.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace help {

using detail::Clip;
using detail::ParseContext;
using detail::TopicBuilder;

namespace {

// Notes on what reading skipped. A file full of faults would otherwise hold
// one for each of them, so only the first kMaxNotes are kept and the rest are
// counted.
class NoteList {
  public:
    explicit NoteList(QStringList &notes) : notes_(notes) {}
    void Add(const QString &text) {
        if (notes_.size() < kMaxNotes)
            notes_.append(text);
        else
            ++dropped_;
    }
    void Add(int line, const QString &text) {
        Add(QStringLiteral("line %1: %2").arg(line).arg(text));
    }
    // The last note: how many were left out.
    void Close() {
        if (dropped_ > 0)
            notes_.append(QStringLiteral("%1 more notes are left out").arg(dropped_));
    }

  private:
    QStringList &notes_;
    int dropped_ = 0;
};

// Pieces of the file quoted in a note.
QString Quote(const QString &text) {
    return Clip(text, 40);
}

QString TitleCutNote() {
    return QStringLiteral("the title is cut to %1 characters").arg(kMaxTitleChars);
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

// The first pass: the text as lines without their line ends, once it is known
// to be a help file at all. False, with file.error set, when it is not one.
bool SplitLines(const QByteArray &data, HelpFile &file, NoteList &notes, QStringList &lines) {
    if (data.contains('\0')) {
        file.error =
            QStringLiteral("The file holds binary data and is not a help file of this program.");
        return false;
    }
    bool decodeErrors = false;
    QString text = DecodeText(data, decodeErrors);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (decodeErrors)
        notes.Add(QStringLiteral(
            "the file is not valid UTF-8; unreadable characters are shown as \uFFFD"));

    lines = text.split('\n');
    for (QString &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    const QString first = lines.isEmpty() ? QString() : lines[0].trimmed();
    const QString magic = QString::fromLatin1(kMagic);
    if (first != magic && !first.startsWith(magic + ' ')) {
        file.error =
            QStringLiteral(
                "The file does not start with \"%1\" and is not a help file of this program.")
                .arg(magic);
        return false;
    }
    const QString version = first.mid(magic.size()).trimmed();
    if (!version.isEmpty() && version != QStringLiteral("1"))
        notes.Add(1, QStringLiteral("format version %1 is read as version 1").arg(Quote(version)));
    return true;
}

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

// The "contents:" header line, if the file has one.
struct ContentsHeader {
    bool given = false;
    std::uint32_t context = 0;
    int line = 0;
};

// The second pass: the header lines before the first topic, then each topic
// with its "==" line, its keywords and its body.
class FileReader {
  public:
    FileReader(HelpFile &file, NoteList &notes) : file_(file), notes_(notes) {}

    void Read(const QStringList &lines) {
        for (qsizetype i = 1; i < lines.size(); ++i)
            Line(lines[i], static_cast<int>(i + 1));
        FinishTopic();
        if (droppedTopics_)
            notes_.Add(QStringLiteral("only the first %1 topics are read").arg(kMaxTopics));
        if (keywordsFull_)
            notes_.Add(QStringLiteral("only the first %1 keywords are read").arg(kMaxKeywords));
    }
    const ContentsHeader &Contents() const { return contents_; }

  private:
    void Line(const QString &line, int lineNo) {
        if (line.startsWith(';'))
            return; // comment
        if (line.startsWith(QStringLiteral("=="))) {
            StartTopic(line, lineNo);
        } else if (!inTopic_) {
            HeaderLine(line, lineNo);
        } else if (inAttributes_ &&
                   line.startsWith(QStringLiteral("keywords:"), Qt::CaseInsensitive)) {
            KeywordsLine(line, lineNo);
        } else {
            inAttributes_ = false;
            builder_.AddLine(line);
        }
    }

    // "== N Title", "== Title" or "==".
    void StartTopic(const QString &line, int lineNo) {
        FinishTopic();
        inTopic_ = true;
        inAttributes_ = true;
        Topic &topic = builder_.topic();
        topic.line = lineNo;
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
                topic.hasContext = true;
                topic.context = context;
            } else {
                notes_.Add(lineNo,
                           QStringLiteral("context number %1 is not valid").arg(Quote(head)));
            }
            header = blank < 0 ? QString() : header.mid(blank + 1).trimmed();
        }
        bool clipped = false;
        topic.title = header.isEmpty() ? QStringLiteral("Topic %1").arg(file_.topics.size() + 1)
                                       : Clip(header, kMaxTitleChars, &clipped);
        if (clipped)
            notes_.Add(lineNo, TitleCutNote());
    }

    // "title:" and "contents:" before the first topic.
    void HeaderLine(const QString &line, int lineNo) {
        if (line.trimmed().isEmpty())
            return;
        const qsizetype colon = line.indexOf(':');
        const QString key = colon < 0 ? QString() : line.left(colon).trimmed().toLower();
        const QString value = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
        if (key == QStringLiteral("title")) {
            bool clipped = false;
            file_.title = Clip(value, kMaxTitleChars, &clipped);
            if (clipped)
                notes_.Add(lineNo, TitleCutNote());
        } else if (key == QStringLiteral("contents")) {
            if (ParseContext(value, contents_.context)) {
                contents_.given = true;
                contents_.line = lineNo;
            } else {
                notes_.Add(lineNo,
                           QStringLiteral("contents number %1 is not valid").arg(Quote(value)));
            }
        } else {
            notes_.Add(lineNo, QStringLiteral("text before the first topic is ignored"));
        }
    }

    void KeywordsLine(const QString &line, int lineNo) {
        bool tooLong = false;
        AddKeywords(builder_.topic().keywords, QStringView(line).sliced(9), keywordRoom_, tooLong,
                    keywordsFull_);
        if (tooLong)
            notes_.Add(lineNo, QStringLiteral("keywords longer than %1 characters are skipped")
                                   .arg(kMaxTitleChars));
    }

    void FinishTopic() {
        if (!inTopic_)
            return;
        Topic topic = builder_.Finish();
        if (topic.cut)
            notes_.Add(topic.line, QStringLiteral("the topic is longer than a topic may be (%1 "
                                                  "characters, %2 blocks, %3 markup pieces); "
                                                  "the rest of it is left out")
                                       .arg(kTopicLimits.chars)
                                       .arg(kTopicLimits.blocks)
                                       .arg(kTopicLimits.spans));
        if (file_.topics.size() < kMaxTopics)
            file_.topics.append(std::move(topic));
        else
            droppedTopics_ = true;
        builder_ = TopicBuilder();
        inTopic_ = false;
    }

    HelpFile &file_;
    NoteList &notes_;
    ContentsHeader contents_;
    TopicBuilder builder_;
    bool inTopic_ = false;
    bool inAttributes_ = false; // right after the "==" line, where keywords go
    bool droppedTopics_ = false;
    int keywordRoom_ = kMaxKeywords;
    bool keywordsFull_ = false;
};

// The third pass: the topics by context number. Of two topics with the same
// number the first keeps it.
QHash<std::uint32_t, int> NumberTopics(HelpFile &file, NoteList &notes) {
    QHash<std::uint32_t, int> byContext;
    for (int t = 0; t < file.topics.size(); ++t) {
        Topic &topic = file.topics[t];
        if (!topic.hasContext)
            continue;
        if (byContext.contains(topic.context)) {
            notes.Add(topic.line,
                      QStringLiteral("context number %1 is used twice; the first topic keeps it")
                          .arg(topic.context));
            topic.hasContext = false;
            continue;
        }
        byContext.insert(topic.context, t);
    }
    return byContext;
}

// The fourth pass: links point at topics by index once every number is known,
// and a link without its own text takes its target's title.
void ResolveLinks(HelpFile &file, const QHash<std::uint32_t, int> &byContext, NoteList &notes) {
    for (Topic &topic : file.topics) {
        for (Block &block : topic.blocks) {
            for (Span &span : block.spans) {
                if (span.kind != Span::Kind::Link)
                    continue;
                span.target = byContext.value(span.targetContext, -1);
                if (span.target < 0)
                    notes.Add(topic.line,
                              QStringLiteral("link to missing topic %1").arg(span.targetContext));
                else if (span.text.isEmpty())
                    span.text = file.topics[span.target].title;
                if (span.text.isEmpty())
                    span.text = QString::number(span.targetContext);
            }
        }
    }
}

// The last pass: the contents topic, the header's choice if it names one, or
// else the first topic.
void ChooseContents(HelpFile &file, const ContentsHeader &header,
                    const QHash<std::uint32_t, int> &byContext, NoteList &notes) {
    file.contents = 0;
    if (!header.given)
        return;
    const int found = byContext.value(header.context, -1);
    if (found >= 0)
        file.contents = found;
    else
        notes.Add(header.line, QStringLiteral("contents topic %1 is missing").arg(header.context));
}

} // namespace

HelpFile ParseHelpText(const QByteArray &data) {
    HelpFile file;
    NoteList notes(file.notes);
    QStringList lines;
    if (!SplitLines(data, file, notes, lines))
        return file;
    FileReader reader(file, notes);
    reader.Read(lines);
    const QHash<std::uint32_t, int> byContext = NumberTopics(file, notes);
    ResolveLinks(file, byContext, notes);
    if (file.topics.isEmpty()) {
        file.error = QStringLiteral("The help file has no topics.");
        return file;
    }
    ChooseContents(file, reader.Contents(), byContext, notes);
    notes.Close();
    return file;
}

} // namespace help
