// The help window as a screen reader meets it: a frame named by the topic on
// show, buttons named in words, the topic as text whose links are children
// that can be followed, and Esc to close it.
#include "help/helpfile.h"
#include "help/helpviewer.h"

#include "common/testutil.h"

#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace help;

namespace {

// Puts a small help text on show and questions the window through Qt's accessibility interfaces.
// Lines joins the text line by line, the fixture parses it and presents a HelpViewer on its first
// topic, and the first two tests read names, links and actions through Iface, while the last one
// sends a key. The viewer can delete itself, so the fixture holds it in a QPointer, which turns
// null when that happens. TearDown then deletes either a live viewer or a null pointer, and the
// latter does nothing.
QByteArray Lines(std::initializer_list<const char *> lines) {
    QByteArray out;
    for (const char *line : lines)
        out += QByteArray(line) + "\n";
    return out;
}

QAccessibleInterface *Iface(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

// Goes through the direct children in index order, so comparing the result also checks the order
// of the links. A null child or one with another role is passed over.
QStringList LinkNames(QAccessibleInterface *text) {
    QStringList names;
    for (int i = 0; i < text->childCount(); ++i)
        if (QAccessibleInterface *c = text->child(i); c && c->role() == QAccessible::Link)
            names << c->text(QAccessible::Name);
    return names;
}

class HelpViewerAccessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const HelpFile file = ParseHelpText(Lines({
            "WENDREL-HELP 1",
            "title: Access Help",
            "== 1 First Topic",
            "Read [[2|the second]] or [[3|the third one]].",
            "== 2 Second Topic",
            "Back to [[1|the first]].",
            "== 3 Third Topic",
            "No links here.",
        }));
        // A fatal failure leaves SetUp here with viewer_ still null, and the test body is not run.
        ASSERT_TRUE(file.ok());
        viewer_ =
            new HelpViewer(QStringLiteral("access"), QStringLiteral("/nowhere/access.hlp"), file);
        viewer_->Present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_.data()));
    }
    void TearDown() override { delete viewer_.data(); }

    QPointer<HelpViewer> viewer_;
};

TEST_F(HelpViewerAccessTest, AFrameNamedByItsTopicWithButtonsInWords) {
    QAccessibleInterface *window = Iface(viewer_);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "First Topic");
    QStringList names;
    for (QPushButton *b : viewer_->findChildren<QPushButton *>())
        names << Iface(b)->text(QAccessible::Name);
    EXPECT_TRUE(names.contains("Previous topic")) << testutil::U8(names.join(", "));
    EXPECT_TRUE(names.contains("Next topic")) << testutil::U8(names.join(", "));
    EXPECT_FALSE(names.contains("<<"));
    // Each arrow tells where it goes.
    for (QPushButton *b : viewer_->findChildren<QPushButton *>()) {
        // Checks something only if a button has this name, which the contains("Next topic") above
        // makes certain.
        if (Iface(b)->text(QAccessible::Name) == "Next topic") {
            EXPECT_EQ(Iface(b)->text(QAccessible::Description), "Second Topic");
        }
    }
    EXPECT_EQ(testutil::ScreenReaderFaults(viewer_), QStringList());
    viewer_->BrowseBy(1);
    // The interface fetched before the move is asked again, so the name has to follow the topic
    // and not be fixed at the first query.
    EXPECT_EQ(window->text(QAccessible::Name), "Second Topic");
}

TEST_F(HelpViewerAccessTest, TheTopicReadsAsTextWithItsLinksAsChildren) {
    HelpViewer *const viewer = viewer_.data(); // read once: it may close itself
    ASSERT_NE(viewer, nullptr);
    QAccessibleInterface *text = Iface(viewer->Browser());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_EQ(text->text(QAccessible::Name), "First Topic");
    QAccessibleTextInterface *t = text->textInterface();
    ASSERT_NE(t, nullptr);
    // Of "[[2|the second]]" just the part after the bar may be read out; the topic number and the
    // brackets are not in the text.
    EXPECT_TRUE(t->text(0, t->characterCount()).contains("Read the second or the third one."));
    EXPECT_EQ(LinkNames(text), QStringList({"the second", "the third one"}));
    QAccessibleInterface *link = text->child(0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->parent(), text);
    EXPECT_EQ(text->indexOfChild(link), 0);
    const QRect box = link->rect();
    // An empty box has no useful centre, so this comes before the two checks on it. Accessible
    // rectangles are in screen coordinates, hence mapFromGlobal for the browser but none for
    // childAt.
    EXPECT_FALSE(box.isEmpty());
    EXPECT_TRUE(viewer->Browser()->rect().contains(viewer->Browser()->mapFromGlobal(box.center())));
    EXPECT_EQ(text->childAt(box.center().x(), box.center().y()), link);

    // Followed through the screen reader, as a click follows it; the links
    // are the new topic's afterwards.
    QAccessibleActionInterface *action = link->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(viewer_->CurrentTitle(), QStringLiteral("Second Topic"));
    EXPECT_EQ(LinkNames(text), QStringList({"the first"}));
    EXPECT_EQ(text->text(QAccessible::Name), "Second Topic");
    viewer_->BrowseBy(1);
    // Browsing on from topic 2 reaches topic 3, which has no links, so no child of an earlier
    // topic may linger.
    EXPECT_EQ(text->childCount(), 0);
}

TEST_F(HelpViewerAccessTest, EscClosesTheWindow) {
    HelpViewer *const viewer = viewer_.data(); // read once: it may close itself
    ASSERT_NE(viewer, nullptr);
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    viewer->Browser()->setFocus();
    QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
    // Asks the QPointer again instead of using viewer, which may be dangling once the key is
    // handled.
    if (const HelpViewer *still = viewer_.data()) {
        EXPECT_TRUE(still->Closing());
    }
    QTRY_VERIFY(viewer_.isNull()); // it deletes itself once closed
}

} // namespace
