#pragma once
// The help settings kept aside while the main window's "Include a Help Button"
// is unticked, so that ticking it again brings them back.

#include "settings/wizardstate.h"

// stash true: copy QRV_HelpFile, QRV_HelpCommand, QRV_HelpData and
// QRV_HelpCaption into the stash, then clear them (no help button).
// stash false: put the stashed values back. The stash is the one the settings
// file fills on load (WizardState::helpStash).
void StashHelpSettings(bool stash, HelpButtonFields &helpStash);
