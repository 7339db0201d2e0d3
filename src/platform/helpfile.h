#pragma once
// The help-file format read by the help viewer: plain UTF-8 text, documented
// in docs/help.md. Parsing and rendering are pure functions over plain values
// so that every rule can be tested without a window.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform::help {

// First line of every help file; the number after it is the format version.
inline constexpr char kMagic[] = "WENDREL-HELP";
// Larger files are read only up to this many bytes.
inline constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
// A file with more topics keeps the first ones; the rest is reported.
inline constexpr int kMaxTopics = 20000;

struct Span {
    enum class Kind { Text, Bold, Link };
    Kind kind = Kind::Text;
    QString text;
    int target = -1;    // topic index of a link, resolved after parsing
    bool popup = false; // a link that opens its topic in a pop-up window
    std::uint32_t targetContext = 0;
};

struct Block {
    enum class Kind { Paragraph, Heading, Code, Bullet };
    Kind kind = Kind::Paragraph;
    QList<Span> spans; // Code blocks hold one Text span with the lines as written
};

struct Topic {
    bool hasContext = false;
    std::uint32_t context = 0;
    QString title;
    QStringList keywords;
    QList<Block> blocks;
    int line = 0; // line of its "==" header, for messages
};

struct HelpFile {
    QString error;       // not empty: nothing could be read
    QStringList notes;   // things skipped while reading, with line numbers
    QString title;       // the window caption the file asks for
    int contents = -1;   // topic index of the contents topic
    QList<Topic> topics; // in file order

    bool ok() const { return error.isEmpty(); }
};

// Reads the text of a help file. Never fails hard: a malformed part is
// skipped with a note; a file that is binary or lacks the first line gives
// an error and no topics.
HelpFile ParseHelpText(const QByteArray &data);

// Reads at most kMaxFileBytes of the file (a note says when it was cut).
HelpFile LoadHelpFile(const QString &path);

// Topic index by context number, or -1.
int FindTopicByContext(const HelpFile &file, std::uint32_t context);

// Indexes of the topics that carry the keyword (letter case ignored).
QList<int> FindTopicsByKeyword(const HelpFile &file, const QString &keyword);

// Every keyword of the file once, sorted without regard to letter case.
QStringList KeywordIndex(const HelpFile &file);

// Keywords of the index that start with the partial key (letter case ignored).
QStringList FilterKeywords(const QStringList &index, const QString &partialKey);

// The topic as rich text. Everything from the file is escaped; the only
// links are "topic:N" and "popup:N" to topics of the same file, and only when
// linksActive is set. A note, when given, is shown above the topic.
QString TopicToHtml(const HelpFile &file, int topicIndex, bool linksActive = true,
                    const QString &note = QString());

} // namespace platform::help
