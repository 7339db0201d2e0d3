// The clipboard viewer following the clipboard, and font substitution.
#include "platform/clipboard.h"
#include "platform/clipboardviewer.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Drives the clipboard viewer through its public calls and reads back the text it displays, then
// checks font substitution and the fonts built from it. The viewer is one window for the whole
// process, reached through ClipboardViewerWindow(), so the tests share it and each has to leave
// none behind. Text changes are awaited with QTRY macros, which run the event loop until the
// viewer has caught up. The font tests use no fixture and need no window.
class ClipboardViewerTest : public ::testing::Test {
  protected:
    // Deletes a viewer the test left open, so the next test starts without one; a test that closed
    // it gets null here.
    void TearDown() override {
        if (QWidget *w = ClipboardViewerWindow())
            delete w;
    }
    static QString Shown() {
        QWidget *w = ClipboardViewerWindow();
        auto *text = w ? w->findChild<QPlainTextEdit *>("ClipboardViewerText") : nullptr;
        // The marker keeps a missing viewer apart from one that shows empty text, which the tests
        // also expect.
        return text ? text->toPlainText() : QStringLiteral("<no viewer>");
    }
};

TEST_F(ClipboardViewerTest, FollowsTheClipboardText) {
    SetClipboardText("before the viewer");
    ShowClipboardViewer();
    QWidget *w = ClipboardViewerWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Clipboard Viewer");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Shown(), "before the viewer");

    const QString source = "\tMsgBox MBVB_Msg, MBVB_Type, MBVB_Title\r\n";
    SetClipboardText(source);
    // QPlainTextEdit hands back its lines joined by a bare LF, so the expected text has its CR LF
    // pairs reduced first.
    QTRY_COMPARE(Shown(), QString(source).replace("\r\n", "\n"));
    SetClipboardText("");
    QTRY_COMPARE(Shown(), "");
}

TEST_F(ClipboardViewerTest, OneWindowRaisedAgainAndGoneWhenClosed) {
    ShowClipboardViewer();
    // QPointer turns null when the widget is destroyed, which shows that closing deletes the
    // window and does not just hide it.
    QPointer<QWidget> w = ClipboardViewerWindow();
    ShowClipboardViewer();
    EXPECT_EQ(ClipboardViewerWindow(), w.data());
    w->close();
    QTRY_VERIFY(w.isNull());
    EXPECT_EQ(ClipboardViewerWindow(), nullptr);
    // A new one after closing still follows the clipboard.
    ShowClipboardViewer();
    SetClipboardText("after reopening");
    QTRY_COMPARE(Shown(), "after reopening");
}

TEST_F(ClipboardViewerTest, DoesNotKeepTheProgramRunning) {
    // The viewer stands for a program of its own: when the wizard's last
    // window closes the program ends, viewer or not. The program's own event
    // loop runs here, with a guard that ends it if the viewer holds it open.
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    // On the heap because WA_DeleteOnClose deletes it; a local object would be destroyed twice.
    auto *main = new QWidget;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    ShowClipboardViewer();
    bool heldOpen = false;
    // A zero timer fires once exec() is running, so the close happens inside the loop that it
    // should end.
    QTimer::singleShot(0, main, &QWidget::close);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        heldOpen = true;
        QCoreApplication::quit();
    });
    // If the loop is still running after five seconds, the guard sets heldOpen and quits, so a
    // failure is reported and the test does not hang.
    guard.start(5000);
    QApplication::exec();
    EXPECT_FALSE(heldOpen);
}

TEST_F(ClipboardViewerTest, MinimizedDoesNotTakeTheFocus) {
    ShowClipboardViewer(true);
    QWidget *w = ClipboardViewerWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isMinimized());
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST(FontsTest, SubstitutesTheOriginalPlatformsFonts) {
    QFont sansProbe;
    sansProbe.setStyleHint(QFont::SansSerif);
    const struct {
        QString name;
        bool substituted;
    } cases[] = {{"MS Sans Serif", true},    {"ms sans serif", true},
                 {"  MS Sans Serif ", true}, {"Helv", true},
                 {"FixedSys", true},         {"FIXEDSYS", true},
                 {"Terminal", true},         {"Arial", false},
                 {"DejaVu Serif", false},    {"", false}};
    // Lookup has to ignore case and surrounding blanks, while names marked false, the empty one
    // included, come back unchanged.
    for (const auto &c : cases) {
        const QString got = SubstituteFontName(c.name);
        if (c.substituted) {
            EXPECT_NE(got, c.name) << c.name.toStdString();
            EXPECT_FALSE(got.isEmpty());
        } else {
            EXPECT_EQ(got, c.name);
        }
    }
    EXPECT_EQ(SubstituteFontName("MS Sans Serif"), SubstituteFontName("Helv"));
    EXPECT_NE(SubstituteFontName("MS Sans Serif"), SubstituteFontName("FixedSys"));
}

TEST(FontsTest, MakeFontGivesRealFamiliesSizesAndStyles) {
    const QFont sans = MakeFont("MS Sans Serif", 9.75, true, false);
    // QFontInfo names the family really in use after matching, so a substitute that is not
    // installed fails here.
    EXPECT_EQ(QFontInfo(sans).family(), SubstituteFontName("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(sans.pointSizeF(), 9.75);
    EXPECT_TRUE(sans.bold());
    EXPECT_FALSE(sans.italic());

    const QFont fixed = MakeFont("FixedSys", 12, false, true);
    // Measured rather than asked: some monospace families do not flag their pitch.
    const QFontMetricsF fixedMetrics(fixed), sansMetrics(sans);
    // Equal widths for the narrowest and widest letters mean fixed pitch; the sans font must show
    // a difference.
    EXPECT_DOUBLE_EQ(fixedMetrics.horizontalAdvance("i"), fixedMetrics.horizontalAdvance("W"));
    EXPECT_NE(sansMetrics.horizontalAdvance("i"), sansMetrics.horizontalAdvance("W"));
    EXPECT_TRUE(fixed.italic());

    // A size of 0 leaves the application's default point size in place.
    const QFont unsized = MakeFont("MS Sans Serif", 0);
    EXPECT_DOUBLE_EQ(unsized.pointSizeF(), QFont().pointSizeF());
    const QFont other = MakeFont("DejaVu Serif", 8.25);
    EXPECT_EQ(other.family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(other.pointSizeF(), 8.25);
}

} // namespace
