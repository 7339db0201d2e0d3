#pragma once
// What the wizard tells the user about its files, as engine messages (the
// wizard's own warnings use the engine): a file it could not write, and a
// settings file in the program folder that it leaves alone and saves beside.

#include "platform/boundedfile.h"
#include "settings/settingsfile.h"

#include <QString>

// An engine message of the wizard's own (a warning, a note) in the factory
// look: the user's design (no buttons, no title, a splash time...) neither
// shapes it nor is changed by it.
void SayInFactoryLook(const QString &text, int type,
                      const QString &title = QStringLiteral("MsgBox Wizard"));

// The texts, for the messages and for tests.
QString WriteFailureText(const platform::WriteResult &failure, bool atExit);
QString SettingsElsewhereText(const SettingsLocation &where);

// Makes the writer's once-per-episode failure reports engine messages.
// Returns the handler it replaces.
platform::WriteFailureHandler InstallWriteFailureMessages();

// The exit's own report: the save failed, the window stays so the user can
// make room and exit again.
void ShowExitSaveFailure(const platform::WriteResult &failure);

// Says where the settings are saved when the program folder's file is one
// the wizard must leave alone; nothing otherwise.
void ShowSettingsElsewhere(const SettingsLocation &where);
