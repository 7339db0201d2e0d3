#include "wizard/wizard.h"

#include "engine/quorvel.h"
#include "platform/termination.h"
#include "settings/settingsfile.h"
#include "wizard/filenotices.h"
#include "wizard/form3dmsggenerate.h"

#include <QApplication>

int RunWizard(QApplication &app) {
    // A file that cannot be written is reported once, as an engine message;
    // from the first write on (the configuration folder's copy).
    InstallWriteFailureMessages();
    const SettingsLocation where = LocateSettingsFile();
    Form3DMsgGenerate window(where.file);
    // Shown first, so that the placement counts the frame wherever the
    // platform knows it: a window placed by its inside alone overhangs the
    // screen's edge by its frame.
    window.show();
    // The session's end (logout, SIGTERM, SIGHUP, SIGINT) ends the program
    // as an exit does, also while the startup's What's New shows. The signal
    // is taken in an event loop, and the first one runs after the settings
    // are read, so nothing unread is ever written.
    platform::EndOnTerminationSignals(&window, [&window]() { window.EndSession(); });
    QRV_Zone(&window);
    ShowSettingsElsewhere(where);
    window.Load();
    // E&xit in the startup prompt has ended the program already: nothing
    // more may open or be written.
    if (window.ExitWritten())
        return 0;
    window.RestorePreview();
    // The window's own exit routine ends the loop; closing the last window
    // without it (never expected) ends it as well.
    return app.exec();
}
