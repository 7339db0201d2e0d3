#pragma once
// How a modal dialog of the wizard was closed. Every option dialog, the
// message editor and the What's New prompt answer in these terms, so the
// main window handles them all alike: Ok may have changed the design, Cancel
// (Esc, the window's close) changed nothing, and ExitProgram (the dialog's
// File > Exit) closed it as Cancel does and asks for the program to end.

#include <QDialog>

enum class DialogOutcome { Ok, Cancel, ExitProgram };

// The outcome of a dialog that exec() has closed with `result`, given whether
// its File > Exit was chosen (ask the dialog after exec() has returned).
inline DialogOutcome OutcomeOf(int result, bool exitChosen) {
    if (exitChosen)
        return DialogOutcome::ExitProgram;
    return result == QDialog::Accepted ? DialogOutcome::Ok : DialogOutcome::Cancel;
}
