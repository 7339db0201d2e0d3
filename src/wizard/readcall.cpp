// File > "Read a MsgBox Call...": a call of existing code becomes the design.
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "model/factory.h"
#include "model/vbread/msgboxreader.h"
#include "platform/accessibletext.h"
#include "platform/boundedfile.h"
#include "platform/clipboard.h"
#include "platform/ssoption.h"
#include "settings/textcodec.h"
#include "util/filechooser.h"
#include "wizard/filenotices.h"
#include "wizard/form3dmsggenerate.h"

#include <QAction>
#include <QPlainTextEdit>

namespace {

constexpr qint64 kMaxSourceBytes = 64 * 1024 * 1024;

// The reader's answer in an engine message, the user's design neither
// shaping it nor changed by it.
void SayWhyNot(const QString &what) {
    SayInFactoryLook(what, 48);
}

} // namespace

// Returns true only after a design has been applied; a cancelled chooser or an unreadable call
// returns false before any state changes. The clipboard is tried first, and the file chooser opens
// only when it holds no call at all: a call that is there but can't be read is reported, not
// passed over for a file.
bool Form3DMsgGenerate::ReadCallCommand() {
    vbread::FirstCall call = vbread::ReadFirstMsgBoxCall(platform::ClipboardText());
    QString from = QStringLiteral("the clipboard");
    if (call.noCall) {
        FileChooserOptions options;
        options.title = QStringLiteral("Read a MsgBox Call");
        options.filters = {QStringLiteral("Visual Basic Source (*.bas *.frm *.cls *.vbs *.txt)"),
                           QStringLiteral("All Files (*)")};
        const QString file = ChooseFileToOpen(this, options);
        if (file.isEmpty())
            return false;
        const platform::BoundedRead read = platform::ReadBoundedFile(file, kMaxSourceBytes);
        if (!read.Ok()) {
            SayWhyNot(file + QStringLiteral(": ") +
                      platform::ReadErrorText(read.error, kMaxSourceBytes));
            return false;
        }
        // noCall is not tested again: a file without a call yields no design and ends in the error
        // below.
        call = vbread::ReadFirstMsgBoxCall(settings::DecodeSettingsBytes(read.bytes));
    }
    if (!call.design) {
        SayWhyNot(vbread::ErrorLine(call.error));
        return false;
    }
    ApplyReadDesign(*call.design);
    return true;
}

void Form3DMsgGenerate::ApplyReadDesign(const vbread::MsgBoxDesign &design) {
    // Without engine settings in the design, the current ones stay as they are.
    if (design.engine) {
        // The zone and the two switches are the wizard's, not the design's.
        QuorvelSettings settings = *design.engine;
        // Captured before Apply, so that these six values go back unchanged with the design's
        // other settings.
        const QuorvelSettings now = QuorvelSettings::Capture();
        settings.ZoneLeft = now.ZoneLeft;
        settings.ZoneTop = now.ZoneTop;
        settings.ZoneWidth = now.ZoneWidth;
        settings.ZoneHeight = now.ZoneHeight;
        settings.UnloadAfterDisplay = now.UnloadAfterDisplay;
        settings.MessageFrame = now.MessageFrame;
        settings.Apply();
    }
    // The state is filled first because ApplyLoadedOptions takes no arguments.
    state_.message = design.message;
    state_.title = design.title;
    state_.options = design.options;
    messageText_ = design.message;
    // loading_ spans the filling of all the controls; the preview is refreshed once, after it is
    // cleared.
    loading_ = true;
    ApplyLoadedOptions();
    TextInput[0]->ShowText(messageText_);
    TextInput[1]->setPlainText(state_.title);
    ApplyMessageFont();
    loading_ = false;
    RefreshPreview();
}
