// Form3DMsgGenerate's handlers: option and check-box clicks, the text boxes
// and keys, and the menu commands.
#include "engine/ctl3d_registration.h"
#include "engine/helpbutton.h"
#include "engine/quorvel.h"
#include "engine/quorvel_settings.h"
#include "generator/source.h"
#include "generator/targets.h"
#include "help/helpcommands.h"
#include "model/factory.h"
#include "model/linemarks.h"
#include "platform/accessibletext.h"
#include "platform/boundedfile.h"
#include "platform/fonts.h"
#include "platform/programs.h"
#include "platform/services.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/ssoption.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/vbmsgbox.h"
#include "platform/winhelp.h"
#include "settings/settingsfile.h"
#include "util/developertest.h"
#include "util/filechooser.h"
#include "util/helpstash.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizarddialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>

using platform::SSOption;

#include "wizard/wizardlook.h"

namespace {

// Help > Save the Quorvel Basic Module...: the module LibreOffice Basic needs
// to run the engine calls this wizard writes, saved where the user chooses;
// the file is replaced whole or not at all.
void SaveBasicModule(QWidget *owner) {
    FileChooserOptions options;
    options.title = QStringLiteral("Save the Quorvel Basic Module");
    options.startFolder = QDir::homePath();
    options.fileName = QStringLiteral("Quorvel.bas");
    options.filters = {QStringLiteral("Basic Modules (*.bas)|*.bas")};
    const QString path = ChooseFileToSave(owner, options);
    if (path.isEmpty())
        return;
    if (!platform::ReplaceFileAtomically(path, GenerateBasicModule().toUtf8()))
        VbMsgBox(QStringLiteral("The module could not be saved as ") + path + u'.', MB_IconStop,
                 QStringLiteral("Save the Quorvel Basic Module"));
}

} // namespace

void Form3DMsgGenerate::SaveBasicModuleCommand() {
    SaveBasicModule(this);
}

void Form3DMsgGenerate::ConnectHandlers() {
    ConnectControls();
    ConnectPreviewRefresh();
}

void Form3DMsgGenerate::ConnectControls() {
    const std::pair<std::map<int, SSOption *> *, OptionGroup> groups[] = {
        {&Option3DButtons, OptionGroup::Buttons},
        {&Option3DDefaultButton, OptionGroup::DefaultButton},
        {&Option3DIcons, OptionGroup::Icon},
        {&Option3DModal, OptionGroup::Modality}};
    for (const auto &[options, group] : groups)
        for (const auto &[index, option] : *options)
            connect(option, &SSOption::Click, this,
                    [this, group = group, index = index] { OptionClick(group, index); });
    for (const auto &[index, option] : Option3DSubFun)
        connect(option, &SSOption::Click, this, [this, index = index] {
            if (loading_)
                return;
            ClickCallForm(options_, index);
            ApplyReturnValueDisplay();
        });
    connect(Check3DNoButtons, &platform::SSButton::Click, this, [this] {
        if (loading_)
            return;
        options_.noButtons = Check3DNoButtons->Value();
        QRV_NoButtons = options_.noButtons ? VbTrue : VbFalse;
    });
    connect(Check3DTitle, &platform::SSButton::Click, this, &Form3DMsgGenerate::TitleCheckClick);
    connect(Check3DHelpButton, &platform::SSButton::Click, this,
            &Form3DMsgGenerate::HelpButtonClick);
    connect(Check3DAlternateIcon, &platform::SSButton::Click, this,
            &Form3DMsgGenerate::AlternateIconClick);
    connect(CommandEditMessage, &platform::SSButton::Click, this,
            &Form3DMsgGenerate::OpenMessageEditor);
    for (int i = 0; i < 4; ++i)
        connect(Command1[i], &platform::SSButton::Click, this, [this, i] { ShowSample(i); });
}

void Form3DMsgGenerate::ConnectPreviewRefresh() {
    // The preview follows every change of the design, after the change's own
    // handler has run: option and check-box clicks, the title typed, the
    // engine toggles, the reset. (The dialogs refresh it when they return.)
    for (const auto *group : {&Option3DButtons, &Option3DDefaultButton, &Option3DIcons,
                              &Option3DModal, &Option3DSubFun})
        for (const auto &[index, option] : *group)
            connect(option, &SSOption::Click, this, &Form3DMsgGenerate::RefreshPreview);
    for (platform::SSCheck *check :
         {Check3DNoButtons, Check3DTitle, Check3DHelpButton, Check3DAlternateIcon})
        connect(check, &platform::SSButton::Click, this, &Form3DMsgGenerate::RefreshPreview);
    connect(TextInput[1], &QPlainTextEdit::textChanged, this, &Form3DMsgGenerate::RefreshPreview);
    for (const char *name : {"MenuFileUseCtl3D", "MenuFileVGAMessage", "MenuFileSeparatorLine",
                             "MenuFileResetOptions", "MenuFileCenterMe"})
        connect(Menu(QString::fromLatin1(name)), &QAction::triggered, this,
                [this] { RefreshPreview(); });
}

// ---- Options and check boxes ------------------------------------------------

void Form3DMsgGenerate::OptionClick(OptionGroup group, int index) {
    if (loading_)
        return;
    ClickOption(options_, group, index);
    if (group == OptionGroup::Buttons) {
        Check3DNoButtons->SetValue(false);
        QRV_NoButtons = VbFalse;
    }
    if (group == OptionGroup::Icon)
        Check3DAlternateIcon->SetValue(false); // its handler ends the alternate icon
}

void Form3DMsgGenerate::TitleCheckClick() {
    if (loading_)
        return;
    const bool checked = Check3DTitle->Value();
    QRV_NoTitle = checked ? VbFalse : VbTrue;
    TextInput[1]->setEnabled(checked);
    SetBoxColours(TextInput[1], TextInput[1]->palette().color(QPalette::Base),
                  checked ? Qt::black : kWizardDarkGray);
}

void Form3DMsgGenerate::HelpButtonClick() {
    if (loading_)
        return;
    if (Check3DHelpButton->Value()) {
        if (!helpSetupOpen_) {
            StashHelpSettings(false, state_.helpStash);
            HelpFileCommand();
        }
    } else {
        StashHelpSettings(true, state_.helpStash);
    }
}

void Form3DMsgGenerate::AlternateIconClick() {
    if (loading_)
        return;
    options_.alternateIcon = Check3DAlternateIcon->Value();
    if (options_.alternateIcon) {
        if (!iconChooserOpen_)
            AlternateIconCommand();
    } else {
        QRV_Icon_Which = 0;
        QRV_Icon_FileName.clear();
    }
}

void Form3DMsgGenerate::AlternateIconCommand() {
    const VbInteger which = QRV_Icon_Which;
    const QString fileName = QRV_Icon_FileName;
    {
        platform::HourglassPointer busy;
        iconChooserOpen_ = true;
        RecordWindowPlacement();
        QRV_Zone(this);
    }
    RunWizardDialog(WizardDialog::AlternateIcon, this);
    if (exited_)
        return; // the dialog's File > Exit ended the program
    RefreshPreview();
    show();
    if (QRV_Icon_Which == 0 && QRV_Icon_FileName.isEmpty()) {
        Check3DAlternateIcon->SetValue(false);
        iconChooserOpen_ = false;
        return;
    }
    Check3DAlternateIcon->SetValue(true);
    options_.alternateIcon = true;
    if (QRV_Icon_FileName != fileName || QRV_Icon_Which != which)
        ShowEngineSample();
    iconChooserOpen_ = false;
}

void Form3DMsgGenerate::HelpFileCommand() {
    const HelpButtonFields before = HelpButtonFields::InForce();
    {
        platform::HourglassPointer busy;
        helpSetupOpen_ = true;
        RecordWindowPlacement();
        QRV_Zone(this);
    }
    const bool accepted = RunWizardDialog(WizardDialog::HelpSetup, this);
    if (exited_)
        return; // the dialog's File > Exit ended the program
    RefreshPreview();
    show();
    if (!accepted) {
        // Cancel changes nothing, also a stored command or data the dialog
        // cannot show (a negative command, a number out of range): the
        // settings stay exactly as they were, and the box shows whether the
        // design has a command at all.
        before.Apply();
        Check3DHelpButton->SetValue(QRV_HelpCommand != 0); // unticked: its handler stashes
        helpSetupOpen_ = false;
        return;
    }
    if (QRV_HelpCommand > 0) {
        Check3DHelpButton->SetValue(true);
        helpSetupOpen_ = false;
    } else {
        Check3DHelpButton->SetValue(false); // its handler stashes and clears the help settings
        helpSetupOpen_ = false;
        return;
    }
    if (!(HelpButtonFields::InForce() == before))
        ShowSample(1);
}

void Form3DMsgGenerate::WritePreference(const QString &key, bool value) {
    WriteIniValue(settings::kPreferencesSection, key,
                  value ? QStringLiteral("True") : QStringLiteral("False"), settingsFile_);
}

// ---- Text boxes and keys ------------------------------------------------------

namespace {

// The keys that change a text box's text without typing a character: pasting,
// cutting, deleting, undoing. In the message box each opens the editor as a
// typed character does, so the box never shows a message the wizard would not use.
bool ChangesText(QKeyEvent *e) {
    static const QKeySequence::StandardKey changing[] = {QKeySequence::Paste,
                                                         QKeySequence::Cut,
                                                         QKeySequence::Undo,
                                                         QKeySequence::Redo,
                                                         QKeySequence::Delete,
                                                         QKeySequence::Backspace,
                                                         QKeySequence::DeleteStartOfWord,
                                                         QKeySequence::DeleteEndOfWord,
                                                         QKeySequence::DeleteEndOfLine,
                                                         QKeySequence::DeleteCompleteLine,
                                                         QKeySequence::InsertParagraphSeparator,
                                                         QKeySequence::InsertLineSeparator};
    for (QKeySequence::StandardKey k : changing)
        if (e->matches(k))
            return true;
    return e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace;
}

// The keys that only read the text: copying and selecting all.
bool ReadsText(QKeyEvent *e) {
    return e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll);
}

} // namespace

bool Form3DMsgGenerate::eventFilter(QObject *watched, QEvent *e) {
    // The message box's viewport: a middle click pastes the X selection.
    if (watched == TextInput[0]->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
         e->type() == QEvent::MouseButtonDblClick)) {
        if (static_cast<QMouseEvent *>(e)->button() == Qt::MiddleButton) {
            if (e->type() == QEvent::MouseButtonRelease)
                OpenMessageEditor();
            return true;
        }
        return QMainWindow::eventFilter(watched, e);
    }
    for (int box = 0; box < 2; ++box) {
        if (watched != TextInput[box])
            continue;
        switch (e->type()) {
        case QEvent::FocusIn:
            SetBoxColours(TextInput[box], Qt::white,
                          TextInput[box]->palette().color(QPalette::Active, QPalette::Text));
            if (box == 1)
                TextInput[1]->moveCursor(QTextCursor::Start);
            break;
        case QEvent::FocusOut:
            SetBoxColours(TextInput[box], platform::threed::kFace,
                          TextInput[box]->palette().color(QPalette::Active, QPalette::Text));
            break;
        case QEvent::ShortcutOverride:
            // The copy keys copy in the message box, before the menu's
            // Ctrl+C (Command Captions) could take them.
            if (box == 0 && ReadsText(static_cast<QKeyEvent *>(e))) {
                e->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            return TextInputKey(box, static_cast<QKeyEvent *>(e));
        case QEvent::InputMethod:
            // Text composed by an input method arrives without a key.
            if (box == 0 && !static_cast<QInputMethodEvent *>(e)->commitString().isEmpty()) {
                OpenMessageEditor();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

bool Form3DMsgGenerate::TextInputKey(int box, QKeyEvent *e) {
    const int key = e->key();
    if (key == Qt::Key_Escape || ((key == Qt::Key_Return || key == Qt::Key_Enter) && box == 0)) {
        platform::FocusNextControl(this);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ShowEngineSample();
        return true;
    }
    if (box != 0 || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    if (ReadsText(e))
        return false; // the box copies or selects as any text box does
    // The message is edited only in the editor: a character typed into the
    // box, or a key that would paste, cut or delete, opens it and changes
    // nothing here.
    if (!e->text().isEmpty() || ChangesText(e)) {
        OpenMessageEditor();
        return true;
    }
    return false;
}

void Form3DMsgGenerate::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::ControlModifier && IsDeveloperMode()) {
        DeveloperTestMessage();
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        RecordWindowPlacement();
        ExitApplication();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void Form3DMsgGenerate::closeEvent(QCloseEvent *e) {
    if (!exited_) {
        RecordWindowPlacement();
        ExitApplication();
        // A failed save keeps the window for another try.
        if (!exited_) {
            e->ignore();
            return;
        }
    }
    e->accept();
}

void Form3DMsgGenerate::resizeEvent(QResizeEvent *e) {
    QMainWindow::resizeEvent(e);
    // The window keeps the size it started with.
    if (fixedSize_.isValid() && windowState() == Qt::WindowNoState && size() != fixedSize_)
        resize(fixedSize_);
}
