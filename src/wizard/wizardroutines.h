#pragma once
// The routines that fill the dialog slots of wizarddialogs.h, one file each
// (open_<dialog>.cpp). A routine returned empty leaves its slot empty: the
// dialog is not built yet.

#include "wizard/wizarddialogs.h"

WizardDialogRoutine MessageFontsRoutine();   // open_fonts.cpp
WizardDialogRoutine CaptionsRoutine();       // open_captions.cpp
WizardDialogRoutine HelpSetupRoutine();      // open_helpsetup.cpp
WizardDialogRoutine AlternateIconRoutine();  // open_icons.cpp
WizardDialogRoutine WhatsNewPromptRoutine(); // open_whatsnew.cpp (also WizardShowWhatsNew)
