#include "dialogs/form3dfonts.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/wizardroutines.h"

#include <QPointer>

WizardDialogRoutine MessageFontsRoutine() {
    return [](QWidget *owner, MessageEditHandOver *) {
        // File > Exit in the dialog ends the program through the main window.
        QPointer<Form3DMsgGenerate> main = qobject_cast<Form3DMsgGenerate *>(owner);
        return RunMessageFontDialog(owner, [main] {
            if (main)
                main->ExitApplication();
        });
    };
}
