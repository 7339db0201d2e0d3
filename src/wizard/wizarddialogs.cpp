#include "wizard/wizarddialogs.h"
#include "wizard/wizardroutines.h"

#include "dialogs/form3dmessageedit.h"
#include "engine/quorvel.h"
#include "model/factory.h"
#include "util/handover.h"

#include <QList>
#include <QVariant>
#include <map>

namespace {

// The editor takes its place and text through the hand-over values and hands
// the text back in MessageEditText on OK.
bool RunMessageEditorDialog(QWidget *owner, MessageEditHandOver *edit) {
    MessageEditLeft = edit->left;
    MessageEditBottom = edit->bottom;
    MessageEditWidth = edit->width;
    MessageEditHeight = edit->height;
    MessageEditText = edit->text;
    const bool ok = RunMessageEditor(owner);
    if (ok)
        edit->text = MessageEditText;
    return ok;
}

std::map<WizardDialog, WizardDialogRoutine> &Routines() {
    static std::map<WizardDialog, WizardDialogRoutine> routines = {
        {WizardDialog::MessageFonts, MessageFontsRoutine()},
        {WizardDialog::Captions, CaptionsRoutine()},
        {WizardDialog::HelpSetup, HelpSetupRoutine()},
        {WizardDialog::AlternateIcon, AlternateIconRoutine()},
        {WizardDialog::MessageEditor, RunMessageEditorDialog},
        {WizardDialog::WhatsNewPrompt, WhatsNewPromptRoutine()}};
    return routines;
}

} // namespace

QString WizardDialogName(WizardDialog dialog) {
    switch (dialog) {
    case WizardDialog::MessageFonts:
        return QStringLiteral("Form3DFonts");
    case WizardDialog::Captions:
        return QStringLiteral("Form3DCaptions");
    case WizardDialog::HelpSetup:
        return QStringLiteral("Form3DMsgHelp");
    case WizardDialog::AlternateIcon:
        return QStringLiteral("Form3DMsgIcons");
    case WizardDialog::MessageEditor:
        return QStringLiteral("Form3DMessageEdit");
    case WizardDialog::WhatsNewPrompt:
        return QStringLiteral("Form3DWhatsNew");
    }
    return {};
}

WizardDialogRoutine SetWizardDialog(WizardDialog dialog, WizardDialogRoutine routine) {
    WizardDialogRoutine old = std::move(Routines()[dialog]);
    Routines()[dialog] = std::move(routine);
    return old;
}

bool RunWizardDialog(WizardDialog dialog, QWidget *owner, MessageEditHandOver *edit) {
    // A copy: the routine may replace its own slot while it runs.
    const WizardDialogRoutine routine = Routines()[dialog];
    if (routine)
        return routine(owner, edit);
    ShowNotBuiltYet(
        QStringLiteral("The dialog %1 is not built yet.").arg(WizardDialogName(dialog)));
    return false;
}

bool RunWizardDialogIfBuilt(WizardDialog dialog, QWidget *owner) {
    const WizardDialogRoutine routine = Routines()[dialog];
    return routine ? routine(owner, nullptr) : false;
}

void ShowNotBuiltYet(const QString &what) {
    // The user's design (no buttons, no title, a splash time...) must neither
    // shape this note nor be changed by it.
    const FactoryLook look;
    QuorvelSub(what, 64, QStringLiteral("MsgBox Wizard"));
}
