#pragma once
// The What's New prompt's row of the dialog table (wizarddialogs.cpp), which
// lives beside the What's New menu's command in open_whatsnew.cpp.

#include "wizard/wizarddialogs.h"

// Runs the prompt over owner; Ok (What's New accepted) when it was answered Yes.
DialogOutcome RunWhatsNewPromptDialog(QWidget *owner);
// The prompt's Exit: the program ends once startup has finished.
void WhatsNewPromptExit(QWidget *owner);
