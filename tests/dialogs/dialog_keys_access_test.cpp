// The option dialogs' keys as a keyboard user meets them: F1 in each window
// shows its help topic, as its Help command does; in the icon chooser Return
// is OK wherever the focus is but in the file box, and an icon reads once.
#include "dialogs/form3dcaptions.h"
#include "dialogs/form3dfonts.h"
#include "dialogs/form3dmessageedit.h"
#include "dialogs/form3dmsghelp.h"
#include "msgicons_fixture.h"
#include "platform/winhelp.h"
#include "util/fontchooser.h"
#include "util/fontdialog.h"

#include <QAccessible>
#include <memory>

namespace {

struct HelpKeyCase {
    const char *name;
    std::function<QWidget *()> make;
    long context;
};

class DialogHelpKeyTest : public testutil::EngineSettingsTest,
                          public ::testing::WithParamInterface<HelpKeyCase> {};

TEST_P(DialogHelpKeyTest, F1ShowsTheWindowsTopic) {
    const HelpKeyCase &c = GetParam();
    std::unique_ptr<QWidget> window(c.make());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    testutil::HelpRecorder help;
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window.get();
    QTest::keyClick(focus, Qt::Key_F1);
    ASSERT_EQ(help.calls.size(), 1u);
    EXPECT_EQ(help.calls[0].command, platform::HELP_CONTEXT);
    EXPECT_EQ(help.calls[0].data.toLongLong(), c.context);
    EXPECT_TRUE(window->isVisible()); // help leaves the window open
    EXPECT_EQ(testutil::ScreenReaderFaults(window.get()), QStringList());
}

FontDialogOptions ChooserOptions() {
    FontDialogOptions options;
    PrepareFontDialog(options);
    options.fontName = QStringLiteral("MS Sans Serif");
    options.fontSize = 8.25;
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DialogHelpKeyTest,
    ::testing::Values(
        HelpKeyCase{"MessageFonts", [] { return new Form3DFonts; }, kFontsHelpContext},
        HelpKeyCase{"Captions", [] { return new Form3DCaptions(); }, kCaptionsHelpContext},
        HelpKeyCase{"HelpSetup", [] { return new Form3DMsgHelp(nullptr); }, kMsgHelpHelpContext},
        HelpKeyCase{"AlternateIcon", [] { return new Form3DMsgIcons(); }, kMsgIconsHelpContext},
        HelpKeyCase{"MessageEditor", [] { return new Form3DMessageEdit; }, kMessageEditHelpContext},
        HelpKeyCase{"FontChooser", [] { return new FontChooser(ChooserOptions()); },
                    kFontDialogHelpContext}),
    [](const ::testing::TestParamInfo<HelpKeyCase> &caseInfo) {
        return std::string(caseInfo.param.name);
    });

struct ReturnCase {
    const char *name;
    QWidget *(*focus)(Form3DMsgIcons *);
    bool ok;   // Return closed the chooser with OK (else it stays or cancels)
    bool open; // the chooser is still open afterwards
};

class MsgIconsReturnTest : public MsgIconsTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(MsgIconsReturnTest, ReturnIsOkButInTheFileBoxAndOnAnotherButton) {
    const ReturnCase &c = GetParam();
    bool stillOpen = false;
    const bool ok = Run({0, ""}, [&](Form3DMsgIcons *d) {
        d->Option3D1[5]->click();
        QWidget *target = c.focus(d);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        stillOpen = d->isVisible();
        if (stillOpen)
            d->Command1[1]->ClickNow();
    });
    EXPECT_EQ(stillOpen, c.open);
    EXPECT_EQ(ok, c.ok);
    const AlternateIconSettings expected =
        c.ok ? AlternateIconSettings{5, {}} : AlternateIconSettings{};
    EXPECT_EQ(Engine(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, MsgIconsReturnTest,
    ::testing::Values(
        ReturnCase{"OnTheChosenIcon",
                   [](Form3DMsgIcons *d) -> QWidget * { return d->Option3D1[5]; }, true, false},
        ReturnCase{"OnAnotherOption",
                   [](Form3DMsgIcons *d) -> QWidget * { return d->Option3D1[0]; }, true, false},
        ReturnCase{"OnCancel", [](Form3DMsgIcons *d) -> QWidget * { return d->Command1[1]; }, false,
                   false},
        ReturnCase{"InTheFileBox", [](Form3DMsgIcons *d) -> QWidget * { return d->Text1; }, false,
                   true}),
    [](const ::testing::TestParamInfo<ReturnCase> &caseInfo) {
        return std::string(caseInfo.param.name);
    });

// The picture of a built-in icon is part of its option, which has the same
// name: a screen reader reads the option and not the picture as well. The
// own icon's picture has no option of its own and is read.
TEST_F(MsgIconsTest, AnIconIsReadOnceAndTheOwnPictureIsRead) {
    Run({0, Bulb()}, [](Form3DMsgIcons *d) {
        for (int i = 1; i <= 24; ++i) {
            QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(d->ImageOther[i]);
            ASSERT_NE(picture, nullptr) << i;
            EXPECT_TRUE(picture->state().invisible) << i;
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(d->Option3D1[i])->state().invisible)
                << i;
        }
        QAccessibleInterface *own = QAccessible::queryAccessibleInterface(d->ImageUserLoaded);
        EXPECT_FALSE(own->state().invisible);
        EXPECT_EQ(own->text(QAccessible::Name), "Your own icon");
        EXPECT_EQ(testutil::ScreenReaderFaults(d), QStringList());
        d->Command1[1]->ClickNow();
    });
}

} // namespace
