// The preview's parts without the main window: the Visual Basic colouring
// of one line, the view's line-by-line update (text and colours as if set
// whole), where the window goes, and its section of the settings file.
#include "platform/clipboard.h"
#include "settings/previewsection.h"
#include "testutil.h"
#include "wizard/previewhighlighter.h"
#include "wizard/previewwindow.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using K = VbTokenKind;

// A token is a kind, a start and a length, counted in characters from 0 with a tab as one. In the
// first case the tab is 0, so Dim is at 1 for 3, and "as" follows the name at 13 for 2. Text that
// belongs to no token, such as names and operators, is left out of the list.
struct ScanCase {
    const char *name;
    const char *line;
    QList<VbToken> tokens;
};

// The cases fix what wins where two readings are possible. A doubled quote stays inside its
// string, so the one from 4 to 14 is a single token of 11 characters. A comment swallows the rest
// of the line, later apostrophes included. An ampersand starts a number in &H1F but not when it
// joins two strings, and a type character belongs to its number, so 7% has length 2.
const ScanCase kScans[] = {
    {"Declaration",
     "\tDim QRV_Msg as String ",
     {{K::Keyword, 1, 3}, {K::Keyword, 13, 2}, {K::Keyword, 16, 6}}},
    {"StringWithDoubledQuotesThenComment",
     "x = \"a \"\"b\"\" c\" 'note",
     {{K::String, 4, 11}, {K::Comment, 16, 5}}},
    {"ApostropheInsideAStringIsNoComment", "x = \"it's\"", {{K::String, 4, 6}}},
    {"UnclosedStringRunsToTheEnd", "x = \"abc", {{K::String, 4, 4}}},
    {"CommentedOutAssignment", "\t'QRV_NoTitle = False\t'has a title", {{K::Comment, 1, 33}}},
    {"RemStatement", "Rem a note", {{K::Comment, 0, 10}}},
    {"RemIsOnlyAWordOfItsOwn", "Remark = 1", {{K::Number, 9, 1}}},
    {"NumbersOfEveryForm",
     "a = &H1F + 12.5 + 1E3 + &O17 + 7%",
     {{K::Number, 4, 4},
      {K::Number, 11, 4},
      {K::Number, 18, 3},
      {K::Number, 24, 4},
      {K::Number, 31, 2}}},
    {"DigitsInsideNamesAreNoNumbers", "QRV_UD_Option3D = x2", {}},
    {"TypeCharacterMakesAName", "s = Chr$(34) & Str$(1)", {{K::Number, 9, 2}, {K::Number, 20, 1}}},
    {"KeywordsInAnyCase",
     "If x = 6 THEN end if",
     {{K::Keyword, 0, 2},
      {K::Number, 7, 1},
      {K::Keyword, 9, 4},
      {K::Keyword, 14, 3},
      {K::Keyword, 18, 2}}},
    {"CallOfTheEngine", "\tQRV_ReturnCode = QuorvelFun(QRV_Msg, QRV_Type, QRV_Title)", {}},
};

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, ColoursThePiecesOfTheLine) {
    const QList<VbToken> got = ScanVbLine(QString::fromLatin1(GetParam().line));
    // The loop indexes both lists with one counter, so unequal sizes must end the test here before
    // it reads past the shorter one.
    ASSERT_EQ(got.size(), GetParam().tokens.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        // The kinds are compared as int so that a failure prints readable numbers; GoogleTest may
        // have no way to print the enumeration itself.
        EXPECT_EQ(int(got[i].kind), int(GetParam().tokens[i].kind)) << i;
        EXPECT_EQ(got[i].start, GetParam().tokens[i].start) << i;
        EXPECT_EQ(got[i].length, GetParam().tokens[i].length) << i;
    }
}

// GoogleTest accepts letters, digits and underscores in a generated test name and needs it to be
// unique within the suite. The name of a new case must therefore have no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Lines, ScanTest, ::testing::ValuesIn(kScans),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// ---- The view's update ---------------------------------------------------------

QString Source(std::initializer_list<const char *> lines) {
    // The last line gets its line end too, so a source of n lines holds n pairs of CR and LF. The
    // tests below count on that when they work out the text a view should show.
    QString out;
    for (const char *l : lines)
        out += QString::fromLatin1(l) + QStringLiteral("\r\n");
    return out;
}

struct UpdateCase {
    const char *name;
    QString before;
    QString after;
    int blocksTouched; // at most this many blocks coloured again
};

// The limits come from the lines that differ after the change. A pure removal still allows 1, for
// the block where the two remaining parts meet, and so does an emptied view, since a text document
// keeps at least one block. Two changes one line apart may be handled as one stretch, x = 3 to z =
// 5, hence 4; with three lines between them the limit is 3, so those lines must stay untouched.
const UpdateCase kUpdates[] = {
    {"OneLineChanged", Source({"' a", "x = 1", "' c"}), Source({"' a", "x = \"2\"", "' c"}), 1},
    {"LinesInsertedInTheMiddle", Source({"' a", "' d"}), Source({"' a", "Dim b", "' c", "' d"}), 2},
    {"LinesInsertedAtTheStart", Source({"' c"}), Source({"x = 1", "' b", "' c"}), 2},
    {"LinesAddedAtTheEnd", Source({"' a"}), Source({"' a", "If x Then", "End If"}), 2},
    {"LinesRemovedFromTheMiddle", Source({"' a", "x = 1", "y = 2", "' d"}), Source({"' a", "' d"}),
     1},
    {"LinesRemovedFromTheStart", Source({"x = 1", "y = 2", "' c"}), Source({"' c"}), 1},
    {"LinesRemovedFromTheEnd", Source({"' a", "x = 1", "y = 2"}), Source({"' a"}), 1},
    {"CodeBecomesAComment", Source({"x = 1", "y = 2"}), Source({"'x = 1", "y = 2"}), 1},
    {"EverythingDiffers", Source({"x = 1", "y = 2"}), Source({"' a", "' b", "' c"}), 3},
    {"RepeatedLinesAroundTheChange", Source({"End If", "End If", "End If"}),
     Source({"End If", "End If"}), 1},
    {"TwoChangesOneLineApart", Source({"x = 1", "' b", "y = 2", "' d"}),
     Source({"x = 3", "' b", "y = 4", "z = 5", "' d"}), 4},
    {"TwoChangesFarApart", Source({"x = 1", "' b", "' c", "' d", "y = 2"}),
     Source({"x = 3", "' b", "' c", "' d", "y = 4", "z = 5"}), 3},
    {"EmptyTextAndBack", Source({"x = 1", "' two"}), QString(), 1},
    {"SameTextTouchesNothing", Source({"x = 1", "' two"}), Source({"x = 1", "' two"}), 0},
};

// Counts the blocks the highlighter is asked to colour.
class CountingHighlighter : public QSyntaxHighlighter {
  public:
    using QSyntaxHighlighter::QSyntaxHighlighter;
    int blocks = 0;

  protected:
    // It sets no format, so counting leaves the colours of the view as they are.
    void highlightBlock(const QString &) override { ++blocks; }
};

class UpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateTest, ReplacesOnlyTheChangedLinesAndColoursThemAsIfSetWhole) {
    const UpdateCase &c = GetParam();
    // toPlainText separates lines with a bare newline and has none after the last line, whereas
    // the sources end every line with CR and LF. The expected text is converted and loses its
    // final newline; an empty source has none to lose.
    QString shown = c.after;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    {
        // The standard tab in view, counted.
        PreviewWindow preview(nullptr);
        preview.Tabs->setCurrentIndex(PreviewWindow::StandardTab);
        preview.SetSources(c.before, c.before);
        // The counter is attached after the first text is in, so that the update to the second
        // text is what it measures. The document it is given becomes its parent and deletes it,
        // which is why there is no delete here.
        auto *counter = new CountingHighlighter(preview.SourceView[1]->document());
        preview.SetSources(c.after, c.after);
        EXPECT_LE(counter->blocks, c.blocksTouched);
        EXPECT_EQ(testutil::U8(preview.SourceView[1]->toPlainText()), testutil::U8(shown));
    }
    // A fresh window without the counter repeats the same two steps, so what follows checks the
    // preview as it normally runs.
    PreviewWindow preview(nullptr);
    preview.SetSources(c.before, c.before);
    preview.SetSources(c.after, c.after);
    for (int tab : {PreviewWindow::EngineTab, PreviewWindow::StandardTab}) {
        // The tab is brought into view before it is read, so the check holds even for a preview
        // that puts off updating a hidden view. Source must return the text as given, with its CR
        // and LF, while the view shows the converted lines.
        preview.Tabs->setCurrentIndex(tab);
        EXPECT_EQ(preview.Source(tab), c.after);
        EXPECT_EQ(testutil::U8(preview.SourceView[tab]->toPlainText()), testutil::U8(shown));
    }
    // A selection copies as the plain lines shown, whatever their colours
    // (an empty view has nothing to copy).
    platform::SetClipboardText(QString());
    preview.SourceView[0]->selectAll();
    preview.SourceView[0]->copy();
    // The clipboard was emptied beforehand, so text left by an earlier case cannot pass for a
    // copy. It also makes the empty case work: nothing is copied, the clipboard stays empty, and
    // that equals the empty text shown.
    EXPECT_EQ(testutil::U8(platform::ClipboardText()), testutil::U8(shown));
    // Each line of the engine tab, updated line by line, carries exactly the
    // colours of its own text, and nothing else is coloured.
    const VbHighlighter reference(nullptr);
    for (QTextBlock b = preview.SourceView[0]->document()->begin(); b.isValid(); b = b.next()) {
        QList<VbToken> expected = ScanVbLine(b.text());
        QList<QTextLayout::FormatRange> got;
        // The iterator walks the block's fragments, which are runs of one character format stored
        // in the document. Colours that a QSyntaxHighlighter sets through setFormat live in the
        // block's layout and would not be found here, so the view has to write its colours into
        // the text itself.
        for (auto piece = b.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment f = piece.fragment();
            // A fragment's position counts from the start of the document and a token's from the
            // start of its line, hence the subtraction. Two tokens of one kind with nothing
            // between them would merge into one fragment and upset the count; the cases above keep
            // uncoloured text between theirs.
            if (f.charFormat() != QTextCharFormat())
                got.append({f.position() - b.position(), f.length(), f.charFormat()});
        }
        ASSERT_EQ(got.size(), expected.size()) << testutil::U8(b.text());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].start, expected[i].start);
            EXPECT_EQ(got[i].length, expected[i].length);
            // The reference highlighter has no document and serves just as the table from kind to
            // format, so the test need not repeat the colours.
            EXPECT_EQ(got[i].format, reference.Format(expected[i].kind)) << testutil::U8(b.text());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, UpdateTest, ::testing::ValuesIn(kUpdates),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Lines of code, numbered so that no two are alike, each `width` characters.
QString Lines(int count, int width = 20, const char *tag = "x") {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // The number makes a line unique within one text, and the tag keeps lines of two texts
        // apart, so a line comparison cannot match a line with the wrong partner. The dots that
        // fill it up to the width follow the apostrophe and so belong to the comment; a line
        // already longer than the width is not cut.
        QString line = QStringLiteral("\t%1%2 = \"%3\"\t' n").arg(QLatin1String(tag)).arg(i).arg(i);
        lines.append(line.leftJustified(width, u'.'));
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

struct StepsCase {
    const char *name;
    QList<QString> steps;          // the texts told one after the other; the last is compared
    bool scrollToEndFirst = false; // the view scrolled to its end before the last step
};

// The steps change the number of lines or the width of the text, the two things that decide
// whether a scroll bar is needed and how far it goes. The inserted lines carry the tag y, so the
// sixty x lines after them are the same in both texts and merely move down.
const StepsCase kSteps[] = {
    {"LongerAndShorterByTurns", {Lines(60), Lines(62), Lines(60), Lines(62), Lines(61)}},
    {"GrowsPastTheView", {Lines(3), Lines(80)}},
    {"ShrinksIntoTheView", {Lines(80), Lines(3)}},
    {"AWiderLineComes", {Lines(60, 20), Lines(60, 200)}},
    {"TheWideLinesGo", {Lines(60, 200), Lines(60, 20)}},
    {"TheFirstLinesChange", {Lines(60), Lines(3, 20, "y") + Lines(60)}},
    {"ShorterWhileScrolledToTheEnd", {Lines(80), Lines(50)}, true},
    {"LongerWhileScrolledToTheEnd", {Lines(50), Lines(80)}, true},
};

class StepsTest : public ::testing::TestWithParam<StepsCase> {};

// Whatever way the view came to its text, it shows and scrolls as a view
// told that text at once: the scroll bars shown, their ranges and place,
// and every pixel of the view.
TEST_P(StepsTest, AViewChangedStepByStepLooksAsOneGivenTheTextAtOnce) {
    const StepsCase &c = GetParam();
    PreviewWindow stepped(nullptr);
    PreviewWindow direct(nullptr);
    // Both windows need the same size and must be shown, because scroll ranges and page steps
    // follow from the laid-out view. A difference found later can then come just from the way the
    // text arrived.
    for (PreviewWindow *p : {&stepped, &direct}) {
        p->resize(480, 360);
        p->show();
    }
    // All texts but the last go to the stepped window alone. Events are processed after each one
    // so that its layout and scroll bars take effect before the next change, as they would for a
    // user.
    for (qsizetype i = 0; i + 1 < c.steps.size(); ++i) {
        stepped.SetSources(c.steps[i], c.steps[i]);
        QApplication::processEvents();
    }
    QTextEdit *a = stepped.SourceView[PreviewWindow::EngineTab];
    QTextEdit *b = direct.SourceView[PreviewWindow::EngineTab];
    if (c.scrollToEndFirst) {
        a->verticalScrollBar()->setValue(a->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    // The place is noted before the last text arrives, because the update itself may have to move
    // the bar.
    const int before = a->verticalScrollBar()->value();
    stepped.SetSources(c.steps.back(), c.steps.back());
    direct.SetSources(c.steps.back(), c.steps.back());
    QApplication::processEvents();
    QApplication::processEvents();
    // Both members are inherited from the same base class and have one type, so the list can hold
    // pointers to them and the checks are written once for the two bars.
    for (auto get : {&QTextEdit::horizontalScrollBar, &QTextEdit::verticalScrollBar}) {
        const QScrollBar *x = (a->*get)();
        const QScrollBar *y = (b->*get)();
        EXPECT_EQ(x->isVisible(), y->isVisible()) << x->orientation();
        EXPECT_EQ(x->maximum(), y->maximum()) << x->orientation();
        EXPECT_EQ(x->pageStep(), y->pageStep()) << x->orientation();
    }
    EXPECT_EQ(a->viewport()->size(), b->viewport()->size());
    // The stepped view keeps its place as far as the new range allows.
    EXPECT_EQ(a->verticalScrollBar()->value(), std::min(before, b->verticalScrollBar()->maximum()));
    // The direct view has not been scrolled, so it is moved to the same place first; otherwise the
    // images would differ merely because other lines are in sight.
    b->verticalScrollBar()->setValue(a->verticalScrollBar()->value());
    QApplication::processEvents();
    // The images are compared inside EXPECT_TRUE so that a difference gives the short message and
    // not an attempt to print two images.
    EXPECT_TRUE(a->grab().toImage() == b->grab().toImage()) << "the views' pixels differ";
}

INSTANTIATE_TEST_SUITE_P(Changes, StepsTest, ::testing::ValuesIn(kSteps),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(PreviewDiffTest, KeepsTheLinesBothShareInOrder) {
    const QStringList yesNoCancel = {"' a",
                                     "\tQRV_Type =  3",
                                     "\tQRV_Type = QRV_Type +  512",
                                     "x",
                                     "\tIf r = 6 Then",
                                     "\tEnd If",
                                     "\tIf r = 7 Then",
                                     "\tEnd If",
                                     "\tIf r = 2 Then",
                                     "\tEnd If",
                                     "' z"};
    const QStringList yesNo = {"' a",      "\tQRV_Type =  4", "x",        "\tIf r = 6 Then",
                               "\tEnd If", "\tIf r = 7 Then", "\tEnd If", "' z"};
    // Each case: how many lines the hunks touch at the fewest (old plus new).
    const struct {
        // The fewest touched lines are the old and new counts less twice the lines that can be
        // kept in order. For the long pair that is 11 + 8 - 2 * 7 = 5: four old lines go, namely
        // two type lines and the block for 2, and one new type line comes. A diff that gives a
        // correct result with larger hunks still fails.
        QStringList before, after;
        int touched;
    } cases[] = {
        {{"a", "b"}, {"a", "b"}, 0},
        {{"a"}, {"a", "b", "c"}, 2},
        {{"a", "b", "c"}, {"c"}, 2},
        {{"a", "b", "c", "d"}, {"x", "b", "c", "y"}, 4},
        {{"a"}, {"b"}, 2},
        // The type lines and the return-code blocks change; the lines between stay.
        {yesNoCancel, yesNo, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testutil::U8(c.before.join(u'|') + u'>' + c.after.join(u'|')));
        const QList<LineHunk> hunks = DiffLines(c.before, c.after);
        // Replayed on the old lines, the hunks give the new ones, in order and
        // without overlapping.
        QStringList rebuilt;
        // The index of the first old line not yet replayed. Lines from here to the next hunk are
        // unchanged and are copied from the old text.
        int kept = 0;
        int touched = 0;
        for (const LineHunk &h : hunks) {
            ASSERT_GE(h.oldStart, kept);
            // Between two hunks both texts hold the same lines, so the distance to the hunk must
            // be equal on both sides. A wrong newStart is caught here, before the wrong lines are
            // added.
            ASSERT_EQ(h.newStart - int(rebuilt.size()), h.oldStart - kept);
            rebuilt += c.before.mid(kept, h.oldStart - kept);
            rebuilt += c.after.mid(h.newStart, h.newCount);
            kept = h.oldStart + h.oldCount;
            touched += h.oldCount + h.newCount;
        }
        // The lines after the last hunk are the same in both texts. Without hunks, kept is still 0
        // and this copies the whole old text.
        rebuilt += c.before.mid(kept);
        EXPECT_EQ(rebuilt, c.after);
        EXPECT_EQ(touched, c.touched);
    }
}

// ---- Where the window goes ---------------------------------------------------------

struct PlaceCase {
    const char *name;
    QRect main;
    QSize preview;
    QRect expected;
};

const QRect kScreen(0, 0, 19200, 14400); // 1280 x 960 pixels at 96 DPI

// The right side is tried first: 3000 + 7000 = 10000, and 10000 + 9000 = 19000 fits into 19200.
// Failing that, the left: 11000 - 9000 = 2000. If neither fits, the roomier side wins and the
// preview overlaps the window: with it at 6000 there are 6200 free on the right against 6000,
// giving 19200 - 9000 = 10200; at 7000 the left is roomier, giving 0. The top follows the window
// unless the preview would hang over, as in 14400 - 7000 = 7400.
const PlaceCase kPlaces[] = {
    {"RightOfTheWindow", {3000, 2000, 7000, 7000}, {9000, 7000}, {10000, 2000, 9000, 7000}},
    {"LeftWhereTheRightHasNoRoom",
     {11000, 2000, 7000, 7000},
     {9000, 7000},
     {2000, 2000, 9000, 7000}},
    {"ScreenEdgeOnTheRoomierSide",
     {6000, 2000, 7000, 7000},
     {9000, 7000},
     {10200, 2000, 9000, 7000}},
    {"ScreenEdgeOnTheLeftWhenRoomier",
     {7000, 2000, 7000, 7000},
     {9000, 7000},
     {0, 2000, 9000, 7000}},
    {"PulledUpToStayOnTheScreen",
     {3000, 10000, 7000, 4000},
     {9000, 7000},
     {10000, 7400, 9000, 7000}},
    {"ShrunkToTheScreen", {0, 0, 7000, 7000}, {30000, 20000}, {0, 0, 19200, 14400}},
};

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, GoesBesideTheMainWindowAndStaysOnTheScreen) {
    EXPECT_EQ(PlacePreviewBeside(GetParam().main, GetParam().preview, kScreen),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// Size comes before position: a frame larger than the screen is cut to it, which leaves 0, 0 as
// the one place that fits. A frame that fits keeps its size and is moved as little as needed, so
// 25000 becomes 19200 - 9000 = 10200 while its top stays at 1000.
TEST(PreviewPlaceTest, ARememberedPlaceIsBroughtOntoTheScreen) {
    const struct {
        QRect saved;
        QRect expected;
    } cases[] = {
        {{1000, 1000, 9000, 7000}, {1000, 1000, 9000, 7000}},   // on the screen: kept
        {{25000, 1000, 9000, 7000}, {10200, 1000, 9000, 7000}}, // saved on a wider screen
        {{-4000, -300, 9000, 7000}, {0, 0, 9000, 7000}},        // above and left of it
        {{500, 500, 40000, 30000}, {0, 0, 19200, 14400}},       // larger than the screen
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlacePreviewOnScreen(c.saved, kScreen), c.expected) << c.saved.x();
}

// ---- The settings file's section ---------------------------------------------------------

struct SectionCase {
    const char *name;
    const char *file;
    PreviewPlacement expected;
};

// The expected values are the open state, whether there is a usable place, and the frame. The
// first two are independent: a bad or missing number discards the whole place but leaves Open=True
// in force. A negative left is a valid place and 10.4 becomes 10, while a width of 0 or a number
// too large for a coordinate makes the place unusable.
const SectionCase kSections[] = {
    {"FileOfTheOriginalPlatform",
     "[Window]\r\nLeft=1200\r\n[Preferences]\r\nOutput to Clipboard=True\r\n",
     {}},
    {"OpenWithItsPlace",
     "[Preview]\r\nOpen=True\r\nLeft=1500\r\nTop=1200\r\nWidth=6000\r\nHeight=4500\r\n",
     {true, true, {1500, 1200, 6000, 4500}}},
    {"NamesInAnyLetterCase",
     "[preview]\r\nopen=TRUE\r\nLEFT=-30\r\nTop=0\r\nWidth=10.4\r\nheight=20\r\n",
     {true, true, {-30, 0, 10, 20}}},
    {"ClosedWithItsPlace",
     "[Preview]\r\nOpen=False\r\nLeft=1\r\nTop=2\r\nWidth=3\r\nHeight=4\r\n",
     {false, true, {1, 2, 3, 4}}},
    {"NonNumericPlaceIsIgnored",
     "[Preview]\r\nOpen=True\r\nLeft=abc\r\nTop=2\r\nWidth=3\r\nHeight=4\r\n",
     {true, false, {}}},
    {"MissingKeyIsNoPlace",
     "[Preview]\r\nOpen=True\r\nLeft=1\r\nTop=2\r\nWidth=3\r\n",
     {true, false, {}}},
    {"EmptySizeIsNoPlace",
     "[Preview]\r\nLeft=1\r\nTop=2\r\nWidth=0\r\nHeight=4\r\n",
     {false, false, {}}},
    {"HugeNumberIsNoPlace",
     "[Preview]\r\nLeft=1e30\r\nTop=2\r\nWidth=3\r\nHeight=4\r\n",
     {false, false, {}}},
    {"OpenOtherThanTrueIsClosed", "[Preview]\r\nOpen=Yes\r\n", {}},
};

class SectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionTest, ReadsTheOpenStateAndPlace) {
    const PreviewPlacement got =
        ReadPreviewPlacement(settings::IniDocument::Parse(QByteArray(GetParam().file)));
    EXPECT_EQ(got.open, GetParam().expected.open);
    EXPECT_EQ(got.placed, GetParam().expected.placed);
    // The frame means something just when placed is set, so for the other cases its content is
    // left open.
    if (got.placed) {
        EXPECT_EQ(got.frame, GetParam().expected.frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SectionTest, ::testing::ValuesIn(kSections),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST(PreviewSectionTest, WritingKeepsEveryOtherLineAndReadsBack) {
    const QString file =
        testutil::ScratchDir(QStringLiteral("preview_section")) + QStringLiteral("/Wendrel.ini");
    // A file as the original platform writes it, with a user's own section and
    // a Windows-1252 comment.
    const QByteArray original = "; Wendrel.Ini - Wendrel Initialization File\r\n"
                                "; caf\xe9 notes\r\n"
                                "[Window]\r\nLeft=1200\r\n\r\n"
                                "[Preferences]\r\nOutput to Clipboard=True\r\n\r\n"
                                "[My Own]\r\nkeep = this  \r\n";
    {
        // The inner block closes the file before SavePreviewPlacement reads it; until then the
        // bytes could still sit in the write buffer.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    const PreviewPlacement place{true, true, {1500, 1200, 6000, 4500}};
    ASSERT_TRUE(SavePreviewPlacement(file, place));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // Comparing bytes, not decoded text, shows that the single byte for the accented letter and
    // the two blanks after "this" come through unchanged. As the old content is a prefix of the
    // new, the section must have been added at the end.
    EXPECT_TRUE(written.startsWith(original)) << written.toStdString();
    EXPECT_EQ(ReadPreviewPlacement(file), place);
    // A closed preview keeps its last place.
    ASSERT_TRUE(SavePreviewPlacement(file, {false, false, {}}));
    // Saving with placed unset writes the open state and leaves the four stored numbers alone, so
    // the earlier frame is read back. The extra parentheses are needed because the macro would
    // otherwise split its argument at the commas inside the braces.
    EXPECT_EQ(ReadPreviewPlacement(file), (PreviewPlacement{false, true, place.frame}));
}

// Saving has to read the existing file first in order to keep its other lines. When that fails, it
// must report false and write nothing, or a file that is merely unreadable for a moment would lose
// all its other settings.
TEST(PreviewSectionTest, AnUnreadableFileIsNotReplaced) {
    const QString folder = testutil::ScratchDir(QStringLiteral("preview_unreadable"));
    // A folder where the file should be cannot be read as one.
    EXPECT_FALSE(SavePreviewPlacement(folder, {true, false, {}}));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
