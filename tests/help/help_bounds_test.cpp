// Help files are outside data. Whatever a file holds, one topic renders in a
// bounded form that the viewer lays out at once (a hang here times the test
// out), says so when it is cut short, and breaks words the browser would take
// minutes over. Names that never end or block are answered with a reason.
#include "help/helpfile.h"
#include "help/helpviewer.h"
#include "help/winhelp.h"
#include "platform/boundedfile.h"
#include "platform/winhelp.h"

#include "common/testutil.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace help;
using namespace platform;

namespace {

// Only a piece of the note, looked for in the HTML, the viewer and the pop-up alike.
const QString kCutNote = QStringLiteral("too long to be shown in full");

// Returns the path so that a call can stand inside an expression. That rules out ASSERT_TRUE here,
// which works only in functions returning void.
QString WriteFile(const QString &path, const QByteArray &text) {
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << testutil::U8(path);
    out.write(text);
    return path;
}

// The longest run of characters the layout finds no place to break in.
qsizetype LongestWord(const QString &text) {
    qsizetype longest = 0, run = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // U+200B, the zero-width space, ends a run just as a blank does, so breaks put into a long
        // word count. Lengths are in UTF-16 units: a surrogate pair adds 2.
        run = (u == ' ' || u == '\n' || u == '\t' || u == 0x200B) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Lays the viewer's document out completely, as its scroll bars ask for.
QTextDocument *LaidOut(HelpViewer *viewer) {
    QTextDocument *doc = viewer->Browser()->document();
    // Asking for the document's size makes Qt finish the layout, which it may otherwise do in
    // steps. A topic that is slow to lay out therefore shows its cost here.
    EXPECT_GT(doc->documentLayout()->documentSize().height(), 0);
    return doc;
}

class HelpBoundsTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testutil::ScratchDir("help-bounds"); }
    void TearDown() override {
        // The order matters: windows are closed first, then pending events run, then deferred
        // deletions are delivered by hand, because processEvents outside an event loop leaves
        // those waiting. Otherwise a viewer could live on into the next test.
        CloseAllHelpWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString dir_;
};

// ---- topics that took the viewer minutes to lay out ------------------------

struct Hostile {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from the others.
    const char *name;
    QByteArray body; // of topic 1
    // True when the parser itself cuts the topic; false when the topic passes the parser whole and
    // is cut only as it is turned into HTML.
    bool cutWhenRead;
};

class HostileTopicTest : public HelpBoundsTest, public ::testing::WithParamInterface<Hostile> {};

// Checks the two stages in turn: first what the parser keeps and notes, then what the viewer
// shows. The note must appear on screen in both kinds of case, while the file's own "left out"
// note is demanded only when the parser did the cutting.
TEST_P(HostileTopicTest, OpensBoundedAndSaysItIsCut) {
    const Hostile &c = GetParam();
    // The body follows the title line directly, so a body that contains a line starting with "== "
    // closes topic 1 and opens another.
    const QString path =
        WriteFile(dir_ + "/hostile.hlp", "WENDREL-HELP 1\n== 1 Hostile\n" + c.body + "\n");
    const help::HelpFile file = help::LoadHelpFile(path);
    ASSERT_TRUE(file.ok()) << testutil::U8(file.error);
    EXPECT_EQ(c.cutWhenRead, file.topics[0].cut);
    if (c.cutWhenRead) {
        EXPECT_NE(-1, file.notes.join('\n').indexOf("left out"));
    }

    // As F1 opens it: the viewer's own setHtml and the document's full layout.
    ASSERT_EQ(1, WinHelp(nullptr, path, HELP_CONTEXT, 1));
    HelpViewer *viewer = HelpViewerFor(path);
    ASSERT_NE(nullptr, viewer);
    QTextDocument *doc = LaidOut(viewer);
    // The title, the blocks a topic may hold, the note.
    EXPECT_LE(doc->blockCount(), kTopicLimits.blocks + 3);
    // The text, its break opportunities, bullet signs, title and note.
    EXPECT_LT(doc->characterCount(), kTopicLimits.chars * 11 / 10);
    const QString shown = doc->toPlainText();
    EXPECT_NE(-1, shown.indexOf(kCutNote));
    EXPECT_LE(LongestWord(shown), help::kMaxWordChars);
}

// Starts with a line break to end the line of links before the second topic opens. Each [[2]] is 5
// characters in the file but shows a title of kMaxTitleChars, so 3000 links are 15000 characters
// when read and 3000 titles when shown.
QByteArray TitledTarget() {
    return "\n== 2 " + QByteArray(help::kMaxTitleChars, 'T') + "\nx";
}

// The bodies grow in different ways: many blocks, many spans, one word, many link openings.
// OneLongWord and UnclosedLinks both come to two million characters.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HostileTopicTest,
    ::testing::Values(
        Hostile{"ListLines", QByteArray("- item\n").repeated(20000), true},
        Hostile{"UnclosedBold", QByteArray("**x").repeated(100000), true},
        Hostile{"OneLongWord", QByteArray(2000000, 'w'), true},
        Hostile{"UnclosedLinks", QByteArray("[[").repeated(1000000), true},
        Hostile{"SampleLines", QByteArray("    Dim a As Integer\n").repeated(20000), true},
        Hostile{"Paragraphs", QByteArray("A short paragraph.\n\n").repeated(20000), true},
        // Links without text take their target's title only once the whole
        // file is read: the topic is small when read and large when shown.
        Hostile{"LinksTakingLongTitles", QByteArray("[[2]]").repeated(3000) + TitledTarget(),
                false}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(HelpTopicLimitsTest, WholeUpToEachLimitCutOnePast) {
    struct Case {
        const char *name;
        // Builds the same shape for a given count, so the loop below can ask for exactly the limit
        // and for one more.
        std::function<QByteArray(int)> body;
        int limit;
    };
    // The counts must hit each limit exactly. Adjacent sample lines join into one block, yet each
    // line counts against the block limit. For spans, n = 3 gives a**a**a, which is plain, bold,
    // plain: three spans of one letter.
    const Case cases[] = {
        {"bullets", [](int n) { return QByteArray("- b\n").repeated(n); }, kTopicLimits.blocks},
        {"sample lines", [](int n) { return QByteArray("    s\n").repeated(n); },
         kTopicLimits.blocks},
        {"letters", [](int n) { return QByteArray(n, 'a'); }, kTopicLimits.chars},
        // Plain and bold by turns: one span per letter.
        {"spans", [](int n) { return "a" + QByteArray("**a").repeated(n - 1); },
         kTopicLimits.spans},
    };
    for (const Case &c : cases) {
        for (const int n : {c.limit, c.limit + 1}) {
            const help::HelpFile file =
                help::ParseHelpText("WENDREL-HELP 1\n== 1 A\n" + c.body(n) + "\n");
            ASSERT_TRUE(file.ok());
            const bool cut = n > c.limit;
            EXPECT_EQ(cut, file.topics[0].cut) << c.name << " " << n;
            // The parser's flag and the note in the HTML must agree on both sides of the limit, so
            // a topic that just fits is shown without the note.
            EXPECT_EQ(cut, help::TopicToHtml(file, 0).contains(kCutNote)) << c.name << " " << n;
        }
    }
}

// ---- overlong words -----------------------------------------------------------

TEST(HelpWordBreakTest, OverlongWordsGetBreaksAndKeepTheirText) {
    struct Case {
        const char *name;
        QString line;
        // Whether a zero-width space is expected in the HTML.
        bool breaks;
    };
    // The bold case is one word of 160 letters in 80 pieces of two, so a count that began again at
    // each span would find nothing to break. The last three cases are each 200 UTF-16 units long
    // and test places where a break could do damage: inside an entity, a surrogate pair, or a
    // letter with its mark.
    const Case cases[] = {
        {"sentence", "Words of an ordinary sentence, none of them long.", false},
        {"word at the limit", QString(help::kMaxWordChars, 'a'), false},
        {"long word", QString(200, 'a'), true},
        {"word of bold pieces", QString("**ab**ab").repeated(40), true},
        {"escaped characters", QString("&<>\"").repeated(50), true},
        {"surrogate pairs", QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100), true},
        {"combining marks", QString::fromUtf8("e\xCC\x81").repeated(100), true},
    };
    for (const Case &c : cases) {
        const help::HelpFile file =
            help::ParseHelpText("WENDREL-HELP 1\n== 1 A\n" + c.line.toUtf8() + "\n");
        const QString html = help::TopicToHtml(file, 0);
        EXPECT_EQ(c.breaks, html.contains(QChar(0x200B))) << c.name;
        // A break never splits a character: not a surrogate pair, not a mark
        // from its letter.
        for (qsizetype i = html.indexOf(QChar(0x200B)); i >= 0;
             i = html.indexOf(QChar(0x200B), i + 1)) {
            // Stops before html[i + 1] is read past the end, and also demands that no break is the
            // last thing in the HTML.
            ASSERT_LT(i + 1, html.size());
            EXPECT_FALSE(html[i + 1].isLowSurrogate()) << c.name;
            EXPECT_FALSE(html[i + 1].isMark()) << c.name;
        }
        QTextDocument doc;
        // Reading the HTML back turns entities into characters again, so lengths and text are
        // compared as a reader sees them. An entity split by a break would show up as changed
        // text.
        doc.setHtml(html);
        const QString shown = doc.toPlainText();
        EXPECT_LE(LongestWord(shown), help::kMaxWordChars + 1) << c.name; // + a mark
        // With the breaks taken out, the title and the line without its bold marks must remain, so
        // breaks are the only thing added.
        EXPECT_EQ("A\n" + testutil::U8(QString(c.line).remove("**")),
                  testutil::U8(QString(shown).remove(QChar(0x200B))))
            << c.name;
    }
}

// The same length of word in a paragraph gets breaks, as the "long word" case above shows. In a
// sample an invisible character would become part of the code, so the text must come through
// unchanged, less the four blanks that mark it.
TEST(HelpWordBreakTest, SamplesStayExactlyAsWritten) {
    const QString line(200, 's');
    const help::HelpFile file =
        help::ParseHelpText("WENDREL-HELP 1\n== 1 A\n    " + line.toUtf8() + "\n");
    const QString html = help::TopicToHtml(file, 0);
    EXPECT_FALSE(html.contains(QChar(0x200B)));
    EXPECT_NE(-1, html.indexOf("<pre>" + line + "</pre>"));
}

TEST_F(HelpBoundsTest, PopupOfALongTopicFitsTheScreenAndSaysItIsCut) {
    const QString path =
        WriteFile(dir_ + "/popup.hlp", "WENDREL-HELP 1\n== 1 Long\n" +
                                           QByteArray("- an item of the list, long enough to wrap "
                                                      "once in the pop-up window\n")
                                               .repeated(20000));
    ASSERT_EQ(1, WinHelp(nullptr, path, HELP_CONTEXTPOPUP, 1));
    HelpPopup *popup = ActiveHelpPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(-1, popup->Text().indexOf(kCutNote));
    ASSERT_NE(nullptr, popup->screen());
    // The available geometry leaves out space the desktop reserves, such as panels, so the whole
    // pop-up has to fit in what remains.
    EXPECT_LE(popup->height(), popup->screen()->availableGeometry().height());
}

TEST_F(HelpBoundsTest, CallersTextsOfAnyLengthAreShownBounded) {
    // A missing file's name and an unknown keyword are both shown in the window.
    const QString longName = dir_ + "/" + QString(1000000, 'n') + ".hlp";
    // The call fails, yet a viewer opens and is found under the name asked for, since it has to
    // show the reason. A name of a million characters must be shortened there.
    EXPECT_EQ(0, WinHelp(nullptr, longName, HELP_CONTENTS, 0));
    HelpViewer *viewer = HelpViewerFor(longName);
    ASSERT_NE(nullptr, viewer);
    EXPECT_LT(LaidOut(viewer)->characterCount(), 10000);

    const QString path = WriteFile(dir_ + "/short.hlp", "WENDREL-HELP 1\n== 1 A\nx\n");
    // Here the file is readable and only the keyword is unknown. The result is again 0 with a
    // viewer open, and the keyword has to be both shortened and given breaks.
    EXPECT_EQ(0, WinHelp(nullptr, path, HELP_KEY, QString(1000000, 'k')));
    viewer = HelpViewerFor(path);
    ASSERT_NE(nullptr, viewer);
    EXPECT_LT(LaidOut(viewer)->characterCount(), 5000);
    EXPECT_LE(LongestWord(viewer->Browser()->toPlainText()), help::kMaxWordChars);
}

// ---- names that are not a file to read ---------------------------------------------

struct Unreadable {
    const char *name;
    // A function and not a string, because the scratch folder is made in SetUp, after the
    // parameters are registered. An empty result skips the test.
    std::function<QString(const QString &dir)> make; // returns the name to ask for
    const char *reason;                              // nullptr: depends on the user's rights
};

class UnreadableHelpTest : public HelpBoundsTest,
                           public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableHelpTest, AnsweredWithTheReasonWithoutWaiting) {
    const Unreadable &c = GetParam();
    const QString path = c.make(dir_);
    if (path.isEmpty())
        GTEST_SKIP() << "not on this system";
    const help::HelpFile file = help::LoadHelpFile(path);
    EXPECT_FALSE(file.ok());
    // Without a fixed reason only the general words are checked, since the exact one varies with
    // who runs the test.
    const QString expected = QString::fromUtf8(c.reason ? c.reason : "cannot be read");
    EXPECT_NE(-1, file.error.indexOf(expected)) << testutil::U8(file.error);

    // The refusal must reach the user too: the call returns 0, and the window shows the same
    // reason that LoadHelpFile gave.
    EXPECT_EQ(0, WinHelp(nullptr, path, HELP_CONTEXT, 1));
    HelpViewer *viewer = HelpViewerFor(path);
    ASSERT_NE(nullptr, viewer);
    const QString shown = viewer->Browser()->toPlainText();
    EXPECT_NE(-1, shown.indexOf("Cannot show help"));
    EXPECT_NE(-1, shown.indexOf(expected)) << testutil::U8(shown);
}

// Turns a system path that is absent here into the empty name that makes the test skip.
QString Existing(const char *path) {
    return QFileInfo::exists(QString::fromLatin1(path)) ? QString::fromLatin1(path) : QString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnreadableHelpTest,
    ::testing::Values(Unreadable{"Missing", [](const QString &dir) { return dir + "/none.hlp"; },
                                 "does not exist"},
                      Unreadable{"Fifo",
                                 [](const QString &dir) {
                                     const QString path = dir + "/pipe.hlp";
                                     // Opening a pipe for reading normally blocks until a writer
                                     // comes, and none comes here. The name must be refused
                                     // without such an open, or the test hangs.
                                     EXPECT_EQ(0, ::mkfifo(NativePath(path).constData(), 0600));
                                     return path;
                                 },
                                 "cannot be read: not a regular file"},
                      Unreadable{"Folder",
                                 [](const QString &dir) {
                                     const QString path = dir + "/folder.hlp";
                                     EXPECT_EQ(0, ::mkdir(NativePath(path).constData(), 0700));
                                     return path;
                                 },
                                 "cannot be read: not a regular file"},
                      Unreadable{"Device", [](const QString &) { return Existing("/dev/zero"); },
                                 "cannot be read: not a regular file"},
                      Unreadable{"EndlessSystemFile",
                                 [](const QString &) { return Existing("/proc/self/pagemap"); },
                                 "cannot be read: a system file that cannot be read as a whole"},
                      Unreadable{"KernelLog",
                                 [](const QString &) { return Existing("/proc/kmsg"); }, nullptr},
                      Unreadable{"SymlinkLoop",
                                 [](const QString &dir) {
                                     const QByteArray a = NativePath(dir + "/a.hlp"),
                                                      b = NativePath(dir + "/b.hlp");
                                     // A link's target need not exist yet, so the first can point
                                     // to the second before that is made. Following either one
                                     // then goes round without end.
                                     EXPECT_EQ(0, ::symlink(b.constData(), a.constData()));
                                     EXPECT_EQ(0, ::symlink(a.constData(), b.constData()));
                                     return dir + "/a.hlp";
                                 },
                                 "cannot be read: a loop of symbolic links"}),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HelpBoundsTest, NameThatIsNotUtf8IsFound) {
    // An old Latin-1 name: the byte 0xE9 alone is not UTF-8.
    const QByteArray bytes = NativePath(dir_) + "/Caf\xe9.hlp";
    // Created through the system call so that the name on disk has exactly these bytes; QFile
    // would take it through a QString first.
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray text("WENDREL-HELP 1\n== 10 First\nx\n== 20 Second\ny\n");
    ASSERT_EQ(text.size(), ::write(fd, text.constData(), text.size()));
    ::close(fd);
    // The expected name is the canonical one, as the scratch folder may itself be reached through
    // a link. realpath allocates the result, so it is copied before being freed.
    char *real = ::realpath(bytes.constData(), nullptr);
    ASSERT_NE(nullptr, real);
    const QByteArray expected(real);
    std::free(real);

    // The second spelling differs in the case of its ASCII letters only, and the byte 0xE9 is the
    // same in both. Both have to lead to the one file.
    const QByteArray asked[] = {bytes, NativePath(dir_) + "/CAF\xe9.HLP"};
    for (const QByteArray &name : asked) {
        const QString path = PathFromArgument(name.constData());
        EXPECT_EQ(expected, NativePath(ResolveHelpPath(path))) << name.constData();
        // Asks for the second topic, so merely opening the file at its start would not pass.
        EXPECT_EQ(1, WinHelp(nullptr, path, HELP_CONTEXT, 20)) << name.constData();
        ASSERT_NE(nullptr, HelpViewerFor(path));
        EXPECT_EQ("Second", testutil::U8(HelpViewerFor(path)->CurrentTitle()));
    }
}

} // namespace
