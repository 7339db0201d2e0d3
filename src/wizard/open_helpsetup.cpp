#include "wizard/wizardroutines.h"

#include "dialogs/form3dmsghelp.h"
#include "wizard/form3dmsggenerate.h"

WizardDialogRoutine HelpSetupRoutine() {
    return [](QWidget *owner, MessageEditHandOver *) {
        // File > Exit in the dialog ends the program as the main window's own Exit does.
        auto *main = qobject_cast<Form3DMsgGenerate *>(owner);
        return RunHelpSetup(owner, [main] {
            if (main)
                main->ExitApplication();
        });
    };
}
