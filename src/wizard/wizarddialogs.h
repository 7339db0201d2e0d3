#pragma once
// The one place through which the main window opens its modal dialogs, and
// the commands it borrows from other parts of the program.
//
// Each dialog is one row of a table (wizarddialogs.cpp): the routine that
// shows it (loads it with a copy of its settings, runs it modally, applies the
// result on OK), what counts as a change of the design, and what its File >
// Exit does. Tests install their own routine to see which dialog was opened.

#include "util/dialogoutcome.h"

#include <QString>
#include <functional>

class QWidget;

enum class WizardDialog {
    MessageFonts,  // Form3DFonts
    Captions,      // Form3DCaptions
    HelpSetup,     // Form3DMsgHelp
    AlternateIcon, // Form3DMsgIcons
    MessageEditor, // Form3DMessageEdit
    WhatsNewPrompt // Form3DWhatsNew
};

// What the main window hands the message editor and gets back from it: where
// the editor goes (twips) and the message text, the edited text afterwards.
struct MessageEditHandOver {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    QString text;
};

// Shows the dialog modally over `owner` and returns when it has closed, with
// whether it changed the design (the message font or the captions dialog's
// changed flag, the help setup's or icon chooser's OK). The message editor
// gets `edit`; every other dialog gets null.
using WizardDialogRoutine = std::function<bool(QWidget *owner, MessageEditHandOver *edit)>;
// Installs the routine of one dialog and returns the one it replaces; an
// empty routine puts the dialog's own back.
WizardDialogRoutine SetWizardDialog(WizardDialog dialog, WizardDialogRoutine routine);
// Opens the dialog through its installed routine.
bool RunWizardDialog(WizardDialog dialog, QWidget *owner, MessageEditHandOver *edit = nullptr);

// The What's New pages of one version (index 0..9) or of all (11).
void WizardShowWhatsNew(int index);
