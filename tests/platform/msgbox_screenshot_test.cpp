// Pictures of the standard box for review by eye.
#include "platform/vbmsgbox.h"

#include "common/testutil.h"

#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

// Builds each box with CreateVbMsgBox, shows it without running it, and saves a picture of it in
// the msgbox artifacts folder. No picture is compared with another: the checks cover exposure, a
// non-null grab and a successful save.
TEST(VbMsgBoxScreenshot, RendersStandardBoxes) {
    const QString dir = testutil::ArtifactsDir() + "/msgbox/";
    QDir().mkpath(dir);
    const struct {
        const char *file;
        // A sum of button set, icon and default button: 2 + 16 + 512 gives Abort/Retry/Ignore, the
        // critical icon and the third button.
        int type;
        const char *prompt;
    } shots[] = {
        {"yesnocancel_question.png", 3 + 32, "Save the changes to the message design?"},
        {"abortretryignore_stop_default3.png", 2 + 16 + 512,
         "The disk is not ready.\nAbort, retry or ignore?"},
        {"okonly_information.png", 64, "The source text is on the clipboard."},
        {"retrycancel_exclamation.png", 5 + 48, "Can't display entire Message"},
    };
    for (const auto &shot : shots) {
        std::unique_ptr<QMessageBox> box(CreateVbMsgBox(shot.prompt, shot.type, "MsgBox Wizard"));
        box->setWindowModality(Qt::NonModal);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const QPixmap picture = box->grab();
        EXPECT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(dir + shot.file)) << shot.file;
    }
}
