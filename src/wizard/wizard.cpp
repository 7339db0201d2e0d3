#include "wizard/wizard.h"

#include "settings/settingsfile.h"
#include "wizard/form3dmsggenerate.h"

#include <QApplication>

int RunWizard(QApplication &app) {
    Form3DMsgGenerate window(SettingsFile());
    window.Load();
    window.show();
    // The window's own exit routine ends the loop; closing the last window
    // without it (never expected) ends it as well.
    return app.exec();
}
