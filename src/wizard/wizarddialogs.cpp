#include "wizard/wizarddialogs.h"

#include "engine/quorvel.h"
#include "model/factory.h"

#include <QList>
#include <QVariant>
#include <map>

namespace {

std::map<WizardDialog, WizardDialogRoutine> &Routines() {
    static std::map<WizardDialog, WizardDialogRoutine> routines;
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
    QList<QVariant> design;
    QRV_Globals_Save(design);
    TakeFactorySnapshot();
    QRV_Globals_Restore(FactorySnapshot);
    QuorvelSub(what, 64, QStringLiteral("MsgBox Wizard"));
    QRV_Globals_Restore(design);
}

void WizardShowHelp(unsigned command, long data) {
    ShowNotBuiltYet(
        QStringLiteral("Help (command %1, data %2) is not built yet.").arg(command).arg(data));
}

void WizardShowAbout(bool splash, int time) {
    Q_UNUSED(time);
    ShowNotBuiltYet(splash ? QStringLiteral("The About splash is not built yet.")
                           : QStringLiteral("The About message is not built yet."));
}

void WizardStashHelpSettings(bool stash) {
    ShowNotBuiltYet(stash ? QStringLiteral("Stashing the help settings is not built yet.")
                          : QStringLiteral("Restoring the help settings is not built yet."));
}

void WizardDeveloperTestMessage() {
    ShowNotBuiltYet(QStringLiteral("The developer test message is not built yet."));
}

void WizardShowWhatsNew(int index) {
    ShowNotBuiltYet(QStringLiteral("The What's New pages (%1) are not built yet.").arg(index));
}
