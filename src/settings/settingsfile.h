#pragma once
// The settings file Wendrel.ini: where it lives, the skeleton written when it
// is missing, and every read and write the program makes, each touching the
// disk once.

#include "engine/quorvel.h"
#include "settings/inifile.h"
#include "settings/wizardstate.h"

#include <QByteArray>
#include <QDate>
#include <QString>

struct QuorvelSettings;

inline const QString VersionText = QString::fromLatin1(QRV_VersionText);
inline const QString VersionDate = QString::fromLatin1(QRV_VersionDate);

// Section names, in the order a first full save appends them.
namespace settings {
inline const QString kWindowSection = QStringLiteral("Window");
inline const QString kPreferencesSection = QStringLiteral("Preferences");
inline const QString kOutputToClipboardKey = QStringLiteral("Output to Clipboard");
inline const QString kSaveSessionOptionsKey = QStringLiteral("Save Session Options");
inline const QString kWhatsNewKey = QStringLiteral("Display What's New Message");
} // namespace settings

// The executable's folder with a trailing "/", letter case kept.
QString ProgramDirectory();

// Where the settings file lives, for the wizard, which writes it: Wendrel.ini in
// ProgramDirectory when that folder can hold it (the file is writable, or
// missing in a writable folder; tried with a probe file); otherwise Wendrel.ini
// in SettingsConfigDirectory, which is created, and which starts as a copy of a
// readable program-folder file.
QString SettingsFile();
// The same rule over given folders (each ending with "/"), for tests.
QString ResolveSettingsFile(const QString &programDirectory, const QString &configDirectory);

// The same choice, saying when the program folder holds a settings file the
// program must neither read nor replace: a symbolic link to nothing, a loop
// of links, a link to (or itself) something that is not a regular file, or a
// file over kMaxSettingsFileBytes. Such a file is left as it is and not
// copied; the configuration folder's file is used, and the wizard says so.
struct SettingsLocation {
    QString file;     // the settings file to use
    QString bypassed; // the program folder's file when it may not be used, else empty
    QString reason;   // why: "it is a loop of symbolic links", ...
};
SettingsLocation LocateSettingsFile(const QString &programDirectory,
                                    const QString &configDirectory);
SettingsLocation LocateSettingsFile();

// The file holding the design the wizard would load, for a reader that must
// leave the disk alone (`wendrel --source`): the same choice as above, made
// without creating a folder, a probe file or the copy. The program folder
// counts as able to hold the file when the system's permission check says it
// may be written; the configuration folder's file when it exists; otherwise
// the program folder's file that the wizard would copy, if there is one.
QString SettingsFileForReading();
QString ResolveSettingsFileForReading(const QString &programDirectory,
                                      const QString &configDirectory);

// "Wendrel/" under the generic configuration location (usually
// ~/.config/Wendrel/), ending with "/". Only computed, never created.
QString SettingsConfigDirectory();

// Writes the 13-line skeleton when nothing exists at the path. Returns whether
// a file is there afterwards.
bool CreateSettingsFile(const QString &file, const QDate &today = QDate::currentDate());

// Startup: the skeleton, then the preferences and the window placement; the
// file as read is kept in state.asRead for the exit.
void ReadPreferences(const QString &file, WizardState &state);
// Startup: the eight saved-settings sections into the engine settings and the
// wizard state. Returns false when the file could not be read (every key then
// counts as missing).
bool LoadAllSettings(const QString &file, WizardState &state);
// The same from a document already read.
void LoadAllSettings(const settings::IniDocument &document, WizardState &state);
// The eight saved-settings sections from the engine settings and the state,
// then removal of the two obsolete preference keys. Returns whether the file
// was written; on failure the old file is left as it was.
bool SaveAllSettings(const QString &file, const WizardState &state);

// A settings file of its own for one design: the saved-settings sections as
// SaveAllSettings writes them, with the engine's sections only when `engine`
// is given (a design read from a standard MsgBox call has none).
QByteArray DesignSettingsText(const WizardState &state, const QuorvelSettings *engine);

// Whether the What's New prompt is to be shown at startup.
bool WhatsNewWanted(const QString &file);
// Stores whether the prompt is to be shown next time.
bool SaveWhatsNewChoice(const QString &file, bool showNextTime);

// Startup's last settings step, once the design is loaded and shown: keeps
// what the exit would write at this moment (state.asRead), so that the exit
// knows which keys this run changed.
void RememberDesignAsLoaded(WizardState &state);

// The file steps of ExitApplication: the "Save Session Options" preference,
// the window placement and, when state.saveSettingsOnExit, every saved
// setting, written in one replacement of the file, and only when that changes
// the file. Once ReadPreferences has read the file, a key is written only when
// this run changed its value (against RememberDesignAsLoaded, or else the file
// as read) or the file lacks it; every other line stays as the file holds it
// now, so what another program (a second wizard on the same folder) saved
// meanwhile is kept. Returns whether the file holds the result; on failure
// (reported through the writer) the file is as it was.
bool SaveSettingsAtExit(const QString &file, const WizardState &state);
