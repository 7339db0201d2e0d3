#include "wizard/wizardroutines.h"

#include "dialogs/form3dcaptions.h"
#include "util/handover.h"
#include "wizard/form3dmsggenerate.h"

WizardDialogRoutine CaptionsRoutine() {
    return [](QWidget *owner, MessageEditHandOver *) {
        const CaptionsOutcome outcome = RunCaptionsDialog(owner);
        if (outcome == CaptionsOutcome::Exit) {
            // File > Exit of the dialog ends the whole program, as the main window's does.
            if (auto *main = qobject_cast<Form3DMsgGenerate *>(owner))
                main->ExitApplication();
            return false;
        }
        return outcome == CaptionsOutcome::Ok && CaptionsChanged;
    };
}
