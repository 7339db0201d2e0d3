/*
 * Both overloads leave the same startup state, one from a file name and one from a parsed
 * document; they differ only in the load call and in whether its result is returned.
 */
#include "settings/startup.h"

#include "engine/quorvel.h"
#include "settings/settingsfile.h"

void FillSampleTexts(WizardState &state) {
    if (state.message.isEmpty())
        state.message = SampleMessageText();
    if (state.title.isEmpty())
        state.title = SampleTitleText();
}

bool LoadDesignAsAtStartup(const QString &file, WizardState &state) {
    TakeFactorySnapshot();
    QRV_Commands_No3D = VbTrue;
    const bool loaded = LoadAllSettings(file, state);
    // Runs whatever the load returned, and keeps any text it filled in.
    FillSampleTexts(state);
    return loaded;
}

void LoadDesignAsAtStartup(const settings::IniDocument &document, WizardState &state) {
    TakeFactorySnapshot();
    QRV_Commands_No3D = VbTrue;
    LoadAllSettings(document, state);
    FillSampleTexts(state);
}
