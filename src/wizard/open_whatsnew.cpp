#include "wizard/wizardroutines.h"

WizardDialogRoutine WhatsNewPromptRoutine() {
    return {};
}

void WizardShowWhatsNew(int index) {
    ShowNotBuiltYet(QStringLiteral("The What's New pages (%1) are not built yet.").arg(index));
}
