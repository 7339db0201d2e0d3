// The clipboard viewer against a real X clipboard shared with another program.
// The parent test starts its own Xvfb and runs this test program again on it;
// the child half talks to the clipboard through xclip, a separate process.
#include "platform/clipboard.h"
#include "platform/clipboardviewer.h"

#include "common/testutil.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const char kChildFlag[] = "WENDREL_CLIPBOARD_X11_CHILD";

QString ViewerText() {
    QWidget *w = ClipboardViewerWindow();
    auto *text = w ? w->findChild<QPlainTextEdit *>("ClipboardViewerText") : nullptr;
    return text ? text->toPlainText() : QString();
}

QString XclipRead() {
    QProcess xclip;
    xclip.start("xclip", {"-o", "-selection", "clipboard"});
    // This program owns the clipboard and must answer xclip's request from
    // its event loop meanwhile.
    (void)QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, 10000);
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished(5000);
        return "<xclip did not answer>";
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

TEST(ClipboardViewerX11Child, FollowsAnotherProgramAndIsSeenByIt) {
    if (qEnvironmentVariableIsEmpty(kChildFlag))
        GTEST_SKIP() << "runs only inside ClipboardViewerX11.OnARealXServer";
    ShowClipboardViewer();
    ASSERT_NE(ClipboardViewerWindow(), nullptr);

    // Another program takes the clipboard: the viewer follows.
    QProcess owner;
    owner.start("xclip", {"-quiet", "-selection", "clipboard", "-i"});
    ASSERT_TRUE(owner.waitForStarted(10000));
    owner.write("set by another program");
    owner.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(ViewerText(), QString("set by another program"), 10000);

    // The wizard's text reaches the other program, and the viewer shows it too.
    SetClipboardText("set by the wizard\r\nsecond line");
    QTRY_COMPARE_WITH_TIMEOUT(ViewerText(), QString("set by the wizard\nsecond line"), 10000);
    EXPECT_EQ(testutil::U8(XclipRead()), "set by the wizard\r\nsecond line");
    owner.kill();
    owner.waitForFinished(5000);
    delete ClipboardViewerWindow();
}

TEST(ClipboardViewerX11, OnARealXServer) {
    if (!qEnvironmentVariableIsEmpty(kChildFlag))
        GTEST_SKIP() << "this is the child run";
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xclip").isEmpty())
        GTEST_SKIP() << "Xvfb or xclip is not installed";

    // Xvfb picks a free display itself and writes its number to stdout.
    QProcess xvfb;
    xvfb.start("Xvfb",
               {"-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted(10000));
    QByteArray number;
    QTRY_VERIFY_WITH_TIMEOUT((number += xvfb.readAllStandardOutput()).contains('\n'), 20000);
    const QString display = ":" + QString::fromLatin1(number.trimmed());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert(kChildFlag, "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ClipboardViewerX11Child.*"});
    ASSERT_TRUE(child.waitForStarted(10000));
    const bool finished = child.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!finished)
        child.kill();
    xvfb.terminate();
    if (!xvfb.waitForFinished(5000))
        xvfb.kill();

    ASSERT_TRUE(finished) << testutil::U8(output);
    EXPECT_EQ(child.exitCode(), 0) << testutil::U8(output);
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << testutil::U8(output);
}

} // namespace
