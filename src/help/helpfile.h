#pragma once
// The help-file format read by the help viewer: plain UTF-8 text, documented
// in docs/help.md. Reading (helpfile_parse.cpp, topicbuilder.cpp) and
// rendering (helpfile_render.cpp) are pure functions over plain values so that
// every rule can be tested without a window.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace help {

// First line of every help file; the number after it is the format version.
inline constexpr char kMagic[] = "WENDREL-HELP";
// Larger files are read only up to this many bytes.
inline constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
// A file with more topics keeps the first ones; the rest is reported.
inline constexpr int kMaxTopics = 20000;

// Reading a file takes time in proportion to its size, but laying a topic out
// in the text browser does not: a list of ten thousand bullets, a word of a
// million letters or a line of alternating bold took the viewer minutes. So
// a topic holds at most this much; the rest of it is left out, with a note in
// the topic itself. The numbers are far above any real topic (the program's
// own largest is a few thousand characters) and keep the worst layout well
// under a second.
struct TopicLimits {
    int chars;  // characters of text (link texts included)
    int blocks; // paragraphs, headings, bullets and sample lines
    int spans;  // runs of plain text, bold runs and links
};
inline constexpr TopicLimits kTopicLimits{100000, 2000, 5000};
// A pop-up cannot scroll, so it shows what fits near the pointer.
inline constexpr TopicLimits kPopupLimits{1500, 24, 200};
// A run of more letters without a blank gets a break opportunity (U+200B)
// in the rendered text: the browser breaks an overlong word in a time that
// grows with the square of its length.
inline constexpr int kMaxWordChars = 64;
// Titles, keywords and the file's caption longer than this are cut.
inline constexpr int kMaxTitleChars = 200;
// Keywords of the whole file, so that the search dialog's list stays short.
inline constexpr int kMaxKeywords = 20000;
// Notes kept in HelpFile::notes; the rest are counted in one last note.
inline constexpr int kMaxNotes = 1000;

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
    int line = 0;     // line of its "==" header, for messages
    bool cut = false; // held more than kTopicLimits: only its start is kept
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

// Reads at most kMaxFileBytes of the file through platform::ReadBoundedFile,
// cut at its last complete line (a note says so). A name that is not a
// regular file of a real file system (a pipe, a device, a /proc file, a loop
// of symbolic links) gives an error saying why, without waiting on it.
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
// linksActive is set. A note, when given, is shown above the topic. At most
// `limits` of the topic is rendered, overlong words get break opportunities,
// and a topic cut short (here or when it was read) ends with a note saying
// so. Bullets are paragraphs with a bullet sign, not a list: the browser's
// lists take time that grows with the square of their length.
QString TopicToHtml(const HelpFile &file, int topicIndex, bool linksActive = true,
                    const QString &note = QString(), const TopicLimits &limits = kTopicLimits);

// Plain text as rich text: escaped, at most maxChars characters (then "…"),
// overlong words breakable. For texts that do not come from a help file's
// markup but may be as long: a file name, a caller's keyword.
QString PlainTextToHtml(const QString &text, int maxChars);

} // namespace help
