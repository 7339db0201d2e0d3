// The main window's message font command with the real dialog in its slot:
// the dialog hides the window while it is open, OK with a change shows the
// engine sample in the new font with the new setting line on the clipboard,
// and Cancel shows nothing and changes nothing.
#include "dialogs/form3dfonts.h"
#include "dialogs/toggle3d.h"
#include "platform/clipboard.h"
#include "util/handover.h"
#include "window_fixture.h"

#include <QAction>
#include <QTest>

namespace {

class FontsSlotTest : public WizardWindowTest {
  protected:
    // The program's own routine in the font dialog's slot.
    void UseTheRealDialog() {
        SetWizardDialog(WizardDialog::MessageFonts, installed_[WizardDialog::MessageFonts]);
    }

    // Opens the dialog with the "F&onts..." button and answers it.
    bool OpenFonts(Form3DMsgGenerate &w, const std::function<void(Form3DFonts *)> &answer) {
        bool wasHidden = false;
        testutil::RunModalDialog<Form3DFonts>(
            "font dialog",
            [&](Form3DFonts *d) {
                wasHidden = !w.isVisible();
                answer(d);
            },
            [&] {
                w.Command1[2]->ClickNow();
                return 0;
            });
        return wasHidden;
    }
};

TEST_F(FontsSlotTest, OkWithAChangeShowsTheEngineSampleWithTheNewSetting) {
    Form3DMsgGenerate &w = Open();
    UseTheRealDialog();
    QRV_Font3D = 0;
    EXPECT_TRUE(OpenFonts(w, [this](Form3DFonts *d) {
        d->Toggles->Panel3DFont3DCommand[kToggleRaised]->Click();
        d->Toggles->Panel3DFont3DCommand[kToggleHeavy]->Click();
        AnswerEngine(0); // the sample that follows
        d->CommandForForm[1]->ClickNow();
    })) << "the dialog hides the main window";
    ExpectAnswered();
    EXPECT_EQ(QRV_Font3D, 2);
    EXPECT_TRUE(MessageFontChanged);
    EXPECT_TRUE(w.isVisible());
    const QString clip = platform::ClipboardText();
    EXPECT_TRUE(clipboardWhileShown_.contains(QStringLiteral("\tQRV_Font3D = 2")))
        << testutil::U8(clipboardWhileShown_);
    EXPECT_EQ(clip, clipboardWhileShown_);
}

TEST_F(FontsSlotTest, CancelShowsNoSampleAndChangesNothing) {
    Form3DMsgGenerate &w = Open();
    UseTheRealDialog();
    platform::SetClipboardText(QStringLiteral("before"));
    const QuorvelSettings before = QuorvelSettings::Capture();
    OpenFonts(w, [](Form3DFonts *d) {
        d->Toggles->Panel3DFont3DCommand[kToggleInset]->Click();
        d->CommandForForm[0]->ClickNow();
        d->CommandForForm[2]->ClickNow();
    });
    ExpectAnswered();
    EXPECT_FALSE(MessageFontChanged);
    EXPECT_TRUE(QuorvelSettings::Capture() == before);
    EXPECT_EQ(platform::ClipboardText(), QStringLiteral("before"));
    EXPECT_TRUE(w.isVisible());
}

// File > Exit in the dialog ends the program the main window's way.
TEST_F(FontsSlotTest, ExitInTheDialogEndsTheProgram) {
    Form3DMsgGenerate &w = Open();
    UseTheRealDialog();
    OpenFonts(w, [](Form3DFonts *d) { d->MenuFileExit->trigger(); });
    EXPECT_EQ(ended_, 1);
    EXPECT_TRUE(w.ExitWritten());
    EXPECT_FALSE(w.isVisible()) << "an ended program does not show its window again";
}

} // namespace
