#pragma once
// The one place through which the main window opens its modal dialogs, and
// the commands it borrows from other parts of the program.
//
// Each dialog is a slot holding the routine that shows it (loads it with a
// copy of its settings, runs it modally, applies the result on OK). The
// message editor's slot starts filled; a slot left empty (the dialogs still
// to come) shows a short engine message saying the dialog is not built yet,
// so no menu command is ever silently dead. Tests install their own routine
// to see which dialog was opened.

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

// The form's name, as the message about a missing dialog gives it.
QString WizardDialogName(WizardDialog dialog);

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
// Installs the routine of one dialog (an empty routine empties the slot) and
// returns the one it replaces.
WizardDialogRoutine SetWizardDialog(WizardDialog dialog, WizardDialogRoutine routine);
// Opens the dialog: the installed routine, or the message that it is missing
// (which changes nothing, so it returns false).
bool RunWizardDialog(WizardDialog dialog, QWidget *owner, MessageEditHandOver *edit = nullptr);

// The same, but a dialog not built yet is skipped without a word: for the
// offers the program makes by itself, such as the startup prompt.
bool RunWizardDialogIfBuilt(WizardDialog dialog, QWidget *owner);

// An engine message, with the factory look and the user's design put back
// afterwards, that says what is not built yet.
void ShowNotBuiltYet(const QString &what);

// The What's New pages of one version (index 0..9) or of all (11); until they
// are built this says so with ShowNotBuiltYet.
void WizardShowWhatsNew(int index);
