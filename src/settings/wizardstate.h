#pragma once
// The wizard's own state that the settings file keeps: the designed message
// and title, the option choices, the two preferences, the window placement and
// the stashed help settings. The main window owns one of these and fills it
// from its controls; the settings routines only read and write it.

#include "engine/helpbutton.h"
#include "engine/quorvel.h"
#include "model/options.h"
#include "settings/inifile.h"

#include <QString>
#include <QVariant>
#include <vector>

// Where the main window was and how large the screen was, in twips, when the
// placement was last recorded; 0 when never saved.
struct WindowPlacement {
    VbSingle left = 0;
    VbSingle top = 0;
    VbSingle screenWidth = 0;
    VbSingle screenHeight = 0;
};

namespace settings {
// One key the exit writes, with its value in the file's encoding.
struct KeyValue {
    QString section;
    QString key;
    QString value;
};
} // namespace settings

// What this run found in the settings file, so that its exit can tell its own
// changes from another program's (a second wizard on the same folder): the
// file as read at startup and, once the design is loaded, the keys the exit
// would have written at that moment. Once the design is known, the file as read
// is let go of, and the message is kept as the text it was (the design's
// entry for it has no value).
struct SettingsAsRead {
    bool known = false;
    settings::IniDocument file;
    bool designKnown = false;
    std::vector<settings::KeyValue> design;
    QString message;
};

struct WizardState {
    QString message; // with real line breaks
    QString title;
    OptionState options;
    bool outputToClipboard = true;  // MenuFileOutputToClipboard
    bool saveSettingsOnExit = true; // SaveSettingsOnExit, MenuFileSaveOptionsToIni
    WindowPlacement placement;
    HelpButtonFields helpStash; // kept while the help button is switched off
    SettingsAsRead asRead;
};
