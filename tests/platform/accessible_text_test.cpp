// Text views as a screen reader reads them: the links of a rich text in
// reading order, and the text interface of a labelled box (offsets,
// selection, caret, the box of each character).
#include "platform/accessibletext.h"

#include "common/testutil.h"
#include "platform/clipboard.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using platform::TextLink;
using namespace Qt::StringLiterals;

namespace {

struct LinksCase {
    const char *name;
    const char *html;
    QList<TextLink> links; // start, end, href, text
};

class LinksOfTest : public ::testing::TestWithParam<LinksCase> {};

TEST_P(LinksOfTest, FindsEachLinkOnceWithItsPlaceAndText) {
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(GetParam().html));
    EXPECT_EQ(platform::LinksOf(&doc), GetParam().links);
}

INSTANTIATE_TEST_SUITE_P(
    Html, LinksOfTest,
    ::testing::Values(LinksCase{"None", "<p>plain <b>text</b></p>", {}},
                      // A bold word inside a link is one link, not two.
                      LinksCase{"BoldInside",
                                "<p>Go <a href=\"topic:1\">to <b>the</b> end</a>.</p>",
                                {{3, 13, "topic:1", "to the end"}}},
                      // Two links side by side stay two, even without a gap.
                      LinksCase{"SideBySide",
                                "<p><a href=\"topic:1\">one</a><a href=\"topic:2\">two</a></p>",
                                {{0, 3, "topic:1", "one"}, {3, 6, "topic:2", "two"}}},
                      // The same target twice, apart: two links.
                      LinksCase{"SameTargetTwice",
                                "<p><a href=\"topic:1\">a</a> and <a href=\"topic:1\">b</a></p>"
                                "<p><a href=\"popup:2\">next paragraph</a></p>",
                                {{0, 1, "topic:1", "a"},
                                 {6, 7, "topic:1", "b"},
                                 {8, 22, "popup:2", "next paragraph"}}}),
    [](const ::testing::TestParamInfo<LinksCase> &caseInfo) {
        return std::string(caseInfo.param.name);
    });

class LabelledTextBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.resize(300, 120);
        label_ = new QLabel(QStringLiteral("Message:"), &window_);
        auto *frame = new QWidget(&window_); // the box is no sibling of its label
        frame->setGeometry(80, 0, 220, 120);
        box_ = new platform::LabelledTextBox(frame);
        box_->setGeometry(0, 0, 220, 120);
        box_->SetLabel(label_);
        box_->setPlainText(QStringLiteral("Hello world\nsecond line"));
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        iface_ = QAccessible::queryAccessibleInterface(box_);
        ASSERT_NE(iface_, nullptr);
        text_ = iface_->textInterface();
        ASSERT_NE(text_, nullptr);
    }

    QWidget window_;
    QLabel *label_ = nullptr;
    platform::LabelledTextBox *box_ = nullptr;
    QAccessibleInterface *iface_ = nullptr;
    QAccessibleTextInterface *text_ = nullptr;
};

TEST_F(LabelledTextBoxTest, ReadsByItsLabelAndPointsToIt) {
    EXPECT_EQ(iface_->role(), QAccessible::EditableText);
    EXPECT_EQ(iface_->text(QAccessible::Name), "Message:");
    const auto labels = iface_->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, QAccessible::queryAccessibleInterface(label_));
    // A name of its own comes first; the relation stays.
    box_->setAccessibleName(QStringLiteral("Message"));
    EXPECT_EQ(iface_->text(QAccessible::Name), "Message");
    EXPECT_EQ(iface_->relations(QAccessible::Label).size(), 1);
    // The viewport and scroll bars are no stops of their own.
    EXPECT_EQ(iface_->childCount(), 0);
}

TEST_F(LabelledTextBoxTest, TheTextInterfaceFollowsTheBox) {
    EXPECT_EQ(text_->characterCount(), 23);
    EXPECT_EQ(text_->text(6, 11), "world");
    EXPECT_EQ(text_->text(0, text_->characterCount()), "Hello world\nsecond line");

    text_->setSelection(0, 6, 11);
    EXPECT_EQ(box_->textCursor().selectedText(), "world");
    EXPECT_EQ(text_->selectionCount(), 1);
    int start = -1, end = -1;
    text_->selection(0, &start, &end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 11);
    text_->removeSelection(0);
    EXPECT_EQ(text_->selectionCount(), 0);

    text_->setCursorPosition(14);
    EXPECT_EQ(box_->textCursor().position(), 14);
    EXPECT_EQ(text_->cursorPosition(), 14);
    // Out of range is held to the text's ends.
    text_->setCursorPosition(500);
    EXPECT_EQ(text_->cursorPosition(), 23);

    // Each character's box lies where the character is drawn, and a point
    // in it finds the character again.
    for (int offset : {0, 4, 12, 20}) {
        const QRect r = text_->characterRect(offset);
        ASSERT_FALSE(r.isEmpty()) << offset;
        EXPECT_TRUE(box_->viewport()->rect().contains(box_->viewport()->mapFromGlobal(r.center())))
            << offset;
        EXPECT_EQ(text_->offsetAtPoint(r.center()), offset) << offset;
    }
    EXPECT_LT(text_->characterRect(0).left(), text_->characterRect(4).left());
    EXPECT_LT(text_->characterRect(0).top(), text_->characterRect(12).top());
    EXPECT_TRUE(text_->characterRect(23).isEmpty());
    // The box changes only through its own keys, never over the bridge.
    EXPECT_EQ(iface_->editableTextInterface(), nullptr);
}

// A text over the box's limit shows as its start in whole lines and a last
// line of "..."; a copy of a selection reaching the box's end holds the rest
// of the text, one that stays within the start holds what it selects.
struct ShownTextCase {
    const char *name;
    QString text;
    QString shownStart; // the box's text without the last line, or all of it
    bool cut;
};

QString Lines(const QString &line, const QString &lineEnd, qsizetype chars) {
    QString text;
    for (int i = 0; text.size() < chars; ++i)
        text += line.arg(i, 5, 10, QLatin1Char('0')) + lineEnd;
    return text;
}

ShownTextCase Cut(const char *name, const QString &text, qsizetype shown) {
    return {name, text, text.left(shown), true};
}

const qsizetype kLimit = platform::LabelledTextBox::kShownChars;
// Lines of 22 characters with their LF (23 with a CR LF).
const QString kLfLines =
    Lines(QStringLiteral("line %1 of the log"), QStringLiteral("\n"), 2 * kLimit);

class ShownText : public ::testing::TestWithParam<ShownTextCase> {};

TEST_P(ShownText, ShowsTheStartAndCopiesTheRest) {
    const ShownTextCase &c = GetParam();
    platform::LabelledTextBox box;
    box.ShowText(c.text);
    const QString whole = QString(c.text).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    EXPECT_EQ(box.ShowsStart(), c.cut);
    const QString shown = box.toPlainText();
    if (!c.cut) {
        EXPECT_EQ(shown, whole);
        return;
    }
    const QString start = QString(c.shownStart).replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    EXPECT_EQ(shown, start + u"\n\u2026"_s);
    EXPECT_LE(c.shownStart.size(), kLimit);

    QTextCursor cursor(box.document());
    const auto copied = [&] {
        box.setTextCursor(cursor);
        box.copy();
        return platform::ClipboardText();
    };
    cursor.select(QTextCursor::Document);
    EXPECT_EQ(copied(), whole) << "everything";
    cursor.setPosition(5);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    EXPECT_EQ(copied(), whole.mid(5)) << "from the fifth character to the end";
    cursor.setPosition(5);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    EXPECT_EQ(copied(), whole.mid(5, 4)) << "within the start";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownText,
    ::testing::Values(
        ShownTextCase{"Short", u"one\r\ntwo\rthree\nfour"_s, {}, false},
        ShownTextCase{"AtTheLimit", QString(kLimit, u'x'), {}, false},
        // The LF ending the last whole line is where the box cuts.
        Cut("LinesWithLf", kLfLines, kLimit / 22 * 22 - 1),
        // Before the CR of a CR LF, never between the two.
        Cut("LinesWithCrLf",
            Lines(QStringLiteral("line %1 of the log"), QStringLiteral("\r\n"), 2 * kLimit),
            kLimit / 23 * 23 - 2),
        // A line longer than the limit is cut at the limit, but not inside a
        // character of two halves.
        Cut("OneLongLine", QString(kLimit + 10, u'y'), kLimit),
        Cut("OneLongLineOfPairs", QString(kLimit + 1, u'y').replace(kLimit - 1, 2, u"\U0001F600"_s),
            kLimit - 1)),
    [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
