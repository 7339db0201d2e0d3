#pragma once
// Startup's steps that need no window: the factory state (model/factory.h),
// the saved design read over it, and the sample texts where the file holds none.

#include "model/factory.h"
#include "settings/inifile.h"
#include "settings/wizardstate.h"

#include <QString>

// The data half of SetSampleTexts: an empty message or title gets its sample text.
void FillSampleTexts(WizardState &state);

// Startup's steps in its order: the factory snapshot, QRV_Commands_No3D set
// True (the wizard's own start value), LoadAllSettings, then the sample texts
// where the file held none. Returns LoadAllSettings' result.
bool LoadDesignAsAtStartup(const QString &file, WizardState &state);
// The same steps over a document already read.
void LoadDesignAsAtStartup(const settings::IniDocument &document, WizardState &state);
