// The message run: QuorvelFun, QuorvelSub and QRV_Unload. One call decodes the
// type code, builds the dialog from the current settings in a fixed order,
// shows it modally and cleans up. The window stays loaded and hidden between
// messages, which makes every later message cheap.
#include "engine/ctl3d_registration.h"
#include "engine/decode.h"
#include "engine/form3dmsgbox.h"
#include "engine/layout.h"
#include "engine/run_options.h"
#include "platform/longtext.h"
#include "platform/services.h"
#include "platform/termination.h"

namespace {

QuorvelRunState gState;
Form3DMsgBox *gForm = nullptr;
bool gLoaded = false;
DesignSnapshot gSnapshot;
bool gRunning = false;         // a message is on show: the engine is not re-entrant
bool gUnloadRequested = false; // QRV_Unload while a message was on show
// The options of the call on show; the defaults for QuorvelFun and QuorvelSub.
engine::RunOptions gOptions;

void DestroyForm() {
    delete gForm; // its destructor unregisters it from Ctl3D
    gForm = nullptr;
    gLoaded = false;
}

void BuildDialog() {
    platform::SetHourglass(true);
    if (!gLoaded) {
        gForm = new Form3DMsgBox();
        gLoaded = true;
        if (!QRV_UnloadAfterDisplay)
            gSnapshot = gForm->TakeDesignSnapshot();
    }
    Form3DMsgBox &f = *gForm;
    gState.minimumWidth = 0;
    engine::CheckCtl3DForBuild();
    const bool titled = QRV_NoTitle == 0;
    f.SetFrameStyle(!titled, QRV_UseCtl3D != 0);
    if (titled && QRV_UseCtl3D)
        engine::RegisterWithCtl3D(&f);
    f.ApplyMessageFont();
    f.ApplyButtonFonts();
    f.ChooseIcon();
    if (titled)
        f.SetCaptionAndMinimumWidth();
    f.LayOutMessage();
    f.SetUpButtons();
    f.ApplyBevelWidth();
    f.PlaceSeparator();
    if (gOptions.position || gOptions.atMouse || gOptions.screen >= 0)
        f.PlaceOnScreen();
    else
        QRV_CenterInZone(&f, 0, 0);
    f.DrawFrameLines();
    if (titled)
        f.RebuildSystemMenu();
    f.SetSplashInterval(QRV_Splash);
    f.SetSysModalWindow(gState.decoded.systemModal);
    platform::SetHourglass(false);
}

void CleanUpAfterMessage() {
    Form3DMsgBox &f = *gForm;
    f.StopSplash();
    platform::ForgetLongText(); // a long message's text and lines go with it
    if (platform::IsLongText(gState.currentMessage)) {
        // Nor does the hidden window keep a long message's copies until the
        // next message: they are some 4 bytes a character.
        gState.currentMessage = QString();
        f.ForgetMessageText();
        platform::ReturnFreedMemory();
    }
    if (!QRV_UnloadAfterDisplay)
        f.RestoreDesignSnapshot(gSnapshot);
    if (QRV_UnloadAfterDisplay || gUnloadRequested) {
        gUnloadRequested = false;
        QRV_Unload();
        platform::DoEvents();
        return;
    }
    f.ResetForNextUse();
    if (gState.decoded.systemModal) {
        DestroyForm();
    } else if (f.ClosedFromSystemMenu()) {
        // A close from the system menu destroys the window; the engine keeps
        // a fresh hidden one loaded in its place (its fonts are the design's,
        // so the snapshot still holds).
        DestroyForm();
        gForm = new Form3DMsgBox();
        gLoaded = true;
    }
    platform::DoEvents();
}

// Returns whether the message was shown and its timeout ended it.
bool RunMessage(const QString &msg, VbInteger type, const QString &title,
                const engine::RunOptions &options) {
    // The program is ending (a logout while boxes were nested): the code a
    // hidden box returns to may ask for the next one, which must not open.
    if (platform::ProgramEnding())
        return false;
    if (gRunning) {
        // A second message while one is on show (from a timer, say) would
        // rebuild the window under the first; it is refused with a beep.
        platform::Beep();
        return false;
    }
    gRunning = true;
    gOptions = options;
    const bool pointerWasHourglass = platform::HourglassIsOn();
    platform::SetHourglass(true);
    gState.decoded = engine::DecodeTypeCode(type);
    gState.currentMessage = engine::NormaliseLineBreaks(msg);
    gState.currentTitle = title;
    BuildDialog();
    if (gLoaded)
        gForm->TimerSetCommandFocus().start(100);
    gForm->ShowModal();
    const bool timedOut = gForm->TimedOut();
    CleanUpAfterMessage();
    platform::SetHourglass(pointerWasHourglass);
    gOptions = engine::RunOptions();
    gRunning = false;
    return timedOut;
}

} // namespace

QuorvelRunState &RunState() {
    return gState;
}

Form3DMsgBox *LoadedForm3DMsgBox() {
    return gLoaded ? gForm : nullptr;
}

VbInteger QuorvelFun(const QString &msg, VbInteger type, const QString &title) {
    RunMessage(msg, type, title, engine::RunOptions());
    return gState.returnCode;
}

void QuorvelSub(const QString &msg, VbInteger type, const QString &title) {
    RunMessage(msg, type, title, engine::RunOptions());
}

engine::RunOutcome engine::QuorvelRun(const QString &msg, VbInteger type, const QString &title,
                                      const RunOptions &options) {
    RunOutcome outcome;
    outcome.timedOut = RunMessage(msg, type, title, options);
    outcome.code = gState.returnCode;
    return outcome;
}

const engine::RunOptions &engine::CurrentRunOptions() {
    return gOptions;
}

void QRV_Unload() {
    if (!gLoaded)
        return;
    if (gRunning && gForm && gForm->isVisible()) {
        // Destroying the window under its own modal show would pull it from
        // beneath the running call; it is destroyed when the message ends.
        gUnloadRequested = true;
        return;
    }
    DestroyForm();
}
