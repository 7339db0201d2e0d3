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

// Startup: the skeleton, then the preferences and the window placement.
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

// The file steps of ExitApplication: the "Save Session Options" preference,
// the window placement and, when state.saveSettingsOnExit, every saved
// setting, written in one replacement of the file.
bool SaveSettingsAtExit(const QString &file, const WizardState &state);
