// Ctl3D registration as the message run does it, on the real dialog with a
// fake library: once per loaded window, never for a title-less message, and
// undone by every way the window is destroyed.
#include "dialog_fixture.h"
#include "engine/ctl3d_registration.h"
#include "engine/systemmenu.h"
#include "platform/ctl3d_fake.h"
#include "platform/sscommand.h"

#include <QAction>
#include <QLineF>

namespace {

class Ctl3DDialogTest : public EngineDialogTest {
  protected:
    void SetUp() override {
        EngineDialogTest::SetUp();
        QRV_Unload(); // every case starts with a window that was never registered
        engine::ResetCtl3DStateForTesting();
        engine::SetCtl3DWarning(
            [this](const QString &text, int, const QString &) { warnings_ << text; });
    }
    void TearDown() override {
        QRV_Unload();
        engine::ResetCtl3DStateForTesting();
        engine::SetCtl3DWarning({});
        EngineDialogTest::TearDown();
    }

    // Shows a message answered by its first button; returns whether the window
    // was registered while it was shown.
    bool Show(VbInteger type = MB_OK) {
        bool registered = false;
        Run(type, [&](Form3DMsgBox *f) {
            registered = engine::Ctl3DRegistered();
            f->Command3DCommand(0)->ClickNow();
        });
        return registered;
    }

    // The raised frame the engine draws itself starts with a white line at 16, 16.
    static bool OwnFrameDrawn(Form3DMsgBox *f) {
        for (const engine::FrameLine &l : f->FrameLines())
            if (l.line.p1() == QPointF(16, 16))
                return true;
        return false;
    }

    platform::ScopedFakeCtl3D ctl3d_;
    QStringList warnings_;
};

TEST_F(Ctl3DDialogTest, RegisteredOncePerWindowAndUnregisteredWhenItGoes) {
    platform::FakeCtl3DLibrary &lib = ctl3d_.fake.AddLibrary(engine::kCtl3DFile, 0x204);
    QRV_UseCtl3D = VbTrue;

    EXPECT_TRUE(Show());
    EXPECT_TRUE(Show());
    EXPECT_EQ(lib.registerCalls, 1);
    EXPECT_EQ(lib.subclassCalls, 1);

    // A title-less message neither registers nor unregisters the loaded window.
    QRV_NoTitle = VbTrue;
    EXPECT_TRUE(Show());
    EXPECT_EQ(lib.registerCalls, 1);
    QRV_Unload();
    EXPECT_FALSE(engine::Ctl3DRegistered());
    EXPECT_EQ(lib.unregisterCalls, 1);
    EXPECT_FALSE(Show());
    EXPECT_EQ(lib.registerCalls, 1);
    QRV_NoTitle = VbFalse;

    // A close from the system menu destroys the registered window.
    Run(MB_OKCancel, [](Form3DMsgBox *f) {
        EXPECT_TRUE(engine::Ctl3DRegistered());
        f->Menu()->actions().at(1)->trigger();
    });
    EXPECT_EQ(lib.registerCalls, 2);
    EXPECT_EQ(lib.unregisterCalls, 2);
    EXPECT_FALSE(engine::Ctl3DRegistered());

    // So does the end of a system-modal message.
    EXPECT_TRUE(Show(MB_SystemModal));
    EXPECT_EQ(lib.unregisterCalls, 3);
    EXPECT_FALSE(engine::Ctl3DRegistered());

    // And of every message with QRV_UnloadAfterDisplay.
    QRV_UnloadAfterDisplay = VbTrue;
    EXPECT_TRUE(Show());
    EXPECT_EQ(lib.registerCalls, 4);
    EXPECT_EQ(lib.unregisterCalls, 4);
    EXPECT_TRUE(warnings_.isEmpty());
    EXPECT_FALSE(watchdogFired_);
}

TEST_F(Ctl3DDialogTest, TooOldALibraryIsSwitchedOffBeforeTheFrameIsChosen) {
    ctl3d_.fake.AddLibrary(engine::kCtl3DFile, 0x200);
    QRV_UseCtl3D = VbTrue;
    bool ownFrame = false, registered = true;
    Run(MB_OK, [&](Form3DMsgBox *f) {
        ownFrame = OwnFrameDrawn(f);
        registered = engine::Ctl3DRegistered();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_EQ(QRV_UseCtl3D, VbFalse);
    EXPECT_FALSE(registered);
    EXPECT_TRUE(ownFrame);

    // A usable library: the frame is the library's, not the engine's lines.
    ctl3d_.fake.AddLibrary(engine::kCtl3DV2File, 0x0101);
    QRV_UseCtl3D = VbTrue;
    Run(MB_OK, [&](Form3DMsgBox *f) {
        ownFrame = OwnFrameDrawn(f);
        registered = engine::Ctl3DRegistered();
        f->Command3DCommand(0)->ClickNow();
    });
    EXPECT_TRUE(registered);
    EXPECT_FALSE(ownFrame);
}

TEST_F(Ctl3DDialogTest, LibraryWithoutTheSubclassFunctionWarnsOnceAndTheMessageGoesOn) {
    platform::FakeCtl3DLibrary &lib = ctl3d_.fake.AddLibrary(engine::kCtl3DFile, 0x204);
    lib.hasSubclassDlgEx = false;
    QRV_UseCtl3D = VbTrue;
    EXPECT_FALSE(Show(MB_YesNo));
    EXPECT_FALSE(Show(MB_YesNo));
    EXPECT_EQ(warnings_.size(), 1);
    EXPECT_EQ(RunState().returnCode, IDYes);
    EXPECT_FALSE(watchdogFired_);
}

} // namespace
