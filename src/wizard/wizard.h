#pragma once
// The wizard as the program's main form: the window loaded, shown and run.

class QApplication;

// Runs the wizard on an application that exists; returns the exit status.
int RunWizard(QApplication &app);
