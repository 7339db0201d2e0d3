// Text views as a screen reader reads them: the links of a rich text in
// reading order, and the text interface of a labelled box (offsets,
// selection, caret, the box of each character).
#include "platform/accessibletext.h"

#include "common/testutil.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using platform::TextLink;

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

} // namespace
