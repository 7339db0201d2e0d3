/*
 * Routes the main window's modal dialogs through a static table that pairs each dialog with its
 * runner, its test for a changed design and its exit action. RunWizardDialog prefers a replacement
 * from a shared map and otherwise builds a routine from the table row, which turns the runner's
 * outcome into the bool the caller gets. SetWizardDialog swaps the map's entry and hands back the
 * routine in force before, so a caller can put it back later.
 */
#include "wizard/wizarddialogs.h"
#include "wizard/wizardroutines.h"

#include "dialogs/form3dcaptions.h"
#include "dialogs/form3dfonts.h"
#include "dialogs/form3dmessageedit.h"
#include "dialogs/form3dmsghelp.h"
#include "dialogs/form3dmsgicons.h"
#include "util/handover.h"
#include "wizard/form3dmsggenerate.h"

#include <map>
#include <stdexcept>

namespace {

// The editor takes its place and text through the hand-over values and hands
// the text back in MessageEditText on OK.
DialogOutcome RunMessageEditorDialog(QWidget *owner, MessageEditHandOver *edit) {
    // The editor takes only its owner as an argument, so all five values must be in place before
    // it runs; edit must not be null here.
    MessageEditLeft = edit->left;
    MessageEditBottom = edit->bottom;
    MessageEditWidth = edit->width;
    MessageEditHeight = edit->height;
    MessageEditText = edit->text;
    const DialogOutcome outcome = RunMessageEditor(owner);
    // On any other outcome edit->text keeps the text the caller put in.
    if (outcome == DialogOutcome::Ok)
        edit->text = MessageEditText;
    return outcome;
}

// File > Exit of a dialog ends the whole program, as the main window's own
// Exit does, once the dialog has closed.
void EndThroughMainWindow(QWidget *owner) {
    // The cast gives null for an owner of another class or for no owner, and then the program
    // simply goes on.
    if (auto *main = qobject_cast<Form3DMsgGenerate *>(owner))
        main->ExitApplication();
}

struct DialogRow {
    WizardDialog dialog;
    DialogOutcome (*run)(QWidget *owner, MessageEditHandOver *edit);
    // Whether an Ok changed the design; null when every Ok does.
    bool (*changed)();
    void (*exit)(QWidget *owner);
};

// A new WizardDialog value needs a row here, or RowOf throws when that dialog is first looked up.
const DialogRow kDialogRows[] = {
    {WizardDialog::MessageFonts,
     [](QWidget *owner, MessageEditHandOver *) { return RunMessageFontDialog(owner); },
     [] { return MessageFontChanged; }, EndThroughMainWindow},
    {WizardDialog::Captions,
     [](QWidget *owner, MessageEditHandOver *) { return RunCaptionsDialog(owner); },
     [] { return CaptionsChanged; }, EndThroughMainWindow},
    {WizardDialog::HelpSetup,
     [](QWidget *owner, MessageEditHandOver *) { return RunHelpSetup(owner); }, nullptr,
     EndThroughMainWindow},
    {WizardDialog::AlternateIcon,
     [](QWidget *owner, MessageEditHandOver *) { return RunAlternateIconChooser(owner); }, nullptr,
     EndThroughMainWindow},
    {WizardDialog::MessageEditor, RunMessageEditorDialog, nullptr, EndThroughMainWindow},
    {WizardDialog::WhatsNewPrompt,
     [](QWidget *owner, MessageEditHandOver *) { return RunWhatsNewPromptDialog(owner); }, nullptr,
     WhatsNewPromptExit},
};

// The routine keeps a reference to the row, so the row must outlive it; those of kDialogRows last
// as long as the program.
WizardDialogRoutine RoutineOf(const DialogRow &row) {
    return [&row](QWidget *owner, MessageEditHandOver *edit) {
        switch (row.run(owner, edit)) {
        case DialogOutcome::Ok:
            // Ok in the fonts dialog with MessageFontChanged false gives false, while Ok in the
            // help setup, which has no test, gives true.
            return row.changed ? row.changed() : true;
        case DialogOutcome::ExitProgram:
            row.exit(owner);
            return false;
        case DialogOutcome::Cancel:
            break;
        }
        return false;
    };
}

const DialogRow &RowOf(WizardDialog dialog) {
    for (const DialogRow &row : kDialogRows)
        if (row.dialog == dialog)
            return row;
    throw std::logic_error("a dialog without a row in the dialog table");
}

std::map<WizardDialog, WizardDialogRoutine> &Installed() {
    static std::map<WizardDialog, WizardDialogRoutine> installed;
    return installed;
}

} // namespace

WizardDialogRoutine SetWizardDialog(WizardDialog dialog, WizardDialogRoutine routine) {
    WizardDialogRoutine &slot = Installed()[dialog];
    // An empty slot yields the table's routine, so the caller gets something it can call even when
    // nothing was installed.
    WizardDialogRoutine old = slot ? std::move(slot) : RoutineOf(RowOf(dialog));
    slot = std::move(routine);
    return old;
}

bool RunWizardDialog(WizardDialog dialog, QWidget *owner, MessageEditHandOver *edit) {
    // A copy: the routine may replace its own slot while it runs.
    const WizardDialogRoutine routine = Installed()[dialog];
    return routine ? routine(owner, edit) : RoutineOf(RowOf(dialog))(owner, edit);
}
