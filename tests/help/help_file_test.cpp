// The help-file reader: structure, markup, escaping and bad input.
#include "help/helpfile.h"

#include "common/testutil.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace help;

namespace {

// Puts the line end after the last line too. The other eol value is for testing CR LF files.
QByteArray Lines(std::initializer_list<const char *> lines, const char *eol = "\n") {
    QByteArray out;
    for (const char *line : lines)
        out += QByteArray(line) + eol;
    return out;
}

// "keywords: 0;1;2;..." with n different keywords.
QByteArray KeywordLine(int n) {
    // The numbers all differ because a repeated keyword is kept once. For n = 3 the line is
    // "keywords: 0;1;2;", and the empty piece after the last semicolon is dropped.
    QByteArray out("keywords: ");
    for (int k = 0; k < n; ++k)
        out += QByteArray::number(k) + ";";
    return out + "\n";
}

// Shared by several tests that rely on its exact shape: topics 10, 20 and 30 sit at indexes 0, 1
// and 2, and 40 is missing on purpose. An added topic, keyword or link changes the counts they
// expect.
const QByteArray kSample = Lines({
    "WENDREL-HELP 1",
    "title: Sample Help",
    "contents: 10",
    "; a comment",
    "== 10 Contents",
    "keywords: contents; Index ;; contents",
    "See [[20]] and [[?30|the note]] or [[40|nowhere]].",
    "",
    "== 20 Second <topic>",
    "keywords: second; beta",
    "First line",
    "continues **bold",
    "still bold** plain.",
    "",
    "### Sub heading",
    "- one",
    "- two",
    "    Dim a As Integer",
    "      a = 1",
    "",
    "Escaped \\*\\* and \\[[20]] stay.",
    "== 30 Note",
    "keywords: alpha; Alphabet",
    "A small note.",
});

} // namespace

TEST(HelpFileTest, ReadsHeaderTopicsAndKeywords) {
    const HelpFile file = ParseHelpText(kSample);
    ASSERT_TRUE(file.ok()) << testutil::U8(file.error);
    EXPECT_EQ("Sample Help", testutil::U8(file.title));
    ASSERT_EQ(3, file.topics.size());
    // An index into topics, not the number written in the file: "contents: 10" names the topic at
    // index 0.
    EXPECT_EQ(0, file.contents);
    EXPECT_EQ(20u, file.topics[1].context);
    EXPECT_EQ("Second <topic>", testutil::U8(file.topics[1].title));
    // Keywords are trimmed, empty ones dropped, repeats kept once.
    EXPECT_EQ((QStringList{"contents", "Index"}), file.topics[0].keywords);
    // The one note is the link to the missing topic 40.
    ASSERT_EQ(1, file.notes.size());
    EXPECT_NE(-1, file.notes[0].indexOf("40"));
}

TEST(HelpFileTest, BuildsBlocksAndInlineMarkup) {
    const HelpFile file = ParseHelpText(kSample);
    const Topic &t = file.topics[1];
    // Paragraph, heading, two bullets, one sample, paragraph. The two sample lines make a single
    // block, while each bullet is its own.
    ASSERT_EQ(6, t.blocks.size());
    EXPECT_EQ(Block::Kind::Paragraph, t.blocks[0].kind);
    // Lines of a paragraph join with a blank; bold runs across the line end.
    ASSERT_EQ(3, t.blocks[0].spans.size());
    EXPECT_EQ("First line continues ", testutil::U8(t.blocks[0].spans[0].text));
    EXPECT_EQ(Span::Kind::Bold, t.blocks[0].spans[1].kind);
    EXPECT_EQ("bold still bold", testutil::U8(t.blocks[0].spans[1].text));
    EXPECT_EQ(Block::Kind::Heading, t.blocks[1].kind);
    EXPECT_EQ(Block::Kind::Bullet, t.blocks[2].kind);
    EXPECT_EQ(Block::Kind::Bullet, t.blocks[3].kind);
    EXPECT_EQ(Block::Kind::Code, t.blocks[4].kind);
    // The four blanks that mark a sample are removed and further ones kept, so the line written
    // with six blanks starts with two.
    EXPECT_EQ("Dim a As Integer\n  a = 1", testutil::U8(t.blocks[4].spans[0].text));
    ASSERT_EQ(1, t.blocks[5].spans.size());
    // The escaped bracket keeps [[20]] from being a link, and escaped asterisks open no bold, so
    // the whole line stays one plain span.
    EXPECT_EQ("Escaped ** and [[20]] stay.", testutil::U8(t.blocks[5].spans[0].text));

    const QList<Span> &links = file.topics[0].blocks[0].spans;
    // Text and links alternate: "See ", link, " and ", link, " or ", link, ".". The links are
    // therefore at 1, 3 and 5.
    ASSERT_EQ(7, links.size());
    EXPECT_EQ(1, links[1].target);
    EXPECT_EQ("Second <topic>", testutil::U8(links[1].text)); // [[20]] takes the title
    EXPECT_TRUE(links[3].popup);
    EXPECT_EQ(2, links[3].target);
    // A link to a missing topic stays a span of its own, with -1 for its target.
    EXPECT_EQ(-1, links[5].target);
}

TEST(HelpFileTest, RenderedTopicEscapesEverythingAndLinksOnlyToTopics) {
    const HelpFile file = ParseHelpText(Lines({
        "WENDREL-HELP 1",
        "== 1 <b>Title</b> & more",
        "<img src=\"/etc/passwd\"> <a href=\"http://x\">x</a> &amp; \"q\"",
        "[[2|go]] [[3|missing]]",
        "== 2 Two",
        "    <script>alert(1)</script>",
    }));
    ASSERT_TRUE(file.ok());
    const QString html = TopicToHtml(file, 0);
    EXPECT_EQ(-1, html.indexOf("<img"));
    // Looks for the tag together with the title's text, since a bare <b> could also come from the
    // renderer's own bold.
    EXPECT_EQ(-1, html.indexOf("<b>Title"));
    EXPECT_EQ(-1, html.indexOf("href=\"http"));
    EXPECT_NE(-1, html.indexOf("&lt;img src=&quot;/etc/passwd&quot;&gt;"));
    // An entity written in a help file is plain text, so its ampersand is escaped again and the
    // reader sees &amp; as typed.
    EXPECT_NE(-1, html.indexOf("&amp;amp;"));
    // The address carries the topic's index: [[2|go]] names number 2, which is at index 1.
    EXPECT_NE(-1, html.indexOf("<a href=\"topic:1\">go</a>"));
    // The link to missing topic 3 gets no anchor, and the one typed as HTML is escaped, which
    // leaves a single anchor.
    EXPECT_EQ(1, html.count("<a "));
    EXPECT_EQ(-1, html.indexOf("<script"));
    EXPECT_NE(-1, TopicToHtml(file, 1).indexOf("<pre>&lt;script&gt;"));
    // Pop-ups show links as plain text.
    EXPECT_EQ(0, TopicToHtml(file, 0, false).count("<a "));
}

struct BadInput {
    const char *name;
    QByteArray data;
    // True also for files with faults the reader can work around; those are reported in notes and
    // the topics are still shown.
    bool ok;
    int topics;
    const char *note; // a piece of the expected note or error, or nullptr
};

class HelpFileBadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(HelpFileBadInputTest, ShowsWhatItCanOrSaysWhy) {
    const BadInput &c = GetParam();
    const HelpFile file = ParseHelpText(c.data);
    EXPECT_EQ(c.ok, file.ok()) << testutil::U8(file.error);
    EXPECT_EQ(c.topics, file.topics.size());
    if (c.note) {
        // Errors and notes are searched together, so a case need not say which holds the words;
        // the ok field already tells whether the file was refused.
        const QString all = file.error + "\n" + file.notes.join("\n");
        EXPECT_NE(-1, all.indexOf(QString::fromUtf8(c.note))) << testutil::U8(all);
    }
}

// Data holding a NUL is given with its length, because a plain literal would end at the first one:
// 15 characters of first line, 7 of topic line and 3 bytes make 25. ManyKeywords goes one past the
// limit, and NotesWithoutEnd has 3000 links to a missing topic, enough to overrun the list of
// notes.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileBadInputTest,
    ::testing::Values(
        BadInput{"Empty", QByteArray(), false, 0, "not a help file"},
        BadInput{"NoFirstLine", Lines({"== 1 Topic", "text"}), false, 0, "WENDREL-HELP"},
        BadInput{"Binary", QByteArray("WENDREL-HELP 1\n== 1 A\n\0\x01\x02", 25), false, 0,
                 "binary"},
        BadInput{"OldPlatformHelpFile", QByteArray("\x3f\x5f\x03\x00\x00\x00", 6), false, 0,
                 "binary"},
        BadInput{"NoTopics", Lines({"WENDREL-HELP 1", "title: x"}), false, 0, "no topics"},
        BadInput{"NotUtf8", QByteArray("WENDREL-HELP 1\n== 1 Caf\xe9\nx\n"), true, 1, "UTF-8"},
        BadInput{"ContextTooLarge", Lines({"WENDREL-HELP 1", "== 99999999999 Big", "x"}), true, 1,
                 "not valid"},
        BadInput{"TitleStartingWithDigits", Lines({"WENDREL-HELP 1", "== 3D Text", "x"}), true, 1,
                 nullptr},
        BadInput{"ContextTwice", Lines({"WENDREL-HELP 1", "== 5 A", "== 5 B"}), true, 2,
                 "used twice"},
        BadInput{"ContentsMissing", Lines({"WENDREL-HELP 1", "contents: 7", "== 5 A"}), true, 1,
                 "contents topic 7"},
        BadInput{"StrayHeaderText", Lines({"WENDREL-HELP 1", "hello", "== 5 A"}), true, 1,
                 "before the first topic"},
        BadInput{"NewerVersion", Lines({"WENDREL-HELP 2", "== 5 A"}), true, 1, "version 2"},
        BadInput{"CrLfAndBom", "\xEF\xBB\xBF" + Lines({"WENDREL-HELP 1", "== 5 A", "text"}, "\r\n"),
                 true, 1, nullptr},
        BadInput{"UnclosedMarkup", Lines({"WENDREL-HELP 1", "== 5 A", "**bold [[6|x", "", "next"}),
                 true, 1, nullptr},
        BadInput{"LongTitle", "WENDREL-HELP 1\n== 5 " + QByteArray(5000, 't') + "\nx\n", true, 1,
                 "title is cut to 200"},
        BadInput{"LongKeyword",
                 "WENDREL-HELP 1\n== 5 A\nkeywords: a;" + QByteArray(5000, 'k') + "\nx\n", true, 1,
                 "keywords longer than 200"},
        BadInput{"ManyKeywords", "WENDREL-HELP 1\n== 5 A\n" + KeywordLine(kMaxKeywords + 1) + "x\n",
                 true, 1, "only the first 20000 keywords"},
        BadInput{"NotesWithoutEnd",
                 "WENDREL-HELP 1\n== 5 A\n" + QByteArray("[[9]]").repeated(3000) + "\n", true, 1,
                 "more notes are left out"}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Digits run straight into a letter are not a number, so "3D Text" is all title. A bare "==" is
// named after its position, here the second. Neither is a fault, hence no notes.
TEST(HelpFileTest, TopicWithoutNumber) {
    const HelpFile file = ParseHelpText(Lines({"WENDREL-HELP 1", "== 3D Text", "x", "==", "y"}));
    ASSERT_EQ(2, file.topics.size());
    EXPECT_FALSE(file.topics[0].hasContext);
    EXPECT_EQ("3D Text", testutil::U8(file.topics[0].title));
    EXPECT_EQ("Topic 2", testutil::U8(file.topics[1].title));
    EXPECT_TRUE(file.notes.isEmpty());
}

TEST(HelpFileTest, MarkupLeftOpenEndsWithItsParagraph) {
    const HelpFile file =
        ParseHelpText(Lines({"WENDREL-HELP 1", "== 5 A", "**bold [[6|x", "", "next"}));
    const Topic &t = file.topics[0];
    ASSERT_EQ(2, t.blocks.size());
    // Without its "]]" the link opening is ordinary text and falls inside the bold span. The blank
    // line then ends the bold, so the next paragraph starts plain.
    EXPECT_EQ("bold [[6|x", testutil::U8(t.blocks[0].spans[0].text));
    EXPECT_EQ(Span::Kind::Text, t.blocks[1].spans[0].kind);
}

TEST(HelpFileTest, ControlCharactersNeverReachTheText) {
    const HelpFile file = ParseHelpText(QByteArray("WENDREL-HELP 1\n== 5 A\x1b[31m\nx\x07y\n"));
    ASSERT_TRUE(file.ok());
    // The escape character becomes one blank and the printable rest of the sequence stays as text.
    EXPECT_EQ("A [31m", testutil::U8(file.topics[0].title));
    EXPECT_EQ("x y", testutil::U8(file.topics[0].blocks[0].spans[0].text));
}

TEST(HelpFileTest, HugeFileIsReadUpToTheCap) {
    const QString path = testutil::ScratchDir("help-huge") + "/huge.hlp";
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("WENDREL-HELP 1\n");
    const QByteArray body(1000, 'x');
    int written = 0;
    // Goes at least 100000 bytes past the cap. A topic takes little more than 1000 bytes, so
    // dozens of whole topics lie beyond it and the reader must return fewer than were written.
    while (out.size() <= kMaxFileBytes + 100000) {
        out.write("== " + QByteArray::number(written + 1) + " Topic\n" + body + "\n");
        ++written;
    }
    // Closed before loading, so that what is still buffered is on disk when the file is read.
    out.close();

    const HelpFile file = LoadHelpFile(path);
    ASSERT_TRUE(file.ok()) << testutil::U8(file.error);
    EXPECT_GT(file.topics.size(), 8000);
    EXPECT_LT(file.topics.size(), written);
    EXPECT_NE(-1, file.notes.join("\n").indexOf("only the start"));
    // The cut falls inside a line and goes back to its start: the last topic
    // is whole or has lost its whole text line, never a part of it.
    const Topic &last = file.topics.last();
    if (!last.blocks.isEmpty()) {
        EXPECT_EQ(body.size(), last.blocks[0].spans[0].text.size());
    }
}

TEST(HelpFileTest, LinkMarkupReadsAsBefore) {
    struct Case {
        const char *line;
        // The number is the one written in the link, not the topic's index, and a link without
        // text shows the title A.
        const char *expected; // spans joined, links written as <N|text>
    };
    // In "[[[5]]" the first bracket is text and the link starts at the second. A number too large
    // for a topic leaves its brackets as text without spoiling the link after it. In "[[5|a]]]]"
    // the first "]]" closes the link and the other two brackets are text.
    const Case cases[] = {
        {"a [[5]] b", "a <5|A> b"},
        {"[[ 5 | shown ]]", "<5|shown>"},
        {"[[?5|pop]]", "<5|pop>"},
        {"[[[5]]", "[<5|A>"},
        {"[[5 6]] [[x]] [[]] [[5", "[[5 6]] [[x]] [[]] [[5"},
        {"[[12345678901]] [[5]]", "[[12345678901]] <5|A>"},
        {"[[5|a]]]] [[5|b]]", "<5|a>]] <5|b>"},
    };
    for (const Case &c : cases) {
        const HelpFile file = ParseHelpText(Lines({"WENDREL-HELP 1", "== 5 A", c.line}));
        ASSERT_EQ(1, file.topics.size());
        QString joined;
        // value(0) gives an empty block when the topic has none, so such a case fails on the
        // comparison and does not read past the list.
        for (const Span &span : file.topics[0].blocks.value(0).spans)
            joined += span.kind == Span::Kind::Link
                          ? QStringLiteral("<%1|%2>").arg(span.targetContext).arg(span.text)
                          : span.text;
        EXPECT_EQ(c.expected, testutil::U8(joined)) << c.line;
    }
}

TEST(HelpFileTest, LineFullOfOpenLinksIsReadInOnePass) {
    // Every "[[" used to search the rest of the line for its "]]": a long line
    // of them took hours. Each of these lines holds two million characters.
    const qsizetype n = 2'000'000;
    // Openings with no end, with one end after all of them, and with a number and bar before each
    // next opening. The last repeats four characters n / 4 times, which is 500000 openings in the
    // same two million characters.
    const QByteArray lines[] = {
        QByteArray(n, '['),
        QByteArray(n, '[') + "]]",
        QByteArray("[[1|").repeated(n / 4) + "]]",
    };
    for (const QByteArray &line : lines) {
        const HelpFile file = ParseHelpText("WENDREL-HELP 1\n== 1 A\n" + line + "\n");
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(1, file.topics.size());
        // Checks only that something was kept; the real test is that parsing finishes in
        // reasonable time.
        EXPECT_FALSE(file.topics[0].blocks.isEmpty());
    }
}

TEST(HelpFileTest, MissingFileIsAnError) {
    const HelpFile file = LoadHelpFile(testutil::ScratchDir("help-missing") + "/none.hlp");
    EXPECT_FALSE(file.ok());
    EXPECT_TRUE(file.topics.isEmpty());
}

TEST(HelpFileTest, KeywordLookupIgnoresCase) {
    const HelpFile file = ParseHelpText(kSample);
    // Results are indexes into topics. Case and outer blanks are ignored, but the keyword must
    // match as a whole: "alp" finds nothing although "alpha" exists.
    EXPECT_EQ((QList<int>{1}), FindTopicsByKeyword(file, "BETA"));
    EXPECT_EQ((QList<int>{2}), FindTopicsByKeyword(file, "  alpha "));
    EXPECT_TRUE(FindTopicsByKeyword(file, "alp").isEmpty());
    EXPECT_TRUE(FindTopicsByKeyword(file, "").isEmpty());
    EXPECT_EQ(2, FindTopicByContext(file, 30));
    EXPECT_EQ(-1, FindTopicByContext(file, 40));

    const QStringList index = KeywordIndex(file);
    // Sorted without regard to case, which puts "Index" between "contents" and "second"; by
    // character code the capitals would come first.
    EXPECT_EQ((QStringList{"alpha", "Alphabet", "beta", "contents", "Index", "second"}), index);
    EXPECT_EQ((QStringList{"alpha", "Alphabet"}), FilterKeywords(index, "ALP"));
    // A blank filter keeps the whole index, whereas the lookup above finds nothing for an empty
    // keyword.
    EXPECT_EQ(index, FilterKeywords(index, " "));
    EXPECT_TRUE(FilterKeywords(index, "zz").isEmpty());
}
