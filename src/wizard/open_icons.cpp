#include "wizard/wizardroutines.h"

#include "dialogs/form3dmsgicons.h"
#include "wizard/form3dmsggenerate.h"

// The icon chooser over the main window; its File > Exit ends the program the
// way the main window does, once the chooser has closed.
WizardDialogRoutine AlternateIconRoutine() {
    return [](QWidget *owner, MessageEditHandOver *) {
        return RunAlternateIconChooser(owner, [owner] {
            if (auto *window = qobject_cast<Form3DMsgGenerate *>(owner))
                window->ExitApplication();
        });
    };
}
