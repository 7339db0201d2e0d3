#pragma once
// The wizard's own state that the settings file keeps: the designed message
// and title, the option choices, the two preferences, the window placement and
// the stashed help settings. The main window owns one of these and fills it
// from its controls; the settings routines only read and write it.

#include "engine/quorvel.h"
#include "model/options.h"

#include <QString>
#include <QVariant>

// Where the main window was and how large the screen was, in twips, when the
// placement was last recorded; 0 when never saved.
struct WindowPlacement {
    VbSingle left = 0;
    VbSingle top = 0;
    VbSingle screenWidth = 0;
    VbSingle screenHeight = 0;
};

// The copy of the four help settings kept while the help button is switched off.
struct HelpSettingsStash {
    QString file;
    VbInteger command = 0;
    QVariant data;
    QString caption;
};

struct WizardState {
    QString message; // with real line breaks
    QString title;
    OptionState options;
    bool outputToClipboard = true;  // MenuFileOutputToClipboard
    bool saveSettingsOnExit = true; // SaveSettingsOnExit, MenuFileSaveOptionsToIni
    WindowPlacement placement;
    HelpSettingsStash helpStash;
};
