// Form3DMsgGenerate's samples, the return value beside the title and the
// message editor.
#include "engine/ctl3d_registration.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "generator/source.h"
#include "help/helpcommands.h"
#include "model/factory.h"
#include "model/linemarks.h"
#include "platform/accessibletext.h"
#include "platform/fonts.h"
#include "platform/programs.h"
#include "platform/services.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/twips.h"
#include "platform/vbmsgbox.h"
#include "platform/winhelp.h"
#include "settings/settingsfile.h"
#include "util/developertest.h"
#include "util/helpstash.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizarddialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

using platform::SSOption;

#include "wizard/wizardlook.h"

// ---- Samples and the return value ---------------------------------------------

void Form3DMsgGenerate::ShowSample(int index) {
    // Indexes 0 and 1 show a sample directly; 2 and 3 first run a dialog and show the engine's
    // sample only if it reports a change. The menu rows and OpenMessageEditor rely on these
    // numbers.
    QRV_Zone(this);
    // Recorded before a dialog or box opens, since an exit made from there saves state_.placement
    // as it stands.
    RecordWindowPlacement();
    switch (index) {
    case 0:
        ShowStandardSample();
        break;
    case 1:
        ShowEngineSample();
        break;
    case 2: {
        const bool changed = RunWizardDialog(WizardDialog::MessageFonts, this);
        if (ExitWritten())
            break; // the dialog's File > Exit ended the program: stay hidden
        // Runs whether or not the dialog reports a change; only the new sample depends on that.
        RefreshPreview();
        show();
        update();
        if (changed) {
            // Carries the chosen font from the QRV_Font globals to the message box on the form
            // before the sample appears.
            ApplyMessageFont();
            ShowEngineSample();
        }
        break;
    }
    case 3: {
        const bool changed = RunWizardDialog(WizardDialog::Captions, this);
        // As with the fonts dialog, an exit made inside it must not be followed by show(), which
        // would bring the window back.
        if (ExitWritten())
            break;
        RefreshPreview();
        show();
        update();
        // Captions leave the message font alone, so no ApplyMessageFont is needed here.
        if (changed)
            ShowEngineSample();
        break;
    }
    default:
        break;
    }
}

// Gathers what the source generators need from the form, the options and the engine's globals.
// Both samples use it, so the box on show and the generated code have the same message and title.
SourceRequest Form3DMsgGenerate::CurrentSourceRequest() const {
    SourceRequest request;
    // messageText_ keeps its line marks as typed, for the editor and the settings; only this copy
    // is translated.
    request.message = TranslateLineMarks(messageText_, true);
    request.title = TextInput[1]->toPlainText(); // kept even with "&Title:" unchecked
    request.options = options_.options;
    // A snapshot of the engine's settings at this moment, so a caller that changes a QRV_ global
    // has to do so first.
    request.settings = QuorvelSettings::Capture();
    request.exeName = platform::ProgramExeName();
    request.versionText = VersionText;
    // A clock set in sourceClock_ replaces the system time, which allows a fixed moment in the
    // generated source.
    request.moment = sourceClock_ ? sourceClock_() : QDateTime::currentDateTime();
    return request;
}

void Form3DMsgGenerate::ShowEngineSample() {
    QString message;
    QString title;
    VbInteger code = 0;
    {
        // The block ends before the box opens, so the hourglass is not left on while the user has
        // to answer.
        platform::HourglassPointer busy;
        code = ComposeTypeCode(options_.options);
        state_.message = messageText_;
        state_.title = TextInput[1]->toPlainText();
        // Must precede CurrentSourceRequest, which captures the globals; otherwise the source
        // would carry the earlier button setting.
        QRV_NoButtons = Check3DNoButtons->Value() ? VbTrue : VbFalse;
        SourceRequest request = CurrentSourceRequest();
        // Copied out because the request is moved away below, while the sample still needs both
        // texts.
        message = request.message;
        title = request.title;
        // The clipboard has the source before the sample is on the screen.
        PutSourceOnClipboard(Menu(QStringLiteral("MenuFileOutputToClipboard"))->isChecked(),
                             std::move(request), GenerateEngineCall);
        QRV_Zone(this);
    }
    // The function form has a result to display beside the title; the statement form has none, so
    // an earlier value is cleared.
    if (options_.options.functionForm) {
        ShowReturnValue(QuorvelFun(message, code, title));
    } else {
        QuorvelSub(message, code, title);
        HideReturnValue(true);
    }
    if (exited_)
        return; // the session ended while the sample showed
    show();
    activateWindow();
    raise();
}

void Form3DMsgGenerate::ShowStandardSample() {
    const VbInteger code = ComposeTypeCode(options_.options);
    const SourceRequest request = CurrentSourceRequest(); // the title even with "&Title:" unchecked
    // Passed without a move, since the message and title are read again for the box below.
    PutSourceOnClipboard(Menu(QStringLiteral("MenuFileOutputToClipboard"))->isChecked(), request,
                         GenerateStandardCall);
    if (options_.options.functionForm) {
        ShowReturnValue(VbMsgBox(request.message, code, request.title));
    } else {
        VbMsgBoxStatement(request.message, code, request.title);
        HideReturnValue(true);
    }
}

void Form3DMsgGenerate::ShowReturnValue(int code) {
    ::ShowReturnValue(options_, code);
    // The free function only updates options_; this call brings the controls into line with it.
    ApplyReturnValueDisplay();
}

void Form3DMsgGenerate::HideReturnValue(bool forget) {
    ::HideReturnValue(options_, forget);
    ApplyReturnValueDisplay();
}

// Lays out the title row from options_ alone, so it can be called again at any time with the same
// result.
void Form3DMsgGenerate::ApplyReturnValueDisplay() {
    int width = 0;
    if (options_.returnValueShown) {
        width = TitlePanelWidthWithValue(Panel3DInput[1]->TwipsGeometry().left(),
                                         Panel3DInput[2]->TwipsGeometry().left());
        LabelFunctionValue->setText(ReturnValueCaption(options_.lastReturnCode));
    } else {
        // With no value on show, the title panel's width is worked out from the edit button and
        // the message panel instead of the value panel.
        const QRect edit = CommandEditMessage->TwipsGeometry();
        width = TitlePanelWidthWithoutValue(edit.left(), edit.width(),
                                            Panel3DInput[0]->TwipsGeometry().left());
    }
    // Comes before the resize below, which reads the panel's new width. At 96 dpi, 15 twips are
    // one pixel (1440 / 96 = 15), so a 200-pixel panel gets a 198-pixel title box.
    Panel3DInput[1]->SetTwipsWidth(width);
    // The title box fills its panel inside the inset.
    TextInput[1]->resize(Panel3DInput[1]->width() - 2 * platform::TwipsToPixelsX(15),
                         TextInput[1]->height());
    Panel3DInput[2]->setVisible(options_.returnValueShown);
    LabelFunctionValue->repaint();
}

void Form3DMsgGenerate::OpenMessageEditor() {
    const MessageEditGeometry g =
        MessageEditorGeometry(platform::WindowRectTwips(this), Panel3D1->TwipsGeometry(),
                              Panel3DInput[0]->TwipsGeometry());
    // Carries a copy of the text to the editor and brings the edited text back; messageText_
    // itself is untouched meanwhile.
    MessageEditHandOver edit{g.left, g.bottom, g.width, g.height, messageText_};
    RunWizardDialog(WizardDialog::MessageEditor, this, &edit);
    // The dialog's result is not used: only a text that differs counts as an edit, so an unchanged
    // one shows no sample.
    if (edit.text != messageText_) {
        messageText_ = edit.text;
        TextInput[0]->ShowText(messageText_);
        Panel3D1->update();
        RefreshPreview();
        // Goes through ShowSample rather than ShowEngineSample so that the zone and placement are
        // set first.
        ShowSample(1);
    }
}
